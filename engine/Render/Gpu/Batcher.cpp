#include "engine/Render/Gpu/Batcher.h"

#include "engine/Core/Polygon.h"
#include "engine/Render/Texture.h"

#include <bit>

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

bool HasSomeArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

float Area(const Rect& rect) {
    return HasSomeArea(rect) ? rect.Size().x * rect.Size().y : 0.0f;
}

/// How much of a quad a cover must hide before cutting the quad around it pays for the extra triangles.
constexpr float LeastCut = 64 * 64;
/// Edges are rounded to whole pixels by the scissor and by the rules of which pixels a triangle fills.
constexpr float EdgeSlack = 1;
/// The opaque rectangles that a frame keeps in mind, the largest found.
constexpr std::size_t MostCovers = 16;
/// How many rectangles the opaque parts of one shape may join into.
constexpr std::size_t MostJoined = 32;
/// The share of the screen above which a picture of one quad that is not opaque all over is worth looking at for an
/// opaque band.
constexpr float LargeShare = 1 / 8.0f;
/// How often one quad may be cut, each time into at most four.
constexpr int MostCutsAQuad = 16;

} // namespace

std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const float scale = Clamp01(color.a) * std::numeric_limits<std::uint8_t>::max();
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(Clamp01(value) * scale + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

std::optional<TextureSteps> TextureStepsOf(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    const Vec2 side1 = b.position - a.position;
    const Vec2 side2 = c.position - a.position;
    const float area = side1.x * side2.y - side1.y * side2.x;
    if (std::abs(area) < 1e-6f) {
        return std::nullopt;
    }
    // The texture coordinates change across the triangle by the same amount for each pixel.
    const Vec2 uv1 = b.uv - a.uv;
    const Vec2 uv2 = c.uv - a.uv;
    return TextureSteps{(uv1 * side2.y - uv2 * side1.y) / area, (uv2 * side1.x - uv1 * side2.x) / area};
}

std::uint64_t HashStep(std::uint64_t hash, std::uint64_t value) {
    // The finaliser of a 64-bit mixer over what the hash held and the value: a change of any bit of either spreads
    // over all of the result.
    std::uint64_t mixed = (hash ^ (value + 0x9e3779b97f4a7c15ULL + (hash << 6U) + (hash >> 2U)));
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebULL;
    return mixed ^ (mixed >> 31U);
}

void Batcher::BeginFrame(Vec2 screenSize) {
    m_screenSize = screenSize;
    m_vertices.clear();
    m_shapeIndices.clear();
    m_shapes.clear();
    m_drawnPieces.clear();
    m_indices.clear();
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
    if (HasSomeArea(bounds.Intersection({Vec2(0), m_screenSize}).Intersection(m_shapeClip))) {
        std::uint64_t setting = HashStep(0, std::bit_cast<std::uintptr_t>(m_shapeTexture));
        for (const float edge : {m_shapeClip.min.x, m_shapeClip.min.y, m_shapeClip.max.x, m_shapeClip.max.y}) {
            setting = HashStep(setting, std::bit_cast<std::uint32_t>(edge));
        }
        const std::size_t firstPiece = m_drawnPieces.size();
        const std::uint64_t content = AddPieces(setting);
        m_shapes.push_back({.texture = m_shapeTexture,
                            .clip = m_shapeClip,
                            .bounds = bounds,
                            .firstVertex = m_shapeStart,
                            .vertexCount = m_vertices.size() - m_shapeStart,
                            .firstIndex = m_indices.size(),
                            .indexCount = m_shapeIndices.size(),
                            .content = content,
                            .setting = setting,
                            .firstPiece = firstPiece,
                            .pieceCount = m_drawnPieces.size() - firstPiece});
        m_indices.insert(m_indices.end(), m_shapeIndices.begin(), m_shapeIndices.end());
        m_shapeStart = m_vertices.size();
    } else {
        m_vertices.resize(m_shapeStart);
    }
    m_shapeIndices.clear();
}

std::uint64_t Batcher::AddPieces(std::uint64_t setting) {
    // A quad at a time, as a text's glyphs or a particle system's sparks, unless there are very many.
    constexpr std::size_t mostPieces = 64;
    const Rect within = m_shapeClip.Intersection({Vec2(0), m_screenSize});
    const std::span<const std::uint32_t> indices = m_shapeIndices;
    const std::size_t step = std::max<std::size_t>(2, (indices.size() / 3 + mostPieces - 1) / mostPieces) * 3;
    std::uint64_t content = HashStep(setting, indices.size());
    for (std::size_t first = 0; first < indices.size(); first += step) {
        const auto some = indices.subspan(first, std::min(step, indices.size() - first));
        Damage::Piece piece;
        // Premultiplied, a vertex of no colour at all adds nothing to what is below it, with any texture.
        constexpr std::array<std::uint8_t, 4> clear{};
        if (!std::ranges::all_of(some, [&](std::uint32_t index) { return m_vertices[index].color == clear; })) {
            const auto [low, high] = std::ranges::minmax(some);
            const auto bytes = [](std::span<const BatchVertex> vertices) {
                return std::hash<std::string_view>{}(
                    {reinterpret_cast<const char*>(vertices.data()), vertices.size_bytes()});
            };
            // The vertices that they share are taken once, unless they lie far apart among the shape's.
            const bool near = high - low < 2 * some.size();
            piece.key = near ? bytes(std::span(m_vertices).subspan(low, high - low + 1)) : 0;
            for (const std::uint32_t index : some) {
                piece.key = HashStep(piece.key, near ? index - low : bytes(std::span(m_vertices).subspan(index, 1)));
            }
            piece.seen = BoundsOf(some).Intersection(within);
        }
        m_drawnPieces.push_back(piece);
        content = HashStep(content, piece.key);
    }
    return content;
}

void Batcher::EndFrame(const OpaqueTest& opaque, const LevelTest& level) {
    Flush();
    if (m_hiding) {
        Hide(opaque);
    }
    m_leftOut.clear();
    m_drawn.clear();
    const Rect screen{Vec2(0), m_screenSize};
    for (const Shape& shape : m_shapes) {
        const std::span<Damage::Piece> pieces = std::span(m_drawnPieces).subspan(shape.firstPiece, shape.pieceCount);
        Drawn& drawn = m_drawn.emplace_back(Drawn{.texture = shape.texture,
                                                  .content = HashStep(shape.content, m_hiding ? 1 : 0),
                                                  .seen = {Vec2(0), Vec2(0)},
                                                  .setting = HashStep(shape.setting, m_hiding ? 1 : 0),
                                                  .pieces = pieces});
        if (!shape.hidden) {
            drawn.seen = shape.bounds.Intersection(shape.clip).Intersection(screen);
            // What the covers leave of the shape holds all of it that shows.
            for (Damage::Piece& piece : pieces) {
                piece.seen = piece.seen.Intersection(drawn.seen);
            }
            Place(shape, level);
            continue;
        }
        std::ranges::for_each(pieces, [](Damage::Piece& piece) { piece.seen = {}; });
        if (shape.texture != nullptr && std::ranges::find(m_leftOut, shape.texture) == m_leftOut.end()) {
            m_leftOut.push_back(shape.texture);
        }
    }
}

std::optional<Batcher::Upright> Batcher::AsUpright(const Shape& shape, std::size_t quad) const {
    constexpr std::size_t corners = 4;
    constexpr std::size_t indices = 6;
    if (!IsQuads(shape) || (quad + 1) * indices > shape.indexCount) {
        return std::nullopt;
    }
    const std::size_t firstVertex = shape.firstVertex + quad * corners;
    const std::size_t firstIndex = shape.firstIndex + quad * indices;
    const auto vertices = std::span(m_vertices).subspan(firstVertex, corners);
    Rect rect{vertices[0].position, vertices[0].position};
    for (const BatchVertex& vertex : vertices) {
        rect = {glm::min(rect.min, vertex.position), glm::max(rect.max, vertex.position)};
    }
    if (!HasSomeArea(rect)) {
        return std::nullopt;
    }
    // Each vertex at a corner of its own, numbered by whether it is on the right and whether it is on top.
    std::array<const BatchVertex*, 4> at{};
    for (const BatchVertex& vertex : vertices) {
        const bool right = vertex.position.x == rect.max.x;
        const bool top = vertex.position.y == rect.max.y;
        if ((!right && vertex.position.x != rect.min.x) || (!top && vertex.position.y != rect.min.y)) {
            return std::nullopt;
        }
        const BatchVertex*& corner = at[(right ? 1 : 0) + (top ? 2 : 0)];
        if (corner != nullptr || vertex.color != vertices[0].color || vertex.shading != vertices[0].shading) {
            return std::nullopt;
        }
        corner = &vertex;
    }
    // Two triangles that each leave out one corner fill the rectangle when those corners are opposite.
    std::array<int, 2> leftOut{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t vertex = m_indices[firstIndex + triangle * 3 + i] - firstVertex;
            if (vertex >= corners) {
                return std::nullopt;
            }
            seen |= 1 << static_cast<int>(std::ranges::find(at, &vertices[vertex]) - at.begin());
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3) {
            return std::nullopt;
        }
        leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
    }
    if ((leftOut[0] ^ leftOut[1]) != 3) {
        return std::nullopt;
    }
    Upright upright{.rect = rect,
                    .uv = at[0]->uv,
                    .uvAlongX = at[1]->uv - at[0]->uv,
                    .uvAlongY = at[2]->uv - at[0]->uv,
                    .shading = at[0]->shading,
                    .color = at[0]->color};
    // The texture coordinates must change evenly across it, or cutting it would change what it shows.
    const Vec2 far = upright.uv + upright.uvAlongX + upright.uvAlongY;
    if (glm::any(glm::greaterThan(glm::abs(far - at[3]->uv), Vec2(1e-6f)))) {
        return std::nullopt;
    }
    return upright;
}

