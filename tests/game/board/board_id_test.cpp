#include "game/board/board_id.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

MineField fieldOf(int32_t width, int32_t height, bool wrap, const std::vector<int32_t>& mineCells) {
  MineField field{{width, height, wrap}, std::vector<uint8_t>(static_cast<size_t>(width * height), 0)};
  for (const int32_t cell : mineCells) field.mines[static_cast<size_t>(cell)] = 1;
  return field;
}

BoardId largestLaidOut() {
  MineField field = fieldOf(200, 200, false, {});
  for (size_t cell = 3; cell < field.mines.size(); cell += 7) field.mines[cell] = 1;
  return laidOutBoardId(field, 1, 0, true);
}

TEST(BoardId, EveryFormReadsBackAsWritten) {
  const std::vector<BoardId> ids{
      seededBoardId({9, 9, false}, 10, 1),
      seededBoardId({30, 16, false}, 99, 2147483646),
      seededBoardId({12, 12, true}, 20, 123456789),
      laidOutBoardId(fieldOf(5, 5, false, {0, 24}), 2, 2, false),
      laidOutBoardId(fieldOf(9, 9, false, {0, 1, 2, 80}), 8, 7, true),
      laidOutBoardId(fieldOf(7, 6, true, {5, 40}), 0, 0, true),
      largestLaidOut(),
  };
  for (const BoardId& id : ids) {
    const std::string text = boardIdText(id);
    SCOPED_TRACE(text.substr(0, 40));
    const BoardIdRead read = parseBoardId(text);
    EXPECT_EQ(read.fault, BoardIdFault::None);
    EXPECT_EQ(read.id, id);
  }
}

// The form is what two copies of the game exchange, so it is pinned.
TEST(BoardId, WritesTheDocumentedText) {
  EXPECT_EQ(boardIdText(seededBoardId({30, 16, false}, 99, 123456789)), "S-30x16x99-3NQK8N-DPF");
  EXPECT_EQ(boardIdText(seededBoardId({12, 12, true}, 20, 31)), "SW-12x12x20-Z-YBD");
  // Start cell 12 (0x000C), then the bits of the mines at cells 0 and 24:
  // 00 0C 80 00 00 80 in 5-bit digits.
  EXPECT_EQ(boardIdText(laidOutBoardId(fieldOf(5, 5, false, {0, 24}), 2, 2, true)), "LN-5x5x2-00680000G0-R62");
}

TEST(BoardId, ReadsWhatCopyAndPasteMakeOfIt) {
  const BoardId id = seededBoardId({30, 16, false}, 99, 123456789);
  for (const std::string text : {"s-30X16x99-3nqk8n-dpf", "  S-30x16x99-\n3NQK8N-DPF\r\n", "S-30x16x99-3NQK8N -DPF",
                                 "S-30x16x99-3NQK8N-DPF\t"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseBoardId(text).id, id);
  }
  // Crockford's look-alikes: O for 0, I and L for 1.
  const BoardId laid = laidOutBoardId(fieldOf(5, 5, false, {0, 24}), 2, 2, true);
  EXPECT_EQ(parseBoardId("LN-5x5x2-OO68OOOOGO-R62").id, laid);
  EXPECT_EQ(parseBoardId(boardIdText(seededBoardId({9, 9, false}, 10, 1))).id,
            parseBoardId(std::string("S-9x9x10-I-") + boardIdText(seededBoardId({9, 9, false}, 10, 1)).substr(11)).id);
}

std::string signedText(BoardId id) { return boardIdText(id); }

TEST(BoardId, TellsWhyATextIsNoBoard) {
  const std::string good = boardIdText(seededBoardId({9, 9, false}, 10, 77));
  std::string wrongCheck = good;
  wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
  std::string changedMines = good;
  changedMines.replace(changedMines.find("x10"), 3, "x11");
  BoardId shortLayout = laidOutBoardId(fieldOf(5, 5, false, {0}), 2, 2, false);
  shortLayout.layout.resize(8);
  BoardId wrongCount = laidOutBoardId(fieldOf(5, 5, false, {0, 1}), 2, 2, false);
  wrongCount.mines = 3;
  const struct {
    const char* name;
    std::string text;
    BoardIdFault fault;
  } cases[] = {
      {"empty", "", BoardIdFault::Empty},
      {"only spaces", " \n\t", BoardIdFault::Empty},
      {"no check", good.substr(0, good.rfind('-')), BoardIdFault::Truncated},
      {"check cut", good.substr(0, good.size() - 1), BoardIdFault::Truncated},
      {"just a word", "hello", BoardIdFault::Truncated},
      {"a part too many", good + "-0", BoardIdFault::Junk},
      {"stray character", "S-9x9x10-2!-ABC", BoardIdFault::Junk},
      {"check not base 32", good.substr(0, good.size() - 1) + "U", BoardIdFault::Junk},
      {"unknown kind", "Q" + good.substr(1), BoardIdFault::UnknownKind},
      {"seeded no-guess", "SN" + good.substr(1), BoardIdFault::UnknownKind},
      {"wrong check", wrongCheck, BoardIdFault::BadChecksum},
      {"changed after signing", changedMines, BoardIdFault::BadChecksum},
      {"too narrow", signedText(seededBoardId({4, 9, false}, 3, 5)), BoardIdFault::BadSize},
      {"too high", signedText(seededBoardId({9, 201, false}, 3, 5)), BoardIdFault::BadSize},
      {"too many mines", signedText(seededBoardId({9, 9, false}, 65, 5)), BoardIdFault::TooManyMines},
      {"negative mines", signedText(seededBoardId({9, 9, false}, -1, 5)), BoardIdFault::Junk},
      {"seed zero", signedText(seededBoardId({9, 9, false}, 10, 0)), BoardIdFault::BadSeed},
      {"seed past the states", signedText(seededBoardId({9, 9, false}, 10, 2147483647)), BoardIdFault::BadSeed},
      {"layout cut short", signedText(shortLayout), BoardIdFault::Truncated},
      {"mines do not match", signedText(wrongCount), BoardIdFault::MinesDoNotMatch},
      {"start on a mine", signedText(laidOutBoardId(fieldOf(5, 5, false, {12}), 2, 2, false)),
       BoardIdFault::StartOnMine},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const BoardIdRead read = parseBoardId(each.text);
    EXPECT_EQ(read.fault, each.fault);
    EXPECT_FALSE(read.id);
  }
}

}  // namespace
}  // namespace game
