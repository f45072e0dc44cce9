/*
 * Builds a main window whose Commands menu holds a Theme submenu of three grouped radio items, and
 * restores the light palette after each test so no later test inherits the dark one. The tests
 * check that the submenu marks one item at a time, and that the dark palette reaches the
 * application, the menu bar and the window and then goes back. They also check that unchecked
 * indicators keep a visible edge on a dark dialog. Finally, golden frames drawn at twice the size
 * are compared pixel for pixel against stored PNGs, and any missing PNG is written once for
 * review.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyle>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/image_loader.h"
#include "platform/qt/dark_palette.h"
#include "qt_fixture.h"
#include "support/png_writer.h"

namespace gui::testing {
namespace {

class Themes : public QtGuiTest {
 protected:
  void SetUp() override {
    QtGuiTest::SetUp();
    makeMainWindow();
    commands_ = gui_->createMenu("&Commands", 0, main_);
    theme_ = gui_->createSubmenu("&Theme", commands_);
    // The items get tags 40, 41 and 42 in order, so items_[2] reports 42 when it is chosen.
    for (int tag = 40; tag < 43; ++tag) items_.push_back(gui_->createMenu("Theme " + std::to_string(tag), tag, theme_));
    gui_->groupMenuItems(items_);
    gui_->updateWindowMenu(main_);
  }
  void TearDown() override {
    // Runs before the base teardown, so the application palette is light again before the
    // fixture's window and GUI go away.
    gui_->useDarkPalette(false);
    QtGuiTest::TearDown();
  }
  // Check state of each theme item in creation order, for comparing against a whole expected
  // pattern at once.
  std::vector<bool> marks() const {
    std::vector<bool> checked;
    for (GadgetId item : items_) checked.push_back(gui_->action(item)->isChecked());
    return checked;
  }

  GadgetId commands_ = 0, theme_ = 0;
  std::vector<GadgetId> items_;
};

TEST_F(Themes, ASubmenuOfRadioItemsMarksOneAtATime) {
  // Reaches the Commands menu as the menu bar's first action, and the Theme submenu as that menu's
  // only action.
  QMenu* commands = gui_->widget(main_)->findChild<QMenuBar*>()->actions()[0]->menu();
  ASSERT_EQ(commands->actions().size(), 1);
  QMenu* submenu = commands->actions()[0]->menu();
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(commands->actions()[0]->text(), "&Theme");
  EXPECT_EQ(submenu->actions().size(), 3);
  gui_->setMenuItemChecked(items_[1], true);
  EXPECT_EQ(marks(), (std::vector<bool>{false, true, false}));
  gui_->action(items_[2])->trigger();
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
  gui_->action(items_[2])->trigger();
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, true})) << "choosing the marked one keeps it";
  // Only the two triggers are expected to report; marking items_[1] from code adds no MenuAction.
  const std::vector<Event> chosen = take(MenuAction);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].data, 42);
}

TEST_F(Themes, TheDarkPaletteReachesEveryWindowAndMenuAndGoesBack) {
  // Without a light start, going back to the desktop palette could not be told apart from staying
  // dark.
  ASSERT_FALSE(gui_->desktopPaletteDark()) << "the offscreen desktop is light";
  const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
  QMenuBar* bar = gui_->widget(main_)->findChild<QMenuBar*>();
  gui_->useDarkPalette(true);
  EXPECT_TRUE(paletteIsDark(QApplication::palette()));
  EXPECT_TRUE(paletteIsDark(bar->palette()));
  EXPECT_TRUE(paletteIsDark(gui_->widget(main_)->palette()));
  // The dark palette is shown through a proxy style whose base is Fusion.
  const auto* shownStyle = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(shownStyle, nullptr);
  EXPECT_EQ(shownStyle->baseStyle()->name().toLower(), "fusion");
  gui_->useDarkPalette(false);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopWindow);
  EXPECT_FALSE(paletteIsDark(bar->palette()));
}

// Linearises each 0–1 channel, with a straight segment near black and a 2.4 power above it, then
// weights green most and blue least. Pure white gives 1 and pure black gives 0.
double luminance(QColor colour) {
  auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Ratio of the lighter to the darker luminance, each raised by 0.05, so it runs from 1 for equal
// colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
double contrast(QColor a, QColor b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An unchecked check box or radio button is found by its edge alone: in the
// dark palette enough of its indicator's pixels must stand 3:1 from the
// dialog to draw its outline (Fusion's own edge stands 1.2:1).
TEST_F(Themes, UncheckedControlsOnTheDarkDialogShowTheirEdge) {
  const GadgetId dialog = gui_->createWindow("Options", 40, 40, 300, 120, main_, TitleBar);
  const GadgetId check = gui_->createButton("Hide timer HUD", 10, 10, 200, 20, dialog, ButtonKind::CheckBox);
  const GadgetId radio = gui_->createButton("Beginner", 10, 40, 200, 20, dialog, ButtonKind::Radio);
  gui_->useDarkPalette(true);
  // Read after the switch, so it is the dark dialog background that the edge must stand against.
  const QColor background = QApplication::palette().color(QPalette::Window);
  struct Case {
    GadgetId button;
    QStyle::SubElement indicator;
    const char* what;
  };
  for (const Case& c : {Case{check, QStyle::SE_CheckBoxIndicator, "check box"},
                        Case{radio, QStyle::SE_RadioButtonIndicator, "radio button"}}) {
    auto* button = qobject_cast<QAbstractButton*>(gui_->widget(c.button));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->isChecked());
    QStyleOptionButton option;
    option.initFrom(button);
    // The style's own indicator rectangle for this button's state, in the button's coordinates,
    // which is the area of the grabbed image to scan.
    const QRect box = button->style()->subElementRect(c.indicator, &option, button);
    // A rectangle this narrow would make the width threshold below meaningless.
    ASSERT_GT(box.width(), 4) << c.what;
    const QImage shown = button->grab().toImage();
    int edge = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) edge += contrast(shown.pixelColor(x, y), background) >= 3.0;
    // A ring around the indicator, even a round one smoothed at its edge,
    // has more full pixels than the indicator is wide.
    EXPECT_GE(edge, box.width()) << c.what << " of " << box.width() << " pixels";
  }
}

// What the player sees of the golden frames at twice the size: every pixel a
// 2 x 2 square of the same colour, nothing smoothed.
TEST_F(Themes, ThemedFramesShowCrispAtTwiceTheSize) {
  // Until the window is exposed, grabbing the canvas might not show the presented frame.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui_->widget(main_)));
  // At scale 2 the 494 x 323 canvas shows as 988 x 646 pixels.
  gui_->setCanvasScale(canvas_, 2);
  const std::string folder = std::string(MOS_TEST_DATA_DIR) + "/render/golden/";
  for (const std::string name : {"dark_classic", "contrast_classic", "dark_lost", "contrast_lost"}) {
    std::ifstream in(folder + name + ".png", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<gfx::Image> frame = gfx::decodePng(bytes);
    ASSERT_TRUE(frame) << name;
    gui_->present(canvas_, frame->frame(0), 494, 323);
    // RGB32 makes every pixel one 32-bit word, the layout that pixel() and constBits() are read in
    // below.
    const QImage shown = gui_->widget(canvas_)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(988, 646));
    const std::string golden = folder + name + "_2x.png";
    // A missing golden file is written from what is shown, and that name fails rather than passing
    // unchecked; the loop goes on to the next name.
    if (!std::filesystem::exists(golden)) {
      testsupport::writePng(golden, reinterpret_cast<const gfx::Pixel*>(shown.constBits()), 988, 646);
      ADD_FAILURE() << "no golden frame yet; wrote " << golden << ": look at it and commit it";
      continue;
    }
    std::ifstream goldenIn(golden, std::ios::binary);
    const std::vector<uint8_t> goldenBytes{std::istreambuf_iterator<char>(goldenIn), std::istreambuf_iterator<char>()};
    const std::optional<gfx::Image> expected = gfx::decodePng(goldenBytes);
    ASSERT_TRUE(expected) << golden;
    int different = 0;
    // Compares the shown frame row by row with the golden frame's row-major pixels, index y * 988
    // + x, using only the low 24 colour bits of each word.
    for (int y = 0; y < 646; ++y)
      for (int x = 0; x < 988; ++x)
        different += (shown.pixel(x, y) & 0xFFFFFFu) != (expected->frame(0)[y * 988 + x] & 0xFFFFFFu);
    EXPECT_EQ(different, 0) << name << " at 2x";
  }
}

}  // namespace
}  // namespace gui::testing
