#pragma once

#include "engine/Text/TextStyle.h"

#include <memory>
#include <vector>

namespace Vektal {

/// Lengths are in ems.
struct ShapedGlyph {
    unsigned index = 0;
    /// The byte of the text at which its character starts.
    std::size_t cluster = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// A straight piece of a glyph's outline, in ems from the pen.
struct GlyphEdge {
    Vec2 from{0};
    Vec2 to{0};
};

/// One weight of the game's typeface. Opened on first use, and kept for the run.
class Font {
public:
    [[nodiscard]] static Font& Of(FontWeight weight);

    explicit Font(FontWeight weight);
    ~Font();

    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::string_view text) const;
    /// Closed contours, with their curves flattened; none for a glyph without ink.
    [[nodiscard]] std::vector<GlyphEdge> Outline(unsigned glyph);

private:
    struct Libraries;

    std::string m_file;
    std::unique_ptr<Libraries> m_libraries;
};

} // namespace Vektal
