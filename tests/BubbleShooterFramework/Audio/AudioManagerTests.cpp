/*
 * Each test here drives one audio manager, reached through its singleton accessor, while simulated
 * time is stepped by frames or seconds. Results are read in two ways: as the current volume of a
 * playing source on the manager's node, or as a count of the sounds played so far. The first suits
 * fades, loops and ducking, which change over time; the second suits short effects set off by
 * buttons, toggles, popups and animations. Time must be advanced between a request and its check
 * wherever a fade, a delay or a repeat limit is involved.
 */
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Audio/PlayMusicFromCdnOnStart.h"
#include "BubbleShooterFramework/Meters/AnimatorOneShotAnimation.h"
#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "engine/Audio/PlayedSounds.h"
#include "engine/UI/Signals.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class AudioManagerTest : public UiTest {
protected:
    static AudioManager& Audio() { return *AudioManager::Instance(); }

    /// -1 if the clip is not playing.
    static float VolumeOf(std::string_view id) {
        // The first playing source with the clip decides, so if two play the same clip only one
        // volume is seen.
        for (const AudioSource* source : Audio().GetNode()->GetComponents<AudioSource>()) {
            if (source->IsPlaying() && source->Clip().Id() == id) {
                return source->Volume();
            }
        }
        return -1;
    }
};

TEST_F(AudioManagerTest, AClipStartsOnceAFrameKeepsItsVolumeAndReusesSources) {
    const AudioClip coin = AudioClip::Load("Common/Coin");
    int id = 0;
    EXPECT_FALSE(Audio().PlaySoundEffect({}, id));
    EXPECT_TRUE(Audio().PlaySoundEffect(coin, 0.4f));
    // This second start falls in the same frame as the one above and is refused. The id then holds
    // NoId, so a caller has no handle to a sound that never started.
    EXPECT_FALSE(Audio().PlaySoundEffect(coin, id));
    EXPECT_EQ(id, AudioManager::NoId);

    // Counted after the first start, so the source that start needed is included and the twenty
    // later plays must add none.
    const std::size_t components = Audio().GetNode()->Components().size();
    for (int repeat = 0; repeat < 20; ++repeat) {
        RunSeconds(1.1);
        EXPECT_TRUE(Audio().PlaySFXOnceWithinOneSecond(coin));
        RunFrames();
        // A frame has passed since the last start, so it is the one-second window that refuses
        // here. The 1.1 seconds at the top of the loop let that window run out.
        EXPECT_FALSE(Audio().PlaySFXOnceWithinOneSecond(coin));
    }
    EXPECT_EQ(Audio().GetNode()->Components().size(), components);
    Audio().SetChannelVolume(0, 0.5f);
    // The 0.4 of the first start times the channel's 0.5 gives 0.2, although the later starts
    // named no volume.
    EXPECT_FLOAT_EQ(VolumeOf("Common/Coin"), 0.2f);
}

TEST_F(AudioManagerTest, MusicFadesOutThenInAndDucksUnderASting) {
    Audio().PlayBackgroundMusic(AudioClip::Load("Music/Title"), 3);
    RunSeconds(1.2);
    EXPECT_EQ(VolumeOf("Music/Title"), 1);
    Audio().SetBackgroundMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(VolumeOf("Music/Title"), 0.8f) << "the fade has ended, though its target was above 1";

    Audio().PlayBackgroundMusic(AudioClip::Load("Music/Map"));
    RunSeconds(0.5);
    // Half a second into the change the old track is halfway down from 0.8 and the new one has not
    // begun. A second later the new one is halfway up, so the two fades of about one second run in
    // turn and do not overlap.
    EXPECT_NEAR(VolumeOf("Music/Title"), 0.4f, 0.03f);
    EXPECT_EQ(VolumeOf("Music/Map"), -1);
    RunSeconds(1);
    EXPECT_EQ(VolumeOf("Music/Title"), -1);
    EXPECT_NEAR(VolumeOf("Music/Map"), 0.4f, 0.03f);
    RunSeconds(1);

    int sting = 0;
    Audio().PlaySoundEffect(AudioClip::Load("Super/Loop"), {.loop = true, .isSting = true}, sting);
    RunSeconds(5);
    // The sting loops, so the music is still held down after five seconds, at 0.3 of its own
    // volume: 0.8 * 0.3 = 0.24. Stopping the sting by its id restores the full 0.8 within the
    // frames run below, without a slow fade.
    EXPECT_FLOAT_EQ(VolumeOf("Music/Map"), 0.24f);
    Audio().StopSoundEffect(sting);
    RunFrames();
    EXPECT_FLOAT_EQ(VolumeOf("Music/Map"), 0.8f);
}

TEST_F(AudioManagerTest, VolumesAreClampedAndSurviveARestart) {
    Audio().SetSoundEffectsVolume(-1);
    Audio().SetBackgroundMusicVolume(0.25f);
    Restart();
    // The -1 was clamped to 0. The manager is fetched again after the restart, not held in a
    // reference across it.
    EXPECT_EQ(Audio().SfxVolume(), 0);
    EXPECT_EQ(Audio().BgmVolume(), 0.25f);
}

