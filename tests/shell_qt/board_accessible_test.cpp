// The board canvas as screen readers see it through Qt: a table of the cells
// in view, named by their state and place, whose changes and focus are told
// as the game is played, with the HUD's figures and a status line after them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "app/shell/game_app.h"
#include "app/shell_fixture.h"
#include "platform/qt/qt_gui.h"
#include "shell_qt_support.h"

namespace shellqt {
namespace {

// As a screen reader does when it starts: Qt tells of changes from then on.
void screenReader(bool listening) {
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

// What a screen reader would have heard: each event with the name of its
// object at that moment.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
};
std::vector<Heard> heard;

void listen(QAccessibleEvent* event) {
  QAccessibleInterface* about = event->accessibleInterface();
  if (about) heard.push_back({event->type(), about->role(), about->text(QAccessible::Name)});
}

class BoardAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    directory.addColourTiles();
    app = std::make_unique<app::GameApp>(toolkit);
    app->startUp();
    ASSERT_TRUE(activate(canvas()->window()));
    app->startClassicGame(9, 9, 10, 0);
    settle();
    QAccessible::installUpdateHandler(&listen);
    screenReader(true);
    heard.clear();
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    screenReader(false);
    app.reset();
  }

  void settle() {
    for (int pass = 0; pass < 100 && toolkit.events().size() > 0; ++pass) ASSERT_TRUE(app->runPass());
    for (int pass = 0; pass < 2; ++pass) ASSERT_TRUE(app->runPass());
  }
  QWidget* canvas() const { return toolkit.widget(app->boardCanvas()); }
  QAccessibleInterface* board() const { return QAccessible::queryAccessibleInterface(canvas()); }
  QAccessibleTableInterface* table() const { return board()->tableInterface(); }
  game::cell& cell(int gx, int gy) { return app->currentGame().getgrid(gx / 5, gy / 5)->map[gx % 5][gy % 5]; }
  // A left click in the middle of the place the cell says it has on the screen.
  void click(QAccessibleInterface* target, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at = canvas()->mapFromGlobal(target->rect().center());
    for (const auto& [type, held] : {std::pair{QEvent::MouseMove, Qt::MouseButtons()},
                                     std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(button)},
                                     std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
      QMouseEvent event(type, at, canvas()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                        Qt::NoModifier);
      QApplication::sendEvent(canvas(), &event);
    }
    settle();
  }
  bool wasHeard(QAccessible::Event type, const QString& name) const {
    return std::any_of(heard.begin(), heard.end(), [&](const Heard& h) { return h.type == type && h.name == name; });
  }

  apptest::WorkingDirectory directory;
  BriefQtGui toolkit;
  std::unique_ptr<app::GameApp> app;
};

TEST_F(BoardAccessibility, TheCanvasIsATableOfTheCellsInViewThenTheFiguresAndTheStatus) {
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(board()->role(), QAccessible::Table);
  EXPECT_EQ(board()->text(QAccessible::Name), "Board");
  ASSERT_NE(table(), nullptr);
  EXPECT_EQ(table()->rowCount(), 9);
  EXPECT_EQ(table()->columnCount(), 9);
  ASSERT_EQ(board()->childCount(), 81 + 2 + 1);

  QAccessibleInterface* c = table()->cellAt(3, 6);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->role(), QAccessible::Cell);
  EXPECT_EQ(c->text(QAccessible::Name), "covered, row 4, column 7");
  ASSERT_NE(c->tableCellInterface(), nullptr);
  EXPECT_EQ(c->tableCellInterface()->rowIndex(), 3);
  EXPECT_EQ(c->tableCellInterface()->columnIndex(), 6);
  EXPECT_EQ(board()->child(3 * 9 + 6), c);
  EXPECT_EQ(board()->indexOfChild(c), 3 * 9 + 6);
  EXPECT_EQ(c->parent(), board());
  EXPECT_EQ(board()->childAt(c->rect().center().x(), c->rect().center().y()), c);
  EXPECT_EQ(c->rect().size(), QSize(16, 16));

  EXPECT_EQ(board()->child(81)->text(QAccessible::Name), "Mines left: 10");
  EXPECT_EQ(board()->child(81)->role(), QAccessible::StaticText);
  EXPECT_EQ(board()->child(82)->text(QAccessible::Name), "Time: 0 seconds");
  EXPECT_EQ(board()->child(83)->role(), QAccessible::StatusBar);
  EXPECT_EQ(board()->child(83)->text(QAccessible::Name), "Playing");
  EXPECT_EQ(board()->child(84), nullptr);
}

