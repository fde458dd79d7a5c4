/*
 * Finds its members by searching the scenes for toggles that point to it, so there is no member
 * list to keep in step, but each query walks both scenes.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

// Toggles of the group anywhere in the active scene and the kept objects.
std::vector<Toggle*> MembersOf(const ToggleGroup* group) {
    std::vector<Toggle*> out;
    for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::KeptScene()})
        for (int i = 0; i < scene->RootCount(); ++i)
            for (Toggle* t : scene->GetRoot(i)->GetComponentsInChildren<Toggle>(true))
                if (t->Group() == group) out.push_back(t);
    return out;
}

}  // namespace

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // The members are collected first, so listeners run by SetIsOn do not disturb the scene walk.
    for (Toggle* t : MembersOf(this))
        if (t != toggle) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : MembersOf(this))
        if (t->IsOn()) return true;
    return false;
}

}  // namespace engine
