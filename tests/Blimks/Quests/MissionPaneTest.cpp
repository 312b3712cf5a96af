/*
 * Checks the quest pane, its cards and the reward chest tooltips by tapping real prefabs and
 * reading back what they show. The fixture creates the services and puts a small quest table in
 * place of the catalogue. Open then sets the player's level, starts QuestManager, gives it two
 * frames to hand out quests and only then creates and shows the pane. The tests change quests or
 * the record behind the pane and let frames pass before they look at it again.
 */
#include "Blimks/Quests/MissionPaneView.h"
#include "Blimks/Quests/QuestCards.h"
#include "Blimks/Quests/QuestManager.h"
#include "Blimks/Rewards/RewardChestTooltip.h"
#include "Blimks/Rewards/RewardSystemService.h"
#include "Blimks/VillageFlow/Hud/MissionGoalPopup.h"
#include "BubbleShooterFramework/Popups/ConfirmPopup.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Views/ToolTipService.h"
#include "engine/Data/Resources.h"
#include "engine/Storage/Settings.h"
#include "engine/Text/Text.h"
#include "engine/Util/Clock.h"
#include "services/Quests/Quest.h"
#include "services/Saves/BlimksSaveService.h"
#include "services/Saves/LocalSaver.h"
#include "tests/Support/UiTest.h"

namespace Vektal {

namespace {

class MissionPaneTest : public UiTest {
protected:
    MissionPaneTest() {
        BlimksSaveService::CreateInstance();
        NewPopupService::CreateInstance();
        ToolTipService::CreateInstance();
        RewardSystemService::CreateInstance(BlimksSaveService::Instance(), nullptr);
        // Four quests of four different types: three fill the pane and one is left over, which the
        // swap and the end of the cooldown need to bring in something new.
        Resources::AddText("Catalogues/QuestDatabase.asset.yaml", R"(
type: QuestDatabase
m_questDataList:
  - { id: pop, cohort: CONTROL, questType: popAnyBubble, goalAmount: 100, descriptionLocalizationId: Quest_PopBubbles_Description }
  - { id: wins, cohort: CONTROL, questType: beatLevel, goalAmount: 3, questDifficulty: hard }
  - { id: supers, cohort: CONTROL, questType: useSuper, goalAmount: 5 }
  - { id: red, cohort: CONTROL, questType: popRedBubble, goalAmount: 50 }
)");
    }

    // The record holds the index of the last completed level, which is one below the player's
    // level: Open(23) stores 22. The record must be set before Initialize, and the frames must run
    // before the pane is created, so that the quests are there when it is first shown.
    void Open(int playerLevel) {
        BlimksSaveService::Record().highestLevelCompletedIndex = playerLevel - 1;
        QuestManager::Initialize(BlimksSaveService::Instance());
        RunFrames(2);
        m_pane = Instantiate<MissionPaneView>(Prefab::Load("Village/Quests/MissionPane"),
                                              NewPopupService::Instance()->AttachPoint());
        m_pane->ShowPane();
        RunSeconds(1);
    }

    Ref<MissionPaneView> m_pane;
};

TEST_F(MissionPaneTest, BeforeTheLevelThreeLocksNameItAndGiveWayToTheQuests) {
    Open(22);
    EXPECT_EQ(m_pane->LockCardCount(), 3);
    EXPECT_TRUE(m_pane->ActiveCards().empty());
    EXPECT_EQ(m_pane->CountdownCard(), nullptr);

    // Only the record changes here, with no new start of the manager and no call to the pane.
    // Index 22 means level 23, and two frames are enough for the locks to go and three cards to
    // come.
    BlimksSaveService::Record().highestLevelCompletedIndex = 22;
    RunFrames(2);
    EXPECT_EQ(m_pane->LockCardCount(), 0);
    EXPECT_EQ(m_pane->ActiveCards().size(), 3);
}

TEST_F(MissionPaneTest, ACompletedQuestLeavesRoomForTheCountdownAndTheNextQuest) {
    Open(23);
    ASSERT_EQ(m_pane->ActiveCards().size(), 3);
    EXPECT_EQ(m_pane->CountdownCard(), nullptr);

    // A quest that completed since it was last seen lights up its collect button.
    Quest* first = m_pane->ActiveCards().front()->GetQuest();
    // The whole goal is added at once, so the quest completes whatever its goal is. The pane is
    // then refreshed explicitly before its buttons are checked.
    first->UpdateProgress(first->GetQuestData().goalAmount);
    m_pane->RefreshContent();
    RunSeconds(1);
    EXPECT_TRUE(m_pane->ActiveCards().front()->CanCollect());
    EXPECT_FALSE(m_pane->ActiveCards().back()->CanCollect());

    // The developers' key throws it away only in a developer's build.
    PressKey(Key::B);
    RunFrames(2);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 3);
    Settings::Override("application.developer", "true");
    m_pane->HidePane();
    // The new pane is created after the override, so it starts with the developer setting on. The
    // first pane was made without it.
    m_pane = Instantiate<MissionPaneView>(Prefab::Load("Village/Quests/MissionPane"),
                                          NewPopupService::Instance()->AttachPoint());
    m_pane->ShowPane();
    RunFrames(2);
    PressKey(Key::B);
    RunFrames(2);
    EXPECT_EQ(QuestManager::GetActiveQuests().size(), 2);
    EXPECT_EQ(m_pane->ActiveCards().size(), 2);
    ASSERT_NE(m_pane->CountdownCard(), nullptr);

