#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dressup/data/TaoJsonObject.h"
#include "dressup/wardrobe/BuySuit.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dressup {

// The window that offers one item, a save slot or a suit for a rewarded video.
class AdsTipWindow : public engine::Component {
public:
    static inline engine::Ref<AdsTipWindow> Instance;

    static constexpr const char* kItemPlacement = "DefaultRewardedVideo";
    static constexpr const char* kSuitPlacement = "DefaultInterstitial";
    static constexpr int kOpenAllText = 100007;
    static constexpr int kWatchVideoText = 100013;

    // Opens (played forwards) and closes (played backwards) the window.
    engine::Tween windowTween;
    engine::Ref<engine::Button> WatchVideoBtn;
    engine::Ref<engine::Button> GoToBuyAllBtn;
    // Carries the window's back-stack registration (a ReturnButton closing it).
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Node> SingleItem;
    engine::Ref<engine::Image> singleIcon;
    engine::Ref<BuySuit> GroupItems;
    engine::Ref<engine::Text> OpenAllText;
    engine::Ref<engine::Text> WatchVideoText;

    void Awake() override { Instance = this; }
    void Start() override;

    // Offers one item: after the video, `successActoin` runs, the window closes, the reward window
    // shows `successIcon`, and `analysticE` is reported with `analysticData` = `id` (when given).
    void OnOpen(std::function<void()> successActoin, std::shared_ptr<engine::Sprite> successIcon,
                std::string analysticE, std::string analysticData, std::string id);
    // Offers a suit; the suit cell decides what follows the video.
    void WatchSuitAds(std::function<void()> onSuccess, std::shared_ptr<TaoJsonObject> suit);

    // Open while its close action waits on the back stack.
    bool IsOpen() const;
    void Close();

private:
    void Open();
    void OnWatchVideo(std::function<void()> reward, const char* placement);
    void GoToBuyAll();

    engine::Connection watchVideo_;
};

}  // namespace dressup
