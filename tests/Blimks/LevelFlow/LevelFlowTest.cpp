/*
 * Plays whole levels, from the configuration through the loaded scene to the win, and checks what
 * they leave in the save, on the HUD and in the popups. A test sets up a regular level or a
 * practice level from text, loads it, waits until the shooter takes input and then wins, leaves or
 * moves on. The map and the village keep separate lines of progress, and the scene that is loaded
 * decides which of them a level belongs to. Scoring and the record of wins are also called
 * directly, without a scene.
 */
#include "Blimks/Boosters/BoosterButton.h"
#include "Blimks/Boss/BossAnimationController.h"
#include "Blimks/Boss/BossBubbleShooter.h"
#include "Blimks/Challenges/ChallengeManager.h"
#include "Blimks/Events/Seasonal/SeasonalEventManager.h"
#include "Blimks/Hud/BlimksGameplayHud.h"
#include "Blimks/Hud/BlimksSuperMeterHud.h"
#include "Blimks/Hud/BoosterOffer.h"
#include "Blimks/Hud/InGameBoosterHud.h"
#include "Blimks/LevelDressing/GameMusicAudioClips.h"
#include "Blimks/LevelDressing/LocationBackgroundSetter.h"
#include "Blimks/LevelFlow/BlimkGameInitializer.h"
#include "Blimks/LevelFlow/SagaProgress.h"
#include "Blimks/LevelFlow/Scoring.h"
#include "Blimks/Shooter/BlimksBubbleShooter.h"
#include "Blimks/Supers/SuperManager.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Hearts/IHeartService.h"
#include "BubbleShooterFramework/Levels/LevelLoader.h"
#include "BubbleShooterFramework/Levels/LevelText.h"
#include "BubbleShooterFramework/Loading/LoadingScreen.h"
#include "BubbleShooterFramework/Network/ServerTime.h"
#include "BubbleShooterFramework/Util/MaxPlayableLevel.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Resources.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "engine/Util/Clock.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/WardrobeTables.h"
#include "model/Rewards/BoosterType.h"
#include "presenter/LevelPopups/GenericInfoPopupController.h"
#include "publisher/LevelStats/UserLevelStats.h"
#include "services/Downloads/DownloadManager.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using Entry = BlimkGameInitializer;

class LevelFlowTest : public UiTest {
protected:
    void SetUp() override {
        Boot("EmptyScene");
        Player().FTUEStep = PlayerDataManager::LastFtueStep;
    }

    // Loads whatever the configuration holds at that moment, so the level has to be configured
    // first.
    void LoadScene(const std::string& scene = "NewBlimksGameplay") {
        Entry::PlayLevel(scene);
        WaitForLevel();
    }
    void WaitForLevel() {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return !LoadingScreen::IsLoading() && Shooter().InputEnabled(); }));
    }
    void Play(int levelIndex, const std::string& scene = "NewBlimksGameplay") {
        Entry::ConfigureRegularLevel(levelIndex);
        LoadScene(scene);
    }
    // A practice level takes its data from the configuration. An index set earlier stays there,
    // which some tests rely on.
    void Practise(std::string_view levelText) {
        Entry::SetLevelConfiguration(Entry::isGymLevel, true);
        Entry::SetLevelConfiguration(Entry::gymDataKey, LevelDataPtr(LevelText::Parse(levelText, "test")));
        LoadScene();
    }
    // Returns as soon as the game is over, before the rewards and popups that follow, so those
    // need a wait of their own.
    void Win() {
        Shooter().ActivateWinCheat();
        ASSERT_TRUE(RunUntil([] { return Shooter().GameIsOver(); }));
    }

    // These look things up at each call, because loading a level replaces the scene and a
    // reference kept from before would dangle.
    static BlimksActualGame& Controller() { return *BlimksActualGame::Current(); }
    static BlimksBubbleShooter& Shooter() { return *Controller().BlimkShooter(); }
    static PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }
    static LocationBackgroundSetter& Background() { return *Scenes::FindComponent<LocationBackgroundSetter>(); }
    static Sprite Picture() { return Background().GetComponent<SpriteRenderer>()->GetSprite(); }
    static std::string HudTitle() {
        const Node* text = Scenes::FindComponent<BlimksGameplayHud>()->GetNode()->Find("Safe/Top/Level");
        // A label that is switched off reads as hidden, which keeps it apart from an empty text.
        return text->IsActiveInHierarchy() ? text->GetComponent<Text>()->GetText() : "hidden";
    }
};

