#pragma once
// One cell as a 16 x 16 picture, the pressed look under the mouse and the
// blank cells around the board.
#include "game/board/cell.h"
#include "render/draw_context.h"

namespace render {

// Draws the cell with its top-left at canvas (x, y); reveal is the game's
// gameover. Recomputes the cell's pressed look from the pointer first.
void draw(DrawContext& dc, game::cell& cell, int x, int y, int reveal);
// A blank area of w x h covered cells on the ground of `level`.
void drawblank(DrawContext& dc, int x, int y, int w, int h, int level, int skipBackground);
// 1 when the 80 x 80 area at (x, y) is near enough to a held button to be drawn cell by cell.
int shouldupdate(const DrawContext& dc, int x, int y);

// While alive, no cell is drawn pressed: cached pictures must not keep a
// pressed look that belongs to the mouse position of one frame.
class PressedLookOff {
 public:
  explicit PressedLookOff(DrawContext& dc) : dc_(dc), previous_(dc.pressedLookOff) { dc.pressedLookOff = true; }
  ~PressedLookOff() { dc_.pressedLookOff = previous_; }
  PressedLookOff(const PressedLookOff&) = delete;
  PressedLookOff& operator=(const PressedLookOff&) = delete;

 private:
  DrawContext& dc_;
  bool previous_;
};

}  // namespace render
