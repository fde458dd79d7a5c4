/*
 * Turns single key presses into direct writes to the running game's data, with no check on the
 * values.
 */
#include "cathouse/features/TempTest.h"

#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/PUX_DataManager.h"
#include "platform/render/Input.h"

namespace PUX_Cat {
namespace {

using engine::Input;
using engine::KeyCode;

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

}  // namespace

void TempTest::Update() {
    // Once the scene is being left its data is already stored and dropped, so no key may write to
    // it.
    if (PUX_DataManager::OnClose) return;
    if (Input::GetKeyDown(KeyCode::A)) Game().SetLv(Game().Lv() + 1);
    if (Input::GetKeyDown(KeyCode::B)) {
        PUX_BallItemData record;
        record.lv = 123;
        record.pos = 456;
        PUX_DataManager::Instance().BallDatas().Set(11, record);
    }
    // Adds to the time left: 20 s becomes 70 s.
    if (Input::GetKeyDown(KeyCode::E)) Game().SetSpeedTime(Game().SpeedTime() + 50);
    if (Input::GetKeyDown(KeyCode::F) && AudioCtr::_instance) AudioCtr::_instance->PlayBGaudio("bg");
    if (Input::GetKeyDown(KeyCode::G)) Game().SetMusic(false);
    if (Input::GetKeyDown(KeyCode::H)) Game().SetMusic(true);
}

}  // namespace PUX_Cat