TEST_F(LevelFlowTest, FireworksAndAWinDimTheBackgroundButNotABossesDen) {
    const auto isDimmed = [] { return Scenes::Find("Celebration")->GetComponentInChildren<Animator>()->GetBool("on"); };
    Practise("R");
    Shooter().BonusFireworksStartedEvent.Invoke();
    // Fireworks dim the background for about two seconds: still on at 1.9, off at 2.1. After a win
    // it is still dimmed at 2.1, so the win holds what the fireworks would have released.
    RunSeconds(1.9);
    EXPECT_TRUE(isDimmed());
    RunSeconds(0.2);
    EXPECT_FALSE(isDimmed());
    Shooter().BonusFireworksStartedEvent.Invoke();
    Win();
    RunSeconds(2.1);
    EXPECT_TRUE(isDimmed());

    Practise("mode: BossSkarn\nfreeze-balls: 1\nf = R + FreezeBall\nR\nf");
    Shooter().BonusFireworksStartedEvent.Invoke();
    EXPECT_FALSE(isDimmed());
    Win();
    EXPECT_FALSE(isDimmed());
    EXPECT_NE(Scenes::Find("Celebration")->GetComponentInChildren<ParticleSystem>(), nullptr);
}

TEST_F(LevelFlowTest, ScoreAndBerriesFollowTheWinRatesBand) {
    struct Case {
        int winRate, score, berries;
    };
    // The cases sit on both sides of the band edges: up to 20, from 21 to 49, and from 50. With
    // the same 120, 2 and 7 the hardest band gives 1790, twice the 895 of the easiest, and the
    // middle one gives 1343, one and a half times as much rounded up.
    for (const Case& c : {Case{20, 1790, 60}, Case{21, 1343, 30}, Case{49, 1343, 30}, Case{50, 895, 10}}) {
        EXPECT_EQ(Scoring::ComputeTotalScore(c.winRate, 120, 2, 7), c.score) << c.winRate;
        EXPECT_EQ(Scoring::ComputeBerryBonus(c.winRate, 7).level, c.berries) << c.winRate;
    }
    // Seven shots left are worth 35, five for each.
    EXPECT_EQ(Scoring::ComputeBerryBonus(50, 7).shotsRemaining, 35);
}

TEST_F(LevelFlowTest, EachWinEarnsOneOfThreeStarsAndKeepsTheBestScore) {
    ReadyPlayer(10);
    const int stars = Player().PlayerInventory.resources[InventoryKeys::Stars];
    // The state grows with each win up to 4, but stars stop at three, so the last two wins add
    // none. The lower scores after 900 leave the best score alone.
    for (const auto& [score, state] : {std::pair(500, 1), {900, 2}, {100, 3}, {100, 4}, {100, 4}}) {
        SagaProgress::RecordWin(9, score);
        EXPECT_EQ(SagaProgress::Find(9)->LevelState, state);
        EXPECT_EQ(Player().PlayerInventory.resources[InventoryKeys::Stars], stars + std::min(state, 3));
        EXPECT_EQ(Player().CurrentPlayerLevel, 11);
    }
    // The entry stores the level's number, 10, while RecordWin and Find take the index, 9.
    EXPECT_EQ(*SagaProgress::Find(9), (LevelProgress{.LevelIndex = 10, .HighScore = 900, .LevelState = 4}));
}

TEST_F(LevelFlowTest, ASpecialLevelGivesAllItsStarsAndAWinUnlocksCostumesOnce) {
    ReadyPlayer(10);
    // This lookup goes by the number of the level: 10 here is the level that index 9 wins below.
    HubScriptableObject::Get<LevelDataList>()->GetMapBaseTypeByLevelIndex(10)->SpecialLevel = true;
    const auto& costume = HubScriptableObject::Get<BlimksCostumeList>()->Items.back();
    // Winning level 10 brings the player to 11, just enough to unlock the costume. The second win
    // must not list it again.
    costume->levelUnlock = 11;
    SagaProgress::RecordWin(9, 1);
    EXPECT_EQ(SagaProgress::Find(9)->LevelState, 3);
    SagaProgress::RecordWin(9, 1);
    EXPECT_EQ(std::ranges::count(Player().UnseenCostumes, costume->costumeName), 1);
}

