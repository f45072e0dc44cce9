#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "classic_play.h"
#include "render/blank_pictures.h"
#include "render/board_drawing.h"
#include "render/board_geometry.h"
#include "render/cell_drawing.h"
#include "render/level_background.h"
#include "render/time_format.h"
#include "render_fixture.h"
#include "support/png_writer.h"

namespace render_test {
namespace {

// Every shortcut of renderFrame (cached chunk and HUD pictures, copies
// instead of blends, skipped clears and overhangs) against the frame drawn
// the plain way: cleared canvas, every chunk drawn live and whole, later
// over earlier, lines pixel by pixel, the HUD glyph by glyph.
class PlainComposition {
 public:
  explicit PlainComposition(render::DrawContext& dc) : dc_(dc), g_(dc.g) {}

  void frame(game::minesweeperindex& game, int ox, int oy) {
    g_.cls();
    g_.setColor(255, 255, 255);
    g_.setBlend(gfx::Blend::Mask);
    if (game.gamemode == game::modeClassicWrap)
      tiled(game, ox, oy);
    else
      grid(game, ox, oy);
    ringsOf(game, ox, oy);
    if (game.gameover == 1) tint(game);
    hud(game, ox, oy);
  }

 private:
  bool grey() const { return dc_.greyMode(); }
  int W() const { return g_.width(); }
  int H() const { return g_.height(); }
  static int origin(int o) { return o >= 0 ? -o - 1 : -o; }
  int classicLevel(const game::minesweeperindex& game) {
    return dc_.options.variableClassicBackground == 1 ? game.levelorigin : 0;
  }

  // Always live: a cached picture holds the same pixels, and is used only
  // away from a held button, where no cell is pressed.
  void chunk(game::minesweeper& c, int x, int y, int reveal) {
    g_.setBlend(gfx::Blend::Mask);
    const int level = c.index->classic() ? classicLevel(*c.index) : c.level;
    render::drawLevelBackground(dc_, level, x, y, 80, 80);
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 5; ++col) render::draw(dc_, c.map[col][r], x + 16 * col, y + 16 * r, reveal);
  }

  void grid(game::minesweeperindex& game, int ox, int oy) {
    const int L0 = origin(ox), T0 = origin(oy);
    for (int gy = (oy + 1) / 80 - (oy < 0 ? 1 : 0); gy <= (oy + H()) / 80; ++gy)
      for (int gx = (ox + 1) / 80 - (ox < 0 ? 1 : 0); gx <= (ox + W()) / 80; ++gx) {
        const int px = L0 + 80 * gx, py = T0 + 80 * gy;
        if (game::minesweeper* c = game.getgrid(gx, gy)) {
          chunk(*c, px, py, game.gameover);
          continue;
        }
        const int b = game.classic() ? classicLevel(game) : game.levelorigin + std::abs(gx) + std::abs(gy);
        if (render::shouldupdate(dc_, px, py)) {
          render::drawblank(dc_, px, py, 5, 5, b, 0);
        } else {
          g_.setColor(255, 255, 255);
          g_.setBlend(gfx::Blend::Mask);
          g_.drawImage(grey() ? dc_.blanks.greyBlankChunk : dc_.blanks.blankChunkImages[std::min(b, 49)], px, py);
        }
      }
  }

  void tiled(game::minesweeperindex& game, int ox, int oy) {
    const int bw = 16 * game.totalwidth, bh = 16 * game.totalheight;
    for (int ty = (oy + 1) / bh - (oy < 0 ? 1 : 0); ty <= (oy + H()) / bh; ++ty)
      for (int tx = (ox + 1) / bw - (ox < 0 ? 1 : 0); tx <= (ox + W()) / bw; ++tx) {
        const int x = origin(ox) + bw * tx, y = origin(oy) + bh * ty;
        for (int gy = 0; gy <= (game.totalheight - 1) / 5; ++gy)
          for (int gx = 0; gx <= (game.totalwidth - 1) / 5; ++gx) {
            const int px = x + 80 * gx, py = y + 80 * gy;
            if (px + bw > 0 && py + bh > 0 && px < W() && py < H()) chunk(*game.getgrid(gx, gy), px, py, game.gameover);
          }
      }
  }

  void ringsOf(const game::minesweeperindex& game, int ox, int oy) {
    if (!game.classic()) return;
    g_.setColor(255, 255, 255);
    g_.setBlend(gfx::Blend::Alpha);
    int left = origin(ox) - 1, top = origin(oy) - 1;
    int right = origin(ox) + 16 * game.totalwidth, bottom = origin(oy) + 16 * game.totalheight;
    for (int i = 0; i < 10; ++i) {
      g_.setAlpha(static_cast<float>(1.0 - i / 10.0));
      g_.drawLine(left, top, right - 1, top);
      g_.drawLine(left, top + 1, left, bottom - 1);
      g_.drawLine(right, top, right, bottom - 1);
      g_.drawLine(left, bottom, right, bottom);
      --left, --top, ++right, ++bottom;
    }
    g_.setAlpha(1.0f);
    g_.setBlend(gfx::Blend::Mask);
  }

