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
    if (!m_scroller || m_scroller->NumberOfCells() != static_cast<int>(m_places.size())) {
        return;
    }
    // A map on a page that is not shown brings nothing in; nor does one behind a loading screen, which would stay
    // up until what the map brings in ahead had come as well.
    if (!m_scroller->GetNode()->IsActiveInHierarchy() || Rendering::IsPatient()) {
        ForgetAhead();
        return;
    }
    if (m_scroller->IsDragging() || m_scroller->Velocity() != Vec2(0)) {
        Rendering::HoldPages();
    }
    // Asked again each frame, since none is taken while no frames are drawn. The two lists keep their room, so that a
    // map at rest allocates nothing.
    FindGroundsAhead(m_groundsNext);
    std::erase_if(m_groundsAhead, [&](const Sprite& ground) {
        return std::ranges::find(m_groundsNext, ground) != m_groundsNext.end();
    });
    Rendering::StopPrefetch(m_groundsAhead);
    Rendering::Prefetch(m_groundsNext);
    std::swap(m_groundsAhead, m_groundsNext);
    // After the grounds: a ground ahead leaves that list in the frame in which a cell that shows it comes, and the
    // cell asks for it again here rather than having its ask dropped with the ground's.
    PrefetchPlaces();
}

void MapSource::PrefetchPlaces() {
    const auto& cells = m_scroller->ActiveCells();
    std::erase_if(m_placesAsked, [&](int index) {
        return std::ranges::none_of(cells,
                                    [&](const Ref<CellView>& cell) { return cell && cell->DataIndex() == index; });
    });
    for (const Ref<CellView>& cell : cells) {
        if (cell && cell->DataIndex() >= 0 &&
            std::ranges::find(m_placesAsked, cell->DataIndex()) == m_placesAsked.end() && Rendering::IsDrawing()) {
            Rendering::Prefetch(*cell->GetNode());
            m_placesAsked.push_back(cell->DataIndex());
        }
    }
}

void MapSource::FindGroundsAhead(std::vector<Sprite>& grounds) const {
    // A ground is a whole page; more than two ahead would hold memory for ground that a fling may never reach.
    constexpr std::size_t MostAhead = 2;
    const auto& cells = m_scroller->ActiveCells();
    grounds.clear();
    const auto add = [&](int index) {
        const Sprite& ground = m_places.at(index)->background;
        const bool inSight = std::ranges::any_of(cells, [&](const Ref<CellView>& cell) {
            return cell && cell->DataIndex() >= 0 && m_places.at(cell->DataIndex())->background == ground;
        });
        if (!inSight && std::ranges::find(grounds, ground) == grounds.end()) {
            grounds.push_back(ground);
        }
    };
    const std::vector<int> coming = m_scroller->ItemsComing();
    for (auto index = coming.begin(); index != coming.end() && grounds.size() < MostAhead; ++index) {
        add(*index);
    }
    if (!coming.empty()) {
        return;
    }
    // At rest, the next ground either way: a fling gives a page too little time to decode before the map reaches it.
    int first = static_cast<int>(m_places.size());
    int last = -1;
    for (const Ref<CellView>& cell : cells) {
        if (cell && cell->DataIndex() >= 0) {
            first = std::min(first, cell->DataIndex());
            last = std::max(last, cell->DataIndex());
        }
    }
    if (last < 0) {
        return;
    }
    for (int index = last + 1; index < static_cast<int>(m_places.size()) && grounds.empty(); ++index) {
        add(index);
    }
    const std::size_t belowFound = grounds.size();
    for (int index = first - 1; index >= 0 && grounds.size() == belowFound; --index) {
        add(index);
    }
}

void MapSource::OnDisable() {
    ForgetAhead();
}

void MapSource::ForgetAhead() {
    Rendering::StopPrefetch(m_groundsAhead);
    m_groundsAhead.clear();
    if (!m_placesAsked.empty() && m_scroller) {
        for (const Ref<CellView>& cell : m_scroller->ActiveCells()) {
            if (cell) {
                Rendering::StopPrefetch(*cell->GetNode());
            }
        }
    }
    m_placesAsked.clear();
}

void MapSource::ShowPlaces(std::vector<const MapPlaceData*> places) {
    // The cells' indices are about to mean other places.
    m_placesAsked.clear();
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
