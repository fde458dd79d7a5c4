#include "cathouse/core/PUX_Tips.h"

#include "platform/device/ToastOverlay.h"

namespace PUX_Cat {
namespace {

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

void PUX_Tips::Show(const std::string& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    engine::ToastOverlay::Instance().Show(text, engine::ToastOverlay::kShortSeconds);
}

void PUX_Tips::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace PUX_Cat
