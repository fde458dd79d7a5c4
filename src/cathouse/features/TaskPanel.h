#pragma once

#include "cathouse/core/PopPanel.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Daily tasks (reset on the first start of each calendar day) and achievements in two tabs, each
// goal paying once when its counter reaches the target.
class TaskPanel : public PopPanel {
public:
    engine::Ref<engine::Button> commodityButton;
    engine::Ref<engine::Button> privilegeButton;
    // The daily tasks and the achievements.
    engine::Ref<engine::ScrollRect> privilegeView;
    engine::Ref<engine::ScrollRect> commodityView;

    // Shows the daily tasks, or the achievements.
    void ShowDaily();
    void ShowAchievements();
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    static void DailyReset();
    void BuildRows();
    void OnTaskRedTitle();
    void RefreshTitleDots();
    void Tab(bool daily);

    bool titleDotsDirty_ = false;
};

}  // namespace PUX_Cat
