#pragma once

#include "engine/Render/Gpu/Batcher.h"
#include "engine/Render/Gpu/Damage.h"
#include "engine/Render/Gpu/GlContext.h"
#include "engine/Render/Gpu/GpuTextures.h"
#include "engine/Render/Rendering.h"

#include <bitset>

namespace Vektal {

/// The shaders, buffers and textures of one run. It draws with the window's context, or with one of its own.
class GpuDevice {
public:
    GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;
    ~GpuDevice();

    /// Each chooses where the next `Draw` goes. `area` is the screen's place in the window; the rest gets bars.
    ///
    /// Either target is a buffer of the screen's size that keeps its pixels from one frame to the next, so that a
    /// frame draws anew only where it differs from the one before (`Damage`); a frame for the window is then copied
    /// into the window's back buffer, whose pixels are not kept.
    void TargetWindow(Vec2 windowSize, const Rect& area);
    void TargetOffscreen(Vec2 size);
    FrameStats Draw(const Batcher& batcher, Color background);
    /// The parts of the screen that the last frame drew anew.
    [[nodiscard]] std::span<const Rect> Redrawn() const { return Current().damage.Parts(); }
    /// See `GpuTextures::SetPatient`.
    void SetPatient(bool patient) { m_textures.SetPatient(patient); }
    /// See `GpuTextures::SetHeld`.
    void SetHeld(bool held) { m_textures.SetHeld(held); }
    /// See `GpuTextures::SetStill`.
    void SetStill(bool still) { m_textures.SetStill(still); }
    /// An exact frame, as a screenshot, also draws all of the screen.
    void SetExact(bool exact) {
        m_exact = exact;
        m_textures.SetExact(exact);
    }
    /// Whether a frame draws anew only where it differs from the one before (see `Rendering::SetKeepingUnchanged`).
    void SetKeepingUnchanged(bool keeping) { m_keepingUnchanged = keeping; }
    /// Whether a picture is sampled from one level where the GPU would take that one for every pixel of a draw call
    /// (`GpuTextures::SampleOneLevel`); it is unless told otherwise. The picture is the same either way.
    void SetOneLevel(bool oneLevel) { m_oneLevel = oneLevel; }
    /// See `GpuTextures::OneLevelOf`.
    [[nodiscard]] std::optional<int> OneLevelOf(const Texture& texture, std::span<const BatchVertex> vertices,
                                                std::span<const std::uint32_t> indices) const {
        return m_textures.OneLevelOf(texture, vertices, indices);
    }
    [[nodiscard]] std::size_t PagesLoading() const { return m_textures.Loading(); }
    /// See `GpuTextures::AwaitLoading`.
    void AwaitLoading() const { m_textures.AwaitLoading(); }
    [[nodiscard]] std::size_t PagesDecoding() const { return m_textures.DecodesRunning(); }
    [[nodiscard]] bool IsResident(const Texture* texture) const { return m_textures.IsResident(texture); }
    /// See `GpuTextures::KeepIfResident`.
    bool KeepIfResident(const Texture* texture) { return m_textures.KeepIfResident(texture); }
    /// See `GpuTextures::IsOpaque`. The answer for each part of a picture is kept while the picture lives, since a
    /// large one takes many of its cells to check, and most frames ask the same as the one before.
    bool IsOpaque(const Texture& texture, const Rect& uv);
    /// See `GpuTextures::Adopt`.
    void Adopt(const Texture* page, std::future<GpuTextures::Levels> decoding) {
        m_textures.Adopt(page, std::move(decoding));
    }
    /// See `GpuTextures::Prefetch`.
    std::size_t Prefetch(std::span<const Texture* const> pages, float texelsPerPixel) {
        return m_textures.Prefetch(pages, texelsPerPixel);
    }
    /// Draws once with each shader setup that a frame may ask for and that the target has not drawn with yet: one
    /// triangle of no colour over one pixel, which leaves the picture as it was. The software renderer builds each
    /// setup the first time a draw uses it, at 5 to 12 ms a setup, so this is for a moment that nobody watches, after
    /// a frame in which a cover was drawn.
    void PrepareSetups();
    /// How many times a frame drew with a setup that its target had not drawn with before, and so built it then.
    [[nodiscard]] int SetupsBuiltInFrames() const { return m_setupsBuiltInFrames; }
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

