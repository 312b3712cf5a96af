/*
 * Runs one village location as a playable scene with a drawer of stored items, a reward button and
 * arrows between locations. Start hooks up the scroll and the counters and launches Begin, which
 * raises m_ready once the view model has its model and location; until then, requests to place,
 * grant or change location are dropped. The drawer's rows are counted from the save record, and a
 * tap on one goes through PlaceFromStorage to the view model. Update watches for movement to end,
 * then saves and refreshes an open drawer.
 */
#include "tools/VillageSandbox/VillageSandbox.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Figures/CollectionNpcGraphicLoader.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "Blimks/Village/PlacematView/PlaceNpcToPlacematSequence.h"
#include "Blimks/Village/PlacematView/PlacematNpcView.h"
#include "Blimks/Village/PlacematView/PlacematView.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "Blimks/VillageFlow/Collection/CollectionView.h"
#include "BubbleShooterFramework/Localization/Localization.h"
#include "engine/Core/Scenes.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Text/Terms.h"
#include "engine/Text/Text.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "engine/UI/Widgets/Button.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"
#include "services/Saves/BlimkInventory.h"
#include "services/Saves/BlimksSaveService.h"

namespace Vektal {

namespace {

/// How long the new location's figures may take to come in while the screen is black.
constexpr int MostFramesForFigures = 90;

// Returned by reference, so a write through it changes the live record at once; Save is still
// needed to have it written out.
BlimksPlayerData& Record() {
    return BlimksSaveService::Record();
}

// Does nothing when no save service exists, so callers need not check.
void Save() {
    if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
        saves->Save(false);
    }
}

/// What is stored, by catalogue id, in the order in which it came.
std::vector<std::pair<std::string, int>> Stored(NpcType type) {
    // Kept as a list and not a map so that first-seen order survives: entries a, b, a give (a, 2),
    // (b, 1).
    std::vector<std::pair<std::string, int>> stored;
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    for (const NpcPlacematData& placement : Record().placematPositions.npcs) {
        // The null test stands before GetNpcType, so without a catalogue each entry is skipped and
        // the result is empty.
        if (placement.location != LocationIds::Inventory || catalogue == nullptr ||
            catalogue->GetNpcType(placement.npcId) != type) {
            continue;
        }
        const auto same = std::ranges::find(stored, placement.npcId, &std::pair<std::string, int>::first);
        if (same != stored.end()) {
            ++same->second;
        } else {
            stored.emplace_back(placement.npcId, 1);
        }
    }
    return stored;
}

} // namespace

// The methods named here take no arguments; those that need an id or a step are reached through
// them or from code.
void VillageSandbox::Describe(Fields<VillageSandbox>& fields) {
    using Self = VillageSandbox;
    fields.Add("m_placematViewModel", &Self::m_placematViewModel);
    fields.Add("m_placematView", &Self::m_placematView);
    fields.Add("m_collectionView", &Self::m_collectionView);
    fields.Add("m_sequence", &Self::m_sequence);
    fields.Add("m_scroll", &Self::m_scroll);
    fields.Add("m_camera", &Self::m_camera);
    fields.Add("m_decorationsTab", &Self::m_decorationsTab);
    fields.Add("m_blimksTab", &Self::m_blimksTab);
    fields.Add("m_drawer", &Self::m_drawer);
    fields.Add("m_drawerContent", &Self::m_drawerContent);
    fields.Add("m_drawerTitle", &Self::m_drawerTitle);
    fields.Add("m_drawerRow", &Self::m_drawerRow);
    fields.Add("m_coins", &Self::m_coins);
    fields.Add("m_berries", &Self::m_berries);
    fields.Add("m_rewardStage", &Self::m_rewardStage);
    fields.Add("m_cameraReach", &Self::m_cameraReach);
    fields.Method("OpenDecorations", &Self::OpenDecorations);
    fields.Method("OpenBlimks", &Self::OpenBlimks);
    fields.Method("CloseDrawer", &Self::CloseDrawer);
    fields.Method("GrantReward", &Self::GrantReward);
    fields.Method("PreviousLocation", &Self::PreviousLocation);
    fields.Method("NextLocation", &Self::NextLocation);
}

void VillageSandbox::Start() {
    m_loader = std::make_unique<CollectionNpcAnimationLoader>(this);
    if (m_drawer) {
        m_drawer->SetActive(false);
    }
    if (m_scroll) {
        // The listener is added before the position is set, so that a change raised by the next
        // line reaches the camera too. Position 0.5 puts the camera at x = 0.
        m_scroll->ValueChangedEvent.Add(this, &VillageSandbox::FollowScroll);
        m_scroll->SetHorizontalPosition(0.5f);
    }
    // The event's amounts are ignored: ShowCounters reads both totals afresh, so one handler body
    // serves both events. The call after them fills the texts before anything has changed.
    BlimkInventory::CoinCountChanged.Add(this, [this](int, int, bool, Vec2) { ShowCounters(); });
    BlimkInventory::BlimkBerryCountChanged.Add(this, [this](int, int, bool, Vec2) { ShowCounters(); });
    ShowCounters();
    StartRoutine(Begin());
}

