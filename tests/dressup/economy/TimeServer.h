#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "support/LoopbackServer.h"

namespace dressuptest {

// A stand-in for the network-time service on a free loopback port: it answers whatever the test
// set last, with a status, optionally after a delay.
class TimeServer {
public:
    TimeServer() {
        server_.Routes().Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++asked_;
            const auto delay = delay_;
            // A delay ends early when the test is over.
            released_.wait_for(lock, delay, [this] { return stopping_; });
            res.status = status_;
            res.set_content(body_, "text/plain");
        });
        server_.Start();
    }
    ~TimeServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.Stop();
    }

    void Answer(std::string body, int status = 200, std::chrono::milliseconds delay = {}) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
        delay_ = delay;
    }
    // The body the real service gives for `moment`.
    template <class Duration>
    void AnswerTime(std::chrono::sys_time<Duration> moment) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
        Answer("xx" + std::to_string(ms));
    }
    int Asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    std::string Url() const { return server_.Url("/time"); }

private:
    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::string body_;
    int status_ = 200;
    std::chrono::milliseconds delay_{};
    int asked_ = 0;
};

}  // namespace dressuptest