// Entries 0 to 2 do not exist when index 3 is won. The gap is filled with unplayed entries, so
// that a position in the list goes on matching its level.
TEST_F(LevelFlowTest, AWinBeyondTheRecordLandsInItsOwnEntry) {
    SagaProgress::RecordWin(3, 700);
    EXPECT_EQ(SagaProgress::Find(0)->LevelState, 0);
    EXPECT_EQ(SagaProgress::Find(3)->HighScore, 700);
}

TEST_F(LevelFlowTest, AWinOnANearlyFullPurseFillsItToTheBrimAndNoFurther) {
    constexpr int Brim = std::numeric_limits<int>::max();
    PlayerInventory& inventory = Player().PlayerInventory;
    // Five coins short of the largest int, so a plain sum with a larger reward would overflow. The
    // amounts must stop at the brim instead, and a count that wrapped around would be negative and
    // fail the checks below.
    inventory.resources[InventoryKeys::Coins] = Brim - 5;
    // Unlimited hearts are minutes, which run out.
    inventory.boosters.Remove(InventoryKeys::UnlimitedLivesBooster);
    for (auto& [booster, count] : inventory.boosters) {
        count = Brim - 1;
    }
    Play(0);
    Win();
    // The coins arrive some time after the game is over.
    ASSERT_TRUE(RunUntil([] { return Player().CoinsAmount() != Brim - 5; }));
    EXPECT_EQ(Player().CoinsAmount(), Brim);
    for (const auto& [booster, count] : inventory.boosters) {
        EXPECT_GE(count, Brim - 1) << booster;
    }
}

// The second argument is how far the level has been won: 0 gives A, 1 gives B, and higher values
// stay at C. Level 30 and below carry no letter.
TEST_F(LevelFlowTest, TitlesNameThePassFromLevel31) {
    EXPECT_EQ(SagaProgress::Title(30, 1), "Level 30");
    EXPECT_EQ(SagaProgress::Title(31, 0), "Level 31 - A");
    EXPECT_EQ(SagaProgress::Title(35, 1), "Level 35 - B");
    EXPECT_EQ(SagaProgress::Title(35, 4), "Level 35 - C");
}

TEST_F(LevelFlowTest, AWinIsScoredAndSavedBeforeAnyPopup) {
    Play(0);
    // The same figures as in the scoring cases: a win rate of 30 falls in the middle band, so 120,
    // 2 and 7 must give 1343. They have to be set before the win, which computes the score.
    Controller().GetLevelData()->SetTargetWinRate(30);
    Shooter().GetBubbleQueue()->SetBubbleCount(7);
    UserLevelStats::Current().bubblesRemoved = 120;
    UserLevelStats::Current().collectedItems = 2;
    Win();
    ASSERT_EQ(NamedPopup::Top(), nullptr);
    // As after a crash: only what is on the disk counts.
    Player().LevelProgress.clear();
    Player().LoadPlayerData();
    EXPECT_EQ(Player().CurrentPlayerLevel, 2);
    EXPECT_EQ(Player().LevelProgress,
              (std::vector{LevelProgress{.LevelIndex = 1, .HighScore = 1343, .LevelState = 1}}));
}

