#pragma once

#include "engine/Text/Markup.h"
#include "engine/Text/TextStyle.h"

#include <span>

namespace Vektal {

/// A shaped text, and the places of its glyphs in a rectangle. Lengths are reference pixels unless they say ems, which
/// are multiples of the text's size. It needs no GPU.
class TextLayout {
public:
    /// Of a capital letter, in ems.
    static constexpr float CapHeight = 0.73f;

    /// A glyph, a picture or a line break.
    struct Item {
        std::size_t span = 0;
        /// Its first byte in the text.
        std::size_t offset = 0;
        FontWeight font = FontWeight::Black;
        unsigned glyph = 0;
        /// These two are in ems.
        float advance = 0;
        Vec2 shift{0};
        bool isSpace = false;
        bool canStartLine = false;

        /// Where `Place` put it: its start on the baseline, and its share of the line.
        Vec2 pen{0};
        Rect box;
        /// A space at the end of its line.
        bool hangs = false;
    };

    /// `margin`, in ems, is kept free at both ends of a line, for the outline.
    TextLayout(std::string_view text, const TextStyle& style, float margin);

    /// At the full size. A `width` of 0 is unbounded.
    [[nodiscard]] Vec2 Measure(float width) const;
    /// Along an axis where `area` is empty, the text is unbounded.
    void Place(const Rect& area);

    [[nodiscard]] std::span<const Item> Items() const { return m_items; }
    [[nodiscard]] const TextSpan& SpanOf(const Item& item) const { return m_spans[item.span]; }
    /// The size of its span, after best fit.
    [[nodiscard]] float EmOf(const Item& item) const { return m_size * SpanOf(item).style.scale; }
    [[nodiscard]] Rect PictureRect(const Item& item) const;
    [[nodiscard]] float Size() const { return m_size; }
    [[nodiscard]] int LineCount() const { return m_lineCount; }
    /// Whether a word had to be broken across lines, which best fit does only at its smallest size.
    [[nodiscard]] bool SplitsWord() const { return m_splitsWord; }
    [[nodiscard]] Rect Bounds() const { return m_bounds; }
    /// Where the caret stands after the last character.
    [[nodiscard]] Rect EndCaret() const { return m_endCaret; }

private:
    /// In ems; the width leaves out trailing spaces.
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
    };
    struct Wrapping {
        std::vector<Line> lines;
        Vec2 ems{0};
        bool splitsWord = false;
    };

    void Shape(std::string_view text, std::size_t spanIndex);
    void FindBreaks(std::string_view text);
    [[nodiscard]] Wrapping Wrap(float width, float size) const;
    [[nodiscard]] Line MakeLine(std::size_t first, std::size_t end) const;
    [[nodiscard]] float BestSize(Vec2 room) const;

    TextStyle m_style;
    float m_margin;
    std::vector<TextSpan> m_spans;
    std::vector<Item> m_items;
    float m_size;
    int m_lineCount = 0;
    bool m_splitsWord = false;
    Rect m_bounds;
    Rect m_endCaret;
};

} // namespace Vektal
