/*
 * Drives village levels and their popups as a player would, by firing button, popup and launcher
 * events, and checks the purse, booster stock, hearts and popup texts that result. The level tests
 * boot an empty scene, set the save record, start a level and run frames until a named popup has
 * settled before they look at anything. Coins, stock and the completed level index live in the
 * save record that the services share, while chosen boosters and video blocks are static state, so
 * a test sets or clears what it relies on first. The popup tests skip the level, fill a popup
 * directly and read its nodes. Waits come before reads almost throughout, since popups and scene
 * loads take frames to finish.
 */
#include "Blimks/LevelFlow/Village/VillageLevelFlow.h"
#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Hud/ObjectiveHuds.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/Village/BoosterHelper.h"
#include "Blimks/PlayPopups/Village/LevelInfoBoosterHud.h"
#include "Blimks/PlayPopups/Village/VillageLevelPopups.h"
#include "Blimks/Rewards/RewardSequencePopup.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Store/BuyBoosterPopup.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"
#include "BubbleShooterFramework/Levels/FlatLevelData.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "BubbleShooterFramework/Popups/PopupConfig.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"
#include "engine/Core/Scenes.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Hub/ChestTables.h"
#include "publisher/Messages/Deeplinks.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using Entry = BlimkGameInitializer;

// The price starts at 1000 and rises by 500 for each chance already bought until it stops at 2500.
// The gifts change along with it: none at first, then a rainbow bubble, then a rainbow bubble with
// a zap whose direction differs between the third offer and the later ones.
TEST(VillageLevelPrices, SecondChancesGetDearerAndBringMoreWithThem) {
    struct Case {
        int bought;
        int price;
        std::vector<BoosterType> gifts;
    };
    // The row for 7 repeats the row for 3 to hold the ceiling: from three bought chances on,
    // neither price nor gifts change. Steady growth would give 1000 + 7 * 500 = 4500 there instead
    // of 2500.
    for (const Case& c : std::vector<Case>{
             {0, 1000, {}},
             {1, 1500, {BoosterType::RainbowBubble}},
             {2, 2000, {BoosterType::RainbowBubble, BoosterType::VerticalZap}},
             {3, 2500, {BoosterType::RainbowBubble, BoosterType::HorizontalZap}},
             {7, 2500, {BoosterType::RainbowBubble, BoosterType::HorizontalZap}},
         }) {
        EXPECT_EQ(VillageLevelFlow::SecondChancePrice(c.bought), std::pair(c.price, 0)) << c.bought;
        EXPECT_EQ(VillageLevelFlow::SecondChanceGifts(c.bought), c.gifts) << c.bought;
    }
}

// BoosterType::DragonFly is what the hud event and this test's name call the star shower. Its
// price of 299 returns in the purchase test below, which tries 298 coins first and then 299.
TEST(VillageLevelPrices, TheStarShowerHasAPriceOfItsOwn) {
    EXPECT_EQ(BoosterHelper::PriceOf(BoosterType::DragonFly), 299);
    EXPECT_EQ(BoosterHelper::PriceOf(BoosterType::SuperFill), 399);
    EXPECT_EQ(BoosterHelper::PriceOf(BoosterType::MoreBubbles), 499);
}

TEST(VillageLevelPrices, AVideosBoosterSkipsOneCountOfSuperFillOrMoreBubblesOnly) {
    // The blocks are static and outlive a test, so one left by another test would answer the
    // questions below.
    RewardedBoosterHelper::Clear();
    RewardedBoosterHelper::SetBlockincrement(BoosterType::SuperFill);
    // Setting a block for this booster has no effect, which the first expectation shows; just
    // SuperFill keeps its block.
    RewardedBoosterHelper::SetBlockincrement(BoosterType::DragonFly);
    EXPECT_FALSE(RewardedBoosterHelper::ShouldBlockIncrement(BoosterType::DragonFly));
    // Asking uses the block up: the first question answers true and the second false. The order of
    // these two lines is therefore part of the test, and a caller must ask once for each count it
    // is about to make.
    EXPECT_TRUE(RewardedBoosterHelper::ShouldBlockIncrement(BoosterType::SuperFill));
    EXPECT_FALSE(RewardedBoosterHelper::ShouldBlockIncrement(BoosterType::SuperFill));
}

/// A village level in "BlimksGameplay", paid from the collection record.
class VillageLevelFlowTest : public UiTest {
protected:
    // Index 20 as the highest completed makes level index 21, which most tests play, the next one
    // in line. The 5000 coins are the base of later sums, such as 4000 after the first second
    // chance and 5030 after a win.
    void SetUp() override {
        Boot("EmptyScene");
        Player().FTUEStep = PlayerDataManager::LastFtueStep;
        Record().highestLevelCompletedIndex = 20;
        SetCoins(5000);
    }

