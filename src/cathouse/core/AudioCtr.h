#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/world/AudioClip.h"
#include "platform/world/AudioSource.h"

namespace PUX_Cat {

// The cat house's music and sound effects, by clip name under "Sound"; a missing clip plays
// nothing. Everything is muted while the player has switched the sound off.
class AudioCtr : public engine::Component {
public:
    static inline engine::Ref<AudioCtr> _instance;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> music;
    std::vector<engine::Ref<engine::AudioSource>> effects;
    engine::Ref<engine::AudioSource> lastEffect;

    void Awake() override;
    void OnDestroy() override;

    void PlayBGaudio(const std::string& clip);
    // The source that plays it; the last one used when no clip has that name.
    engine::AudioSource* PlayAudioEffect(const std::string& clip, float volume);
    // Plays an effect through the scene's controller, when there is one.
    static void Effect(const std::string& clip, float volume = 1);
    // Sources on exactly when the sound is on, with the music playing then.
    void Refresh();
};

}  // namespace PUX_Cat
