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

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    /// Of its top left corner, from the pen, y up.
    glm::ivec2 bearing{0};
    std::vector<std::uint8_t> pixels;
};

/// One weight of the game's typeface. Opened on first use, and kept for the run.
class Font {
public:
    [[nodiscard]] static Font& Of(FontWeight weight);

    explicit Font(FontWeight weight);
    ~Font();

    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::string_view text) const;
    [[nodiscard]] GlyphCoverage Rasterize(unsigned glyph, int pixelsPerEm);

private:
    struct Libraries;

    std::string m_file;
    std::unique_ptr<Libraries> m_libraries;
};

} // namespace Vektal
