#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dressup {

enum class GoodType { Null = 0, Judge = 1, Appear = 2 };

// The rating timer on the kept "TotalTime" object: after five minutes of play in one launch it
// shows the rating prompt once the dressing scene is ready, and it notices the player's return
// from the store page.
class GoodTimeJudge : public engine::Component {
public:
    static inline engine::Ref<GoodTimeJudge> instance;

    static constexpr const char* kPanelTemplate = "Prefabs/Good";
    static constexpr float kPromptSeconds = 300;
    // A shorter stay in the store does not count as having rated.
    static constexpr float kStoreStaySeconds = 5;

    GoodType goodType = GoodType::Judge;
    float totalTIme = 0;
    engine::Ref<engine::Node> goodPanel;
    bool isToStore = false;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    float lostFocusAt_ = 0;
};

}  // namespace dressup
