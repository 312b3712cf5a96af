#include "presenter/Map/MapSource.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Rendering.h"
#include "model/Hub/HubConstants.h"
#include "model/Hub/MapTables.h"
#include "presenter/Map/MapCellView.h"
#include "services/CloudServices/ConfigData.h"
#include "services/CloudServices/RemoteConfigController.h"

namespace Vektal {

void MapSource::Describe(Fields<MapSource>& fields) {
    fields.Add("scroller", &MapSource::m_scroller);
    fields.Add("cellViewPrefab", &MapSource::m_cellViewPrefab);
}

CellView* MapSource::GetCellView(RecyclingList& scroller, int dataIndex) {
    auto* cell = scroller.GetCellView<MapCellView>(m_cellViewPrefab);
    cell->GetNode()->SetName(fmt::format("Cell {}", dataIndex));
    cell->SetData(*m_places.at(dataIndex));
    return cell;
}

void MapSource::LateUpdate() {
    // A ground is a whole page; more than two ahead would hold memory for ground that a fling may never reach.
    constexpr std::size_t MostAhead = 2;
    std::vector<Sprite> grounds;
    if (!m_scroller || m_scroller->NumberOfCells() != static_cast<int>(m_places.size())) {
        return;
    }
    const auto inSight = [&](const Sprite& ground) {
        return std::ranges::any_of(m_scroller->ActiveCells(), [&](const Ref<CellView>& cell) {
            return cell && cell->DataIndex() >= 0 && m_places.at(cell->DataIndex())->background == ground;
        });
    };
    for (const int index : m_scroller->ItemsComing()) {
        const Sprite& ground = m_places.at(index)->background;
        if (grounds.size() == MostAhead) {
            break;
        }
        if (std::ranges::find(grounds, ground) == grounds.end() && !inSight(ground)) {
            grounds.push_back(ground);
        }
    }
    if (m_scroller->IsDragging() || m_scroller->Velocity() != Vec2(0)) {
        Rendering::HoldPages();
    }
    // Asked again each frame, since none is taken while no frames are drawn.
    std::erase_if(m_groundsAhead,
                  [&](const Sprite& ground) { return std::ranges::find(grounds, ground) != grounds.end(); });
    Rendering::StopPrefetch(m_groundsAhead);
    Rendering::Prefetch(grounds);
    m_groundsAhead = std::move(grounds);
}

void MapSource::OnDisable() {
    Rendering::StopPrefetch(m_groundsAhead);
    m_groundsAhead.clear();
}

void MapSource::ShowPlaces(std::vector<const MapPlaceData*> places) {
    m_places = std::move(places);
    m_scroller->SetSource(this);
    m_scroller->ReloadData();
}

void EhChallengeMap::Describe(Fields<EhChallengeMap>& fields) {
    fields.Base<MapSource>();
    fields.Add("closedNotice", &EhChallengeMap::m_closedNotice);
}

void EhChallengeMap::Start() {
    if (ConfigData::Current().enableEvents) {
        LoadData();
    }
    m_closedNotice->SetActive(Places().empty());
}

void EhChallengeMap::LoadData() {
    const auto name = RemoteConfigController::GetConfigDataFromString(Constants::CurrentChallengeMap);
    std::vector<const MapPlaceData*> places;
    for (const ChallengeMapData* place : HubScriptableObject::Get<ChallengeMapList>()->Items) {
        if (place->dataName == name) {
            places.push_back(place);
        }
    }
    ShowPlaces(std::move(places));
}

} // namespace Vektal
