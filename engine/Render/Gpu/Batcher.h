#pragma once

#include "engine/Core/Math.h"
#include "engine/Render/Gpu/Damage.h"

#include <array>
#include <functional>
#include <optional>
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
/// Whether the vertex is of a glyph, which in a draw call of glyphs and a picture reads the glyphs' texture.
inline bool IsGlyph(const BatchVertex& vertex) {
    return vertex.shading.y > 0;
}

/// How far a triangle's texture coordinates move for a pixel's step along x and along y.
struct TextureSteps {
    Vec2 alongX;
    Vec2 alongY;
};
/// None for a triangle without area.
std::optional<TextureSteps> TextureStepsOf(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);

/// One step of a 64-bit hash: `value` taken into `hash`.
std::uint64_t HashStep(std::uint64_t hash, std::uint64_t value);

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
    /// Rectangles on the screen that hold all that it draws, a few triangles each.
    std::vector<Rect> areas;
    /// Of each of `areas`, where its triangles begin in `indices` and how many indices they take. Triangles that
    /// no area holds draw nothing on the screen.
    std::vector<std::array<std::uint32_t, 2>> areaIndices;
    /// A bit for each cell of a grid over the screen that one of them touches.
    std::array<std::uint64_t, GridSize> covered{};
    /// The one level of its picture that each of its picture's shapes would be sampled from, as the frame's
    /// `LevelTest` told of them; -1 where it told of none.
    int level = -1;
};

/// Gathers a frame's triangles into few draw calls. A shape joins an earlier batch with its texture when nothing drawn
/// in between overlaps it, which leaves the picture as it would be in strict order; failing that, a small picture
/// shares a batch with glyphs. What overlaps is judged a few triangles at a time, so that the glyphs of a text beside a
/// button, or sparks scattered round a picture, do not keep apart what lies between them. It keeps its memory between
/// frames.
///
/// Without a GPU every pixel filled costs, so what later opaque rectangles hide is left out first: a shape, or a
/// triangle of one, wholly under one is dropped, and an upright quad of plain colour or of a picture stretched over
/// them, as a scene's ground, the dimmer behind a popup or the middle of a framed panel under the cards on it, is cut
/// to the parts around them. A large picture that is opaque only along one side, as a scene's far layer along its
/// foot, hides with that band. The opaque quads of a framed panel are joined along its rows and columns into larger
/// rectangles that hide, less a margin at its outside where its picture may fade. The picture stays as it would be.
class Batcher {
public:
    /// Whether a texture is opaque over the whole of that part of it, in texture coordinates, and in what around it a
    /// filtered texel may take in.
    using OpaqueTest = std::function<bool(const Texture&, const Rect& uv)>;
    /// The one level of a picture that those triangles would be sampled from, if there is one.
    using LevelTest = std::function<std::optional<int>(const Texture&, std::span<const BatchVertex> vertices,
                                                       std::span<const std::uint32_t> indices)>;

    void BeginFrame(Vec2 screenSize);
    /// What is added from here on moves between batches as one, as long as the texture stays the same.
    void BeginShape(const Rect& clip);
    /// The caller fills in the vertices before the next call.
    std::span<BatchVertex> Add(const Texture* texture, std::size_t vertexCount, std::span<const std::uint16_t> indices);
    void AddPlainRect(const Rect& rect, Color color);
    /// Leaves out what is hidden, where pictures are opaque as `opaque` says (without it only plain colour hides),
    /// and makes the batches. With `level`, a shape of a picture joins only a batch whose shapes of it are sampled
    /// from the same one level as its own, or from none, as it is: one turned, or drawn at another scale, would
    /// have the GPU choose a level for every pixel of all of them.
    void EndFrame(const OpaqueTest& opaque = {}, const LevelTest& level = {});
    /// Whether `EndFrame` leaves out what is hidden; it does unless told otherwise.
    void SetHiding(bool hiding) { m_hiding = hiding; }

    [[nodiscard]] std::span<const BatchVertex> Vertices() const { return m_vertices; }
    [[nodiscard]] std::span<const Batch> Batches() const { return std::span(m_batches).first(m_batchCount); }
    /// The pictures of what was left out wholly, once for each. Hidden only by what stands in front of them, they are
    /// as much in use as those drawn.
    [[nodiscard]] std::span<const Texture* const> LeftOut() const { return m_leftOut; }
    /// The pixels that the batches fill, each as often as it is drawn over, and those of them that pictures or glyphs
    /// fill: what costs a renderer without a GPU.
    struct Fill {
        double pixels = 0;
        double textured = 0;
    };
    /// Within those rectangles of the screen, the parts that the frame drew anew.
    [[nodiscard]] Fill Filled(std::span<const Rect> within) const;

