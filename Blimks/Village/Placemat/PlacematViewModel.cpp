/*
 * Keeps a set of live items in step with the placements of the model's current location. Changes
 * to the model, the location or a placement lead to a sync that removes items now placed elsewhere
 * and creates missing ones, sending those without room to the inventory. Items report back through
 * OnNpcPropertyChanged, which handles dragging, dropping and storing and saves the result. An
 * update frees the items destroyed earlier, runs the walking manager and announces the list. The
 * map owns the items, while m_npcList holds plain pointers in order of creation, so both must
 * change together.
 */
#include "Blimks/Village/Placemat/PlacematViewModel.h"

#include "Blimks/Characters/CollectNpcAnimController.h"
#include "Blimks/Village/Hud/CollectionHudWidgets.h"
#include "Blimks/Village/Placemat/PlacematAiManager.h"
#include "Blimks/Village/Requests/BlimksRequestService.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Scrolling/ScrollView.h"
#include "model/Village/BlimkDatabase.h"
#include "services/Record/BlimksPlayerData.h"
#include "services/Saves/BlimksSaveService.h"

#include <limits>

namespace Vektal {

namespace {

/// The part of the view in which characters choose where to walk.
constexpr Vec2 WalkViewportMin{0.2f, 0.2f};
// Both corners are fractions of the viewport: a point at 0.5 across and 0.5 up is inside, one at
// 0.95 across is not.
constexpr Vec2 WalkViewportMax{0.9f, 0.8f};
constexpr float CameraMoveSeconds = 1;
/// What a standing character takes of the world round the middle of its footprint: its figure, and the coin and the
/// request bubble that float over its head, with a little room.
constexpr Rect CharacterRoom{{-0.7f, -0.6f}, {1.3f, 2.5f}};

// A character centred on (10, 5) takes the room from (9.3, 4.4) to (11.3, 7.5); more lies above
// than below because of what floats over the head.
Rect RoomOfACharacterAt(Vec2 worldPosition) {
    return {worldPosition + CharacterRoom.min, worldPosition + CharacterRoom.max};
}

// Points on the border count as outside, and corners in the wrong order leave no point inside.
bool StrictlyInside(Vec2 point, Vec2 min, Vec2 max) {
    return point.x > min.x && point.y > min.y && point.x < max.x && point.y < max.y;
}

} // namespace

void PlacematViewModel::Describe(Fields<PlacematViewModel>& fields) {
    fields.Base<BasePlacematGrid>();
    fields.Add("m_scaler", &PlacematViewModel::m_scaler);
    fields.Add("m_npcDroppedSfx", &PlacematViewModel::m_npcDroppedSfx);
    fields.Add("m_scrollRect", &PlacematViewModel::m_scrollRect);
    // This is more than a setting: OnPickedUpChanged turns it off while an item is held and on
    // again at the drop.
    fields.Add("m_walkingEnabled", &PlacematViewModel::m_walkingEnabled);
    fields.Add("m_walkingSpeed", &PlacematViewModel::m_walkingSpeed);
    fields.Add("m_minIdleTime", &PlacematViewModel::m_minIdleTime);
    fields.Add("m_maxIdleTime", &PlacematViewModel::m_maxIdleTime);
}

// The manager keeps a reference to this object, so it is owned here and goes when this object
// goes. Its constructor does no more than store the reference, as this object is not yet complete.
PlacematViewModel::PlacematViewModel() : m_aiManager(std::make_unique<PlacematAiManager>(*this)) {}

PlacematViewModel::~PlacematViewModel() = default;

void PlacematViewModel::Update() {
    // Items destroyed since the last update are freed here and not at once, so pointers to them
    // stay good until the next update begins.
    m_droppedNpcViewModels.clear();
    if (!m_model) {
        return;
    }
    const bool walking = m_walkingEnabled && InputLocker::AllInputAllowed();
    // The manager gets a copy of the list, so creating or destroying an item during its run cannot
    // disturb its loop over the items.
    m_frameNpcs = m_npcList;
    // The manager runs even when walking is off, and is told so by the flag.
    m_aiManager->RunWalkingAiInData(walking, m_frameNpcs, m_walkingSpeed, m_minIdleTime, m_maxIdleTime);
    OnPropertyChanged(PlacematNotice::NpcViewModels);
}

void PlacematViewModel::SetModel(std::shared_ptr<IPlacematModel> model) {
    const bool changed = model != m_model;
    if (changed) {
        // Another record: what the old one showed goes, even where the new one has the same unique ids, or a friend's
        // village would keep the player's items, and their picking up.
        while (!m_npcViewModels.empty()) {
            // The id is copied because the call removes the map entry that holds the key, and a
            // view of that key would dangle.
            DestroyNpcViewModel(std::string(m_npcViewModels.begin()->first));
        }
    }
    m_model = std::move(model);
    if (changed) {
        OnPropertyChanged(PlacematNotice::Model);
    }
    // The sync runs even for the same model, so setting it again picks up placements that changed
    // in the record meanwhile.
    SyncNpcViewModels();
}

std::string PlacematViewModel::LocationId() const {
    return m_model ? m_model->LocationId() : std::string();
}

void PlacematViewModel::SetLocationId(std::string locationId) {
    if (m_model) {
        m_model->SetLocationId(std::move(locationId));
    }
    OnPropertyChanged(PlacematNotice::LocationId);
    SyncNpcViewModels();
}

IPlacematNpcViewModel* PlacematViewModel::GetUniqueNpc(std::string_view uniqueNpcId) const {
    const auto* found = m_npcViewModels.Find(uniqueNpcId);
    return found != nullptr ? found->get() : nullptr;
}

// Searches from the newest item back, so of several with one type the last created is returned.
// CenterOnBlimk searches from the front and takes the oldest.
IPlacematNpcViewModel* PlacematViewModel::GetNpcOfType(std::string_view typeId) const {
    const auto found = std::ranges::find(m_npcList | std::views::reverse, typeId, &IPlacematNpcViewModel::NpcTypeId);
    return found != (m_npcList | std::views::reverse).end() ? *found : nullptr;
}

// Counts placements in the record, not live items, so a placement that has no item yet is
// included. CreateNpc relies on that for its limit.
int PlacematViewModel::GetNpcsCountOnGrid() const {
    const std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    const std::string location = LocationId();
    if (npcs == nullptr || location.empty()) {
        return 0;
    }
    return static_cast<int>(std::ranges::count(*npcs, location, &NpcPlacematData::location));
}

int PlacematViewModel::GetBlimksCountOnGrid() const {
    const std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    const std::string location = LocationId();
    if (npcs == nullptr || catalogue == nullptr || location.empty()) {
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(*npcs, [&](const NpcPlacematData& placement) {
        return placement.location == location && catalogue->GetNpcType(placement.npcId) == NpcType::BLIMK;
    }));
}

// Returns a copy, so changes to it do not reach the record. With duplicate ids this takes the last
// placement, while FindPlacement takes the first.
std::optional<NpcPlacematData> PlacematViewModel::GetPlacematData(std::string_view uniqueNpcId) const {
    const std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    if (npcs == nullptr) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(*npcs | std::views::reverse, uniqueNpcId, &NpcPlacematData::uniqueNpcId);
    return found != (*npcs | std::views::reverse).end() ? std::optional(*found) : std::nullopt;
}

// The scale falls evenly from maxScale at row 0 to minScale at the top. On a grid 10 high with
// scales 0.5 and 1, row 4 has 6 rows above it and gives 0.5 + 0.5 * 6 / 10 = 0.8. Rows off the
// grid are clamped, and minScale must not exceed maxScale.
float PlacematViewModel::DepthScaleAtRow(int row, float minScale, float maxScale) const {
    const int height = GridSize().y;
    if (height <= 0) {
        return maxScale;
    }
    const int rowsAbove = std::clamp(height - row, 0, height);
    return std::clamp(minScale + (maxScale - minScale) * static_cast<float>(rowsAbove) / static_cast<float>(height),
                      minScale, maxScale);
}

bool PlacematViewModel::IsVacant(int2 tilePosition, int2 tileSize, std::string_view uniqueNpcIdToIgnore) const {
    return BasePlacematGrid::IsVacant(m_model ? m_model->Placemat() : nullptr, LocationId(), tilePosition, tileSize,
                                      uniqueNpcIdToIgnore);
}

// Refills m_visibleTiles with the tiles where a footprint of this size fits: its middle inside the
// walking part of the view, its tiles free, and clear of the HUD buttons. The result holds for
// this size and the present scroll position, so it must be evaluated again when either changes.
// Without a placemat, a location or a camera it stays empty.
void PlacematViewModel::EvaluateVisibleTiles(int2 npcSize) {
    m_visibleTiles.clear();
    const PlacematPlayerData* placemat = m_model ? m_model->Placemat() : nullptr;
    const std::string location = LocationId();
    if (placemat == nullptr || location.empty()) {
        return;
    }
    // Where the view stands now, not where it stood as the placemat woke: the village turns after that to open on its
    // decorations, and the player scrolls it.
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const Vec2 viewportMin = camera->ViewportToWorld(WalkViewportMin);
    const Vec2 viewportMax = camera->ViewportToWorld(WalkViewportMax);
    // m_cachedPositions is scratch space that CreateNpc and others refill for their own purposes,
    // so its content can be relied on only right after a fill.
    FillBlockedTilePositions(m_cachedPositions, placemat, location);
    for (int x = 0; x < GridSize().x; ++x) {
        for (int y = 0; y < GridSize().y; ++y) {
            const int2 tile{x, y};
            if (StrictlyInside(GetWorldCenterPosition(tile, npcSize), viewportMin, viewportMax) &&
                IsFree(tile, npcSize, m_cachedPositions) && IsTileClearOfHudButtons(tile, npcSize)) {
                m_visibleTiles.push_back(tile);
            }
        }
    }
}

const std::vector<Rect>& PlacematViewModel::HudButtonsInTheWorld() {
    // The rectangles are worked out once per frame, however many tiles are tested. A scroll later
    // in the same frame does not show in them until the next one.
    if (m_hudButtonsFrame != Time::Frame()) {
        m_hudButtonsFrame = Time::Frame();
        m_hudButtons.clear();
        const auto* hud = Scenes::FindComponent<CollectionHudHider>();
        if (hud != nullptr && NpcParentTransform() != nullptr) {
            const View view = View::Of(*NpcParentTransform());
            for (const Rect& screen : hud->ButtonsOnScreen()) {
                const Vec2 a = view.ScreenToWorld(screen.min);
                const Vec2 b = view.ScreenToWorld(screen.max);
                // Taking the smaller and larger value per axis gives a proper rectangle whichever
                // way the conversion turns: corners (4, 1) and (2, 3) become (2, 1) to (4, 3).
                m_hudButtons.push_back({glm::min(a, b), glm::max(a, b)});
            }
        }
    }
    return m_hudButtons;
}

// With no HUD in the scene there are no buttons, and each position counts as clear.
bool PlacematViewModel::IsClearOfHudButtons(Vec2 worldPosition) {
    const Rect room = RoomOfACharacterAt(worldPosition);
    return std::ranges::none_of(HudButtonsInTheWorld(), [&](const Rect& button) { return button.Overlaps(room); });
}

// Buttons that already cover the character at its starting tile are not counted, so one that
// stands under a button can move out from under it. A button that it would newly touch makes the
// answer false.
bool PlacematViewModel::IsTileUnderNoOtherHudButton(int2 tile, int2 from, int2 npcSize) {
    const Rect room = RoomOfACharacterAt(GetWorldCenterPosition(tile, npcSize));
    const Rect before = RoomOfACharacterAt(GetWorldCenterPosition(from, npcSize));
    return std::ranges::none_of(HudButtonsInTheWorld(),
                                [&](const Rect& button) { return button.Overlaps(room) && !button.Overlaps(before); });
}

void PlacematViewModel::CreateNpc(const NpcPlacematData& npcPlacematData, CollectNpcAnimController* npcAnimController,
                                  bool isNewElement) {
    const std::string& uniqueNpcId = npcPlacematData.uniqueNpcId;
    const std::string location = LocationId();
    // A location that is not empty also proves that m_model is set, because LocationId() gives an
    // empty string without one. The uses of m_model further down depend on this check.
    if (location.empty() || npcPlacematData.location != location || uniqueNpcId.empty()) {
        return;
    }
    std::optional<int2> tile;
    int2 size;
    // The placement is already in the record and counts itself, hence "at most" and not "fewer
    // than". If the limit were 10, the tenth item would still find room and the eleventh would go
    // to the inventory.
    if (GetNpcsCountOnGrid() <= PlacematPlayerData::MaxItemsPerLocation) {
        const BlimkDatabase* catalogue = BlimkDatabase::Instance();
        const BasePlaceableData* record =
            catalogue != nullptr ? catalogue->TryGetBasePlaceableData(npcPlacematData.npcId) : nullptr;
        // An id that the catalogue does not know leaves the record untouched: the placement keeps
        // its location but gets no item.
        if (record == nullptr) {
            return;
        }
        size = record->tileSize;
        // The item's own tiles are left out of the blocked set, or it could not stay where it is
        // recorded.
        FillBlockedTilePositions(m_cachedPositions, m_model->Placemat(), location, uniqueNpcId);
        // The search goes out from a tile on the grid, whatever a damaged record says.
        const int2 highest = GridSize() - size;
        // On a 20 by 10 grid a 2 by 3 item has (18, 7) as its highest tile, so a recorded (25, -1)
        // becomes (18, 0). The inner max covers an item larger than the grid, where the upper
        // bound would fall below the lower one and std::clamp would be undefined.
        const int2 start{std::clamp(npcPlacematData.tilePosition.x, 0, std::max(highest.x, 0)),
                         std::clamp(npcPlacematData.tilePosition.y, 0, std::max(highest.y, 0))};
        tile = GetNearestVacantTilePosition(start, size, GridSize(), m_cachedPositions);
    }
    // No tile means either that the location is over its limit or that the search found no gap.
    // Either way the item goes to the inventory, and the sync that follows removes a live item it
    // may have had.
    if (!tile) {
        SetNpcLocationInData(uniqueNpcId, LocationIds::Inventory, int2::zero);
        return;
    }
    if (NpcPlacematData* placement = FindPlacement(uniqueNpcId)) {
        // The tile found can differ from the recorded one, so it is written back. Otherwise the
        // record and the position set below would disagree.
        placement->tilePosition = *tile;
    }
    PlacematNpcViewModel* npc = nullptr;
    if (auto* registered = m_npcViewModels.Find(uniqueNpcId)) {
        npc = registered->get();
        if (npcAnimController != nullptr) {
            // An item that already has a figure keeps it, and the node of the one passed in is
            // destroyed. The caller must therefore not go on using the controller that it handed
            // over.
            if (npc->ExistingAnimController() != nullptr) {
                Destroy(npcAnimController->GetNode());
            } else {
                npc->SetExistingAnimController(npcAnimController);
            }
        }
    } else {
        auto created = std::make_unique<PlacematNpcViewModel>(uniqueNpcId, npcPlacematData.npcId, m_model, m_scaler,
                                                              m_model->PickUpAndStorageAllowed(), npcAnimController);
        npc = created.get();
        m_npcViewModels.TryAdd(uniqueNpcId, std::move(created));
        m_npcList.push_back(npc);
        // The handler is attached once, when the item is created. An item found in the map already
        // has it, and a second one would count each storing twice.
        npc->PropertyChanged.Add(this, &PlacematViewModel::OnNpcPropertyChanged);
        // A friend's characters carry none of the player's requests.
        BlimksRequestService* requests = BlimksRequestService::Instance();
        if (requests != nullptr && m_model->PickUpAndStorageAllowed()) {
            if (auto decorationId = requests->TryGetBlimkDecorRequest(uniqueNpcId)) {
                // Placements do not carry requests, so a newly created item gets its request back
                // from the service.
                npc->SetDecorationRequest(std::move(*decorationId));
                npc->SetDecorationRequestComplete(requests->HasFulfilledBlimkDecorRequest(uniqueNpcId));
            }
        }
    }
    npc->SetPlacematLocalPosition(GetLocalCenterPositionFromTilePosition(*tile, size));
    // Must come before the notice below, since this setter announces nothing itself.
    npc->SetIsBuilding(isNewElement);
    OnPropertyChanged(PlacematNotice::NpcViewModels);
}

void PlacematViewModel::PlaceNpc(NpcPlacematData npcPlacematData, CollectNpcAnimController* npcAnimController,
                                 bool isNewElement) {
    std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    if (npcs == nullptr || npcPlacematData.uniqueNpcId.empty()) {
        return;
    }
    if (npcPlacematData.location == LocationIds::Inventory) {
        npcPlacematData.tilePosition = int2::zero;
    }
    // An id already in the record is moved and not added again. Only its location and tile are
    // taken over; its other recorded fields keep their values.
    if (NpcPlacematData* owned = FindPlacement(npcPlacematData.uniqueNpcId)) {
        owned->location = npcPlacematData.location;
        owned->tilePosition = npcPlacematData.tilePosition;
    } else {
        npcs->push_back(npcPlacematData);
    }
    // Removal comes first so that an item moved out of the shown location loses its live
    // counterpart. CreateNpc then returns early for it, as its location does not match.
    RemoveUnneededNpcViewModels();
    // Looked up again because the push_back above may have moved the vector's elements.
    if (const NpcPlacematData* placement = FindPlacement(npcPlacematData.uniqueNpcId)) {
        CreateNpc(*placement, npcAnimController, isNewElement);
    }
    OnPropertyChanged(PlacematNotice::NpcViewModels);
}

void PlacematViewModel::SetNpcLocationInData(std::string_view uniqueNpcId, std::string_view location,
                                             int2 tilePosition) {
    NpcPlacematData* placement = FindPlacement(uniqueNpcId);
    if (placement == nullptr) {
        return;
    }
    placement->location = location;
    placement->tilePosition = location == LocationIds::Inventory ? int2::zero : tilePosition;
    // The sync can destroy the live item with this id, so callers must not expect to find it
    // through GetUniqueNpc afterwards.
    SyncNpcViewModels();
}

void PlacematViewModel::SetNpcIsRefunded(std::string_view uniqueNpcId, bool isRefunded) {
    if (NpcPlacematData* placement = FindPlacement(uniqueNpcId)) {
        placement->wasRefunded = isRefunded;
    }
}

void PlacematViewModel::SetNpcRequestDecorationId(std::string_view uniqueNpcId, std::string decorNpcId) {
    // Reaches live items only. One that is created later reads its request from the service in
    // CreateNpc.
    if (IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId)) {
        npc->SetDecorationRequest(std::move(decorNpcId));
    }
}

