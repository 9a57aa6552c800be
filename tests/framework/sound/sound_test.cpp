/*
 * Checks sound and vibration by what reaches the mixer, the haptics and the record of played
 * clips. Settings groups are built on a canvas and tapped like a player would, and a restart shows
 * what was stored. The other tests cover feedback bound to a button and the reuse of audio
 * players.
 */
#include "framework/sound/feedback.h"
#include "framework/sound/settings_group_layout.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/storage/preferences.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

class SoundTest : public UiTest {
protected:
    static SettingsGroup& NewGroup(SoundManager& sound) {
        SceneObject& parent = AddCanvas(SceneRoot(), "Settings").Object();
        auto& group = Assemble([&]() -> auto& { return AddSettingsGroup(parent); });
        group.Initialize(sound);
        return group;
    }

    static float Volume(std::string_view group) { return TheAudioMixer().Parameter(group); }
};

TEST_F(SoundTest, SwitchesReachTheMixerAndOtherGroupsAndSurviveARestart) {
    auto& sound = NewObject().Add<SoundManager>();
    // This group is never tapped, so its switch can only move because it hears of the change.
    const SettingsGroup& behind = NewGroup(sound);
    const SettingsGroup& group = NewGroup(sound);
    Step();
    EXPECT_EQ(Volume(AudioMixer::MusicVolume), sound.musicVolume);
    EXPECT_TRUE(group.fxToggle->IsOn() && group.musicToggle->IsOn() && group.vibrationToggle->IsOn());

    ASSERT_TRUE(Tap(group.musicToggle->Object()));
    ASSERT_TRUE(Tap(group.vibrationToggle->Object()));
    EXPECT_EQ(Volume(AudioMixer::MusicVolume), -80);
    EXPECT_FALSE(behind.musicToggle->IsOn());
    EXPECT_FALSE(App().haptics->IsEnabled());

    // A new manager and group have to find the switches in storage.
    Quit();
    Launch();
    const SettingsGroup& next = NewGroup(NewObject().Add<SoundManager>());
    Step();
    EXPECT_EQ(Volume(AudioMixer::FxVolume), 0);
    EXPECT_EQ(Volume(AudioMixer::MusicVolume), -80);
    EXPECT_TRUE(next.fxToggle->IsOn());
    EXPECT_FALSE(next.musicToggle->IsOn() || next.vibrationToggle->IsOn() || App().haptics->IsEnabled());
}

TEST_F(SoundTest, BoundFeedbackRingsOutAfterItsCauseIsGone) {
    Button& button = NewButton(canvas, "Claim");
    BindFeedback(button.onClick, "ui/level_up", HapticPattern::HeavyImpact);
    ASSERT_TRUE(Tap(button.Object()));
    // The button goes with its canvas right after the tap, and the sound must not go with it.
    canvas.Destroy();
    Step(2);

    ASSERT_EQ(audio.TimesPlayed("ui/level_up"), 1);
    EXPECT_EQ(audio.channels[audio.played.back().channel].clip, AudioClip("ui/level_up"));
    EXPECT_EQ(vibrator.felt.size(), 1u);
}

TEST_F(SoundTest, PlayersAreSharedOnlyOnceTheirSoundHasEnded) {
    AudioManager& manager = TheAudioManager();
    for (int round = 1; round <= 2; ++round) {
        manager.Play("ui/tap");
        manager.Play("ui/claim");
        // An empty clip takes no player, so two are enough. After the wait both are free again,
        // and the second round adds none.
        manager.Play({});
        Wait(3);
        EXPECT_EQ(manager.Object().ChildCount(), 2u);
        EXPECT_EQ(audio.TimesPlayed("ui/claim"), round);
    }
}

}  // namespace
}  // namespace quenvald