void VillageSandbox::OnDestroy() {
    // What is left in flight or in the hand is saved where it stands.
    Save();
}

Routine VillageSandbox::Begin() {
    // Skeleton data is cached before any location is set, so the figures that the location brings
    // in find it loaded.
    co_await CacheSkeletonDataRoutine();
    const std::string location = Record().CurrentCollectionLocationId;
    if (m_collectionView) {
        m_collectionView->ChangeParallax(location);
    }
    if (m_placematViewModel) {
        // The model goes in before the location id, because the location's items are looked up in
        // the model.
        m_placematViewModel->SetModel(std::make_shared<LocalPlayerPlacematModel>());
        m_placematViewModel->SetLocationId(location);
    }
    // Raised last: PlaceFromStorage, Grant and ChangeLocation return early until the view model is
    // fully set up.
    m_ready = true;
}

void VillageSandbox::Update() {
    SaveWhenAtRest();
}

// Called each frame, it saves on the change from moving to resting and not on each frame at rest.
// Movement is a drag, an item on its way into storage or a running reward sequence; while one of
// them overlaps the next, the save waits for the last.
void VillageSandbox::SaveWhenAtRest() {
    const bool moving = PlacematNpcView::IsAnyNpcBeingDragged() ||
                        (m_placematViewModel && m_placematViewModel->NpcsGettingStored() > 0) ||
                        (m_sequence && m_sequence->IsRunning());
    if (m_wasMoving && !moving) {
        Save();
        // What was moved may have entered or left storage, so an open drawer is counted again.
        if (m_drawer && m_drawer->IsActiveSelf()) {
            FillDrawer();
        }
    }
    m_wasMoving = moving;
}

void VillageSandbox::FollowScroll(Vec2 position) {
    if (m_camera) {
        // Maps scroll 0..1 onto -reach..reach and leaves y alone. With a reach of 4.6, 0 gives
        // -4.6, 0.5 gives 0 and 0.75 gives 2.3.
        m_camera->SetPosition({Lerp(-m_cameraReach, m_cameraReach, position.x), m_camera->Position().y});
    }
}

void VillageSandbox::ShowCounters() {
    if (m_coins) {
        m_coins->SetText(Localization::ConvertInt(BlimkInventory::GetCoinCount()));
    }
    if (m_berries) {
        m_berries->SetText(Localization::ConvertInt(BlimkInventory::GetBlimkBerryCount()));
    }
}

void VillageSandbox::ModifyScrollInput(bool enabled) {
    if (m_scroll) {
        m_scroll->SetEnabled(enabled);
    }
}

// The drawer

void VillageSandbox::RefreshTabBadges() {
    if (m_drawer && m_drawer->IsActiveSelf()) {
        FillDrawer();
    }
}

void VillageSandbox::ShowDecoration(const std::string& decorationId) {
    // Set before the drawer opens, because FillDrawer reads the focus while it builds the rows.
    m_drawerFocus = decorationId;
    OpenDrawer(NpcType::DECORATION);
}

void VillageSandbox::OpenDrawer(NpcType type) {
    m_drawerType = type;
    if (m_drawer) {
        m_drawer->SetActive(true);
    }
    FillDrawer();
}

void VillageSandbox::CloseDrawer() {
    // The focus lasts for one opening; otherwise the requested decoration would still be listed
    // the next time.
    m_drawerFocus.clear();
    if (m_drawer) {
        m_drawer->SetActive(false);
    }
}

