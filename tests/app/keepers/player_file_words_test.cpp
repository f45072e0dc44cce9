// The messages the player reads about the records and last-game files, word
// for word, for each kind of trouble the file or its folder can be in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/keepers/file_fault_text.h"
#include "app/keepers/last_game.h"
#include "app/keepers/player_records.h"
#include "app/shell_fixture.h"
#include "game/board/minesweeper.h"
#include "game/kept/records.h"
#include "support/file_kinds.h"

namespace apptest {
namespace {

const std::string recordsStart = "minesweeper-orlendis records 1\n";
const std::string recordsKept = "Every record that could be read in it is kept.";
const std::string gameKept = "The game goes on without it.";

struct Case {
  const char* what;
  std::function<void(const fs::path& file)> make;
  std::string damage;  // what the message says is wrong with the file
};

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  testsupport::writeBytes(file.string(), std::vector<unsigned char>(text.begin(), text.end()));
}

std::function<void(const fs::path&)> records(const std::string& lines) {
  return [lines](const fs::path& file) { writeText(file, recordsStart + lines); };
}

std::function<void(const fs::path&)> ofKind(testsupport::FileKind kind) {
  return [kind](const fs::path& file) {
    fs::create_directories(file.parent_path());
    testsupport::makeFileKind(kind, file.string(), {});
  };
}

std::string damagedText(const fs::path& file, const std::string& damage, const std::string& after) {
  return "The file " + file.string() + " cannot be used (" + damage + "). It has been moved aside as " +
         file.string() + ".damaged.1. " + after;
}

// Each case's file, read by `read` in a fresh run, is told once, set aside.
void expectEachTold(std::span<const Case> cases, const char* name, const std::string& after,
                    const std::function<void(gui::Gui&)>& read) {
  for (const Case& c : cases) {
    WorkingDirectory directory;
    const fs::path file = directory.gameData() / name;
    c.make(file);
    fake::FakeGui fake;
    read(fake);
    ASSERT_EQ(fake.notices.size(), 1u) << c.what;
    EXPECT_EQ(fake.notices[0], damagedText(file, c.damage, after)) << c.what;
  }
}

TEST(PlayerFileWords, ADamagedRecordsFileIsToldWithItsCause) {
  const Case cases[] = {
      {"four words", records("time beginner 10\n"), "line 2: expected four words"},
      {"kind", records("time novice 1000 2025-03-14\n"), "line 2: unknown board kind"},
      {"date", records("time beginner 1000 2023-02-29\n"), "line 2: bad date"},
      {"record", records("best beginner 1000 2025-03-14\n"), "line 2: unknown record"},
      {"time", records("time beginner -1 2025-03-14\n"), "line 2: bad time"},
      {"infinite time", records("time infinite-10 1000 2025-03-14\n"), "line 2: a time for an infinite game"},
      {"value", records("score infinite-10 x 2025-03-14\n"), "line 2: bad value"},
      {"classic score", records("score beginner 1000 2025-03-14\n"), "line 2: a score for a classic board"},
      {"twice", records("level infinite-10 9 2025-03-14\nlevel infinite-10 8 2025-03-15\n"),
       "line 3: the same best twice"},
      {"many lines", records("time x\nscore beginner 1 2025-03-14\nx\n"), "line 2: expected four words (3 damaged lines)"},
      {"no header", [](const fs::path& file) { writeText(file, "P1\n"); }, "line 1: not a records file"},
      {"version", [](const fs::path& file) { writeText(file, "minesweeper-orlendis records 02x\n"); },
       "unsupported records version 02x"},
      {"too large",
       [](const fs::path& file) { writeText(file, recordsStart + std::string(game::largestRecordsText, '#')); },
       "File too large"},
      {"a FIFO", ofKind(testsupport::FileKind::Fifo), "Not a regular file"},
      {"a folder", ofKind(testsupport::FileKind::Folder), "Is a directory"},
  };
  expectEachTold(cases, "records", recordsKept, [](gui::Gui& gui) { app::PlayerRecords(gui).load(); });
}

std::function<void(const fs::path&)> bytes(std::vector<unsigned char> content) {
  return [content](const fs::path& file) {
    fs::create_directories(file.parent_path());
    testsupport::writeBytes(file.string(), content);
  };
}

std::vector<unsigned char> savedGameHeader(uint32_t version, uint32_t length, uint32_t checksum) {
  std::vector<unsigned char> header = {'M', 'O', 'S', 'G', 'A', 'M', 'E', '\n'};
  for (uint32_t word : {version, length, checksum}) {
    for (int i = 0; i < 4; ++i) header.push_back(static_cast<unsigned char>(word >> (8 * i)));
  }
  return header;
}

TEST(PlayerFileWords, ADamagedLastGameIsToldWithItsCause) {
  const Case cases[] = {
      {"not a game", bytes({'n', 'o', 't'}), "not a saved game"},
      {"version", bytes(savedGameHeader(7, 0, 0)), "unsupported saved game version 7"},
      {"length", bytes(savedGameHeader(1, 5, 0)), "wrong length"},
      {"a FIFO", ofKind(testsupport::FileKind::Fifo), "Not a regular file"},
  };
  expectEachTold(cases, "last-game", gameKept, [](gui::Gui& gui) { app::LastGame(gui).takeOut(game::Services{}); });
}

TEST(PlayerFileWords, AFileThatCannotBeSavedIsToldWithItsCause) {
  WorkingDirectory directory;
  const fs::path file = directory.gameData() / "last-game";
  fs::create_directories(file);
  fs::create_directories(file / "inside");
  fake::FakeGui fake;
  const game::Services services{[] { return 0u; }, nullptr, 1u};
  app::LastGame(fake).keep(*game::minesweeper::newgameclassic(9, 9, 10, 0, services), {});
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_EQ(fake.notices[0], "The file " + file.string() + " could not be saved: Is a directory");
}

// The causes no test above meets through a real file, and the reader's
// causes whose files are costly to make, word for word.
TEST(PlayerFileWords, EachCauseHasItsWords) {
  using game::RecordsCause;
  using game::SavedGameCause;
  struct Words {
    app::FileDamage damage;
    std::string text;
  };
  const Words table[] = {
      {storage::Status::fromErrno(EACCES), "Permission denied"},
      {storage::Status::lockHeld(), "another copy of the game holds it"},
      {storage::Status::largerThanAllowed(64), "larger than the game reads (64 bytes)"},
      {storage::Status::tooManyDamagedCopies(1000), "there are already 1000 damaged copies beside it"},
      {storage::Status::notAFolder(), "it is not a folder"},
      {storage::Status::linkToNowhere("/nowhere"), "it is a link to /nowhere, which does not exist"},
      {game::RecordsFault{RecordsCause::MoreThanTenTimes, 12, 1, {}}, "line 12: more than ten times"},
      {game::RecordsFault{RecordsCause::TooManyBoardKinds, 4098, 1, {}}, "line 4098: too many board kinds"},
      {game::RecordsFault{RecordsCause::SameBestTwice, 3, 2, {}}, "line 3: the same best twice (2 damaged lines)"},
      {game::RecordsFault{RecordsCause::TooLarge, 0, 0, {}}, "too large for a records file"},
      {game::SavedGameFault{SavedGameCause::UnknownVersion, 0}, "unsupported saved game version 0"},
      {game::SavedGameFault{SavedGameCause::ChecksumMismatch, 0}, "checksum mismatch"},
      {game::SavedGameFault{SavedGameCause::ChunkOutsideTheBoard, 0}, "chunk outside the board"},
      {game::SavedGameFault{SavedGameCause::TooLarge, 0}, "larger than any game"},
      {game::SavedGameFault{SavedGameCause::SafeCellCountMismatch, 0}, "safe cell count does not match the cells"},
      {app::HistoryDamage{game::HistoryFileFault::UnknownVersion, 3, {}}, "history file version 3 is not known"},
      {app::HistoryDamage{game::HistoryFileFault::None, 0, {{game::HistoryProblem::Kind::TornLastEntry, 40, 0, game::EntryFault::None, 0}}},
       "incomplete last entry at byte 40 dropped"},
  };
  for (const Words& words : table) EXPECT_EQ(app::damageText(words.damage), words.text);
}

TEST(PlayerFileWords, AFileThatCannotBeMovedAsideIsLeftAsItIs) {
  storage::Outcome outcome;
  outcome.refused = true;
  outcome.asideStatus = storage::Status::tooManyDamagedCopies(1000);
  EXPECT_EQ(app::damagedFileText("/data/records", game::RecordsFault{game::RecordsCause::BadDate, 2, 1, {}}, outcome,
                                 recordsKept),
            "The file /data/records cannot be used (line 2: bad date). It could not be moved aside (there are already "
            "1000 damaged copies beside it) and is left as it is. " +
                recordsKept);
}

}  // namespace
}  // namespace apptest
