/*
 * Drives the sound component on a bare node: clips are found by name, each play answers with a
 * source, and the game's music switch turns the node's sources off and on.
 */
#include <gtest/gtest.h>

#include "cathouse/CatHouseComponentFixture.h"
#include "cathouse/core/AudioCtr.h"

namespace cathousetest {
namespace {

using PUX_Cat::AudioCtr;

// The cat house's sound on its own node, as the scene makes it.
class AudioCtrTest : public CatHouseComponentFixture {};

TEST_F(AudioCtrTest, ClipsPlayByNameAndTheSoundSwitchSilencesEverySource) {
    engine::Node::Create("AudioCtr")->AddComponent<AudioCtr>();
    // A frame runs first, so start-up is done before the instance and its clips are read.
    Step();
    ASSERT_TRUE(AudioCtr::_instance);
    AudioCtr& audio = *AudioCtr::_instance;
    for (const char* clip : {"bg", "compound", "DelectCoin", "cat1", "cat4", "CoinRain"})
        EXPECT_TRUE(audio.clips.contains(clip)) << clip;
    EXPECT_EQ(audio.music->clip, audio.clips.at("bg"));

    engine::AudioSource* merge = audio.PlayAudioEffect("compound", 1);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->clip, audio.clips.at("compound"));
    EXPECT_EQ(audio.PlayAudioEffect("no such clip", 1), merge);  // nothing plays, the last source answers

    Game().SetMusic(false);
    for (auto* source : audio.GetNode()->GetComponents<engine::AudioSource>()) EXPECT_FALSE(source->Enabled());
    // A play with the switch off still returns a source, so a caller can use the result, but that
    // source is muted.
    EXPECT_TRUE(audio.PlayAudioEffect("cat2", 0.3f)->mute);
    Game().SetMusic(true);
    for (auto* source : audio.GetNode()->GetComponents<engine::AudioSource>()) EXPECT_TRUE(source->Enabled());
}

}  // namespace
}  // namespace cathousetest
