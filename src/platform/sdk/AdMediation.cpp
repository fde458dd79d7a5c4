/*
 * Owns the current ad service in a function-local static, so SetCurrent destroys the previous one
 * and a pointer from Current dangles after a replacement or the shutdown handler that Install
 * adds.
 */
#include "platform/sdk/AdMediation.h"

#include "platform/core/App.h"

namespace engine {
namespace {

std::unique_ptr<AdMediation>& Service() {
    static std::unique_ptr<AdMediation> service;
    return service;
}

}  // namespace

AdMediation* AdMediation::Current() { return Service().get(); }

void AdMediation::SetCurrent(std::unique_ptr<AdMediation> service) { Service() = std::move(service); }

void AdMediation::Install(App& app, std::unique_ptr<AdMediation> service) {
    SetCurrent(std::move(service));
    app.AddPhaseHandler(App::Phase::Shutdown, [] { SetCurrent(nullptr); });
}

}  // namespace engine
