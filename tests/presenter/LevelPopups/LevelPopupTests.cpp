/*
 * Opens the level popup through the map controller and checks what its nodes show for a given
 * level text, number of wins and booster stock. A level's text has to be registered before
 * LoadLevelPopup asks for it, and the popup gets a second to open before its nodes are read.
 * Booster choices are followed in two places, the player's stock and a preference under the same
 * key.
 */
#include "engine/Core/Scenes.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Preferences.h"
#include "engine/Text/Text.h"
#include "engine/UI/Containers/NamedPopup.h"
#include "presenter/LevelPopups/BoosterQuantityController.h"
#include "presenter/LevelPopups/LevelInfoPopup.h"
#include "presenter/Map/MapController.h"
#include "services/PlayerStore/PlayerDataManager.h"
#include "services/Quests/MissionService.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

// Builds a map for a player at level 50 and hands out the popup's panel.
class LevelInfoPopupTest : public UiTest {
protected:
    /// With a level of five bubbles, which has been won that often.
    Node& Open(int level, int wins, std::string_view mode = "PopBubbles") {
        Resources::AddText(fmt::format("LevelData/level_{}.level", level), fmt::format("mode: {}\nR R G G B", mode));
        // Levels count from 1 and the list from 0, so level 5 is entry 4. A level beyond the end
        // of the list has no entry to set and keeps its wins unset.
        if (level <= std::ssize(m_player.LevelProgress)) {
            m_player.LevelProgress[level - 1].LevelState = wins;
        }
        m_map->LoadLevelPopup(level);
        RunSeconds(1);
        return *m_map->LevelPopup()->GetNode()->Find("Panel");
    }

    static bool Shows(Node& panel, const std::string& path) { return panel.Find(path)->IsActiveInHierarchy(); }

    // Members are initialised in the order of their declaration, so the player is ready before the
    // map is built.
    PlayerDataManager& m_player = ReadyPlayer(50);
    MapController* m_map = Build("SagaMapController: {}")->GetComponent<MapController>();
};

TEST_F(LevelInfoPopupTest, HeaderAndRewardsFollowTheLevel) {
    struct Case {
        int level;
        int wins;
        const char* mode;
        const char* header;
        int rewardCells;
    };
    // The header follows the wins, blue for one, plain for two and yellow for three, but a boss
    // level is purple whatever its wins. One win leaves one reward cell on level 5 and two on boss
    // level 20.
    for (const Case& test :
         {Case{5, 1, "PopBubbles", "UI/HeaderBlue", 1}, Case{26, 2, "PopBubbles", "UI/Header", 2},
          Case{36, 3, "PopBubbles", "UI/HeaderYellow", 0}, Case{20, 1, "BossSkarn", "UI/HeaderPurple", 2}}) {
        SCOPED_TRACE(test.level);
        Node& panel = Open(test.level, test.wins, test.mode);
        EXPECT_EQ(panel.Find("Header")->GetComponent<Image>()->ShownSprite().Id(), test.header);
        for (int index = 1; index <= 3; ++index) {
            EXPECT_EQ(Shows(panel, fmt::format("Rewards/Cell{}", index)), index <= test.rewardCells);
            EXPECT_EQ(Shows(panel, fmt::format("Stars/Star{}", index)), index <= test.wins);
        }
        // With three stars no reward cell is left, and the descriptor is shown instead.
        EXPECT_EQ(Shows(panel, "Rewards/Descriptor"), test.wins == 3);
        EXPECT_EQ(Shows(panel, "Mission/Count"), test.level != 20);
    }
}

