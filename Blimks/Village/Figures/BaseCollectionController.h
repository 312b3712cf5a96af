#pragma once

#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "engine/Skeleton/SkeletonData.h"
#include "model/Village/PlaceableData.h"

#include <string>
#include <vector>

namespace Vektal {

/// What the village's scene controllers share: before the placemat shows its characters, the skeleton of each
/// gender is built once for all of its characters (`BlimksSpineBuilder`), from the catalogue's art files.
class BaseCollectionController : public Component {
public:
    /// The characters of one gender, in catalogue order, with their skins, and a page for each of theirs.
    struct NpcSet {
        std::vector<std::string> npcIds;
        std::vector<std::string> skinNames;
        SkeletonData::Pages textures;
    };

    /// The men, then the women, each over a few frames.
    Routine CacheSkeletonDataRoutine();
    Routine CacheNpcSkeletonDataRoutine(NpcGender gender, NpcSet npcs);
    /// The same at once.
    void CacheSkeletonData();
    void CacheNpcSkeletonData(NpcGender gender, NpcSet npcs);

protected:
    BaseCollectionController() = default;

private:
    /// Each gender's characters; others have no shared skeleton.
    [[nodiscard]] static std::pair<NpcSet, NpcSet> NpcSets();
};

} // namespace Vektal
