#include "app/views/AudioManager.h"

#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace app {

void AudioManager::Awake() {
    instance = this;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<AudioManager>(this)] {
            if (self) self->OnClick();
        });
}

void AudioManager::Start() {
    if (!engine::PlayerPrefs::HasKey(kAudioKey)) return;
    const int stored = engine::PlayerPrefs::GetInt(kAudioKey, 0);
    isOpenAudio = stored == 0;
    ShowSwitch(stored != 0);
    ApplyMusic();
}

void AudioManager::OnClick() {
    const bool wasOn = isOpenAudio;
    isOpenAudio = !isOpenAudio;
    ShowSwitch(wasOn);
    engine::PlayerPrefs::SetInt(kAudioKey, isOpenAudio ? 0 : 1);
    ApplyMusic();
}

void AudioManager::ClickPlay() {
    if (isOpenAudio && ClickClip) engine::AudioSource::PlayClipAtPoint(ClickClip, {0, 0, 0});
}

void AudioManager::ShowSwitch(bool showClose) {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(showClose ? Close : Open);
}

void AudioManager::ApplyMusic() {
    if (!MainAudio) return;
    if (isOpenAudio)
        MainAudio->Play();
    else
        MainAudio->Stop();
}

}  // namespace app