TEST_F(LevelFlowTest, ThePopupsOfALaterLevelNameItsPass) {
    const auto caption = [](std::string_view popup) {
        return Scenes::Find(fmt::format("{}(Clone)", popup))
            ->Find("Panel/Header/Title")
            ->GetComponent<Text>()
            ->GetText();
    };
    // Won once: the second pass is played, and then has been won.
    ReadyPlayer(35);
    // The second pass of a level reads its own file, so a small one is supplied for level 34.
    Resources::AddText("LevelData/level_34_b.level", "R R G G B");
    Play(33);
    Controller().OpenLoseRetry();
    RunSeconds(1);
    EXPECT_EQ(caption("MissionLoseRetry"), "Level 34 - B");
    NamedPopup::Top()->Hide();
    Win();
    ASSERT_TRUE(
        RunUntil([] { return NamedPopup::Top() && NamedPopup::Top()->PopupName() == "New_MissionTallyPopup"; }));
    RunSeconds(1);
    // The title keeps the letter of the pass just played, although the win has been recorded by
    // now.
    EXPECT_EQ(caption("New_MissionTallyPopup"), "Level 34 - B");
}

TEST_F(LevelFlowTest, EachHubsWinAdvancesOnlyItsOwnLine) {
    Play(0);
    Win();
    EXPECT_EQ(Player().CurrentPlayerLevel, 2);
    // An index below 0 means that no level of the village has been completed.
    EXPECT_LT(BlimksSaveService::Record().highestLevelCompletedIndex, 0);

    Play(BlimksActualGame::IntroLevelIndex, "BlimksGameplay");
    Win();
    // The map's line is its own: the village's win of the same level leaves it as the map's win left it.
    EXPECT_EQ(SagaProgress::Find(0)->LevelState, 1);
    EXPECT_EQ(Player().CurrentPlayerLevel, 2);
    // Starting again reads the record from the disk, which shows that the village's win was saved.
    Restart();
    Boot("EmptyScene");
    EXPECT_EQ(BlimksSaveService::Record().highestLevelCompletedIndex, 0);
}

// What a level offers unlocks by the line of levels of its own hub, so that a player who only plays the village has
// the super and the boosters that its levels and their tutorials count on.
TEST_F(LevelFlowTest, TheSuperMeterAndTheBoostersUnlockByTheLineOfTheLevelsHub) {
    const auto offered = [] {
        // The meter has to be found even when it is hidden, as two of the three cases expect it to
        // be.
        const bool meter = Scenes::FindComponent<BlimksSuperMeterHud>(true)->GetNode()->IsActiveInHierarchy();
        const bool booster =
            !Scenes::FindComponent<InGameBoosterHud>()->GetButton(BoosterType::RainbowBubble)->IsLocked();
        return std::pair(meter, booster);
    };
    // Level 26 has a super; the map's line stands at level 1 throughout.
    constexpr int LevelIndex = 25;
    // The village's line stands right before the level, so its meter and booster are unlocked
    // there. The map plays the same index and offers neither.
    BlimksSaveService::Record().highestLevelCompletedIndex = LevelIndex - 1;
    Play(LevelIndex, "BlimksGameplay");
    EXPECT_EQ(offered(), std::pair(true, true));
    Play(LevelIndex);
    EXPECT_EQ(offered(), std::pair(false, false));
    BlimksSaveService::Record().highestLevelCompletedIndex = 0;
    Play(1, "BlimksGameplay");
    EXPECT_EQ(offered(), std::pair(false, false));
}

TEST_F(LevelFlowTest, APracticeLevelWritesNoProgressAndCanBePlayedAgain) {
    Practise("R R G");
    Win();
    EXPECT_EQ(Player().CurrentPlayerLevel, 1);
    EXPECT_TRUE(Player().LevelProgress.empty());
    // Playing again keeps the practice level and its three bubbles. The plain load after it finds
    // no practice level left in the configuration and starts a regular one.
    Controller().PlayAgain();
    WaitForLevel();
    EXPECT_EQ(Shooter().GetBoard()->GetSize(), 3);
    LoadScene();
    EXPECT_EQ(Controller().Kind(), LevelKind::Regular);
}

TEST_F(LevelFlowTest, AWinSinksTheLauncherOutOfSight) {
    Practise("R R G");
    const Node& launcher = *Shooter().GetBubbleLauncher()->GetNode();
    const float standing = launcher.Position().y;
    RunSeconds(1);
    // It must stand still until the win, so that the drop measured below comes from the win alone.
    EXPECT_EQ(launcher.Position().y, standing);
    Win();
    RunSeconds(1);
    EXPECT_EQ(launcher.GetComponent<Animator>()->StateName(), "SlidOut");
    EXPECT_LT(launcher.Position().y, standing - 4);
    // An animator that is given a parameter it lacks would log this text.
    EXPECT_EQ(Logged("has no parameter"), 0);
}

