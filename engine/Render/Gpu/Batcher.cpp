#include "engine/Render/Gpu/Batcher.h"

#include "engine/Render/Texture.h"

namespace Vektal {
namespace {

/// The share of the screen above which a picture is not worth drawing with the shader that reads two textures.
constexpr float SmallPicture = 0.01f;

bool IsGlyphs(const Texture* texture) {
    return texture != nullptr && texture->isDistanceField;
}

bool Holds(const Batch& batch, const Texture* texture) {
    return texture == nullptr ? batch.picture == nullptr && batch.glyphs == nullptr
                              : batch.picture == texture || batch.glyphs == texture;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

} // namespace

std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const float scale = Clamp01(color.a) * std::numeric_limits<std::uint8_t>::max();
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(Clamp01(value) * scale + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

void Batcher::BeginFrame(Vec2 screenSize) {
    m_screenSize = screenSize;
    m_vertices.clear();
    m_shapeIndices.clear();
    m_shapeStart = 0;
    m_batchCount = 0;
}

void Batcher::BeginShape(const Rect& clip) {
    Flush();
    m_shapeClip = clip;
}

std::span<BatchVertex> Batcher::Add(const Texture* texture, std::size_t vertexCount,
                                    std::span<const std::uint16_t> indices) {
    if (texture != m_shapeTexture) {
        Flush();
        m_shapeTexture = texture;
    }
    const std::size_t first = m_vertices.size();
    for (const std::uint16_t index : indices) {
        m_shapeIndices.push_back(static_cast<std::uint32_t>(first + index));
    }
    m_vertices.resize(first + vertexCount);
    return std::span(m_vertices).subspan(first);
}

void Batcher::AddPlainRect(const Rect& rect, Color color) {
    constexpr std::array<std::uint16_t, 6> indices{0, 1, 2, 2, 1, 3};
    const std::array corners{rect.min, Vec2(rect.max.x, rect.min.y), Vec2(rect.min.x, rect.max.y), rect.max};
    BeginShape({Vec2(0), m_screenSize});
    std::ranges::transform(corners, Add(nullptr, corners.size(), indices).begin(),
                           [&](Vec2 corner) { return BatchVertex{corner, Vec2(0), Vec2(0), Premultiplied(color)}; });
}

void Batcher::Flush() {
    if (m_shapeStart == m_vertices.size()) {
        return;
    }
    Rect bounds{m_screenSize, Vec2(0)};
    for (const BatchVertex& vertex : std::span(m_vertices).subspan(m_shapeStart)) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    bounds = bounds.Intersection({Vec2(0), m_screenSize});
    if (const Rect seen = bounds.Intersection(m_shapeClip); seen.Size().x > 0 && seen.Size().y > 0) {
        const Cells cells = CellsUnder(seen);
        Batch& batch = BatchFor(bounds, cells);
        if (IsGlyphs(m_shapeTexture)) {
            batch.glyphs = m_shapeTexture;
        } else if (m_shapeTexture != nullptr) {
            batch.picture = m_shapeTexture;
            batch.finestStep = glm::min(batch.finestStep, ShapeFinestStep());
        }
        batch.indices.insert(batch.indices.end(), m_shapeIndices.begin(), m_shapeIndices.end());
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            batch.covered[row] |= cells.columns;
        }
        m_shapeStart = m_vertices.size();
    } else {
        m_vertices.resize(m_shapeStart);
    }
    m_shapeIndices.clear();
}

Vec2 Batcher::ShapeFinestStep() const {
    Vec2 finest{std::numeric_limits<float>::infinity()};
    for (std::size_t first = 0; first + 2 < m_shapeIndices.size(); first += 3) {
        const BatchVertex& a = m_vertices[m_shapeIndices[first]];
        const BatchVertex& b = m_vertices[m_shapeIndices[first + 1]];
        const BatchVertex& c = m_vertices[m_shapeIndices[first + 2]];
        const Vec2 side1 = b.position - a.position;
        const Vec2 side2 = c.position - a.position;
        const float area = side1.x * side2.y - side1.y * side2.x;
        if (std::abs(area) < 1e-6f) {
            continue;
        }
        // The texture coordinates change across the triangle by the same amount for each pixel.
        const Vec2 uv1 = b.uv - a.uv;
        const Vec2 uv2 = c.uv - a.uv;
        const Vec2 alongX = (uv1 * side2.y - uv2 * side1.y) / area;
        const Vec2 alongY = (uv2 * side1.x - uv1 * side2.x) / area;
        finest = glm::min(finest, glm::max(glm::abs(alongX), glm::abs(alongY)));
    }
    return finest;
}

Batcher::Cells Batcher::CellsUnder(const Rect& rect) const {
    constexpr int last = Batch::GridSize - 1;
    const Vec2 cellsPerPixel = Vec2(Batch::GridSize) / m_screenSize;
    const glm::ivec2 low = glm::clamp(glm::ivec2(rect.min * cellsPerPixel), 0, last);
    const glm::ivec2 high = glm::clamp(glm::ivec2(rect.max * cellsPerPixel), 0, last);
    return {low.y, high.y, (~0ULL << low.x) & (~0ULL >> (last - high.x))};
}

bool Batcher::CanShare(const Batch& batch, const Rect& bounds) const {
    if (m_shapeTexture == nullptr || IsGlyphs(m_shapeTexture)) {
        return Holds(batch, m_shapeTexture);
    }
    const Vec2 share = bounds.Size() / m_screenSize;
    const bool fitsWithGlyphs = batch.glyphs == nullptr || share.x * share.y < SmallPicture;
    return fitsWithGlyphs && (Holds(batch, m_shapeTexture) || (batch.picture == nullptr && batch.glyphs != nullptr));
}

Batch& Batcher::BatchFor(const Rect& bounds, const Cells& cells) {
    const bool unclipped = Encloses(m_shapeClip, bounds);
    Batch* earliest = nullptr;
    for (std::size_t i = m_batchCount; i-- > 0;) {
        Batch& batch = m_batches[i];
        const bool sameClip = batch.scissor == m_shapeClip || (unclipped && Encloses(batch.scissor, bounds));
        if (sameClip && CanShare(batch, bounds) && (earliest == nullptr || Holds(batch, m_shapeTexture))) {
            earliest = &batch;
        }
        const auto rows = std::span(batch.covered).subspan(cells.firstRow, cells.lastRow - cells.firstRow + 1);
        if (std::ranges::any_of(rows, [&](std::uint64_t row) { return (row & cells.columns) != 0; })) {
            break;
        }
    }
    if (earliest != nullptr) {
        return *earliest;
    }
    if (m_batchCount == m_batches.size()) {
        m_batches.emplace_back();
    }
    Batch& batch = m_batches[m_batchCount++];
    batch.picture = batch.glyphs = nullptr;
    batch.scissor = m_shapeClip;
    batch.finestStep = Vec2(std::numeric_limits<float>::infinity());
    batch.indices.clear();
    batch.covered.fill(0);
    return batch;
}

} // namespace Vektal