    // The level is configured before the scene is started, and the helper returns once shots are
    // accepted. A failed ASSERT here leaves this helper alone, so the test body still runs on
    // after it.
    void Play(int levelIndex) {
        Entry::ConfigureRegularLevel(levelIndex);
        Entry::PlayLevel("BlimksGameplay");
        // The loading check stands first because Shooter() dereferences the current controller;
        // while the loading screen is up, the short circuit keeps it from being asked.
        ASSERT_TRUE(RunUntil([] { return !LoadingScreen::IsLoading() && Shooter().InputEnabled(); }));
    }
    /// The last shot goes up and misses the win.
    void LoseTheLastShot() {
        // With one bubble in the queue, the next shot is the last, so a single shot that clears
        // too little loses the level. A test can call this again after buying a chance, because
        // the count is forced down anew.
        Shooter().GetBubbleQueue()->SetBubbleCount(1);
        BubbleLauncher& launcher = *Shooter().GetBubbleLauncher();
        // A shot is refused or accepted through the return value asserted below, so the launcher
        // has to be ready first.
        ASSERT_TRUE(RunUntil([&] { return launcher.IsReady(); }));
        // The target is one unit above the active bubble's own position, which makes the shot go
        // straight up wherever the launcher stands.
        ASSERT_TRUE(
            launcher.ShootTowards(Shooter().GetBubbleQueue()->ActiveBubble()->GetNode()->Position() + Vec2(0, 1)));
        // Waiting for the transition to end as well lets callers click in the popup or read its
        // labels at once.
        ASSERT_TRUE(RunUntil([] { return ActivePopup() == "SecondChancePopup" && !Popups().IsTransitioning(); }));
    }
    // Raises the button's event directly instead of simulating a touch, so neither screen position
    // nor anything drawn over the button matters. The path is relative to the popup's own node.
    static void Click(const std::string& popupKey, const std::string& path) {
        // IPopup gives no access to the node here, so the popup is cast across to Component first.
        // The null test comes before the cast result is used, which lets a missing popup fail with
        // its key in the message.
        Node* popup = Popups().GetPopup<IPopup>(popupKey) != nullptr
                          ? dynamic_cast<Component*>(Popups().GetPopup<IPopup>(popupKey))->GetNode()
                          : nullptr;
        ASSERT_NE(popup, nullptr) << popupKey;
        popup->Find(path)->GetComponent<Button>()->ClickEvent.Invoke();
    }
    // The record is changed by a difference, which is negative when the purse shrinks: from 2500
    // to 100 it adds -2400.
    static void SetCoins(int coins) { Record().AddCoins(coins - Record().GetCoins()); }

    // The controller is looked up at each call and dereferenced without a test, so this and the
    // two helpers below need a level in place. Waits that span a scene load check Current() for
    // null first.
    static BlimksActualGame& Controller() { return *BlimksActualGame::Current(); }
    static BlimksBubbleShooter& Shooter() { return *Controller().BlimkShooter(); }
    static VillageLevelFlow& Flow() { return *Controller().GetComponent<VillageLevelFlow>(); }
    static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
    static BlimksPlayerData& Record() { return BlimksSaveService::Record(); }
    static NewPopupService& Popups() { return *NewPopupService::Instance(); }
    // Gives the config key of the active popup, or "none" when there is no config for it, so that
    // waits can compare plain strings.
    static std::string ActivePopup() {
        const PopupConfig* config = Popups().GetPopupConfig(Popups().ActivePopup());
        return config != nullptr ? config->key : "none";
    }
    static std::string TextOf(const std::string& popupKey, const std::string& path) {
        auto* popup = dynamic_cast<Component*>(Popups().GetPopup<IPopup>(popupKey));
        return popup->GetNode()->Find(path)->GetComponent<Text>()->PlainText();
    }
};

// The purse is followed through two purchases: 5000 - 1000 = 4000, then 4000 - 1500 = 2500. The
// third offer comes with only 100 coins in the purse and must change neither the coins nor the
// count of chances bought.
TEST_F(VillageLevelFlowTest, EachSecondChanceIsPaidInRecordCoinsAtTheNextPrice) {
    Play(21);
    LoseTheLastShot();
    EXPECT_EQ(TextOf("SecondChancePopup", "Panel/Buy/Price/Value"), "1,000");
    Click("SecondChancePopup", "Panel/Buy");
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "none"; }));
    EXPECT_EQ(Record().GetCoins(), 4000);
    // A bought chance refills the queue that the helper had cut to one bubble, so the level goes
    // on in the same scene and can be lost again.
    EXPECT_EQ(Shooter().GetBubbleQueue()->BubbleCount(), BubbleShooter::DefaultSecondChanceBubbles);
    // The player data keeps a purse separate from the save record; a purchase charged to the wrong
    // one would show here.
    EXPECT_EQ(Player().CoinsAmount(), 1000) << "the map's coins are not the village's";

    LoseTheLastShot();
    EXPECT_EQ(TextOf("SecondChancePopup", "Panel/Buy/Price/Value"), "1,500");
    // Read before the click, since the second chance brings one rainbow bubble as its gift and the
    // stock is compared against this number.
    const int rainbows = Record().boosterInventory.GetQuantity(BoosterType::RainbowBubble);
    Click("SecondChancePopup", "Panel/Buy");
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "none"; }));
    EXPECT_EQ(Record().GetCoins(), 2500);
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::RainbowBubble), rainbows + 1);
    EXPECT_EQ(Flow().SecondChancesBought(), 2);

    // Short of coins, nothing is paid, and the coin store opens over the offer.
    LoseTheLastShot();
    // The coins are lowered after the offer is already open, so it is the purchase itself that has
    // to notice the shortage.
    SetCoins(100);
    Click("SecondChancePopup", "Panel/Buy");
    // Which popup takes over is left open here, so the test lets a fixed second pass instead of
    // waiting for a key.
    RunSeconds(1);
    EXPECT_NE(ActivePopup(), "SecondChancePopup") << "the coin store's flow takes over";
    EXPECT_EQ(Record().GetCoins(), 100);
    EXPECT_EQ(Flow().SecondChancesBought(), 2);
}

TEST_F(VillageLevelFlowTest, TheSecondChanceCountsTheBubblesLeftAsTheLevelsCounterDoes) {
    // Level 38 is to be cleared, and some of its bubbles wear a coat that is a cell of its own.
    Record().highestLevelCompletedIndex = 36;
    Play(37);
    LoseTheLastShot();
    const auto* counter = Scenes::FindComponent<GameplayBubbleObjectiveHud>();
    ASSERT_NE(counter, nullptr);
    // Makes sure that the level really has more cells than bubbles to count. If the two numbers
    // were equal, a label that counted cells would pass the comparison below as well.
    ASSERT_LT(counter->QuantityLeft(), static_cast<int>(Shooter().GetBoard()->Cells().size()));
    EXPECT_EQ(TextOf("SecondChancePopup", "Panel/Left/Label"), fmt::format("{} bubbles left", counter->QuantityLeft()));
}