bool Batcher::IsQuads(const Shape& shape) {
    constexpr std::size_t corners = 4;
    constexpr std::size_t indices = 6;
    return shape.indexCount % indices == 0 && shape.vertexCount == shape.indexCount / indices * corners;
}

bool Batcher::IsCovered(const Rect& seen) const {
    return !HasSomeArea(seen) ||
           std::ranges::any_of(m_covers, [&](const Rect& cover) { return Encloses(cover, seen); });
}

const Rect* Batcher::MostOf(const Rect& seen) const {
    const Rect* most = nullptr;
    float mostArea = 0;
    for (const Rect& cover : m_covers) {
        if (const float shared = Area(seen.Intersection(cover)); shared > mostArea) {
            most = &cover;
            mostArea = shared;
        }
    }
    return mostArea >= LeastCut ? most : nullptr;
}

Rect Batcher::BoundsOf(std::span<const std::uint32_t> indices) const {
    Rect bounds{m_vertices[indices.front()].position, m_vertices[indices.front()].position};
    for (const std::uint32_t index : indices) {
        bounds = {glm::min(bounds.min, m_vertices[index].position), glm::max(bounds.max, m_vertices[index].position)};
    }
    return bounds;
}

std::optional<Rect> Batcher::OpaquePart(const Shape& shape, const Upright& upright, const OpaqueTest& opaque) const {
    if (upright.color[3] != std::numeric_limits<std::uint8_t>::max()) {
        return std::nullopt;
    }
    const Rect& rect = upright.rect;
    if (shape.texture == nullptr) {
        return rect;
    }
    if (!opaque || shape.texture->repeats) {
        return std::nullopt;
    }
    const auto isOpaque = [&](const Rect& part) {
        const Vec2 low = (part.min - rect.min) / rect.Size();
        const Vec2 high = (part.max - rect.min) / rect.Size();
        const Vec2 a = upright.uv + upright.uvAlongX * low.x + upright.uvAlongY * low.y;
        const Vec2 b = upright.uv + upright.uvAlongX * high.x + upright.uvAlongY * high.y;
        return opaque(*shape.texture, {glm::min(a, b), glm::max(a, b)});
    };
    if (isOpaque(rect)) {
        return rect;
    }
    // A quad of a framed panel is often opaque but for a margin on the panel's outside, where its picture ends in a
    // rounded or shaded edge, or where filtering takes in the clear texels round it on its page: try narrower parts.
    if (shape.indexCount == 6) {
        return OpaqueBand(rect, isOpaque);
    }
    const glm::bvec2 lowOutside = glm::lessThanEqual(rect.min, shape.bounds.min);
    const glm::bvec2 highOutside = glm::greaterThanEqual(rect.max, shape.bounds.max);
    if (!glm::any(lowOutside) && !glm::any(highOutside)) {
        return std::nullopt;
    }
    for (const float share : {1 / 16.0f, 1 / 8.0f, 1 / 4.0f, 1 / 2.0f}) {
        const Vec2 margin = rect.Size() * share;
        const Rect part{rect.min + Vec2(lowOutside) * margin, rect.max - Vec2(highOutside) * margin};
        if (HasSomeArea(part) && isOpaque(part)) {
            return part;
        }
    }
    return std::nullopt;
}

