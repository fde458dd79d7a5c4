#include <gtest/gtest.h>

#include "cathouse/CatHouseSceneFixture.h"
#include "cathouse/core/AudioCtr.h"

namespace cathousetest {
namespace {

using PUX_Cat::AudioCtr;

class AudioCtrTest : public CatHouseSceneFixture {};

TEST_F(AudioCtrTest, ClipsPlayByNameAndTheSoundSwitchSilencesEverySource) {
    GoToCatHouse();
    ASSERT_TRUE(AudioCtr::_instance);
    AudioCtr& audio = *AudioCtr::_instance;
    for (const char* clip : {"bg", "compound", "DelectCoin", "cat1", "cat4", "CoinRain"})
        EXPECT_TRUE(audio.clips.contains(clip)) << clip;
    EXPECT_EQ(audio.music->clip, audio.clips.at("bg"));

    engine::AudioSource* merge = audio.PlayAudioEffect("compound", 1);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->clip, audio.clips.at("compound"));
    EXPECT_EQ(audio.PlayAudioEffect("no such clip", 1), merge);  // nothing plays, the last source answers

    auto& game = PUX_Cat::PUX_DataManager::Instance().GameData();
    game.SetMusic(false);
    for (auto* source : audio.GetNode()->GetComponents<engine::AudioSource>()) EXPECT_FALSE(source->Enabled());
    EXPECT_TRUE(audio.PlayAudioEffect("cat2", 0.3f)->mute);
    game.SetMusic(true);
    for (auto* source : audio.GetNode()->GetComponents<engine::AudioSource>()) EXPECT_TRUE(source->Enabled());
}

}  // namespace
}  // namespace cathousetest
