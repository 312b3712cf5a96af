/*
 * Fills a scrolling cell with one place and reuses its nodes from fill to fill. SetData sets the
 * ground, then loads scenery and level nodes in the same way: HideAll marks the old pieces idle,
 * and Place takes an idle one of the right prefab or makes another. Level nodes are numbered
 * upwards from FirstLevel and passed to Dress, where the saga and challenge cells differ.
 */
#include "presenter/Map/MapCellView.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "model/Hub/LevelTables.h"
#include "model/Hub/MapTables.h"
#include "services/PlayerStore/PlayerDataManager.h"

namespace Vektal {

void MapCellView::Describe(Fields<MapCellView>& fields) {
    fields.Add("background", &MapCellView::m_background);
    fields.Add("decoParent", &MapCellView::m_decoParent);
    fields.Add("mapBaseParent", &MapCellView::m_mapBaseParent);
}

void MapCellView::SetData(const MapPlaceData& place) {
    m_background->SetSprite(place.background);
    // The 1 has to be written as well, as the last place in this cell may have been mirrored.
    m_background->GetNode()->SetLocalScale({place.mirrored ? -1 : 1, 1});
    LoadDecorationData(place);
    LoadMapBaseData(place);
}

MapBaseController* MapCellView::FindMapBase(int levelIndex) const {
    for (const Piece& piece : m_mapBases) {
        auto* node = piece.node->GetComponent<MapBaseController>();
        // Hidden pieces keep the level number of an earlier place, so inactive ones must not
        // match.
        if (piece.node->IsActiveSelf() && node->LevelIndex() == levelIndex) {
            return node;
        }
    }
    return nullptr;
}

void MapCellView::HideAll(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        piece.node->SetActive(false);
    }
}

Node* MapCellView::Place(std::vector<Piece>& pieces, Prefab prefab, Node* parent, Vec2 position) {
    // Inactive means free. If a place needs three of a prefab and two are kept, two are reused and
    // the third is made.
    const auto idle = std::ranges::find_if(
        pieces, [&](const Piece& piece) { return piece.prefab == prefab && !piece.node->IsActiveSelf(); });
    const auto prepare = [&](Node& node) {
        node.SetName(prefab.Name());
        node.SetAnchoredPosition(position);
    };
    if (idle == pieces.end()) {
        return pieces.emplace_back(prefab, Instantiate(prefab, parent, prepare)).node;
    }
    prepare(*idle->node);
    idle->node->SetActive(true);
    return idle->node;
}

void MapCellView::LoadDecorationData(const MapPlaceData& place) {
    HideAll(m_decorations);
    for (const Decorations& entry : place.decorations) {
        // A reused piece still has its old sibling position, so each is moved to the end to
        // restore the data's order.
        Place(m_decorations, entry.decoration->decoration, m_decoParent, entry.position)->SetAsLastSibling();
    }
}

void MapCellView::LoadMapBaseData(const MapPlaceData& place) {
    const LevelDataList& levels = *HubScriptableObject::Get<LevelDataList>();
    HideAll(m_mapBases);
    int level = FirstLevel(place);
    for (const MapBases& entry : place.mapBases) {
        Node* placed = Place(m_mapBases, entry.mapBaseData->mapBase, m_mapBaseParent, entry.position);
        // Further up the path is further away, and so behind.
        placed->SetSiblingIndex(0);
        auto& node = *placed->GetComponent<MapBaseController>();
        node.SetLevel(Map(), level, entry.mapBaseData, levels.GetMapBaseTypeByLevelIndex(level)->BaseType);
        Dress(node);
        ++level;
    }
}

void SagaMapCellView::Describe(Fields<SagaMapCellView>& fields) {
    fields.Base<MapCellView>();
}

int SagaMapCellView::FirstLevel(const MapPlaceData& place) const {
    // A range x of 20 makes 21 the first level, in step with EhSagaMap::PlaceOfPlayer.
    return static_cast<int>(place.levelIndexRange.x) + 1;
}

void SagaMapCellView::Dress(MapBaseController& node) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const int level = node.LevelIndex();
    int state = 0;
    // No entry, or a level above the player's, leaves state 0; with several entries the last one
    // counts.
    for (const LevelProgress& entry : player.LevelProgress) {
        if (entry.LevelIndex == level && player.CurrentPlayerLevel >= level) {
            state = entry.LevelState;
        }
    }
    node.SetStars(state);
    node.SetSprites();
    if (level == player.CurrentPlayerLevel) {
        player.LastPlaceId = DataIndex();
    }
}

void ChallengeMapCellView::Describe(Fields<ChallengeMapCellView>& fields) {
    fields.Base<MapCellView>();
}

void ChallengeMapCellView::Dress(MapBaseController& node) {
    std::vector<LevelProgress>& progress = PlayerDataManager::Instance()->ChallengeProgress;
    // Drawing a node can thus change the player's data: an empty list gains its first entry.
    if (progress.empty()) {
        progress.push_back({.LevelIndex = 1});
    }
    node.DisableStars();
    node.SetChallengeSprites();
}

} // namespace Vektal
