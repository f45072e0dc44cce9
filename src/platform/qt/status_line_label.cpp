#include "platform/qt/status_line_label.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace gui {
namespace {

const QString figureGap = QStringLiteral("  ");
const QString wordGap = QStringLiteral(" ");

// Fills lines greedily with the parts, joined by `gap`; a part too wide for
// a line of its own is handed to `tooWide`, which adds its lines.
template <typename TooWide>
void fill(QStringList& lines, const QStringList& parts, const QString& gap, const QFontMetrics& metrics, int width,
          TooWide tooWide) {
  QString line;
  for (const QString& part : parts) {
    const QString longer = line.isEmpty() ? part : line + gap + part;
    if (metrics.horizontalAdvance(longer) <= width) {
      line = longer;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    line.clear();
    if (metrics.horizontalAdvance(part) <= width)
      line = part;
    else
      tooWide(part);
  }
  if (!line.isEmpty()) lines << line;
}

}  // namespace

StatusLineLabel::StatusLineLabel(QWidget* parent) : QLabel(parent) {
  // The window's width comes from its board alone; the height follows the text.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Only so that the label asks its layout for heightForWidth: QLabel sets
  // that in its size policy from this flag at every change of text.
  setWordWrap(true);
}

QStringList StatusLineLabel::linesAt(int width) const {
  const QFontMetrics metrics = fontMetrics();
  QStringList lines;
  fill(lines, text().split(figureGap, Qt::SkipEmptyParts), figureGap, metrics, width, [&](const QString& figure) {
    fill(lines, figure.split(wordGap, Qt::SkipEmptyParts), wordGap, metrics, width,
         [&](const QString& word) { lines << word; });
  });
  return lines;
}

int StatusLineLabel::heightOf(int lines) const {
  const QMargins margins = contentsMargins();
  return fontMetrics().lineSpacing() * std::max(lines, 1) + margins.top() + margins.bottom();
}

QSize StatusLineLabel::sizeHint() const { return {0, heightOf(static_cast<int>(shownLines().size()))}; }

// One line: a strut sized by the lines of a narrower window would keep the
// window tall after it widens; the layout asks heightForWidth for the rest.
QSize StatusLineLabel::minimumSizeHint() const { return {0, heightOf(1)}; }

int StatusLineLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  return heightOf(static_cast<int>(linesAt(width - margins.left() - margins.right()).size()));
}

void StatusLineLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), alignment(), palette(), isEnabled(), shownLines().join('\n'),
                        foregroundRole());
}

}  // namespace gui
