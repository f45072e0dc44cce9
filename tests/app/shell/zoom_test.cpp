/*
 * Tests the zoom. fittingZoom is checked alone as a clamp, and the three zoom items are checked
 * for their place after Re-centre and their Ctrl keys. Other tests step through the levels, with
 * each step stored under the zoom key in the toolkit's settings and not in the options file, and
 * check the limit set by fake.screenScaleLimit. The last fixtures preset the stored zoom before
 * start-up, once with a value the screen cannot show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/choices/kept_choices.h"
#include "app/shell/look.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

// The wanted level is clamped to 1..4 and then to the screen's limit, but never below 1. So {5, 9}
// gives 4, {3, 2} gives 2, {-3, 4} gives 1, and {2, 0} gives 1 even though the limit is 0.
TEST(FittingZoom, StaysWithinOneToFourAndWhatTheScreenHolds) {
  struct Case {
    int wanted, screenLimit, shown;
  };
  for (const Case& c : {Case{1, 4, 1}, Case{3, 4, 3}, Case{5, 9, 4}, Case{0, 4, 1}, Case{-3, 4, 1}, Case{3, 2, 2},
                        Case{2, 0, 1}}) {
    EXPECT_EQ(app::fittingZoom(c.wanted, c.screenLimit), c.shown) << c.wanted << " on a screen for " << c.screenLimit;
  }
}

// Re-centre is found by a plain search among its siblings. The ASSERT_LT makes sure the three
// items after it exist before they are read.
TEST_F(ShellTest, TheZoomItemsFollowReCentreWithTheirCtrlKeys) {
  const std::vector<gui::GadgetId> items = fake.children(fake.gadget(fake.menuItem(app::TagRecentre)).parent);
  std::size_t recentre = 0;
  while (recentre < items.size() && items[recentre] != fake.menuItem(app::TagRecentre)) ++recentre;
  ASSERT_LT(recentre + 3, items.size());
  struct Expected {
    int tag;
    const char* text;
    int hotKey, secondHotKey;
  };
  // Zoom in alone has a second key, Ctrl with equals; a 0 stands for no second key.
  const Expected expected[] = {
      {app::TagZoomIn, "Zoom i&n", gui::withCtrl(gui::KeyAdd), gui::withCtrl(gui::KeyEquals)},
      {app::TagZoomOut, "&Zoom out", gui::withCtrl(gui::KeyMinus), 0},
      {app::TagActualSize, "Act&ual size", gui::withCtrl('0'), 0},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const fake::Gadget& item = fake.gadget(items[recentre + 1 + i]);
    EXPECT_EQ(item.tag, expected[i].tag);
    EXPECT_EQ(item.text, expected[i].text);
    EXPECT_EQ(item.hotKey, expected[i].hotKey) << item.text;
    EXPECT_EQ(item.secondHotKey, expected[i].secondHotKey) << item.text;
  }
}

class ZoomTest : public ShellTest {
 protected:
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  int canvasScale() const { return fake.gadget(app->boardCanvas()).scale; }
};

TEST_F(ZoomTest, StartsAtActualSizeForANewPlayer) {
  EXPECT_EQ(app->zoom(), 1);
  EXPECT_EQ(canvasScale(), 1);
  EXPECT_TRUE(fake.settings.empty()) << "nothing is written before the player zooms";
}

TEST_F(ZoomTest, StepsBetweenOneAndFourAndIsRememberedAtEachStep) {
  struct Step {
    int tag, zoom;
  };
  // Steps include a Zoom in at 4 and a Zoom out at 1, which must leave the level unchanged while
  // still writing the stored value.
  const Step steps[] = {{app::TagZoomIn, 2},  {app::TagZoomIn, 3},   {app::TagZoomIn, 4},       {app::TagZoomIn, 4},
                        {app::TagZoomOut, 3}, {app::TagActualSize, 1}, {app::TagZoomOut, 1}};
  for (const Step& step : steps) {
    choose(step.tag);
    EXPECT_EQ(app->zoom(), step.zoom);
    EXPECT_EQ(canvasScale(), step.zoom);
    EXPECT_EQ(fake.settings.at(app::choice::zoom.key), step.zoom);
  }
  // configWritten looks for data/config.dat, the options file, which must stay unwritten.
  EXPECT_FALSE(directory.configWritten()) << "the zoom is no option of the options file";
}

TEST_F(ZoomTest, StopsAtWhatTheScreenHolds) {
  // With the limit at 2, the second Zoom in must stay at 2, on the canvas too.
  fake.screenScaleLimit = 2;
  choose(app::TagZoomIn);
  choose(app::TagZoomIn);
  EXPECT_EQ(app->zoom(), 2);
  EXPECT_EQ(canvasScale(), 2);
}

TEST_F(ZoomTest, KeepsTheCanvasInCanvasPixels) {
  const render::View before = view();
  choose(app::TagZoomIn);
  // At zoom 2 the canvas keeps its 494 by 323 client size, so scaling happens inside the canvas.
  EXPECT_EQ(fake.clientWidth(app->boardCanvas()), 494);
  EXPECT_EQ(fake.clientHeight(app->boardCanvas()), 323);
  EXPECT_EQ(view().scrollX, before.scrollX) << "the board stays where it was";
  EXPECT_EQ(view().scrollY, before.scrollY);
}

class RememberedZoomTest : public ShellTest {
 protected:
  void SetUp() override {
    // Stored before ShellTest::SetUp, so startUp reads 3 on its first run.
    fake.settings[app::choice::zoom.key] = 3;
    ShellTest::SetUp();
  }
};

TEST_F(RememberedZoomTest, IsShownAtStartUp) {
  EXPECT_EQ(app->zoom(), 3);
  EXPECT_EQ(fake.gadget(app->boardCanvas()).scale, 3);
}

class RememberedZoomOnASmallScreenTest : public ShellTest {
 protected:
  void SetUp() override {
    fake.settings[app::choice::zoom.key] = 4;
    fake.screenScaleLimit = 2;
    ShellTest::SetUp();
  }
};

// The stored 4 is shown as 2 on this screen, and start-up does not write the smaller value back.
TEST_F(RememberedZoomOnASmallScreenTest, ShowsWhatFitsAndKeepsTheWish) {
  EXPECT_EQ(app->zoom(), 2);
  EXPECT_EQ(fake.settings.at(app::choice::zoom.key), 4) << "a larger screen next time shows it again";
}

}  // namespace
}  // namespace apptest
