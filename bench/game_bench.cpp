// The board rules at their largest: a whole 200 x 200 opening, plain and
// wrapped, against a plain flood fill over a flat array measured in the same
// run; chunk creation on a boundless board, whose cost per chunk must not
// grow with the number of chunks, nor with the cached pictures of a player
// exploring it; keeping such a board in a file and getting it back, against
// making it; and no-guess boards for the classic presets next to the plain
// placement, in time and in how evenly the mines fall; a recorded game's
// moves played through the session next to the same clicks through the pixel
// entry points; and the figures of kept games: one expert game's, and a whole
// history's as the statistics show them, against loading a large saved game.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/keepers/game_history.h"
#include "app/session/game_session.h"
#include "app/windows/statistics_rows.h"
#include "game/board/geometry.h"
#include "game/board/minesweeperindex.h"
#include "game/board/three_bv.h"
#include "game/kept/figures.h"
#include "game/kept/history_format.h"
#include "game/kept/history_format_pointer.h"
#include "game/kept/saved_game.h"
#include "game/kept/statistics.h"
#include "game/noguess/fast_random.h"
#include "game/noguess/generator.h"
#include "game/noguess/hint.h"
#include "game/noguess/solver.h"
#include "options/options.h"
#include "platform/gfx/embedded_files.h"
#include "game/kept/history_version1.h"
#include "ratio_report.h"
#include "render/renderer.h"
#include "storage/atomic_write.h"
#include "storage/read_file.h"
#include "support/fake_gui.h"

