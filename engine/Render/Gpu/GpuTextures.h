#pragma once

#include "engine/Render/Texture.h"

#include <span>
#include <unordered_map>

namespace Vektal {

/// A texture as a frame draws it, with the finest step of `Batch::finestStep`; zero needs every level.
struct TextureUse {
    const Texture* texture = nullptr;
    Vec2 finestStep{0};
};

/// The textures on the GPU. Each is uploaded when first bound, and freed when its last sprite is gone or when it has
/// been idle and the rest need the room. It must not outlive the GL context.
///
/// A picture that is only ever drawn at half its size or smaller, as most are in a small window, keeps its full-size
/// level off the GPU: that level would never be sampled, and it takes three quarters of the memory. The GPU then has
/// the next level as the first, which it samples just as it would have; should a frame draw the picture larger, the
/// whole picture is loaded before that frame is drawn.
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
    void Bind(const TextureUse& use);
    /// Uploads those of `uses` that are not on the GPU yet, or not with the levels that they need, decoding their
    /// pictures several at a time. A frame that shows many new atlas pages at once would otherwise wait for each decode
    /// in turn. Binds them as it goes.
    void Preload(std::span<const TextureUse> uses);

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
        /// Of the whole picture, once it has been decoded.
        Vec2 size{0};
        /// Whether the full-size level is on the GPU.
        bool whole = false;
    };

    [[nodiscard]] bool IsDue(const TextureUse& use) const;
    Entry& BindEntry(const Texture& texture);
    static void Upload(Entry& entry, const TextureUse& use);
    static void UploadPicture(Entry& entry, const TextureUse& use, const Levels& premultiplied);

    std::unordered_map<const Texture*, Entry> m_entries;
    std::int64_t m_frame = 0;
};

} // namespace Vektal
