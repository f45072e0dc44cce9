#include "game/services.h"

#include <chrono>

namespace game {
namespace {

uint32_t steadyMillis() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return static_cast<uint32_t>(static_cast<uint64_t>(ms));  // keeps the low 32 bits; wraps
}

uint32_t deadline = 0;

// Wrap-safe "now is later than deadline" for a 32-bit clock.
bool isPast(uint32_t now, uint32_t limit) { return static_cast<int32_t>(now - limit) > 0; }

}  // namespace

Services& services() {
  static Services installed{steadyMillis, nullptr, {}, {}};
  return installed;
}

uint32_t millisecs() { return services().clock(); }

void resetProgressDeadline() { deadline = millisecs() + 1000u; }

void progressStatus(const char* text) {
  if (ProgressDisplay* display = services().progress) display->setStatus(text);
}

void progressStep(double fraction) {
  ProgressDisplay* display = services().progress;
  if (!display) return;
  const uint32_t now = millisecs();
  if (!isPast(now, deadline)) return;
  display->show(fraction);
  deadline = now + 10u;
}

void progressHide() {
  if (ProgressDisplay* display = services().progress) display->hide();
}

}  // namespace game