void VillageSandbox::FillDrawer() {
    if (!m_drawerContent || !m_drawerRow) {
        return;
    }
    if (m_drawerTitle) {
        m_drawerTitle->SetId(m_drawerType == NpcType::BLIMK ? "VillageSandbox_Blimks" : "VillageSandbox_Decorations");
    }
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    std::vector<std::pair<std::string, int>> rows = Stored(m_drawerType);
    // A decoration that a character asks for is offered even when none is stored, greyed.
    if (!m_drawerFocus.empty() &&
        std::ranges::find(rows, m_drawerFocus, &std::pair<std::string, int>::first) == rows.end()) {
        // Put first with a count of 0, which makes its button inactive below. If the item is
        // stored, its own row is kept in its place and nothing is added.
        rows.insert(rows.begin(), {m_drawerFocus, 0});
    }
    // The badges are refreshed whenever a character's bubble changes, which may be while a row is under the finger:
    // rows that would come back the same stay, or the tap would end on a row that is gone.
    if (m_drawerFilled && m_drawerFilledType == m_drawerType && rows == m_drawerRows) {
        return;
    }
    // The old rows go at the end of the frame; out of the layout at once, so that the new ones take their places now
    // and do not move up under the finger a frame later.
    for (Node* row : m_drawerContent->Children()) {
        row->SetActive(false);
        Destroy(row);
    }
    m_drawerFilled = true;
    m_drawerFilledType = m_drawerType;
    // Remembered with the focus row included, since the comparison above is made after that row
    // has been added.
    m_drawerRows = rows;
    for (const auto& [npcId, count] : rows) {
        Node* row = Instantiate(m_drawerRow, m_drawerContent.Get());
        row->SetName("Stored-" + npcId);
        const BasePlaceableData* record = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
        if (auto* label = row->Find("Label") != nullptr ? row->Find("Label")->GetComponent<Text>() : nullptr) {
            // Falls back to the catalogue id when the item has no record or its record has no name
            // id.
            label->SetId(record != nullptr && !record->nameLocalizationId.empty() ? record->nameLocalizationId : npcId);
        }
        if (auto* value = row->Find("Value") != nullptr ? row->Find("Value")->GetComponent<Text>() : nullptr) {
            value->SetText(Terms::Get("VillageSandbox_Count", {{"count", Localization::ConvertInt(count)}}));
        }
        if (Node* icon = row->Find("Icon")) {
            if (Image* image = icon->GetComponent<Image>()) {
                if (m_drawerType == NpcType::DECORATION) {
                    const Task<Sprite> thumbnail = CollectionNpcGraphicLoader::GetDecorationThumbnailSprite(npcId);
                    if (thumbnail.Succeeded()) {
                        image->SetSprite(thumbnail.Result());
                    }
                } else {
                    image->SetSprite(
                        Sprite::Find(std::string(CollectionNpcGraphicLoader::NPC_UI_RESOURCE_PATH) + npcId));
                }
            }
        }
        if (auto* button = row->GetComponent<Button>()) {
            // A row with count 0 only shows what is asked for; there is nothing to place.
            button->SetInteractable(count > 0);
            // The handler outlives this call while npcId refers into the local rows, so it needs
            // its own copy of the id.
            const std::string id = npcId;
            button->ClickEvent.Add(this, [this, id] { PlaceFromStorage(id); });
        }
    }
}

void VillageSandbox::PlaceFromStorage(const std::string& npcId) {
    if (!m_placematViewModel || !m_ready) {
        return;
    }
    auto& npcs = Record().placematPositions.npcs;
    // Several copies of one item share a drawer row; the first stored entry in the record is the
    // one taken out.
    const auto stored = std::ranges::find_if(npcs, [&](const NpcPlacematData& placement) {
        return placement.npcId == npcId && placement.location == LocationIds::Inventory;
    });
    if (stored == npcs.end()) {
        return;
    }
    const std::string location = m_placematViewModel->LocationId();
    const Camera* camera = Camera::Main();
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    // Without a catalogue the item is taken to cover 2 by 2 tiles.
    const int2 size = catalogue != nullptr ? catalogue->GetBasePlaceableData(npcId).tileSize : int2(2, 2);
    const int2 tile =
        m_placematViewModel->GetTilePosition(camera != nullptr ? camera->ViewportToWorld(Vec2(0.5f)) : Vec2(0), size);
    // Works on a copy, so the new location and tile reach the record only through PlaceNpc.
    NpcPlacematData placement = *stored;
    placement.location = location;
    placement.tilePosition = tile;
    const std::string uniqueId = placement.uniqueNpcId;
    m_placematViewModel->PlaceNpc(placement, nullptr, true);
    // A character of this location that asks for it has its request fulfilled, and walks to it.
    if (BlimksRequestService* requests = BlimksRequestService::Instance()) {
        // Three conditions must hold: somebody asks for this item, the request is still open, and
        // the asker stands in the location now shown. The first test guards the dereferences in
        // the other two. This comes after PlaceNpc, so the item named by uniqueId is already
        // placed.
        if (const auto asker = requests->TryGetBlimkNpcIdByDecorRequest(npcId);
            asker && !requests->HasFulfilledBlimkDecorRequest(*asker) &&
            m_placematViewModel->GetUniqueNpc(*asker) != nullptr) {
            requests->FulfillBlimkDecorRequest(*asker, uniqueId);
            m_placematViewModel->SetNpcRequestFulfilled(*asker);
        }
    }
    Save();
    CloseDrawer();
}

