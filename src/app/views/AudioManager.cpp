/*
 * Keeps one on/off flag that governs both the music and the click sound. Awake connects the
 * clicks, Start restores the stored choice, and OnClick flips it, swaps the picture, stores it and
 * applies it to the music.
 */
#include "app/views/AudioManager.h"

#include "platform/core/Time.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace app {

void AudioManager::Awake() {
    instance = this;
    // This signal belongs to the Button class and not to one button, so the connection is kept for
    // OnDestroy to undo.
    anyClick_ = engine::Button::anyClicked.Connect([self = engine::Ref<AudioManager>(this)] {
        if (self) self->ClickPlay();
    });
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<AudioManager>(this)] {
            if (self) self->OnClick();
        });
}

void AudioManager::Start() {
    // With nothing stored, the flag, picture and music stay as the scene set them.
    if (!engine::PlayerPrefs::HasKey(kAudioKey)) return;
    const int stored = engine::PlayerPrefs::GetInt(kAudioKey, 0);
    // The stored value is inverted: 1 gives isOpenAudio false, the Close picture and stopped
    // music.
    isOpenAudio = stored == 0;
    ShowSwitch(stored != 0);
    ApplyMusic();
}

void AudioManager::OnDestroy() { engine::Button::anyClicked.Disconnect(anyClick_); }

void AudioManager::OnClick() {
    const bool wasOn = isOpenAudio;
    isOpenAudio = !isOpenAudio;
    ShowSwitch(wasOn);
    engine::PlayerPrefs::SetInt(kAudioKey, isOpenAudio ? 0 : 1);
    ApplyMusic();
}

void AudioManager::ClickPlay() {
    // The frame number is remembered so that several requests in one frame give one sound; the
    // initial -1 matches no real frame.
    if (!isOpenAudio || !ClickClip || clickedFrame_ == engine::Time::frameCount) return;
    clickedFrame_ = engine::Time::frameCount;
    engine::AudioSource::PlayClipAtPoint(ClickClip, {0, 0, 0});
}

void AudioManager::ShowSwitch(bool showClose) {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(showClose ? Close : Open);
}

void AudioManager::ApplyMusic() {
    if (!MainAudio) return;
    // Music already playing goes on rather than starting over.
    if (isOpenAudio && !MainAudio->IsPlaying())
        MainAudio->Play();
    else if (!isOpenAudio)
        MainAudio->Stop();
}

}  // namespace app