TEST_F(LevelFlowTest, TheHudNumbersOnlyASagaLevel) {
    Play(2);
    EXPECT_EQ(HudTitle(), "Level 3");
    // The saga's index is still in the configuration, and a practice level started from the list brings its own.
    Practise("R R G");
    EXPECT_EQ(HudTitle(), "Practice");
    // An index alone must not turn the practice level into a numbered one.
    Entry::SetLevelConfiguration(Entry::levelIndexKey, 65);
    Practise("R R G");
    EXPECT_EQ(HudTitle(), "Practice");
    Play(BlimksActualGame::IntroLevelIndex, "BlimksGameplay");
    EXPECT_EQ(HudTitle(), "hidden");
}

TEST_F(LevelFlowTest, ATestPlayHasABoardButNoControllerAndCostsNothing) {
    const auto file = Profile() / "trial.bytes";
    ASSERT_TRUE(LevelLoader::Instance()->Save(file, *LevelText::Parse("R G B", "test")));
    Entry::SetLevelConfiguration(Entry::isTestingKey, true);
    Entry::SetLevelConfiguration(Entry::isInfinityMode, true);
    Entry::SetLevelConfiguration(Entry::levelAbsoluteFilepathKey, file.string());
    Entry::PlayLevel("NewBlimksGameplay");
    // The helper that waits for a level goes through the controller, which does not exist in a
    // test play, so a fixed time has to do.
    RunSeconds(5);
    BubbleShooter* shooter = Scenes::FindComponent<BubbleShooter>();
    ASSERT_NE(shooter, nullptr);
    EXPECT_EQ(shooter->GetBoard()->GetSize(), 3);
    EXPECT_EQ(BlimksActualGame::Current(), nullptr);
    EXPECT_EQ(HudTitle(), "Practice");
    EXPECT_TRUE(shooter->GetBubbleLauncher()->ShootTowards({0, 5}));
    // The shot above would cost a heart in a regular level.
    EXPECT_EQ(Player().HeartsRemaining(), 5);

    // The test play's settings must not leak into the level that is started next.
    Play(0);
    EXPECT_EQ(Controller().Kind(), LevelKind::Regular);
}

TEST_F(LevelFlowTest, NextLeadsToTheFollowingLevelAndAfterTheLastToTheHub) {
    Play(0);
    Controller().GoToNextLevel();
    WaitForLevel();
    EXPECT_EQ(Controller().LevelNumber(), 2);

    // The last level's index stays in the configuration while a short practice level is loaded, so
    // there is no next level to go to.
    Entry::ConfigureRegularLevel(MaxPlayableLevel::MaxLevelNumber - 1);
    Practise("R G");
    Controller().GoToNextLevel();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "NewCollection"; }));
}

/// A level of the saga, won as if it had been a boss's.
class BossChestTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        Play(0);
        // The level becomes a boss's after loading but before the win, since the win picks the
        // rewards from the mode and the mission type.
        Controller().GetLevelData()->gameMode = "BossVorrask";
        Controller().LevelClass()->MissionType = HubScriptableObject::Get<MissionTypeList>()->Find("Boss");
        // Has to be counted before the win, as the chest is credited at once.
        m_goodsBefore = Goods();
        Win();
        ASSERT_TRUE(RunUntil([] { return Popups() == "New_RewardSequencePopup"; }));
        // The first label is skipped and the rest are summed as numbers. Text that does not begin
        // with a number adds 0.
        for (const auto& label : NamedPopup::Top()->Labels() | std::views::drop(1)) {
            m_goodsInChest += std::atoi(label->GetText().c_str());
        }
        const auto& missionRewards = Controller().LevelClass()->MissionType->RewardsList;
        // The mission's own reward comes on top of the chest, and is paid later, with the tally.
        m_goodsDue = m_goodsInChest + static_cast<int>(missionRewards.begin()->second.x);
    }

    // Joins the names of all visible popups, so a comparison with one name also proves that no
    // second popup is open.
    static std::string Popups() {
        std::string names;
        for (const NamedPopup* popup : NamedPopup::VisiblePopups()) {
            names += popup->PopupName();
        }
        return names;
    }
    // Adds coins and boosters into one sum, so a test need not know which goods the chest happened
    // to hold.
    static int Goods() {
        int goods = Player().CoinsAmount();
        for (const auto& [booster, count] : Player().PlayerInventory.boosters) {
            goods += count;
        }
        return goods;
    }

    int m_goodsBefore = 0;
    int m_goodsInChest = 0;
    int m_goodsDue = 0;
};