namespace {

constexpr int32_t side = 200;
const game::Services services{[] { return uint32_t{1234567}; }, nullptr, std::nullopt};

void openWholeBoard(benchmark::State& state, int32_t wrap) {
  for (auto _ : state) {
    auto game = game::minesweeper::newgameclassic(side, side, 0, wrap, services);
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
// look-up one cell past the current chunk's border.
class Spiral {
 public:
  explicit Spiral(game::minesweeperindex& game) : game_(game), at_(game.origin) {}

  // Walks until the game has `count` chunks.
  void growTo(size_t count) {
    const int32_t stepX[] = {1, 0, -1, 0}, stepY[] = {0, 1, 0, -1};
    while (game_.gridlist.size() < count) {
      const int32_t direction = leg_ % 4;
      at_ = at_->getcell(stepX[direction] == 0 ? 2 : (stepX[direction] > 0 ? 5 : -1),
                         stepY[direction] == 0 ? 2 : (stepY[direction] > 0 ? 5 : -1))->parent;
      if (++step_ == leg_ / 2 + 1) step_ = 0, ++leg_;
    }
  }
  const game::minesweeper& newest() const { return *game_.gridlist.back(); }

 private:
  game::minesweeperindex& game_;
  game::minesweeper* at_;
  int32_t leg_ = 0, step_ = 0;
};

// The thread's own CPU time: the machines these run on are shared, and a
// walk cut into stretches between frames would otherwise also count the
// other programs that ran in between.
double cpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

void BM_InfiniteChunks(benchmark::State& state) {
  const auto wanted = static_cast<size_t>(state.range(0));
  double perChunkNs = 0;
  for (auto _ : state) {
    auto game = game::minesweeper::newgame(5, 5, 10, game::modeInfinite, services);
    const double start = cpuNanos();
    Spiral(*game).growTo(game->gridlist.size() + wanted);
    perChunkNs += (cpuNanos() - start) / static_cast<double>(wanted);
    state.PauseTiming();
    game->disamantle();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["per_chunk_ns"] = benchmark::Counter(perChunkNs, benchmark::Counter::kAvgIterations);
}

render::Renderer& renderer() {
  static render::Renderer made(494, 323);
  static const bool loaded = [] {
    registerEmbeddedFiles();
    made.loadAssets();
    made.loadColourTiles((std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "tiles.bmp").string());
    made.prepare();
    return true;
  }();
  (void)loaded;
  return made;
}

// The same walk with caching on, as a player exploring: the view follows the
// newest chunk and is drawn once every 100 chunks. per_chunk_ns times the
// walk alone, as above, so it shows what caching adds to making a chunk;
// per_draw_us times the frames. heap_bytes_per_chunk is everything the game
// and its pictures hold at the end, over the chunks made.
void BM_InfiniteChunksCached(benchmark::State& state) {
  constexpr size_t chunksPerFrame = 100;
  const auto wanted = static_cast<size_t>(state.range(0));
  render::Renderer& r = renderer();
  const settings::Options options;  // caching on
  const render::Pointer pointer;
  double perChunkNs = 0, perDrawUs = 0, heapPerChunk = 0;
  for (auto _ : state) {
    const size_t heapBefore = mallinfo2().uordblks;
    auto game = game::minesweeper::newgame(5, 5, 10, game::modeInfinite, services);
    Spiral spiral(*game);
    const size_t target = game->gridlist.size() + wanted;
    double walkNs = 0, drawNs = 0;
    size_t frames = 0;
    while (game->gridlist.size() < target) {
      double start = cpuNanos();
      spiral.growTo(std::min(game->gridlist.size() + chunksPerFrame, target));
      walkNs += cpuNanos() - start;
      const game::minesweeper& newest = spiral.newest();
      const render::View view{newest.px * 80.0 + 40 - 494 / 2, newest.py * 80.0 + 40 - 323 / 2};
      start = cpuNanos();
      r.drawFrame(*game, view, pointer, options);
      drawNs += cpuNanos() - start;
      ++frames;
    }
    perChunkNs += walkNs / static_cast<double>(wanted);
    perDrawUs += drawNs / 1000.0 / static_cast<double>(frames);
    heapPerChunk += static_cast<double>(mallinfo2().uordblks - heapBefore) / static_cast<double>(wanted);
    state.PauseTiming();
    r.releaseChunkPictures();
    game->disamantle();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["per_chunk_ns"] = benchmark::Counter(perChunkNs, benchmark::Counter::kAvgIterations);
  state.counters["per_draw_us"] = benchmark::Counter(perDrawUs, benchmark::Counter::kAvgIterations);
  state.counters["heap_bytes_per_chunk"] = benchmark::Counter(heapPerChunk, benchmark::Counter::kAvgIterations);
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

const std::string& savedGamePath() {
  static const std::string path = (scratchFolder() / "last-game").string();
  return path;
}

// A boundless game of `chunks` chunks with a few cells played in each ring.
std::unique_ptr<game::minesweeperindex> grownGame(size_t chunks, int32_t startLevel = 10) {
  auto game = game::minesweeper::newgame(5, 5, startLevel, game::modeInfinite, services);
  Spiral(*game).growTo(chunks);
  for (size_t i = 0; i < game->gridlist.size(); i += 97) game->gridlist[i]->mark(2, 2);
  return game;
}

// As the shell keeps it: written through a temporary file and renamed.
void BM_SaveGame(benchmark::State& state) {
  const auto game = grownGame(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    const storage::Status written = storage::writeFileAtomically(savedGamePath(), game::saveGame(*game, {}));
    if (!written.ok()) state.SkipWithError(std::strerror(written.error));
  }
  game->disamantle();
}

constexpr int64_t loadGameChunks = 40000;

void BM_LoadGame(benchmark::State& state) {
  {
    const auto game = grownGame(static_cast<size_t>(state.range(0)), -game::farthestStartLevel);
    storage::writeFileAtomically(savedGamePath(), game::saveGame(*game, {}));
    game->disamantle();
  }
  for (auto _ : state) {
    const storage::ReadResult read = storage::readRegularFile(savedGamePath(), size_t{1} << 30);
    game::SavedGameLoad loaded = game::loadGame(read.bytes, services);
    if (!loaded.game) {
      state.SkipWithError("the saved game could not be read");
      break;
    }
    state.PauseTiming();
    loaded.game->disamantle();
    loaded.game.reset();
    state.ResumeTiming();
  }
}

// A won ranked expert game as a good player makes it: one reveal for each
// 3BV unit, and after every fourth a flag on a mine and a chord, which is as
// often wasted as not; a fifth to a second apart.
game::GameRecord recordedExpertGame(uint64_t seed) {
  constexpr int32_t width = 30, height = 16, firstX = 15, firstY = 8;
  game::FastRandom random(seed);
  game::GameRecord record;
  record.kind = "expert-ranked";
  record.startedAt = 1'765'000'000 + static_cast<int64_t>(seed);
  record.result = game::GameResult::Won;
  record.layout = {{width, height, false}, std::vector<uint8_t>(width * height, 0)};
  for (int32_t placed = 0; placed < 99;) {
    const int32_t cell = static_cast<int32_t>(random.below(width * height));
    uint8_t& mine = record.layout.mines[static_cast<size_t>(cell)];
    if (mine != 0 || game::inFirstSquare(record.layout.shape, cell, firstX, firstY)) continue;
    mine = 1, ++placed;
  }
  const game::ThreeBVMap units(record.layout);
  std::vector<uint8_t> done(static_cast<size_t>(units.total()), 0);
  std::vector<int32_t> order{record.layout.shape.index(firstX, firstY)};
  for (int32_t cell = 0; cell < width * height; ++cell) order.push_back(cell);
  uint32_t time = 0;
  int32_t nextMine = 0;
  const auto play = [&](game::Action action, int32_t cell) {
    record.moves.push_back({action, cell % width, cell / width, time, game::MoveSource::Mouse});
    time += 200 + random.below(800);
  };
  for (const int32_t cell : order) {
    const int32_t unit = units.unitOf(cell);
    if (unit < 0 || done[static_cast<size_t>(unit)] != 0) continue;
    done[static_cast<size_t>(unit)] = 1;
    play(game::Action::Reveal, cell);
    if (record.moves.size() % 6 != 4) continue;
    while (record.layout.mines[static_cast<size_t>(nextMine)] == 0) ++nextMine;
    play(game::Action::Mark, nextMine++);
    play(game::Action::Chord, cell);
  }
  record.playedMs = time;
  return record;
}

void BM_Figures(benchmark::State& state, uint64_t seed) {
  const game::GameRecord record = recordedExpertGame(seed);
  double totalNs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const game::ClassicFigures figures = game::classicFigures(record);
    totalNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(figures);
  }
  state.counters["per_game_ns"] = benchmark::Counter(totalNs, benchmark::Counter::kAvgIterations);
  state.counters["moves"] = static_cast<double>(record.moves.size());
  state.counters["entry_bytes"] = static_cast<double>(game::encodeHistoryEntry(record).size());
}

const std::string& historyPath() {
  static const std::string path = (scratchFolder() / "history").string();
  return path;
}

// A history as the game kept it before entries carried their summaries.
std::vector<uint8_t> version1History(int64_t games) {
  std::vector<uint8_t> file = game::historyHeader();
  for (int64_t game = 0; game < games; ++game) {
    game::GameRecord record = recordedExpertGame(static_cast<uint64_t>(game) + 1);
    if (game % 3 == 0) record.result = game::GameResult::Lost;
    const std::vector<uint8_t> entry = game::frameOf(game::testing::version1Payload(record));
    file.insert(file.end(), entry.begin(), entry.end());
  }
  return file;
}

// The reference: what opening the Statistics window cost when it read the
// whole file and played every game for its figures.
void BM_LoadHistory(benchmark::State& state) {
  {
    const std::vector<uint8_t> file = version1History(state.range(0));
    storage::writeFileAtomically(historyPath(), file);
    state.counters["file_bytes"] = static_cast<double>(file.size());
  }
  for (auto _ : state) {
    const storage::ReadResult read = storage::readRegularFile(historyPath(), size_t{1} << 30);
    const game::HistoryLoad load = game::decodeHistory(read.bytes);
    std::vector<game::ClassicFigures> rows;
    rows.reserve(load.games.size());
    game::Statistics statistics;
    for (const game::GameRecord& record : load.games) {
      rows.push_back(game::classicFigures(record));
      game::GameSummary head;
      head.kind = record.kind;
      head.result = record.result;
      head.playedMs = record.playedMs;
      statistics.add(head, &rows.back());
    }
    if (load.games.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("games lost");
    benchmark::DoNotOptimize(statistics);
  }
}

// The game's own data folder for the benchmarks that go through the shell's
// history, in the scratch folder.
void useScratchDataFolder() { ::setenv("XDG_DATA_HOME", (scratchFolder() / "data").c_str(), 1); }

// A history of `games` games of today's entries: a thousand different games
// played over and over.
void writeHistory(int64_t games) {
  std::vector<std::vector<uint8_t>> entries;
  for (uint64_t seed = 1; seed <= 1000; ++seed) {
    game::GameRecord record = recordedExpertGame(seed);
    if (seed % 3 == 0) record.result = game::GameResult::Lost;
    entries.push_back(game::encodeHistoryEntry(record));
  }
  std::vector<uint8_t> file = game::historyHeader();
  for (int64_t game = 0; game < games; ++game) {
    const std::vector<uint8_t>& entry = entries[static_cast<size_t>(game) % entries.size()];
    file.insert(file.end(), entry.begin(), entry.end());
  }
  std::filesystem::create_directories(scratchFolder() / "data" / "minesweeper-orlendis");
  storage::writeFileAtomically((scratchFolder() / "data" / "minesweeper-orlendis" / "history").string(), file);
}

size_t heapInUse() { return mallinfo2().uordblks; }

// Opening the Statistics window: every game's summary read from the file,
// the kinds' figures and the first screenful of rows. Its memory is what the
// rows keep while the window is open.
void BM_OpenStatistics(benchmark::State& state) {
  useScratchDataFolder();
  writeHistory(state.range(0));
  fake::FakeGui gui;
  app::GameHistory history(gui);
  double heapPerGame = 0;
  for (auto _ : state) {
    const size_t before = heapInUse();
    app::StatisticsRows rows;
    history.summaries([&](uint64_t at, game::GameSummary&& summary) { rows.add(at, summary); });
    rows.finish();
    benchmark::DoNotOptimize(rows.kindRows());
    for (size_t row = 0; row < 20; ++row) benchmark::DoNotOptimize(rows.cellText(row, app::ColumnDate));
    heapPerGame = static_cast<double>(heapInUse() - before) / static_cast<double>(state.range(0));
    if (rows.rowCount() != static_cast<size_t>(state.range(0))) state.SkipWithError("games lost");
  }
  state.counters["heap_bytes_per_game"] = heapPerGame;
}

// Sorting the Statistics list by a column, the same way again reversed.
void BM_SortStatistics(benchmark::State& state) {
  useScratchDataFolder();
  writeHistory(state.range(0));
  fake::FakeGui gui;
  app::GameHistory history(gui);
  app::StatisticsRows rows;
  history.summaries([&](uint64_t at, game::GameSummary&& summary) { rows.add(at, summary); });
  rows.finish();
  for (auto _ : state) {
    rows.clickColumn(app::Column3BVPerSecond);
    benchmark::DoNotOptimize(rows.gameAt(0));
  }
}

// The pointer as a player moves it between the moves of a game, sampled at
// 125 Hz: an eased, slightly bent stroke to the cell, a rest, then the
// buttons of the move.
std::vector<game::PointerSample> pointerPathFor(const game::GameRecord& record, uint64_t seed) {
  game::FastRandom random(seed);
  std::vector<game::PointerSample> path;
  double x = 240, y = 128;
  uint32_t time = 0;
  const auto sample = [&](game::PointerEvent event) {
    path.push_back({time, static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), event});
  };
  for (const game::Move& move : record.moves) {
    const double toX = move.x * 16 + 3 + random.below(10), toY = move.y * 16 + 3 + random.below(10);
    const double bend = static_cast<double>(random.below(25)) - 12;
    const double fromX = x, fromY = y;
    const uint32_t travel = std::max<uint32_t>(16, (move.time - time) * 3 / 5);
    const uint32_t steps = std::max<uint32_t>(2, travel / 8);
    for (uint32_t step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps, ease = t * t * (3 - 2 * t);
      x = fromX + (toX - fromX) * ease - bend * std::sin(t * 3.14159) * (toY - fromY) / 256;
      y = fromY + (toY - fromY) * ease + bend * std::sin(t * 3.14159) * (toX - fromX) / 480;
      time += 8;
      sample(game::PointerEvent::Move);
    }
    time = std::max(time, move.time);
    const bool right = move.action != game::Action::Reveal;
    sample(right ? game::PointerEvent::RightDown : game::PointerEvent::LeftDown);
    if (move.action == game::Action::Chord) sample(game::PointerEvent::LeftDown);
    time += 70;
    sample(right ? game::PointerEvent::RightUp : game::PointerEvent::LeftUp);
    if (move.action == game::Action::Chord) sample(game::PointerEvent::LeftUp);
  }
  return path;
}

// The bytes of 20 played-out expert games in the history, with and without
// their pointer path.
void BM_HistoryBytes(benchmark::State& state, bool withPath) {
  std::vector<game::GameRecord> games;
  size_t samples = 0, kept = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    games.push_back(recordedExpertGame(seed));
    if (withPath) games.back().pointer = pointerPathFor(games.back(), seed);
    samples += games.back().pointer.size();
    kept += game::pathToKeep(games.back().pointer).size();
  }
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const game::GameRecord& record : games) bytes += game::encodeHistoryEntry(record).size();
  }
  state.counters["bytes_per_game"] = static_cast<double>(bytes) / 20;
  state.counters["samples_per_game"] = static_cast<double>(samples) / 20;
  state.counters["kept_points_per_game"] = static_cast<double>(kept) / 20;
}

struct Preset {
  int32_t width, height, mines;
  bool wrap;
};
constexpr Preset beginner{9, 9, 10, false}, intermediate{16, 16, 40, false}, expert{30, 15, 99, false},
    wrapAround{12, 12, 20, true}, expert16{30, 16, 99, false};

using Nanoseconds = std::chrono::duration<double, std::nano>;

// Median and 99th percentile of the time per board.
void reportBoardTimes(benchmark::State& state, std::vector<double>& times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["per_board_ns"] = times[times.size() / 2];
  state.counters["p99_board_ns"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}

game::NoGuessRequest requestFor(const Preset& preset, int32_t x, int32_t y, uint64_t seed) {
  game::NoGuessRequest request;
  request.shape = {preset.width, preset.height, preset.wrap};
  request.mines = preset.mines;
  request.firstX = x;
  request.firstY = y;
  request.seed = seed;
  return request;
}

void BM_NoGuess(benchmark::State& state, Preset preset) {
  game::FastRandom clicks(2024);
  std::vector<double> times;
  int64_t notFound = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    const auto x = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(preset.width)));
    const auto y = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(preset.height)));
    const auto start = std::chrono::steady_clock::now();
    const auto layout = game::generateNoGuess(requestFor(preset, x, y, ++seed));
    times.push_back(Nanoseconds(std::chrono::steady_clock::now() - start).count());
    notFound += !layout.has_value();
    benchmark::DoNotOptimize(layout);
  }
  reportBoardTimes(state, times);
  state.counters["not_found"] = static_cast<double>(notFound);
}

