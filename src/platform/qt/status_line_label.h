#pragma once
// The line under a board. Its text is a row of figures parted by two spaces;
// when the row is wider than the window it breaks between figures onto more
// lines, so the window grows taller instead of wider and nothing is cut. A
// figure wider than the whole window breaks between its words.
#include <QLabel>
#include <QStringList>

namespace gui {

class StatusLineLabel : public QLabel {
 public:
  explicit StatusLineLabel(QWidget* parent);

  // The text as it is shown at `width` pixels, one entry a line.
  QStringList linesAt(int width) const;
  QStringList shownLines() const { return linesAt(contentsRect().width()); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int heightOf(int lines) const;
};

}  // namespace gui
