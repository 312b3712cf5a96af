#pragma once

#include "engine/Core/Enum.h"
#include "engine/Core/Math.h"

namespace Vektal {

enum class FontWeight { Black, ExtraBold };
DESCRIBE_ENUM(FontWeight, Black, ExtraBold);

enum class TextAlign { Left, Center, Right };
DESCRIBE_ENUM(TextAlign, Left, Center, Right);

enum class VerticalAlign { Top, Middle, Bottom };
DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom);

/// All that decides where a text's glyphs go. Sizes are reference pixels, in the world too.
struct TextStyle {
    FontWeight font = FontWeight::Black;
    float size = 48;
    /// With `bestFit`, the size below which words are broken rather than shrunk. It shrinks further only if it must.
    float minSize = 20;
    /// From baseline to baseline, in sizes.
    float lineSpacing = 1.2f;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shrinks the text until it fits its rectangle.
    bool bestFit = true;
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Vektal
