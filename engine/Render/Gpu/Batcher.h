#pragma once

#include "engine/Core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Vektal {

struct Texture;

struct BatchVertex {
    /// On the screen.
    Vec2 position;
    Vec2 uv;
    /// For a picture, how grey it is. For a glyph, the field's value at its edge, and the pixels that its range spans.
    Vec2 shading;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
};

std::array<std::uint8_t, 4> Premultiplied(Color color);

/// What one draw call draws.
struct Batch {
    static constexpr int GridSize = 64;

    /// With neither it is plain colour.
    const Texture* picture = nullptr;
    const Texture* glyphs = nullptr;
    Rect scissor;
    std::vector<std::uint32_t> indices;
    /// Of its picture's triangles, the least change in each texture coordinate from one pixel to the next, as the GPU
    /// judges it when it chooses a texture's level: the larger of the two along x and y.
    Vec2 finestStep{std::numeric_limits<float>::infinity()};
    /// A bit for each cell of a grid over the screen that it may have touched.
    std::array<std::uint64_t, GridSize> covered{};
};

/// Gathers a frame's triangles into few draw calls. A shape joins an earlier batch with its texture when nothing drawn
/// in between overlaps it, which leaves the picture as it would be in strict order; failing that, a small picture
/// shares a batch with glyphs. It keeps its memory between frames.
class Batcher {
public:
    void BeginFrame(Vec2 screenSize);
    /// What is added from here on moves between batches as one, as long as the texture stays the same.
    void BeginShape(const Rect& clip);
    /// The caller fills in the vertices before the next call.
    std::span<BatchVertex> Add(const Texture* texture, std::size_t vertexCount, std::span<const std::uint16_t> indices);
    void AddPlainRect(const Rect& rect, Color color);
    void EndFrame() { Flush(); }

    [[nodiscard]] std::span<const BatchVertex> Vertices() const { return m_vertices; }
    [[nodiscard]] std::span<const Batch> Batches() const { return std::span(m_batches).first(m_batchCount); }

private:
    struct Cells {
        int firstRow = 0;
        int lastRow = 0;
        std::uint64_t columns = 0;
    };

    void Flush();
    [[nodiscard]] Cells CellsUnder(const Rect& rect) const;
    [[nodiscard]] Vec2 ShapeFinestStep() const;
    [[nodiscard]] bool CanShare(const Batch& batch, const Rect& bounds) const;
    Batch& BatchFor(const Rect& bounds, const Cells& cells);

    Vec2 m_screenSize{1};
    std::vector<BatchVertex> m_vertices;
    /// Those past the count are spare.
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;

    const Texture* m_shapeTexture = nullptr;
    Rect m_shapeClip;
    std::size_t m_shapeStart = 0;
    std::vector<std::uint32_t> m_shapeIndices;
};

} // namespace Vektal
