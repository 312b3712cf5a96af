#include "engine/Render/Gpu/GpuTextures.h"

#include "engine/Core/Log.h"

#include <GLES3/gl3.h>
#include <SDL_surface.h>

namespace Vektal {
namespace {

constexpr std::size_t BudgetBytes = std::size_t{128} << 20U;
constexpr int IdleFrames = 120;
/// Smaller levels would bleed through the padding between an atlas's pictures.
constexpr int LastMipLevel = 2;

Bitmap LoadPremultiplied(const Texture& texture) {
    Bitmap bitmap{1, 1, std::vector<std::uint8_t>(Bitmap::Channels)};
    try {
        bitmap = texture.Load();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    // SDL does this for one format only, but all that matters is that alpha is the last byte in both.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    const int pitch = bitmap.width * Bitmap::Channels;
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
    return bitmap;
}

} // namespace

GpuTextures::~GpuTextures() {
    for (const auto& [texture, entry] : m_entries) {
        glDeleteTextures(1, &entry.name);
    }
}

void GpuTextures::BeginFrame() {
    ++m_frame;
    std::size_t total = 0;
    auto oldest = m_entries.end();
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second.source.expired()) {
            glDeleteTextures(1, &entry->second.name);
            entry = m_entries.erase(entry);
            continue;
        }
        total += entry->second.bytes;
        if (oldest == m_entries.end() || entry->second.lastUsed < oldest->second.lastUsed) {
            oldest = entry;
        }
        ++entry;
    }
    if (total > BudgetBytes && m_frame - oldest->second.lastUsed > IdleFrames) {
        glDeleteTextures(1, &oldest->second.name);
        m_entries.erase(oldest);
    }
}

void GpuTextures::Bind(const Texture& texture) {
    Entry& entry = m_entries[&texture];
    if (entry.name == 0) {
        entry.source = texture.weak_from_this();
        glGenTextures(1, &entry.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (std::exchange(entry.revision, texture.revision) != texture.revision) {
        entry.bytes = Upload(texture);
    }
    entry.lastUsed = m_frame;
}

std::size_t GpuTextures::Upload(const Texture& texture) {
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.isDistanceField) {
        const Bitmap& field = texture.bitmap;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, field.width, field.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     field.pixels.data());
        return field.pixels.size();
    }
    const Bitmap bitmap = LoadPremultiplied(texture);
    // Blending between two levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return bitmap.pixels.size();
}

} // namespace Vektal