  void tint(const game::minesweeperindex& game) {
    const bool won = game.win != 0;
    const int colour[2][2][3] = {{{255, 128, 128}, {128, 255, 128}}, {{192, 192, 192}, {64, 64, 64}}};
    const int* c = colour[grey()][won];
    g_.setColor(c[0], c[1], c[2]);
    g_.setBlend(grey() && won ? gfx::Blend::Light : gfx::Blend::Shade);
    g_.drawRect(0, 0, W(), H());
  }

  void number(const std::string& digits, int x, int y, const std::string& label, int align) {
    if (!label.empty()) {
      int r, gr, b;
      g_.getColor(r, gr, b);
      g_.setColor(r / 8, gr / 8, b / 8);
      g_.setFont(dc_.assets.hudFont.get());
      const int off = g_.textWidth(label) * align / 24;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) g_.drawText(label, x - off + dx, y - 22 + dy);
      g_.setColor(r, gr, b);
      g_.drawText(label, x - off, y - 22);
    }
    x -= static_cast<int>(digits.size()) * align;
    for (std::size_t i = 0; i < digits.size(); ++i)
      if (digits[i] >= '0' && digits[i] <= '9')
        g_.drawImage(dc_.assets.hudDigits, x + 24 * static_cast<int>(i), y, digits[i] - '0');
  }

  static std::string lastFour(long long n) {
    const std::string s = "0000" + std::to_string(n);
    return s.substr(s.size() - 4);
  }

  // Columns of the board's cells (all of the canvas for copies that wrap
  // around) that a label ending at x covers, its glyphs and outline counted.
  int labelOverBoard(const game::minesweeperindex& game, const std::string& label, int x, int ox, int oy) {
    int left = x, right = x, top = H() - 48, bottom = H() - 48;
    int pen = x - g_.textWidth(label);
    for (const char c : label) {
      const gfx::Glyph* glyph = dc_.assets.hudFont->glyph(c);
      if (!glyph->image.empty()) {
        left = std::min(left, pen + glyph->offsetX - 1);
        right = std::max(right, pen + glyph->offsetX + glyph->image.width() + 1);
        top = std::min(top, H() - 70 + glyph->offsetY - 1);
        bottom = std::max(bottom, H() - 70 + glyph->offsetY + glyph->image.height() + 1);
      }
      pen += glyph->advance;
    }
    int boardLeft = 0, boardTop = 0, boardRight = W(), boardBottom = H();
    if (game.gamemode != game::modeClassicWrap) {
      boardLeft = origin(ox), boardTop = origin(oy);
      boardRight = boardLeft + 16 * game.totalwidth, boardBottom = boardTop + 16 * game.totalheight;
    }
    const int across = std::min(right, boardRight) - std::max(left, boardLeft);
    const bool meets = across > 0 && std::min(bottom, boardBottom) > std::max(top, boardTop);
    return meets ? across : 0;
  }

  void hud(game::minesweeperindex& game, int ox, int oy) {
    g_.setBlend(gfx::Blend::Mask);
    g_.setColor(grey() ? 255 : 128, 255, 255);
    if (game.gamemode >= 10) {
      if (dc_.options.hideTimerHud == 0 || game.gameover != 0) {
        const uint32_t seconds = game.gameover == 1 ? (game.endtime - game.starttime) / 1000
                                 : game.go == 1     ? (game.millisecs() - game.starttime) / 1000
                                                    : 0;
        const std::string time = render::formatTime(static_cast<int32_t>(game.endtime - game.starttime));
        const bool won = game.gameover != 0 && game.win != 0;
        g_.setFont(dc_.assets.hudFont.get());
        // A won game's one-line label over the board becomes the time alone
        // over the digits, moved right when 22 pixels or less clear the board,
        // and "TIME:" a line higher.
        if (won && labelOverBoard(game, "TIME: " + time, W() - 24, ox, oy) > 0) {
          const int over = labelOverBoard(game, time, W() - 24, ox, oy);
          const int shift = over <= 22 ? over : 0;
          number("", W() - 24 + shift, H() - 48, time, 24);
          number(lastFour(seconds), W() - 24, H() - 48, "", 24);
          number("", W() - 24 + shift, H() - 70, "TIME:", 24);
        } else {
          number(lastFour(seconds), W() - 24, H() - 48, won ? "TIME: " + time : "TIMER", 24);
        }
      }
      number(lastFour(game.totalmines - game.minesplaced), 24, H() - 48, "MINES", 0);
    } else {
      number(std::to_string(game.scoredisplay), W() - 24, H() - 48, "SCORE", 24);
      number(std::to_string(game.uncoveredlevel), 24, H() - 48, "LEVEL", 0);
    }
    if (game.scoredisplay < game.score) game.scoredisplay += (game.score - game.scoredisplay) / 50 + 1;
  }

  render::DrawContext& dc_;
  gfx::Graphics& g_;
};

