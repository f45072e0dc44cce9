// Cost of one whole frame against the cheapest thing a frame could cost: one
// copy of the canvas; and a replay's seek against one frame, the time it
// may take so that dragging the timeline never drops a frame. Run with --benchmark_format=json; the ratios go to stderr.
// The ratios compare CPU times: the machines are shared, and a frame that
// waited for a core says nothing about the drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/minesweeper.h"
#include "game/board/mine_field.h"
#include "game/board/minesweeperindex.h"
#include "game/board/services.h"
#include "game/kept/game_replay.h"
#include "game/noguess/fast_random.h"
#include "options/options.h"
#include "platform/gfx/embedded_files.h"
#include "ratio_report.h"
#include "render/frame_input.h"
#include "render/renderer.h"
#include "render/statistics_graph.h"

namespace {

constexpr int canvasWidth = 494;
constexpr int canvasHeight = 323;

std::string colourTilesFile() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "tiles.bmp").string();
}

const game::Services services{[] { return uint32_t{1234567}; }, nullptr, std::nullopt};
const settings::Options options;
const render::Pointer pointer;

render::Renderer& renderer() {
  static render::Renderer made(canvasWidth, canvasHeight);
  static const bool loaded = [] {
    registerEmbeddedFiles();
    made.loadAssets();
    made.loadColourTiles(colourTilesFile());
    made.prepare();
    return true;
  }();
  (void)loaded;
  return made;
}

render::View centredView(int boardWidth, int boardHeight) {
  return {boardWidth / 2.0 - canvasWidth / 2.0, boardHeight / 2.0 - canvasHeight / 2.0};
}

game::cell& cellAt(game::minesweeperindex& g, int cx, int cy) {
  return g.getgrid(cx / g.width, cy / g.height)->map[cx % g.width][cy % g.height];
}

// Uncovers safe cells in reading order until `fraction` of them are open.
void playPart(game::minesweeperindex& g, double fraction) {
  g.reveal(16 * (g.totalwidth / 2) + 8, 16 * (g.totalheight / 2) + 8);
  const int safe = g.totalwidth * g.totalheight - g.totalmines;
  auto uncovered = [&g] {
    int open = 0;
    for (int cy = 0; cy < g.totalheight; ++cy)
      for (int cx = 0; cx < g.totalwidth; ++cx) open += cellAt(g, cx, cy).uncovered;
    return open;
  };
  for (int cy = 0; cy < g.totalheight && uncovered() < safe * fraction; ++cy)
    for (int cx = 0; cx < g.totalwidth; ++cx) {
      game::cell& c = cellAt(g, cx, cy);
      if (c.mine && !c.marked) g.mark(16 * cx + 8, 16 * cy + 8);
      if (!c.mine && !c.uncovered) g.reveal(16 * cx + 8, 16 * cy + 8);
    }
}

std::unique_ptr<game::minesweeperindex> makeGame(const std::string& kind, render::View& view) {
  if (kind == "infinite") {
    auto g = game::minesweeper::newgame(5, 5, 10, game::modeInfinite, services);
    view = centredView(80, 80);
    return g;
  }
  if (kind == "expert") {
    auto g = game::minesweeper::newgameclassic(30, 15, 99, 0, services);
    playPart(*g, 0.5);
    view = centredView(16 * 30, 16 * 15);
    return g;
  }
  auto g = game::minesweeper::newgameclassic(12, 12, 20, 1, services);
  playPart(*g, 0.3);
  view = {-60.0, -40.0};
  return g;
}

void BM_RenderFrame(benchmark::State& state, const std::string& kind, render::ThemeId theme) {
  render::Renderer& r = renderer();
  render::View view;
  r.setTheme(theme);
  r.releaseChunkPictures();
  auto g = makeGame(kind, view);
  // A chunk's picture is made the second time it is shown: two frames leave
  // every picture cached, the steady state of a running game.
  r.drawFrame(*g, view, pointer, options);
  r.drawFrame(*g, view, pointer, options);
  for (auto _ : state) {
    r.drawFrame(*g, view, pointer, options);
    benchmark::DoNotOptimize(r.graphics().backBuffer().data());
    benchmark::ClobberMemory();
  }
  r.releaseChunkPictures();
}
BENCHMARK_CAPTURE(BM_RenderFrame, infinite, std::string("infinite"), render::ThemeId::Classic);
BENCHMARK_CAPTURE(BM_RenderFrame, expert, std::string("expert"), render::ThemeId::Classic);
BENCHMARK_CAPTURE(BM_RenderFrame, wrap, std::string("wrap"), render::ThemeId::Classic);
BENCHMARK_CAPTURE(BM_RenderFrame, expert_dark, std::string("expert"), render::ThemeId::Dark);
BENCHMARK_CAPTURE(BM_RenderFrame, infinite_dark, std::string("infinite"), render::ThemeId::Dark);

