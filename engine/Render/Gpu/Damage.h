#pragma once

#include "engine/Core/Math.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Vektal {

/// Of a target that keeps its pixels from one frame to the next, the parts of the screen that a frame must draw anew:
/// where a shape that it draws is not the same as the one drawn in its place by the frame before, or where one came or
/// went. The rest of the screen holds already what the frame would draw there. A frame at rest, as a popup's panel
/// over a village where one figure walks, then draws only around that figure.
class Damage {
public:
    /// A few triangles of a shape, in the order drawn.
    struct Piece {
        /// The same only for triangles that draw the same pixels with the same texture.
        std::uint64_t key = 0;
        /// Around what of them is drawn; none where they are hidden, or clear and so draw nothing.
        Rect seen;
    };
    /// A shape of the frame, in the order drawn.
    struct Mark {
        /// The same only for shapes that draw the same pixels: their vertices, texture and its pixels on the GPU.
        std::uint64_t key = 0;
        /// Around what of it is drawn; none where it is hidden.
        Rect seen;
        /// Of its texture and its pixels, its clip and anything else that all its pieces are drawn with. Where it is
        /// the same as that of the shape in its place before, only the pieces that changed are drawn anew, as the
        /// one spark of many that moved; otherwise all of both shapes.
        std::uint64_t setting = 0;
        /// All it draws, in order; none where it is not known piece by piece.
        std::span<const Piece> pieces;
    };
    /// What a frame is drawn with besides its shapes. Where it changes, all of the screen is drawn anew.
    struct Setup {
        Vec2 size{0};
        Color background;
        /// Anything else that changes how shapes are drawn.
        std::uint64_t drawing = 0;
        bool operator==(const Setup&) const = default;
    };

    /// The most rectangles that a frame is drawn in; beyond them the nearest are joined. Each costs a draw call for
    /// each batch that it touches, while a few small moving things far apart, joined, would draw much between them.
    static constexpr std::size_t MostParts = 16;
    /// The share of the screen above which all of it is drawn, unless the parts hold less than that share of what the
    /// frame fills (see `FillShare`).
    static constexpr float WholeShare = 0.6f;
    /// Of all that the frame fills, each pixel as often as it is drawn over, the share that lies in those parts of the
    /// screen. Without a GPU each pixel filled costs, and what stands still outside them may be most of it, as a
    /// village under a drawer whose pane changes.
    using FillShare = std::function<float(std::span<const Rect> parts)>;

    /// The parts of the screen to draw anew for the frame of those shapes, in whole pixels and apart from each other,
    /// none where nothing changed; the whole screen where the target holds nothing to go by. Keeps the shapes for the
    /// next frame.
    std::span<const Rect> Find(std::span<const Mark> marks, const Setup& setup, const FillShare& fillShare = {});
    /// The next frame draws all of the screen, as after the target's pixels were made anew or drawn over.
    void Forget() { m_setup.reset(); }
    /// Of the last frame found.
    [[nodiscard]] std::span<const Rect> Parts() const { return m_parts; }
    /// The share of the screen in `Parts`.
    [[nodiscard]] float Share() const;

private:
    /// A mark of the last frame, with its pieces in `m_lastPieces`.
    struct Kept {
        std::uint64_t key = 0;
        Rect seen;
        std::uint64_t setting = 0;
        std::size_t firstPiece = 0;
        std::size_t pieceCount = 0;
    };

    void Add(const Rect& seen);
    void Whole();

    std::optional<Setup> m_setup;
    std::vector<Kept> m_last;
    std::vector<Piece> m_lastPieces;
    std::vector<Rect> m_parts;
};

} // namespace Vektal