std::optional<Rect> Batcher::OpaqueBand(const Rect& rect, const std::function<bool(const Rect&)>& isOpaque) const {
    // A scene's far layer, say, is opaque along its foot, where it meets what is in front, and clear or shaded above:
    // the widest band along one of its sides that tests opaque.
    if (Area(rect) < LargeShare * m_screenSize.x * m_screenSize.y) {
        return std::nullopt;
    }
    std::optional<Rect> widest;
    for (const float share : {3 / 4.0f, 1 / 2.0f, 1 / 4.0f}) {
        const Vec2 size = rect.Size() * share;
        for (const Rect& band :
             {Rect{rect.min, {rect.max.x, rect.min.y + size.y}}, Rect{{rect.min.x, rect.max.y - size.y}, rect.max},
              Rect{rect.min, {rect.min.x + size.x, rect.max.y}}, Rect{{rect.max.x - size.x, rect.min.y}, rect.max}}) {
            if ((!widest || Area(band) > Area(*widest)) && isOpaque(band)) {
                widest = band;
            }
        }
        if (widest) {
            return widest;
        }
    }
    return std::nullopt;
}

void Batcher::FindCovers(const Shape& shape, const OpaqueTest& opaque) {
    std::vector<Rect>& joined = m_joinedParts;
    joined.clear();
    if (IsGlyphs(shape.texture) || !IsQuads(shape)) {
        return;
    }
    for (std::size_t quad = 0; quad * 6 < shape.indexCount; ++quad) {
        if (const std::optional<Upright> upright = AsUpright(shape, quad)) {
            if (const std::optional<Rect> part = OpaquePart(shape, *upright, opaque)) {
                if (const Rect seen = part->Intersection(shape.clip); HasSomeArea(seen)) {
                    joined.push_back(seen);
                }
            }
        }
    }
    // The pieces of a framed panel meet edge to edge: joined along its rows and its columns, and those again, they
    // hide more than one by one.
    const auto join = [&](Rect rect, int axis) {
        const int across = 1 - axis;
        for (bool grew = true; grew;) {
            grew = false;
            for (const Rect& other : joined) {
                if (other.min[across] != rect.min[across] || other.max[across] != rect.max[across]) {
                    continue;
                }
                if (other.min[axis] == rect.max[axis]) {
                    rect.max[axis] = other.max[axis];
                    grew = true;
                } else if (other.max[axis] == rect.min[axis]) {
                    rect.min[axis] = other.min[axis];
                    grew = true;
                }
            }
        }
        return rect;
    };
    for (std::size_t i = 0; i < joined.size() && joined.size() < MostJoined; ++i) {
        for (const int axis : {0, 1}) {
            if (const Rect rect = join(joined[i], axis); std::ranges::find(joined, rect) == joined.end()) {
                joined.push_back(rect);
            }
        }
    }
    for (const Rect& rect : joined) {
        const bool inAnother =
            std::ranges::any_of(joined, [&](const Rect& other) { return other != rect && Encloses(other, rect); });
        const Rect cover{rect.min + EdgeSlack, rect.max - EdgeSlack};
        if (!inAnother && Area(cover) >= LeastCut) {
            m_found.push_back(cover);
        }
    }
}