void PlacematViewModel::SetNpcRequestFulfilled(std::string_view uniqueNpcId) {
    if (IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId)) {
        npc->SetDecorationRequestComplete(true);
    }
}

void PlacematViewModel::SetNpcClearRequest(std::string_view uniqueNpcId) {
    for (IPlacematNpcViewModel* npc : m_npcList) {
        if (npc->UniqueNpcId() == uniqueNpcId) {
            npc->SetDecorationRequest({});
            npc->SetDecorationRequestComplete(false);
        }
    }
    OnPropertyChanged(PlacematNotice::NpcViewModels);
}

void PlacematViewModel::SetNpcCoinGiving(std::string_view uniqueNpcId, bool active) {
    if (IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId)) {
        npc->SetGivingCoins(active);
    }
}

void PlacematViewModel::ForceAnimation(std::string_view uniqueNpcId, const char* animationName) {
    if (IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId)) {
        // Walking is barred before the animation is named and the walk ended, and the new earliest
        // time adds a rest of m_minIdleTime from now.
        npc->SetShouldNotWalk(true);
        npc->SetDoAnimationName(animationName);
        npc->SetIsWalking(false);
        npc->SetEarliestWalkTime(Time::Now() + m_minIdleTime);
    }
}

void PlacematViewModel::FtueStopBlimkMovement(std::string_view uniqueNpcId) {
    if (IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId)) {
        npc->SetFtueFlag(true);
        npc->SetShouldNotWalk(true);
    }
}

