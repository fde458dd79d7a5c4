#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "support/LoopbackServer.h"

namespace nettest {

// An HTTP server on a free loopback port, answering the routes the tests need:
//   /time     200 with a network-time body
//   /missing  404 with a body of its own
//   /slow     answers only once released (or after ten seconds)
class LocalHttpServer {
public:
    LocalHttpServer() {
        server_.Routes().Get("/time", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok1700000000000", "text/plain");
        });
        server_.Routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        server_.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Start();
    }
    ~LocalHttpServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.Stop();
    }

    std::string Url(const std::string& path) const { return server_.Url(path); }

private:
    testsupport::LoopbackServer server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

}  // namespace nettest
