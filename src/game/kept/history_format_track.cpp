#include "game/kept/history_format_track.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "game/kept/history_format_coder.h"
#include "game/kept/history_format_pointer.h"
#include "game/kept/history_format_track_stroke.h"
#include "game/kept/pointer_curve.h"

namespace game {
namespace {

constexpr size_t eventKinds = static_cast<size_t>(PointerEvent::MiddleUp) + 1;
constexpr size_t actionKinds = static_cast<size_t>(Action::Chord) + 2;  // and "no move"
constexpr int32_t cellPixels = 16;
// No value a sound stream holds is larger: a delta between 32-bit values,
// or from a cell's middle in pixels.
constexpr int64_t largestStep = int64_t{1} << 40;
// As many moves as the largest entry of version 3 could hold.
constexpr uint64_t largestMoveCount = uint64_t{1} << 22;
// Every item takes three coded decisions or more, each a two-hundredth of a
// bit or more (no probability comes nearer certainty than 2041 in 2048): a
// count beyond this many per byte is damage.
constexpr uint64_t itemsPerByte = 2048;

// Contexts index models by action and event: a value no reader accepts
// takes the last context rather than one past the models.
size_t actionContext(Action action) { return std::min(static_cast<size_t>(action), actionKinds - 1); }
size_t eventContext(PointerEvent event) { return std::min(static_cast<size_t>(event), eventKinds - 1); }

// Which move a button belongs to: the one of the button before, or the next.
// A click is made where the pointer rests on its move's cell, at its time.
class MoveFollower {
 public:
  explicit MoveFollower(const std::vector<Move>& moves) : moves_(moves) {}

  bool canAdvance() const { return begun_ < moves_.size(); }
  // Whether `time` is nearer the next move than the current one.
  bool nearerNext(int64_t time) const {
    if (!canAdvance()) return false;
    if (begun_ == 0) return true;
    return std::llabs(time - moves_[begun_].time) < std::llabs(time - moves_[begun_ - 1].time);
  }
  void advance() { ++begun_; }
  const Move* current() const { return begun_ > 0 ? &moves_[begun_ - 1] : nullptr; }
  // The action of the move a button would next belong to, as a context.
  size_t nextAction() const { return canAdvance() ? actionContext(moves_[begun_].action) : actionKinds - 1; }

 private:
  const std::vector<Move>& moves_;
  size_t begun_ = 0;  // moves a button has belonged to
};

int64_t cellMiddle(int32_t cell) { return int64_t{cell} * cellPixels + cellPixels / 2; }

// The bucket of a stroke's length: a long stroke bends further from its curve.
constexpr size_t reaches = 12;
size_t reach(const PointerSample& from, const PointerSample& to) {
  const int64_t span = std::max(std::llabs(int64_t{to.x} - from.x), std::llabs(int64_t{to.y} - from.y));
  return std::min(static_cast<size_t>(std::bit_width(static_cast<uint64_t>(span))) / 2, reaches - 1);
}

CurvePoint pointOf(const PointerSample& sample) { return {sample.time, sample.x, sample.y}; }

// Where the pointer move at `at` is expected (version 4): on the curve from
// the sample `from` before it to the one after it, both known; its outer
// neighbours bend the curve as they will when read.
CurvePlace predicted(const std::vector<PointerSample>& path, size_t from, size_t at) {
  const CurvePoint before = from > 0 ? pointOf(path[from - 1]) : CurvePoint{};
  const CurvePoint after = pointOf(path[at + 2]);
  return placeOnCurve(from > 0 ? &before : nullptr, pointOf(path[from]), pointOf(path[at + 1]), &after,
                      path[at].time);
}

// Where the stroke's point at `at` is expected (version 5): on the curve from
// the point before it to the stroke's last, `last`, which rests where the
// button `last + 1` acts.
CurvePlace expectedOnStroke(const std::vector<PointerSample>& path, size_t at, size_t last) {
  const CurvePoint before = at >= 2 ? pointOf(path[at - 2]) : CurvePoint{};
  const CurvePoint end = pointOf(path[last + 1]);
  return placeOnCurve(at >= 2 ? &before : nullptr, pointOf(path[at - 1]), pointOf(path[last]), &end, path[at].time);
}

// The model of a stroke point's place: the first point of a stroke learns
// how far strokes bend, the later ones how far they stray from that bend.
size_t strokeContext(const std::vector<PointerSample>& path, size_t at, size_t from, size_t last) {
  return reach(path[at - 1], path[last]) + (at == from + 1 ? 0 : reaches);
}

// The models of every kind of number, shared by the writer and the reader:
// some 60 KB, kept off the stack.
struct TrackModels {
  NumberModel moveCode[actionKinds], moveX, moveY, moveTime;
  NumberModel count;
  NumberModel event[eventKinds * actionKinds], between[eventKinds];
  BitModel nextMove[eventKinds];
  NumberModel buttonTime[eventKinds], buttonX[2], buttonY[2];
  NumberModel restTime, restX, restY;
  NumberModel strokeTime, strokeX[2 * reaches], strokeY[2 * reaches];
};

bool isAnchor(const std::vector<PointerSample>& path, size_t i) {
  return i == 0 || i + 1 == path.size() || path[i].event != PointerEvent::Move;
}

class TrackWriter {
 public:
  std::vector<uint8_t> write(const std::vector<Move>& moves, const std::vector<PointerSample>& path) {
    writeMoves(moves);
    m_->count.put(out_, path.size());
    MoveFollower follower(moves);
    size_t previous = 0;
    for (size_t i = 0; i < path.size(); ++i) {
      if (!isAnchor(path, i)) continue;
      writeAnchor(path, i, previous, follower);
      writeStroke(path, previous, i);
      previous = i;
    }
    return out_.finish();
  }

