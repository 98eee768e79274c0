/*
 * Supplies two clocks behind one interface: a process-wide one that sleeps, and one whose time is
 * a mutex-guarded sum of waits.
 */
#include "link/clock.h"

#include <thread>

namespace tanager {
namespace {

class SystemClock : public Clock {
 public:
  std::chrono::milliseconds now() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  }
  void wait(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

Clock& system_clock() {
  static SystemClock clock;
  return clock;
}

// The aliasing constructor with an empty owner gives a non-null pointer that has no reference
// count, so dropping the last copy never deletes the static clock.
std::shared_ptr<Clock> shared_system_clock() { return {std::shared_ptr<Clock>(), &system_clock()}; }

std::chrono::milliseconds SimulatedClock::now() {
  const std::lock_guard lock(mutex_);
  return now_;
}

void SimulatedClock::wait(std::chrono::milliseconds duration) {
  const std::lock_guard lock(mutex_);
  now_ += duration;
  waits_.push_back(duration);
}

std::vector<std::chrono::milliseconds> SimulatedClock::waits() const {
  const std::lock_guard lock(mutex_);
  return waits_;
}

}  // namespace tanager
