#include "app/view.h"

#include <array>

#include "options/options.h"
#include "render/renderer.h"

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

// Values from the options file are not checked on load; anything unknown means the first entry.
template <std::size_t N>
std::size_t tableIndex(int32_t option) {
  return option >= 0 && static_cast<std::size_t>(option) < N ? static_cast<std::size_t>(option) : 0;
}

bool held(const InputState& input, const Direction& direction) {
  const std::size_t layout = tableIndex<2>(settings::options.rdfgKeys);
  return input.keyHeld(direction.arrow) || input.keyHeld(direction.letters[layout]);
}

}  // namespace

void scrollView(const InputState& input, double elapsedMs) {
  const double speed = scrollSpeedTable[tableIndex<scrollSpeedTable.size()>(settings::options.scrollSpeed)];
  const double step = speed * elapsedMs / tunedFrameMs;
  render::View& view = render::view;
  if (held(input, down)) view.scrollY += step;
  if (held(input, up)) view.scrollY -= step;
  if (held(input, left)) view.scrollX -= step;
  if (held(input, right)) view.scrollX += step;
}

void centreView(const game::minesweeperindex& game, int canvasWidth, int canvasHeight) {
  const bool classic = game.gamemode >= game::modeClassic;
  const int32_t boardWidth = classic ? game.totalwidth : game.width;
  const int32_t boardHeight = classic ? game.totalheight : game.height;
  render::view.scrollX = -(canvasWidth / 2) + boardWidth * 8.0;
  render::view.scrollY = -(canvasHeight / 2) + boardHeight * 8.0;
}

}  // namespace app
