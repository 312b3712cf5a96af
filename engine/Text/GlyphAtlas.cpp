#include "engine/Text/GlyphAtlas.h"

#include "engine/Core/PerRun.h"
#include "engine/Text/Font.h"

namespace Vektal {
namespace {

constexpr glm::ivec2 PageSize{2048, 1024};
constexpr int TexelsPerEm = 64;
/// How far a field reaches on each side of the edge, in texels.
constexpr int Spread = 16;
constexpr float SpreadEms = static_cast<float>(Spread) / TexelsPerEm;
/// Room around a quad's ink for the soft edge, in ems: about a pixel of the smallest text.
constexpr float SoftEdge = 0.07f;
constexpr float ByteMax = 255;
/// Texels left clear between glyphs. A filtered texel takes in at most the one next to it, so a glyph added later
/// never changes a pixel of one drawn before, and the text already on the screen need not be drawn again for it.
constexpr int Gap = 1;

PerRun<GlyphAtlas> atlas;

/// The signed distance from each texel's centre to the nearest edge, positive inside, as far as `Spread`.
class DistanceField {
public:
    explicit DistanceField(glm::ivec2 size)
        : m_size(size),
          m_squares(static_cast<std::size_t>(size.x) * size.y, Spread * Spread),
          m_windings(m_squares.size()) {}

    /// In texels, with their centres on whole numbers.
    void AddEdge(Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const float lengthSquared = std::max(glm::dot(along, along), std::numeric_limits<float>::epsilon());
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to)) - Spread, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to)) + Spread + 1, m_size);
        for (int y = low.y; y < high.y; ++y) {
            const float dy = static_cast<float>(y) - from.y;
            for (int x = low.x; x < high.x; ++x) {
                const float dx = static_cast<float>(x) - from.x;
                const float t = Clamp01((dx * along.x + dy * along.y) / lengthSquared);
                const float gapX = dx - along.x * t;
                const float gapY = dy - along.y * t;
                float& nearest = m_squares[y * m_size.x + x];
                nearest = std::min(nearest, gapX * gapX + gapY * gapY);
            }
            if ((from.y <= static_cast<float>(y)) != (to.y <= static_cast<float>(y))) {
                for (auto x = static_cast<int>(std::ceil(from.x + along.x * dy / along.y)); x < m_size.x; ++x) {
                    m_windings[y * m_size.x + x] += along.y > 0 ? 1 : -1;
                }
            }
        }
    }

    [[nodiscard]] float At(int x, int y) const {
        const float distance = std::sqrt(m_squares[y * m_size.x + x]);
        return m_windings[y * m_size.x + x] != 0 ? distance : -distance;
    }

private:
    glm::ivec2 m_size;
    std::vector<float> m_squares;
    std::vector<int> m_windings;
};

} // namespace

GlyphQuad GlyphAtlas::Glyph::Quad(Vec2 pen, float em, float outline) const {
    const float grown = std::min(outline / em, MaxOutline);
    // The margin that stays empty is left out: fewer pixels to fill.
    const float trim = std::max(0.0f, SpreadEms - grown - SoftEdge);
    const Vec2 uvTrim = uv.Size() * trim / rect.Size();
    return {.rect = {pen + (rect.min + trim) * em, pen + (rect.max - trim) * em},
            .uv = {uv.min + uvTrim, uv.max - uvTrim},
            .edge = 0.5f - grown / (2 * SpreadEms),
            .range = 2 * SpreadEms * em};
}

GlyphAtlas& GlyphAtlas::Instance() {
    return *atlas;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontWeight weight, unsigned index) {
    const std::uint64_t key = static_cast<std::uint64_t>(weight) << 32U | index;
    const auto found = m_glyphs.find(key);
    return found != m_glyphs.end() ? found->second : m_glyphs.emplace(key, Make(weight, index)).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Make(FontWeight weight, unsigned index) {
    const std::vector<GlyphEdge> edges = Font::Of(weight).Outline(index);
    if (edges.empty()) {
        return {};
    }
    Rect ink{edges.front().from, edges.front().from};
    for (const GlyphEdge& edge : edges) {
        ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};
    }
    const Vec2 origin = ink.min - SpreadEms;
    const glm::ivec2 size = glm::ivec2(glm::ceil(ink.Size() * float{TexelsPerEm})) + 2 * Spread;
    const auto toTexels = [&](Vec2 point) { return (point - origin) * float{TexelsPerEm} - 0.5f; };
    DistanceField field(size);
    for (const GlyphEdge& edge : edges) {
        field.AddEdge(toTexels(edge.from), toTexels(edge.to));
    }

    const glm::ivec2 corner = Reserve(size);
    Texture& page = *m_pages.back();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float value = 0.5f + field.At(x, y) / (2 * Spread);
            page.bitmap.pixels[(corner.y + y) * PageSize.x + corner.x + x] =
                static_cast<std::uint8_t>(std::lround(value * ByteMax));
        }
    }
    ++page.revision;
    return {&page,
            {origin, origin + Vec2(size) / float{TexelsPerEm}},
            {Vec2(corner) / Vec2(PageSize), Vec2(corner + size) / Vec2(PageSize)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    const glm::ivec2 taken = size + Gap;
    if (m_cursor.x + size.x > PageSize.x) {
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    }
    if (m_pages.empty() || m_cursor.y + size.y > PageSize.y) {
        Texture& page = *m_pages.emplace_back(std::make_shared<Texture>());
        page.isDistanceField = true;
        page.bitmap = {PageSize.x, PageSize.y, std::vector<std::uint8_t>(std::size_t{PageSize.x} * PageSize.y)};
        m_cursor = {0, 0};
        m_shelfHeight = 0;
    }
    m_shelfHeight = std::max(m_shelfHeight, taken.y);
    return std::exchange(m_cursor, m_cursor + glm::ivec2(taken.x, 0));
}

} // namespace Vektal