void PlacematViewModel::FtueStartBlimkMovement(std::string_view uniqueNpcId) {
    if (IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId)) {
        npc->SetFtueFlag(false);
        npc->SetShouldNotWalk(false);
    }
}

Vec2 PlacematViewModel::GetNpcWorldPos(std::string_view uniqueNpcId) const {
    const IPlacematNpcViewModel* npc = GetUniqueNpc(uniqueNpcId);
    const CollectNpcAnimController* figure = npc != nullptr ? npc->ExistingAnimController() : nullptr;
    // Zero stands for no item or no figure, and cannot be told from a figure at the origin.
    return figure != nullptr ? figure->GetNode()->Position() : Vec2(0);
}

void PlacematViewModel::PanTo(Vec2 targetPosition) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !m_scrollRect) {
        return;
    }
    const Node* content = m_scrollRect->Content();
    // How far the content can move, in the world: the normalised position runs over that.
    const float range =
        content != nullptr ? content->WorldRect().Size().x - m_scrollRect->Viewport()->WorldRect().Size().x : 0.0f;
    // Content that fits the viewport has nowhere to scroll, and a range of zero would be a
    // division by zero below.
    if (range <= 0) {
        return;
    }
    const float shift = targetPosition.x - camera->ViewportToWorld(Vec2(0.5f)).x;
    const float x = std::clamp(m_scrollRect->HorizontalPosition() + shift / range, 0.0f, 1.0f);
    Tweens::To(m_scrollRect.Get(), &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, x,
               CameraMoveSeconds);
}

