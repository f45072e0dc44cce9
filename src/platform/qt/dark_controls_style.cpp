#include "platform/qt/dark_controls_style.h"

#include <QStyleFactory>
#include <QStyleOptionButton>

#include "platform/qt/dark_palette.h"

namespace gui {
namespace {

// Fusion draws these edges from the window colour it is given: a check box's
// a shade darker (darker(140), then lighter(110)), a radio button's darker(150).
// The window colour handed over is the one that gives the wanted edge.
QColor windowGivingEdge(QStyle::PrimitiveElement element, const QColor& edge) {
  return element == QStyle::PE_IndicatorCheckBox ? edge.lighter(140).darker(110) : edge.lighter(150);
}

}  // namespace

DarkControlsStyle::DarkControlsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void DarkControlsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (!button || (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QStyleOptionButton edged(*button);
  edged.palette.setColor(QPalette::Window, windowGivingEdge(element, controlEdge()));
  QProxyStyle::drawPrimitive(element, &edged, painter, widget);
}

}  // namespace gui
