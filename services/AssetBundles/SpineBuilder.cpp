#include "services/AssetBundles/SpineBuilder.h"

#include "engine/Core/Node.h"

namespace Vektal::SpineBuilder {

Skeleton* CreateInstance(std::string_view atlasText, std::string_view skeletonText, const SkeletonData::Pages& pages) {
    // The data first, so that broken files leave no node behind.
    auto data = SkeletonData::Build(atlasText, skeletonText, pages);
    auto* skeleton = Node::Create("Skeleton")->AddComponent<Skeleton>();
    skeleton->SetBuiltData(std::move(data));
    return skeleton;
}

} // namespace Vektal::SpineBuilder
