/*
 * Hangs an in-memory ring of recent lines on spdlog's default logger for the lifetime of one
 * object, so that a test can search what was logged meanwhile.
 */
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>

namespace testsupport {

// Collects the last `lines` log lines written while it lives.
class LogCapture {
public:
    explicit LogCapture(std::size_t lines = 64) : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(lines)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        // Compares pointers, so sinks added by others stay.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    // A copy would share the sink, and the first one destroyed would detach it for both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const {
        const auto lines = sink_->last_formatted();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace testsupport