TEST_F(AudioManagerTest, ALoopThatASignalStartedEndsOnItsStopSignalOrWithTheScene) {
    Resources::AddText("Scenes/Porch.scene.yaml", "children: {}");
    Audio();
    // The two ways for the loop to end: its stop signal, and the load of another scene.
    const std::vector<std::function<void()>> stops{[] { Signals::Send("Audio", "StopBubblesSFX"); },
                                                   [&] { Await(Scenes::Load("Porch")); }};
    for (const auto& stop : stops) {
        RunFrames();
        Signals::Send("Audio", "StartBubblesSFX");
        RunSeconds(10);
        EXPECT_EQ(VolumeOf("Super/BubblesLoop"), 1);
        stop();
        // The loop runs no frames between the stop and this check, so the signal has to silence
        // the source at once.
        EXPECT_EQ(VolumeOf("Super/BubblesLoop"), -1);
    }
}

TEST_F(AudioManagerTest, ComponentsPlayTheirSoundsAtTheirMoments) {
    Node* ui = BuildUi(R"(
Key: {size: 200, Image: {}, Button: {sound: Common/Tab}, ButtonSoundEffects: {m_downSfx: Common/Button, m_upSfx: Common/ButtonUp}}
Switch: {at: [0, 400], size: 200, Image: {}, Toggle: {}, ToggleSoundEffects: {onSfx: Common/ToggleOn}}
Late: {PlaySoundEffect: {audioClip: Common/Notice, delay: 5}}
Dialog:
  AnimatorPopup: {}
  PopupSoundEffectsOnce: {introStartSfx: Common/Star, introStartSfxOnce: true, outroEndSfx: Common/Tick})");
    Tap(ui->Find("Key"));
    // Pressed and then dragged off: this adds a second down and up sound but no click, which is
    // why Tab is expected once and Button twice. The up sound comes as the pointer leaves, before
    // the release, and the release must not add a third.
    Press(CenterOf(ui->Find("Key")));
    MoveTo({10, 10});
    EXPECT_EQ(PlayedSounds::Count("Common/ButtonUp"), 2);
    Release();
    // In two rounds the switch goes on and then off, so its on sound plays once. The intro sound
    // is limited to once by its flag, while the outro sound has no such flag and plays twice.
    for (int round = 0; round < 2; ++round) {
        Tap(ui->Find("Switch"));
        ui->GetComponentInChildren<AnimatorPopup>()->DispatchIntroStartEvent();
        ui->GetComponentInChildren<AnimatorPopup>()->DispatchOutroEndEvent();
    }
    EXPECT_EQ(PlayedSounds::Count("Common/Notice"), 0);
    RunSeconds(5);
    const OrderedMap<std::string, int> expected{{"Tab", 1},  {"Button", 2}, {"ButtonUp", 2}, {"ToggleOn", 1},
                                                {"Star", 1}, {"Tick", 2},   {"Notice", 1}};
    for (const auto& [name, count] : expected) {
        EXPECT_EQ(PlayedSounds::Count("Common/" + name), count) << name;
    }
}

TEST_F(AudioManagerTest, AButtonSoundsItsReleaseAsTheDragOfItsListTakesThePointerOffIt) {
    Node* ui = BuildUi(
        ScrollViewYaml("Key: { anchor: top, at: [0, -300], size: 200, Image: {}, Button: {}, ButtonSoundEffects: "
                       "{m_downSfx: Common/Button, m_upSfx: Common/ButtonUp} }"));
    const Vec2 start = CenterOf(ui->Find("View/Content/Key"));
    Press(start);
    // The list takes the drag, and the key goes along under the pointer.
    MoveTo(start + Vec2(0, 60));
    EXPECT_EQ(PlayedSounds::Count("Common/ButtonUp"), 0);
    // The key is 200 wide and reaches 100 to each side of its centre, so 300 sideways leaves it.
    // The vertical drag before did not, since the list carried the key along.
    MoveTo(start + Vec2(300, 60));
    EXPECT_EQ(PlayedSounds::Count("Common/ButtonUp"), 1);
    Release();
    EXPECT_EQ(PlayedSounds::Count("Common/ButtonUp"), 1);
}

TEST_F(AudioManagerTest, AOneShotAnimationSoundsAsItStarts) {
    Node* node = Build(R"(
Animator: { controller: { states: { Rest: {} } } }
AnimatorOneShotAnimation: { animator: . }
OneShotAnimationSoundEffect: { sfx: Common/Star })");
    auto* animation = node->GetComponent<AnimatorOneShotAnimation>();
    animation->DispatchStartEvent();
    // A frame separates the two dispatches, so the limit of one start a frame cannot be what keeps
    // the second silent; the inactive node is.
    RunFrames(1);
    node->SetActive(false);
    animation->DispatchStartEvent();
    EXPECT_EQ(PlayedSounds::Count("Common/Star"), 1);
}

TEST_F(AudioManagerTest, DownloadedMusicPlaysOnlyIfThereIsAClip) {
    PlayMusicFromCdnOnStart::ClipRequestedEvent.Add(
        &Audio(), [](const std::string& file, const PlayMusicFromCdnOnStart::Answer& answer) {
            answer(file == "theme.ogg" ? AudioClip::Load("Music/Title") : AudioClip());
        });
    // The order matters: the missing file comes second, so its empty answer must leave the title
    // music active.
    for (const char* file : {"theme.ogg", "missing.ogg"}) {
        Build(fmt::format("PlayMusicFromCdnOnStart: {{ m_musicFilenameWithExtension: {} }}", file));
        RunFrames(2);
        EXPECT_EQ(Audio().GetActiveBackgroundMusic().Id(), "Music/Title") << file;
    }
}

} // namespace
} // namespace Vektal
