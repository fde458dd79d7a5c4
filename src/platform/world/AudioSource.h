#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/world/Audio.h"

namespace engine {

class AudioClip;

// Plays a clip on a mixer channel with a volume, mute and loop. Mute and volume apply at once to
// a playing sound, so muting and unmuting never restarts it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays already; not stopped by Stop.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool IsPlaying() const;
    // Plays a clip once, from nowhere in particular (2D sound).
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float MixerVolume() const;

    Audio::Voice voice_;
    bool playing_ = false;
    bool paused_ = false;
    float startedAt_ = 0;
    float lastVolume_ = -1;
};

}  // namespace engine