TEST_F(BoardAccessibility, OpeningACellChangesItsNameTellsItAndFocusesIt) {
  QAccessibleInterface* c = table()->cellAt(4, 4);
  ASSERT_EQ(c->text(QAccessible::Name), "covered, row 5, column 5");
  click(c);
  ASSERT_EQ(cell(4, 4).uncovered, 1);
  const QString opened = c->text(QAccessible::Name);
  EXPECT_NE(opened, "covered, row 5, column 5");
  EXPECT_TRUE(opened.endsWith(", row 5, column 5")) << opened.toStdString();
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, opened));
  EXPECT_TRUE(wasHeard(QAccessible::Focus, opened));
  EXPECT_TRUE(c->state().focused);
  EXPECT_EQ(board()->focusChild(), c);
}

TEST_F(BoardAccessibility, MarkingACellAndTheFigureItChangesAreTold) {
  click(table()->cellAt(4, 4));
  int row = 0, column = 0;
  while (cell(column, row).uncovered) (column = (column + 1) % 9) == 0 ? ++row : row;
  QAccessibleInterface* c = table()->cellAt(row, column);
  QAccessibleInterface* minesLeft = board()->child(81);
  ASSERT_EQ(minesLeft->text(QAccessible::Name), "Mines left: 10");
  heard.clear();
  click(c, Qt::RightButton);
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, c->text(QAccessible::Name)));
  EXPECT_TRUE(c->text(QAccessible::Name).startsWith("flagged, "));
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, "Mines left: 9"));
}

TEST_F(BoardAccessibility, TheEndOfAGameIsToldByTheStatusLine) {
  QAccessibleInterface* status = board()->child(board()->childCount() - 1);
  ASSERT_EQ(status->text(QAccessible::Name), "Playing");
  click(table()->cellAt(4, 4));
  int row = 0, column = 0;
  while (!cell(column, row).mine) (column = (column + 1) % 9) == 0 ? ++row : row;
  click(table()->cellAt(row, column));
  ASSERT_EQ(app->currentGame().gameover, 1);
  EXPECT_TRUE(wasHeard(QAccessible::NameChanged, "A mine went off. Game over."));
  EXPECT_EQ(status->text(QAccessible::Name), "A mine went off. Game over.");
}

// A cell stays the board's cell as the view moves; the table's place of it changes.
TEST_F(BoardAccessibility, TheTableFollowsTheView) {
  app->startClassicGame(100, 100, 10, 0);
  settle();
  QAccessibleInterface* c = table()->cellAt(2, 3);
  QAccessibleInterface* twoRight = table()->cellAt(2, 5);
  const QString name = c->text(QAccessible::Name);
  app->view().scrollX += 32;
  EXPECT_EQ(c->text(QAccessible::Name), name);
  EXPECT_EQ(c->tableCellInterface()->columnIndex(), 1);
  EXPECT_EQ(table()->cellAt(2, 1), c);
  EXPECT_EQ(table()->cellAt(2, 3), twoRight);
}

TEST_F(BoardAccessibility, ANewBoardIsReadAfresh) {
  QAccessibleInterface* before = table()->cellAt(8, 8);
  ASSERT_NE(before, nullptr);
  app->startClassicGame(30, 15, 99, 0);
  settle();
  EXPECT_EQ(table()->rowCount(), 15);
  EXPECT_EQ(table()->columnCount(), 30);
  EXPECT_EQ(table()->cellAt(14, 29)->text(QAccessible::Name), "covered, row 15, column 30");
}

}  // namespace
}  // namespace shellqt