 private:
  void writeMoves(const std::vector<Move>& moves) {
    m_->count.put(out_, moves.size());
    Move last{Action::Reveal, 0, 0, 0, MoveSource::Mouse};
    size_t context = actionKinds - 1;
    for (const Move& move : moves) {
      m_->moveCode[context].put(out_, static_cast<uint64_t>(move.action) | static_cast<uint64_t>(move.source) << 2);
      m_->moveX.putSigned(out_, int64_t{move.x} - last.x);
      m_->moveY.putSigned(out_, int64_t{move.y} - last.y);
      m_->moveTime.putSigned(out_, int64_t{move.time} - last.time);
      context = actionContext(move.action);
      last = move;
    }
  }

  // A button (or the path's first or last sample): its event, the pointer
  // moves before it, its move, its time and place.
  void writeAnchor(const std::vector<PointerSample>& path, size_t i, size_t previous, MoveFollower& follower) {
    const PointerSample& sample = path[i];
    const size_t before = i == 0 ? 0 : eventContext(path[previous].event);
    const size_t event = eventContext(sample.event);
    m_->event[before * actionKinds + follower.nextAction()].put(out_, static_cast<uint64_t>(sample.event));
    if (i > 0) m_->between[event].put(out_, i - previous - 1);
    const bool advance = follower.nearerNext(sample.time);
    if (follower.canAdvance()) m_->nextMove[before].put(out_, advance);
    if (advance) follower.advance();
    const Move* move = follower.current();
    const int64_t expected = move ? move->time : (i == 0 ? 0 : path[previous].time);
    m_->buttonTime[event].putSigned(out_, int64_t{sample.time} - expected);
    const bool onCell = advance && move;
    const int64_t x = onCell ? cellMiddle(move->x) : (i == 0 ? 0 : path[previous].x);
    const int64_t y = onCell ? cellMiddle(move->y) : (i == 0 ? 0 : path[previous].y);
    m_->buttonX[onCell].putSigned(out_, sample.x - x);
    m_->buttonY[onCell].putSigned(out_, sample.y - y);
  }

