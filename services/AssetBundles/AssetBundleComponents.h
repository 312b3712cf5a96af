#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Image;

/// Fills up to two images with a picture from a bundle when it starts. Without a picture they keep their own.
class AssetBundleImageLoader : public Component {
public:
    static void Describe(Fields<AssetBundleImageLoader>& fields);

    void Start() override;

    std::string AssetBundleName;
    std::string AssetFileName;
    Ref<Image> RawImageToFill;
    Ref<Image> ImageToFill;

protected:
    /// The game opens no bundles, so there is none.
    [[nodiscard]] virtual Sprite LoadTexture() const { return {}; }
};

/// A developer's probe: keeps `exists` in step with whether there is a `file` in the folder `path`.
class AssetBundleTest : public Component {
public:
    static void Describe(Fields<AssetBundleTest>& fields);

    void Update() override;

    std::string path;
    std::string file;
    bool exists = false;
};

} // namespace Vektal
