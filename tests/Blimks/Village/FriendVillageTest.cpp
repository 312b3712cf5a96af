/*
 * Checks a visit to another player's village, from the stored friend record to the way back out,
 * and the step that turns a load answer into a record or a refusal. The scene tests go through
 * Visit, which boots, stores the friend, notes the chosen leaderboard entry and then loads the
 * scene, so that all of it is in place when the scene comes up. The last test hands ready-made
 * answers straight to FriendVillageRecord::Read and loads no village.
 */
#include "Blimks/PlayPopups/LeaderboardItem.h"
#include "Blimks/Village/Friend/FriendVillageRecord.h"
#include "Blimks/Village/Placemat/IPlacematModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/VillageFlow/Friend/CollectionFriendController.h"
#include "engine/Core/Engine.h"
#include "engine/Text/Text.h"
#include "engine/Util/JsonRecord.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"
#include "tests/Support/UiTest.h"
#include "tests/Support/VillageTutorials.h"

namespace Vektal {
namespace {

// One value for the player id, the Facebook id and the chosen leaderboard entry, so that the entry
// noted in Visit and the stored record mean the same friend.
constexpr const char* FriendId = "friend-pipkin";

BlimksPlayerData FriendRecord() {
    BlimksPlayerData record = BlimksPlayerData::ForNewPlayer();
    record.playerId = FriendId;
    record.facebookId = FriendId;
    record.CurrentCollectionLocationId = LocationIds::Village;
    // The same id must be used in the placement below and in the lookup of the first test, which
    // expects this character to stand in the village.
    record.unlockedNPCs = {"TovikBlimk"};
    // A placement without a location stands in the first village.
    record.placematPositions.npcs = {NpcPlacematData("TovikBlimk", "TovikBlimk", "", {20, 10})};
    return record;
}

/// The friend's village as the leaderboard opens it: the friend chosen in the key-value store, then the scene.
class FriendVillageTest : public UiTest {
protected:
    // Without a value nothing is saved for the friend, which is how a test gets the village of a
    // player who has no record.
    void Visit(std::optional<BlimksPlayerData> friendRecord) {
        Boot("EmptyScene");
        MarkVillageTutorialsSeen(BlimksSaveService::Record());
        if (friendRecord) {
            ASSERT_TRUE(Await(BlimksDynamoDB::Instance()->SavePlayer(*friendRecord)).isSuccessful);
        }
        LeaderboardUserInfoData::SaveDataToPref({.facebookId = FriendId, .userName = "Pipkin", .rank = 2, .level = 17});
        // Taken before the scene loads, so that a later comparison covers whatever the visit does
        // from its first frame on.
        m_ownPlacements = ToJsonText(BlimksSaveService::Record().ToJson()["pP"]);
        Await(Scenes::Load(std::string(CollectionFriendController::SceneName)));
        ASSERT_EQ(Scenes::ActiveName(), CollectionFriendController::SceneName);
        // The loading sign goes away for a village and for a refusal alike, so this wait, of ten
        // seconds at most, serves both kinds of test.
        const bool answered = RunUntil([] { return !Hud("Loading")->IsActiveInHierarchy(); }, 10);
        // Asked again after the wait, because a refused visit must also stay in this scene and not
        // send the player elsewhere.
        ASSERT_EQ(Scenes::ActiveName(), CollectionFriendController::SceneName);
        ASSERT_TRUE(answered);
        RunSeconds(1);
    }
    static CollectionFriendController& Controller() { return *Scenes::FindComponent<CollectionFriendController>(); }
    static PlacematViewModel& Placemat() { return *Scenes::FindComponent<PlacematViewModel>(); }
    /// Found also while it is hidden.
    static Node* Hud(std::string_view path) { return Scenes::Find("Screen/Hud")->Find(path); }
    static bool SaysUnavailable() { return Hud("Unavailable")->IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Hud(path)->GetComponent<Text>()->GetText(); }

