#pragma once

#include "engine/UI/Scrolling/RecyclingList.h"
#include "presenter/Map/MapBaseController.h"

namespace Vektal {

struct MapPlaceData;

/// Shows one place of a map: its ground, scenery and level nodes. It keeps all that it has made for later places.
class MapCellView : public CellView {
public:
    static void Describe(Fields<MapCellView>& fields);

    void SetData(const MapPlaceData& place);
    /// Null unless that level is in this place.
    [[nodiscard]] MapBaseController* FindMapBase(int levelIndex) const;

protected:
    [[nodiscard]] virtual MapKind Map() const = 0;
    [[nodiscard]] virtual int FirstLevel(const MapPlaceData& place) const = 0;
    /// Gives a numbered node the look that the player's progress calls for.
    virtual void Dress(MapBaseController& node) = 0;

private:
    struct Piece {
        Prefab prefab;
        Ref<Node> node;
    };

    static void HideAll(const std::vector<Piece>& pieces);
    /// Shows an idle piece of that prefab, or else a new one.
    static Node* Place(std::vector<Piece>& pieces, Prefab prefab, Node* parent, Vec2 position);
    void LoadDecorationData(const MapPlaceData& place);
    void LoadMapBaseData(const MapPlaceData& place);

    Ref<Image> m_background;
    Ref<Node> m_decoParent;
    Ref<Node> m_mapBaseParent;

    std::vector<Piece> m_decorations;
    std::vector<Piece> m_mapBases;
};

class SagaMapCellView : public MapCellView {
public:
    static void Describe(Fields<SagaMapCellView>& fields);

protected:
    [[nodiscard]] MapKind Map() const override { return MapKind::Saga; }
    [[nodiscard]] int FirstLevel(const MapPlaceData& place) const override;
    void Dress(MapBaseController& node) override;
};

class ChallengeMapCellView : public MapCellView {
public:
    static void Describe(Fields<ChallengeMapCellView>& fields);

protected:
    [[nodiscard]] MapKind Map() const override { return MapKind::Challenge; }
    [[nodiscard]] int FirstLevel(const MapPlaceData& /*place*/) const override { return 1; }
    void Dress(MapBaseController& node) override;
};

} // namespace Vektal
