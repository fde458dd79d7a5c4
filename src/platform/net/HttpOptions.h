#pragma once

namespace engine {

// Limits of one GET, so a dead endpoint costs a bounded wait.
struct HttpOptions {
    float connectTimeoutSeconds = 5;
    float totalTimeoutSeconds = 10;
};

}  // namespace engine
