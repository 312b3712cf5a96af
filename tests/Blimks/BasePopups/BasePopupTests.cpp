/*
 * Drives the world map's heart counter and the level, settings and pause popups through taps and
 * keys, then reads back their texts, events and stored state. The fixture boots the map anew for
 * each test. The popups come from the popup service or by name, and the tests let a second pass
 * after opening one before they tap inside it. Hearts, volumes, the input lock and the level
 * configuration are reached through shared services, not through the popups.
 */
#include "Blimks/BasePopups/LevelInfoPopup.h"
#include "Blimks/BasePopups/PausePopup.h"
#include "Blimks/BasePopups/SettingsPopup.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "services/Hearts/HeartService.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class BasePopupTest : public UiTest {
protected:
    BasePopupTest() {
        Boot("WorldMap");
        RunFrames(2);
    }

    static std::string TextOf(std::string_view path) { return Scenes::Find(path)->GetComponent<Text>()->GetText(); }
};

TEST_F(BasePopupTest, TheHeartCounterFollowsTheTimer) {
    auto* hearts = Scenes::FindComponent<HeartService>();
    EXPECT_EQ(TextOf("Hearts/Timer"), "Full");
    EXPECT_FALSE(Scenes::Find("Hearts/Plus"));

    hearts->RemoveHeart();
    RunFrames();
    EXPECT_EQ(TextOf("Heart/Count"), "4");
    // Only the end of the text is compared, so the check does not depend on how many minutes a
    // heart takes.
    EXPECT_TRUE(TextOf("Hearts/Timer").ends_with(":59"));

    hearts->AddUnlimitedHearts(TimeSpan::FromMinutes(120));
    RunFrames();
    EXPECT_EQ(TextOf("Heart/Count"), "");
    // A frame has already gone by, so 120 minutes read as 1:59:59. The count is blank while hearts
    // are unlimited.
    EXPECT_TRUE(TextOf("Hearts/Timer").ends_with("1:59:59"));
    EXPECT_TRUE(Scenes::Find("Hearts/Plus"));
}

TEST_F(BasePopupTest, AnOpenLevelLeadsToItsPopupWhosePlayObeysTheInputLock) {
    // This level is not open yet, so its tap must bring up no popup.
    Tap(Scenes::Find("Level4"));
    EXPECT_FALSE(NewPopupService::Instance()->ActivePopup());
    Tap(Scenes::Find("Level2"));
    RunSeconds(1);
    auto* popup = Scenes::FindComponent<Framework::LevelInfoPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextOf("Header/Title"), "Level 2");
    std::vector<int> played;
    popup->PlayEvent.Add(popup, [&](int level) { played.push_back(level); });

    // Only shooting is allowed here, so neither the tap nor Escape may act. If Escape closed the
    // popup, the second tap on Play would have nothing to press.
    InputLocker::SetAllowedInputs(InputLocker::Inputs::SHOOT);
    Tap(Scenes::Find("Panel/Play"));
    PressKey(Key::Escape);
    InputLocker::Reset();
    Tap(Scenes::Find("Panel/Play"));
    // The event carries the index from zero, so "Level 2" reports 1. A single entry shows that the
    // locked tap was dropped.
    EXPECT_EQ(played, std::vector{1});
    EXPECT_EQ(BlimksSaveService::Record().interstitialPlaysSinceView, 1);
}

TEST_F(BasePopupTest, ALevelPopupNumbersTheLevelFromOneAndTheVillagesFirstAsOne) {
    Tap(Scenes::Find("Level2"));
    RunSeconds(1);
    auto* popup = Scenes::FindComponent<Framework::LevelInfoPopup>();
    ASSERT_TRUE(popup);
    // Index 4 gives "Level 5", while -1 and 0 share "Level 1": the title never falls below one.
    for (const auto& [index, title] : {std::pair{-1, "Level 1"}, {0, "Level 1"}, {4, "Level 5"}}) {
        popup->SetLevelIndex(index);
        EXPECT_EQ(TextOf("Header/Title"), title) << index;
    }
}

TEST_F(BasePopupTest, SoundSwitchesStartFromTheStoredStateWithoutReportingIt) {
    AudioManager::Instance()->SetSoundEffectsVolume(0.5f);
    auto* settings = NewPopupService::Instance()->GetPopup<Framework::SettingsPopup>("SampleSettingsPopup");
    // The listeners are added before the popup opens, so a report made while the switches take
    // their stored state would show up as an extra entry.
    std::vector<bool> reports;
    settings->SfxToggleEvent.Add(settings, [&](bool on) { reports.push_back(on); });
    settings->BgmToggleEvent.Add(settings, [&](bool on) { reports.push_back(on); });
    NewPopupService::Instance()->OpenAndCloseOthers(settings);
    RunSeconds(1);
    Tap(Scenes::Find("Switches/Sfx"));
    Tap(Scenes::Find("Switches/Music"));
    EXPECT_EQ(reports, (std::vector{true, false}));
    NewPopupService::Instance()->ClosePopup(settings);
    RunSeconds(1);

    NamedPopup* pause = NamedPopup::Get("SamplePausePopup");
    // In infinity mode the title is "Paused" and index 4 does not appear in it.
    BaseGameInitializer::SetLevelConfiguration(BaseGameInitializer::isInfinityMode, true);
    pause->GetComponent<Framework::PausePopup>()->SetLevelIndex(4);
    pause->Show();
    RunSeconds(1);
    EXPECT_EQ(pause->GetNode()->Find("Panel/Header/Title")->GetComponent<Text>()->GetText(), "Paused");
    Tap(pause->GetNode()->Find("Panel/Switches/Music"));
    EXPECT_FALSE(PlayerDataManager::Instance()->IsMusicOn());
    EXPECT_TRUE(PlayerDataManager::Instance()->IsSfxOn());
}

} // namespace
} // namespace Vektal
