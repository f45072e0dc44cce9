#include "app/session/game_clock.h"

namespace app {

uint32_t GameClock::now() const { return (held() ? heldSince_ : wall_()) - standing_; }

void GameClock::hold(Hold why, bool on) {
  const unsigned before = holds_;
  holds_ = on ? holds_ | why : holds_ & ~static_cast<unsigned>(why);
  if (before == 0 && holds_ != 0) heldSince_ = wall_();
  if (before != 0 && holds_ == 0) standing_ += wall_() - heldSince_;
}

}  // namespace app
