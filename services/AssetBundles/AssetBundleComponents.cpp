#include "services/AssetBundles/AssetBundleComponents.h"

#include "engine/Data/Fields.h"
#include "engine/Render/Image.h"
#include "engine/Storage/Files.h"

namespace Vektal {

void AssetBundleImageLoader::Describe(Fields<AssetBundleImageLoader>& fields) {
    fields.Add("AssetBundleName", &AssetBundleImageLoader::AssetBundleName);
    fields.Add("AssetFileName", &AssetBundleImageLoader::AssetFileName);
    fields.Add("RawImageToFill", &AssetBundleImageLoader::RawImageToFill);
    fields.Add("ImageToFill", &AssetBundleImageLoader::ImageToFill);
}

void AssetBundleImageLoader::Start() {
    const Sprite texture = LoadTexture();
    if (texture && RawImageToFill) {
        RawImageToFill->SetSprite(texture);
    }
    if (texture && ImageToFill) {
        ImageToFill->SetSprite(texture.Region({0, 0}, texture.Size()));
    }
}

void AssetBundleTest::Describe(Fields<AssetBundleTest>& fields) {
    fields.Add("path", &AssetBundleTest::path);
    fields.Add("file", &AssetBundleTest::file);
    fields.Add("exists", &AssetBundleTest::exists);
}

void AssetBundleTest::Update() {
    if (!path.empty()) {
        exists = Files::Exists(Files::Path(path) / file);
    }
}

} // namespace Vektal
