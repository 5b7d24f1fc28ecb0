/*
 * Converts between calendar dates and counts of 100-ns ticks, and answers the current time from
 * one of two sources. While the manual flag is on, NowTicks extends the set time by the unscaled
 * game time that has passed since; otherwise it breaks the system clock down to local date and
 * time. The two date helpers work in years that begin in March, which puts the leap day last.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

namespace platform {
namespace {
bool manual = false;
int64_t setTicks = 0;
int64_t setAtMicros = 0;

// Days from 0001-01-01 to the given date.
int64_t DaysFromCivil(int y, int m, int d) {
    // Standard days-from-civil, shifted from the 1970 epoch to year 1.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first to land in the
    // 400-year era below.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // March counts as month 0 and January as 10, so January 1 gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom1970 = era * 146097 + doe - 719468;
    // For 0001-01-01 doe is 306, and 306 - 719468 + 719162 is 0, the first day.
    return daysFrom1970 + 719162;
}

// The calendar date of a day counted from 0001-01-01 (the inverse of DaysFromCivil).
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year stays in its
    // own year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

std::string Clock::FileStamp(int64_t ticks) {
    // A negative count is stamped as the very first midnight, 0001-01-01 00.00.00.
    if (ticks < 0) ticks = 0;
    int y = 1, m = 1, d = 1;
    CivilFromDays(ticks / TicksPerDay, y, m, d);
    const int64_t secs = ticks % TicksPerDay / TicksPerSecond;
    // Room for any int the compiler can imagine in each field, so the format is never cut.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", y, m, d, static_cast<int>(secs / 3600),
                  static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
    return text;
}

int64_t Clock::FromDate(int year, int month, int day) { return DaysFromCivil(year, month, day) * TicksPerDay; }

int64_t Clock::NowTicks() {
    // One microsecond is 10 ticks: two seconds after Set this adds 2,000,000 * 10 ticks.
    if (manual) return setTicks + (Time::unscaledTimeMicros() - setAtMicros) * 10;
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    // std::tm stops at whole seconds, so the fraction comes from the epoch count.
    int64_t sub = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
    int64_t days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    int64_t secs = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return days * TicksPerDay + secs * TicksPerSecond + sub * 10;
}

void Clock::Set(int64_t ticks) {
    manual = true;
    setTicks = ticks;
    setAtMicros = Time::unscaledTimeMicros();
}

void Clock::UseSystem() { manual = false; }
bool Clock::IsSet() { return manual; }

}  // namespace platform
