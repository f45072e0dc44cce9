#include <QAccessible>
#include <QLabel>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

std::vector<QString> heardNames;

// As a screen reader does when it starts: Qt tells of changes from then on.
void screenReader(bool listening) {
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

void listen(QAccessibleEvent* event) {
  if (event->type() != QAccessible::NameChanged) return;
  if (QAccessibleInterface* about = event->accessibleInterface()) heardNames.push_back(about->text(QAccessible::Name));
}

// A long operation's window words its progress several times a second while
// the player plays; a screen reader hears of the window and its bar, not of
// every word. Other status lines (a replay's state) are still told.
class ProgressTexts : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    makeMainWindow();
    heardNames.clear();
    QAccessible::installUpdateHandler(&listen);
    screenReader(true);
  }
  void TearDown() override {
    screenReader(false);
    QAccessible::installUpdateHandler(nullptr);
    QtGuiTest::TearDown();
  }
};

TEST_F(ProgressTexts, AWindowWithAProgressBarKeepsItsWordsFromScreenReaders) {
  const GadgetId busy = gui_->createWindow("Please wait...", 0, 0, 200, 78, main_, TitleBar | StatusBar | Centered);
  gui_->createProgressBar(busy, 0, 0, 192, 20);
  const GadgetId replay = gui_->createWindow("Replay", 0, 0, 200, 78, main_, TitleBar | StatusLine);
  heardNames.clear();  // what the windows were named as they were made
  for (const char* text : {"Caching image data...", "processing...", "Generating new level..."}) {
    gui_->setStatusText(busy, text);
    EXPECT_EQ(gui_->statusText(busy), text) << "the player still reads it";
  }
  EXPECT_TRUE(heardNames.empty()) << heardNames.front().toStdString();
  const QLabel* line = gui_->widget(busy)->findChild<QLabel*>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->accessibleName(), "Please wait...");

  gui_->setStatusText(replay, "Replay paused");
  ASSERT_EQ(heardNames.size(), 1u) << "a status line without a bar is told";
  EXPECT_EQ(heardNames.front(), "Replay paused");
}

}  // namespace
}  // namespace gui::testing
