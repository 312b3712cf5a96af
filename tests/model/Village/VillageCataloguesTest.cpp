/*
 * Loads two village catalogues from YAML text written in the tests and checks their lookups: by
 * id, by level, by theme and at random. The text has to be added before Instance() is asked for
 * the catalogue. Level indexes run two behind the level numbers in the text, so level 5 is index
 * 3.
 */
#include "engine/Util/Random.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "tests/Support/EngineTest.h"

namespace Vektal {

namespace {

using VillageCatalogues = EngineTest;
using Ids = std::vector<std::string>;

TEST_F(VillageCatalogues, SelectCharactersAndDecorations) {
    Resources::AddText("Catalogues/NpcDatabase.asset.yaml", R"(
type: BlimkDatabase
blimkDataCollection: [{ id: Plain }, { id: Lucky, isRainbowChestable: true }]
decorationDataCollection:
  - { id: Hidden, npcUnlockLocation: a, levelUnlock: 5, isAvailable: false, isPurchaseable: false }
  - { id: Lamp, npcUnlockLocation: a, levelUnlock: 5, npcThemeType: t }
  - { id: Box, npcUnlockLocation: b, isMysteryItem: true, npcThemeType: t }
  - { id: Lamp, levelUnlock: 99 }
)");
    AllowError("Repeated decoration detected in the database!! : Lamp");
    const BlimkDatabase& npcs = *BlimkDatabase::Instance();

    // The first Lamp wins over the repeated one, whose level is 99.
    EXPECT_EQ(npcs.TryGetDecorationData("Lamp")->levelUnlock, 5);
    EXPECT_EQ(npcs.GetNpcType("Nothing"), NpcType::OTHER);
    EXPECT_EQ(npcs.GetBasePlaceableData("Nothing").tileSize, int2(2, 2));
    // The flag and the excluded ids leave one candidate in each of these draws, so the result does
    // not depend on the random numbers; with none left the answer is null.
    EXPECT_EQ(npcs.GetRandomBlimkId(Random::Play(), true), "Lucky");
    EXPECT_EQ(npcs.GetRandomBlimkId(Random::Play(), false, {"Lucky"}), "Plain");
    EXPECT_EQ(npcs.GetRandomBlimk(Random::Play(), true, {"Lucky"}), nullptr);
    // Hidden comes first and has the same level, but is passed over because it is not available.
    EXPECT_EQ(npcs.GetDecorationUnlockedAtLevel(3)->id, "Lamp");
    EXPECT_EQ(npcs.GetBuyableDecorationIds({"a", "b"}, 5, false), (Ids{"Lamp", "Box"}));
    EXPECT_EQ(npcs.GetBuyableDecorationIds({"a", "b"}, 5, true), Ids{"Box"});
    EXPECT_EQ(npcs.GetBuyableDecorationIds({"a"}, 4, false), Ids{});
    EXPECT_EQ(npcs.GetBuyableDecorationIdsInTheme("t").Keys(), (Ids{"a", "b"}));
}

TEST_F(VillageCatalogues, ALocationOpensWhenItsLevelIsNext) {
    Resources::AddText("Catalogues/CollectionLocationDatabase.asset.yaml", R"(
type: CollectionLocationDatabase
m_locations: [{ Id: pond, RequiredLevelNumber: 5 }, { Id: home, RequiredLevelNumber: 1 }, { Id: hill, RequiredLevelNumber: 5 }]
m_themes: [{ Id: empty }, { Id: green, locationIds: [hill, lost, home] }]
)");
    const CollectionLocationDatabase& locations = *CollectionLocationDatabase::Instance();

    EXPECT_EQ(locations.GetAllUnlockedLocationIds(-1), Ids{"home"});
    EXPECT_EQ(locations.GetAllUnlockedLocationIds(3), (Ids{"pond", "home", "hill"}));
    EXPECT_EQ(locations.TryGetLocationUnlockedAtLevelIndex(3)->Id, "pond");
    // This lookup wants the exact level, while GetLocationAtLevelIndex takes the last location
    // already reached.
    EXPECT_EQ(locations.TryGetLocationUnlockedAtLevelIndex(4), nullptr);
    EXPECT_EQ(locations.GetLocationAtLevelIndex(3).Id, "hill");
    EXPECT_EQ(locations.GetLocationAtLevelIndex(-2).Id, "");
    EXPECT_EQ(locations.GetThemeByLocationId("home"), "green");
    const auto green = locations.GetLocationsDataInTheme("green");
    ASSERT_EQ(green.size(), 3);
    // "lost" names no location, yet keeps its place in the theme as an entry with an empty Id.
    EXPECT_EQ(green[1].Id, "");
}

} // namespace

} // namespace Vektal
