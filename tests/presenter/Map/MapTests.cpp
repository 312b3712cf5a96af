/*
 * Loads the map scene for players at different levels and checks the level nodes, the recycling of
 * their cells, the loading of ground pictures, the star chest and the tutorials. The player's data
 * has to be prepared before OpenMap, because the map acts on it while it arrives. Later steps
 * scroll the list or draw frames by hand and compare the result with what was there before.
 */
#include "engine/Core/Scenes.h"
#include "engine/Render/Rendering.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "model/Hub/HubConstants.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/TutorialTables.h"
#include "presenter/Chests/ChestController.h"
#include "presenter/Chests/StarChestController.h"
#include "presenter/Map/EhSagaMap.h"
#include "presenter/Map/MapBaseController.h"
#include "presenter/Title/TitleScreenManager.h"
#include "presenter/Tutorial/GameplayTutorials.h"
#include "services/CloudServices/ConfigData.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

class MapHubTest : public UiTest {
protected:
    // ASSERT_TRUE returns from the function it stands in, which therefore has to be void.
    void OpenMap() {
        Await(Scenes::Load("NewCollection"));
        RunSeconds(6);
        ASSERT_TRUE(EhSagaMap::Instance()->HasArrived());
    }

    // Looked up at each call, since OpenMap can load the scene again and an older reference would
    // then belong to the previous one.
    static RecyclingList& Places() { return *Scenes::Find("MapPage/Places")->GetComponent<RecyclingList>(); }

    /// "On 2": the look that a level's node shows, and its stars.
    static std::string LookOf(int level) {
        Node& node = *Scenes::Search([&](Node& each) { return each.Name() == fmt::format("Level{}", level); });
        std::string look;
        for (const char* name : {"Off", "In", "On", "Complete"}) {
            // The names of the active looks are joined, so a node that showed two at once would
            // read "OnComplete" and match no expected look.
            look += node.Find(name)->IsActiveSelf() ? name : "";
        }
        int stars = 0;
        for (const char* name : {"Stars/First/Star", "Stars/Second/Star", "Stars/Third/Star"}) {
            stars += node.Find(name)->IsActiveInHierarchy() ? 1 : 0;
        }
        return fmt::format("{} {}", look, stars);
    }

    static int NodesOnMap() {
        int count = 0;
        // The count is never below zero, so the predicate turns down each node it is given and the
        // search goes through the whole tree, counting as it goes.
        Places().GetNode()->Search([&](Node&) { return ++count < 0; }, true);
        return count;
    }

    // Each place gets a frame of its own, so that its cell is really filled before the next jump
    // takes it away.
    void ScrollThroughMap() {
        for (int place = 0; place < Places().NumberOfCells(); ++place) {
            Places().JumpToDataIndex(place);
            RunFrames(1);
        }
    }
};

TEST_F(MapHubTest, NodesShowTheirOwnProgressAlsoAfterTheirCellsHaveServedOtherPlaces) {
    PlayerDataManager& player = ReadyPlayer(206);
    for (LevelProgress& level : player.LevelProgress) {
        // Level 201 gets 205 - 201 = 4, which still shows as three stars, level 202 gets 3, level
        // 203 gets 2 and level 204 gets 1. The levels up to 200 have three.
        level.LevelState = level.LevelIndex > 200 ? 205 - level.LevelIndex : 3;
    }
    // The last level won has no entry at all.
    player.LevelProgress.pop_back();
    OpenMap();
    const int home = player.LastPlaceId;

    // The first visit reads cells as the map made them. The second reads them after a scroll
    // through the whole map, when they have shown other places in between.
    for (int visit = 0; visit < 2; ++visit) {
        std::vector<std::string> looks;
        for (int level = 201; level <= 207; ++level) {
            looks.push_back(LookOf(level));
        }
        EXPECT_EQ(looks,
                  (std::vector<std::string>{"Complete 3", "Complete 3", "On 2", "On 1", "On 0", "In 0", "Off 0"}));
        ScrollThroughMap();
        Places().JumpToDataIndex(home);
    }
}

TEST_F(MapHubTest, ScrollingKeepsFewPlacesAndStopsMakingNodes) {
    ReadyPlayer(12);
    OpenMap();
    // Six laps give the list time to make whatever nodes it will reuse. A further lap must then
    // leave their number unchanged.
    for (int lap = 0; lap < 6; ++lap) {
        ScrollThroughMap();
    }
    const int warm = NodesOnMap();
    ScrollThroughMap();

    EXPECT_EQ(NodesOnMap(), warm);
    EXPECT_LE(Places().Content()->ChildCount(), 4);
}

