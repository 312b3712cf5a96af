#pragma once

#include "engine/Render/Sprite.h"
#include "model/Hub/HubList.h"

namespace Vektal {

namespace MapHub {

/// Scenery that stands on the map; the village has a `DecorationData` of its own.
struct DecorationData : IndexedData {
    static constexpr const char* ListName = "DecorationList";
    static void Describe(Fields<DecorationData>& fields);

    Prefab decoration;
};

} // namespace MapHub

struct DecorationList : HubList<MapHub::DecorationData> {};

/// The prefab of a level's node.
struct MapBaseData : IndexedData {
    static constexpr const char* ListName = "MapBaseList";
    static void Describe(Fields<MapBaseData>& fields);

    std::string mapId;
    Prefab mapBase;
};

struct MapBaseList : HubList<MapBaseData> {};

struct Decorations {
    static void Describe(Fields<Decorations>& fields);

    Vec2 position{0};
    Ref<MapHub::DecorationData> decoration;
};

struct MapBases {
    static void Describe(Fields<MapBases>& fields);

    Vec2 position{0};
    Ref<MapBaseData> mapBaseData;
};

/// A place: one screen-sized section of a map, with its nodes and scenery.
struct MapPlaceData : IndexedData {
    static void Describe(Fields<MapPlaceData>& fields);

    Sprite background;
    /// Shows the background left to right, so that one picture serves two places in a row.
    bool mirrored = false;
    std::string collection;
    std::vector<Decorations> decorations;
    std::vector<MapBases> mapBases;
    /// x is the number of the level before its first node.
    Vec2 levelIndexRange{0};
};

struct SagaMapData : MapPlaceData {
    static constexpr const char* ListName = "SagaMapList";
};

struct SagaMapList : HubList<SagaMapData> {};

struct ChallengeMapData : MapPlaceData {
    static constexpr const char* ListName = "ChallengeMapList";
};

struct ChallengeMapList : HubList<ChallengeMapData> {};

} // namespace Vektal
