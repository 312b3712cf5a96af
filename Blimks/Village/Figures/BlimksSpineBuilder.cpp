/*
 * Holds the skeleton data that village figures share: one built object is stored under many
 * character ids, so every figure made from those ids points at the same data. Texts go through one
 * build step that turns a data error into null, then the result lands in a map that the lookups
 * read. A second map records how far each gender has come; it is written from outside through
 * `SetState` and never by the builds here. A scene unload empties both maps together.
 */
#include "Blimks/Village/Figures/BlimksSpineBuilder.h"

#include "engine/Animation/Animator.h"
#include "engine/Skeleton/Skeleton.h"

namespace Vektal {

namespace {

/// Null, with the reason logged, when either text is broken.
std::shared_ptr<const SkeletonData> Build(std::string_view atlasText, std::string_view skeletonText,
                                          const SkeletonData::Pages& textures) {
    try {
        return SkeletonData::Build(atlasText, skeletonText, textures);
    } catch (const DataError& error) {
        Log::Error("The characters' skeleton was refused: {}", error.what());
        return nullptr;
    }
}

} // namespace

void BlimksSpineBuilder::Awake() {
    SetInstance(this);
    // Removing first keeps a repeated Awake from leaving two subscriptions.
    Scenes::UnloadedEvent.Remove(this, &BlimksSpineBuilder::HandleSceneUnloaded);
    Scenes::UnloadedEvent.Add(this, &BlimksSpineBuilder::HandleSceneUnloaded);
}

void BlimksSpineBuilder::HandleSceneUnloaded(const std::string& /*scene*/) {
    // The handler serves once: whichever scene is unloaded, it unsubscribes and clears, and
    // listens again only after another Awake.
    Scenes::UnloadedEvent.Remove(this, &BlimksSpineBuilder::HandleSceneUnloaded);
    ClearCachedData();
}

void BlimksSpineBuilder::CreateSkeletonDataForMultipleNpcs(const std::vector<std::string>& npcIds,
                                                           const std::vector<std::string>& skinNames,
                                                           std::string_view atlasText, std::string_view skeletonData,
                                                           const SkeletonData::Pages& textures) {
    if (npcIds.empty()) {
        return;
    }
    const auto data = Build(atlasText, skeletonData, textures);
    for (std::size_t i = 0; i < npcIds.size(); ++i) {
        // The old entry goes before the result is checked, so a failed build or a missing skin
        // leaves the id without data and not with stale data.
        m_cachedSkeletonDataAsset.erase(npcIds[i]);
        if (!data) {
            continue;
        }
        // A missing or empty skin name skips the check: with three ids and two skin names, the
        // third id is stored unchecked.
        const std::string& skin = i < skinNames.size() ? skinNames[i] : std::string();
        if (!skin.empty() && data->FindSkin(skin) == nullptr) {
            Log::Error("The characters' skeleton has no skin \"{}\" for {}", skin, npcIds[i]);
            continue;
        }
        m_cachedSkeletonDataAsset[npcIds[i]] = data;
    }
}

std::shared_ptr<const SkeletonData> BlimksSpineBuilder::GetSkeletonData(std::string_view npcId) const {
    const auto found = m_cachedSkeletonDataAsset.find(npcId);
    return found != m_cachedSkeletonDataAsset.end() ? found->second : nullptr;
}

Skeleton* BlimksSpineBuilder::CreateInstance(std::shared_ptr<const SkeletonData> skeletonDataAsset) {
    if (!skeletonDataAsset) {
        return nullptr;
    }
    Node* node = Node::Create("Skeleton");
    auto* skeleton = node->AddComponent<Skeleton>();
    skeleton->SetBuiltData(std::move(skeletonDataAsset));
    node->AddComponent<Animator>();
    return skeleton;
}

Skeleton* BlimksSpineBuilder::CreateInstance(const std::string& npcId, std::string_view atlasText,
                                             std::string_view skeletonData, const SkeletonData::Pages& textures) {
    auto data = Build(atlasText, skeletonData, textures);
    if (!data) {
        return nullptr;
    }
    m_cachedSkeletonDataAsset[npcId] = data;
    return CreateInstance(std::move(data));
}

void BlimksSpineBuilder::ClearCachedData() {
    m_cachedSkeletonDataAsset.clear();
    // The states go with the data, so that no gender still reads as built when its entries are
    // gone.
    m_states.clear();
}

BlimksSpineBuilder::BuildState BlimksSpineBuilder::StateOf(NpcGender gender) const {
    const auto found = m_states.find(gender);
    return found != m_states.end() ? found->second : BuildState::NotStarted;
}

void BlimksSpineBuilder::SetState(NpcGender gender, BuildState state) {
    m_states[gender] = state;
}

} // namespace Vektal
