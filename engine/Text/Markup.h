#pragma once

#include "engine/Render/Sprite.h"

#include <vector>

namespace Vektal {

/// What the tags around a stretch of text say.
struct SpanStyle {
    /// Times the text's own size.
    float scale = 1;
    std::optional<Color> color;
    bool bold = false;
    bool underline = false;
    /// Empty outside a link.
    std::string link;
};

/// A stretch of the source in one style: characters, or the tag of a line break or a picture.
struct TextSpan {
    enum class Kind { Characters, LineBreak, Picture };

    Kind kind = Kind::Characters;
    std::size_t offset = 0;
    std::size_t length = 0;
    SpanStyle style;
    Sprite sprite;
};

namespace Markup {

/// What looks like a tag but is none stays as characters, and so does every tag unless `rich`. `size` is the text's
/// own.
std::vector<TextSpan> Parse(std::string_view text, float size, bool rich);
std::string Strip(std::string_view text);

} // namespace Markup
} // namespace Vektal
