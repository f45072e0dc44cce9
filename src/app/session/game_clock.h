#pragma once
// The clock every game reads: the toolkit's milliseconds, standing still
// while the player cannot play (the game paused, a window of the game in
// front of the board, a message box open). Starts, ends, the timer shown,
// the times recorded and the time a kept game has been played all come from
// it, so none of them counts the time the board could not be played.
#include <cstdint>
#include <functional>
#include <utility>

namespace app {

class GameClock {
 public:
  // Why the clock stands; each reason is held and released on its own.
  enum Hold : unsigned { Paused = 1, WindowOpen = 2, MessageShown = 4, Watching = 8 };

  explicit GameClock(std::function<uint32_t()> wallClock) : wall_(std::move(wallClock)) {}

  // 32-bit milliseconds; readings may wrap, so differences are taken unsigned.
  uint32_t now() const;
  void hold(Hold why, bool on);
  bool held() const { return holds_ != 0; }
  bool heldFor(Hold why) const { return (holds_ & why) != 0; }

 private:
  std::function<uint32_t()> wall_;
  uint32_t standing_ = 0;   // wall time not counted, in total
  uint32_t heldSince_ = 0;  // wall reading when the clock stopped
  unsigned holds_ = 0;
};

}  // namespace app