    // When the cooldown is over the new quest takes the countdown's place.
    Clock::Advance(QuestManager::GetRefreshCooldown());
    RunFrames(2);
    EXPECT_EQ(m_pane->ActiveCards().size(), 3);
    EXPECT_EQ(m_pane->CountdownCard(), nullptr);
}

TEST_F(MissionPaneTest, ASwapReplacesTheCardAndTakesEverySwapButtonAway) {
    Open(23);
    ActiveQuestItem* card = m_pane->ActiveCards().at(1);
    // This is a copy, as the id is compared after the card has been given another quest.
    const std::string oldId = card->GetQuest()->GetQuestData().id;
    Tap(card->GetNode()->Find("Swap"));
    RunSeconds(1);
    auto* popup = NewPopupService::Instance()->GetPopup<ConfirmCancelPopup>("ChangeQuestPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOn());
    // The confirmation is raised directly on the popup, without a tap on its button. The card
    // taken before the swap is then expected to show the new quest itself, so the pane keeps the
    // card and changes its content.
    popup->ConfirmEvent.Invoke();
    RunSeconds(1);

    EXPECT_NE(card->GetQuest()->GetQuestData().id, oldId);
    EXPECT_EQ(QuestManager::GetQuestStatus(oldId), nullptr);
    // One swap uses up the day's allowance, so the buttons of the untouched cards must disappear
    // too.
    for (ActiveQuestItem* each : m_pane->ActiveCards()) {
        EXPECT_FALSE(each->GetNode()->Find("Swap")->IsActiveInHierarchy());
    }
    // It was saved.
    const auto saved = LocalSaver::Load(BlimksSaveService::Instance()->GetUserId());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(std::ranges::count(saved->currentQuestStatusList, oldId, &QuestStatus::id), 0);
}

TEST_F(MissionPaneTest, AQuestsChestTellsOnATapWhatItMayHoldUntilTheQuestIsComplete) {
    Open(23);
    ActiveQuestItem* card = m_pane->ActiveCards().at(1);
    auto* tooltip = card->GetNode()->GetComponentInChildren<RewardChestTooltip>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->isOn());

    Tap(card->GetNode()->Find("Reward/Chest"));
    RunSeconds(0.5);
    EXPECT_TRUE(tooltip->isOn());
    // The hard quest pays a gold chest, the others a wooden one, as the built-in rows of each give.
    const bool hard = card->GetQuest()->GetQuestData().id == "wins";
    // The expected text follows the quest on the second card: "wins" is the hard one and gives
    // x101-150, any other row of the table gives x25-50.
    EXPECT_EQ(tooltip->GetNode()->Find("Bubble/Coins/Value")->GetComponent<Text>()->GetText(),
              hard ? "x101-150" : "x25-50");

    // A tap elsewhere, here on the title of another card, must close the open tooltip.
    Tap(m_pane->ActiveCards().front()->GetNode()->Find("Title"));
    RunSeconds(0.5);
    EXPECT_FALSE(tooltip->isOn());

    // Complete, the chest gives way to the collect button.
    card->GetQuest()->UpdateProgress(card->GetQuest()->GetQuestData().goalAmount);
    m_pane->RefreshContent();
    RunSeconds(1);
    // The card is fetched again after the refresh, so the checks below look at what the pane shows
    // now.
    card = m_pane->ActiveCards().at(1);
    ASSERT_TRUE(card->CanCollect());
    Tap(card->GetNode()->Find("Reward/Chest"));
    RunSeconds(0.5);
    EXPECT_FALSE(card->GetNode()->GetComponentInChildren<RewardChestTooltip>()->isOn());
}

TEST_F(MissionPaneTest, TheNextMissionsChestTellsWhatItMayHoldAndACharacterTakesNoTap) {
    IPopupService* popups = NewPopupService::Instance();
    auto* popup = popups->GetPopup<MissionGoalPopup>("MissionGoalPopup");
    ASSERT_NE(popup, nullptr);
    // One popup serves both rounds, first with a chest and then with a character. Running the
    // chest first shows that the second SetGoal really turns the tap off again.
    for (const bool isChest : {true, false}) {
        popup->SetGoal(30, {}, isChest);
        popups->OpenAndGoToFrontOfQueue(popup);
        RunSeconds(1);
        auto* tooltip = popup->GetNode()->GetComponentInChildren<RewardChestTooltip>();
        ASSERT_NE(tooltip, nullptr);
        Tap(popup->GetNode()->Find("Panel/Reward/Icon"));
        RunSeconds(0.5);
        EXPECT_EQ(tooltip->isOn(), isChest);
        // The tooltip is closed by hand before the popup, otherwise the one opened in the chest
        // round could still be on in the next round, where it is expected to be off.
        tooltip->SetIsOn(false);
        popups->ClosePopup(popup);
        RunSeconds(1);
    }
}

TEST_F(MissionPaneTest, TheCountdownShowsHoursMinutesAndSeconds) {
    // 65 seconds carry over into one minute and five seconds. Hours are not turned into days, so
    // 30 hours stay 30, and a time already past shows as zero, not as a negative number.
    EXPECT_EQ(CooldownQuestItem::FormatCountdown(TimeSpan::FromHours(7) + TimeSpan::FromSeconds(65)), "7:01:05");
    EXPECT_EQ(CooldownQuestItem::FormatCountdown(TimeSpan::FromHours(30)), "30:00:00");
    EXPECT_EQ(CooldownQuestItem::FormatCountdown(-TimeSpan::FromSeconds(3)), "0:00:00");
}

} // namespace

} // namespace Vektal
