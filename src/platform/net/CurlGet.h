#pragma once

#include <atomic>
#include <string>

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

namespace engine {

// One blocking HTTP or HTTPS GET through libcurl; runs on a background thread.
class CurlGet {
public:
    // Makes libcurl ready for use from several threads; safe to call more than once.
    static void GlobalInit();
    // Stops early, as a failure, once `cancelled` is raised.
    static HttpResponse Run(const std::string& url, const HttpOptions& options, const std::atomic<bool>& cancelled);
};

}  // namespace engine
