// Entries keep where their board came from, its ID and its ZiNi in the
// summary (version 5); entries of version 4 still read, without them.
#include <gtest/gtest.h>

#include "game/kept/history_format.h"
#include "game/kept/zini.h"
#include "../layouts.h"

namespace game::testing {
namespace {

GameRecord smallBeginner() {
  GameRecord game;
  game.kind = "beginner";
  game.startedAt = 1'765'700'000;
  game.result = GameResult::Won;
  game.playedMs = 4321;
  game.layout = randomLayout(9, 9, 10, false, 3);
  game.moves = {{Action::Reveal, 4, 4, 0, MoveSource::Mouse}, {Action::Mark, 0, 0, 900, MoveSource::Mouse}};
  game.pointer = {{0, 72, 70, PointerEvent::LeftDown}, {90, 72, 70, PointerEvent::LeftUp}};
  return game;
}

std::vector<uint8_t> payloadOf(const GameRecord& game) {
  const std::vector<uint8_t> entry = encodeHistoryEntry(game);
  return {entry.begin() + historyFrameHeadBytes, entry.end()};
}

// smallBeginner() as version 4 wrote it.
const std::vector<uint8_t> version4Payload = {
    0x04, 0x1d, 0x08, 0x62, 0x65, 0x67, 0x69, 0x6e, 0x6e, 0x65, 0x72, 0xc0, 0xc6, 0xf3, 0x93, 0x0d, 0x00, 0x04,
    0xe1, 0x21, 0x00, 0x09, 0x09, 0x0a, 0x12, 0x00, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x02,
    0xc1, 0x01, 0x19, 0x00, 0x01, 0x00, 0x00, 0x00, 0xab, 0x16, 0x0f, 0xbd, 0x81, 0x51, 0x34, 0xd8, 0xe3, 0xb1,
    0x61, 0x83, 0xc8, 0x00, 0x00};

TEST(HistoryBoardOrigin, AVersion4EntryReadsWithoutAnOrigin) {
  const EntryDecode read = decodeHistoryPayload(version4Payload);
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault);
  EXPECT_EQ(*read.game, smallBeginner());
  const SummaryDecode summary = decodeHistorySummary(version4Payload);
  ASSERT_TRUE(summary.summary);
  EXPECT_FALSE(summary.workedOut);
  GameSummary expected = summaryOf(smallBeginner());
  expected.zini = 0;  // not kept then
  expected.marked = expected.rightClicks > 0;  // all an older entry tells
  EXPECT_EQ(*summary.summary, expected);
}

TEST(HistoryBoardOrigin, EachOriginComesBackWithItsIdAndZiNi) {
  const std::pair<BoardOrigin, std::string> origins[] = {
      {{BoardSource::New}, "S-9x9x10-1-ABC"},
      {{BoardSource::FromId}, "L-9x9x10-0000-XYZ"},
      {{BoardSource::Daily, 20801}, "L-9x9x10-0000-QRS"},
      {{BoardSource::Daily, -3}, ""},
  };
  for (const auto& [origin, id] : origins) {
    GameRecord game = smallBeginner();
    game.origin = origin;
    game.boardId = id;
    const std::vector<uint8_t> payload = payloadOf(game);
    ASSERT_EQ(payload[0], 5);
    const EntryDecode read = decodeHistoryPayload(payload);
    ASSERT_TRUE(read.game);
    EXPECT_EQ(*read.game, game);
    const SummaryDecode summary = decodeHistorySummary(payload);
    ASSERT_TRUE(summary.summary);
    EXPECT_EQ(summary.summary->origin, origin);
    EXPECT_EQ(summary.summary->boardId, id);
    EXPECT_EQ(summary.summary->zini, ziniOf(game.layout).greedy);
    EXPECT_GT(summary.summary->zini, 0);
  }
}

TEST(HistoryBoardOrigin, RefusesAnOriginNoWriterMade) {
  GameSummary summary = summaryOf(smallBeginner());
  summary.boardId = "S-9x9x10-1-ABC";
  const std::vector<uint8_t> good = encodeSummary(summary);
  ASSERT_TRUE(decodeSummary(good));
  // The origin follows the board's fields: source, ID length, ID, ZiNi, play flags.
  const size_t source = good.size() - 1 - 1 - 1 - summary.boardId.size() - 1;
  ASSERT_EQ(good[source], 0);
  std::vector<uint8_t> unknownSource = good;
  unknownSource[source] = 3;
  std::vector<uint8_t> spaceInId = good;
  spaceInId[source + 2] = ' ';
  std::vector<uint8_t> unknownPlayFlag = good;
  unknownPlayFlag.back() = 2;
  std::vector<uint8_t> cut = good;
  cut.pop_back();
  for (const auto& bytes : {unknownSource, spaceInId, unknownPlayFlag, cut}) EXPECT_FALSE(decodeSummary(bytes));
}

}  // namespace
}  // namespace game::testing