TEST_F(BossChestTest, IsSavedAtOnceAndShowsForItsTime) {
    // Reading the save back drops whatever was held in memory alone, so the sum below proves that
    // the chest was already on the disk.
    Player().LoadPlayerData();
    // The chest is still up after 6.3 seconds and gone by 6.9. The tally opens by 7.1, and with it
    // the mission's reward is added.
    RunSeconds(6.3);
    EXPECT_EQ(Popups(), "New_RewardSequencePopup");
    RunSeconds(0.6);
    EXPECT_EQ(Popups(), "");
    EXPECT_EQ(Goods(), m_goodsBefore + m_goodsInChest);
    RunSeconds(0.2);
    EXPECT_EQ(Popups(), "New_MissionTallyPopup");
    EXPECT_EQ(Goods(), m_goodsBefore + m_goodsDue);
}

TEST_F(BossChestTest, SkippingOpensOneTally) {
    Controller().SkipRewardSequence();
    // A second skip must neither open another tally nor pay again. The ten seconds outlast the
    // time after which the chest would have closed by itself.
    Controller().SkipRewardSequence();
    RunSeconds(10);
    EXPECT_EQ(Popups(), "New_MissionTallyPopup");
    EXPECT_EQ(Goods(), m_goodsBefore + m_goodsDue);
}

TEST_F(LevelFlowTest, StartBoostersAreCountedOnce) {
    using enum BoosterType;
    Entry::SetLevelConfiguration(Entry::startBoostersKey, std::vector{DragonFly, SuperFill, QueueExtend});
    Play(0);
    // DragonFly was already chosen at the start, so adding it again leaves its count at 1.
    // QueueExtend is started too but does not appear among the used boosters.
    Controller().AddPrelevelBooster(DragonFly);
    Controller().AddPrelevelBooster(MoreBubbles);
    EXPECT_EQ(Shooter().UsedBoosters(), (BoosterAmounts{{DragonFly, 1}, {SuperFill, 1}, {MoreBubbles, 1}}));
    EXPECT_TRUE(UserLevelStats::Current().boostersUsed_starShower);
    EXPECT_EQ(UserLevelStats::Current().boostersUsed_superfill, 1);
}

TEST_F(LevelFlowTest, WhatIsHeldWhileThePlayerIsAwayAlwaysComesBack) {
    Play(0);
    int& streak = BlimksSaveService::Record().currentStreakProgress;
    streak = 2;
    // On leaving, a heart and the streak are taken as if the attempt were lost, and both are given
    // back on return. A player without hearts has nothing taken, so the streak stays at 2.
    const auto leaveAndReturn = [&](int heartsWhileAway) {
        const int hearts = Player().HeartsRemaining();
        GetEngine().SetFocused(false);
        GetEngine().SetPaused(true);
        EXPECT_EQ(Player().HeartsRemaining(), heartsWhileAway);
        EXPECT_EQ(streak, hearts > 0 ? 0 : 2);
        GetEngine().SetPaused(false);
        GetEngine().SetFocused(true);
        EXPECT_EQ(Player().HeartsRemaining(), hearts);
        EXPECT_EQ(streak, 2);
    };
    // The full five hearts drop to 4 while the player is away.
    leaveAndReturn(4);
    Player().SetExtraHearts(1);
    leaveAndReturn(5);
    // Takes all six, the five and the extra one, down to 0.
    Player().ModifyHeartCount(-6);
    leaveAndReturn(0);
    Player().RefillHearts();
    // Once the first shot has paid for the attempt, nothing more is held, and quitting costs no second heart.
    Shooter().GetBubbleLauncher()->FirstReleaseEvent.Invoke();
    leaveAndReturn(4);
    Player().RefillHearts();
    Player().SetUnlimitedHeartsEndTime(DateTimeOffset(Clock::UtcNow() + TimeSpan::FromMinutes(30)));
    // With unlimited hearts running, the count stays at 5, while the streak is still held.
    leaveAndReturn(5);
}

