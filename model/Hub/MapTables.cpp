/*
 * Binds the map's places, nodes and scenery to their names in the data. A place holds its
 * decorations and bases as positioned entries, and each entry refers to a row of another list.
 */
#include "model/Hub/MapTables.h"

namespace Vektal {

void MapHub::DecorationData::Describe(Fields<DecorationData>& fields) {
    fields.Base<IndexedData>();
    fields.Add("decoration", &DecorationData::decoration);
}

void MapBaseData::Describe(Fields<MapBaseData>& fields) {
    fields.Base<IndexedData>();
    fields.Add("mapId", &MapBaseData::mapId);
    fields.Add("mapBase", &MapBaseData::mapBase);
}

void Decorations::Describe(Fields<Decorations>& fields) {
    fields.Add("position", &Decorations::position);
    fields.Add("decoration", &Decorations::decoration);
}

void MapBases::Describe(Fields<MapBases>& fields) {
    fields.Add("position", &MapBases::position);
    fields.Add("mapBaseData", &MapBases::mapBaseData);
}

// `SagaMapData` and `ChallengeMapData` declare no `Describe` of their own and inherit this one, so
// a field added here reaches both.
void MapPlaceData::Describe(Fields<MapPlaceData>& fields) {
    fields.Base<IndexedData>();
    fields.Add("background", &MapPlaceData::background);
    fields.Add("mirrored", &MapPlaceData::mirrored);
    fields.Add("collection", &MapPlaceData::collection);
    fields.Add("decorations", &MapPlaceData::decorations);
    fields.Add("mapBases", &MapPlaceData::mapBases);
    // With x at 20, the first node of the place is level 21.
    fields.Add("levelIndexRange", &MapPlaceData::levelIndexRange);
}

} // namespace Vektal
