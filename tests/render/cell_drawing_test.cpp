/*
 * Checks that render::draw paints each cell state with the expected tile-sheet frames in colour
 * and grey mode, and that it sets a cell's selecting flag when a mouse button presses it. Each
 * expected picture is built by layering sheet frames over the same level ground. Both pictures are
 * compared only on the 16 x 16 cell at (16, 16). The pressed-look tests draw fresh covered cells
 * under a set pointer and read selecting back. They also check shouldupdate's reach around the
 * mouse and drawblank against the blank chunk pictures.
 */
#include "render/cell_drawing.h"
#include "render/level_background.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// The drawn and the expected picture both use this ground level, so the ground that shows through
// a shaded base is the same in both.
constexpr int groundLevel = 12;

// One layer of an expected cell picture.
struct Layer {
  // True picks sheet 1. In grey mode every layer uses sheet 1 anyway.
  bool greySheet;  // else the active sheet
  int frame;
  // Only this layer may let the ground through, because colour mode draws it with Shade and
  // everything else with Mask.
  bool base;       // the covered base: shade in colour mode, mask in grey mode
};

// Layers are listed bottom first. A nonzero reveal stands for the cases named "after the end".
struct CellCase {
  const char* name;
  game::cell cell;
  int reveal;
  std::vector<Layer> layers;
};

// Only these six fields are set. Every other field of game::cell keeps its default.
game::cell makeCell(int uncovered, int marked, int unknown, int mine, int minearound, int clickable) {
  game::cell c;
  c.uncovered = uncovered;
  c.marked = marked;
  c.unknown = unknown;
  c.mine = mine;
  c.minearound = minearound;
  c.clickable = clickable;
  return c;
}

// Number frames are 7 plus minearound: 3 gives 10, 8 gives 15, and 0 gives plain frame 7 again. A
// mine in a cell with clickable 0 gets no mine overlay even when revealed.
std::vector<CellCase> cellCases() {
  // Every covered case sits on frame 0 of the grey sheet as its base.
  const Layer grey0{true, 0, true};
  auto active = [](int frame) { return Layer{false, frame, false}; };
  return {
      {"uncovered, 3 around", makeCell(1, 0, 0, 0, 3, 1), 0, {active(7), active(10)}},
      {"uncovered, 8 around", makeCell(1, 0, 0, 0, 8, 1), 0, {active(7), active(15)}},
      {"uncovered, none around", makeCell(1, 0, 0, 0, 0, 1), 0, {active(7), active(7)}},
      {"uncovered mine", makeCell(1, 0, 0, 1, 4, 1), 1, {active(7), active(6)}},
      {"wrong mark after the end", makeCell(0, 1, 0, 0, 0, 1), 1, {grey0, active(4)}},
      {"right mark after the end", makeCell(0, 1, 0, 1, 0, 1), 1, {grey0, active(2)}},
      {"mark while playing", makeCell(0, 1, 0, 0, 0, 1), 0, {grey0, active(2)}},
      {"hidden mine after the end", makeCell(0, 0, 0, 1, 0, 1), 1, {grey0, active(5)}},
      {"question-marked mine after the end", makeCell(0, 0, 1, 1, 0, 1), 1, {grey0, active(5)}},
      {"mine outside the playable zone", makeCell(0, 0, 0, 1, 0, 0), 1, {grey0}},
      {"hidden mine while playing", makeCell(0, 0, 0, 1, 0, 1), 0, {grey0}},
      {"question mark", makeCell(0, 0, 1, 0, 0, 1), 0, {grey0, active(3)}},
      {"covered", makeCell(0, 0, 0, 0, 0, 1), 0, {grey0}},
  };
}

class CellDrawingTest : public RenderTest {
 protected:
  // The expected picture, composed straight from the sheets on the same ground.
  std::vector<uint32_t> expected(const std::vector<Layer>& layers, bool grey) {
    // The reference is 48 x 48 with the cell in the middle, the same size and ground as drawn()
    // uses.
    gfx::Graphics reference(48, 48);
    render::drawLevelBackground(context(reference), groundLevel, 0, 0, 48, 48);
    for (const Layer& layer : layers) {
      const gfx::Image& sheet = tileSheet(layer.greySheet || grey ? 1 : 0);
      // Only a base layer in colour mode is shaded. In grey mode the base is masked, so it hides
      // the ground.
      reference.setBlend(layer.base && !grey ? gfx::Blend::Shade : gfx::Blend::Mask);
      reference.drawImage(sheet, 16, 16, layer.frame);
    }
    return rgbRegion(reference, 16, 16, 16, 16);
  }

