#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Skeleton/SkeletonData.h"
#include "model/Village/PlaceableData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vektal {

class Skeleton;

/// The village's characters share one skeleton for each gender, made at run time from a skeleton text, an atlas text
/// and the gender's common page; each character brings only its own page, which its figure puts in place. The builder
/// keeps that data by character id until the scene is unloaded. It is placed in the village's scenes.
class BlimksSpineBuilder : public Component, public Singleton<BlimksSpineBuilder> {
public:
    /// How far the shared data of one gender has come.
    enum class BuildState { NotStarted, Building, Built, Failed };

    /// Builds one data object for all the ids, which it replaces. Nothing for no ids. The pages of characters may be
    /// empty: their figures bring them. A broken text is logged and stores nothing; neither does an id whose skin,
    /// `skinNames` by the same index, the data lacks.
    void CreateSkeletonDataForMultipleNpcs(const std::vector<std::string>& npcIds,
                                           const std::vector<std::string>& skinNames, std::string_view atlasText,
                                           std::string_view skeletonData, const SkeletonData::Pages& textures);
    /// Null when the id has none.
    [[nodiscard]] std::shared_ptr<const SkeletonData> GetSkeletonData(std::string_view npcId) const;
    /// A new node with a skeleton of that data and an animator, at the scene root. Null without data.
    static Skeleton* CreateInstance(std::shared_ptr<const SkeletonData> skeletonDataAsset);
    /// Builds data for one character, stores it under the id and makes a skeleton of it; null if the texts are broken.
    Skeleton* CreateInstance(const std::string& npcId, std::string_view atlasText, std::string_view skeletonData,
                             const SkeletonData::Pages& textures);
    void ClearCachedData();

    [[nodiscard]] BuildState StateOf(NpcGender gender) const;
    void SetState(NpcGender gender, BuildState state);

    void Awake() override;

private:
    void HandleSceneUnloaded(const std::string& scene);

    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> m_cachedSkeletonDataAsset;
    std::map<NpcGender, BuildState> m_states;
};

} // namespace Vektal
