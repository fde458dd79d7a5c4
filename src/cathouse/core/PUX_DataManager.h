#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cathouse/core/AchieveItemBase.h"
#include "cathouse/core/PUX_BallItemData.h"
#include "cathouse/core/ObjectPools.h"
#include "cathouse/core/PUX_GameData.h"
#include "cathouse/core/PUX_PanelType.h"
#include "cathouse/core/PUX_PrivilegeItem.h"
#include "cathouse/core/PUX_SkinItem.h"
#include "cathouse/core/PUX_StoreCubeItem.h"
#include "cathouse/core/SingleTon.h"
#include "cathouse/core/TableRecords.h"
#include "cathouse/core/TimePropItem.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

class PanelBase;

// The cat house's runtime data: the tables, the game state, the panel registry and stack, and
// the scene's object pool. Dropped when the scene is left, so every visit starts afresh.
class PUX_DataManager : public SingleTon<PUX_DataManager> {
public:
    // True while the scene is being left: repeating work stops for the last frames of the old scene.
    static inline bool OnClose = false;

    std::map<int, PUX_LVObject>& LvTable() { return lvTable_; }
    std::map<int, PUX_BallObject>& BallTable() { return ballTable_; }
    PUX_GameData& GameData();
    // The saved board.
    PUX_BallItemData& BallDatas() { return ballDatas_; }
    // Store rows by cat level.
    std::map<int, std::unique_ptr<PUX_StoreCubeItem>>& StoreCubeList() { return storeCubeList_; }
    // Skins gallery tiles by cat level.
    std::map<int, std::unique_ptr<PUX_SkinItem>>& SkinItemList() { return skinItemList_; }
    std::map<int, std::string>& WeightTable() { return weightTable_; }
    std::map<int, std::string>& LanguageDict() { return languageDict_; }
    std::map<PUX_PanelType, engine::Ref<PanelBase>>& PanelDic() { return panelDic_; }
    // Open panels, the main panel first.
    std::vector<engine::Ref<PanelBase>>& PanelStack() { return panelStack_; }
    std::vector<PUX_Privilege>& PrivilegeList() { return privilegeList_; }
    // Privilege rows of each track by level.
    std::map<int, std::unique_ptr<PUX_PrivilegeItem>>& BuffDict() { return buffDict_; }
    std::map<int, std::unique_ptr<PUX_PrivilegeItem>>& DiscountDict() { return discountDict_; }
    std::map<int, PUX_SigninObject>& SigninDict() { return signinDict_; }
    std::map<int, PUX_TurnObejct>& TurnDict() { return turnDict_; }
    std::map<int, PUX_TimePropObj>& TimePropTable() { return timePropTable_; }
    // The time-prop panel's rows, in the order they were built.
    std::vector<std::unique_ptr<TimePropItem>>& TimePropDict() { return timePropDict_; }
    std::vector<PUX_AchieveObject>& AchieveTable() { return achieveTable_; }
    // Achievement rows by the counter they follow.
    std::map<int, std::vector<engine::Ref<AchieveItemBase>>>& AchieveTableObj() { return achieveTableObj_; }
    ObjectPools& GamePool();
    // Replaces the pool, clearing the old one first.
    void SetGamePool(std::unique_ptr<ObjectPools> pool);

    // Cat purchases since the last free-upgrade offer.
    int compound = 0;
    // Whole seconds the player was away, at most eight hours.
    int ExitTime = 0;
    // The language table read at start-up ("language_English"...).
    std::string LoadedLanguage;

    // The text of `number` in the loaded language; the number itself when the table lacks it.
    std::string Text(int number) const;
    // Tells the achievement rows of counter `n` its new count.
    void AchieveCounterChanged(int n, int count);

private:
    std::map<int, PUX_LVObject> lvTable_;
    std::map<int, PUX_BallObject> ballTable_;
    std::unique_ptr<PUX_GameData> gameData_;
    PUX_BallItemData ballDatas_;
    std::map<int, std::unique_ptr<PUX_StoreCubeItem>> storeCubeList_;
    std::map<int, std::unique_ptr<PUX_SkinItem>> skinItemList_;
    std::map<int, std::string> weightTable_;
    std::map<int, std::string> languageDict_;
    std::map<PUX_PanelType, engine::Ref<PanelBase>> panelDic_;
    std::vector<engine::Ref<PanelBase>> panelStack_;
    std::vector<PUX_Privilege> privilegeList_;
    std::map<int, std::unique_ptr<PUX_PrivilegeItem>> buffDict_;
    std::map<int, std::unique_ptr<PUX_PrivilegeItem>> discountDict_;
    std::map<int, PUX_SigninObject> signinDict_;
    std::map<int, PUX_TurnObejct> turnDict_;
    std::map<int, PUX_TimePropObj> timePropTable_;
    std::vector<std::unique_ptr<TimePropItem>> timePropDict_;
    std::vector<PUX_AchieveObject> achieveTable_;
    std::map<int, std::vector<engine::Ref<AchieveItemBase>>> achieveTableObj_;
    std::unique_ptr<ObjectPools> gamePool_;
};

}  // namespace PUX_Cat
