/*
 * Checks that the paused frame hides the board. It captures drawPausedFrame on a fresh board,
 * opens a cell and renders normally, then expects the paused picture to be unchanged and to differ
 * from the played frame.
 */
#include <gtest/gtest.h>

#include "classic_play.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using PausedFrame = RenderTest;

std::vector<uint32_t> wholeCanvas(const gfx::Graphics& g) { return rgbRegion(g, 0, 0, g.width(), g.height()); }

// A player must not study the board while its clock stands.
TEST_F(PausedFrame, ShowsNothingOfTheBoard) {
  game::minesweeperindex& board = newClassic(9, 9, 10);
  renderer->drawPausedFrame(board, options);
  const std::vector<uint32_t> untouched = wholeCanvas(*canvas);

  board.reveal(cellCentre(4), cellCentre(4));
  ASSERT_GT(cellAt(board, 4, 4).uncovered, 0);
  renderFrame(board);
  const std::vector<uint32_t> played = wholeCanvas(*canvas);
  renderer->drawPausedFrame(board, options);
  EXPECT_EQ(wholeCanvas(*canvas), untouched) << "the same picture whatever has been opened";
  EXPECT_NE(wholeCanvas(*canvas), played);
}

}  // namespace
}  // namespace render_test
