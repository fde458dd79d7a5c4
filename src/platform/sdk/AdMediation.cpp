#include "platform/sdk/AdMediation.h"

namespace engine {
namespace {

std::unique_ptr<AdMediation>& Service() {
    static std::unique_ptr<AdMediation> service;
    return service;
}

}  // namespace

AdMediation* AdMediation::Current() { return Service().get(); }

void AdMediation::SetCurrent(std::unique_ptr<AdMediation> service) { Service() = std::move(service); }

}  // namespace engine
