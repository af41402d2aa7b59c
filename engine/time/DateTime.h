#pragma once
// A calendar date and time counted in 100-nanosecond ticks from 0001-01-01,
// in local time or UTC. Day changes, festival windows and offline rewards
// compare these.
#include <cstdint>
#include <string>

namespace engine {

class DateTime {
public:
    enum class Kind { Local, Utc };
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Local) : ticks_(ticks), kind_(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             Kind kind = Kind::Local);

    static DateTime Now();
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return DateTime(0); }
    // Offset of the local time zone from UTC at the given UTC instant, in ticks.
    static int64_t LocalOffsetTicks(DateTime utc);

    int64_t Ticks() const { return ticks_; }
    Kind kind() const { return kind_; }
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime AddTicks(int64_t t) const { return DateTime(ticks_ + t, kind_); }
    DateTime AddMilliseconds(double ms) const {
        return AddTicks(static_cast<int64_t>(ms * kTicksPerMillisecond));
    }
    DateTime AddSeconds(double s) const { return AddTicks(static_cast<int64_t>(s * kTicksPerSecond)); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600); }
    DateTime AddDays(double d) const { return AddTicks(static_cast<int64_t>(d * kTicksPerDay)); }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
    int Minute() const {
        return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
    }
    int Second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }
    int DayOfYear() const;
    int DayOfWeek() const;  // 0 = Sunday

    // Seconds between two instants as a double (this - other).
    double SecondsSince(DateTime other) const {
        return static_cast<double>(ticks_ - other.ticks_) / kTicksPerSecond;
    }

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

private:
    int64_t ticks_ = 0;
    Kind kind_ = Kind::Local;
};

}  // namespace engine
