#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Text;

// A full-screen test advert drawn over everything, with a close button ("close") and, for
// videos, a countdown. It ends when the countdown runs out (watched) or when closed (not
// watched), and then removes itself. Counts unscaled time, so a paused game still plays it.
class AdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 32000;

    struct Look {
        std::string nodeName;
        std::string title;
        std::string placement;
        float countdownSeconds = 0;  // 0: no countdown, only the close button ends it
    };
    using FinishedHandler = std::function<void(bool watchedToEnd)>;

    // Builds the overlay as a root kept across scene loads.
    static AdOverlay* Create(const Look& look, FinishedHandler onFinished);

    // Ends the advert early, as the close button does.
    void Close();
    float RemainingSeconds() const { return remaining_; }
    // Drops the handler (its owner is going away).
    void ForgetHandler() { onFinished_ = {}; }

    void Update() override;
    void OnDestroy() override;

private:
    void Finish(bool watched, bool removeNode);
    void ShowRemaining();

    FinishedHandler onFinished_;
    Ref<Text> countdown_;
    float remaining_ = 0;
    bool counting_ = false;
    bool finished_ = false;
};

}  // namespace engine
