/*
 * Checks how the Qt GUI makes and manages windows: frame placement, centring over a parent,
 * modality and the transient parent, and fixed size. It also covers the main canvas's exact client
 * size under a menu bar, status bars and status lines, and progress bars. Further tests cover
 * close requests and Escape reported as WindowClose events rather than acted on, focus tracking,
 * message boxes, the clock, and application focus changes reported as suspend and resume events.
 */
#include <QCloseEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "qt_fixture.h"

namespace gui::testing {
namespace {

using Windows = QtGuiTest;

TEST_F(Windows, CentredWindowSitsOverItsParentsFrameWithTruncatedHalves) {
  // The parent's frame is at (40, 80) and is 500 x 375; each expected point adds half the size
  // difference to that corner. For example, 200 x 78 gives (40 + 150, 80 + 148).
  const GadgetId parent = gui_->createWindow("Parent", 40, 80, 500, 375, 0, TitleBar | Hidden);
  struct Case {
    int w, h;
    QPoint expected;
  };
  const Case cases[] = {
      {200, 78, QPoint(190, 228)},  // (500 - 200) / 2, (375 - 78) / 2
      {300, 200, QPoint(140, 167)},
      {301, 201, QPoint(139, 167)},  // 99.5 and 87 truncated
      {601, 476, QPoint(-10, 30)},   // -50.5 truncated toward zero
  };
  for (const Case& c : cases) {
    // The 7, 7 position is ignored because Centered places the window over its parent.
    const GadgetId child = gui_->createWindow("Child", 7, 7, c.w, c.h, parent, TitleBar | Hidden | Centered);
    EXPECT_EQ(gui_->widget(child)->frameGeometry().topLeft(), c.expected) << c.w << "x" << c.h;
    EXPECT_EQ(gui_->widget(child)->frameGeometry().size(), QSize(c.w, c.h));
  }
}

// The main window grows with its zoom after the other windows were made;
// each must still open over the middle of the game, or as near as the
// screen allows when the game is larger than the screen.
TEST_F(Windows, CentredWindowOpensOverItsParentAsItIsWhenShown) {
  makeMainWindow();
  const GadgetId child = gui_->createWindow("Best times", 40, 40, 460, 280, main_, TitleBar | Hidden | Centered);
  QWidget* parent = gui_->widget(main_);
  QWidget* window = gui_->widget(child);
  // Scales 2, 1, 3 make the parent grow, shrink and grow again after the child was made, so the
  // centring must use the parent's size when the child is shown.
  for (const int scale : {2, 1, 3}) {
    gui_->setCanvasScale(canvas_, scale);
    parent->move(scale * 10, scale * 20);
    gui_->showGadget(child, true);
    const QRect over = parent->frameGeometry();
    const QRect frame = window->frameGeometry();
    const QRect screen = parent->screen()->availableGeometry();
    // Only when the whole parent is on screen can the child sit over its centre; a one-pixel slack
    // allows for halves that are truncated.
    if (screen.contains(over)) {
      EXPECT_LE(std::abs(frame.center().x() - over.center().x()), 1) << "at " << scale << "x";
      EXPECT_LE(std::abs(frame.center().y() - over.center().y()), 1) << "at " << scale << "x";
    } else {
      EXPECT_TRUE(screen.contains(frame)) << "at " << scale << "x";
    }
    const QPoint placed = frame.topLeft();
    // Moving the parent and showing the already open child again must leave it where it is.
    parent->move(scale * 10 + 5, scale * 20 + 5);
    gui_->showGadget(child, true);
    EXPECT_EQ(window->frameGeometry().topLeft(), placed) << "an open window stays where it is";
    gui_->showGadget(child, false);
  }
}

TEST_F(Windows, ModalWindowKeepsInputFromTheWindowItBelongsTo) {
  makeMainWindow();
  const GadgetId modal = gui_->createWindow("Custom board", 0, 0, 260, 182, main_, TitleBar | Hidden | Centered | Modal);
  const GadgetId modeless = gui_->createWindow("Options", 0, 0, 300, 200, main_, TitleBar | Hidden | Centered);
  // The Modal flag gives window modality, which blocks the parent chain rather than the whole
  // application; without the flag there is no modality.
  EXPECT_EQ(gui_->widget(modal)->windowModality(), Qt::WindowModal);
  EXPECT_EQ(gui_->widget(modeless)->windowModality(), Qt::NonModal);
  gui_->showGadget(modal, true);
  EXPECT_EQ(QApplication::activeModalWidget(), gui_->widget(modal));
  // Hidden so that no modal window outlives the check.
  gui_->showGadget(modal, false);
}

// Escape in a window without a cancel button asks to close it, as its close box does.
TEST_F(Windows, EscapeAsksToCloseAWindowWithoutACancelButton) {
  makeMainWindow();
  const GadgetId window = gui_->createWindow("Best times", 40, 40, 460, 280, main_, TitleBar | Hidden | Centered);
  const GadgetId list = gui_->createList(window, 8, 8, 180, 210, {});
  // An Ok button only, so the window has no cancel button for Escape to press.
  gui_->createButton("Close", 362, 226, 90, 24, window, ButtonKind::Ok);
  gui_->showGadget(window, true);
  gui_->activateGadget(list);
  QTest::keyClick(gui_->widget(list), Qt::Key_Escape);
  // Escape is reported as a close request for the window that holds the list, with all four data
  // fields zero.
  EXPECT_EQ(take(WindowClose), (std::vector<Event>{{WindowClose, window, 0, 0, 0, 0}}));
  EXPECT_TRUE(take(KeyDown).empty()) << "the game's own Escape, which ends it, is not pressed";
}

TEST_F(Windows, UncentredWindowIsPlacedByItsFrame) {
  const GadgetId window = gui_->createWindow("Plain", 12, 34, 300, 200, 0, TitleBar | Hidden);
  // The given x, y, width and height are those of the outer frame, not of the client area.
  EXPECT_EQ(gui_->widget(window)->frameGeometry(), QRect(12, 34, 300, 200));
}

TEST_F(Windows, MainCanvasKeepsExactly494By323ClientPixelsUnderAFullMenuBar) {
  makeMainWindow();
  const GadgetId commands = gui_->createMenu("&Commands", 0, main_);
  gui_->createMenu("&Start new game", 10, commands, 113);
  const GadgetId game = gui_->createMenu("&Game", 0, main_);
  gui_->createMenu("&Infinite: Beginner", 100, game);
  gui_->updateWindowMenu(main_);
  // Lets the menu bar settle before the client sizes are read.
  gui_->pumpEvents();

  EXPECT_EQ(canvasWidget()->geometry(), QRect(0, 0, 494, 323));
  EXPECT_EQ(gui_->clientWidth(main_), 494);
  EXPECT_EQ(gui_->clientHeight(main_), 323);
  EXPECT_EQ(gui_->clientWidth(canvas_), 494);
  EXPECT_EQ(gui_->clientHeight(canvas_), 323);
  QWidget* window = gui_->widget(main_);
  EXPECT_GT(window->height(), 323);  // the menu bar sits above the canvas
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(40, 80));
  EXPECT_TRUE(window->isVisible());
}

TEST_F(Windows, FixedWindowHasNoSizingBorderNorMinimiseOrMaximiseBox) {
  const GadgetId window = gui_->createWindow("Options", 40, 40, 300, 200, 0, TitleBar | StatusBar | Hidden);
  QWidget* widget = gui_->widget(window);
  gui_->clientWidth(window);
  EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
  const Qt::WindowFlags flags = widget->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(widget->isVisible());
  EXPECT_EQ(gui_->clientWidth(window), 300);
  // Client height shrinks by the status bar's rows, while the frame stays at the 300 x 200 that
  // was asked for.
  EXPECT_LT(gui_->clientHeight(window), 200);  // the status bar takes its rows
  EXPECT_EQ(widget->frameGeometry().size(), QSize(300, 200));
}

TEST_F(Windows, ChildWindowStaysAboveItsParent) {
  makeMainWindow();
  const GadgetId child = gui_->createWindow("Child", 0, 0, 200, 78, main_, TitleBar | Centered);
  QWidget* widget = gui_->widget(child);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
  // The window system keeps a child above its parent through this link between the two window
  // handles.
  EXPECT_EQ(widget->windowHandle()->transientParent(), gui_->widget(main_)->windowHandle());
}

TEST_F(Windows, CloseBoxReportsTheWishButLeavesTheWindowOpen) {
  makeMainWindow();
  QWidget* window = gui_->widget(main_);
  // The close event is refused, so close() returns false and the window stays open; only the
  // WindowClose event is queued.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(take(WindowClose), (std::vector<Event>{{WindowClose, main_, 0, 0, 0, 0}}));
}

TEST_F(Windows, ShowingRaisesAndHidingHides) {
  makeMainWindow();
  const GadgetId options = gui_->createWindow("Options", 40, 40, 300, 200, main_, TitleBar | Hidden | Centered);
  EXPECT_FALSE(gui_->gadgetVisible(options));
  gui_->showGadget(options, true);
  EXPECT_TRUE(gui_->gadgetVisible(options));
  // Activation is asynchronous, so the active gadget is read only once the window is really
  // active.
  ASSERT_TRUE(waitUntilActive(gui_->widget(options)));
  EXPECT_EQ(gui_->activeGadget(), options);
  gui_->showGadget(options, false);
  EXPECT_FALSE(gui_->gadgetVisible(options));
  EXPECT_FALSE(gui_->windowMinimised(main_));
}

TEST_F(Windows, StatusTextIsKeptPerWindow) {
  const GadgetId withBar = gui_->createWindow("A", 0, 0, 300, 200, 0, TitleBar | StatusBar | Hidden);
  const GadgetId without = gui_->createWindow("B", 0, 0, 300, 200, 0, TitleBar | Hidden);
  EXPECT_EQ(gui_->statusText(withBar), "");
  gui_->setStatusText(withBar, "Scroll speed: 2x");
  // Text for a window without a status bar is not kept, and reads back empty.
  gui_->setStatusText(without, "lost");
  EXPECT_EQ(gui_->statusText(withBar), "Scroll speed: 2x");
  EXPECT_EQ(gui_->statusText(without), "");
}

// A status line under the board: hidden at first, so the window has its
// usual size; shown, it adds to the height and never to the width, however
// long its text.
TEST_F(Windows, AStatusLineAddsToTheHeightOnlyWhileShown) {
  const GadgetId window = gui_->createWindow("Main", 40, 80, 500, 375, 0, TitleBar | MenuBar | StatusLine);
  const GadgetId canvas = gui_->createCanvas(window, 0, 0, 494, 323);
  gui_->pumpEvents();
  QWidget* widget = gui_->widget(window);
  const QSize usual = widget->frameGeometry().size();
  gui_->showStatusLine(window, true);
  // 400 characters, far wider than the window, to show that the width does not follow the text.
  gui_->setStatusText(window, std::string(400, 'x'));
  gui_->pumpEvents();
  EXPECT_EQ(widget->frameGeometry().width(), usual.width());
  EXPECT_GT(widget->frameGeometry().height(), usual.height());
  EXPECT_EQ(gui_->widget(canvas)->size(), QSize(494, 323));
  EXPECT_EQ(gui_->statusText(window), std::string(400, 'x'));
  gui_->showStatusLine(window, false);
  gui_->pumpEvents();
  EXPECT_EQ(widget->frameGeometry().size(), usual);
}

TEST_F(Windows, ProgressBarShowsTheFractionOrBusy) {
  const GadgetId window = gui_->createWindow("Please wait...", 0, 0, 200, 78, 0, TitleBar | StatusBar | Hidden);
  const GadgetId bar = gui_->createProgressBar(window, 0, 0, 192, 20);
  auto* widget = qobject_cast<QProgressBar*>(gui_->widget(bar));
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->geometry(), QRect(0, 0, 192, 20));
  // A fraction in 0–1 maps to value over maximum; 3.0 is held at the maximum.
  gui_->setProgress(bar, 0.25);
  EXPECT_DOUBLE_EQ(double(widget->value()) / widget->maximum(), 0.25);
  gui_->setProgress(bar, 3.0);
  EXPECT_EQ(widget->value(), widget->maximum());
  // A negative or NaN fraction sets the maximum to 0, which QProgressBar shows as a busy
  // indicator.
  gui_->setProgress(bar, -1.0);
  EXPECT_EQ(widget->maximum(), 0);
  gui_->setProgress(bar, std::nan(""));
  EXPECT_EQ(widget->maximum(), 0);
  gui_->showGadget(window, true);
  gui_->redrawGadget(window);
  EXPECT_TRUE(gui_->gadgetVisible(window));
}