TEST_F(LevelFlowTest, TheSceneIsDressedForItsLevel) {
    Play(0);
    EXPECT_EQ(Picture(), Background().GetTexture("villageLocation"));
    const AudioClip levelMusic = AudioManager::Instance()->GetActiveBackgroundMusic();
    EXPECT_TRUE(levelMusic);

    auto& unlocked = BlimksSaveService::Record().UnlockedCollectionLocations;
    unlocked = {"villageLocation"};
    // With just one location unlocked there is nothing to pick. With the gym added, the pick must
    // be the village.
    EXPECT_EQ(Background().GetRandomLevelBackgroundId(), "");
    unlocked = {"villageLocation", "gymLocation"};
    EXPECT_EQ(Background().GetRandomLevelBackgroundId(), "villageLocation");

    // The music follows the level's super or its boss mode, so a parsed level is enough and no
    // scene is loaded.
    for (const auto& [setting, file] : {std::pair("super: Bomb", "Brusk.mp3"),
                                        {"super: North", "Velvina.mp3"},
                                        {"super: V Split", "Quillo.mp3"},
                                        {"mode: BossSkarn", "Boss.mp3"}}) {
        const LevelDataPtr level = LevelText::Parse(fmt::format("{}\nR R", setting), "test");
        EXPECT_EQ(GameMusicAudioClips::GetMusicClipFileName(level.get()), file);
    }
}

TEST_F(LevelFlowTest, TheBossesOfTheStoryAreFoughtInVorrasksCastleAndTheOthersInSkarnsLair) {
    // Levels 10 and 20 are the story's missions, against Vorrask; level 30 is Skarn's.
    for (const auto& [levelIndex, den] :
         {std::pair(9, "Vorrask's Castle"), {19, "Vorrask's Castle"}, {29, "Skarn's Lair"}}) {
        Play(levelIndex);
        EXPECT_EQ(Picture(), Background().GetTexture(den)) << levelIndex;
    }
}

TEST_F(LevelFlowTest, EachBossIsTheOneOfItsLevelInTheFightTheHudAndTheLossPopup) {
    // A missing node counts as not shown, so only the face of the level's own boss has to exist
    // for the checks to pass.
    const auto shown = [](const std::string& path) {
        const Node* node = Scenes::Find(path);
        return node != nullptr && node->IsActiveInHierarchy();
    };
    for (const std::string boss : {"Vorrask", "Skarn", "Kravik"}) {
        SCOPED_TRACE(boss);
        Practise(fmt::format("mode: Boss{}\nfreeze-balls: 1\nf = R + FreezeBall\nR\nf", boss));
        const auto* shooter = dynamic_cast<BossBubbleShooter*>(&Shooter());
        // The boss figure may arrive after the level is ready. The cast is checked first, because
        // the wait uses the pointer.
        ASSERT_TRUE(shooter != nullptr && RunUntil([&] { return shooter->BossAnimController() != nullptr; }));
        EXPECT_EQ(shooter->BossAnimController()->GetNode()->Name(), boss + "(Clone)");
        Controller().OpenLoseResume();
        RunSeconds(1);
        for (const std::string other : {"Vorrask", "Skarn", "Kravik"}) {
            EXPECT_EQ(shown("Boss/Face/" + other), other == boss) << other;
            EXPECT_EQ(shown("MissionLoseContinue(Clone)/Panel/Scene/" + other), other == boss) << other;
        }
        NamedPopup::Top()->Hide();
    }
}

