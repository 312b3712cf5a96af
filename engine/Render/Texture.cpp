#include "engine/Render/Texture.h"

#include "engine/Data/Resources.h"

namespace Vektal {

Bitmap Texture::Load() const {
    return resource.empty() ? bitmap : Decode(ReadBytes());
}

std::string Texture::ReadBytes() const {
    return Resources::ReadText(resource).value_or("");
}

Bitmap Texture::Decode(std::string_view bytes) const {
    std::optional<Bitmap> loaded = Bitmap::Decode(bytes);
    if (!loaded) {
        throw std::runtime_error(fmt::format("cannot read the picture {}", resource));
    }
    return std::move(*loaded);
}

} // namespace Vektal
