#pragma once

#include "platform/device/AdsMode.h"

namespace engine {

// Answers whether an advert can be had right now. Flaky alternates, starting with yes, so both
// roads come up in turn and a scripted run sees the same answers every time.
class AdAvailability {
public:
    explicit AdAvailability(AdsMode mode) : mode_(mode) {}
    AdsMode Mode() const { return mode_; }
    bool Next();

private:
    AdsMode mode_;
    bool flakyNext_ = true;
};

}  // namespace engine
