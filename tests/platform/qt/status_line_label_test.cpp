// Where the line under a board breaks: between figures while each fits the
// width, between words only inside a figure wider than the whole width.
#include "platform/qt/status_line_label.h"

#include <QStringList>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

TEST(StatusLineLabel, BreaksBetweenFiguresAndInsideOnlyThoseWiderThanTheLine) {
  ensureApplication();
  StatusLineLabel label(nullptr);
  label.setText("Time 6  Clicks 2 (L 2, R 0, C 0, wasted 0)  RQP 38.79");
  const QFontMetrics metrics = label.fontMetrics();
  const auto width = [&](const char* text) { return metrics.horizontalAdvance(QString(text)); };
  struct Case {
    int width;
    QStringList lines;
  };
  const Case cases[] = {
      {width("Time 6  Clicks 2 (L 2, R 0, C 0, wasted 0)  RQP 38.79"),
       {"Time 6  Clicks 2 (L 2, R 0, C 0, wasted 0)  RQP 38.79"}},
      {width("Clicks 2 (L 2, R 0, C 0, wasted 0)"),
       {"Time 6", "Clicks 2 (L 2, R 0, C 0, wasted 0)", "RQP 38.79"}},
      {width("Clicks 2 (L 2, R 0,"),
       {"Time 6", "Clicks 2 (L 2, R 0,", "C 0, wasted 0)", "RQP 38.79"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(label.linesAt(c.width), c.lines) << c.width;
    EXPECT_EQ(label.heightForWidth(c.width), metrics.lineSpacing() * c.lines.size()) << c.width;
  }
  EXPECT_EQ(label.text(), "Time 6  Clicks 2 (L 2, R 0, C 0, wasted 0)  RQP 38.79")
      << "readers get the line whole";
}

}  // namespace
}  // namespace gui::testing
