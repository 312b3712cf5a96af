#pragma once

#include "Blimks/Village/Figures/ResourceRequest.h"
#include "engine/Core/Node.h"
#include "engine/Core/Routine.h"
#include "model/Village/PlaceableData.h"

#include <functional>
#include <memory>
#include <string>

namespace Vektal {

class CollectNpcAnimController;

/// An animated figure being made: `co_await request->Loaded()`, then `Anim()`. A load whose runner is deactivated never
/// calls back.
class AnimationResourceRequest : public ResourceRequest<CollectNpcAnimController> {
public:
    [[nodiscard]] CollectNpcAnimController* Anim() const { return Result(); }
};

/// Makes the animated figure of a character or decoration, for the placemat, the flight from a pane and reward popups:
/// a new one for each call, which belongs to the caller. A character is its gender's shared skeleton in its own skin,
/// scale and texture page, driven by the walker's animator; an item whose model uses the item template is that
/// template with the item's picture, or a clear placeholder when its art is missing. The loads run as routines of the
/// component that it is given, and end with it.
class CollectionNpcAnimationLoader {
public:
    using AnimLoaded = std::function<void(CollectNpcAnimController*)>;

    static constexpr std::string_view BlimkTexturesBundleName = "blimk-textures";
    static constexpr std::string_view LocalDecorationsPrefabsBundleName = "local_collection_object_prefab_models";
    static constexpr std::string_view CDNDecorationsPrefabsBundleName = "cdn_collection_object_prefab_models";
    static constexpr std::string_view GenericNpcPrefabPath = "CollectionAnims/CollectionGenericNpcPrefab";
    static constexpr std::string_view BlimkPrefabPath = "SpineFiles/CollectionBlimkAssetBundlePrefab";
    /// The built-in skeletons of each gender, which serve when the shared ones could not be built.
    static constexpr std::string_view MaleSkeletonDataPath = "Characters/BlimkBOYS_SkeletonData";
    static constexpr std::string_view FemaleSkeletonDataPath = "Characters/GIRLS_SkeletonData";

    explicit CollectionNpcAnimationLoader(Component* parentCoroutineRunner);

    /// Returns at once. Without a callback nothing happens; without a runner, or for an empty id, the callback gets
    /// null at once; otherwise it gets the figure, or null, a frame or more later. `parent` null: the scene root.
    void GetAnimInstance(std::string npcId, ModelData modelData, AnimLoaded loadedCallback, Node* parent = nullptr);
    std::shared_ptr<AnimationResourceRequest> GetAnimInstanceAsync(std::string npcId, ModelData modelData,
                                                                   Node* parent = nullptr);

private:
    Ref<Component> m_coroutineRunner;
};

} // namespace Vektal