    /// A shape of the frame, as the frame after it tells whether it drew the same.
    struct Drawn {
        const Texture* texture = nullptr;
        /// Of its vertices, its triangles, its clip and its texture, and of whether the frame leaves out what is
        /// hidden.
        std::uint64_t content = 0;
        /// Around what of it is drawn, within its clip and the screen; none where all of it is hidden.
        Rect seen;
        /// Of its clip, its texture and whether the frame leaves out what is hidden.
        std::uint64_t setting = 0;
        /// Its triangles a few at a time, in order, each keyed by its vertices alone; none seen where all of them are
        /// clear, and so draw nothing, or hidden.
        std::span<const Damage::Piece> pieces;
    };
    /// Each shape of the frame, in the order they are drawn in, those left out wholly too.
    [[nodiscard]] std::span<const Drawn> Shapes() const { return m_drawn; }

private:
    struct Cells {
        int firstRow = 0;
        int lastRow = 0;
        std::uint64_t columns = 0;
    };
    /// What one renderer's run of one texture added, as it waits for the end of the frame.
    struct Shape {
        const Texture* texture = nullptr;
        Rect clip;
        /// On the screen, before the clip.
        Rect bounds;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        /// In `m_indices`.
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool hidden = false;
        /// See `Drawn::content`.
        std::uint64_t content = 0;
        /// See `Drawn::setting`.
        std::uint64_t setting = 0;
        /// In `m_drawnPieces`.
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
    };
    /// A shape that is one upright rectangle of one colour, with its texture coordinates at its corners.
    struct Upright {
        Rect rect;
        /// At `rect.min`, and their change along x and y over the whole of it.
        Vec2 uv;
        Vec2 uvAlongX;
        Vec2 uvAlongY;
        Vec2 shading;
        std::array<std::uint8_t, 4> color;
    };

    void Flush();
    /// Puts the pieces of the shape being added into `m_drawnPieces`, and returns the key of all of them.
    std::uint64_t AddPieces(std::uint64_t setting);
    void Hide(const OpaqueTest& opaque);
    /// Whether the shape is quads alone, numbered in the order they were added.
    [[nodiscard]] static bool IsQuads(const Shape& shape);
    /// The shape's quad of that number, if it is upright and of one colour.
    [[nodiscard]] std::optional<Upright> AsUpright(const Shape& shape, std::size_t quad) const;
    /// The part of the quad that is opaque, if there is one worth finding.
    [[nodiscard]] std::optional<Rect> OpaquePart(const Shape& shape, const Upright& upright,
                                                 const OpaqueTest& opaque) const;
    /// Of a large quad, the widest band along one of its sides that is opaque, if there is one.
    [[nodiscard]] std::optional<Rect> OpaqueBand(const Rect& rect,
                                                 const std::function<bool(const Rect&)>& isOpaque) const;
    /// Puts into `m_found` the rectangles on the screen that the shape hides whatever is under them.
    void FindCovers(const Shape& shape, const OpaqueTest& opaque);
    void AddCover(const Rect& cover);
    /// Whether the covers found so far hide all of that part of the screen.
    [[nodiscard]] bool IsCovered(const Rect& seen) const;
    /// The cover that hides most of that part of the screen, if it hides enough to be worth cutting around.
    [[nodiscard]] const Rect* MostOf(const Rect& seen) const;
    [[nodiscard]] Rect BoundsOf(std::span<const std::uint32_t> indices) const;
    /// Leaves out of the shape the triangles that the covers hide, and cuts its quads that they hide much of to the
    /// parts around them.
    void LeaveOutCovered(Shape& shape);
    /// Adds to `m_kept` the triangles of what the covers leave of that part of the quad, cutting at most `cuts` times.
    void AddUncovered(const Upright& upright, const Rect& part, const Rect& clip, int& cuts);
    void Place(const Shape& shape, const LevelTest& level);
    [[nodiscard]] Cells CellsUnder(const Rect& rect) const;
    [[nodiscard]] Vec2 FinestStep(std::span<const std::uint32_t> indices) const;
    [[nodiscard]] bool CanShare(const Batch& batch, const Shape& shape, const Rect& bounds, int level) const;
    /// Puts into `m_pieces` rectangles that hold all that the shape draws, a few triangles each.
    void FindPieces(const Shape& shape, std::span<const std::uint32_t> indices);
    /// Whether something of the batch may be drawn on a pixel of one of `m_pieces`.
    [[nodiscard]] bool Overlaps(const Batch& batch) const;
    Batch& BatchFor(const Shape& shape, const Rect& bounds, int level);

    Vec2 m_screenSize{1};
    std::vector<BatchVertex> m_vertices;
    /// Those past the count are spare.
    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;

    const Texture* m_shapeTexture = nullptr;
    Rect m_shapeClip;
    std::size_t m_shapeStart = 0;
    std::vector<std::uint32_t> m_shapeIndices;
    std::vector<Shape> m_shapes;
    std::vector<std::uint32_t> m_indices;
    /// The opaque rectangles found so far as `Hide` goes from front to back.
    std::vector<Rect> m_covers;
    /// Those of the shape that `Hide` has come to, and the opaque parts of it that they are found from.
    std::vector<Rect> m_found;
    std::vector<Rect> m_joinedParts;
    std::vector<std::uint32_t> m_kept;
    std::vector<const Texture*> m_leftOut;
    std::vector<Drawn> m_drawn;
    std::vector<Damage::Piece> m_drawnPieces;
    /// Of the shape being placed, and where each begins in its indices and how many it takes.
    std::vector<Rect> m_pieces;
    std::vector<std::array<std::uint32_t, 2>> m_pieceIndices;
    bool m_hiding = true;
};

} // namespace Vektal
