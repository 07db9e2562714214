#pragma once
// The wall clock: seconds since 1970-01-01 00:00:00 UTC, as a runtime
// service. The frame clock starts again at 0 with every launch, so what
// must hold across launches (a cache that lives a day) is timed by this
// one instead. It may jump either way when the system's time is set. The
// running app provides the system backend; tests provide a manual one
// they set and move on by hand.

namespace wardlux::engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double UtcSecondsSinceEpoch() const = 0;
};

// Reads the system's real-time clock.
class SystemWallClock final : public WallClock {
 public:
  double UtcSecondsSinceEpoch() const override;
};

// Answers what it was last set to.
class ManualWallClock final : public WallClock {
 public:
  explicit ManualWallClock(double seconds = 1'800'000'000) : seconds_(seconds) {}
  void Set(double seconds) { seconds_ = seconds; }
  void Advance(double seconds) { seconds_ += seconds; }
  double UtcSecondsSinceEpoch() const override { return seconds_; }

 private:
  double seconds_;
};

}  // namespace wardlux::engine