class PlainCompositionTest : public RenderTest {
 protected:
  // Plays `steps` random passes, changing the view, the mouse, the options
  // and the viewport between them, and compares every frame.
  void playAndCompare(int steps, unsigned seed) {
    if (HasFatalFailure()) return;
    random_.seed(seed);
    const bool careful = game->classic() && seed % 2 == 0;
    for (int step = 0; step < steps; ++step) {
      changeViewMouseAndOptions();
      if (!game->gameover) act(careful);
      fakeNow += static_cast<uint32_t>(pick(0, 3000));
      expectPlainFrame();
      if (HasFatalFailure()) {
        ADD_FAILURE() << "seed " << seed << " step " << step << " view " << view.scrollX << ","
                      << view.scrollY;
        return;
      }
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void changeViewMouseAndOptions() {
    const int boardW = game->classic() ? 16 * game->totalwidth : 80;
    const int boardH = game->classic() ? 16 * game->totalheight : 80;
    view = {static_cast<double>(pick(-300, boardW)), static_cast<double>(pick(-200, boardH))};
    const int buttons = pick(0, 7);
    pointer = {pick(-20, canvasWidth + 20), pick(-20, canvasHeight + 20), pick(0, 3) == 0 ? buttons & 1 : 0,
                       pick(0, 3) == 0 ? buttons >> 1 & 1 : 0, pick(0, 5) == 0 ? buttons >> 2 & 1 : 0};
    // As the options dialog applies them.
    if (pick(0, 9) == 0) {
      options.cacheGraphics ^= 1;
      if (options.cacheGraphics) game->doimageupdate(1);
    }
    if (pick(0, 9) == 0) options.hideTimerHud ^= 1;
    if (pick(0, 9) == 0) {
      options.reducedColors ^= 1;
      game->doimageupdate(1);
    }
    if (pick(0, 9) == 0) {
      options.variableClassicBackground ^= 1;
      game->doimageupdate(1);
    }
    // The shell's paint viewport is wider than the canvas; a smaller one clips.
    const int viewport = pick(0, 5);
    if (viewport == 0) canvas->setViewport(0, 0, 500, 375);
    if (viewport == 1) canvas->setViewport(7, 11, 300, 200);
  }

  // A careful player never steps on a mine, so the game can be won.
  void act(bool careful) {
    if (careful) {
      const int cx = pick(0, game->totalwidth - 1), cy = pick(0, game->totalheight - 1);
      cellAt(*game, cx, cy).mine ? game->mark(boardPixel(cx), boardPixel(cy))
                                 : game->reveal(boardPixel(cx), boardPixel(cy));
      if (pick(0, 30) == 0) playToWin(*game);
    } else {
      const int bx = render::viewOffset(view.scrollX) + pick(0, canvasWidth);
      const int by = render::viewOffset(view.scrollY) + pick(0, canvasHeight);
      pick(0, 3) == 0 ? game->mark(bx, by) : game->reveal(bx, by);
    }
    if (pick(0, 15) == 0) game->score += pick(0, 5000);
    game->checkwin();
  }

  void expectPlainFrame() {
    const int32_t shownScore = game->scoredisplay;
    renderFrame(*game);
    const auto fast = rgbRegion(*canvas, 0, 0, canvasWidth, canvasHeight);
    const int32_t nextScore = game->scoredisplay;

    game->scoredisplay = shownScore;
    const gfx::Rect viewport = canvas->viewport();
    plainCanvas_.setViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    PlainComposition(context(plainCanvas_))
        .frame(*game, render::viewOffset(view.scrollX), render::viewOffset(view.scrollY));
    ASSERT_EQ(game->scoredisplay, nextScore);

    const auto plain = rgbRegion(plainCanvas_, 0, 0, canvasWidth, canvasHeight);
    if (fast == plain) return;
    const auto first = std::mismatch(fast.begin(), fast.end(), plain.begin()).first - fast.begin();
    testsupport::writePng("plain_composition.actual.png", *canvas);
    testsupport::writePng("plain_composition.expected.png", plainCanvas_);
    FAIL() << "frames differ, first at (" << first % canvasWidth << ", " << first / canvasWidth
           << "); see plain_composition.*.png in the working directory";
  }

  std::mt19937 random_;
  gfx::Graphics plainCanvas_{canvasWidth, canvasHeight};
};

TEST_F(PlainCompositionTest, InfiniteGames) {
  for (unsigned seed : {1u, 2u, 3u}) {
    newInfinite(seed == 2 ? 15 : 10);
    playAndCompare(60, seed);
  }
}

TEST_F(PlainCompositionTest, BoundedClassicGames) {
  for (unsigned seed : {4u, 5u}) {
    newClassic(9, 9, 10);
    playAndCompare(60, seed);
    newClassic(30, 15, 99);
    playAndCompare(60, seed);
  }
}

TEST_F(PlainCompositionTest, WrapAroundGames) {
  for (unsigned seed : {6u, 7u, 8u}) {
    newClassic(12, 12, 20, 1);
    playAndCompare(60, seed);
  }
}

}  // namespace
}  // namespace render_test