// Mean and standard error of a sample.
class Sample {
 public:
  void add(double value) {
    ++count_;
    sum_ += value;
    squares_ += value * value;
  }
  double mean() const { return sum_ / count_; }
  double variance() const { return (squares_ - sum_ * sum_ / count_) / (count_ - 1); }
  double standardError() const { return std::sqrt(variance() / count_); }

 private:
  double count_ = 0, sum_ = 0, squares_ = 0;
};

// A uniform layout whose first square holds no mine, as the plain game lays it.
game::MineField uniformLayout(const Preset& preset, int32_t x, int32_t y, game::FastRandom& random) {
  const game::BoardShape shape{preset.width, preset.height, preset.wrap};
  std::vector<int32_t> free;
  for (int32_t cell = 0; cell < shape.cells(); ++cell) {
    if (!game::inFirstSquare(shape, cell, x, y)) free.push_back(cell);
  }
  game::MineField field{shape, std::vector<uint8_t>(static_cast<size_t>(shape.cells()), 0)};
  for (int32_t i = 0; i < preset.mines; ++i) {
    const auto pick = i + random.below(static_cast<uint32_t>(free.size()) - static_cast<uint32_t>(i));
    std::swap(free[static_cast<size_t>(i)], free[pick]);
    field.mines[static_cast<size_t>(free[static_cast<size_t>(i)])] = 1;
  }
  return field;
}

