#pragma once

#include <string>

#include "platform/net/HttpResponse.h"

namespace engine {

// A GET in flight. It is done, with its response, on the main thread at the start of a frame
// after the one that sent it.
class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    const HttpResponse& Response() const { return response_; }

    // Called on the main thread by Net.
    void Complete(HttpResponse response) {
        response_ = std::move(response);
        done_ = true;
    }

private:
    std::string url_;
    HttpResponse response_;
    bool done_ = false;
};

}  // namespace engine