// The heart is gone with the first shot, so the count taken before it must be exactly one higher
// from then on, both at the offer and after giving up. The coins stay at 5000, since declining
// costs nothing.
TEST_F(VillageLevelFlowTest, ADeclinedSecondChanceCostsNoSecondHeartAndLeadsToTheRetry) {
    Play(21);
    const int hearts = Controller().GetHeartService()->HeartsRemaining();
    LoseTheLastShot();
    EXPECT_EQ(Controller().GetHeartService()->HeartsRemaining(), hearts - 1) << "the first shot pays";
    Click("SecondChancePopup", "Panel/GiveUp");
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "BlimksLosePopup" && !Popups().IsTransitioning(); }));
    EXPECT_EQ(Controller().GetHeartService()->HeartsRemaining(), hearts - 1);
    EXPECT_EQ(TextOf("BlimksLosePopup", "Panel/Heart/Lost"), "-1");
    EXPECT_TRUE(Controller().IsLossFinal());
    EXPECT_EQ(Record().GetCoins(), 5000);

    Click("BlimksLosePopup", "Panel/Retry");
    // Right after the click the old level may still be there with input and no loading screen. Its
    // loss is final, as checked above, so asking for a loss that is not final tells the new level
    // from the old one.
    ASSERT_TRUE(RunUntil([] {
        // Current() is tested before Shooter() and Controller() because both dereference it, and
        // there may be no controller for a while during the reload.
        return !LoadingScreen::IsLoading() && BlimksActualGame::Current() != nullptr && Shooter().InputEnabled() &&
               !Controller().IsLossFinal();
    }));
    EXPECT_EQ(Controller().LevelIndex(), 21);
}

TEST_F(VillageLevelFlowTest, TheLosePopupAsksForABoosterOnlyWhereOneIsOpen) {
    struct Case {
        int levelIndex;
        const char* message;
    };
    // Before level 7 every booster of the retry is locked.
    for (const Case& c : {Case{4, "So close! Give it another go!"}, Case{21, "Try again with a booster!"}}) {
        // The level before the one played counts as completed, in place of the 20 from SetUp; for
        // index 4 that is 3, so the boosters are judged by an early player's progress.
        Record().highestLevelCompletedIndex = c.levelIndex - 1;
        Play(c.levelIndex);
        LoseTheLastShot();
        Click("SecondChancePopup", "Panel/GiveUp");
        ASSERT_TRUE(RunUntil([] { return ActivePopup() == "BlimksLosePopup" && !Popups().IsTransitioning(); }));
        const auto* hud = dynamic_cast<Component*>(Popups().GetPopup<IPopup>("BlimksLosePopup"))
                              ->GetNode()
                              ->Find("Panel/Boosters")
                              ->GetComponent<LevelInfoBoosterHud>();
        ASSERT_NE(hud, nullptr);
        // One unlocked button is enough. The result is compared with the level index first, so
        // that a wrong message can be told apart from a wrong lock.
        const bool anyOpen = std::ranges::any_of(LevelInfoBoosterHud::Boosters,
                                                 [hud](BoosterType type) { return !hud->Button(type)->IsLocked(); });
        EXPECT_EQ(anyOpen, c.levelIndex > 6) << c.levelIndex;
        EXPECT_EQ(TextOf("BlimksLosePopup", "Panel/Message"), c.message) << c.levelIndex;
        // The lose popup would otherwise still be open when the next round starts its level.
        Popups().CloseAllPopups();
    }
}

// The two purses lie on either side of the refill's price of 1100: 1099 is one coin short and must
// stay whole, and 1500 leaves 400.
TEST_F(VillageLevelFlowTest, ARetryWithoutHeartsSellsTheRefillForRecordCoins) {
    for (const int coins : {1099, 1500}) {
        Play(21);
        LoseTheLastShot();
        Click("SecondChancePopup", "Panel/GiveUp");
        ASSERT_TRUE(RunUntil([] { return ActivePopup() == "BlimksLosePopup" && !Popups().IsTransitioning(); }));
        // Both kinds of heart are emptied, and only once the lose popup is up, because the level
        // itself needed a heart to be played. With any left, the retry would not lead to the popup
        // for no hearts.
        Player().SetHearts(0);
        Player().SetExtraHearts(0);
        Click("BlimksLosePopup", "Panel/Retry");
        ASSERT_TRUE(RunUntil([] { return ActivePopup() == "NoHeartsPopup" && !Popups().IsTransitioning(); }));
        // Set while the popup is already open, so the price is checked against the record at the
        // moment of the click.
        SetCoins(coins);
        Click("NoHeartsPopup", "Panel/Buy");
        if (coins < 1100) {
            // Short of coins: the coin store's flow takes over, and nothing starts.
            ASSERT_TRUE(RunUntil([] { return ActivePopup() != "NoHeartsPopup" && !Popups().IsTransitioning(); }));
            EXPECT_EQ(Controller().GetHeartService()->HeartsRemaining(), 0);
            EXPECT_EQ(Record().GetCoins(), coins);
            Popups().CloseAllPopups();
            // No level was started on this path, so the wait for a fresh one below is skipped and
            // the next round begins with its own Play.
            continue;
        }
        EXPECT_EQ(Record().GetCoins(), 400);
        // The refill fills up to the maximum and the retry then starts by itself, without another
        // click. The new level has taken no shot yet, so no heart has been spent.
        EXPECT_EQ(Controller().GetHeartService()->HeartsRemaining(), Controller().GetHeartService()->MaxHearts());
        ASSERT_TRUE(RunUntil([] {
            return !LoadingScreen::IsLoading() && BlimksActualGame::Current() != nullptr && Shooter().InputEnabled() &&
                   !Controller().IsLossFinal();
        }));
    }
}

