#include "app/view.h"

#include <array>


namespace app {
namespace {

constexpr std::array<double, 4> scrollSpeedTable = {2, 4, 8, 16};
// The frame time the speeds were tuned for: the single-precision value nearest to 40/3 ms.
constexpr double tunedFrameMs = 13.333333015441895;

struct Direction {
  int arrow;
  std::array<int, 2> letters;  // W A S D layout, R D F G layout
};
constexpr Direction up{gui::KeyArrowUp, {'W', 'R'}};
constexpr Direction left{gui::KeyLeft, {'A', 'D'}};
constexpr Direction down{gui::KeyArrowDown, {'S', 'F'}};
constexpr Direction right{gui::KeyRight, {'D', 'G'}};

// Loading the options file keeps values in range, but the record is a plain
// struct anyone may fill: anything unknown still means the first entry.
template <std::size_t N>
std::size_t tableIndex(int32_t option) {
  return option >= 0 && static_cast<std::size_t>(option) < N ? static_cast<std::size_t>(option) : 0;
}

bool held(const InputState& input, std::size_t layout, const Direction& direction) {
  return input.keyHeld(direction.arrow) || input.keyHeld(direction.letters[layout]);
}

}  // namespace

void scrollView(render::View& view, const InputState& input, const settings::Options& options, double elapsedMs) {
  const double speed = scrollSpeedTable[tableIndex<scrollSpeedTable.size()>(options.scrollSpeed)];
  const double step = speed * elapsedMs / tunedFrameMs;
  const std::size_t layout = tableIndex<2>(options.rdfgKeys);
  if (held(input, layout, down)) view.scrollY += step;
  if (held(input, layout, up)) view.scrollY -= step;
  if (held(input, layout, left)) view.scrollX -= step;
  if (held(input, layout, right)) view.scrollX += step;
}

bool scrollKeyHeld(const InputState& input, const settings::Options& options) {
  const std::size_t layout = tableIndex<2>(options.rdfgKeys);
  for (const Direction& direction : {up, left, down, right})
    if (held(input, layout, direction)) return true;
  return false;
}

void centreView(render::View& view, const game::minesweeperindex& game, int canvasWidth, int canvasHeight) {
  const bool classic = game.gamemode >= game::modeClassic;
  const int32_t boardWidth = classic ? game.totalwidth : game.width;
  const int32_t boardHeight = classic ? game.totalheight : game.height;
  view.scrollX = -(canvasWidth / 2) + boardWidth * 8.0;
  view.scrollY = -(canvasHeight / 2) + boardHeight * 8.0;
}

}  // namespace app
