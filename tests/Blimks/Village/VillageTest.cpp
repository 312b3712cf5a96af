/*
 * Builds a small village for tests out of in-memory YAML and a reset player record, then drives
 * the placemat over it. The constructor registers the catalogues, creates the services and clears
 * the record. A test then adds items to the record with `Place` and hands them to the view with
 * `Show`, after which `Npc` can look them up. The scene is built on first use and kept in
 * `m_placemat` and `m_scroll`.
 */
#include "tests/Blimks/Village/VillageTest.h"

#include "engine/Render/Screen.h"
#include "engine/UI/Scrolling/ScrollView.h"

#include <fmt/format.h>

namespace Vektal {

namespace {

std::string Catalogue() {
    std::string yaml = "type: BlimkDatabase\nblimkDataCollection:\n  - { id: Key, canWalk: true }\n";
    // `{:02}` pads the number, so 1 gives "B01" and 14 gives "B14"; the doubled braces come out as
    // single ones.
    for (int index = 1; index <= 14; ++index) {
        yaml += fmt::format("  - {{ id: B{:02}, canWalk: true }}\n", index);
    }
    yaml += R"(  - { id: Statue }
decorationDataCollection:
  - { id: Well, npcUnlockLocation: meadow, levelUnlock: 1, sortingIndex: 2, coinRewardValue: 30, price: 100 }
  - { id: Lamp, npcUnlockLocation: meadow, levelUnlock: 1, sortingIndex: 1, coinRewardValue: 20, price: 50 }
  - { id: Gate, npcUnlockLocation: meadow, levelUnlock: 5, sortingIndex: 0, coinRewardValue: 40, price: 300 }
  - { id: Bench, npcUnlockLocation: meadow, tileSize: [1, 1], levelUnlock: 1, sortingIndex: 5, price: 20 }
)";
    return yaml;
}

constexpr const char* Locations = R"(
type: LocationConfigDatabase
data:
  - locationId: meadow
    decorationSet: { mandatoryDecorations: [Well, Lamp, Gate] }
    keyBlimk: { id: Key, tilePos: [20, 10] }
    rewardConfig:
      goldPerCollectMain: 50
      goldPerCollectExtra: 20
      blimkberriesPerCollectMain: 10
      collectCooldown: 24
      maxExtraBlimks: 2
  - locationId: bare
    keyBlimk: { id: B01, tilePos: [5, 5] }
)";

} // namespace

VillageTest::VillageTest() {
    Screen::SetWindowSize(Screen::ReferenceSize);
    Resources::AddText("Catalogues/NpcDatabase.asset.yaml", Catalogue());
    Resources::AddText("Catalogues/LocationConfigDatabase.asset.yaml", Locations);
    // Created before the request service, which takes this instance, and before `Record()`, which
    // reads through it.
    BlimksSaveService::CreateInstance();
    LocationManager::CreateInstance(nullptr, nullptr);
    BlimksRequestService::CreateInstance(BlimksSaveService::Instance());
    BlimksPlayerData& record = Record();
    record.placematPositions = {};
    record.blimkDecorRequests.clear();
    record.playerLocations.clear();
    record.AddPlayerLocation(Meadow);
    record.AddPlayerLocation("bare");
    record.CurrentCollectionLocationId = Meadow;
    // Well above 5, the highest `levelUnlock` in the catalogue.
    record.highestLevelCompletedIndex = 30;
}

PlacematViewModel& VillageTest::Placemat(Vec2 cameraAt) {
    // Later calls ignore `cameraAt`. `Scroll`, `Show` and `Npc` also build the scene, with the
    // camera at zero, so a test that wants another view must call this first.
    if (!m_placemat) {
        Node* root = Build(fmt::format(R"(
children:
  Camera: {{ tag: MainCamera, at: [{}, {}], Camera: {{ size: 8 }} }}
  Scroll: {{ ScrollView: {{ content: Content, horizontal: true, vertical: false }}, children: {{ Content: {{}} }} }}
  Placemat:
    PlacematViewModel: {{ m_npcsParent: Items, m_scrollRect: /Scroll }}
    children: {{ Items: {{ scale: {} }} }}
)",
                                       cameraAt.x, cameraAt.y, ItemLayerScale));
        m_placemat = root->Find("Placemat")->GetComponent<PlacematViewModel>();
        m_scroll = root->Find("Scroll")->GetComponent<ScrollView>();
    }
    return *m_placemat;
}

void VillageTest::Place(const std::string& npcId, int2 tile, const std::string& location) {
    // A character's own id doubles as its unique id, so `Npc("B01")` finds it, while a decoration
    // gets a generated one. Placing the same character twice leaves two entries with one id.
    const bool decoration = BlimkDatabase::Instance()->HasDecorationData(npcId);
    Record().placematPositions.npcs.emplace_back(decoration ? NpcPlacematData::NewDecorationId(npcId) : npcId, npcId,
                                                 location, tile);
}

void VillageTest::Show() {
    Placemat().SetModel(std::make_shared<LocalPlayerPlacematModel>());
}

IPlacematNpcViewModel& VillageTest::Npc(std::string_view uniqueNpcId) {
    IPlacematNpcViewModel* npc = Placemat().GetUniqueNpc(uniqueNpcId);
    if (npc == nullptr) {
        throw std::out_of_range(fmt::format("no item {} is shown", uniqueNpcId));
    }
    return *npc;
}

void VillageTest::PlayAnimationsAsTheViewsDo() {
    // Only items present now get a handler, so call this after `Show`.
    for (IPlacematNpcViewModel* npc : Placemat().NpcViewModels()) {
        npc->PropertyChanged.Add(m_placemat.Get(), [npc](PropertyNotifier* /*sender*/, const std::string& name) {
            // The check for an empty name keeps the reset below from setting off the handler's
            // work again.
            if (name == NpcNotice::DoAnimationName && !npc->DoAnimationName().empty()) {
                npc->SetDoAnimationName({});
                npc->SetShouldNotWalk(false);
            }
        });
    }
}

void VillageTest::AllowRequests() {
    // The constructor resets neither field.
    Record().blimkRequestFTUEShown = true;
    Record().blimkLastRequestTime = {};
}

} // namespace Vektal
