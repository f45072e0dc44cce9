// This program's own replay files (a history header and one entry): each
// way they can be wrong is named with the byte it starts at, and a file
// made to be searched, back-to-back frame heads whose sizes reach its end,
// is refused at its first frame instead of searched.
#include "game/kept/replay_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/history_format.h"
#include "../layouts.h"

namespace game::testing {
namespace {

GameRecord wrapGame() {
  GameRecord game;
  game.kind = "custom-wrap";
  game.startedAt = 1'765'432'100;
  game.result = GameResult::Won;
  game.layout = fieldOf({"*...", "....", "...*"}, true);
  game.moves = {{Action::Reveal, 2, 1, 0, MoveSource::Mouse}};
  game.playedMs = 10;
  return game;
}

std::vector<uint8_t> framed(std::span<const uint8_t> payload) {
  ByteWriter out;
  out.append(std::vector<uint8_t>{0xF0, 'M', 'G', 0x0F});
  const auto size = static_cast<uint32_t>(payload.size());
  out.u32le(size), out.u32le(~size), out.u32le(adler32(payload));
  out.append(payload);
  return std::move(out.bytes());
}

struct OwnCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> spoil;
  ReplayCause cause;
  uint64_t offset = 0;
};

class OwnReplayFile : public ::testing::TestWithParam<OwnCase> {};

TEST_P(OwnReplayFile, IsRefusedWithItsCause) {
  std::vector<uint8_t> file = replayFileOf(wrapGame()).bytes;
  GetParam().spoil(file);
  const ReplayRead read = readReplayFile(file);
  EXPECT_FALSE(read.game);
  EXPECT_EQ(read.fault.cause, GetParam().cause);
  EXPECT_EQ(read.fault.offset, GetParam().offset);
}

// The header is 12 bytes, the frame's head 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnReplayFile,
    ::testing::Values(
        OwnCase{"Empty", [](std::vector<uint8_t>& f) { f.clear(); }, ReplayCause::NoGame},
        OwnCase{"HeaderAlone", [](std::vector<uint8_t>& f) { f.resize(12); }, ReplayCause::NoGame},
        OwnCase{"NotOurs", [](std::vector<uint8_t>& f) { f[0] = 'G'; }, ReplayCause::NotReplayFile},
        OwnCase{"LaterFileVersion", [](std::vector<uint8_t>& f) { f[8] = 2; }, ReplayCause::NotReplayFile},
        OwnCase{"CutShort", [](std::vector<uint8_t>& f) { f.pop_back(); }, ReplayCause::TornEntry, 12},
        OwnCase{"CutInItsHead", [](std::vector<uint8_t>& f) { f.resize(20); }, ReplayCause::TornEntry, 12},
        OwnCase{"APayloadByteChanged", [](std::vector<uint8_t>& f) { f.back() ^= 1; }, ReplayCause::DamagedBytes, 12},
        OwnCase{"NoMark", [](std::vector<uint8_t>& f) { f[12] = 0; }, ReplayCause::DamagedBytes, 12},
        OwnCase{"AnEntryThatIsNoGame",
                [](std::vector<uint8_t>& f) {
                  f.resize(12);
                  const std::vector<uint8_t> entry = framed(std::vector<uint8_t>{1, 0});
                  f.insert(f.end(), entry.begin(), entry.end());
                },
                ReplayCause::EntryUnreadable, 12},
        OwnCase{"TwoGames",
                [](std::vector<uint8_t>& f) {
                  const std::vector<uint8_t> entry = encodeHistoryEntry(wrapGame());
                  f.insert(f.end(), entry.begin(), entry.end());
                },
                ReplayCause::MoreThanOneGame},
        OwnCase{"BytesAfterTheGame", [](std::vector<uint8_t>& f) { f.push_back(7); }, ReplayCause::DamagedBytes,
                12 + encodeHistoryEntry(wrapGame()).size()}),
    [](const ::testing::TestParamInfo<OwnCase>& each) { return std::string(each.param.name); });

TEST(OwnReplayFile, ASoundOneReadsBackWhole) {
  const ReplayRead read = readReplayFile(replayFileOf(wrapGame()).bytes);
  ASSERT_TRUE(read.game);
  EXPECT_EQ(*read.game, wrapGame());
}

// Every head passes the size checks and a history search would hash each to
// the end of the file: the work would grow with the square of its size. A
// replay file has one entry, so the first frame decides.
TEST(OwnReplayFile, FrameHeadsToTheEndAreRefusedAtTheFirst) {
  std::vector<uint8_t> file = historyHeader();
  constexpr size_t size = 31u << 20;
  while (file.size() + 16 <= size) {
    const auto left = static_cast<uint32_t>(size - file.size() - 16);
    ByteWriter head;
    head.append(std::vector<uint8_t>{0xF0, 'M', 'G', 0x0F});
    head.u32le(left), head.u32le(~left), head.u32le(0);
    file.insert(file.end(), head.bytes().begin(), head.bytes().end());
  }
  const ReplayRead read = readReplayFile(file);
  EXPECT_EQ(read.fault.cause, ReplayCause::DamagedBytes);
  EXPECT_EQ(read.fault.offset, 12u);
  EXPECT_EQ(read.fault.value, file.size());
}

}  // namespace
}  // namespace game::testing