void PlacematViewModel::CenterOnBlimk(std::string_view blimkNpcId) {
    const auto found = std::ranges::find(m_npcList, blimkNpcId, &IPlacematNpcViewModel::NpcTypeId);
    CenterOn(found != m_npcList.end() ? *found : nullptr);
}

void PlacematViewModel::CenterOnDecoration(std::string_view uniqueNpcId) {
    CenterOn(GetUniqueNpc(uniqueNpcId));
}

void PlacematViewModel::CenterOn(IPlacematNpcViewModel* npc) {
    if (npc == nullptr || !m_scrollRect || m_scrollRect->Content() == nullptr) {
        return;
    }
    const float width = m_scrollRect->Content()->Size().x;
    if (width <= 0) {
        return;
    }
    // Scrolling is stopped only after the early returns, because the tween's completion is what
    // turns it on again. Stopping it earlier could leave the village stuck.
    SetScrolling(false);
    // Local positions are measured from the content's middle. In content 40 wide an item at x = 10
    // gives (20 + 10) / 40 = 0.75.
    const float x = std::clamp((width * 0.5f + npc->PlacematLocalPosition().x) / width, 0.0f, 1.0f);
    Tweens::To(m_scrollRect.Get(), &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, x,
               CameraMoveSeconds)
        .OnComplete(this, [this] { SetScrolling(true); });
}