TEST_F(LevelInfoPopupTest, TheGoalIsNamedAndDrawnAsTheBoardHoldsIt) {
    BlimksSaveService::CreateInstance();
    // MissionService takes the save service's instance, so that one has to be created first.
    MissionService::CreateInstance(BlimksSaveService::Instance());
    // Level 37 has drawn no character, and so holds the chest.
    Preferences::SetInt("missionService_rolledNpcRewardLevelIndex", 36);
    Preferences::SetString("missionService_cachedNpcReward", "");
    // Six n cells surround the one N marked as the centre. Together they are a single captive, so
    // the count below is 1, whereas the two i cells of level 5 count as 2.
    const std::string captive = "mode: RescueBlimk\nn = Npc\nN = Npc npcCenter=true\nR n n\n n N n\nR n n";
    struct Case {
        int level;
        std::string file;
        const char* text;
        const char* icon;
    };
    // The same captive text gives three different goals, so name and portrait come from the
    // level's number and the stored roll. Level 25 keeps the general wording although its portrait
    // is that of a character.
    for (const Case& test : {
             Case{5, "mode: RescueBlimk\ni = Item\nR i G i", "Free the Droffles!", "Icons/Goals/RescueDroffles"},
             Case{2, captive, "Rescue Velvina!", "Characters/Portraits/Velvina"},
             Case{25, captive, "Rescue the Blimk!", "Characters/Portraits/Tumbel"},
             Case{37, captive, "Free the rainbow chest!", "Characters/Portraits/RainbowChest"},
         }) {
        SCOPED_TRACE(test.level);
        Resources::AddText(fmt::format("LevelData/level_{}.level", test.level), test.file);
        m_map->LoadLevelPopup(test.level);
        RunSeconds(1);
        Node& mission = *m_map->LevelPopup()->GetNode()->Find("Panel/Mission");
        EXPECT_EQ(mission.Find("Label")->GetComponent<Text>()->GetText(), test.text);
        EXPECT_EQ(mission.Find("Icon")->GetComponent<Image>()->ShownSprite().Id(), test.icon);
        EXPECT_EQ(mission.Find("Count")->GetComponentInChildren<Text>()->GetText(), test.level == 5 ? "2" : "1");
    }
}

TEST_F(LevelInfoPopupTest, StarGoalsComeInThreeRowsFromLevel31) {
    const auto caption = [](Node& panel) { return panel.Find("Header/Title")->GetComponent<Text>()->GetText(); };
    Node& early = Open(30, 1);
    EXPECT_FALSE(Shows(early, "Goals/Goal1") || Shows(early, "Goals/Goal3") || Shows(early, "Goals/Goal2/Earned"));
    EXPECT_EQ(caption(early), "Level 30");

    // With one win the first goal is earned, the second is the one being played for, lit and
    // neither earned nor locked, and the third is still locked.
    Node& late = Open(31, 1);
    EXPECT_EQ(caption(late), "Level 31 - B");
    EXPECT_TRUE(Shows(late, "Goals/Goal1/Earned") && Shows(late, "Goals/Goal3/Lock"));
    EXPECT_FALSE(Shows(late, "Goals/Goal2/Earned") || Shows(late, "Goals/Goal2/Lock"));
    EXPECT_TRUE(late.Find("Goals/Goal2/Lit")->GetComponent<Image>()->IsEnabled());
    EXPECT_FALSE(late.Find("Goals/Goal1/Lit")->GetComponent<Image>()->IsEnabled());
}

// A plain tap takes a booster out of the stock, 2 to 1. After a video the AimLine stock is back at
// 2, and the tap that follows neither takes one nor undoes the choice, which stays 1 in the
// preferences. Dragonfly was not tapped before its video and so stays at 2 throughout.
TEST_F(LevelInfoPopupTest, AVideoMakesAChoiceFreeAndFinal) {
    auto& stock = m_player.PlayerInventory.boosters;
    stock["AimLineBooster"] = stock["DragonflyBooster"] = 2;
    Node& row = *Open(45, 0).Find("Boosters/Row");
    Tap(row.Find("AimLine"));
    EXPECT_EQ(stock["AimLineBooster"], 1);

    for (const auto& [button, key] : {std::pair{"AimLine", "AimLineBooster"}, {"Dragonfly", "DragonflyBooster"}}) {
        row.Find(button)->GetComponent<BoosterQuantityController>()->OnWatchAdFinished();
        Tap(row.Find(button));
        EXPECT_EQ(stock[key], 2) << key;
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    }
}

TEST_F(LevelInfoPopupTest, TheTutorialChoosesABoosterThatCannotBePutBack) {
    m_player.PlayerInventory.boosters["AimLineBooster"] = 1;
    Resources::AddText("LevelData/level_45.level", "R R");
    m_map->LoadLevelPopup(45);
    // The name passed here differs in case from the stock's key, yet it has to reach the same
    // booster. The choice is made before the popup has had its second to open.
    m_map->LevelPopup()->GetComponent<LevelInfoPopup>()->SetBooster("AimlineBooster", true);
    RunSeconds(1);
    // On a choice the player had made, this tap could put the booster back. Here the stock of 1
    // has gone to 0 and must stay there.
    Tap(Scenes::Find("Row/AimLine"));
    EXPECT_EQ(Preferences::GetInt("AimLineBooster"), 1);
    EXPECT_EQ(m_player.PlayerInventory.boosters["AimLineBooster"], 0);
}

} // namespace
} // namespace Vektal