TEST_F(Windows, RedrawDuringALongOperationAsksTheGameForNoFrame) {
  makeMainWindow();
  // A redraw asked for by the game itself must not send GadgetPaint to the hook, or the game would
  // be asked to draw again while it is busy.
  gui_->redrawGadget(main_);
  for (const Event& event : hooked_) {
    EXPECT_NE(event.id, GadgetPaint);
  }
}

TEST_F(Windows, ActiveGadgetFollowsTheFocusAndTheWindowItself) {
  makeMainWindow();
  EXPECT_EQ(gui_->activeGadget(), canvas_);
  gui_->widget(main_)->setFocus();
  EXPECT_EQ(gui_->activeGadget(), main_);
  gui_->activateGadget(canvas_);
  EXPECT_EQ(gui_->activeGadget(), canvas_);
}

TEST_F(Windows, MessageBoxIsModalCaptionedAndLetsPaintsThrough) {
  makeMainWindow();
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool paintedWhileOpen = false;
  // Runs inside notify's modal loop, which is already showing the box. It records the box's
  // caption, text and icon, then forces a canvas repaint and checks that the paint reached the
  // hook while the box was open. Accepting the box ends notify.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    hooked_.clear();
    canvasWidget()->update();
    QCoreApplication::processEvents();
    for (const Event& event : hooked_) {
      paintedWhileOpen = paintedWhileOpen || event.id == GadgetPaint;
    }
    box->accept();
  });
  gui_->notify("Good luck!");
  EXPECT_EQ(caption, "Minesweeper Orlendis Demo");
  EXPECT_EQ(text, "Good luck!");
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_TRUE(paintedWhileOpen);
}

TEST_F(Windows, ClockCountsMilliseconds) {
  const uint32_t before = gui_->millisecs();
  gui_->delay(20);
  // delay(20) must move the clock on by at least 20 ms.
  EXPECT_GE(gui_->millisecs() - before, 20u);
}

}  // namespace
}  // namespace gui::testing

namespace gui::testing {
namespace {

TEST_F(Windows, LosingAndRegainingTheApplicationFocusIsReportedOnce) {
  // The offscreen platform never takes the focus away, so the toolkit's own
  // notification stands in for the window system.
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  // Clears any resume queued by the first Active, so that only the events after it are counted.
  take(AppResume);
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationHidden);
  // Inactive and then Hidden are one loss of focus, and give a single suspend.
  EXPECT_EQ(take(AppSuspend), (std::vector<Event>{{AppSuspend, 0, 0, 0, 0, 0}}));
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(take(AppResume), (std::vector<Event>{{AppResume, 0, 0, 0, 0, 0}}));
}

}  // namespace
}  // namespace gui::testing
