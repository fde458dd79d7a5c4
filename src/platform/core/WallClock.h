#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

// A calendar moment in the clock's local time zone.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    int dayOfYear = 1;
};

// A wall-clock moment. Microseconds reach every year the clock accepts (1970 to 9999), which
// the system clock's nanoseconds cannot (they end in 2262).
using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

// Where "now" comes from: the system clock, or a fake one that tests set and move.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual WallTime Now() const = 0;
    // Offset of local time from UTC at `moment`.
    virtual std::chrono::minutes UtcOffset(WallTime moment) const = 0;
    // Called once per frame with the frame's unscaled seconds.
    virtual void OnFrame(float /*seconds*/) {}
};

class SystemWallClock final : public IWallClock {
public:
    WallTime Now() const override;
    std::chrono::minutes UtcOffset(WallTime moment) const override;
};

// A clock that stands still until moved; with followFrames it moves with the stepped frames. It
// never leaves the years 1970 to 9999: a move that would is refused.
class FakeWallClock final : public IWallClock {
public:
    template <class Duration>
    explicit FakeWallClock(std::chrono::sys_time<Duration> start, std::chrono::minutes utcOffset = {},
                           bool followFrames = true)
        : now_(std::chrono::time_point_cast<std::chrono::microseconds>(start)),
          offset_(utcOffset),
          followFrames_(followFrames) {}
    WallTime Now() const override { return now_; }
    std::chrono::minutes UtcOffset(WallTime) const override { return offset_; }
    void OnFrame(float seconds) override;
    template <class Duration>
    void Set(std::chrono::sys_time<Duration> now) {
        now_ = std::chrono::time_point_cast<std::chrono::microseconds>(now);
    }
    // False, and the clock unchanged, when `by` is not finite or would leave the supported years.
    bool Advance(std::chrono::duration<double> by);
    void SetUtcOffset(std::chrono::minutes offset) { offset_ = offset; }

private:
    WallTime now_;
    std::chrono::minutes offset_;
    bool followFrames_;
    double carry_ = 0;
};

class WallClock {
public:
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 9999;

    static IWallClock& Get();
    // Null restores the system clock.
    static void Set(std::shared_ptr<IWallClock> clock);
    static WallTime Now() { return Get().Now(); }
    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(WallTime moment);
    static std::chrono::minutes UtcOffset() { return Get().UtcOffset(Now()); }
    // The moment lies in the years 1970 to 9999 (UTC).
    static bool InRange(WallTime moment);

    // Reads "2026-03-01" or "2026-03-01T08:30:00", with optional ".mmm" (more digits are cut)
    // and "Z" or "+hh:mm" (else local time), years 1970 to 9999. Null for anything else.
    struct Parsed {
        WallTime moment;
        std::chrono::minutes utcOffset;
    };
    static std::optional<Parsed> ParseIso8601(std::string_view text);
};

}  // namespace engine