// How hard no-guess boards are: the mean 3BV of 2,000 of them next to that of
// 2,000 uniform boards that the solver happens to open, from the same first
// clicks. Target: within 1 %.
constexpr int32_t difficultyBoards = 2000;

void BM_NoGuess3BV(benchmark::State& state, Preset preset) {
  for (auto _ : state) {
    game::FastRandom clicks(2024), draws(4242);
    game::NoGuessSolver solver({preset.width, preset.height, preset.wrap});
    Sample noGuess, solvable;
    int64_t draw = 0;
    int32_t notFound = 0;
    for (int32_t board = 1; board <= difficultyBoards; ++board) {
      const auto x = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(preset.width)));
      const auto y = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(preset.height)));
      game::NoGuessRequest request = requestFor(preset, x, y, static_cast<uint64_t>(board));
      request.budget = std::chrono::seconds(60);
      const auto layout = game::generateNoGuess(request);
      notFound += !layout;
      if (layout) noGuess.add(game::threeBV(*layout));
      game::MineField field;
      do {
        field = uniformLayout(preset, x, y, draws);
        ++draw;
      } while (!solver.solve(field, x, y));
      solvable.add(game::threeBV(field));
    }
    state.counters["mean_3bv_noguess"] = noGuess.mean();
    state.counters["mean_3bv_uniform_solved"] = solvable.mean();
    state.counters["stderr_difference"] = std::hypot(noGuess.standardError(), solvable.standardError());
    state.counters["uniform_solved_share"] = difficultyBoards / static_cast<double>(draw);
    state.counters["not_found"] = notFound;
  }
}

