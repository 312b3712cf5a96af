/*
 * Shows one village location at a time with its decorations laid out on the placemat's grid. Start
 * lays out the first location at once, while later changes run as a routine: fade out, swap the
 * background, lay out the pieces, wait for their pictures, fade in. The current location's id is
 * shared by all of this, and it tells an overtaken routine to leave the pieces alone. LayOut
 * places the landmarks first and then seeks room for the rest around them.
 */
#include "tools/Sandbox/LocationSandbox.h"

#include "Blimks/Village/Collection/CollectionViewModel.h"
#include "Blimks/Village/Placemat/PlacematViewModel.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PictureWaits.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Text/Text.h"
#include "model/Village/BlimkDatabase.h"
#include "model/Village/CollectionLocationDatabase.h"

namespace Vektal {

namespace {

/// Where the pieces that have no tile of their own start looking for room, spread over the grid.
constexpr std::array<int2, 10> Spots{
    {{5, 3}, {34, 3}, {21, 4}, {11, 12}, {29, 13}, {4, 20}, {35, 20}, {15, 24}, {25, 24}, {20, 18}}};
/// Left free round each piece, as walkers need.
constexpr int Margin = 1;
constexpr int MostFramesForPictures = 90;
/// An item's size on the top and the bottom row, as the item views have it.
constexpr float BackScale = 0.8f;
constexpr float FrontScale = 1.2f;

// Marks the piece's tiles and a border round them: a piece of 2 by 1 at (5, 3) blocks columns 4 to
// 7 and rows 2 to 4, 12 tiles. Tiles beyond the grid's edge may be among them.
void Block(TileSet& blocked, int2 tile, int2 size) {
    for (int x = -Margin; x < size.x + Margin; ++x) {
        for (int y = -Margin; y < size.y + Margin; ++y) {
            blocked.insert({tile.x + x, tile.y + y});
        }
    }
}

} // namespace

void LocationSandbox::Describe(Fields<LocationSandbox>& fields) {
    fields.Add("m_village", &LocationSandbox::m_village);
    fields.Add("m_grid", &LocationSandbox::m_grid);
    fields.Add("m_items", &LocationSandbox::m_items);
    fields.Add("m_camera", &LocationSandbox::m_camera);
    fields.Add("m_name", &LocationSandbox::m_name);
    fields.Add("m_wholeWidth", &LocationSandbox::m_wholeWidth);
    fields.Add("m_phoneWidth", &LocationSandbox::m_phoneWidth);
    fields.Method("Next", &LocationSandbox::Next);
    fields.Method("Previous", &LocationSandbox::Previous);
    fields.Method("ToggleWhole", &LocationSandbox::ToggleWhole);
}

void LocationSandbox::Start() {
    m_locationId = CollectionLocationDatabase::Instance()->GetAllLocations().front().Id;
    m_village->ChangeBackground(m_locationId);
    LayOut(m_locationId);
    ShowName();
    // ToggleWhole flips the flag back, so the camera gets the width for the value that the flag
    // started with.
    m_whole = !m_whole;
    ToggleWhole();
}

void LocationSandbox::Update() {
    if (Input::GetKeyDown(Key::RightArrow)) {
        Next();
    } else if (Input::GetKeyDown(Key::LeftArrow)) {
        Previous();
    } else if (Input::GetKeyDown(Key::Space)) {
        ToggleWhole();
    }
}

void LocationSandbox::ToggleWhole() {
    m_whole = !m_whole;
    m_camera->SetFitWidth(m_whole ? m_wholeWidth : m_phoneWidth);
}

void LocationSandbox::Show(const std::string& locationId) {
    StartRoutine(ChangeTo(locationId));
}

void LocationSandbox::Step(int by) {
    const auto& locations = CollectionLocationDatabase::Instance()->GetAllLocations();
    const auto at = std::ranges::find(locations, m_locationId, &CollectionLocationData::Id) - locations.begin();
    const auto count = std::ssize(locations);
    // Adding the count before the second remainder takes a step back from the first location to
    // the last.
    Show(locations[((at + by) % count + count) % count].Id);
}

// The id is taken by value, because the routine goes on after the caller's string may be gone.
Routine LocationSandbox::ChangeTo(std::string locationId) {
    // Set before the first wait, so that a further step counts from the new location and an older
    // routine can see that it was overtaken.
    m_locationId = locationId;
    co_await m_village->FadeToBlackRoutine();
    co_await m_village->ChangeBackgroundRoutine(locationId);
    // Another change may have begun meanwhile; the last one asked for lays out its pieces.
    if (locationId == m_locationId) {
        // The pieces stay inactive until the wait for their pictures is over, and the screen is
        // black until after that.
        m_items->SetActive(false);
        LayOut(locationId);
        ShowName();
        co_await AwaitPicturesOf(m_items.Get(), MostFramesForPictures);
        m_items->SetActive(true);
    }
    co_await m_village->FadeFromBlackRoutine();
}

void LocationSandbox::LayOut(const std::string& locationId) {
    // Each child must leave the node at once, as the loop ends only when the count reaches 0.
    while (m_items->ChildCount() > 0) {
        DestroyImmediate(m_items->Child(0));
    }
    std::vector<const DecorationData*> landmarks;
    std::vector<const DecorationData*> rest;
    for (const DecorationData& decoration : BlimkDatabase::Instance()->GetAllDecorations()) {
        // A default position of (0, 0) counts as having none, so such a decoration goes with the
        // rest.
        if (decoration.npcUnlockLocation == locationId) {
            (decoration.defaultTilePosition != int2::zero ? landmarks : rest).push_back(&decoration);
        }
    }
    TileSet blocked;
    std::vector<std::pair<const DecorationData*, int2>> placed;
    for (const DecorationData* landmark : landmarks) {
        placed.emplace_back(landmark, landmark->defaultTilePosition);
        Block(blocked, landmark->defaultTilePosition, landmark->tileSize);
    }
    std::size_t spot = 0;
    for (const DecorationData* piece : rest) {
        // The search is for the piece with its border: 2 by 1 needs 4 by 3.
        const int2 room = piece->tileSize + int2(2 * Margin);
        // The starting spots are taken in turn and begin again after the tenth. The limit is the
        // number of places where the room's corner fits: 40 columns and a room 4 wide leave 40 - 4
        // + 1 = 37. A piece that finds no room is left out.
        const auto tile = BasePlacematGrid::GetNearestVacantTilePosition(Spots.at(spot++ % Spots.size()), room,
                                                                         m_grid->GridSize() - room + 1, blocked);
        if (tile) {
            // The tile found is the corner of the border; the piece itself stands one tile further
            // in.
            const int2 at = *tile + int2(Margin);
            placed.emplace_back(piece, at);
            Block(blocked, at, piece->tileSize);
        }
    }
    for (const auto& [decoration, tile] : placed) {
        Node* node = Node::Create(decoration->id, m_items.Get());
        node->SetPosition(m_grid->GetWorldCenterPosition(tile, decoration->tileSize));
        // The middle of the piece decides its size. On a grid 20 rows high, a piece 2 rows deep at
        // row 4 has its middle at 5 and the scale 1.2 - 0.4 * 5 / 20 = 1.1.
        const float row = static_cast<float>(tile.y) + static_cast<float>(decoration->tileSize.y) / 2;
        node->SetLocalScale(
            Vec2(FrontScale + (BackScale - FrontScale) * row / static_cast<float>(m_grid->GridSize().y)));
        auto* sprite = node->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Get(fmt::format("Decorations/{}/{}", decoration->npcUnlockLocation, decoration->id)));
        // The lower a piece stands, the higher its order, so it covers those behind it. The factor
        // keeps hundredths of a unit apart when the value is cut to a whole number.
        sprite->SetSortingOrder(-static_cast<int>(node->Position().y * 100));
    }
}

void LocationSandbox::ShowName() const {
    if (const auto* location = CollectionLocationDatabase::Instance()->GetLocationData(m_locationId);
        location && m_name) {
        m_name->SetId(location->NameLocalizationId);
    }
}

} // namespace Vektal
