#include "game/kept/rmv_buttons.h"

#include <algorithm>
#include <span>

namespace game::rmv {
namespace {

int32_t floorDiv(int32_t a, int32_t b) {
  const int32_t q = a / b;
  return q * b > a ? q - 1 : q;
}

// Turns the buttons of the mouse events into moves, as the program that
// recorded them did.
class ButtonReader {
 public:
  ButtonReader(std::vector<Move>& moves, const BoardShape& shape, ButtonRules rules)
      : moves_(moves), shape_(shape), rules_(rules) {}

  void press(Event event, int32_t x, int32_t y, uint32_t time);

 private:
  void recordingProgram(Event event, int32_t x, int32_t y, uint32_t time);
  void thisGame(Event event, int32_t x, int32_t y, uint32_t time);
  void move(Action action, int32_t x, int32_t y, uint32_t time);
  void startChord();
  void endChord(int32_t x, int32_t y, uint32_t time);

  std::vector<Move>& moves_;
  const BoardShape& shape_;
  ButtonRules rules_;
  bool left_ = false, right_ = false, chording_ = false, chorded_ = false;
  bool anyLeft_ = false;  // a left button event came before
};

void ButtonReader::move(Action action, int32_t x, int32_t y, uint32_t time) {
  const int32_t cx = floorDiv(x, squarePixels), cy = floorDiv(y, squarePixels);
  if (cx < 0 || cx >= shape_.width || cy < 0 || cy >= shape_.height) return;
  moves_.push_back({action, cx, cy, time, MoveSource::Mouse});
}

void ButtonReader::startChord() {
  chording_ = true;
  chorded_ = false;
}

// The first release of a two-button press chords; the second does nothing.
void ButtonReader::endChord(int32_t x, int32_t y, uint32_t time) {
  if (!chorded_) move(Action::Chord, x, y, time);
  chorded_ = true;
  if (!left_ && !right_) chording_ = chorded_ = false;
}

void ButtonReader::press(Event event, int32_t x, int32_t y, uint32_t time) {
  // The press that started the clock is not recorded: its release comes
  // first, at time 0.
  if (event == LeftUp && !anyLeft_) left_ = true;
  if (event == LeftDown || event == LeftUp) anyLeft_ = true;
  if (rules_ == ButtonRules::ThisGame) {
    thisGame(event, x, y, time);
  } else {
    recordingProgram(event, x, y, time);
  }
}

void ButtonReader::recordingProgram(Event event, int32_t x, int32_t y, uint32_t time) {
  switch (event) {
    case LeftDown:
      left_ = true;
      if (right_) startChord();
      break;
    case RightDown:
      if (!left_ && !chording_) move(Action::Mark, x, y, time);
      right_ = true;
      if (left_) startChord();
      break;
    case LeftUp:
      if (!left_) break;
      left_ = false;
      if (chording_) {
        endChord(x, y, time);
      } else {
        move(Action::Reveal, x, y, time);
      }
      break;
    case RightUp:
      if (!right_) break;
      right_ = false;
      if (chording_) endChord(x, y, time);
      break;
    case MiddleUp:
      move(Action::Chord, x, y, time);
      break;
    default:
      break;
  }
}

// As this game's mouse input makes moves from a pass's buttons.
void ButtonReader::thisGame(Event event, int32_t x, int32_t y, uint32_t time) {
  switch (event) {
    case LeftDown:
      left_ = true;
      break;
    case RightDown:
      right_ = true;
      move(Action::Mark, x, y, time);
      break;
    case LeftUp:
      if (!left_) break;
      left_ = false;
      move(Action::Reveal, x, y, time);
      if (right_) move(Action::Chord, x, y, time);
      break;
    case RightUp:
      if (!right_) break;
      right_ = false;
      if (left_) move(Action::Chord, x, y, time);
      break;
    case MiddleUp:
      move(Action::Chord, x, y, time);
      break;
    default:
      break;
  }
}

}  // namespace

Event eventOf(PointerEvent event) {
  switch (event) {
    case PointerEvent::LeftDown: return LeftDown;
    case PointerEvent::LeftUp: return LeftUp;
    case PointerEvent::RightDown: return RightDown;
    case PointerEvent::RightUp: return RightUp;
    case PointerEvent::MiddleDown: return MiddleDown;
    case PointerEvent::MiddleUp: return MiddleUp;
    case PointerEvent::Move: break;
  }
  return MouseMove;
}

std::vector<Move> movesOfPointer(const GameRecord& game, ButtonRules rules) {
  std::vector<Move> moves;
  ButtonReader buttons(moves, game.layout.shape, rules);
  for (const PointerSample& sample : game.pointer) buttons.press(eventOf(sample.event), sample.x, sample.y, sample.time);
  return moves;
}

bool pointerMakesMoves(const GameRecord& game, ButtonRules rules, bool withPreflags) {
  std::vector<Move> byMouse;
  const size_t first = withPreflags ? 0 : std::min<size_t>(game.preflags, game.moves.size());
  for (const Move& move : std::span(game.moves).subspan(first)) {
    if (move.source == MoveSource::Mouse) byMouse.push_back(move);
  }
  // Preflags are kept at time 0 wherever the pointer made them: the moves
  // are told apart by what and where.
  const std::vector<Move> made = movesOfPointer(game, rules);
  return std::equal(made.begin(), made.end(), byMouse.begin(), byMouse.end(),
                    [](const Move& a, const Move& b) { return a.action == b.action && a.x == b.x && a.y == b.y; });
}

bool movesFollowRecordingProgram(const GameRecord& game) {
  if (game.pointer.empty()) return false;
  const auto made = [&](ButtonRules rules) {
    return pointerMakesMoves(game, rules, false) || pointerMakesMoves(game, rules, true);
  };
  return !made(ButtonRules::ThisGame) && made(ButtonRules::RecordingProgram);
}

}  // namespace game::rmv