TEST_F(LevelFlowTest, ALevelsPopsAndSupersReachTheRunningChallengeAndSeasonalEventWithItsWin) {
    // The tables below stand in for those that the start downloads, which would replace them on arrival.
    ASSERT_TRUE(RunUntil([] {
        const DownloadManager& downloads = *DownloadManager::Instance();
        return ServerTime::IsServerTimeFetched() &&
               downloads.IsDownloadedAndUpToDate(ChallengeModeDatabase::AREA_JSON_FILENAME) &&
               downloads.IsDownloadedAndUpToDate(SeasonalEventManager::jsonFileName);
    }));
    BlimksPlayerData& record = BlimksSaveService::Record();
    record.highestLevelCompletedIndex = 20;
    const DateTime now = Clock::UtcNow();
    // Gives a time some days from now in the wanted form. The challenge table writes its dates
    // with dashes and the seasonal one with slashes.
    const auto written = [&](double days, const char* form) { return now.AddDays(days).ToString(form); };
    // The doubled braces are how fmt writes a literal brace; the four empty pairs take the two
    // dates. The challenge began yesterday and applies from level 1, so it becomes active as soon
    // as the table is in use.
    AreaChallengeManager::Instance()->UseTable(*ChallengeModeDatabase::FromJsonText(fmt::format(
        R"({{"data": [{{"ID": "pops", "minLevelToApply": 1, "startDateTime": "{}", "endDateTime": "{}"}}]}})",
        written(-1, "MM-dd-yyyy HH:mm:ss"), written(2, "MM-dd-yyyy HH:mm:ss"))));
    ASSERT_EQ(record.activeAreaChallengeId, "pops");
    SeasonalEventData supers;
    supers.ID = "supers";
    supers.missionType = EventMissionType::UseSuper;
    supers.amount = 10;
    supers.startDateTime = written(-1, "MM/dd/yyyy HH:mm:ss");
    supers.endDateTime = written(2, "MM/dd/yyyy HH:mm:ss");
    SeasonalEventDatabase& seasons = SeasonalEventManager::Instance()->Database();
    seasons.cohorts = {{.name = SeasonalEventManager::currentCohort(), .seasonalEvents = {supers}}};
    seasons.ParseDateTimesInData();
    // The event is made active directly in the record, with the player's own cohort, so that the
    // lookup finds the row just added.
    record.activeSeasonalEventId = "supers";
    record.activeSeasonalEventCohortName = SeasonalEventManager::currentCohort();

    // A red shot under a row of ten reds pops all eleven; the greens above hold the level open.
    const std::string level = "super: North\nshots: 5\nstart: R\nG G G G G G G G G G G\n R R R R R R R R R R";
    // The first attempt is left unfinished, and what it counted is dropped.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "left");
        Practise(level);
        BubbleLauncher& launcher = *Shooter().GetBubbleLauncher();
        ASSERT_TRUE(launcher.ShootTowards(launcher.GetNode()->Position() + Vec2(0, 10)));
        // Waits until the shot has landed and its pops are counted.
        ASSERT_TRUE(RunUntil([&] { return launcher.IsReady(); }));
        Shooter().FillSuperMeter();
        Shooter().ActivateSuper();
        if (won) {
            Win();
        }
        // The win delivers the eleven pops to the challenge and the one super to the event, even
        // though a practice level writes no progress of its own.
        EXPECT_EQ(record.areaChallengeProgress, won ? 11 : 0);
        EXPECT_EQ(record.activeSeasonalEventProgress, won ? 1 : 0);
    }
}

TEST_F(LevelFlowTest, AVideoForASuperFillFillsTheMeterAndStocksNothing) {
    ReadyPlayer(34);
    Practise("super: North\nR G B R G B");
    Scenes::FindComponent<BlimksGameplayHud>()->OpenBoosterStorePopup(BoosterOffer::SuperFill);
    // The controller belongs to the popup opened above and is called as if the video had run to
    // its end.
    Scenes::FindComponent<GenericInfoPopupController>()->OnWatchAdFinished();
    // The fill goes straight into the running level's meter, so the inventory must not gain an
    // entry for it.
    EXPECT_EQ(Shooter().Super()->FillValue(), 1);
    EXPECT_FALSE(Player().PlayerInventory.boosters.contains(BoosterOffer::SuperFill));
}

} // namespace
} // namespace Vektal