// Positions a player meets on expert boards (30 x 16, 99 mines): from the first
// click, each move opens the hinted cell, or a random safe one when none is
// certain, as a player who guesses right would.
std::vector<game::ShownBoard> expertPositions(int32_t games) {
  const game::BoardShape shape{30, 16, false};
  const game::NeighbourTable table(shape);
  game::FastRandom random(77);
  std::vector<game::ShownBoard> positions;
  for (int32_t g = 0; g < games; ++g) {
    const auto firstX = static_cast<int32_t>(random.below(30)), firstY = static_cast<int32_t>(random.below(16));
    const game::MineField field = uniformLayout(expert16, firstX, firstY, random);
    game::ShownBoard shown{shape, std::vector<int8_t>(static_cast<size_t>(shape.cells()), game::shownCovered)};
    const auto open = [&](int32_t start) {
      std::vector<int32_t> stack{start};
      while (!stack.empty()) {
        const auto cell = static_cast<size_t>(stack.back());
        stack.pop_back();
        if (shown.cells[cell] >= 0) continue;
        const auto around = table.of(static_cast<int32_t>(cell));
        int8_t count = 0;
        for (int32_t n : around) count = static_cast<int8_t>(count + field.mines[static_cast<size_t>(n)]);
        shown.cells[cell] = count;
        if (count == 0) stack.insert(stack.end(), around.begin(), around.end());
      }
    };
    const auto openRandomSafe = [&] {
      int32_t cell = 0;
      do cell = static_cast<int32_t>(random.below(static_cast<uint32_t>(shape.cells())));
      while (field.mines[static_cast<size_t>(cell)] || shown.cells[static_cast<size_t>(cell)] >= 0);
      open(cell);
    };
    open(shape.index(firstX, firstY));
    while (true) {
      positions.push_back(shown);
      const game::Hint hint = game::findHint(shown, 99, 15, 8);
      if (hint.outcome == game::HintOutcome::nothingLeft) break;
      if (hint.outcome == game::HintOutcome::safeCell) {
        open(shape.index(hint.x, hint.y));
      } else {
        openRandomSafe();
      }
    }
  }
  return positions;
}

