/*
 * Feeds one podium widget the player's own entry and then a rival's, and reads its name label and
 * figure a frame after each refresh. The second refresh has to undo what the first one put in.
 */
#include "engine/Render/Image.h"
#include "engine/Text/Text.h"
#include "model/Hub/HubList.h"
#include "model/Hub/WardrobeTables.h"
#include "presenter/Leaderboard/LeaderboardWidgets.h"
#include "tests/Driver/ReadyPlayer.h"
#include "tests/Support/UiTest.h"

namespace Vektal {
namespace {

using LeaderboardViewsTest = UiTest;

TEST_F(LeaderboardViewsTest, APodiumPlaceShowsThePlayersOwnLookOnlyWhileItIsTheirs) {
    PlayerDataManager& player = ReadyPlayer();
    player.ServicesPlayerName = "Me";
    player.CurrentCharacterSkin = "Brusk_Chef";
    Node* third = BuildUi("Podium: { base: Leaderboard/Podium }")->Find("Podium/Third");
    const auto& figure = *third->Find("Figure")->GetComponent<Image>();
    // Taken before the first Refresh, so this is the figure the place has by itself and must
    // return to.
    const Sprite placeFigure = figure.GetSprite();
    auto& place = *third->GetComponent<LeaderboardPodiumItem>();

    const LeaderboardEntry mine{player.ServicesPlayerId, "Me#12", 2, 299};
    place.Refresh(&mine);
    RunFrames(1);
    EXPECT_EQ(third->Find("Name")->GetComponent<Text>()->GetText(), "Me");
    EXPECT_EQ(figure.GetSprite(), HubScriptableObject::Get<BlimksCostumeList>()->Find("Brusk_Chef")->costumeThumbnail);

    // The label drops the listed name's suffix: "Fig#3" is shown as "Fig".
    const LeaderboardEntry rival{"rival", "Fig#3", 2, 310};
    place.Refresh(&rival);
    RunFrames(1);
    EXPECT_EQ(figure.GetSprite(), placeFigure);
    EXPECT_EQ(third->Find("Name")->GetComponent<Text>()->GetText(), "Fig");
}

} // namespace
} // namespace Vektal
