#include "game/board/services.h"

namespace game {
namespace {

// Wrap-safe "now is later than limit" for a 32-bit clock.
bool isPast(uint32_t now, uint32_t limit) { return static_cast<int32_t>(now - limit) > 0; }

}  // namespace

void Progress::resetDeadline() { deadline_ = clock_() + 1000u; }

void Progress::status(const char* text) {
  if (display_) display_->setStatus(text);
}

void Progress::step(double fraction) {
  if (!display_) return;
  const uint32_t now = clock_();
  if (!isPast(now, deadline_)) return;
  display_->show(fraction);
  deadline_ = now + 10u;
}

void Progress::hide() {
  if (display_) display_->hide();
}

}  // namespace game
