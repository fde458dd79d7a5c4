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

// Where "now" comes from: the system clock, or a fake one that tests set and move.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
    // Offset of local time from UTC at `moment`.
    virtual std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point moment) const = 0;
    // Called once per frame with the frame's unscaled seconds.
    virtual void OnFrame(float /*seconds*/) {}
};

class SystemWallClock final : public IWallClock {
public:
    std::chrono::system_clock::time_point Now() const override;
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point moment) const override;
};

// A clock that stands still until moved; with followFrames it moves with the stepped frames.
class FakeWallClock final : public IWallClock {
public:
    explicit FakeWallClock(std::chrono::system_clock::time_point start, std::chrono::minutes utcOffset = {},
                           bool followFrames = true);
    std::chrono::system_clock::time_point Now() const override { return now_; }
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point) const override { return offset_; }
    void OnFrame(float seconds) override;
    void Set(std::chrono::system_clock::time_point now) { now_ = now; }
    void Advance(std::chrono::duration<double> by);
    void SetUtcOffset(std::chrono::minutes offset) { offset_ = offset; }

private:
    std::chrono::system_clock::time_point now_;
    std::chrono::minutes offset_;
    bool followFrames_;
    double carry_ = 0;
};

class WallClock {
public:
    static IWallClock& Get();
    // Null restores the system clock.
    static void Set(std::shared_ptr<IWallClock> clock);
    static std::chrono::system_clock::time_point Now() { return Get().Now(); }
    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }
    static LocalDateTime LocalNow();
    static LocalDateTime ToLocal(std::chrono::system_clock::time_point moment);
    static std::chrono::minutes UtcOffset() { return Get().UtcOffset(Now()); }

    // Reads "2026-03-01T08:30:00", with optional ".mmm" and "Z" or "+hh:mm" (local offset).
    struct Parsed {
        std::chrono::system_clock::time_point moment;
        std::chrono::minutes utcOffset;
    };
    static std::optional<Parsed> ParseIso8601(std::string_view text);
};

}  // namespace engine