void PlacematViewModel::OpenOnDecorations() {
    const Camera* camera = Camera::Main();
    const Node* content = m_scrollRect ? m_scrollRect->Content() : nullptr;
    const std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    if (camera == nullptr || content == nullptr || npcs == nullptr || catalogue == nullptr) {
        return;
    }
    const float range = content->WorldRect().Size().x - m_scrollRect->Viewport()->WorldRect().Size().x;
    if (range <= 0) {
        return;
    }
    const std::string location = LocationId();
    // The bounds start the wrong way round, so left stays greater than right when the location has
    // no decoration. The test below then chooses the village's middle.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const NpcPlacematData& placement : *npcs) {
        if (placement.location != location || catalogue->GetNpcType(placement.npcId) != NpcType::DECORATION) {
            continue;
        }
        // The middles of its footprint's first and last columns.
        const int2 size = catalogue->GetBasePlaceableData(placement.npcId).tileSize;
        left = std::min(left, GetWorldCenterPosition(placement.tilePosition, int2::one).x);
        // A decoration 4 wide at column 3 ends at column 3 + 4 - 1 = 6, so its extent runs from
        // the middle of column 3 to the middle of column 6.
        right = std::max(right, GetWorldCenterPosition(placement.tilePosition + int2(size.x - 1, 0), int2::one).x);
    }
    // Where the village's middle is: the camera's place at the scroll view's middle.
    const float middle = camera->ViewportToWorld(Vec2(0.5f)).x - (m_scrollRect->HorizontalPosition() - 0.5f) * range;
    const float target = left <= right ? (left + right) * 0.5f : middle;
    m_scrollRect->SetHorizontalPosition(std::clamp(0.5f + (target - middle) / range, 0.0f, 1.0f));
}

