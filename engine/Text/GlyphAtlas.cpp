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
/// Distances are measured on a finer picture than is kept.
constexpr int Oversampling = 2;
constexpr float Far = 1e6f;
constexpr float ByteMax = 255;

PerRun<GlyphAtlas> atlas;

/// Felzenszwalb and Huttenlocher's transform along one line: each value becomes the least of any value plus the squared
/// distance to it. The answer is the lower envelope of one parabola for each cell.
void TransformLine(std::span<float> grid, int first, int stride, int count) {
    struct Parabola {
        float center;
        float height;
        float from;
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{static_cast<float>(i), grid[first + i * stride], std::numeric_limits<float>::lowest()};
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            next.from = ((next.height - last.height) / (next.center - last.center) + next.center + last.center) / 2;
            if (next.from > last.from) {
                break;
            }
            envelope.pop_back();
        }
        envelope.push_back(next);
    }
    std::size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < static_cast<float>(i)) {
            ++lowest;
        }
        const float distance = static_cast<float>(i) - envelope[lowest].center;
        grid[first + i * stride] = envelope[lowest].height + distance * distance;
    }
}

/// For each pixel of a grid of `size` with the glyph inside its margin: the distance to the ink, or to the paper.
std::vector<float> Distances(const GlyphCoverage& coverage, glm::ivec2 size, bool toInk) {
    constexpr int margin = Spread * Oversampling;
    std::vector<float> grid(static_cast<std::size_t>(size.x) * size.y, toInk ? Far : 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const float ink = static_cast<float>(coverage.pixels[y * coverage.width + x]) / ByteMax;
            const float share = toInk ? ink : 1 - ink;
            // A partly covered pixel tells how far from its centre the edge passes.
            const float gap = std::max(0.0f, 0.5f - share);
            grid[(y + margin) * size.x + x + margin] = share > 0 ? gap * gap : Far;
        }
    }
    for (int x = 0; x < size.x; ++x) {
        TransformLine(grid, x, size.x, size.y);
    }
    for (int y = 0; y < size.y; ++y) {
        TransformLine(grid, y * size.x, 1, size.x);
    }
    for (float& value : grid) {
        value = std::sqrt(value);
    }
    return grid;
}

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
    const GlyphCoverage coverage = Font::Of(weight).Rasterize(index, TexelsPerEm * Oversampling);
    if (coverage.pixels.empty()) {
        return {};
    }
    const glm::ivec2 size =
        (glm::ivec2(coverage.width, coverage.height) + Oversampling - 1) / Oversampling + 2 * Spread;
    const glm::ivec2 fine = size * Oversampling;
    const std::vector<float> outside = Distances(coverage, fine, true);
    const std::vector<float> inside = Distances(coverage, fine, false);

    const glm::ivec2 corner = Reserve(size);
    Texture& page = *m_pages.back();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float depth = 0;
            for (int sample = 0; sample < Oversampling * Oversampling; ++sample) {
                const int at =
                    (y * Oversampling + sample / Oversampling) * fine.x + x * Oversampling + sample % Oversampling;
                depth += (inside[at] - outside[at]) / Oversampling;
            }
            const float value = Clamp01(0.5f + depth / (Oversampling * Oversampling) / (2 * Spread));
            page.bitmap.pixels[(corner.y + y) * PageSize.x + corner.x + x] =
                static_cast<std::uint8_t>(std::lround(value * ByteMax));
        }
    }
    ++page.revision;

    const Vec2 topLeft = Vec2(coverage.bearing) / float{TexelsPerEm * Oversampling} + Vec2(-SpreadEms, SpreadEms);
    const Vec2 ems = Vec2(size) / float{TexelsPerEm};
    return {&page,
            {topLeft - Vec2(0, ems.y), topLeft + Vec2(ems.x, 0)},
            {Vec2(corner.x, corner.y + size.y) / Vec2(PageSize), Vec2(corner.x + size.x, corner.y) / Vec2(PageSize)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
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
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, m_cursor + glm::ivec2(size.x, 0));
}

} // namespace Vektal