  std::vector<uint32_t> drawn(game::cell& cell, int reveal) {
    // Clearing keeps the previous case's pixels out of this picture.
    canvas->cls();
    render::drawLevelBackground(context(), groundLevel, 0, 0, 48, 48);
    render::draw(context(), cell, 16, 16, reveal);
    return rgbRegion(*canvas, 16, 16, 16, 16);
  }
};

TEST_F(CellDrawingTest, EachStateShowsItsFramesInBothModes) {
  for (int grey : {0, 1}) {
    // reducedColors is set before each pass, so every case is drawn and expected in the same mode.
    options.reducedColors = grey;
    // cellCases() returns fresh cells on each pass. This matters because draw takes the cell by
    // non-const reference.
    for (CellCase& c : cellCases())
      EXPECT_EQ(drawn(c.cell, c.reveal), expected(c.layers, grey)) << c.name << (grey ? ", grey" : ", colour");
  }
}

// A default cell is covered. In grey mode it equals grey frame 0 on black, so no ground pixel
// shows through.
TEST_F(CellDrawingTest, ColourModeShowsTheGroundThroughCoveredCellsGreyModeHidesIt) {
  game::cell covered;
  const auto colour = drawn(covered, 0);
  options.reducedColors = 1;
  const auto grey = drawn(covered, 0);
  EXPECT_NE(colour, grey);
  EXPECT_EQ(grey, rgbOnBlack(tileSheet(1), 0));
}

// A 5 x 5 block of covered cells drawn at the origin, the mouse over cell (2, 2).
class PressedLookTest : public CellDrawingTest {
 protected:
  // Pointer (40, 40) lies in cell (2, 2), since 40 / 16 = 2.
  std::vector<std::vector<int>> pressedAfterDrawing(int left, int right, int middle) {
    pointer = {40, 40, left, right, middle};
    std::vector<std::vector<int>> pressed(5, std::vector<int>(5));
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 5; ++c) {
        // A new cell for each position, so selecting can only come from this draw.
        game::cell cell;
        render::draw(context(), cell, 16 * c, 16 * r, 0);
        pressed[r][c] = cell.selecting;
      }
    }
    return pressed;
  }
};

// Left alone presses the one cell. Any chord (left with right, or middle with or without left)
// presses the 3 x 3 block around it. Right alone presses nothing.
TEST_F(PressedLookTest, ButtonsPressTheCellOrTheChordBlock) {
  const std::vector<std::vector<int>> none(5, std::vector<int>(5, 0));
  auto one = none;
  one[2][2] = 1;
  auto block = none;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) block[r][c] = 1;
  EXPECT_EQ(pressedAfterDrawing(1, 0, 0), one) << "left";
  EXPECT_EQ(pressedAfterDrawing(1, 1, 0), block) << "left and right";
  EXPECT_EQ(pressedAfterDrawing(0, 0, 1), block) << "middle";
  EXPECT_EQ(pressedAfterDrawing(1, 0, 1), block) << "left and middle";
  EXPECT_EQ(pressedAfterDrawing(0, 1, 0), none) << "right alone";
  EXPECT_EQ(pressedAfterDrawing(0, 0, 0), none) << "no button";
}

