/*
 * Turns tick counts into calendar fields, and back, through the day count of std::chrono, with the
 * Unix epoch as the meeting point. A time is one tick number plus a Kind, and the conversions
 * between local and UTC shift the number by the zone's offset. Comparisons look at the ticks
 * alone, so bring both times to the same Kind first.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Division rounds toward zero, so times before 1970 need a step down: one tick before the epoch
// gives day 0 with a negative remainder, corrected to day -1, 1969-12-31.
std::chrono::year_month_day Civil(int64_t ticks) {
    using namespace std::chrono;
    int64_t daysFromUnix = (ticks - kUnixEpochTicks) / DateTime::kTicksPerDay;
    if ((ticks - kUnixEpochTicks) % DateTime::kTicksPerDay < 0) --daysFromUnix;
    return year_month_day{sys_days{days{daysFromUnix}}};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind_(kind) {
    using namespace std::chrono;
    // The month must be 1 to 12. A day past the month's end rolls over: 30 February 2023 becomes 2
    // March.
    sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                std::chrono::day{static_cast<unsigned>(day)}};
    int64_t days = d.time_since_epoch().count();
    ticks_ =
        kUnixEpochTicks + days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(kUnixEpochTicks + ns / 100, Kind::Utc);
}

int64_t DateTime::LocalOffsetTicks(DateTime utc) {
    time_t secs = static_cast<time_t>((utc.ticks_ - kUnixEpochTicks) / kTicksPerSecond);
    struct tm local {};
    // localtime_r applies the zone rules valid at that instant, so summer time is included. An
    // hour east of UTC gives 3600 seconds.
    localtime_r(&secs, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    // A time that is already local is returned unchanged, so the offset is not added twice.
    if (kind_ == Kind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetTicks(*this), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Kind::Utc) return *this;
    // The offset of the instant itself: close enough except in the hour a clock change repeats.
    int64_t offset = LocalOffsetTicks(DateTime(ticks_, Kind::Utc));
    return DateTime(ticks_ - offset, Kind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}

int DateTime::DayOfYear() const {
    DateTime jan1(Year(), 1, 1, 0, 0, 0, kind_);
    return static_cast<int>((ticks_ - jan1.ticks_) / kTicksPerDay) + 1;
}

// Day 0 gives (0 + 1) % 7 = 1, which is Monday when Sunday is 0.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

}  // namespace engine