    /// The GL builds its shaders anew for each program, each way of sampling a picture (repeating or not, whether its
    /// sides are powers of two, from which levels) and each kind of target. A setup is a number of these.
    enum class Reads : std::uint8_t { Nothing, Picture, Glyphs, Both };
    /// Which of a picture's levels it is sampled from: the GPU chooses among all, or it reads the first one on the GPU
    /// alone, or a later one alone (`GpuTextures::SampleOneLevel`).
    enum class Levels : std::uint8_t { All, First, Later };
    struct PictureSampling {
        bool repeats = false;
        bool powerOfTwoWide = false;
        bool powerOfTwoTall = false;
        Levels levels = Levels::All;
    };
    [[nodiscard]] unsigned SetupOf(Reads reads, PictureSampling sampling) const;
    [[nodiscard]] const Program& ProgramFor(Reads reads) const;
    /// Notes the setup as drawn with, and returns whether the target had drawn with it before.
    bool NoteSetup(unsigned setup);

    static Program Link(std::string_view pixelColor);
    /// Binds its textures and its program, and returns its setup.
    unsigned Prepare(const Batch& batch, std::span<const BatchVertex> vertices);
    void Scissor(const Rect& screenRect) const;

    /// A buffer drawn into, with what it holds.
    struct Target {
        unsigned framebuffer = 0;
        unsigned colorBuffer = 0;
        glm::ivec2 size{0};
        Damage damage;
    };
    /// Binds it, of that size, and draws into it from now on.
    void Use(Target& target, glm::ivec2 size);
    [[nodiscard]] const Target& Current() const { return m_toWindow ? m_windowed : m_offscreen; }
    /// Limits drawing to what of the clip, on the screen, is in that part of it, in whole pixels. False if nothing is.
    bool ScissorWithin(const Rect& clip, const Rect& part) const;
    /// Copies the frame drawn for the window into its back buffer, with bars round it.
    void Present();
    /// Fills what of the window's back buffer lies outside the screen, if anything does.
    void ClearBars() const;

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
    Target m_offscreen;
    Target m_windowed;
    Vec2 m_windowSize{0};
    Rect m_windowArea;
    bool m_toWindow = false;
    /// Whether the frame being drawn goes straight into the window's back buffer, and whether one has been copied
    /// there from the frame's buffer, which builds the copy.
    bool m_direct = false;
    bool m_presented = false;
    std::vector<Damage::Mark> m_marks;
    /// A bit for each setup drawn with.
    std::bitset<512> m_setupsMade;
    int m_setupsBuiltInFrames = 0;
    /// Tiny pictures of each shape that sampling tells apart, for `PrepareSetups`, made when it is first called.
    std::array<unsigned, 4> m_samplePictures{};
    unsigned m_sampleGlyphs = 0;
    /// Whether `PrepareSetups` has cleared a part of a buffer once.
    bool m_partClearPrepared = false;
    Rect m_area;
    std::vector<std::uint32_t> m_indices;
    /// A draw call of a batch in one part of the screen, with its triangles there in `m_indices`; where the frame
    /// is drawn in parts, one of the part past the last ends each batch's.
    struct PartDraw {
        std::size_t part = 0;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::vector<PartDraw> m_draws;
    /// Each picture of the frame once, with its finest step over all its batches.
    std::vector<TextureUse> m_pictures;
    std::unordered_map<OpaquePart, Opacity, OpaquePartHash> m_opaqueParts;
    std::int64_t m_framesDrawn = 0;
    bool m_oneLevel = true;
    bool m_exact = false;
    bool m_keepingUnchanged = true;
};

} // namespace Vektal
