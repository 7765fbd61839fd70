#pragma once
#include <cstdint>

#include "platform/system/DateTime.h"

namespace Tarvo {

// The device's wall clock: local time, and UTC as whole seconds since 1970-01-01 00:00:00 UTC.
//     std::int64_t expiration = WallClock().UnixSeconds() + 60;
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime Now() const = 0;
    // Truncated to the whole second (floor), so it never runs ahead of the moment.
    virtual std::int64_t UnixSeconds() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    DateTime Now() const override;
    std::int64_t UnixSeconds() const override;
};

// A clock that tests set and move by hand. Local time runs `utcOffset` ahead of UTC (0: the two agree), and
// UnixSeconds follows Now, so moving one moves both.
class ScriptedWallClock final : public IWallClock {
public:
    explicit ScriptedWallClock(DateTime start, TimeSpan utcOffset = {})
        : now_(start), utcOffset_(utcOffset) {}
    DateTime Now() const override { return now_; }
    std::int64_t UnixSeconds() const override;
    void Set(DateTime t) { now_ = t; }
    void Advance(TimeSpan span) { now_ = now_ + span; }
    void SetUtcOffset(TimeSpan offset) { utcOffset_ = offset; }

private:
    DateTime now_;
    TimeSpan utcOffset_;
};

IWallClock& WallClock();
void SetWallClock(IWallClock* clock);  // nullptr restores the system clock

}  // namespace Tarvo
