// The local date and time in 100-ns ticks since 0001-01-01; tests and headless runs set it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Clock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;

    // The local wall clock, or the set time plus the unscaled game time since it was set.
    static int64_t NowTicks();
    static void Set(int64_t ticks);
    // Back to the wall clock.
    static void UseSystem();
    static bool IsSet();

    // Ticks of midnight at the start of the day holding ticks.
    static int64_t DateTicks(int64_t ticks) { return ticks - ticks % TicksPerDay; }
    // Ticks of a calendar date (proleptic Gregorian) at local midnight.
    static int64_t FromDate(int year, int month, int day);
    // "2027-01-03 14.05.09": the date and time of ticks to the second, in a form file names can hold on
    // every system (no colon) and that sorts by time.
    static std::string FileStamp(int64_t ticks);
};

}  // namespace platform