    // The player's own "pP" part of the record as JSON text, kept to be compared as a whole after
    // the visit.
    std::string m_ownPlacements;
};

// Looking must leave no trace: nothing can be picked up or stored, the character neither asks nor
// gives coins, and the player's own record stays as it was.
TEST_F(FriendVillageTest, ShowsTheFriendsCharactersToLookAtAndChangesNoRecord) {
    Visit(FriendRecord());
    EXPECT_EQ(TextOf("SafeArea/Banner/Name"), "Pipkin");
    EXPECT_EQ(TextOf("SafeArea/Banner/Rank/Value"), "2");
    EXPECT_EQ(TextOf("SafeArea/Banner/Level/Value"), "17");
    EXPECT_FALSE(SaysUnavailable());
    ASSERT_NE(Placemat().Model(), nullptr);
    EXPECT_FALSE(Placemat().Model()->PickUpAndStorageAllowed());
    const IPlacematNpcViewModel* tovik = Placemat().GetUniqueNpc("TovikBlimk");
    ASSERT_NE(tovik, nullptr);
    EXPECT_FALSE(tovik->PickUpAndStorageEnabled());
    EXPECT_FALSE(tovik->HasDecorationRequest());
    EXPECT_FALSE(tovik->GivingCoins());
    EXPECT_GT(Scenes::Find("Village/Background")->ChildCount(), 0) << "the friend's location is drawn";
    // The checks above show only the state just after opening. Half a minute more gives a request
    // the time to turn up.
    RunSeconds(30);
    EXPECT_FALSE(tovik->HasDecorationRequest()) << "no request comes while the player looks";
    EXPECT_EQ(ToJsonText(BlimksSaveService::Record().ToJson()["pP"]), m_ownPlacements);
    // The request is looked for in the player's own record too, since one could be written there
    // without showing on the character.
    EXPECT_EQ(BlimksSaveService::Record().blimkDecorRequests.Find("TovikBlimk"), nullptr);

    Controller().HandleBackButton();
    // The mark is set within HandleBackButton itself, while the scene change takes time and has to
    // be waited for.
    EXPECT_TRUE(LeaderboardUserInfoData::PrefSetForSceneChange()) << "the village opens the leaderboard again";
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Collection"; }, 10));
}

TEST_F(FriendVillageTest, AFriendWithoutARecordOpensNoVillageAndSaysSo) {
    Visit(std::nullopt);
    EXPECT_TRUE(SaysUnavailable());
    EXPECT_NE(TextOf("Unavailable/Label"), "");
    EXPECT_TRUE(Placemat().NpcViewModels().empty());
    EXPECT_EQ(Scenes::Find("Village/Background")->ChildCount(), 0);
    Controller().HandleBackButton();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Collection"; }, 10));
}

// Read gives either a record with an empty refusal or a null record with a reason.
TEST_F(FriendVillageTest, ARecordThatCannotBeShownIsRefusedWithAReason) {
    Boot("EmptyScene");
    BlimksPlayerData huge = FriendRecord();
    // Repeats the one valid placement until the list is a single entry over the limit, so that its
    // length is all there is to refuse.
    huge.placematPositions.npcs.resize(FriendVillageRecord::MostPlacements + 1, huge.placematPositions.npcs[0]);
    BlimksPlayerData manyCharacters = FriendRecord();
    manyCharacters.unlockedNPCs.resize(FriendVillageRecord::MostUnlockedNpcs + 1, "TovikBlimk");
    // The refusal is a fragment to be found in the reason, not its full wording. The "no id" case
    // sets both flags and expects "damaged", so damage outranks a missing record. An answer with
    // no flag at all and a success that brings no record both count as a failed load.
    const struct {
        const char* name;
        LoadPlayerResult answer;
        const char* refusal;
    } cases[] = {
        {"not found", {.notFound = true}, "no record"},
        {"no id", {.notFound = true, .isCorrupted = true}, "damaged"},
        {"damaged", {.isCorrupted = true}, "damaged"},
        {"unreachable", {}, "could not be loaded"},
        {"success without a record", {.isSuccessful = true}, "could not be loaded"},
        {"huge", {.isSuccessful = true, .playerData = huge}, "too large"},
        {"too many characters", {.isSuccessful = true, .playerData = manyCharacters}, "too large"},
    };
    for (const auto& [name, answer, refusal] : cases) {
        const FriendVillageRecord read = FriendVillageRecord::Read(answer);
        EXPECT_EQ(read.record, nullptr) << name;
        EXPECT_NE(read.refusal.find(refusal), std::string::npos) << name << ": " << read.refusal;
    }

    const FriendVillageRecord read = FriendVillageRecord::Read({.isSuccessful = true, .playerData = FriendRecord()});
    ASSERT_NE(read.record, nullptr);
    EXPECT_EQ(read.refusal, "");
    // The placement was built without a location and comes out of Read standing in the village.
    EXPECT_EQ(read.record->placematPositions.npcs[0].location, LocationIds::Village);
}

} // namespace
} // namespace Vektal