// Gives tiles to a record that has none assigned yet, and marks it so that later calls return at
// once. An empty list is left unmarked.
void PlacematViewModel::UpdatePlayerDataToTileSpacesIfNeeded(BlimksPlayerData* playerData) {
    if (playerData == nullptr || playerData->placematPositions.TileSpacesHaveBeenAssigned ||
        playerData->placematPositions.npcs.empty()) {
        return;
    }
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    for (NpcPlacematData& placement : playerData->placematPositions.npcs) {
        const BasePlaceableData* record =
            catalogue != nullptr ? catalogue->TryGetBasePlaceableData(placement.npcId) : nullptr;
        if (record == nullptr) {
            continue;
        }
        // The search for each item starts from the tile at the parent node's position; the tile in
        // the record is not consulted. Items thus spread outwards from about the same place.
        const int2 start = GetTilePosition(NpcParentTransform()->Position(), record->tileSize);
        FillBlockedTilePositions(m_cachedPositions, m_model ? m_model->Placemat() : nullptr, LocationId(),
                                 placement.uniqueNpcId);
        placement.tilePosition =
            GetNearestVacantTilePosition(start, record->tileSize, GridSize(), m_cachedPositions).value_or(start);
    }
    playerData->placematPositions.TileSpacesHaveBeenAssigned = true;
}

