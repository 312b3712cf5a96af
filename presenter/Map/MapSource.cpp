#include "presenter/Map/MapSource.h"

#include "engine/Data/Fields.h"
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
