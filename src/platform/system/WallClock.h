#pragma once
#include "platform/system/DateTime.h"

namespace Tarvo {

// The device's local wall clock.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    DateTime Now() const override;
};

// A clock that tests set and move by hand.
class ScriptedWallClock final : public IWallClock {
public:
    explicit ScriptedWallClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(TimeSpan span) { now_ = now_ + span; }

private:
    DateTime now_;
};

IWallClock& WallClock();
void SetWallClock(IWallClock* clock);  // nullptr restores the system clock

}  // namespace Tarvo
