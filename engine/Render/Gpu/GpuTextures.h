#pragma once

#include "engine/Render/Texture.h"

#include <span>
#include <unordered_map>

namespace Vektal {

/// The textures on the GPU. Each is uploaded when first bound, and freed when its last sprite is gone or when it has
/// been idle and the rest need the room. It must not outlive the GL context.
class GpuTextures {
public:
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// A picture's levels, the first whole and each after it half the size of the one before.
    using Levels = std::vector<Bitmap>;

    /// Frees what can go.
    void BeginFrame();
    void Bind(const Texture& texture);
    /// Uploads those of `textures` that are not on the GPU yet, decoding their pictures several at a time. A frame
    /// that shows many new atlas pages at once would otherwise wait for each decode in turn. Binds them as it goes.
    void Preload(std::span<const Texture* const> textures);

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };

    [[nodiscard]] bool IsUploaded(const Texture& texture) const;
    Entry& BindEntry(const Texture& texture);
    static std::size_t Upload(const Texture& texture);
    static std::size_t UploadPicture(const Texture& texture, const Levels& premultiplied);

    std::unordered_map<const Texture*, Entry> m_entries;
    std::int64_t m_frame = 0;
};

} // namespace Vektal
