#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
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
    for (int tag = 40; tag < 43; ++tag) items_.push_back(gui_->createMenu("Theme " + std::to_string(tag), tag, theme_));
    gui_->groupMenuItems(items_);
    gui_->updateWindowMenu(main_);
  }
  void TearDown() override {
    gui_->useDarkPalette(false);
    QtGuiTest::TearDown();
  }
  std::vector<bool> marks() const {
    std::vector<bool> checked;
    for (GadgetId item : items_) checked.push_back(gui_->action(item)->isChecked());
    return checked;
  }

  GadgetId commands_ = 0, theme_ = 0;
  std::vector<GadgetId> items_;
};

TEST_F(Themes, ASubmenuOfRadioItemsMarksOneAtATime) {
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
  const std::vector<Event> chosen = take(MenuAction);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].data, 42);
}

TEST_F(Themes, TheDarkPaletteReachesEveryWindowAndMenuAndGoesBack) {
  ASSERT_FALSE(gui_->desktopPaletteDark()) << "the offscreen desktop is light";
  const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
  QMenuBar* bar = gui_->widget(main_)->findChild<QMenuBar*>();
  gui_->useDarkPalette(true);
  EXPECT_TRUE(paletteIsDark(QApplication::palette()));
  EXPECT_TRUE(paletteIsDark(bar->palette()));
  EXPECT_TRUE(paletteIsDark(gui_->widget(main_)->palette()));
  EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
  gui_->useDarkPalette(false);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopWindow);
  EXPECT_FALSE(paletteIsDark(bar->palette()));
}

// What the player sees of the golden frames at twice the size: every pixel a
// 2 x 2 square of the same colour, nothing smoothed.
TEST_F(Themes, ThemedFramesShowCrispAtTwiceTheSize) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui_->widget(main_)));
  gui_->setCanvasScale(canvas_, 2);
  const std::string folder = std::string(MOS_TEST_DATA_DIR) + "/render/golden/";
  for (const std::string name : {"dark_classic", "contrast_classic", "dark_lost", "contrast_lost"}) {
    std::ifstream in(folder + name + ".png", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<gfx::Image> frame = gfx::decodePng(bytes);
    ASSERT_TRUE(frame) << name;
    gui_->present(canvas_, frame->frame(0), 494, 323);
    const QImage shown = gui_->widget(canvas_)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(988, 646));
    const std::string golden = folder + name + "_2x.png";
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
    for (int y = 0; y < 646; ++y)
      for (int x = 0; x < 988; ++x)
        different += (shown.pixel(x, y) & 0xFFFFFFu) != (expected->frame(0)[y * 988 + x] & 0xFFFFFFu);
    EXPECT_EQ(different, 0) << name << " at 2x";
  }
}

}  // namespace
}  // namespace gui::testing