  // The pointer moves between two anchors: the last, where the pointer
  // comes to rest, first, then the others in order, each expected at the
  // time strokeTime gives and on the curve towards the last.
  void writeStroke(const std::vector<PointerSample>& path, size_t from, size_t to) {
    if (to - from < 2) return;
    const size_t last = to - 1;
    const PointerSample& rest = path[last];
    m_->restTime.putSigned(out_, int64_t{rest.time} - rests_.restTime(path[from].time, path[to].time));
    m_->restX.putSigned(out_, int64_t{rest.x} - path[to].x);
    m_->restY.putSigned(out_, int64_t{rest.y} - path[to].y);
    rests_.learn(path[from].time, rest.time, path[to].time);
    for (size_t at = from + 1; at < last; ++at) {
      const PointerSample& sample = path[at];
      m_->strokeTime.putSigned(out_, int64_t{sample.time} - strokeTime(path[from].time, rest.time, at - from, last - from));
      const CurvePlace place = expectedOnStroke(path, at, last);
      const size_t context = strokeContext(path, at, from, last);
      m_->strokeX[context].putSigned(out_, int64_t{sample.x} - place.x);
      m_->strokeY[context].putSigned(out_, int64_t{sample.y} - place.y);
    }
  }

  RestPredictor rests_;
  RangeEncoder out_;
  std::unique_ptr<TrackModels> m_ = std::make_unique<TrackModels>();
};

class TrackReader {
 public:
  TrackReader(std::span<const uint8_t> bytes, uint8_t version) : in_(bytes), bytes_(bytes.size()), version_(version) {}

  EntryFault read(std::vector<Move>& moves, std::vector<PointerSample>& path) {
    if (EntryFault fault = readMoves(moves); fault != EntryFault::None) return fault;
    const uint64_t count = m_->count.get(in_);
    if (count > largestPointerPath || count > itemsPerByte * bytes_) return EntryFault::BadPointerCount;
    path.assign(static_cast<size_t>(count), PointerSample{});
    MoveFollower follower(moves);
    size_t previous = 0;
    for (size_t i = 0; i < path.size();) {
      const auto at = readAnchor(path, i, previous, follower);
      if (!at) return EntryFault::BadPointerSample;
      const bool read = version_ >= 5 ? readStroke(path, previous, *at) : readStrokeVersion4(path, previous, *at);
      if (!read) return EntryFault::BadPointerSample;
      previous = *at;
      i = *at + 1;
    }
    return in_.whole() ? EntryFault::None : EntryFault::BadPointerSample;
  }

 private:
  EntryFault readMoves(std::vector<Move>& moves) {
    const uint64_t count = m_->count.get(in_);
    if (count > largestMoveCount || count > itemsPerByte * bytes_) return EntryFault::BadMoveCount;
    moves.resize(static_cast<size_t>(count));
    Move last{Action::Reveal, 0, 0, 0, MoveSource::Mouse};
    size_t context = actionKinds - 1;
    for (Move& move : moves) {
      const uint64_t code = m_->moveCode[context].get(in_);
      const auto x = sum(last.x, m_->moveX.getSigned(in_));
      const auto y = sum(last.y, m_->moveY.getSigned(in_));
      const auto time = timeAt(int64_t{last.time} + step(m_->moveTime.getSigned(in_)));
      if (!x || !y || !time) return EntryFault::BadMove;
      if ((code & 3) > static_cast<uint64_t>(Action::Chord) || code >> 2 > static_cast<uint64_t>(MoveSource::Touch))
        return EntryFault::UnknownMove;
      move = {static_cast<Action>(code & 3), *x, *y, *time, static_cast<MoveSource>(code >> 2)};
      context = static_cast<size_t>(move.action);
      last = move;
    }
    return EntryFault::None;
  }

  // The next anchor from sample `i` on; its index, or none when damaged.
  std::optional<size_t> readAnchor(std::vector<PointerSample>& path, size_t i, size_t previous,
                                   MoveFollower& follower) {
    const size_t before = i == 0 ? 0 : static_cast<size_t>(path[previous].event);
    const uint64_t event = m_->event[before * actionKinds + follower.nextAction()].get(in_);
    if (event >= eventKinds) return std::nullopt;
    const uint64_t between = i == 0 ? 0 : m_->between[event].get(in_);
    if (between >= path.size() - i) return std::nullopt;
    const size_t at = i + static_cast<size_t>(between);
    PointerSample& sample = path[at];
    sample.event = static_cast<PointerEvent>(event);
    if (!isAnchor(path, at)) return std::nullopt;
    const bool advance = follower.canAdvance() && m_->nextMove[before].get(in_);
    if (advance) follower.advance();
    const Move* move = follower.current();
    const int64_t expected = move ? move->time : (at == 0 ? 0 : path[previous].time);
    const auto time = timeAt(expected + step(m_->buttonTime[event].getSigned(in_)));
    const bool onCell = advance && move;
    const int64_t x = onCell ? cellMiddle(move->x) : (at == 0 ? 0 : path[previous].x);
    const int64_t y = onCell ? cellMiddle(move->y) : (at == 0 ? 0 : path[previous].y);
    const auto px = sum(x, m_->buttonX[onCell].getSigned(in_));
    const auto py = sum(y, m_->buttonY[onCell].getSigned(in_));
    if (!time || !px || !py) return std::nullopt;
    sample = {*time, *px, *py, sample.event};
    return at;
  }

