/*
 * Turns marked-up text into placed glyphs. The constructor parses the text into spans, shapes
 * these into one list of items in text order and marks where lines may begin. Items are measured
 * in ems, so one shaping serves whatever size is tried. `Place` picks a size, wraps at it and
 * writes pixel positions into the items; the bounds, the caret and `PictureRect` have meaning only
 * after it. `Measure` wraps at the style's own size and changes nothing.
 */
#include "engine/Text/TextLayout.h"

#include "engine/Text/Font.h"
#include "engine/Util/Strings.h"

namespace Vektal {
namespace {

/// In ems.
constexpr float PictureHeight = 1.15f;
constexpr float PictureGap = 0.06f;
/// Keeps rounding from wrapping a text in a rectangle of just its preferred size; in pixels.
constexpr float Tolerance = 0.01f;
constexpr int FitSteps = 8;
constexpr float SmallestSize = 1;

/// Chinese and Japanese, where a line may break between any two characters.
bool IsIdeographic(char32_t character) {
    return (character >= U'\u2e80' && character <= U'\u9fff') || (character >= U'\uff00' && character <= U'\uffef');
}

bool ClingsToPrevious(char32_t character) {
    return std::u32string_view(U"!?:;%»、。！？：）」』ー").find(character) != std::u32string_view::npos;
}

// The share of the free space that goes before the text: 0, 0.5 or 1, which rests on the order of
// the enum.
float Fraction(TextAlign align) {
    return static_cast<float>(align) / 2;
}

float Fraction(VerticalAlign align) {
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float margin)
    : m_style(style), m_margin(margin), m_spans(Markup::Parse(text, style.size, style.richText)), m_size(style.size) {
    for (std::size_t i = 0; i < m_spans.size(); ++i) {
        Shape(text, i);
    }
    // Needs all spans shaped, as a break depends on the character before, which may lie in another
    // span.
    FindBreaks(text);
}

void TextLayout::Shape(std::string_view text, std::size_t spanIndex) {
    const TextSpan& span = m_spans[spanIndex];
    const float scale = span.style.scale;
    if (span.kind == TextSpan::Kind::LineBreak) {
        m_items.push_back({.span = spanIndex, .offset = span.offset, .isSpace = true});
    } else if (span.kind == TextSpan::Kind::Picture) {
        // The sprite's aspect ratio sets the width: a square one takes 1.15 + 2 * 0.06 = 1.27 ems.
        const float width = PictureHeight * span.sprite.Size().x / span.sprite.Size().y + 2 * PictureGap;
        m_items.push_back({.span = spanIndex, .offset = span.offset, .advance = width * scale});
    } else {
        const FontWeight font = span.style.bold ? FontWeight::Black : m_style.font;
        for (const ShapedGlyph& glyph : Font::Of(font).Shape(text.substr(span.offset, span.length))) {
            const std::size_t offset = span.offset + glyph.cluster;
            m_items.push_back({spanIndex, offset, font, glyph.index, glyph.advance * scale, glyph.offset * scale,
                               Strings::Blanks.find(text[offset]) != std::string_view::npos});
        }
    }
}

void TextLayout::FindBreaks(std::string_view text) {
    constexpr std::size_t longestCharacter = 4;
    char32_t previous = 0;
    for (Item& item : m_items) {
        const char32_t character = Strings::ToCodePoints(text.substr(item.offset, longestCharacter)).front();
        // In "a b" and "a-b" the b may start a line. A space may not, so it stays behind on the
        // line before.
        item.canStartLine =
            !item.isSpace && !ClingsToPrevious(character) &&
            (previous == U' ' || previous == U'-' || IsIdeographic(previous) || IsIdeographic(character));
        previous = character;
    }
}

TextLayout::Wrapping TextLayout::Wrap(float width, float size) const {
    // At size 48 and with a margin of 0.1, a width of 480 leaves about 9.8 ems.
    const float room =
        m_style.wrap && width > 0 ? (width + Tolerance) / size - 2 * m_margin : std::numeric_limits<float>::max();
    Wrapping wrapping;
    std::size_t first = 0;
    std::size_t lastBreak = 0;
    float used = 0;
    const auto endLine = [&](std::size_t end) {
        const Line& line = wrapping.lines.emplace_back(MakeLine(first, end));
        wrapping.ems = {std::max(wrapping.ems.x, line.width + 2 * m_margin), wrapping.ems.y + line.height};
        first = lastBreak = end;
        used = 0;
    };
    for (std::size_t i = 0; i < m_items.size();) {
        const Item& item = m_items[i];
        lastBreak = item.canStartLine ? i : lastBreak;
        used += item.advance;
        if (SpanOf(item).kind == TextSpan::Kind::LineBreak) {
            endLine(++i);
        } else if (used > room && !item.isSpace && i > first) {
            // Without a break since the line began, the line must end inside a word. `i > first`
            // gives such a line at least one item, so one wider than the room can't stall the
            // loop.
            wrapping.splitsWord = wrapping.splitsWord || lastBreak == first;
            // Items from the last break on are measured again in the next line. With room for 4
            // letters, "aa bb" overflows at index 4 and its second line starts at index 3.
            i = lastBreak > first ? lastBreak : i;
            endLine(i);
        } else {
            ++i;
        }
    }
    // Also gives an empty text, or one that ends in a line break, its empty last line.
    endLine(m_items.size());
    return wrapping;
}

TextLayout::Line TextLayout::MakeLine(std::size_t first, std::size_t end) const {
    Line line{first, end};
    float pen = 0;
    float scale = first == end ? 1 : 0;
    for (const Item& item : Items().subspan(first, end - first)) {
        pen += item.advance;
        // Spaces count only once something follows them, so those at the end add no width.
        line.width = item.isSpace ? line.width : pen;
        scale = std::max(scale, SpanOf(item).style.scale);
    }
    line.height = scale * m_style.lineSpacing;
    return line;
}

float TextLayout::BestSize(Vec2 room) const {
    // The space above the first line and below the last holds no ink.
    const float leading = m_style.lineSpacing - 1;
    const auto fits = [&](float size) {
        const Wrapping wrapping = Wrap(room.x, size);
        return (room.x <= 0 || wrapping.ems.x * size <= room.x + 2 * Tolerance) &&
               (room.y <= 0 || (wrapping.ems.y - leading) * size <= room.y + Tolerance) &&
               (!wrapping.splitsWord || size <= m_style.minSize);
    };
    if (!m_style.bestFit || fits(m_style.size)) {
        return m_style.size;
    }
    // `high` is known not to fit, and `low` is returned untested if no middle size fits.
    float low = SmallestSize;
    float high = m_style.size;
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

Vec2 TextLayout::Measure(float width) const {
    return m_items.empty() ? Vec2(0) : Wrap(width, m_style.size).ems * m_style.size;
}

void TextLayout::Place(const Rect& area) {
    m_size = BestSize(area.Size());
    const Wrapping wrapping = Wrap(area.Size().x, m_size);
    const Vec2 size = wrapping.ems * m_size;
    // Negative where the text is larger than the area: centred text then sticks out equally on
    // both sides.
    const Vec2 slack = area.Size() - size;
    const Vec2 topLeft(area.min.x + slack.x * Fraction(m_style.align),
                       area.max.y - slack.y * Fraction(m_style.verticalAlign));
    m_bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    m_lineCount = static_cast<int>(wrapping.lines.size());
    m_splitsWord = wrapping.splitsWord;

    float top = topLeft.y;
    for (const Line& line : wrapping.lines) {
        const float bottom = top - line.height * m_size;
        // Capitals and digits are centred in their line, which is what looks centred on a button.
        const float baseline = (top + bottom - CapHeight * m_size * line.height / m_style.lineSpacing) / 2;
        // Aligns the line within the block. In a block of 10.2 ems with margins of 0.1, a centred
        // line of 6 starts at 0.1 + (10 - 6) / 2 = 2.1 ems.
        float x =
            topLeft.x + (m_margin + (wrapping.ems.x - 2 * m_margin - line.width) * Fraction(m_style.align)) * m_size;
        const float right = x + line.width * m_size;
        for (Item& item : std::span(m_items).subspan(line.first, line.end - line.first)) {
            item.pen = Vec2(x, baseline) + item.shift * m_size;
            item.box = {{x, bottom}, {x + item.advance * m_size, top}};
            item.hangs = item.isSpace && x > right - Tolerance;
            x = item.box.max.x;
        }
        // Each line overwrites it, so the last one's end remains, trailing spaces included.
        m_endCaret = {{x, bottom}, {x, top}};
        top = bottom;
    }
}

Rect TextLayout::PictureRect(const Item& item) const {
    const float em = EmOf(item);
    return Rect::FromCenter({item.box.Center().x, item.pen.y + CapHeight * em / 2},
                            {item.box.Size().x - 2 * PictureGap * em, PictureHeight * em});
}

} // namespace Vektal