TEST_F(VillageLevelFlowTest, TheTallyGivesTheHeartBackAndPaysTheLevelIntoTheRecordOnce) {
    Play(21);
    const int hearts = Controller().GetHeartService()->HeartsRemaining();
    const int berries = Record().GetBlimkBerries();
    // The cheat wins without a shot, so the first release is raised by hand. That release is what
    // costs the heart, and without it there would be none to give back.
    Shooter().GetBubbleLauncher()->FirstReleaseEvent.Invoke();
    Shooter().ActivateWinCheat();
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "MissionTallyPopup" && !Popups().IsTransitioning(); }));
    EXPECT_EQ(Controller().GetHeartService()->HeartsRemaining(), hearts);
    // The 30 coins that the flow reports as paid are on top of the starting 5000. The sum is read
    // while the tally is still open, so payment does not wait for its button.
    EXPECT_EQ(Record().GetCoins(), 5030);
    EXPECT_GT(Record().GetBlimkBerries(), berries);
    EXPECT_EQ(Record().highestLevelCompletedIndex, 21);
    EXPECT_EQ(Flow().PaidRewards().GetOr("Coins"), 30);
    // As after a kill: what the disk holds has the rewards already.
    Restart();
    Boot("EmptyScene");
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), 5030);
    EXPECT_EQ(BlimksSaveService::Record().highestLevelCompletedIndex, 21);
}

// Rewards come in two payments: the level's own when the chest popup opens, the chest's when that
// popup reports that it is done. The tally follows after both.
TEST_F(VillageLevelFlowTest, ABossChestComesBeforeTheTallyAndPaysOnlyWhenItIsDone) {
    Record().highestLevelCompletedIndex = 28;
    Play(29);
    Shooter().GetBubbleLauncher()->FirstReleaseEvent.Invoke();
    Shooter().ActivateWinCheat();
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "RewardSequencePopup" && !Popups().IsTransitioning(); }));
    // The level's own rewards are paid and saved as the chest comes; the chest's wait for its end.
    const int paid = Flow().PaidRewards().GetOr("Coins");
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Record().GetCoins(), 5000 + paid);
    EXPECT_TRUE(Flow().ChestRewards().empty());

    // The popup's end is raised directly, with no need to tap through the chest. The same event is
    // raised a second time further down to show that the chest is not paid twice.
    Popups().GetPopup<RewardSequencePopup>(RewardSequencePopup::Key)->DoneEvent.Invoke();
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "MissionTallyPopup" && !Popups().IsTransitioning(); }));
    const int chestCoins = Flow().ChestRewards().GetOr("Coins");
    // The chest's coins are held to a lower bound only; the exact sums below use the amount that
    // the flow itself reports, so they stay right for whatever the chest gave.
    EXPECT_GE(chestCoins, 40);
    EXPECT_EQ(Record().GetCoins(), 5000 + paid + chestCoins);
    // Once, however the popup ends again.
    Popups().GetPopup<RewardSequencePopup>(RewardSequencePopup::Key)->DoneEvent.Invoke();
    EXPECT_EQ(Record().GetCoins(), 5000 + paid + chestCoins);
    // Booting again after the restart reads the record back from the save, so the chest's coins
    // must have been written by the time the tally was up.
    Restart();
    Boot("EmptyScene");
    EXPECT_EQ(BlimksSaveService::Record().GetCoins(), 5000 + paid + chestCoins);
}

TEST(VillageBossChest, ItGivesWhatTheVillageStocksInTheLookOfItsPool) {
    // Reward names are turned into booster types in their given order, and names that the village
    // does not stock drop out. Of the five here, the unlimited lives and the aim line disappear,
    // and "Coins" becomes CoinsSingle with its amount of 50.
    const RewardData reward = VillageLevelFlow::ChestReward({{"Coins", 50},
                                                             {"RainbowBubbleBooster", 2},
                                                             {"UnlimitedLivesBooster", 30},
                                                             {"AimLineBooster", 1},
                                                             {"ColorClearBooster", 1}});
    EXPECT_EQ(reward.boosters,
              (std::vector<BoosterTouple>{
                  {BoosterType::CoinsSingle, 50}, {BoosterType::RainbowBubble, 2}, {BoosterType::ColorClear, 1}}));
    // The chest's look follows from the pool's data name. "Default" stands for a name that is
    // neither of the boss pools and gets wood.
    for (const auto& [name, chest] : std::vector<std::pair<std::string, ChestType>>{
             {"BossGold", ChestType::Gold}, {"BossSilver", ChestType::Silver}, {"Default", ChestType::Wood}}) {
        ChestPoolData pool;
        pool.dataName = name;
        EXPECT_EQ(VillageLevelFlow::ChestTypeOf(pool), chest) << name;
    }
}

TEST_F(VillageLevelFlowTest, AChosenBoosterLeavesTheRecordOnceAsTheLevelStarts) {
    Record().boosterInventory.Add(BoosterType::SuperFill, 2);
    // Earlier choices are static and would be spent along with this one, so they are cleared
    // before the booster is chosen. The choice must be made before Play, because the stock is
    // charged as the level starts.
    BoosterHelper::ClearPrelevelBoosters();
    BoosterHelper::LevelConfigSetStartingBoosterUse(BoosterType::SuperFill, true);
    Play(21);
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::SuperFill), 1);
    // The choice stays set while the level runs, even though its booster is already paid: the
    // stock went from 2 to 1.
    EXPECT_TRUE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::SuperFill));
}

TEST_F(VillageLevelFlowTest, ALevelLeftByAnyWaySpendsItsChosenBoosterOnlyOnce) {
    // The minimap's quit warning and each fallback for a missing popup leave straight through the controller.
    for (const bool toTheVillage : {false, true}) {
        // Tops the stock up to exactly 2 whatever the last round left. The second round starts
        // with 1 and so adds 1.
        Record().boosterInventory.Add(BoosterType::SuperFill,
                                      2 - Record().boosterInventory.GetQuantity(BoosterType::SuperFill));
        BoosterHelper::ClearPrelevelBoosters();
        BoosterHelper::LevelConfigSetStartingBoosterUse(BoosterType::SuperFill, true);
        Play(21);
        ASSERT_EQ(Record().boosterInventory.GetQuantity(BoosterType::SuperFill), 1);
        if (toTheVillage) {
            Controller().GoToCollectionScene();
        } else {
            Controller().GoToWorldMap();
        }
        // Leaving drops the choice at once, before the next scene has loaded. If it stayed, the
        // second Play below would charge the booster again and bring the stock from 1 to 0.
        EXPECT_FALSE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::SuperFill)) << toTheVillage;
        ASSERT_TRUE(RunUntil([] { return !LoadingScreen::IsLoading(); }));
        Play(21);
        EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::SuperFill), 1) << toTheVillage;
    }
}

