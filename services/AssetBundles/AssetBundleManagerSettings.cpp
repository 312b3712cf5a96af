#include "services/AssetBundles/AssetBundleManagerSettings.h"

#include "engine/Data/Fields.h"

namespace Vektal {

std::string AssetBundleUtility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::OSXPlayer:
        return "OSX";
    case RuntimePlatform::WindowsPlayer:
        return "Windows";
    case RuntimePlatform::IPhonePlayer:
        return "iOS";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::WebGLPlayer:
        return "WebGL";
    default:
        Log::Error("{} is not a supported RuntimePlatform.", EnumName(platform));
        return {};
    }
}

void AssetBundleManagerSettings::Describe(Fields<AssetBundleManagerSettings>& fields) {
    fields.Add("m_builtInAssetBundlesPath", &AssetBundleManagerSettings::m_builtInAssetBundlesPath);
    fields.Add("m_bundlesIncludedInBuild", &AssetBundleManagerSettings::bundlesIncludedInBuild);
    fields.Add("m_assetBundlesBuildPath", &AssetBundleManagerSettings::m_assetBundlesBuildPath);
    fields.Add("m_activeMode", &AssetBundleManagerSettings::activeMode);
}

std::filesystem::path AssetBundleManagerSettings::BuiltInAssetBundlesPath() const {
    return Resources::ShareFolder() / m_builtInAssetBundlesPath / AssetBundleUtility::GetActivePlatform();
}

std::filesystem::path AssetBundleManagerSettings::AssetBundlesBuildPath() const {
    const auto folder = Resources::ShareFolder() / m_assetBundlesBuildPath / AssetBundleUtility::GetActivePlatform();
    return std::filesystem::absolute(folder).lexically_normal();
}

} // namespace Vektal
