/*
 * Gets a texture's pixels, either as a copy of the bitmap it holds or by reading and decoding its
 * resource.
 */
#include "engine/Render/Texture.h"

#include "engine/Data/Resources.h"

namespace Vektal {

Bitmap Texture::Load() const {
    return resource.empty() ? bitmap : Decode(Reader());
}

std::function<std::optional<std::string>()> Texture::Reader() const {
    return Resources::Reader(resource);
}

Bitmap Texture::Decode(const std::function<std::optional<std::string>()>& read) const {
    // Missing bytes become empty ones, so a missing file and a broken one end in the same
    // exception.
    std::optional<Bitmap> loaded = Bitmap::Decode(read().value_or(""));
    if (!loaded) {
        throw std::runtime_error(fmt::format("cannot read the picture {}", resource));
    }
    return std::move(*loaded);
}

} // namespace Vektal
