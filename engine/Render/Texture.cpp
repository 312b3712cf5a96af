#include "engine/Render/Texture.h"

#include "engine/Data/Resources.h"

namespace Vektal {

Bitmap Texture::Load() const {
    if (resource.empty()) {
        return bitmap;
    }
    std::optional<Bitmap> loaded = Bitmap::Decode(Resources::ReadText(resource).value_or(""));
    if (!loaded) {
        throw std::runtime_error(fmt::format("cannot read the picture {}", resource));
    }
    return std::move(*loaded);
}

} // namespace Vektal
