// The waits of the cartridge link (after the erase, between the opens of a connect) come from a clock
// that is handed in, so the tests and the simulated adapter replace the real one and nothing sleeps.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace tanager {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::milliseconds now() = 0;
  virtual void wait(std::chrono::milliseconds duration) = 0;
};

// The steady clock of the machine; waits sleep.
Clock& system_clock();
// The same clock where a shared one is kept; it owns nothing.
std::shared_ptr<Clock> shared_system_clock();

// Time that passes only by waiting: every wait returns at once and moves now() on by its length. Safe
// from any thread.
class SimulatedClock : public Clock {
 public:
  std::chrono::milliseconds now() override;
  void wait(std::chrono::milliseconds duration) override;
  // Every wait so far, in order.
  std::vector<std::chrono::milliseconds> waits() const;

 private:
  mutable std::mutex mutex_;
  std::chrono::milliseconds now_{0};
  std::vector<std::chrono::milliseconds> waits_;
};

}  // namespace tanager