// Removing comes before adding, so items of a location just left are gone before those of the new
// one appear.
void PlacematViewModel::SyncNpcViewModels() {
    RemoveUnneededNpcViewModels();
    AddMissingNpcViewModels();
    OnPropertyChanged(PlacematNotice::NpcViewModels);
}

void PlacematViewModel::RemoveUnneededNpcViewModels() {
    const std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    if (npcs == nullptr) {
        return;
    }
    const std::string location = LocationId();
    // The ids are gathered first and destroyed afterwards, because destroying an item changes the
    // map that this loop runs over.
    m_uniqueIdsOfNpcViewModelsToRemove.clear();
    for (const auto& [uniqueNpcId, npc] : m_npcViewModels) {
        // An item goes when its placement names another location. One whose id has no placement at
        // all is kept.
        const auto elsewhere = std::ranges::find_if(*npcs, [&](const NpcPlacematData& placement) {
            return placement.uniqueNpcId == uniqueNpcId && placement.location != location;
        });
        if (elsewhere != npcs->end()) {
            m_uniqueIdsOfNpcViewModelsToRemove.push_back(uniqueNpcId);
        }
    }
    for (const std::string& uniqueNpcId : m_uniqueIdsOfNpcViewModelsToRemove) {
        DestroyNpcViewModel(uniqueNpcId);
    }
}

void PlacematViewModel::AddMissingNpcViewModels() {
    const std::string location = LocationId();
    // Storing an item that has no room syncs again from inside this loop, so the list is read afresh each time.
    for (std::size_t index = 0;; ++index) {
        const std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
        if (npcs == nullptr || index >= npcs->size()) {
            return;
        }
        // A copy, because CreateNpc changes the record and may sync from within, while it still
        // reads the placement passed to it.
        const NpcPlacematData placement = (*npcs)[index];
        if (placement.location == location && !placement.uniqueNpcId.empty() &&
            !m_npcViewModels.contains(placement.uniqueNpcId)) {
            CreateNpc(placement, nullptr, false);
        }
    }
}

void PlacematViewModel::DestroyNpcViewModel(std::string_view uniqueNpcId) {
    auto* entry = m_npcViewModels.Find(uniqueNpcId);
    if (entry == nullptr) {
        return;
    }
    // Ownership moves to a local first, so the item outlives its map entry and can still send its
    // last notices.
    std::unique_ptr<PlacematNpcViewModel> npc = std::move(*entry);
    m_npcViewModels.Remove(uniqueNpcId);
    std::erase(m_npcList, npc.get());
    if (npc->IsInteractingWithDecor()) {
        npc->SetInteractedByUniqueNpc({});
        npc->SetIsInteractingWithDecor(false);
        npc->SetHasReachedDecor(false);
        npc->SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
    }
    // Our own handler is taken off before the last notice, while other listeners still hear
    // TriggerDestroy and can let go of the item.
    npc->PropertyChanged.Remove(this, &PlacematViewModel::OnNpcPropertyChanged);
    npc->SetTriggerDestroy(true);
    // Kept until the next Update, so that the frame's list and anyone holding the pointer do not
    // reach freed memory.
    m_droppedNpcViewModels.push_back(std::move(npc));
}

void PlacematViewModel::OnNpcPropertyChanged(PropertyNotifier* sender, const std::string& propertyName) {
    // The cast relies on this handler being attached to items alone, which CreateNpc does.
    auto& npc = static_cast<IPlacematNpcViewModel&>(*sender);
    if (propertyName == NpcNotice::IsGettingStored) {
        if (npc.IsGettingStored()) {
            ++m_npcsGettingStored;
            SetScrolling(false);
        }
    } else if (propertyName == NpcNotice::PlacematLocalPosition) {
        // Only a held item is tested as it moves. Positions set by walking or by snapping to a
        // tile pass without a vacancy check.
        if (npc.IsPickedUp()) {
            const int2 size = FootprintOf(npc.NpcTypeId());
            const int2 tile = GetTilePositionFromLocalPosition(npc.PlacematLocalPosition(), size);
            // The item's own placement is ignored, so it can be dropped back where it came from.
            npc.SetBlockedFromDropping(!IsVacant(tile, size, npc.UniqueNpcId()));
        }
    } else if (propertyName == NpcNotice::IsPickedUp) {
        OnPickedUpChanged(npc);
    } else if (propertyName == NpcNotice::NpcFinishedStorageAnimation) {
        if (npc.NpcFinishedStorageAnimation()) {
            OnStorageFinished(npc.UniqueNpcId());
        }
    }
}

