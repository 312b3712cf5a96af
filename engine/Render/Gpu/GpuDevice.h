#pragma once

#include "engine/Render/Gpu/Batcher.h"
#include "engine/Render/Gpu/GlContext.h"
#include "engine/Render/Gpu/GpuTextures.h"
#include "engine/Render/Rendering.h"

namespace Vektal {

/// The shaders, buffers and textures of one run. It draws with the window's context, or with one of its own.
class GpuDevice {
public:
    GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;
    ~GpuDevice();

    /// Each chooses where the next `Draw` goes. `area` is the screen's place in the window; the rest gets bars.
    void TargetWindow(Vec2 windowSize, const Rect& area);
    void TargetOffscreen(Vec2 size);
    FrameStats Draw(const Batcher& batcher, Color background);
    /// See `GpuTextures::SetPatient`.
    void SetPatient(bool patient) { m_textures.SetPatient(patient); }
    /// See `GpuTextures::SetHeld`.
    void SetHeld(bool held) { m_textures.SetHeld(held); }
    void SetExact(bool exact) { m_textures.SetExact(exact); }
    /// Whether a picture is sampled from one level where the GPU would take that one for every pixel of a draw call
    /// (`GpuTextures::SampleOneLevel`); it is unless told otherwise. The picture is the same either way.
    void SetOneLevel(bool oneLevel) { m_oneLevel = oneLevel; }
    [[nodiscard]] std::size_t PagesLoading() const { return m_textures.Loading(); }
    [[nodiscard]] bool IsResident(const Texture* texture) const { return m_textures.IsResident(texture); }
    /// See `GpuTextures::KeepIfResident`.
    bool KeepIfResident(const Texture* texture) { return m_textures.KeepIfResident(texture); }
    /// See `GpuTextures::IsOpaque`. The answer for each part of a picture is kept while the picture lives, since a
    /// large one takes many of its cells to check, and most frames ask the same as the one before.
    bool IsOpaque(const Texture& texture, const Rect& uv);
    /// See `GpuTextures::Prefetch`.
    std::size_t Prefetch(std::span<const Texture* const> pages, float texelsPerPixel) {
        return m_textures.Prefetch(pages, texelsPerPixel);
    }
    /// Sets the GPU to work on what has been drawn, so that what this thread does next, as uploading pages ahead,
    /// runs beside it rather than before it.
    void Submit() const;
    void WaitUntilDone() const;
    [[nodiscard]] Bitmap ReadPixels(const Rect& screenRect) const;

private:
    struct Program {
        unsigned name = 0;
        int screenSize = -1;
    };

    static Program Link(std::string_view pixelColor);
    /// Binds its textures and its program.
    void Prepare(const Batch& batch, std::span<const BatchVertex> vertices);
    void Scissor(const Rect& screenRect) const;

    /// Of a part of a picture, what `IsOpaque` found, at one revision of its pixels.
    struct OpaquePart {
        const Texture* texture = nullptr;
        Rect uv;
        bool operator==(const OpaquePart&) const = default;
    };
    struct OpaquePartHash {
        std::size_t operator()(const OpaquePart& part) const;
    };
    struct Opacity {
        std::weak_ptr<const Texture> alive;
        int revision = 0;
        bool opaque = false;
    };

    std::unique_ptr<GlContext> m_ownContext;
    GpuTextures m_textures;
    Program m_plain;
    Program m_picture;
    Program m_glyph;
    Program m_mixed;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_framebuffer = 0;
    unsigned m_colorBuffer = 0;
    Vec2 m_offscreenSize{0};
    Rect m_area;
    std::vector<std::uint32_t> m_indices;
    /// Each picture of the frame once, with its finest step over all its batches.
    std::vector<TextureUse> m_pictures;
    std::unordered_map<OpaquePart, Opacity, OpaquePartHash> m_opaqueParts;
    std::int64_t m_framesDrawn = 0;
    bool m_oneLevel = true;
};

} // namespace Vektal
