/*
 * Runs each GET as a background task and brings its response back through MainThreadQueue. File
 * and web addresses share that route, and so does a task that could not start. The queued step
 * holds the request alive, completes it and then calls the callback.
 */
#include "platform/net/Net.h"

#include <spdlog/spdlog.h>

#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "platform/io/BackgroundTasks.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/net/CurlGet.h"
#include "platform/net/FileUrl.h"

namespace engine {
namespace {

BackgroundTasks& Requests() {
    static BackgroundTasks requests;
    return requests;
}

bool& Installed() {
    static bool installed = false;
    return installed;
}

}  // namespace

void Net::Install(App& app) {
    CurlGet::GlobalInit();
    MainThreadQueue::Install(app);
    Installed() = true;
    app.AddPhaseHandler(App::Phase::Shutdown, [] {
        // Tasks are joined before the queue is cleared; in the other order a task ending in
        // between could still post a completion.
        Requests().CancelAndJoin();
        MainThreadQueue::Clear();
        Installed() = false;
    });
}

std::shared_ptr<const HttpRequest> Net::Get(std::string url, Callback done, HttpOptions options) {
    if (!Installed()) spdlog::warn("a web request was started before Net::Install; it completes on no frame");
    auto request = std::make_shared<HttpRequest>(std::move(url));
    // Taken on the calling thread, because the frame count may have moved on by the time the task
    // delivers.
    const int sentFrame = Time::frameCount;
    auto deliver = [request, done = std::move(done), sentFrame](HttpResponse response) {
        // The address may be a build setting, so it stays out of the log.
        if (!response.ok) spdlog::warn("web request failed: {}", response.timedOut ? "timed out" : "no answer or an error status");
        MainThreadQueue::Post(
            [request, done, response = std::move(response)]() mutable {
                // Completing first lets a callback that checks the request find it done. The
                // response has been moved from by then, so the callback gets the stored one.
                request->Complete(std::move(response));
                if (done) done(request->Response());
            },
            sentFrame);
    };
    // The task owns copies of what it needs, as Get may return long before it runs. The address
    // comes from the request because the parameter was moved into it.
    const bool started = Requests().Start([deliver, url = request->Url(), options](const std::atomic<bool>& cancelled) {
        deliver(FileUrl::Is(url) ? FileUrl::Read(url) : CurlGet::Run(url, options, cancelled));
    });
    if (!started) {
        HttpResponse refused;
        refused.error = "cannot start the request";
        deliver(std::move(refused));
    }
    return request;
}

std::size_t Net::InFlight() { return Requests().Running(); }

}  // namespace engine