void PlacematViewModel::OnPickedUpChanged(IPlacematNpcViewModel& npc) {
    // Holding one item stops the walking of all, so no character walks into the tiles that are
    // being tested for the drop.
    m_walkingEnabled = !npc.IsPickedUp();
    if (npc.IsPickedUp()) {
        return;
    }
    npc.SetBlockedFromDropping(false);
    const int2 size = FootprintOf(npc.NpcTypeId());
    const int2 tile = GetTilePositionFromLocalPosition(npc.PlacematLocalPosition(), size);
    // Vacancy is tested afresh at the drop and does not rely on the flag from the last movement,
    // which was cleared just above.
    if (IsVacant(tile, size, npc.UniqueNpcId())) {
        npc.SetTilePosition(tile);
        // Snaps the item from where it was let go to the middle of its footprint. The pick-up flag
        // is already false, so this change does not start another vacancy test.
        npc.SetPlacematLocalPosition(GetLocalCenterPositionFromTilePosition(tile, size));
        if (npc.DecorationRequestComplete()) {
            npc.SetEarliestWalkTime(IPlacematNpcViewModel::AtOnce);
        }
        SaveOwnVillage();
    } else {
        // Dragging did not touch the recorded tile, so it still names the old place, and going
        // back there needs no save.
        npc.SetPlacematLocalPosition(GetLocalCenterPositionFromTilePosition(npc.TilePosition(), size));
    }
    if (m_npcDroppedSfx) {
        AudioManager::Instance()->PlaySoundEffect(m_npcDroppedSfx);
    }
}

void PlacematViewModel::OnStorageFinished(const std::string& uniqueNpcId) {
    // The argument can be the item's own string, so a copy is kept that does not depend on the
    // item.
    const std::string id = uniqueNpcId;
    SetNpcLocationInData(id, LocationIds::Inventory, int2::zero);
    // The sync within the call above has normally destroyed the item already, and this then does
    // nothing. It matters when the id has no placement, as that call returns before it syncs.
    DestroyNpcViewModel(id);
    // Kept at once: a stop now must not bring the item back onto the grid.
    SaveOwnVillage();
    // Scrolling comes back with the last of several storings: three begun count down through 2 and
    // 1 to 0. The reset keeps a finish without a counted start from leaving the count negative.
    if (--m_npcsGettingStored <= 0) {
        m_npcsGettingStored = 0;
        SetScrolling(true);
    }
}

void PlacematViewModel::SaveOwnVillage() const {
    // A friend's village is a copy that nothing moves or stores, and is never saved.
    if (m_model && m_model->PickUpAndStorageAllowed()) {
        if (BlimksSaveService* saves = BlimksSaveService::Instance()) {
            saves->Save(false);
        }
    }
}

void PlacematViewModel::SetScrolling(bool enabled) {
    if (m_scrollRect) {
        m_scrollRect->SetEnabled(enabled);
    }
}

// Gives write access to the record itself, for immediate use: adding a placement or replacing the
// list makes the pointer invalid.
NpcPlacematData* PlacematViewModel::FindPlacement(std::string_view uniqueNpcId) const {
    std::vector<NpcPlacematData>* npcs = m_model ? m_model->Npcs() : nullptr;
    if (npcs == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(*npcs, uniqueNpcId, &NpcPlacematData::uniqueNpcId);
    return found != npcs->end() ? &*found : nullptr;
}

int2 PlacematViewModel::FootprintOf(std::string_view npcId) const {
    const BlimkDatabase* catalogue = BlimkDatabase::Instance();
    // Without a catalogue a footprint of 2 by 2 is assumed, so dragging and dropping still have a
    // size to work with.
    return catalogue != nullptr ? catalogue->GetBasePlaceableData(npcId).tileSize : int2(2, 2);
}

} // namespace Vektal
