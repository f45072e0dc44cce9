#pragma once
// One cell as a 16 x 16 picture, the pressed look under the mouse and the
// blank cells around the board.
#include "game/cell.h"

namespace render {

// The stand-in for every cell of the blank surroundings: covered, unmarked, no mine.
extern game::cell blankCell;

// Draws the cell with its top-left at canvas (x, y); reveal is the game's
// gameover. Recomputes the cell's pressed look from the pointer first.
void draw(game::cell& cell, int x, int y, int reveal);
// A blank area of w x h covered cells on the ground of `level`.
void drawblank(int x, int y, int w, int h, int level, int skipBackground);
// 1 when the 80 x 80 area at (x, y) is near enough to a held button to be drawn cell by cell.
int shouldupdate(int x, int y);

// While alive, no cell is drawn pressed: cached pictures must not keep a
// pressed look that belongs to the mouse position of one frame.
class PressedLookOff {
 public:
  PressedLookOff();
  ~PressedLookOff();
  PressedLookOff(const PressedLookOff&) = delete;
  PressedLookOff& operator=(const PressedLookOff&) = delete;

 private:
  bool previous_;
};

}  // namespace render
