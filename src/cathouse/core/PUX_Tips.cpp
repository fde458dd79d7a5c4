/*
 * Routes a message to one receiver: an installed sink takes it first and ends the routing, then
 * the front canvas if there is one, otherwise the toast.
 */
#include "cathouse/core/PUX_Tips.h"

#include "cathouse/core/PUX_FrontCanvas.h"
#include "platform/device/ToastOverlay.h"

namespace PUX_Cat {
namespace {

std::function<void(const std::string&)>& Sink() {
    // Created on first use and starts empty, so Observed answers false until SetSink installs a
    // callable.
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

void PUX_Tips::Show(const std::string& text) {
    if (Observed(text)) return;
    if (PUX_FrontCanvas::_instance) {
        PUX_FrontCanvas::_instance->ShowTips(text);
        return;
    }
    engine::ToastOverlay::Instance().Show(text, engine::ToastOverlay::kShortSeconds);
}

void PUX_Tips::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

bool PUX_Tips::Observed(const std::string& text) {
    if (!Sink()) return false;
    Sink()(text);
    return true;
}

}  // namespace PUX_Cat