// A long expert game of 1,000 moves, from a fixed seed: reveals of safe cells
// (many of them already open, as hurried play makes them), flags and chords,
// with a pointer sample a little before each move.
game::GameRecord longExpertGame() {
  constexpr int32_t width = 30, height = 16, mines = 99;
  game::FastRandom random(2026);
  game::GameRecord record;
  record.kind = "expert-ranked";
  record.result = game::GameResult::Won;
  record.layout = {{width, height, false}, std::vector<uint8_t>(width * height, 0)};
  for (int32_t placed = 0; placed < mines;) {
    const auto cell = static_cast<int32_t>(random.below(width * height));
    uint8_t& mine = record.layout.mines[static_cast<size_t>(cell)];
    if (mine == 0 && !game::inFirstSquare(record.layout.shape, cell, width / 2, height / 2)) mine = 1, ++placed;
  }
  uint32_t time = 0;
  record.moves.push_back({game::Action::Reveal, width / 2, height / 2, time, game::MoveSource::Mouse});
  while (record.moves.size() < 1000) {
    const auto cell = static_cast<int32_t>(random.below(width * height));
    const int32_t x = cell % width, y = cell / width;
    time += 50 + random.below(400);
    record.pointer.push_back({time - 30, x * 16 + 8, y * 16 + 8, game::PointerEvent::Move});
    const game::Action action = record.layout.mines[static_cast<size_t>(cell)] != 0 ? game::Action::Mark
                                : record.moves.size() % 5 == 0                      ? game::Action::Chord
                                                                                     : game::Action::Reveal;
    record.moves.push_back({action, x, y, time, game::MoveSource::Mouse});
  }
  record.playedMs = time;
  return record;
}

// Seeks to moments spread over the game in no order, back as often as forth.
void BM_ReplaySeek(benchmark::State& state) {
  game::GameReplay replay(longExpertGame());
  const uint32_t duration = replay.duration();
  uint32_t step = 0;
  for (auto _ : state) {
    step = (step + 7919) % 10007;
    replay.seekTime(static_cast<uint32_t>(uint64_t{duration} * step / 10007));
    benchmark::DoNotOptimize(replay.movesPlayed());
  }
  state.counters["moves"] = static_cast<double>(replay.moveCount());
}
BENCHMARK(BM_ReplaySeek)->Name("BM_ReplaySeek/expert");

void BM_FrameCopy(benchmark::State& state) {
  const std::vector<uint32_t> from(static_cast<std::size_t>(canvasWidth) * canvasHeight, 0xFF336699u);
  std::vector<uint32_t> to(from.size());
  for (auto _ : state) {
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy);

// The Statistics window's progress graph of 10,000 games, every one a point
// with the moving median through the wins: the graph the window draws when
// it opens or another is chosen.
std::vector<game::GraphGame> longHistory() {
  std::vector<game::GraphGame> games(10'000);
  uint32_t spread = 12345;
  for (std::size_t i = 0; i < games.size(); ++i) {
    spread = spread * 1103515245u + 12345u;
    games[i].startedAt = 1'700'000'000 + static_cast<int64_t>(i) * 600;
    games[i].won = spread % 3 != 0;
    games[i].playedMs = 20'000 + spread % 90'000;
    games[i].threeBV = 100 + static_cast<int32_t>(spread % 80);
    games[i].threeBVPerSecond = games[i].threeBV * 1000.0 / games[i].playedMs;
    games[i].ioe = 0.8;
  }
  return games;
}

void BM_StatisticsGraph(benchmark::State& state, render::GraphKind kind) {
  const render::StatisticsGraph graph;
  gfx::Graphics g(804, 260);
  const std::vector<game::GraphGame> games = longHistory();
  for (auto _ : state) {
    graph.draw(g, render::ThemeId::Classic, kind, game::GraphFigure::Time, games, {});
    benchmark::DoNotOptimize(g.backBuffer().data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_StatisticsGraph, progress_10000, render::GraphKind::Progress)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StatisticsGraph, times_10000, render::GraphKind::Times)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double copy = reporter.cpuTime("BM_FrameCopy");
  // The figures measured before chunk pictures became a cache bounded by the view.
  const std::pair<const char*, double> limits[] = {{"infinite", 2.5}, {"expert", 4.0}, {"wrap", 3.5}};
  for (const auto& [kind, limit] : limits) {
    const std::string name = std::string("BM_RenderFrame/") + kind;
    bench::RatioReporter::printRatio((name + " / BM_FrameCopy").c_str(), reporter.cpuTime(name), copy, limit);
  }
  // A theme costs no more than a tenth over Classic on the same board.
  for (const char* kind : {"expert", "infinite"}) {
    const std::string classic = std::string("BM_RenderFrame/") + kind, dark = classic + "_dark";
    const double classicRatio = reporter.cpuTime(classic) / copy;
    bench::RatioReporter::printRatio((dark + " / BM_FrameCopy").c_str(), reporter.cpuTime(dark), copy,
                                     classicRatio * 1.1);
  }
  // A seek anywhere in a long game fits in the time of one frame.
  bench::RatioReporter::printRatio("BM_ReplaySeek/expert / BM_RenderFrame/expert",
                                   reporter.cpuTime("BM_ReplaySeek/expert"), reporter.cpuTime("BM_RenderFrame/expert"),
                                   1.0);
  // A graph of 10,000 games is drawn within one frame of a 60 Hz display.
  const double frame = reporter.cpuTime("BM_RenderFrame/expert");
  for (const char* graph : {"BM_StatisticsGraph/progress_10000", "BM_StatisticsGraph/times_10000"}) {
    const double ms = reporter.cpuTime(graph);
    if (ms < 0) {
      std::fprintf(stderr, "%s: not measured\n", graph);
      continue;
    }
    // Google Benchmark reports each run in its own unit: the graph in ms, the frame in ns.
    std::fprintf(stderr, "%s: %.2f ms (target <= 16.67 ms) %s; BM_RenderFrame/expert %.3f ms, ratio %.1f\n", graph, ms,
                 ms <= 1000.0 / 60 ? "ok" : "MISSED", frame / 1e6, frame > 0 ? ms * 1e6 / frame : 0.0);
  }
  return 0;
}
