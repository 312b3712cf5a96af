#pragma once

#include "engine/Render/Sprite.h"
#include "engine/UI/Scrolling/RecyclingList.h"

namespace Vektal {

struct MapPlaceData;

/// Feeds a map's places, the topmost first, to its list. It lives as long as the hub scene.
class MapSource : public Component, public IListSource {
public:
    static void Describe(Fields<MapSource>& fields);

    int GetNumberOfCells(RecyclingList& /*scroller*/) override { return static_cast<int>(m_places.size()); }
    float GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) override { return m_placeHeight; }
    CellView* GetCellView(RecyclingList& scroller, int dataIndex) override;

    /// Brings in the grounds and places that the map is about to show, before it shows them.
    void LateUpdate() override;
    void OnDisable() override;

protected:
    explicit MapSource(float placeHeight) : m_placeHeight(placeHeight) {}

    void ShowPlaces(std::vector<const MapPlaceData*> places);
    [[nodiscard]] const std::vector<const MapPlaceData*>& Places() const { return m_places; }
    [[nodiscard]] RecyclingList& Scroller() const { return *m_scroller; }

private:
    /// Brings in the pictures of each place that the list has made, in sight or just out of it, once.
    void PrefetchPlaces();
    /// The grounds that the map's motion is about to show, or at rest the next either way, none of them on a cell
    /// that the list has made.
    void FindGroundsAhead(std::vector<Sprite>& grounds) const;
    void ForgetAhead();

    Ref<RecyclingList> m_scroller;
    Prefab m_cellViewPrefab;

    float m_placeHeight;
    std::vector<const MapPlaceData*> m_places;
    /// The grounds asked for ahead of the map's motion, not yet in sight.
    std::vector<Sprite> m_groundsAhead;
    /// Where this frame's are found, kept only for its room.
    std::vector<Sprite> m_groundsNext;
    /// The places whose pictures have been asked for since their cells were made.
    std::vector<int> m_placesAsked;
};

/// The challenge map: the places that the remote configuration names, while events are switched on.
class EhChallengeMap : public MapSource {
public:
    static constexpr float PlaceHeight = 1920;

    static void Describe(Fields<EhChallengeMap>& fields);

    EhChallengeMap() : MapSource(PlaceHeight) {}

    void Start() override;
    void LoadData();

private:
    /// Shown when there is no challenge to play.
    Ref<Node> m_closedNotice;
};

} // namespace Vektal
