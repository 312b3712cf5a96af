#include "engine/Core/Registry.h"
#include "services/AssetBundles/AssetBundleComponents.h"
#include "services/AssetBundles/AssetBundleManagerSettings.h"

namespace Vektal {

void RegisterAssetBundles(Registry& registry) {
    registry.Add<AssetBundleImageLoader, AssetBundleManagerSettings, AssetBundleTest>();
}

} // namespace Vektal