/// The picker on the village's pre-level popup, in the village scene's popup service.
class BoosterPickerTest : public UiTest {
protected:
    void SetUp() override {
        Boot("EmptyScene");
        BlimksSaveService::Record().highestLevelCompletedIndex = 30;
        m_popup = NewPopupService::Instance()->GetPopup<BlimkLevelInfoPopup>("LevelInfoPopup");
        ASSERT_NE(m_popup, nullptr);
        // A choice is planted on purpose before the helper is bound, so that a test can see that
        // binding clears it.
        Entry::SetLevelConfiguration(Entry::startBoostersKey, std::vector{BoosterType::MoreBubbles});
        // Bound before the popup opens, so the helper is already listening when the popup's intro
        // starts; that event is where a bought booster gets switched on.
        m_helper.BindTo(*m_popup, "LevelInfoPopup", NewPopupService::Instance());
        NewPopupService::Instance()->OpenAndCloseOthers(m_popup);
        ASSERT_TRUE(RunUntil([this] { return m_popup->IsOn() && !NewPopupService::Instance()->IsTransitioning(); }));
    }
    void TearDown() override { m_helper.UnbindFrom(*m_popup); }
    [[nodiscard]] LevelInfoBoosterHud& Hud() const { return *m_popup->BoosterHud(); }

    // Lives as long as the fixture, which binds it to the popup in SetUp and has to unbind it in
    // TearDown before it is destroyed.
    BoosterHelper m_helper;
    BlimkLevelInfoPopup* m_popup = nullptr;
};

TEST_F(BoosterPickerTest, ABoosterInStockTogglesAndOneWithoutStaysOff) {
    EXPECT_FALSE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::MoreBubbles)) << "binding starts afresh";
    BlimksSaveService::Record().boosterInventory.Add(BoosterType::SuperFill, 1);
    // The hud only raises a request. The helper decides by the stock, sets the level's choice and
    // reports the state back to the hud, which is why both sides are read below.
    Hud().SuperFillToggleRequested.Invoke();
    EXPECT_TRUE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::SuperFill));
    EXPECT_TRUE(Hud().IsOn(BoosterType::SuperFill));
    EXPECT_EQ(Hud().Count(BoosterType::SuperFill), 1);
    Hud().SuperFillToggleRequested.Invoke();
    EXPECT_FALSE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::SuperFill));

    // Nothing of this kind is in stock, so the request does not switch it on but marks it as the
    // one offered for sale.
    Hud().StarShowerToggleRequested.Invoke();
    EXPECT_FALSE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::DragonFly));
    EXPECT_EQ(m_helper.BoosterForSale(), BoosterType::DragonFly);
}

TEST_F(BoosterPickerTest, APurchaseIsPaidFromTheRecordOnlyWhenItCoversThePrice) {
    BlimksPlayerData& record = BlimksSaveService::Record();
    // With none in stock, the request makes this booster the one for sale, which is what the
    // confirmation below buys.
    Hud().StarShowerToggleRequested.Invoke();
    // One coin below the price of 299. The failed purchase must leave both coins and stock as they
    // were, so the single coin added later is enough to reach zero after paying.
    record.AddCoins(298 - record.GetCoins());
    EXPECT_FALSE(m_helper.HandleConfirmBuyBooster());
    EXPECT_EQ(record.GetCoins(), 298);
    EXPECT_EQ(record.boosterInventory.GetQuantity(BoosterType::DragonFly), 0);

    record.AddCoins(1);
    EXPECT_TRUE(m_helper.HandleConfirmBuyBooster());
    EXPECT_EQ(record.GetCoins(), 0);
    EXPECT_EQ(record.boosterInventory.GetQuantity(BoosterType::DragonFly), 1);
    // The popup's return switches the bought one on.
    m_popup->IntroStartEvent.Invoke(m_popup);
    EXPECT_TRUE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::DragonFly));
}

TEST_F(BoosterPickerTest, ABoosterGivenForAVideoStaysOnAndTheWayOutCloses) {
    // An awarded booster is added to the stock and chosen in one step, without a request from the
    // hud.
    m_helper.HandleRandomBoosterAwarded(BoosterType::MoreBubbles);
    EXPECT_TRUE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::MoreBubbles));
    EXPECT_EQ(BlimksSaveService::Record().boosterInventory.GetQuantity(BoosterType::MoreBubbles), 1);
    // For a booster from the stock this request would be a toggle and switch it off; the awarded
    // one ignores it. With the close button hidden as well, the player cannot back out of it.
    Hud().MoreBubblesRequested.Invoke();
    EXPECT_TRUE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::MoreBubbles));
    EXPECT_FALSE(m_popup->GetNode()->Find("Panel/Close")->IsActiveSelf());
    // Ends the choice for the level, so the awarded booster does not carry over into the next one.
    BoosterHelper::Finish();
    EXPECT_FALSE(BoosterHelper::LevelConfigHasStartingBooster(BoosterType::MoreBubbles));
    // The award may have left a block on the next count of this booster, and blocks are static.
    RewardedBoosterHelper::Clear();
}

TEST_F(BoosterPickerTest, AVideosRandomBoosterIsOneThatTheLevelHasOpened) {
    // The record stays at 30 completed levels through both halves, so it is the popup's level
    // index that narrows the candidates: two at 16, none at 3.
    m_popup->SetLevelIndex(16);
    EXPECT_EQ(m_popup->RandomBoosterCandidates(), (std::vector{BoosterType::DragonFly, BoosterType::SuperFill}));
    m_popup->SetLevelIndex(3);
    EXPECT_TRUE(m_popup->RandomBoosterCandidates().empty());
    // The video counts as watched, yet with no candidate the popup must not mark its one gift as
    // given.
    m_popup->HandleRewardedVideoWatched(true);
    EXPECT_FALSE(m_popup->hasGrantedAdBooster) << "nothing to give, so nothing given";
}

