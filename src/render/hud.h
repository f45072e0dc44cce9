#pragma once
// The heads-up display in the bottom corners: time and mines left in classic
// games, score and level in infinite ones.
#include <cstdint>
#include <optional>
#include <string>

#include "game/board/minesweeperindex.h"
#include "options/options.h"
#include "platform/gfx/clip.h"
#include "render/draw_context.h"

namespace render {

inline constexpr int hudMargin = 24;
inline constexpr int hudDigitsRise = 48;  // digits' top above the canvas bottom

// Draws the digits of `digits` (other characters leave their slot empty) with
// `label` over them; align 0 starts the block at x, align 24 ends it there.
void drawHudNumber(DrawContext& dc, const std::string& digits, int x, int y, const std::string& label, int align);
// The whole HUD; also moves the shown score one step towards the real one.
// `board` is where the classic board's cells lie on the canvas, when shown:
// the label of a won game, wider than its digits, keeps off them.
void drawinterface(DrawContext& dc, game::minesweeperindex& game, std::optional<gfx::Rect> board = std::nullopt);

// What a HUD drawn by drawinterface showed: the score before its step and the clock.
struct HudDrawn {
  int32_t scoreShown = 0;
  uint32_t clock = 0;
};
// How long, from `now`, that HUD stays right while nobody plays: 0 when the
// next one differs anyway (the score is counting up), the milliseconds until
// a running classic timer reaches its next second, or -1 for as long as
// nothing happens.
int hudStillFor(const game::minesweeperindex& game, const settings::Options& options, const HudDrawn& drawn,
                uint32_t now);

}  // namespace render
