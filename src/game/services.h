#pragma once
// What the model needs from outside: a millisecond clock, a progress display
// for long operations and the renderer's cached chunk pictures. The shell and
// the renderer install them; tests install fixed ones.
#include <cstdint>
#include <functional>
#include <memory>

namespace game {

struct minesweeperindex;

// A chunk's cached picture; the model only creates and drops it.
struct chunkimage {
  virtual ~chunkimage() = default;
};

// The please-wait window as the model sees it.
class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  virtual void setStatus(const char* text) = 0;  // status line; does not show the window
  virtual void show(double fraction) = 0;        // show, set the bar (0..1 or <0: unknown), redraw now
  virtual void hide() = 0;
};

struct Services {
  std::function<uint32_t()> clock;  // 32-bit milliseconds; may wrap
  ProgressDisplay* progress = nullptr;
  std::function<std::unique_ptr<chunkimage>(int32_t w, int32_t h)> makeChunkImage;
  // Redraws every stale chunk picture of a game (the renderer's refresh).
  std::function<void(minesweeperindex&)> refreshChunkImages;
};

Services& services();
uint32_t millisecs();

// The please-wait deadline: before it, long operations keep the window hidden.
void resetProgressDeadline();                  // clock + 1000, once per main-loop pass
void progressStatus(const char* text);
void progressStep(double fraction);            // shows the window once the deadline has passed
void progressHide();

}  // namespace game
