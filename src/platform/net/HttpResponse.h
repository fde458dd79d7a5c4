#pragma once

#include <string>

namespace engine {

// The outcome of a GET. A failed request (no connection, time-out, an error status, a missing
// file) has ok false and an empty body; `error` says why.
struct HttpResponse {
    bool ok = false;
    long status = 0;  // the HTTP status; 200 for a file that was read; 0 when none came back
    bool timedOut = false;
    std::string body;
    std::string error;
};

}  // namespace engine
