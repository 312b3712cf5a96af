/*
 * Drives scene changes and whole test plays the way a player would, by tapping popup buttons and
 * the pause control, and reads the result from the list of loaded scenes. The fixture registers
 * two empty scenes: First is where each test starts, and Second serves as the world map. A scene
 * change runs over several frames, so tests start it, wait for the loading screen to finish and
 * only then look at the list.
 */
#include "BubbleShooterFramework/Game/BaseGameInitializer.h"
#include "BubbleShooterFramework/Game/TestGame.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/UI/Pointer/EventSystem.h"
#include "tests/Support/UiTest.h"

#include <gmock/gmock.h>

namespace Vektal {
namespace {

using testing::ElementsAre;

// Tests that play a level go through StartTestPlay, then Answer for each popup, then
// WaitForSceneChange.
class LevelSceneTest : public UiTest {
protected:
    LevelSceneTest() {
        Resources::AddText("Scenes/First.scene.yaml", "children: {}");
        Resources::AddText("Scenes/Second.scene.yaml", "children: {}");
        Await(Scenes::Load("First"));
        // Added after First has loaded, so the list starts empty and a later First in it is a real
        // reload.
        Scenes::LoadedEvent.Add([this](const std::string& scene) { m_loaded.push_back(scene); });
    }

    void WaitForSceneChange() {
        // Without this check a change that never began would pass, since the wait below would end
        // at once.
        ASSERT_TRUE(LoadingScreen::IsLoading());
        ASSERT_TRUE(RunUntil([] { return !LoadingScreen::IsLoading(); }));
    }

    BaseGame& StartTestPlay() {
        // The service has to exist before Init, which receives it as an argument.
        NewPopupService::CreateInstance();
        const Node* scene = Build(R"(
            TestGame: { m_bubbleShooterPrefab: Gameplay/Shooter, m_worldMapSceneName: Second }
            BaseGameplayHUD: {}
            children: { Board: { base: Gameplay/Board } })");
        auto* game = scene->GetComponent<TestGame>();
        // Subscribed before Init, because the shooter is created during that call and needs its
        // board from this handler.
        game->BubbleShooterInstantiated.Add(
            [game](BubbleShooter* shooter) { shooter->SetBoard(game->GetComponentInChildren<IBoard>()); });
        game->Init(LevelText::Parse("R G"), NewPopupService::Instance(), scene->GetComponent<BaseGameplayHUD>());
        return *game;
    }

    /// Waits for the popup that has this button, and taps it.
    void Answer(const std::string& button) {
        const NewPopupService& popups = *NewPopupService::Instance();
        // A popup is already the active one while it is still moving, so the tap waits for the
        // transition to end as well.
        ASSERT_TRUE(RunUntil([&] { return popups.ActivePopup() != nullptr && !popups.IsTransitioning(); }));
        const Node* node = popups.ActivePopup()->GameObject()->Find("Panel/" + button);
        ASSERT_NE(node, nullptr);
        Tap(node);
    }

    // Scene names in the order they were loaded; a test may add its own marks to check the order
    // of other events.
    std::vector<std::string> m_loaded;
};

TEST_F(LevelSceneTest, ASceneChangeBlocksTouchesAndFurtherChanges) {
    const Vec2 middle{540, 960};
    // Writes into the same list as the scene events, which proves that this event comes before the
    // first scene is loaded.
    LoadingScreen::PreLoadLevelEvent.Add([this] { m_loaded.emplace_back("covered"); });
    LoadingScreen::LoadLevel("Second");
    // Ignored because a change is already under way; First therefore doesn't appear in the list
    // below.
    LoadingScreen::LoadLevel("First");
    RunFrames();
    EXPECT_NE(EventSystem::HitAt(middle), nullptr);
    WaitForSceneChange();
    // The change passes through EmptyScene before the requested scene is loaded.
    EXPECT_THAT(m_loaded, ElementsAre("covered", "EmptyScene", "Second"));
    EXPECT_EQ(EventSystem::HitAt(middle), nullptr);

    AllowError("Nowhere");
    // A scene that doesn't exist reports an error and must not leave the loading screen up, which
    // would go on blocking touches.
    LoadingScreen::LoadLevel("Nowhere");
    EXPECT_FALSE(LoadingScreen::IsLoading());
}

TEST_F(LevelSceneTest, TheConfigurationIsTypedAndGivesThePracticeLevelOnce) {
    using Config = BaseGameInitializer;
    Config::SetLevelConfiguration(Config::levelIndexKey, 5);
    Config::SetLevelConfiguration("customSuperType", "Bomb");
    EXPECT_EQ(Config::GetLevelConfiguration<int>(Config::levelIndexKey), 5);
    EXPECT_TRUE(Config::GetLevelConfiguration(Config::levelIndexKey, true));
    EXPECT_EQ(Config::GetLevelConfiguration<std::string>("customSuperType"), "Bomb");

    Config::SetLevelConfiguration(Config::isGymLevel, true);
    Config::SetLevelConfiguration(Config::gymDataKey, LevelText::Parse("R"));
    // Taking the practice level uses it up, so a second call gives nothing although the
    // configuration was set only once.
    EXPECT_TRUE(Config::TakeGymLevel());
    EXPECT_FALSE(Config::TakeGymLevel());
}

TEST_F(LevelSceneTest, ALostTestPlayOffersNoContinueButAReplay) {
    StartTestPlay().GetBubbleShooter()->Lose();
    Answer("GiveUp");
    Answer("Retry");
    WaitForSceneChange();
    // Retry reloads the scene that was current when the play began.
    EXPECT_EQ(m_loaded.back(), "First");
}

TEST_F(LevelSceneTest, AWonTestPlayLeadsBackToTheMap) {
    StartTestPlay().GetBubbleShooter()->Win();
    Answer("Ok");
    WaitForSceneChange();
    EXPECT_EQ(m_loaded.back(), "Second");
}

TEST_F(LevelSceneTest, PauseLeavesATestPlayUnlessItIsLocked) {
    BaseGameplayHUD& hud = *StartTestPlay().GetGameplayHud();
    EXPECT_TRUE(hud.IsOn());
    // Clears just the PAUSE bit and leaves the other inputs allowed. The same click is then tried
    // with and without the lock, so only the lock can explain the difference.
    InputLocker::SetAllowedInputs(InputLocker::AllowedInputs() & ~InputLocker::Inputs::PAUSE);
    hud.OnPauseClicked();
    EXPECT_FALSE(LoadingScreen::IsLoading());
    InputLocker::Reset();
    hud.OnPauseClicked();
    WaitForSceneChange();
    EXPECT_EQ(m_loaded.back(), "Second");
}

} // namespace
} // namespace Vektal
