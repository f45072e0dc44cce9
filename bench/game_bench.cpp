// The board rules at their largest: a whole 200 x 200 opening, plain and
// wrapped, against a plain flood fill over a flat array measured in the same
// run; chunk creation on a boundless board, whose cost per chunk must not
// grow with the number of chunks; and keeping such a board in a file and
// getting it back, against making it.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/minesweeperindex.h"
#include "game/saved_game.h"
#include "ratio_report.h"

namespace {

constexpr int32_t side = 200;

void openWholeBoard(benchmark::State& state, int32_t wrap) {
  for (auto _ : state) {
    auto game = game::minesweeper::newgameclassic(side, side, 0, wrap);
    game->reveal(100 * 16, 100 * 16);
    game->checkwin();
    benchmark::DoNotOptimize(game->win);
  }
}

void BM_OpenClassic(benchmark::State& state) { openWholeBoard(state, 0); }
void BM_OpenWrap(benchmark::State& state) { openWholeBoard(state, 1); }

// The reference: the same opening on a flat array, counting every cell's 3 x 3.
struct FlatCell {
  uint8_t mine = 0, uncovered = 0, count = 0;
};

void BM_OpenFlatGrid(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<FlatCell> board(side * side);
    std::vector<int32_t> pending{100 * side + 100};
    int32_t opened = 0;
    while (!pending.empty()) {
      const int32_t at = pending.back();
      pending.pop_back();
      FlatCell& c = board[at];
      if (c.uncovered) continue;
      const int32_t x = at % side, y = at / side;
      int count = 0;
      for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
        for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
          if (xx >= 0 && xx < side && yy >= 0 && yy < side) count += board[yy * side + xx].mine;
        }
      }
      c.count = static_cast<uint8_t>(count);
      c.uncovered = 1;
      ++opened;
      if (count != 0) continue;
      for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
        for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
          if (xx >= 0 && xx < side && yy >= 0 && yy < side && !board[yy * side + xx].uncovered) {
            pending.push_back(yy * side + xx);
          }
        }
      }
    }
    benchmark::DoNotOptimize(opened);
  }
}

// Walks outward in a square spiral, one chunk per step, each made by a cell
// look-up one cell past the current chunk's border, until `wanted` chunks
// more exist.
void growSpiral(game::minesweeperindex& game, size_t wanted) {
  const size_t target = game.gridlist.size() + wanted;
  game::minesweeper* at = game.origin;
  const int32_t stepX[] = {1, 0, -1, 0}, stepY[] = {0, 1, 0, -1};
  for (int32_t leg = 0; game.gridlist.size() < target; ++leg) {
    const int32_t direction = leg % 4;
    for (int32_t i = 0; i < leg / 2 + 1 && game.gridlist.size() < target; ++i) {
      at = at->getcell(stepX[direction] == 0 ? 2 : (stepX[direction] > 0 ? 5 : -1),
                       stepY[direction] == 0 ? 2 : (stepY[direction] > 0 ? 5 : -1))->parent;
    }
  }
}

void BM_InfiniteChunks(benchmark::State& state) {
  const auto wanted = static_cast<size_t>(state.range(0));
  double perChunkNs = 0;
  for (auto _ : state) {
    auto game = game::minesweeper::newgame(5, 5, 10, game::modeInfinite);
    const auto start = std::chrono::steady_clock::now();
    growSpiral(*game, wanted);
    const auto elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start);
    perChunkNs += elapsed.count() / static_cast<double>(wanted);
    state.PauseTiming();
    game->disamantle();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["per_chunk_ns"] = benchmark::Counter(perChunkNs, benchmark::Counter::kAvgIterations);
}

// A folder of its own for the saved game, removed at exit.
const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "game_bench_XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
    return std::filesystem::path(name);
  }();
  return folder;
}

const std::filesystem::path& savedGamePath() {
  static const std::filesystem::path path = scratchFolder() / "last-game";
  return path;
}

// The shell keeps the game through the shared write-by-rename helper; a
// plain write stands in for it here.
bool writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A boundless game of `chunks` chunks with a few cells played in each ring.
std::unique_ptr<game::minesweeperindex> grownGame(size_t chunks) {
  auto game = game::minesweeper::newgame(5, 5, 10, game::modeInfinite);
  growSpiral(*game, chunks - game->gridlist.size());
  for (size_t i = 0; i < game->gridlist.size(); i += 97) game->gridlist[i]->mark(2, 2);
  return game;
}

void BM_SaveGame(benchmark::State& state) {
  const auto game = grownGame(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    if (!writeFile(savedGamePath(), game::saveGame(*game, {}))) state.SkipWithError("cannot write the saved game");
  }
}

void BM_LoadGame(benchmark::State& state) {
  {
    const auto game = grownGame(static_cast<size_t>(state.range(0)));
    writeFile(savedGamePath(), game::saveGame(*game, {}));
  }
  for (auto _ : state) {
    game::SavedGameLoad loaded = game::loadGame(readFile(savedGamePath()));
    if (!loaded.game) state.SkipWithError(loaded.error.c_str());
    state.PauseTiming();
    loaded.game.reset();
    state.ResumeTiming();
  }
}

// Repeated, and compared by their medians: the machines these run on are shared.
BENCHMARK(BM_OpenClassic)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OpenFlatGrid)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OpenWrap)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_InfiniteChunks)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SaveGame)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_LoadGame)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  // Freed memory stays in the process, so the large and the small boundless
  // boards both build on recycled memory: the per-chunk figures then compare
  // the model's own work, not the kernel's first touch of fresh pages, which
  // only the large run would otherwise pay on every repetition.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double flat = reporter.realTime("BM_OpenFlatGrid");
  using bench::RatioReporter;
  RatioReporter::printRatio("OpenClassic / OpenFlatGrid", reporter.realTime("BM_OpenClassic"), flat, 4.0);
  RatioReporter::printRatio("OpenWrap / OpenFlatGrid", reporter.realTime("BM_OpenWrap"), flat, 6.0);
  RatioReporter::printRatio("per_chunk_ns 100000 / 1000",
                            reporter.counter("BM_InfiniteChunks/100000", "per_chunk_ns"),
                            reporter.counter("BM_InfiniteChunks/1000", "per_chunk_ns"), 1.5);
  const double making = reporter.realTime("BM_InfiniteChunks/100000");
  RatioReporter::printRatio("SaveGame/100000 / InfiniteChunks/100000", reporter.realTime("BM_SaveGame/100000"), making,
                            3.0);
  RatioReporter::printRatio("LoadGame/100000 / InfiniteChunks/100000", reporter.realTime("BM_LoadGame/100000"), making,
                            3.0);
  return 0;
}