// A hint on each of those positions: the median and worst time, and how often
// the solver gave up on a part too large to enumerate.
void BM_Hint(benchmark::State& state) {
  const std::vector<game::ShownBoard> positions = expertPositions(10);
  game::FastRandom cursor(5);
  std::vector<double> times;
  int64_t undecided = 0;
  size_t next = 0;
  for (auto _ : state) {
    const game::ShownBoard& shown = positions[next++ % positions.size()];
    const auto x = static_cast<int32_t>(cursor.below(30)), y = static_cast<int32_t>(cursor.below(16));
    const auto start = std::chrono::steady_clock::now();
    const game::Hint hint = game::findHint(shown, 99, x, y);
    times.push_back(Nanoseconds(std::chrono::steady_clock::now() - start).count());
    undecided += hint.outcome == game::HintOutcome::undecided;
    benchmark::DoNotOptimize(hint);
  }
  std::sort(times.begin(), times.end());
  state.counters["per_hint_ns"] = times[times.size() / 2];
  state.counters["worst_hint_ns"] = times.back();
  state.counters["undecided_share"] = static_cast<double>(undecided) / static_cast<double>(times.size());
  state.counters["positions"] = static_cast<double>(positions.size());
}

// The plain placement: Park-Miller draws with rejection, straight into the game.
void BM_PlainPlacement(benchmark::State& state, Preset preset) {
  game::FastRandom clicks(2024);
  std::vector<double> times;
  uint32_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = game::minesweeper::newgameclassic(preset.width, preset.height, preset.mines, preset.wrap, services);
    game->random.seed(++seed);
    const auto x = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(preset.width)));
    const auto y = static_cast<int32_t>(clicks.below(static_cast<uint32_t>(preset.height)));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    game->placeminesclassic(x, y);
    times.push_back(Nanoseconds(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(game->totalcells);
  }
  reportBoardTimes(state, times);
}

// How evenly mines fall: over 10,000 expert boards opened at the centre, the
// highest and the lowest share of boards in which a cell holds a mine, over the
// cells outside the click's 5 x 5.
constexpr int32_t fairnessBoards = 10000;
constexpr int32_t centreX = 15, centreY = 7;

void reportShares(benchmark::State& state, const std::vector<int32_t>& minesAt) {
  double lowest = 1, highest = 0;
  for (int32_t y = 0; y < expert.height; ++y) {
    for (int32_t x = 0; x < expert.width; ++x) {
      if (std::abs(x - centreX) <= 2 && std::abs(y - centreY) <= 2) continue;
      const double share = minesAt[static_cast<size_t>(y * expert.width + x)] / double{fairnessBoards};
      lowest = std::min(lowest, share);
      highest = std::max(highest, share);
    }
  }
  state.counters["highest_share"] = highest;
  state.counters["lowest_share"] = lowest;
  state.counters["spread"] = lowest > 0 ? highest / lowest : 0;
}

void BM_Fairness_NoGuess(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<int32_t> minesAt(expert.width * expert.height, 0);
    for (int32_t board = 1; board <= fairnessBoards; ++board) {
      const auto layout = game::generateNoGuess(requestFor(expert, centreX, centreY, static_cast<uint64_t>(board)));
      if (!layout) continue;
      for (size_t cell = 0; cell < minesAt.size(); ++cell) minesAt[cell] += layout->mines[cell];
    }
    reportShares(state, minesAt);
  }
}

void BM_Fairness_Plain(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<int32_t> minesAt(expert.width * expert.height, 0);
    for (int32_t board = 1; board <= fairnessBoards; ++board) {
      auto game = game::minesweeper::newgameclassic(expert.width, expert.height, expert.mines, 0, services);
      game->random.seed(static_cast<uint32_t>(board) * 7919u);
      game->placeminesclassic(centreX, centreY);
      for (int32_t y = 0; y < expert.height; ++y) {
        for (int32_t x = 0; x < expert.width; ++x) {
          minesAt[static_cast<size_t>(y * expert.width + x)] += game->getgrid(x / 5, y / 5)->map[x % 5][y % 5].mine;
        }
      }
    }
    reportShares(state, minesAt);
  }
}

BENCHMARK_CAPTURE(BM_NoGuess, beginner, beginner)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NoGuess, intermediate, intermediate)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NoGuess, expert, expert)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NoGuess, wrap, wrapAround)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NoGuess3BV, expert, expert)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NoGuess3BV, expert16, expert16)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlainPlacement, expert, expert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Hint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fairness_NoGuess)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fairness_Plain)->Iterations(1)->Unit(benchmark::kMillisecond);

// Repeated, and compared by their medians: the machines these run on are shared.
BENCHMARK(BM_OpenClassic)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OpenFlatGrid)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OpenWrap)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_InfiniteChunks)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_InfiniteChunksCached)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SaveGame)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
// A saved game holds at most 82,013 chunks (a diamond of 202 steps from a
// game started at the lowest level), so the spiral stops at the largest
// square inside it; the ratios scale it per chunk.
BENCHMARK(BM_LoadGame)->Arg(loadGameChunks)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_Figures, expert, 1)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_LoadHistory)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_OpenStatistics)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SortStatistics)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_HistoryBytes, expert, true)->Iterations(1);
BENCHMARK_CAPTURE(BM_HistoryBytes, expert_nopath, false)->Iterations(1);

