/*
 * Tests how the shell picks, shows and keeps its colour theme. startingTheme is checked on its own
 * as a choice made from a remembered key and the desktop's darkness. A fixture that delays the
 * shell's start lets tests set the stored theme text or a dark desktop first. Other tests check
 * where the Theme submenu sits, that a chosen theme is stored as text and comes back after a
 * restart, and that a theme change shrinks the renderer's picture cache to the pictures in view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/choices/kept_choices.h"
#include "app/shell/theme_choice.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

using render::ThemeId;

// Only exact lowercase keys count: "Dark" with a capital and the unknown "neon" are treated like
// nothing remembered, so the desktop decides. "neon" on a dark desktop gives Dark and "Dark" on a
// light one gives Classic, while "classic" stays Classic even on a dark desktop.
TEST(StartingTheme, IsTheRememberedOneElseDarkOnlyOnADarkDesktop) {
  struct Case {
    const char* remembered;
    bool desktopDark;
    ThemeId expected;
  };
  const Case cases[] = {
      {"dark", false, ThemeId::Dark},         {"high-contrast", false, ThemeId::HighContrast},
      {"classic", true, ThemeId::Classic},    {"", false, ThemeId::Classic},
      {"", true, ThemeId::Dark},              {"Dark", false, ThemeId::Classic},
      {"neon", true, ThemeId::Dark},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::startingTheme(c.remembered, c.desktopDark), c.expected)
        << "'" << c.remembered << "' on a " << (c.desktopDark ? "dark" : "light") << " desktop";
}

// The settings and the desktop are set up before the shell starts.
class ThemeStartTest : public ShellTest {
 protected:
  // Left empty so that a test can fill fake.textSettings or fake.desktopDark before start() runs
  // ShellTest::SetUp, which makes and starts the app.
  void SetUp() override {}
  void start() { ShellTest::SetUp(); }

  // Checks the renderer's theme and every theme menu item, so a second item left with state 1
  // fails the test as surely as a wrong theme does.
  void expectTheme(ThemeId id) {
    EXPECT_EQ(app->renderer().themeId(), id);
    for (ThemeId other : render::allThemes)
      EXPECT_EQ(fake.gadget(fake.menuItem(app::themeTag(other))).state, other == id ? 1 : 0)
          << "the mark is on " << render::theme(id).key << " alone";
  }
};

TEST_F(ThemeStartTest, StartsInTheRememberedTheme) {
  fake.textSettings[app::choice::theme.key] = "dark";
  start();
  expectTheme(ThemeId::Dark);
  // darkPalette is the fake toolkit's flag for the palette used by native menus and windows.
  EXPECT_TRUE(fake.darkPalette) << "menus and windows are dark too";
}

TEST_F(ThemeStartTest, StartsInHighContrastInTheDesktopsOwnPalette) {
  fake.textSettings[app::choice::theme.key] = "high-contrast";
  start();
  expectTheme(ThemeId::HighContrast);
  // High contrast is not a dark theme here, so the toolkit's palette stays off.
  EXPECT_FALSE(fake.darkPalette);
}

TEST_F(ThemeStartTest, AFirstStartOnALightDesktopIsClassicAndWritesNothing) {
  start();
  expectTheme(ThemeId::Classic);
  EXPECT_FALSE(fake.darkPalette);
  // A theme chosen by the fallback is not stored, so a later change of desktop can still change
  // it.
  EXPECT_TRUE(fake.textSettings.empty());
}

TEST_F(ThemeStartTest, AFirstStartOnADarkDesktopIsDark) {
  fake.desktopDark = true;
  start();
  expectTheme(ThemeId::Dark);
}

TEST_F(ShellTest, TheThemeSubmenuFollowsTheOriginalCommandsWithOneRadioItemPerTheme) {
  const gui::GadgetId commands = app->menus().commandsMenu;
  const std::vector<gui::GadgetId> items = fake.children(commands);
  // Added commands may follow it.
  const auto theme = std::find(items.begin(), items.end(), app->menus().themeMenu);
  // The item before the Theme submenu must exist because the next checks read two places back from
  // it.
  ASSERT_TRUE(theme != items.end() && theme != items.begin());
  EXPECT_EQ(fake.gadget(*theme).text, "&Theme");
  EXPECT_TRUE(fake.gadget(*(theme - 1)).text.empty()) << "a separator before it";
  EXPECT_EQ(fake.gadget(*(theme - 2)).tag, app::TagExit) << "after the original commands";
  std::vector<std::string> texts;
  for (gui::GadgetId item : fake.children(app->menus().themeMenu)) {
    texts.push_back(fake.gadget(item).text);
    EXPECT_NE(fake.gadget(item).radioGroup, 0);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"&Classic", "&Dark", "&High contrast"}));
  // std::string::find is case-sensitive, so only "&T" with a capital is ruled out here.
  for (gui::GadgetId item : items)
    if (item != app->menus().themeMenu) {
      EXPECT_EQ(fake.gadget(item).text.find("&T"), std::string::npos) << "T opens the Theme submenu alone";
    }
}

// restartApp reuses the same fake toolkit, so the "high-contrast" text written by the second
// choice is what the next start reads back.
TEST_F(ShellTest, AChosenThemeIsShownKeptAndBackAtTheNextStart) {
  fake.chooseMenu(app::themeTag(ThemeId::Dark));
  passes();
  EXPECT_EQ(app->renderer().themeId(), ThemeId::Dark);
  EXPECT_TRUE(fake.darkPalette);
  EXPECT_EQ(fake.textSettings[app::choice::theme.key], "dark");
  fake.chooseMenu(app::themeTag(ThemeId::HighContrast));
  passes();
  EXPECT_FALSE(fake.darkPalette) << "high contrast keeps the desktop's palette";
  EXPECT_EQ(fake.textSettings[app::choice::theme.key], "high-contrast");
  restartApp();
  EXPECT_EQ(app->renderer().themeId(), ThemeId::HighContrast);
  EXPECT_EQ(fake.gadget(fake.menuItem(app::themeTag(ThemeId::HighContrast))).state, 1);
}

// Far more pictures are kept than one screen shows; a change of theme redraws
// only those in view, within one frame, and the please-wait window stays shut.
TEST_F(ShellTest, ChangingThemeRedrawsOnlyThePicturesInView) {
  // With pictures kept, five scrolls of 300 pixels across a 100 by 100 board carry the view 1500
  // pixels to the right, and the pictures drawn on the way are held.
  options().cacheGraphics = 1;
  app->startClassicGame(100, 100, 50, 0);
  view() = render::View{0, 0};
  for (int step = 0; step < 5; ++step) {
    view().scrollX += 300;
    moveMouse(step, step);  // an event, so the pass draws the new view
    passes(2);
  }
  const std::size_t kept = app->renderer().chunkPictures().size();
  // 494 / 80 + 2 = 8 across and 323 / 80 + 2 = 6 down, so 48 pictures at most. The + 2 allows for
  // part-shown pictures at both edges.
  const std::size_t inView = (494 / 80 + 2) * (323 / 80 + 2);
  // The cache must hold more than the view first, or the later size check could pass without
  // anything being dropped.
  ASSERT_GT(kept, inView);
  const int presentsBefore = fake.presents;
  fake.chooseMenu(app::themeTag(ThemeId::Dark));
  passes(2);
  EXPECT_EQ(app->renderer().themeId(), ThemeId::Dark);
  // A rise in fake.presents shows that a frame was put on screen within the two passes.
  EXPECT_GT(fake.presents, presentsBefore);
  EXPECT_LE(app->renderer().chunkPictures().size(), inView);
  EXPECT_FALSE(fake.gadget(app->pleaseWaitWindow().window()).visible);
}

}  // namespace
}  // namespace apptest
