/*
 * Runs the daily sign-in: it asks the network time, decides whether a step can be claimed, pays it
 * out and redraws the panel. Start launches a coroutine that waits for the time and for the scene
 * before opening the panel by itself; the open button and the retry button start GetTime again.
 * The answer in urlTime and the asking_ flag, together with the saved step and claim time, feed
 * CanClaim, on which both the payout and the drawing rest. Code that changes one of these calls
 * SignInButtonManager afterwards to bring the panel up to date.
 */
#include "dressup/economy/NetQiandao.h"

#include <spdlog/spdlog.h>

#include <tuple>

#include "app/loading/TextManager.h"
#include "dressup/data/DataManager.h"
#include "dressup/economy/NetworkTimeBody.h"
#include "dressup/economy/QiandaoRegister.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/core/Saturating.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/net/Net.h"
#include "platform/ui/RectTransform.h"
#include "services/DateTimeText.h"

namespace dressup {
namespace {

using engine::PlayerPrefs;

constexpr int kCycle = static_cast<int>(NetQiandao::kRewards.size());
constexpr int kMostDiamondsStep = 10;
constexpr int kDiamondFactor = 10;
// Where the message's box ends above the mask's lower edge, with and without the retry button.
constexpr float kMessageBottomOverRetry = 120;
constexpr float kMessageBottom = 20;

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// Fills in the date fields alone, so two moments of the same day give the same key whatever their
// hour.
std::string DateKey(const engine::LocalDateTime& moment) {
    return services::DateTimeText::Format({.year = moment.year, .month = moment.month, .day = moment.day});
}

}  // namespace

void NetQiandao::Awake() {
    instance = this;
    const engine::Ref<NetQiandao> self(this);
    if (Signin) Signin->onClick.Connect([self] {
        if (self) self->ToSignIn();
    });
    if (DoubleSignin) DoubleSignin->onClick.Connect([self] {
        if (self) self->ToSignInDouble();
    });
    if (retryButton) retryButton->onClick.Connect([self] {
        // The asking_ test keeps a second request from running beside the first.
        if (self && !self->asking_) self->StartCoroutine(self->GetTime());
    });
}

void NetQiandao::Start() {
    SignInButtonManager();
    StartCoroutine(OpenWhenNewDay());
}

engine::Routine NetQiandao::GetTime() {
    // While this is set CanClaim refuses, even if urlTime still holds an earlier answer; the
    // redraw then shows the asking message.
    asking_ = true;
    SignInButtonManager();
    const auto request = engine::Net::Get(timeUrl, {}, timeOptions);
    auto answered = [request] { return request->IsDone(); };
    co_await engine::WaitUntil{answered};
    asking_ = false;
    // The earlier answer is dropped first, so a failed or unbelievable reply leaves no time at all
    // and the retry button appears.
    urlTime.reset();
    const auto moment = NetworkTimeBody::Parse(request->Response().body);
    if (moment && NetworkTimeBody::Plausible(*moment, engine::WallClock::Now()))
        urlTime = moment;
    else if (request->Response().ok)
        spdlog::warn("the network time service gave an answer that is not a believable time");
    SignInButtonManager();
}

engine::Routine NetQiandao::OpenWhenNewDay() {
    co_await GetTime();
    co_await engine::WaitUntil{[] { return PlayerManager::isAppear; }};
    // CanClaim also guarantees that urlTime has a value, which the next line dereferences. A panel
    // the player has opened meanwhile is left as it is.
    if (!CanClaim() || IsOpen()) co_return;
    const std::string today = DateKey(engine::WallClock::ToLocal(*urlTime));
    if (PlayerPrefs::GetString(kShownDayKey) == today) co_return;
    // Saved before opening, so another start on this date does not open the panel by itself again.
    PlayerPrefs::SetString(kShownDayKey, today);
    NewDay();
}

void NetQiandao::NewDay() {
    SetInteractable(Signin, true);
    qianDao.PlayForward();
    if (QiandaoRegister* opener = QiandaoRegister::instance.Get()) opener->QD();
    SignInButtonManager();
}

void NetQiandao::Show() {
    qianDao.PlayForward();
    // A request already under way is enough, since it redraws the panel when it ends.
    if (!asking_) StartCoroutine(GetTime());
}

bool NetQiandao::IsOpen() const {
    const QiandaoRegister* opener = QiandaoRegister::instance.Get();
    return opener != nullptr && opener->IsPanelOpen();
}

void NetQiandao::ToSignIn() {
    usedPlainSignIn = true;
    Claim();
}

void NetQiandao::ToSignInDouble() { Claim(); }

void NetQiandao::Claim() {
    // Checked again at the moment of the tap; a refused claim just redraws the buttons to match
    // the current state.
    if (!CanClaim()) {
        SignInButtonManager();
        return;
    }
    // The saved step is the last one claimed. After step 6 comes (6 + 1) % 7 = 0, and with nothing
    // saved the cycle also begins at 0.
    const int step = PlayerPrefs::HasKey(kStepKey) ? (PlayerPrefs::GetInt(kStepKey) + 1) % kCycle : 0;
    // The claim's day is written first: a kill part-way loses this reward rather than granting
    // a second one today.
    PlayerPrefs::SetString(kClaimTimeKey, services::DateTimeText::Format(engine::WallClock::ToLocal(*urlTime)));
    PlayerPrefs::SetInt(kStepKey, step);
    const int value = kRewards[static_cast<std::size_t>(step)];
    DataManager& data = DataManager::Instance();
    // Step 1 holds 1 and pays 1 * 10 = 10 diamonds, step 6 holds 10 and pays 100, while step 0
    // holds 20 and pays 20 coins.
    if (value <= kMostDiamondsStep) {
        data.todayDouble = value * kDiamondFactor;
        data.SetDiamond(engine::SaturatingAdd(data.Diamond(), data.todayDouble));
    } else {
        data.todayDouble = value;
        data.SetCoin(engine::SaturatingAdd(data.Coin(), data.todayDouble));
    }
    SignInButtonManager();
}

bool NetQiandao::CanClaim() const {
    if (asking_ || !urlTime) return false;
    // No step has been claimed yet, so there is no claim time to compare with.
    if (!PlayerPrefs::HasKey(kStepKey)) return true;
    const auto claimed = services::DateTimeText::Parse(PlayerPrefs::GetString(kClaimTimeKey));
    // A claim time that cannot be read must not shut the player out for good.
    if (!claimed) return true;
    return IsNewDay(*claimed, engine::WallClock::ToLocal(*urlTime));
}

bool NetQiandao::IsNewDay(const engine::LocalDateTime& claimed, const engine::LocalDateTime& now) {
    // Compares year, then month, then day: 1 January 2026 is later than 31 December 2025 although
    // its month and day are smaller. An equal or earlier date is not a new day.
    return std::tie(now.year, now.month, now.day) > std::tie(claimed.year, claimed.month, claimed.day);
}

void NetQiandao::SignInButtonManager() {
    const bool claimedBefore = PlayerPrefs::HasKey(kStepKey);
    const int last = claimedBefore ? PlayerPrefs::GetInt(kStepKey) : -1;
    const bool claimable = CanClaim();
    // A new day after the last step starts the cycle again with every mark cleared.
    const bool restart = claimable && last == kCycle - 1;
    // With last = 2 the frame is on card 3 while it can be claimed, and stays on card 3 after the
    // claim, when last has become 3. Without a network time -1 matches no card.
    const int today = claimable ? (restart ? 0 : last + 1) : (urlTime ? last : -1);
    for (int i = 0; i < kCycle; ++i) {
        engine::Button* day = signInButton[static_cast<std::size_t>(i)].Get();
        if (day == nullptr) continue;
        // The cards only display progress; claiming goes through the two claim buttons.
        day->interactable = false;
        engine::Node* node = day->GetNode();
        if (node->ChildCount() > 1) node->GetChild(1)->SetActive(!restart && i <= last);
        if (node->ChildCount() > 2) node->GetChild(2)->SetActive(i == today);
    }
    SetInteractable(Signin, claimable);
    SetInteractable(DoubleSignin, claimable);
    if (doubleSigninTween) {
        if (claimable)
            doubleSigninTween.Play();
        else
            doubleSigninTween.Pause();
    }
    ShowMessage(claimable);
}

void NetQiandao::ShowMessage(bool claimable) {
    // Retry is offered only when no request is running and none has given a usable time; after
    // today's claim there is nothing to ask again.
    const bool retry = !claimable && !asking_ && !urlTime;
    if (mask) mask->SetActive(!claimable);
    if (retryButton) retryButton->GetNode()->SetActive(retry);
    if (claimable || !maskText) return;
    // The message keeps clear of the retry button, and is centred without it.
    if (auto* rect = maskText->GetNode()->GetComponent<engine::RectTransform>())
        rect->SetOffsetMin({rect->OffsetMin().x, retry ? kMessageBottomOverRetry : kMessageBottom});
    const int text = asking_ ? kAskingText : urlTime ? kTomorrowText : kNoTimeText;
    maskText->SetText(app::TextManager::Instance()(text, maskText.Get()));
}

}  // namespace dressup
