#pragma once
// What a game needs from outside: a millisecond clock and a progress display
// for long operations. Whoever starts a game (the shell, a test, a benchmark)
// owns them and hands them in; the model never reaches out for them.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace game {

// 32-bit milliseconds; readings may wrap, so differences are taken unsigned.
using Clock = std::function<uint32_t()>;

// The please-wait window as the model sees it.
class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  virtual void setStatus(const char* text) = 0;  // status line; does not show the window
  virtual void show(double fraction) = 0;        // show, set the bar (0..1 or <0: unknown), redraw now
  virtual void hide() = 0;
};

// Progress of long operations: nothing shows before the deadline, so quick
// operations never flash the window; after it, the bar moves every 10 ms.
// Without a display, nothing shows.
class Progress {
 public:
  explicit Progress(Clock clock, ProgressDisplay* display = nullptr)
      : clock_(std::move(clock)), display_(display) {}

  void setDisplay(ProgressDisplay* display) { display_ = display; }
  void resetDeadline();  // clock + 1000, once per main-loop pass
  void status(const char* text);
  void step(double fraction);
  void hide();

 private:
  Clock clock_;
  ProgressDisplay* display_;
  uint32_t deadline_ = 0;
};

struct Services {
  Clock clock;
  Progress* progress = nullptr;  // none: long operations show nothing
  // A debugging aid: when set, every new game draws its mines from this seed
  // instead of the clock, so a whole run can be repeated exactly.
  std::optional<uint32_t> fixedSeed;
};

}  // namespace game
