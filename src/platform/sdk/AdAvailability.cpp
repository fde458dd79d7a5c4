/*
 * Answers from a fixed mode; only Flaky uses changing state, returning flakyNext_ before flipping
 * it: true, false, true.
 */
#include "platform/sdk/AdAvailability.h"

namespace engine {

bool AdAvailability::Next() {
    switch (mode_) {
        case AdsMode::Always:
            return true;
        case AdsMode::Never:
            return false;
        case AdsMode::Flaky:
            break;
    }
    const bool answer = flakyNext_;
    flakyNext_ = !flakyNext_;
    return answer;
}

}  // namespace engine
