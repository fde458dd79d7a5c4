#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpRequest.h"

namespace engine {

class App;

// Web requests: HTTP(S) GET of a body and "file://" reads. Requests run off the main thread, so
// a slow or dead endpoint never holds up the frame loop; each completes on the main thread.
class Net {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Completes requests in the app's frames; at its shutdown running requests are cancelled
    // and their callbacks dropped.
    static void Install(App& app);
    // Starts a GET. `done` and the request's completion follow on the main thread at the start
    // of a later frame.
    static std::shared_ptr<const HttpRequest> Get(std::string url, Callback done = {}, HttpOptions options = {});
    // Requests started and not yet answered by their thread.
    static std::size_t InFlight();
};

}  // namespace engine
