#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/WallClock.h"
#include "platform/net/HttpOptions.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/BuildSettings.h"

namespace dressup {

// The seven-day sign-in panel. Whether a new day has begun is decided by the network time, never
// by the device clock; without a trusted network time nothing can be claimed.
class NetQiandao : public engine::Component {
public:
    static inline engine::Ref<NetQiandao> instance;

    // Steps of the cycle: up to 10 means that many times ten diamonds, above it that many coins.
    static constexpr std::array<int, 7> kRewards = {20, 1, 20, 2, 20, 20, 10};
    static constexpr const char* kStepKey = "SignIn";
    static constexpr const char* kClaimTimeKey = "SingIntime";
    // The network date on which the panel last opened by itself.
    static constexpr const char* kShownDayKey = "SignInShownDay";

    static constexpr int kTitleText = 100240;
    static constexpr int kDayText = 100241;
    static constexpr int kSignInText = 100242;
    static constexpr int kCollectText = 100243;
    static constexpr int kTomorrowText = 100244;
    static constexpr int kNoTimeText = 100245;
    static constexpr int kAskingText = 100246;
    static constexpr int kRetryText = 100247;

    // Where the time is asked and how long a request may take; tests point it at a local server.
    static inline std::string timeUrl = services::BuildSettings::NetworkTimeUrl;
    static inline engine::HttpOptions timeOptions{3, 5};

    // The day cards; each one's second child is its claimed mark, its third the today frame.
    std::array<engine::Ref<engine::Button>, 7> signInButton;
    engine::Ref<engine::Button> Signin;
    engine::Ref<engine::Button> DoubleSignin;
    // DoubleSignin's attention pulse.
    engine::Tween doubleSigninTween;
    // Opens the panel played forwards.
    engine::Tween qianDao;
    // Covers the claim buttons with a message while nothing can be claimed.
    engine::Ref<engine::Node> mask;
    engine::Ref<engine::Text> maskText;
    engine::Ref<engine::Button> retryButton;
    // The network time of this scene; null until a request gave a trusted answer.
    std::optional<engine::WallTime> urlTime;
    // The plain claim was used (rather than DoubleSignin).
    bool usedPlainSignIn = false;

    void Awake() override;
    // Asks the time, then opens the panel by itself when today's step can be claimed and it has
    // not opened by itself on this network date.
    void Start() override;

    // Asks the network time and stores the answer in urlTime.
    engine::Routine GetTime();
    // Opens the panel for a new day.
    void NewDay();
    // Plays the panel open and asks the time afresh (its open button puts the back button on the
    // back stack).
    void Show();
    bool IsOpen() const;
    void ToSignIn();
    void ToSignInDouble();
    // Redraws the marks, the today frame, the claim buttons and the message.
    void SignInButtonManager();

    // Today's step may be claimed: the network time is known and no claim was made on its date.
    bool CanClaim() const;
    // The calendar date of `now` is later than that of `claimed`.
    static bool IsNewDay(const engine::LocalDateTime& claimed, const engine::LocalDateTime& now);

private:
    engine::Routine OpenWhenNewDay();
    void Claim();
    void ShowMessage(bool claimable);
    bool asking_ = false;
};

}  // namespace dressup
