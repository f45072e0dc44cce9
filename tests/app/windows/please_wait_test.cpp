#include "app/windows/please_wait.h"

#include <gtest/gtest.h>

#include <array>

#include "app/shell_fixture.h"

namespace apptest {
namespace {

TEST(PleaseWaitWindow, IsBuiltHiddenAndCentredOverItsParent) {
  fake::FakeGui fake;
  const gui::GadgetId main = fake.createWindow("main", 40, 80, 500, 375, 0, gui::TitleBar);
  app::PleaseWaitWindow wait(fake, main);
  const fake::Gadget& window = fake.gadget(wait.window());
  EXPECT_EQ(window.text, "Please wait...");
  EXPECT_EQ((std::array{window.x, window.y, window.w, window.h}), (std::array{190, 228, 200, 78}));
  EXPECT_EQ(window.flags, gui::TitleBar | gui::StatusBar | gui::Hidden | gui::Centered);
  EXPECT_FALSE(window.visible);
  const fake::Gadget& bar = fake.gadget(wait.progressBar());
  EXPECT_EQ(bar.parent, wait.window());
  EXPECT_EQ((std::array{bar.x, bar.y, bar.w, bar.h}), (std::array{0, 0, 192, 20}));
}

TEST(PleaseWaitWindow, ShowsProgressAndRedrawsAtOnce) {
  fake::FakeGui fake;
  const gui::GadgetId main = fake.createWindow("main", 40, 80, 500, 375, 0, gui::TitleBar);
  app::PleaseWaitWindow wait(fake, main);
  wait.setStatus("processing...");
  EXPECT_FALSE(fake.gadgetVisible(wait.window()));
  EXPECT_EQ(fake.statusText(wait.window()), "processing...");
  wait.show(0.25);
  EXPECT_TRUE(fake.gadgetVisible(wait.window()));
  EXPECT_EQ(fake.gadget(wait.progressBar()).progress, 0.25);
  EXPECT_EQ(fake.gadget(wait.window()).redraws, 1);
  wait.hide();
  EXPECT_FALSE(fake.gadgetVisible(wait.window()));
}

TEST_F(ShellTest, ALongOperationShowsThePleaseWaitWindowAfterASecond) {
  const gui::GadgetId window = app->pleaseWaitWindow().window();
  passes();  // sets the deadline a second ahead
  fake.tickPerRead = 20;
  app->startClassicGame(200, 200, 100, 0);
  fake.tickPerRead = 0;
  EXPECT_GT(fake.gadget(window).redraws, 0);
  EXPECT_EQ(fake.statusText(window), "Generating new level...");
  EXPECT_FALSE(fake.gadgetVisible(window)) << "hidden again at the end";
}

TEST_F(ShellTest, AShortOperationKeepsThePleaseWaitWindowHidden) {
  passes();
  app->startClassicGame(200, 200, 100, 0);
  EXPECT_EQ(fake.gadget(app->pleaseWaitWindow().window()).redraws, 0);
}

}  // namespace
}  // namespace apptest
