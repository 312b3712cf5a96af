#pragma once

#include "engine/Render/Texture.h"

#include <unordered_map>

namespace Vektal {

/// The textures on the GPU. Each is uploaded when first bound, and freed when its last sprite is gone or when it has
/// been idle and the rest need the room. It must not outlive the GL context.
class GpuTextures {
public:
    GpuTextures() = default;
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Frees what can go.
    void BeginFrame();
    void Bind(const Texture& texture);

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };

    static std::size_t Upload(const Texture& texture);

    std::unordered_map<const Texture*, Entry> m_entries;
    std::int64_t m_frame = 0;
};

} // namespace Vektal