// Pointer (24, 24) with the middle button lies on the cell drawn at (16, 16). A pressed plain cell
// takes grey frame 1 as its base. Flag and question overlays keep base frame 0. An uncovered cell
// (7, then 7 + 2) is unchanged.
TEST_F(PressedLookTest, PressedCellsShowTheSunkenFrameMarkedOnesKeepTheirOverlay) {
  for (int grey : {0, 1}) {
    options.reducedColors = grey;
    pointer = {24, 24, 0, 0, 1};
    game::cell plain;
    EXPECT_EQ(drawn(plain, 0), expected({{true, 1, true}}, grey));
    game::cell flagged = makeCell(0, 1, 0, 0, 0, 1);
    EXPECT_EQ(drawn(flagged, 0), expected({{true, 0, true}, {false, 2, false}}, grey));
    game::cell questioned = makeCell(0, 0, 1, 0, 0, 1);
    EXPECT_EQ(drawn(questioned, 0), expected({{true, 0, true}, {false, 3, false}}, grey));
    game::cell open = makeCell(1, 0, 0, 0, 2, 1);
    EXPECT_EQ(drawn(open, 0), expected({{false, 7, false}, {false, 9, false}}, grey));
  }
}

// The cell spans x 32..47 and y 48..63. Left presses only inside that span. A chord reaches one
// cell further each way, x 16..63 and y 32..79, so (15, 50), (64, 50) and (40, 80) miss it.
TEST_F(PressedLookTest, TheCellOwnsItsLeftAndTopEdgeOnly) {
  struct Edge {
    int mouseX, mouseY, left, right, middle, pressed;
  };
  // The cell is drawn at (32, 48).
  const Edge edges[] = {
      {32, 48, 1, 0, 0, 1}, {47, 63, 1, 0, 0, 1}, {48, 48, 1, 0, 0, 0}, {32, 64, 1, 0, 0, 0},
      {31, 50, 1, 0, 0, 0}, {40, 47, 1, 0, 0, 0}, {16, 32, 0, 0, 1, 1}, {63, 79, 0, 0, 1, 1},
      {64, 50, 0, 0, 1, 0}, {15, 50, 1, 1, 0, 0}, {40, 80, 1, 1, 0, 0}, {40, 32, 1, 1, 0, 1},
  };
  for (const Edge& e : edges) {
    pointer = {e.mouseX, e.mouseY, e.left, e.right, e.middle};
    game::cell cell;
    render::draw(context(), cell, 32, 48, 0);
    EXPECT_EQ(cell.selecting, e.pressed) << "mouse " << e.mouseX << "," << e.mouseY;
  }
}

// Along each tested axis, a button reaches from 95 pixels before the mouse (105 and 55) to 80 past
// it (280 and 230). At the mouse itself, the right button alone counts. With no button, nothing
// counts.
TEST_F(PressedLookTest, ShouldUpdateCoversTheAreasAMouseButtonCanReach) {
  struct Area {
    int x, y, left, right, middle, expected;
  };
  // The mouse is at (200, 150).
  const Area areas[] = {
      {280, 150, 1, 0, 0, 1}, {281, 150, 1, 0, 0, 0}, {104, 150, 1, 0, 0, 0}, {105, 150, 1, 0, 0, 1},
      {200, 230, 0, 0, 1, 1}, {200, 231, 0, 0, 1, 0}, {200, 54, 0, 0, 1, 0},  {200, 55, 0, 0, 1, 1},
      {200, 150, 0, 1, 0, 1}, {200, 150, 0, 0, 0, 0},
  };
  for (const Area& a : areas) {
    pointer = {200, 150, a.left, a.right, a.middle};
    EXPECT_EQ(render::shouldupdate(context(), a.x, a.y), a.expected) << a.x << "," << a.y;
  }
}

// 80 pixels is 5 cells of 16. With the last argument 0 on a cleared canvas, the area is blank
// picture 17 over black. With 1, after level 3's ground was drawn, it is blank picture 3.
TEST_F(PressedLookTest, BlankAreasAreCoveredCellsOnTheirGround) {
  // No button, so no cell in the area is pressed.
  pointer = {};
  canvas->cls();
  render::drawblank(context(), 0, 0, 5, 5, 17, 0);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(renderer->blankPictures().blankChunkImages[17]));
  canvas->cls();
  render::drawLevelBackground(context(), 3, 0, 0, 80, 80);
  render::drawblank(context(), 0, 0, 5, 5, 17, 1);
  EXPECT_EQ(rgbRegion(*canvas, 0, 0, 80, 80), rgbOnBlack(renderer->blankPictures().blankChunkImages[3]));
}

}  // namespace
}  // namespace render_test