// Rewards

void VillageSandbox::GrantReward() {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (catalogue == nullptr || !m_placematViewModel) {
        return;
    }
    const std::vector<std::string> owned = Record().GetOwnedNpcs();
    const std::string location = m_placematViewModel->LocationId();
    // Walking characters come first, whatever their location. Decorations are reached only when
    // each walking character is owned.
    for (const BlimkData& character : catalogue->GetAllBlimks()) {
        if (character.canWalk && std::ranges::find(owned, character.id) == owned.end()) {
            Grant(character.id);
            return;
        }
    }
    for (const DecorationData& decoration : catalogue->GetAllDecorations()) {
        if (decoration.npcUnlockLocation == location && decoration.isPurchaseable) {
            Grant(decoration.id);
            return;
        }
    }
}

void VillageSandbox::Grant(const std::string& npcId) {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const BasePlaceableData* record = catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcId) : nullptr;
    // One reward flies at a time: a request made during a running sequence is dropped, not queued.
    // A record that is not null also proves that the catalogue is there for the next line.
    if (record == nullptr || !m_sequence || m_sequence->IsRunning() || !m_ready) {
        return;
    }
    const NpcType type = catalogue->GetNpcType(npcId);
    // Copied because the callback may run after this function has returned.
    const BasePlaceableData data = *record;
    // The figure first stands where a reward popup would show it.
    m_loader->GetAnimInstance(npcId, record->modelData,
                              WhileAlive(this,
                                         [this, data, type](CollectNpcAnimController* figure) {
                                             if (figure == nullptr) {
                                                 return;
                                             }
                                             Node* node = figure->GetNode();
                                             node->SetPosition(m_rewardStage ? m_rewardStage->Position() : Vec2(0));
                                             node->SetLocalScale(0.2f);
                                             figure->SetSortingLayer("Foreground");
                                             figure->ShowNormalView();
                                             m_sequence->StartSequence(m_placematViewModel, this, this, &data, type,
                                                                       figure);
                                         }),
                              nullptr);
}

// Locations

void VillageSandbox::ChangeLocation(int step) {
    // A second press during a change is ignored, so two fades never share the screen.
    if (!m_ready || m_locationChange.IsRunning() || !m_placematViewModel) {
        return;
    }
    const std::vector<std::string> unlocked =
        CollectionLocationDatabase::Instance()->GetAllUnlockedLocationIds(Record().highestLevelCompletedIndex);
    if (unlocked.empty()) {
        return;
    }
    const auto here = std::ranges::find(unlocked, m_placematViewModel->LocationId());
    // A location missing from the unlocked list counts as the first.
    const auto index = here != unlocked.end() ? here - unlocked.begin() : 0;
    const auto count = static_cast<std::ptrdiff_t>(unlocked.size());
    // Wraps at both ends. C++ keeps the sign of the dividend in %, hence the added count: with
    // three locations, index 0 and step -1 give -1, then 2; index 2 and step 1 give 0. The signed
    // count matters, as an unsigned one would turn -1 into a huge number.
    const std::string next = unlocked[static_cast<std::size_t>(((index + step) % count + count) % count)];
    m_locationChange = StartRoutine(ChangeLocationRoutine(next));
}

// The id is taken by value because the routine goes on after its caller's string is gone.
Routine VillageSandbox::ChangeLocationRoutine(std::string locationId) {
    CloseDrawer();
    // Recorded and saved before the fade, so that leaving midway still starts the next session in
    // the new location, which Begin reads from here.
    Record().CurrentCollectionLocationId = locationId;
    Save();
    if (!m_collectionView) {
        m_placematViewModel->SetLocationId(locationId);
        co_return;
    }
    // Through black: the old items go, the background changes and the new items come while nothing is seen.
    const auto done = std::make_shared<int>(0);
    // Counts finished stages: 1 for black, 2 for the background, 3 for the picture back. The waits
    // test for equality, so each request must call this exactly once. The counter is shared so
    // that a late callback still has something to write to.
    const auto step = [done] { ++*done; };
    m_collectionView->HandleFadeToBlackRequested(step);
    co_await Until([done] { return *done == 1; });
    m_placematViewModel->SetLocationId({});
    m_collectionView->HandleNewBackgroundRequest(locationId, false, step);
    co_await Until([done] { return *done == 2; });
    m_placematViewModel->SetLocationId(locationId);
    if (m_placematView) {
        // Holds the black until the figures are shown, within the frame limit passed here.
        co_await m_placematView->AwaitNpcsShown(MostFramesForFigures);
    }
    m_collectionView->HandleFadeFromBlackRequested(step);
    co_await Until([done] { return *done == 3; });
}

} // namespace Vektal
