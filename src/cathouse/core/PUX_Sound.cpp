/*
 * Plays a clip once at the default position; the sound setting is checked before loading, so a
 * muted game loads nothing.
 */
#include "cathouse/core/PUX_Sound.h"

#include "cathouse/core/PUX_DataManager.h"
#include "platform/world/AudioClip.h"
#include "platform/world/AudioSource.h"

namespace PUX_Cat {

void PUX_Sound::Play(const std::string& clip, float volume) {
    if (!PUX_DataManager::Instance().GameData().Music()) return;
    auto sound = engine::AudioClip::Load("Sound/" + clip);
    if (sound) engine::AudioSource::PlayClipAtPoint(sound, {}, volume);
}

}  // namespace PUX_Cat