// The village's store inside a level.

TEST_F(VillageLevelFlowTest, ABoosterGivenInTheLevelShowsItsPopupAndJoinsTheStartingBoostersOnce) {
    Play(21);
    // Kept as a reference to the shooter's own list, so the count taken later sees what the two
    // grants did to it.
    const auto& boosters = Shooter().prelevelBoosters;
    const auto before = std::ranges::count(boosters, BoosterType::SuperFill);
    *Deeplinks::deeplinkPopupOpen = true;
    Controller().OpenBoosterGrantedPopup(BoosterType::SuperFill, 1);
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "PurchaseSuccessPopup"; }));
    Controller().OpenBoosterGrantedPopup(BoosterType::SuperFill, 1);
    // Two grants of the same kind add at most one entry. If the level had none, there is now one;
    // if it had some, the number is unchanged.
    EXPECT_EQ(std::ranges::count(boosters, BoosterType::SuperFill), before == 0 ? 1 : before);
    Controller().CloseBoosterGrantedPopup();
    // Closing the popup lets the next link open its own. The flag was set by hand above, as if a
    // link had led here.
    EXPECT_FALSE(*Deeplinks::deeplinkPopupOpen);
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "none"; }));

    // A video that was not watched gives nothing, and lets the next link open its popup.
    *Deeplinks::deeplinkPopupOpen = true;
    Controller().AdBoosterRewardFinished(false);
    EXPECT_FALSE(*Deeplinks::deeplinkPopupOpen);
}

TEST_F(VillageLevelFlowTest, BoughtCoinsShowTheirCountAndTheSecondChanceComesBack) {
    Play(21);
    LoseTheLastShot();
    // The first argument may be any text, as only the quantity of 2500 is looked for in the popup.
    Controller().OpenCoinPurchaseSuccessPopup("anything", 2500);
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "PurchaseSuccessPopup" && !Popups().IsTransitioning(); }));
    EXPECT_NE(TextOf("PurchaseSuccessPopup", "Panel/Quantity").find("2,500"), std::string::npos);
    Popups().GetPopup<ClosePopup>("PurchaseSuccessPopup")->DispatchCloseEvent();
    // The offer was covered, not closed, so it becomes the active popup again with no new loss.
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "SecondChancePopup"; }));
}

TEST_F(VillageLevelFlowTest, TheHudsBuyPopupFillsTheSuperForCoinsOrGivesItsBoosterForAVideo) {
    Play(21);
    auto* hud = Scenes::FindComponent<BlimksGameplayHud>(true);
    ASSERT_NE(hud, nullptr);
    auto* buy = Popups().GetPopup<BuyBoosterPopup>("BuyBoosterPopup");
    ASSERT_NE(buy, nullptr);

    // Too few coins: the store's flow, which offline gives its notice; nothing is paid, and the buy popup waits.
    SetCoins(1);
    // The popup is opened first and then told which booster it sells. The same pair of calls is
    // repeated for the video part, because the purchase in between closes it.
    Popups().OpenAndGoToFrontOfQueue(buy);
    hud->SetBuyBoosterPopup(buy, BoosterType::RainbowBubble);
    buy->ConfirmEvent.Invoke();
    RunSeconds(1);
    EXPECT_EQ(ActivePopup(), "FbNoInternetPopup");
    EXPECT_EQ(Record().GetCoins(), 1);
    EXPECT_LT(Shooter().Super()->FillValue(), 1.0f);
    // The buy popup stays active beneath the notice, which lets it return when the notice closes,
    // without being opened again.
    EXPECT_TRUE(buy->GetNode()->IsActiveSelf());
    Popups().GetPopup<ClosePopup>("FbNoInternetPopup")->DispatchCloseEvent();
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "BuyBoosterPopup" && !Popups().IsTransitioning(); }));

    // Enough: the meter fills, the coins go and the buy popup closes.
    SetCoins(5000);
    buy->ConfirmEvent.Invoke();
    // The price of a fill is not pinned here, only that some coins went. Both this and the meter
    // are read right after the event, so payment and fill happen within the call.
    EXPECT_LT(Record().GetCoins(), 5000);
    EXPECT_GE(Shooter().Super()->FillValue(), 1.0f);
    ASSERT_TRUE(RunUntil([] { return ActivePopup() != "BuyBoosterPopup" && !Popups().IsTransitioning(); }));

    // A watched video: two frames on, a rainbow bubble in the record, then in the launcher once its popup closes.
    Popups().OpenAndGoToFrontOfQueue(buy);
    hud->SetBuyBoosterPopup(buy, BoosterType::RainbowBubble);
    const int rainbows = Record().boosterInventory.GetQuantity(BoosterType::RainbowBubble);
    hud->HandleRewardedVideoWatched(true);
    // Still the old stock directly after the call, since the reward is given some frames later;
    // the wait for the success popup covers that gap.
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::RainbowBubble), rainbows);
    ASSERT_TRUE(RunUntil([] { return ActivePopup() == "PurchaseSuccessPopup" && !Popups().IsTransitioning(); }));
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::RainbowBubble), rainbows + 1);
    Popups().GetPopup<ClosePopup>("PurchaseSuccessPopup")->DispatchCloseEvent();
    // Closing the popup uses the booster at once: the stock went up by one for the video and comes
    // back down by one as the bubble goes into the launcher.
    EXPECT_TRUE(Shooter().IsBoosterActive(BoosterType::RainbowBubble));
    EXPECT_EQ(Record().boosterInventory.GetQuantity(BoosterType::RainbowBubble), rainbows);
}