  bool readStroke(std::vector<PointerSample>& path, size_t from, size_t to) {
    if (to - from < 2) return true;
    const size_t last = to - 1;
    PointerSample& rest = path[last];
    const auto time = timeAt(rests_.restTime(path[from].time, path[to].time) + step(m_->restTime.getSigned(in_)));
    const auto x = sum(path[to].x, m_->restX.getSigned(in_));
    const auto y = sum(path[to].y, m_->restY.getSigned(in_));
    if (!time || !x || !y) return false;
    rest = {*time, *x, *y, PointerEvent::Move};
    rests_.learn(path[from].time, rest.time, path[to].time);
    for (size_t at = from + 1; at < last; ++at) {
      PointerSample& sample = path[at];
      const auto when = timeAt(strokeTime(path[from].time, rest.time, at - from, last - from) +
                              step(m_->strokeTime.getSigned(in_)));
      if (!when) return false;
      sample.time = *when;
      const CurvePlace place = expectedOnStroke(path, at, last);
      const size_t context = strokeContext(path, at, from, last);
      const auto px = sum(place.x, m_->strokeX[context].getSigned(in_));
      const auto py = sum(place.y, m_->strokeY[context].getSigned(in_));
      if (!px || !py) return false;
      sample = {*when, *px, *py, PointerEvent::Move};
    }
    return true;
  }

  // Version 4: the last first, each earlier one on the curve towards the
  // ones already read.
  bool readStrokeVersion4(std::vector<PointerSample>& path, size_t from, size_t to) {
    for (size_t at = to; at-- > from + 1;) {
      PointerSample& sample = path[at];
      const PointerSample& next = path[at + 1];
      std::optional<uint32_t> time;
      std::optional<int32_t> x, y;
      if (at + 1 == to) {
        time = timeAt(int64_t{next.time} - step(m_->restTime.getSigned(in_)));
        x = sum(next.x, m_->restX.getSigned(in_));
        y = sum(next.y, m_->restY.getSigned(in_));
      } else {
        time = timeAt(int64_t{next.time} - step(m_->strokeTime.getSigned(in_)));
        if (!time) return false;
        sample.time = *time;
        const CurvePlace place = predicted(path, from, at);
        const size_t bucket = reach(path[from], next);
        x = sum(place.x, m_->strokeX[bucket].getSigned(in_));
        y = sum(place.y, m_->strokeY[bucket].getSigned(in_));
      }
      if (!time || !x || !y) return false;
      sample = {*time, *x, *y, PointerEvent::Move};
    }
    return true;
  }

  // A step past any sound one is clamped so that the sums below refuse it.
  static int64_t step(int64_t value) { return std::clamp(value, -largestStep, largestStep); }
  static std::optional<int32_t> sum(int64_t base, int64_t value) {
    const int64_t total = base + step(value);
    if (total < std::numeric_limits<int32_t>::min() || total > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(total);
  }
  static std::optional<uint32_t> timeAt(int64_t time) {
    if (time < 0 || time > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    return static_cast<uint32_t>(time);
  }

  RangeDecoder in_;
  size_t bytes_;
  uint8_t version_;
  RestPredictor rests_;
  std::unique_ptr<TrackModels> m_ = std::make_unique<TrackModels>();
};

}  // namespace

std::vector<uint8_t> encodeTrack(const std::vector<Move>& moves, const std::vector<PointerSample>& kept) {
  return TrackWriter().write(moves, kept);
}

EntryFault decodeTrack(std::span<const uint8_t> bytes, std::vector<Move>& moves, std::vector<PointerSample>& path,
                       uint8_t version) {
  return TrackReader(bytes, version).read(moves, path);
}

}  // namespace game
