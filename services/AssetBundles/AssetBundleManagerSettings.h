#pragma once

#include "engine/Core/Enum.h"
#include "engine/Data/Resources.h"
#include "engine/System/Application.h"

namespace Vektal {

namespace AssetBundleUtility {

/// The platform's name in bundle folders and file names. Empty, with an error, for a platform that has no bundles.
[[nodiscard]] std::string GetPlatformForAssetBundles(RuntimePlatform platform);
[[nodiscard]] inline std::string GetActivePlatform() {
    return GetPlatformForAssetBundles(Application::Platform());
}

} // namespace AssetBundleUtility

enum class AssetBundleManagerMode { normal, offline, editor };
DESCRIBE_ENUM(AssetBundleManagerMode, normal, offline, editor);

/// Where bundles of packed art lie. The game only ever names bundles: all the art that it shows is built in.
class AssetBundleManagerSettings : public DataAsset {
public:
    static constexpr const char* AssetBundleSettingsAssetName = "AssetBundleManagerSettings";

    static void Describe(Fields<AssetBundleManagerSettings>& fields);
    /// Null if the asset is missing.
    [[nodiscard]] static AssetBundleManagerSettings* Instance() {
        return Resources::Load<AssetBundleManagerSettings>(AssetBundleSettingsAssetName);
    }

    /// Both are the running platform's folder.
    [[nodiscard]] std::filesystem::path BuiltInAssetBundlesPath() const;
    [[nodiscard]] std::filesystem::path AssetBundlesBuildPath() const;

    std::vector<std::string> bundlesIncludedInBuild;
    AssetBundleManagerMode activeMode = AssetBundleManagerMode::normal;

private:
    std::string m_builtInAssetBundlesPath = "AssetBundles";
    std::string m_assetBundlesBuildPath = "../AssetBundles";
};

} // namespace Vektal
