#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/world/AudioClip.h"
#include "platform/world/AudioSource.h"

namespace app {

// The music switch (a button) and the click sound, which every button of the scene makes. The
// choice is kept in the preference "Audio": 1 when music is off, 0 when on.
class AudioManager : public engine::Component {
public:
    static constexpr const char* kAudioKey = "Audio";
    static inline engine::Ref<AudioManager> instance;

    bool isOpenAudio = true;
    engine::Ref<engine::AudioSource> MainAudio;
    std::shared_ptr<engine::AudioClip> ClickClip;
    // The switch's pictures: music on, music off.
    std::shared_ptr<engine::Sprite> Open;
    std::shared_ptr<engine::Sprite> Close;

    // Plays the click sound while music is on, once a frame however many callers ask.
    void ClickPlay();
    // Flips the music on or off and remembers it.
    void OnClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSwitch(bool showClose);
    void ApplyMusic();

    engine::Connection anyClick_;
    int clickedFrame_ = -1;
};

}  // namespace app