void Batcher::AddCover(const Rect& cover) {
    if (m_covers.size() < MostCovers) {
        m_covers.push_back(cover);
    } else if (const auto least = std::ranges::min_element(m_covers, {}, Area); Area(*least) < Area(cover)) {
        *least = cover;
    }
}

void Batcher::AddUncovered(const Upright& upright, const Rect& part, const Rect& clip, int& cuts) {
    const Rect seen = part.Intersection(clip);
    if (IsCovered(seen)) {
        return;
    }
    const Rect* cover = cuts > 0 ? MostOf(seen) : nullptr;
    if (cover == nullptr) {
        const Rect& rect = upright.rect;
        const auto first = static_cast<std::uint32_t>(m_vertices.size());
        for (const Vec2 corner : {part.min, Vec2(part.max.x, part.min.y), part.max, Vec2(part.min.x, part.max.y)}) {
            const Vec2 along = (corner - rect.min) / rect.Size();
            m_vertices.push_back({corner, upright.uv + upright.uvAlongX * along.x + upright.uvAlongY * along.y,
                                  upright.shading, upright.color});
        }
        for (const std::uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) {
            m_kept.push_back(first + index);
        }
        return;
    }
    --cuts;
    // The bands below and above the cover, and the parts beside it between them.
    const Rect inner = part.Intersection(*cover);
    for (const Rect& around : {Rect{part.min, {part.max.x, inner.min.y}}, Rect{{part.min.x, inner.max.y}, part.max},
                               Rect{{part.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                               Rect{{inner.max.x, inner.min.y}, {part.max.x, inner.max.y}}}) {
        if (HasSomeArea(around)) {
            AddUncovered(upright, around, clip, cuts);
        }
    }
}

void Batcher::LeaveOutCovered(Shape& shape) {
    m_kept.clear();
    bool changed = false;
    const bool quads = IsQuads(shape);
    const std::size_t step = quads ? 6 : 3;
    for (std::size_t first = 0; first < shape.indexCount; first += step) {
        const auto indices = std::span(m_indices).subspan(shape.firstIndex + first, step);
        const Rect seen = BoundsOf(indices).Intersection(shape.clip);
        if (IsCovered(seen)) {
            changed = true;
            continue;
        }
        if (quads && !IsGlyphs(shape.texture) && MostOf(seen) != nullptr) {
            if (const std::optional<Upright> upright = AsUpright(shape, first / step)) {
                int cuts = MostCutsAQuad;
                AddUncovered(*upright, upright->rect, shape.clip, cuts);
                changed = true;
                continue;
            }
        }
        m_kept.insert(m_kept.end(), indices.begin(), indices.end());
    }
    if (!changed) {
        return;
    }
    shape.hidden = m_kept.empty();
    shape.firstIndex = m_indices.size();
    shape.indexCount = m_kept.size();
    m_indices.insert(m_indices.end(), m_kept.begin(), m_kept.end());
    if (!shape.hidden) {
        shape.bounds = BoundsOf(m_kept);
    }
}

void Batcher::Hide(const OpaqueTest& opaque) {
    m_covers.clear();
    for (std::size_t i = m_shapes.size(); i-- > 0;) {
        Shape& shape = m_shapes[i];
        const Rect seen = shape.bounds.Intersection(shape.clip).Intersection({Vec2(0), m_screenSize});
        if (IsCovered(seen)) {
            shape.hidden = true;
            continue;
        }
        // What it hides is found on the whole of it, before what those in front of it hide is left out; it hides
        // nothing of itself.
        m_found.clear();
        if (Area(seen) >= LeastCut) {
            FindCovers(shape, opaque);
        }
        if (std::ranges::any_of(m_covers, [&](const Rect& cover) { return cover.Overlaps(seen); })) {
            LeaveOutCovered(shape);
            // What is hidden of it changes nothing on the screen as it changes.
            for (Damage::Piece& piece : std::span(m_drawnPieces).subspan(shape.firstPiece, shape.pieceCount)) {
                if (IsCovered(piece.seen)) {
                    piece.seen = {};
                }
            }
        }
        std::ranges::for_each(m_found, [&](const Rect& cover) { AddCover(cover); });
    }
}

void Batcher::Place(const Shape& shape, const LevelTest& level) {
    const auto indices = std::span(m_indices).subspan(shape.firstIndex, shape.indexCount);
    const Rect bounds = shape.bounds.Intersection({Vec2(0), m_screenSize});
    FindPieces(shape, indices);
    const bool picture = shape.texture != nullptr && !IsGlyphs(shape.texture);
    const int only = picture && level ? level(*shape.texture, m_vertices, indices).value_or(-1) : -1;
    Batch& batch = BatchFor(shape, bounds, only);
    if (IsGlyphs(shape.texture)) {
        batch.glyphs = shape.texture;
    } else if (picture) {
        // What joined a batch for which the GPU chooses leaves it so.
        batch.level = batch.picture == nullptr ? only : batch.level;
        batch.picture = shape.texture;
        batch.finestStep = glm::min(batch.finestStep, FinestStep(indices));
    }
    const auto start = static_cast<std::uint32_t>(batch.indices.size());
    batch.indices.insert(batch.indices.end(), indices.begin(), indices.end());
    for (const auto [first, count] : m_pieceIndices) {
        batch.areaIndices.push_back({start + first, count});
    }
    for (const Rect& piece : m_pieces) {
        batch.areas.push_back(piece);
        const Cells cells = CellsUnder(piece);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            batch.covered[row] |= cells.columns;
        }
    }
}

void Batcher::FindPieces(const Shape& shape, std::span<const std::uint32_t> indices) {
    m_pieces.clear();
    m_pieceIndices.clear();
    // The scissor rounds the clip to whole pixels.
    const Rect clip = Rect{shape.clip.min - 1.0f, shape.clip.max + 1.0f}.Intersection({Vec2(0), m_screenSize});
    // A quad at a time, as a text's glyphs or a particle system's sparks, unless there are very many.
    constexpr std::size_t mostPieces = 32;
    const std::size_t triangles = indices.size() / 3;
    const std::size_t step = std::max<std::size_t>(2, (triangles + mostPieces - 1) / mostPieces) * 3;
    for (std::size_t first = 0; first < indices.size(); first += step) {
        const auto some = indices.subspan(first, std::min(step, indices.size() - first));
        if (const Rect piece = BoundsOf(some).Intersection(clip); HasSomeArea(piece)) {
            m_pieces.push_back(piece);
            m_pieceIndices.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(some.size())});
        }
    }
}

