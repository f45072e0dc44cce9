#include "platform/qt/dark_palette.h"

#include <QColor>

namespace gui {

QPalette darkPalette() {
  const QColor window(45, 45, 48), base(30, 30, 32), button(56, 56, 60), text(230, 230, 230);
  const QColor disabled(128, 128, 128);
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(255, 120, 80));
  palette.setColor(QPalette::Light, QColor(80, 80, 86));
  palette.setColor(QPalette::Midlight, QColor(66, 66, 70));
  palette.setColor(QPalette::Mid, QColor(40, 40, 42));
  palette.setColor(QPalette::Dark, QColor(22, 22, 24));
  palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
  // The dark theme's sky blue and blue, readable on the dark window.
  palette.setColor(QPalette::Link, QColor(86, 180, 233));
  palette.setColor(QPalette::Highlight, QColor(0, 114, 178));
  palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(70, 70, 74));
  return palette;
}

QColor controlEdge() { return {150, 150, 156}; }

bool paletteIsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace gui