void printFigure(const char* label, double value, const char* reference, double referenceValue) {
  if (value < 0 || referenceValue <= 0) {
    std::fprintf(stderr, "%s: not measured\n", label);
    return;
  }
  std::fprintf(stderr, "%s: %.0f (%s %.0f, ratio %.1f)\n", label, value, reference, referenceValue,
               value / referenceValue);
}

// No target here: the target is the peer's time per board (bench/noguess_vs_peer.sh).
void printNoGuessFigures(const bench::RatioReporter& reporter) {
  const double plain = reporter.counter("BM_PlainPlacement/expert", "per_board_ns");
  for (const char* preset : {"beginner", "intermediate", "expert", "wrap"}) {
    const std::string run = std::string("BM_NoGuess/") + preset;
    printFigure((run + " per_board_ns").c_str(), reporter.counter(run, "per_board_ns"), "plain expert", plain);
    printFigure((run + " p99_board_ns").c_str(), reporter.counter(run, "p99_board_ns"), "plain expert", plain);
  }
  for (const char* preset : {"expert", "expert16"}) {
    const std::string run = std::string("BM_NoGuess3BV/") + preset;
    const double noGuess = reporter.counter(run, "mean_3bv_noguess");
    const double solvable = reporter.counter(run, "mean_3bv_uniform_solved");
    if (noGuess < 0 || solvable <= 0) continue;
    std::fprintf(stderr, "%s mean 3BV over %d boards: no-guess %.2f, uniform boards the solver opens %.2f "
                 "(ratio %.4f, target within 1 %%; difference %.2f, its standard error %.2f)\n",
                 preset, difficultyBoards, noGuess, solvable, noGuess / solvable, noGuess - solvable,
                 reporter.counter(run, "stderr_difference"));
  }
  printFigure("BM_Hint/expert per_hint_ns", reporter.counter("BM_Hint", "per_hint_ns"), "no-guess expert board",
              reporter.counter("BM_NoGuess/expert", "per_board_ns"));
  const double noGuessSpread = reporter.counter("BM_Fairness_NoGuess", "spread");
  const double plainSpread = reporter.counter("BM_Fairness_Plain", "spread");
  if (noGuessSpread > 0 && plainSpread > 0) {
    std::fprintf(stderr, "expert mine share highest / lowest: no-guess %.3f (%.4f / %.4f), plain %.3f (%.4f / %.4f)\n",
                 noGuessSpread, reporter.counter("BM_Fairness_NoGuess", "highest_share"),
                 reporter.counter("BM_Fairness_NoGuess", "lowest_share"), plainSpread,
                 reporter.counter("BM_Fairness_Plain", "highest_share"),
                 reporter.counter("BM_Fairness_Plain", "lowest_share"));
  }
}

// A recorded game: a thousand moves as a player makes them, reveals and
// chords that open cells, marks that cycle, clicks on open cells, and never
// a mine, so that every move is played on a game still going.
constexpr size_t recordedMoves = 1000;

game::BoardKind kindOf(bool infinite) { return infinite ? game::BoardKind::endless(10) : game::expertBoard.kind(); }

std::unique_ptr<game::minesweeperindex> newGame(bool infinite) {
  if (infinite) return game::minesweeper::newgame(5, 5, 10, game::modeInfinite, services);
  return game::minesweeper::newgameclassic(30, 15, 99, 0, services);
}

game::cell* cellAt(game::minesweeperindex& game, int32_t x, int32_t y) {
  game::minesweeper* chunk = game.getgrid(game::floorDiv(x, 5), game::floorDiv(y, 5));
  return chunk ? &chunk->map[game::floorMod(x, 5)][game::floorMod(y, 5)] : nullptr;
}

const std::vector<game::Move>& recordedGame(bool infinite) {
  static std::vector<game::Move> recorded[2];
  std::vector<game::Move>& moves = recorded[infinite ? 1 : 0];
  if (!moves.empty()) return moves;
  auto game = newGame(infinite);
  std::mt19937 random(99);
  const int32_t reach = infinite ? 20 : 0;
  std::uniform_int_distribution<int32_t> across(-reach, infinite ? reach : 29), down(-reach, infinite ? reach : 14);
  const auto record = [&](game::Action action, int32_t x, int32_t y) {
    const game::Move move{action, x, y, 0, game::MoveSource::Replay};
    game->play(move);
    moves.push_back(move);
  };
  if (!infinite) record(game::Action::Reveal, 15, 7);
  while (moves.size() < recordedMoves) {
    const int32_t x = across(random), y = down(random);
    const game::cell* c = cellAt(*game, x, y);
    if (!c) continue;
    // Near the end of a classic board, only moves that cannot end it.
    const bool closing = !infinite && game->totalcells <= 80;
    if (c->uncovered) {
      if (!closing || c->minearound == 0) record(game::Action::Chord, x, y);
    } else if (c->mine) {
      record(game::Action::Mark, x, y);
    } else if (!closing) {
      record(game::Action::Reveal, x, y);
    }
  }
  return moves;
}

