/*
 * Plays sounds through a simulated device that records what was played and what its channels hold.
 * Tests start sounds from a source or by PlaySound, change volumes, activity or time, and then
 * look at the channels. Music has a channel of its own, while effects share a limited number and
 * must make room for one another. The limiter is tested by itself on raw samples.
 */
#include <array>

#include "platform/audio/audio_source.h"
#include "platform/audio/limiter.h"
#include "support/log_watch.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

class AudioTest : public SceneTest {
protected:
    static AudioSource& NewSource(AudioClip clip, AudioGroup group = AudioGroup::Fx, bool loop = false) {
        auto& source = NewObject().Add<AudioSource>();
        source.clip = clip;
        source.group = group;
        source.loop = loop;
        return source;
    }

    int VoicesOf(AudioClip clip) const {
        return static_cast<int>(std::ranges::count(audio.channels, clip, &SimulatedAudioDevice::Sound::clip));
    }
};

TEST_F(AudioTest, GroupVolumesReachWhatIsPlayingAndWhatFollows) {
    NewSource("music/menu", AudioGroup::Music, true).Play();
    PlaySound("run/victory", 0.5f);
    // A reference to the channel, so later volume changes show in it.
    const auto& effect = audio.channels[audio.played.back().channel];

    // The parameter is in decibels: -20 is a factor of 0.1, and -80 further down counts as full
    // silence.
    TheAudioMixer().SetParameter("MusicVolume", -20);
    EXPECT_FLOAT_EQ(audio.Music().gain, 0.1f);
    EXPECT_FLOAT_EQ(effect.gain, 0.5f);

    TheAudioMixer().SetParameter("FxVolume", -80);
    PlaySound("ui/tap");
    EXPECT_EQ(effect.gain, 0);
    EXPECT_EQ(audio.played.back().gain, 0);
    EXPECT_FLOAT_EQ(audio.Music().gain, 0.1f);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInRealTime) {
    const double seconds = SoundBank(BuildInfo::SoundFolder()).Variants("run/victory").at(0).seconds;
    Time::SetScale(0);
    AudioSource& source = NewSource("run/victory");
    // Played in the same frame as the first, so its sound is dropped, yet the source must report
    // that it is playing.
    AudioSource& thinnedOut = NewSource("run/victory");
    source.Play();
    thinnedOut.Play();

    Wait(static_cast<float>(seconds) - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(thinnedOut.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASourceFollowsItsObjectAndStopsOnlyItsOwnSounds) {
    AudioSource& menu = NewSource("music/menu", AudioGroup::Music, true);
    menu.playOnActivation = true;
    menu.Object().SetActive(false);
    menu.Object().SetActive(true);
    Wait(70);
    EXPECT_TRUE(menu.IsPlaying());

    NewSource("music/run", AudioGroup::Music, true).Play();
    // The other music has taken over the channel, and stopping this source must leave it alone.
    menu.Object().SetActive(false);
    EXPECT_FALSE(menu.IsPlaying());
    EXPECT_EQ(audio.Music().clip, AudioClip("music/run"));

    AudioSource& chest = NewSource({});
    chest.PlayOneShot("ui/chest_open");
    EXPECT_TRUE(chest.IsPlaying());
    chest.Object().SetActive(false);
    chest.PlayOneShot("ui/chest_open");
    EXPECT_EQ(VoicesOf("ui/chest_open"), 0);
}

TEST_F(AudioTest, MusicPausesAndEndsWithTheApplication) {
    NewSource("music/menu", AudioGroup::Music, true).Play();
    App().SetPaused(true);
    EXPECT_TRUE(audio.musicPaused);

    Launch();
    EXPECT_FALSE(audio.musicPaused);
    EXPECT_FALSE(audio.Music().clip);
}

TEST_F(AudioTest, ABurstOfOneSoundLeavesRoomForOthers) {
    // Fifty calls within one frame reach the device once; one call a frame, as below, is held back
    // by the voice limit instead.
    for (int hit = 0; hit < 50; ++hit)
        PlaySound("weapon/hit");
    EXPECT_EQ(audio.TimesPlayed("weapon/hit"), 1);

    PlaySound("run/victory");
    for (int frame = 0; frame < 120; ++frame) {
        PlaySound("enemy/boss_death");
        Step();
    }
    EXPECT_EQ(VoicesOf("enemy/boss_death"), AudioMixer::MostVoicesOfOneClip);
    EXPECT_EQ(VoicesOf("run/victory"), 1);
}

TEST_F(AudioTest, WithEveryChannelBusyTheSoundNearestItsEndGivesWay) {
    // The loops leave two channels, which the next two sounds fill. The third then takes the
    // channel of the tap, whose end is nearest, as loops have no end.
    for (int i = 0; i < AudioDevice::EffectChannels - 2; ++i)
        NewSource("hero/heartbeat", AudioGroup::Fx, true).Play();
    PlaySound("run/victory");
    PlaySound("ui/tap");
    PlaySound("hero/hurt");

    EXPECT_EQ(VoicesOf("ui/tap"), 0);
    EXPECT_EQ(VoicesOf("hero/hurt"), 1);
    EXPECT_EQ(VoicesOf("run/victory"), 1);
}

TEST_F(AudioTest, AnUnknownSoundIsAnErrorAndAnEmptyOneIsNot) {
    EXPECT_TRUE(SoundExists("ui/tap"));
    EXPECT_FALSE(SoundExists("ui/kazoo"));

    LogWatch log;
    PlaySound("ui/kazoo");
    PlaySound({});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "ui/kazoo"), 1);
    EXPECT_TRUE(audio.played.empty());
}

TEST(LimiterTest, HoldsALoudMixUnderTheCeilingAndRecovers) {
    Limiter limiter;
    std::array loud{3.0f, -1.5f};
    limiter.Process(loud);
    EXPECT_NEAR(loud[0], Limiter::Ceiling, 1e-3);
    // Both samples share one gain, so the second stays at half the size of the first.
    EXPECT_NEAR(loud[1], -Limiter::Ceiling / 2, 1e-3);

    std::vector<float> quiet(SoundFormat::SampleRate, 0.5f);
    limiter.Process(quiet);
    // Exact equality means that the gain is back at 1 and not merely near it.
    EXPECT_EQ(quiet.back(), 0.5f);
}

}  // namespace
}  // namespace quenvald
