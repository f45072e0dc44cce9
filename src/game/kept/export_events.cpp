/*
 * Turns a game's moves and pointer path into one ordered list of mouse and board events, replaying
 * the moves on a PlainBoard to learn which cells each move changed. With a kept path, the path
 * sampled every pointerStepMs is merged with the moves by time, and a mouse-made move adds only
 * its board events. Moves from keys or hints, and every move of a game kept without a path, get a
 * press and a release of their own. Preset flags are left out here.
 */
#include "game/kept/export_events.h"

#include <span>

#include "game/kept/plain_board.h"
#include "game/kept/pointer_curve.h"

namespace game {
namespace {

class EventList {
 public:
  explicit EventList(const GameRecord& game) : layout_(game.layout), board_(game.layout, game.questionMarks) {}

  void mouse(const PointerSample& sample) { events_.push_back({true, sample}); }
  void play(const Move& move);
  // A press and a release at the middle of the move's cell; a mark happens
  // at the press, the others at the release.
  void pressFor(const Move& move);
  std::vector<ExportEvent>& events() { return events_; }

 private:
  // A reference to the game's layout, so the record must outlive the list.
  const MineField& layout_;
  PlainBoard board_;
  std::vector<ExportEvent> events_;
};

// Each changed cell gives one board event: an opened cell shows a blast or a number with its clue,
// and a flag or question mark shows as such; any other cell stays Closed.
void EventList::play(const Move& move) {
  board_.play(move);
  for (const int32_t cell : board_.changed()) {
    ExportEvent event;
    event.mouse = false;
    event.cell = cell;
    if (board_.opened()[static_cast<size_t>(cell)] != 0) {
      event.shows = layout_.mines[static_cast<size_t>(cell)] != 0 ? CellShows::Blast : CellShows::Number;
      event.number = board_.clue(cell);
    } else if (board_.flagged(cell)) {
      event.shows = CellShows::Flag;
    } else if (board_.questioned(cell)) {
      event.shows = CellShows::Question;
    }
    events_.push_back(event);
  }
}

void EventList::pressFor(const Move& move) {
  const int32_t x = cellMiddle(move.x), y = cellMiddle(move.y);
  const PointerEvent down = move.action == Action::Reveal ? PointerEvent::LeftDown
                            : move.action == Action::Mark ? PointerEvent::RightDown
                                                          : PointerEvent::MiddleDown;
  // Takes the enumerator right after the press to be its release.
  const auto up = static_cast<PointerEvent>(static_cast<uint8_t>(down) + 1);
  mouse({move.time, x, y, down});
  if (move.action == Action::Mark) {
    play(move);
    mouse({move.time, x, y, up});
  } else {
    mouse({move.time, x, y, up});
    play(move);
  }
}

}  // namespace

std::vector<ExportEvent> exportEventsOf(const GameRecord& game, uint32_t pointerStepMs) {
  EventList list(game);
  const auto moves = std::span(game.moves).subspan(std::min<size_t>(game.preflags, game.moves.size()));
  if (game.pointer.empty()) {
    for (const Move& move : moves) list.pressFor(move);
    return std::move(list.events());
  }
  // Each move's board events come after the last mouse event up to its time.
  const std::vector<PointerSample> path = pointerEvery(game.pointer, pointerStepMs);
  auto sample = path.begin();
  for (const Move& move : moves) {
    // Samples at exactly the move's time come before the move's board events.
    for (; sample != path.end() && sample->time <= move.time; ++sample) list.mouse(*sample);
    if (move.source == MoveSource::Mouse) {
      list.play(move);
    } else {
      list.pressFor(move);
    }
  }
  for (; sample != path.end(); ++sample) list.mouse(*sample);
  return std::move(list.events());
}

std::vector<PointerSample> exportedPath(const GameRecord& game, uint32_t pointerStepMs) {
  std::vector<PointerSample> path;
  for (const ExportEvent& event : exportEventsOf(game, pointerStepMs)) {
    if (event.mouse) path.push_back(event.pointer);
  }
  return path;
}

}  // namespace game
