#include "app/windows/board_id_fault_text.h"

namespace app {
namespace {

const char* causeOf(game::BoardIdFault fault) {
  using enum game::BoardIdFault;
  switch (fault) {
    case None: return "";
    case Empty: return "No board ID was given.";
    case Truncated: return "The board ID is cut short: part of it is missing.";
    case Junk: return "The board ID holds characters or parts that no board ID has.";
    case UnknownKind:
      return "The board ID starts with a kind of board this copy of the game does not know "
             "(it may come from a later version).";
    case BadChecksum: return "The board ID's check letters do not match: a character was mistyped or changed.";
    case BadSize: return "The board ID's board is too small or too large: each side must be 5 to 200 cells.";
    case TooManyMines: return "The board ID's board holds more mines than its size leaves room for.";
    case BadSeed: return "The board ID's seed is not one the game can draw mines from.";
    case MinesDoNotMatch: return "The board ID's layout holds another number of mines than it says.";
    case StartOnMine: return "The board ID's start cell is a mine or lies off the board.";
  }
  return "";
}

}  // namespace

std::string boardIdFaultText(game::BoardIdFault fault) {
  return std::string("This board ID cannot be played. ") + causeOf(fault);
}

}  // namespace app