bool Batcher::Overlaps(const Batch& batch) const {
    // Touching counts, since a pixel on the line between two may be drawn by both.
    const auto touch = [](const Rect& a, const Rect& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
    };
    return std::ranges::any_of(m_pieces, [&](const Rect& piece) {
        const Cells cells = CellsUnder(piece);
        const auto rows = std::span(batch.covered).subspan(cells.firstRow, cells.lastRow - cells.firstRow + 1);
        return std::ranges::any_of(rows, [&](std::uint64_t row) { return (row & cells.columns) != 0; }) &&
               std::ranges::any_of(batch.areas, [&](const Rect& area) { return touch(piece, area); });
    });
}

Vec2 Batcher::FinestStep(std::span<const std::uint32_t> indices) const {
    Vec2 finest{std::numeric_limits<float>::infinity()};
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        if (const std::optional<TextureSteps> steps = TextureStepsOf(
                m_vertices[indices[first]], m_vertices[indices[first + 1]], m_vertices[indices[first + 2]])) {
            finest = glm::min(finest, glm::max(glm::abs(steps->alongX), glm::abs(steps->alongY)));
        }
    }
    return finest;
}

Batcher::Fill Batcher::Filled(std::span<const Rect> within) const {
    const Rect screen{Vec2(0), m_screenSize};
    Fill fill;
    std::vector<Vec2> polygon;
    std::vector<Vec2> clipped;
    for (const Batch& batch : Batches()) {
        for (const Rect& part : within) {
            const Rect box = batch.scissor.Intersection(part).Intersection(screen);
            if (!HasSomeArea(box)) {
                continue;
            }
            double pixels = 0;
            for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
                polygon.clear();
                for (std::size_t i = 0; i < 3; ++i) {
                    polygon.push_back(m_vertices[batch.indices[first + i]].position);
                }
                CutToRect(polygon, box, clipped);
                double twice = 0;
                for (std::size_t i = 0; i < polygon.size(); ++i) {
                    const Vec2 a = polygon[i];
                    const Vec2 b = polygon[(i + 1) % polygon.size()];
                    twice += double{a.x} * b.y - double{b.x} * a.y;
                }
                pixels += std::abs(twice) / 2;
            }
            fill.pixels += pixels;
            if (batch.picture != nullptr || batch.glyphs != nullptr) {
                fill.textured += pixels;
            }
        }
    }
    return fill;
}