/// The village's popups as their openers fill them.
class VillagePopupsTest : public UiTest {
protected:
    void SetUp() override { Boot("EmptyScene"); }
    template <class T>
    static T& Get(std::string_view key) {
        // Dereferenced unchecked, so the key must name a registered popup of type T.
        return *NewPopupService::Instance()->GetPopup<T>(key);
    }
    static Node& Find(const Component& popup, const std::string& path) { return *popup.GetNode()->Find(path); }
    static const Text& TextAt(const Component& popup, const std::string& path) {
        return *Find(popup, path).GetComponent<Text>();
    }
    /// The text `id` exists in every language and names `name` in each.
    static void ExpectEveryLanguageNames(const char* id, const char* name) {
        // Changes the language for the whole process while it loops, so the last step puts English
        // back; later tests compare English texts such as "Level 1".
        for (const std::string& language : Localization::GetActiveLanguages()) {
            Localization::SetLanguage(language);
            const std::string text = Localization::GetText(id);
            // The id often holds the boss's name itself, as in "Skarn_Level_Title", so a lookup
            // that answered with the id would satisfy the search alone. The id must therefore
            // exist in the language too.
            EXPECT_TRUE(Localization::HasTextId(id) && text.find(name) != std::string::npos)
                << id << " in " << language << ": " << text;
        }
        Localization::SetLanguage(Localization::Language::English);
    }
};

TEST_F(VillagePopupsTest, ThePreLevelPopupSaysWhatTheLevelAsks) {
    struct Case {
        const char* mode;
        int levelIndex;
        bool isInfinity;
        const char* title;
        const char* subtitle;
        bool rescueIcon;
        /// Whom a boss level's texts name, in every language.
        const char* boss = nullptr;
    };
    // One popup serves all the cases in turn, so an update must also undo what the previous one
    // showed, such as the rescue icon.
    auto& popup = Get<BlimkLevelInfoPopup>("LevelInfoPopup");
    // Levels 50 and 60 fight Kravik and Vorrask and are no mission levels: their popups said that Skarn attacks.
    for (const Case& c : std::vector<Case>{
             {"PopBubbles", 5, false, "Clear_All_Bubbles_Title", "Clear_All_Bubbles_Subtext", false},
             {"RescueBlimk", 5, false, "Rescue_Droffles_Title", "Rescue_Droffles_Subtext", true},
             {"BossSkarn", 5, false, "Skarn_Level_Title", "Skarn_Level_Subtext", false, "Skarn"},
             {"BossOnly", 5, false, "Skarn_Level_Title", "Skarn_Level_Subtext", false, "Skarn"},
             {"BossKravik", 5, false, "Kravik_Level_Title", "Kravik_Level_Subtext", false, "Kravik"},
             {"BossVorrask", 5, false, "Vorrask_Level_Title", "Vorrask_Level_Subtext_NoCaptive", false, "Vorrask"},
             {"BossVorrask", 9, true, "Vorrask_Level_Title", "Vorrask_Level_Subtext_NoCaptive", false, "Vorrask"},
         }) {
        FlatLevelData level;
        level.gameMode = c.mode;
        popup.SetLevelIndex(c.levelIndex);
        popup.UpdateLevelInfoPopupData(level, 0, c.isInfinity, false, 50);
        EXPECT_EQ(TextAt(popup, "Panel/Goal/Title").Id(), c.title) << c.mode << " " << c.levelIndex;
        EXPECT_EQ(TextAt(popup, "Panel/Goal/Subtitle").Id(), c.subtitle) << c.mode << " " << c.levelIndex;
        EXPECT_EQ(Find(popup, "Panel/Goal/Rescue").IsActiveSelf(), c.rescueIcon) << c.mode;
        // The endless case uses index 9, which is a mission level when played normally, as the
        // last part of this test shows. The endless flag must win over the index.
        EXPECT_FALSE(popup.IsMissionLevel()) << c.mode;
        if (c.boss != nullptr) {
            ExpectEveryLanguageNames(c.title, c.boss);
            ExpectEveryLanguageNames(c.subtitle, c.boss);
        }
    }
    // A rescue level that is a mission level asks for the chest.
    FlatLevelData rescue;
    rescue.gameMode = "RescueBlimk";
    popup.SetLevelIndex(9);
    popup.UpdateLevelInfoPopupData(rescue, 0, false, false, 50);
    EXPECT_TRUE(popup.IsMissionLevel());
    // For a mission, the chest takes the place of both the title and the rescue icon, although the
    // mode is still a rescue.
    EXPECT_FALSE(Find(popup, "Panel/Goal/Title").IsActiveSelf());
    EXPECT_FALSE(Find(popup, "Panel/Goal/Rescue").IsActiveSelf());
    EXPECT_TRUE(Find(popup, "Panel/Goal/Chest").IsActiveSelf());
}

TEST_F(VillagePopupsTest, ThePreLevelPopupNeverStandsEmptyAtTheTop) {
    // The first levels have no one to super in them; Tovik stands there in their place, and only then.
    struct Case {
        const char* mode;
        const char* super;
        const char* shown;
    };
    auto& popup = Get<BlimkLevelInfoPopup>("LevelInfoPopup");
    // A custom super left in the static configuration could stand in for the one in the level
    // data, so it is emptied to let SuperType decide the figure.
    BlimkGameInitializer::SetLevelConfiguration(BlimkGameInitializer::customSuperType, std::string());
    for (const Case& c : std::vector<Case>{
             {"RescueBlimk", "", "Panel/Cast/Tovik"},
             {"PopBubbles", "", "Panel/Cast/Tovik"},
             {"PopBubbles", "North", "Panel/Cast/Velvina"},
             {"RescueBlimk", "V Split", "Panel/Cast/Quillo"},
             {"BossSkarn", "", "Panel/Boss/Skarn"},
             {"BossOnly", "", "Panel/Boss/Vorrask"},
         }) {
        FlatLevelData level;
        level.gameMode = c.mode;
        level.blimksData.SuperType = c.super;
        popup.SetLevelIndex(3);
        popup.UpdateLevelInfoPopupData(level, 0, false, false, 50);
        // All the listed figures are checked in each case, not just the expected one, so a figure
        // left on from the case before fails the test as surely as a missing one.
        for (const char* figure : {"Panel/Cast/Tovik", "Panel/Cast/Velvina", "Panel/Cast/Quillo", "Panel/Cast/Tumbel",
                                   "Panel/Cast/Brusk", "Panel/Boss/Skarn", "Panel/Boss/Vorrask"}) {
            EXPECT_EQ(Find(popup, figure).IsActiveSelf(), std::string_view(figure) == c.shown)
                << c.mode << " '" << c.super << "': " << figure;
        }
    }
}