TEST_F(MapHubTest, AMapAtRestBringsInTheGroundJustOutOfSight) {
    ReadyPlayer(12);
    OpenMap();
    // Frames drawn as the game draws them, each finding done what the one before began to load, until what they
    // asked for has come.
    for (int frame = 0; frame < 120 || (Rendering::PagesLoading() > 0 && frame < 600); ++frame) {
        RunFrames(1);
        Rendering::DrawOffscreen();
        Rendering::AwaitLoading();
    }
    // Tells how much of a ground still has to be loaded: 0 if it is there, 1 for one that is not.
    // The request is withdrawn at once, so that the question does not itself keep the ground. The
    // texture check stops a ground that does not exist from passing as loaded.
    const auto missing = [](const char* ground) {
        const Sprite sprite = Sprite::Find(ground);
        EXPECT_NE(sprite.GetTexture(), nullptr) << ground;
        const std::size_t count = Rendering::Prefetch(std::span(&sprite, 1));
        Rendering::StopPrefetch(std::span(&sprite, 1));
        return count;
    };
    // Level 12 stands on the first ground; the places made just out of sight above it show the second, and the
    // third lies beyond them. Nothing is below the first.
    EXPECT_EQ(missing("Map/Ground/Meadow"), 0U);
    EXPECT_EQ(missing("Map/Ground/Fernwood"), 0U);
    EXPECT_EQ(missing("Map/Ground/Harvest"), 0U);
    EXPECT_EQ(missing("Map/Ground/Frost"), 1U);

    // What it asks for each frame stays, however long it goes undrawn, while what the frames left idle is freed.
    int framesLoading = 0;
    // AwaitLoading is left out here, so a page that was freed and asked for again would show up as
    // a frame with loading.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1);
        Rendering::DrawOffscreen();
        framesLoading += Rendering::PagesLoading() > 0 ? 1 : 0;
    }
    EXPECT_EQ(framesLoading, 0);
    EXPECT_EQ(missing("Map/Ground/Harvest"), 0U);
}

// A chest costs ten stars, so 22 stars pay for two chests, leaving 12 and then 2, and the last two
// open none.
TEST_F(MapHubTest, MoreStarsThanBurstsStillFillTheChestWhichPaysOnceHoweverItIsClosed) {
    PlayerDataManager& player = ReadyPlayer(12);
    player.PlayerInventory.resources["Stars"] = 22;
    Preferences::SetInt(Constants::AddedStars, 7);
    int coins = player.CoinsAmount();
    OpenMap();
    EXPECT_EQ(Preferences::GetInt(Constants::AddedStars), 0);

    // The second chest of one visit pays what it shows, not the first one's rolls again.
    for (const int starsLeft : {12, 2}) {
        NamedPopup* chest = NamedPopup::Top();
        ASSERT_NE(chest, nullptr);
        // Read before the chest is closed, since the payment is compared with what the player was
        // shown.
        const int shown = std::stoi(chest->Labels().at(0)->GetText());

        chest->Hide();
        // The chest is both hidden and skipped, and either could pay. The coins must still rise by
        // the shown amount once.
        chest->GetComponent<ChestController>()->SkipRewardsSequence();
        RunSeconds(3);

        EXPECT_EQ(player.CoinsAmount(), coins + shown);
        EXPECT_EQ(player.PlayerInventory.resources["Stars"], starsLeft);
        coins = player.CoinsAmount();
        // Prompts the next chest while there are stars enough. After the second one it must bring
        // up nothing.
        Scenes::FindComponent<StarChestController>()->UpdateProgressBar();
        RunSeconds(1);
    }
    EXPECT_EQ(NamedPopup::Top(), nullptr);
}

TEST_F(MapHubTest, ATutorialShowsOnceAndAMissedOneDoesNotSilenceIt) {
    const TutorialData& hearts = *HubScriptableObject::Get<TutorialList>()->LoadTutorialDataById("Hearts");
    PlayerDataManager& player = ReadyPlayer(hearts.showInLevel);
    // The player is one step further back than the tutorial expects, as if the one before had been
    // missed. For a tutorial at step N the player starts at N - 2 and still ends at N + 1.
    player.FTUEStep = hearts.FTUEStep - 2;

    OpenMap();
    EXPECT_NE(NamedPopup::Top(), nullptr);
    EXPECT_EQ(player.FTUEStep, hearts.FTUEStep + 1);

    OpenMap();
    EXPECT_EQ(NamedPopup::Top(), nullptr);
    EXPECT_EQ(player.FTUEStep, hearts.FTUEStep + 1);
}

// Walks the levels in order with a running step number. A map tutorial has to sit exactly at that
// number and moves it on by one, or by two for FirstTime, and a level's own tutorial follows it. A
// gap or a number used twice fails at the level where it occurs.
TEST_F(MapHubTest, TheTutorialsOfMapAndLevelsFormOneChainWithoutGaps) {
    const TutorialList& tutorials = *HubScriptableObject::Get<TutorialList>();
    const auto* cards = Prefab::Load("Tutorial/Cards").GetComponent<GameplayTutorials>();
    int step = 0;
    for (const auto& level : HubScriptableObject::Get<LevelDataList>()->Items) {
        if (const std::string name = tutorials.GetItemByLevel(level->LevelIndex); !name.empty() && name != "Default") {
            EXPECT_EQ(tutorials.LoadTutorialDataById(name)->FTUEStep, step) << name;
            step += name == "FirstTime" ? 2 : 1;
        }
        if (level->FTUELevel) {
            EXPECT_EQ(level->FTUEStep, step) << "level " << level->LevelIndex;
            EXPECT_NE(cards->CardOfStep(step), nullptr) << step;
            ++step;
        }
    }
    EXPECT_EQ(step, PlayerDataManager::LastFtueStep);
}

TEST_F(MapHubTest, ASimulatedPlayerHasThreeStarsUpToJustBeforeTheStarChest) {
    PlayerDataManager& player = ReadyPlayer();
    ConfigData config;
    config.currentPlayerLevel = 8;

    TitleScreenManager::SimulatedPlayerData(config);
    player.LoadPlayerData();

    std::vector<int> states;
    for (const LevelProgress& level : player.LevelProgress) {
        states.push_back(level.LevelState);
    }
    // Seven levels lie below level 8. The first four have three stars and the other three have
    // one, which makes 4 * 3 + 3 = 15 stars.
    EXPECT_EQ(states, (std::vector{3, 3, 3, 3, 1, 1, 1}));
}

} // namespace
} // namespace Vektal