// Hears every move, as a listener of the session would.
class CountingListener : public app::GameListener {
 public:
  void movePlayed(const game::minesweeperindex&, const game::Move&, const game::MoveResult& result) override {
    opened += result.opened;
  }
  int64_t opened = 0;
};

void BM_PlayMoves(benchmark::State& state, bool infinite) {
  const std::vector<game::Move>& moves = recordedGame(infinite);
  CountingListener listener;
  app::GameSession session(services, nullptr);
  session.addListener(listener);
  double perMoveNs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.start(kindOf(infinite));
    state.ResumeTiming();
    const double start = cpuNanos();
    for (const game::Move& move : moves) session.play(move, true);
    perMoveNs += (cpuNanos() - start) / static_cast<double>(moves.size());
  }
  if (session.game().gameover != 0) state.SkipWithError("the recorded game ended");
  state.counters["per_move_ns"] = benchmark::Counter(perMoveNs, benchmark::Counter::kAvgIterations);
}

// The same moves as the shell made them before: one click per pass on the
// pixel at the cell's top left, each followed by the win check.
void BM_PixelMoves(benchmark::State& state, bool infinite) {
  const std::vector<game::Move>& moves = recordedGame(infinite);
  double perMoveNs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = newGame(infinite);
    state.ResumeTiming();
    const double start = cpuNanos();
    for (const game::Move& move : moves) {
      game->action(move.x * game::cellPixels, move.y * game::cellPixels, move.action, true);
      game->checkwin();
    }
    perMoveNs += (cpuNanos() - start) / static_cast<double>(moves.size());
    state.PauseTiming();
    game->disamantle();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["per_move_ns"] = benchmark::Counter(perMoveNs, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(BM_PlayMoves, expert, false)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_PixelMoves, expert, false)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_PlayMoves, infinite, true)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK_CAPTURE(BM_PixelMoves, infinite, true)->Unit(benchmark::kMicrosecond)->Repetitions(5);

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
  RatioReporter::printRatio("per_chunk_ns cached 100000 / uncached 100000",
                            reporter.counter("BM_InfiniteChunksCached/100000", "per_chunk_ns"),
                            reporter.counter("BM_InfiniteChunks/100000", "per_chunk_ns"), 1.5);
  RatioReporter::printRatio("heap_bytes_per_chunk cached 100000 (bytes)",
                            reporter.counter("BM_InfiniteChunksCached/100000", "heap_bytes_per_chunk"), 1.0, 3000);
  const double making = reporter.realTime("BM_InfiniteChunks/100000");
  RatioReporter::printRatio("SaveGame/100000 / InfiniteChunks/100000", reporter.realTime("BM_SaveGame/100000"), making,
                            3.0);
  const double loading = reporter.realTime("BM_LoadGame/40000") * (100000.0 / loadGameChunks);
  RatioReporter::printRatio("LoadGame/100000 (40000 scaled) / InfiniteChunks/100000", loading, making, 3.0);
  RatioReporter::printRatio("LoadHistory/10000 / LoadGame/100000 (40000 scaled)",
                            reporter.realTime("BM_LoadHistory/10000"), loading, 3.0);
  RatioReporter::printRatio("OpenStatistics/100000 / LoadHistory/10000", reporter.realTime("BM_OpenStatistics/100000"),
                            reporter.realTime("BM_LoadHistory/10000"), 1.0);
  RatioReporter::printRatio("OpenStatistics/100000 heap bytes per game",
                            reporter.counter("BM_OpenStatistics/100000", "heap_bytes_per_game"), 1.0, 200);
  RatioReporter::printRatio("SortStatistics/100000 / one 60 Hz frame (16.667 ms)",
                            reporter.realTime("BM_SortStatistics/100000"), 16.667, 1.0);
  RatioReporter::printRatio("HistoryBytes/expert bytes_per_game",
                            reporter.counter("BM_HistoryBytes/expert", "bytes_per_game"), 1.0, 2048);
  RatioReporter::printRatio("HistoryBytes/expert_nopath bytes_per_game",
                            reporter.counter("BM_HistoryBytes/expert_nopath", "bytes_per_game"), 1.0, 2048);
  printFigure("BM_Figures/expert per_game_ns", reporter.counter("BM_Figures/expert", "per_game_ns"),
              "OpenFlatGrid 200 x 200 ns", flat * 1000);
  for (const char* board : {"expert", "infinite"}) {
    const std::string label = std::string("per_move_ns PlayMoves / PixelMoves ") + board;
    RatioReporter::printRatio(label.c_str(), reporter.counter(std::string("BM_PlayMoves/") + board, "per_move_ns"),
                              reporter.counter(std::string("BM_PixelMoves/") + board, "per_move_ns"), 1.1);
  }
  printNoGuessFigures(reporter);
  return 0;
}