Batcher::Cells Batcher::CellsUnder(const Rect& rect) const {
    constexpr int last = Batch::GridSize - 1;
    const Vec2 cellsPerPixel = Vec2(Batch::GridSize) / m_screenSize;
    const glm::ivec2 low = glm::clamp(glm::ivec2(rect.min * cellsPerPixel), 0, last);
    const glm::ivec2 high = glm::clamp(glm::ivec2(rect.max * cellsPerPixel), 0, last);
    return {low.y, high.y, (~0ULL << low.x) & (~0ULL >> (last - high.x))};
}

bool Batcher::CanShare(const Batch& batch, const Shape& shape, const Rect& bounds, int level) const {
    if (shape.texture == nullptr || IsGlyphs(shape.texture)) {
        return Holds(batch, shape.texture);
    }
    const Vec2 share = bounds.Size() / m_screenSize;
    const bool small = share.x * share.y < SmallPicture;
    const bool fitsWithGlyphs = batch.glyphs == nullptr || small;
    // A small shape that one level would do for may join a batch for which the GPU chooses the level anyway: it
    // takes the same level there, and a draw call of its own would cost more than it saves.
    const bool sameLevel = batch.level == level || (batch.level < 0 && small);
    return fitsWithGlyphs &&
           ((Holds(batch, shape.texture) && sameLevel) || (batch.picture == nullptr && batch.glyphs != nullptr));
}

Batch& Batcher::BatchFor(const Shape& shape, const Rect& bounds, int level) {
    const bool unclipped = Encloses(shape.clip, bounds);
    Batch* earliest = nullptr;
    for (std::size_t i = m_batchCount; i-- > 0;) {
        Batch& batch = m_batches[i];
        const bool sameClip = batch.scissor == shape.clip || (unclipped && Encloses(batch.scissor, bounds));
        if (sameClip && CanShare(batch, shape, bounds, level) && (earliest == nullptr || Holds(batch, shape.texture))) {
            earliest = &batch;
        }
        if (Overlaps(batch)) {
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
    batch.level = -1;
    batch.scissor = shape.clip;
    batch.finestStep = Vec2(std::numeric_limits<float>::infinity());
    batch.indices.clear();
    batch.areas.clear();
    batch.areaIndices.clear();
    batch.covered.fill(0);
    return batch;
}

} // namespace Vektal