TEST_F(VillagePopupsTest, TheSecondChanceStrikesThroughTheFullPriceOfASale) {
    auto& popup = Get<BlimkSecondChancePopup>("SecondChancePopup");
    FlatLevelData level;
    level.gameMode = "BossOnly";
    // The first number is the full price, the second the sale price and the third the chances
    // bought. During a sale, 1000 is what the button asks and 1500 is struck through.
    popup.Init(1500, 1000, 5, 4, false, &level, 0, 0);
    EXPECT_EQ(TextAt(popup, "Panel/Buy/Price/Value").PlainText(), "1,000");
    EXPECT_EQ(TextAt(popup, "Panel/Buy/Price/Struck").PlainText(), "1,500");
    EXPECT_TRUE(Find(popup, "Panel/Buy/Price/Struck").IsActiveSelf());
    EXPECT_TRUE(Find(popup, "Panel/Left/Skarn").IsActiveSelf());
    // Beyond the last block of offers the last one stays.
    EXPECT_EQ(popup.SecondChancesBought(), 2);
    // Five bought chances are held at 2, counted from zero, which is the third and last offer
    // block.
    EXPECT_TRUE(Find(popup, "Panel/Offer/Three").IsActiveSelf());
    EXPECT_FALSE(Find(popup, "Panel/Offer/One").IsActiveSelf());

    // A sale price of 0 means that there is no sale: the full 1500 goes on the button and the
    // struck price is hidden again.
    popup.Init(1500, 0, 0, 4, false, &level, 0, 0);
    EXPECT_EQ(TextAt(popup, "Panel/Buy/Price/Value").PlainText(), "1,500");
    EXPECT_FALSE(Find(popup, "Panel/Buy/Price/Struck").IsActiveSelf());
}

TEST_F(VillagePopupsTest, TheTallyNamesTheLevelAndCountsUpItsBerries) {
    auto& popup = Get<MissionTallyPopup>("MissionTallyPopup");
    popup.Init(1, false, 0, 30, 25, false, false, false, 15, false, "PopBubbles");
    EXPECT_EQ(TextAt(popup, "Panel/Level").PlainText(), "Level 1");
    EXPECT_EQ(TextAt(popup, "Panel/Goal").Id(), "Popup_Win_Goal_FTUE");
    EXPECT_TRUE(Find(popup, "Panel/Hard").IsActiveSelf());
    // The counter runs up to the sum of both berry amounts given to Init: 30 + 25 = 55.
    EXPECT_EQ(popup.BerryTarget(), 55);
    EXPECT_TRUE(popup.UsesCollectLayout()) << "the control group goes back to the village";

    // A touch during the intro ends it at once.
    NewPopupService::Instance()->OpenAndCloseOthers(&popup);
    // Two frames are enough to start the intro but not to finish it; the assertion that follows
    // confirms that the touch really falls inside it.
    RunFrames(2);
    ASSERT_TRUE(popup.IsTransitioningIn());
    Press(Vec2(540, 1700));
    RunFrames(2);
    Release();
    EXPECT_FALSE(popup.IsTransitioningIn());
    // The popup is closed and given a second to leave before it is filled again for the next part.
    NewPopupService::Instance()->ClosePopup(&popup);
    RunSeconds(1);

    popup.Init(12, false, 0, 30, 0, false, true, false, 50, false, "RescueBlimk");
    EXPECT_EQ(TextAt(popup, "Panel/Level").PlainText(), "Level complete!") << "a minimap level has no number";
    EXPECT_NE(TextAt(popup, "Panel/Header/Title").PlainText(), "Level complete!") << "the title does not say it twice";
    EXPECT_EQ(TextAt(popup, "Panel/Goal").Id(), "Popup_Win_Goal_Droffle");
    EXPECT_FALSE(Find(popup, "Panel/Hard").IsActiveSelf());

    // The first level of a minimap event or of the endless challenge is not the player's first level.
    for (const auto [minimap, endless] : {std::pair{true, false}, std::pair{false, true}}) {
        // With level number 1 in both cases, an ordinary level would get the first-level goal text
        // seen at the top of this test. Either flag alone must switch to the plain bubble goal.
        popup.Init(1, false, 0, 30, 0, false, minimap, endless, 50, false, "PopBubbles");
        EXPECT_EQ(TextAt(popup, "Panel/Level").PlainText(), "Level complete!");
        EXPECT_EQ(TextAt(popup, "Panel/Goal").Id(), "Popup_Win_Goal_Bubble");
    }
}

TEST_F(VillagePopupsTest, ABossLevelsTallyNamesTheBossThatWasFought) {
    // Level 30 fights Skarn and is no mission level: its tally said that Vorrask fled.
    struct Case {
        const char* mode;
        const char* goal;
        const char* name;
    };
    auto& popup = Get<MissionTallyPopup>("MissionTallyPopup");
    for (const Case& c : std::vector<Case>{{"BossVorrask", "Vorrask_Defeated", "Vorrask"},
                                           {"BossSkarn", "Skarn_Defeated", "Skarn"},
                                           {"BossOnly", "Skarn_Defeated", "Skarn"},
                                           {"BossKravik", "Kravik_Defeated", "Kravik"}}) {
        // The goal text depends on the mode alone, so both values of the mission flag have to give
        // the same id.
        for (const bool isMission : {false, true}) {
            popup.Init(30, isMission, 0, 30, 0, false, false, false, 50, false, c.mode);
            EXPECT_EQ(TextAt(popup, "Panel/Goal").Id(), c.goal) << c.mode;
        }
        ExpectEveryLanguageNames(c.goal, c.name);
    }
}

} // namespace
} // namespace Vektal
