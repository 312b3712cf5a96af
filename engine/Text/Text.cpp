/*
 * Shows a text, literal or looked up by id, and answers questions about where its parts lie.
 * GetText refreshes the looked-up string, Shaped builds a layout from it and the style, and Layout
 * places that in the node's rectangle; each step is redone only when what it depends on has
 * changed. Layouts are in pixels, so points and rectangles are divided by the units per pixel on
 * the way in and multiplied on the way out. Draw lays the shadow, the outline and the letters over
 * each other in that order.
 */
#include "engine/Text/Text.h"

#include "engine/Core/LayoutRevision.h"
#include "engine/Data/Fields.h"
#include "engine/Text/GlyphAtlas.h"
#include "engine/Text/TextLayout.h"

namespace Vektal {
namespace {

/// In ems from the baseline.
constexpr float UnderlineTop = -0.1f;
// At 50 pixels to the em, the line runs from 5 to 9 pixels below the baseline.
constexpr float UnderlineBottom = -0.18f;

Rect Scaled(const Rect& rect, float scale) {
    return {rect.min * scale, rect.max * scale};
}

/// `colorOf` gives an item's colour; `outline` is in ems.
void DrawUnderlines(DrawList& list, const TextLayout& layout, Vec2 offset, float outline, const auto& colorOf) {
    for (const TextLayout::Item& item : layout.Items()) {
        if (layout.SpanOf(item).style.underline && !item.hangs) {
            const float em = layout.EmOf(item);
            const Vec2 low(item.box.min.x, item.pen.y + UnderlineBottom * em);
            const Vec2 high(item.box.max.x, item.pen.y + UnderlineTop * em);
            list.Quad({}, {low + offset - outline * em, high + offset + outline * em}, colorOf(item));
        }
    }
}

const GlyphAtlas::Glyph* InkOf(const TextLayout& layout, const TextLayout::Item& item) {
    // Tested before the atlas is asked, so that spaces, pictures and line breaks never request a
    // glyph.
    if (item.isSpace || layout.SpanOf(item).kind != TextSpan::Kind::Characters) {
        return nullptr;
    }
    const GlyphAtlas::Glyph& glyph = GlyphAtlas::Instance().Get(item.font, item.glyph);
    return glyph.page != nullptr ? &glyph : nullptr;
}

// The setter writes straight into the style and announces nothing; Shaped notices the change by
// comparing the whole style with its cached copy.
template <class Value>
void AddStyleField(Fields<Text>& fields, std::string_view name, Value TextStyle::* member) {
    fields.Property(
        name, [member](const Text& text) { return text.Style().*member; },
        [member](Text& text, Value value) { text.Style().*member = value; });
}

} // namespace

/// The layout, and what it was made from.
struct Text::Cache {
    // Shaped fills the members in this order, up to the layout, so a new one must not be put
    // between them without changing that call.
    std::string text;
    TextStyle style;
    float outline = 0;
    TextLayout layout;
    // Where the layout was last placed. It is empty after each rebuild, which makes Layout place
    // the new one.
    std::optional<Rect> area;
};

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>();
    fields.Property("text", &Text::GetText, &Text::SetText);
    fields.Property(
        "id", [](const Text& text) { return text.m_id; }, [](Text& text, TextId id) { text.SetId(std::move(id.id)); });
    AddStyleField(fields, "font", &TextStyle::font);
    AddStyleField(fields, "size", &TextStyle::size);
    AddStyleField(fields, "minSize", &TextStyle::minSize);
    AddStyleField(fields, "lineSpacing", &TextStyle::lineSpacing);
    AddStyleField(fields, "align", &TextStyle::align);
    AddStyleField(fields, "verticalAlign", &TextStyle::verticalAlign);
    AddStyleField(fields, "wrap", &TextStyle::wrap);
    AddStyleField(fields, "bestFit", &TextStyle::bestFit);
    AddStyleField(fields, "richText", &TextStyle::richText);
    fields.Add("outline", &Text::m_outline);
    fields.Add("outlineColor", &Text::m_outlineColor);
    fields.Add("shadow", &Text::m_shadow);
    fields.Add("shadowColor", &Text::m_shadowColor);
    fields.Add("gradient", &Text::m_gradient);
}

// Defined here, where Cache is complete, because the pointer to it must be able to delete it.
Text::Text() = default;
Text::~Text() = default;

const std::string& Text::GetText() const {
    // An unset revision differs from every number, so resetting it forces a new lookup at the next
    // call.
    if (!m_id.id.empty() && m_termsRevision != Terms::Revision()) {
        m_termsRevision = Terms::Revision();
        m_text = m_id.Get(m_parameters);
    }
    return m_text;
}

void Text::SetText(std::string_view text) {
    if (m_text != text) {
        m_text = text;
        LayoutRevision::Advance();
    }
    // Also when the text is the same, since it must stop following its term.
    m_id.id.clear();
}

std::string Text::PlainText() const {
    return m_style.richText ? Markup::Strip(GetText()) : GetText();
}

void Text::SetId(std::string id) {
    // No id leaves a literal text alone, so that data may give both fields in any order.
    if (!m_id.id.empty()) {
        // This came from the old term, and would otherwise remain as a literal text if the new id
        // is empty.
        m_text.clear();
    }
    m_id.id = std::move(id);
    m_termsRevision.reset();
    LayoutRevision::Advance();
}

void Text::SetParameter(const std::string& name, std::string value) {
    m_parameters[name] = std::move(value);
    // The terms are unchanged, but the string must be filled again with the new value.
    m_termsRevision.reset();
    LayoutRevision::Advance();
}

void Text::SetOutline(float width, Color color) {
    m_outline = width;
    m_outlineColor = color;
}

void Text::SetShadow(Vec2 offset, Color color) {
    m_shadow = offset;
    m_shadowColor = color;
}

float Text::OutlineWidth() const {
    // An outline of 4 at size 40 is 0.1 em; one of 12 would be 0.3 and is cut to 0.2, the room
    // that the glyph fields have. A size of 0 gives no outline and avoids the division.
    return m_style.size > 0 ? std::min(m_outline / m_style.size, GlyphAtlas::MaxOutline) : 0;
}

TextLayout& Text::Shaped() const {
    // Fetched first, as this may renew the string that the cache is compared with. A rebuild
    // destroys the old layout, so references to it must not be kept across a change.
    const std::string& text = GetText();
    if (!m_cache || m_cache->text != text || m_cache->style != m_style || m_cache->outline != m_outline) {
        m_cache = std::make_unique<Cache>(text, m_style, m_outline, TextLayout(text, m_style, OutlineWidth()));
    }
    return m_cache->layout;
}

const TextLayout& Text::Layout(float unitsPerPixel) const {
    TextLayout& layout = Shaped();
    // A rectangle 200 units wide at 0.5 units per pixel is placed as 400 pixels. There is one
    // layout for all callers: asking with another scale moves the items that an earlier reference
    // sees.
    if (const Rect area = Scaled(GetNode()->LocalRect(), 1 / unitsPerPixel); m_cache->area != area) {
        m_cache->area = area;
        layout.Place(area);
    }
    return layout;
}

Vec2 Text::PreferredSize(float width) const {
    const float unit = UnitsPerPixel();
    // Measured without placing, so the node's rectangle has no say in it.
    return Shaped().Measure(width / unit) * unit;
}

float Text::FittedSize() const {
    return Layout(UnitsPerPixel()).Size();
}

int Text::LineCount() const {
    return Layout(UnitsPerPixel()).LineCount();
}

bool Text::SplitsWord() const {
    return Layout(UnitsPerPixel()).SplitsWord();
}

Rect Text::LocalBounds(float unitsPerPixel) const {
    const Rect rect = GetNode()->LocalRect();
    // A node without size along either axis has no usable rectangle, and its lines stand in for
    // it.
    return rect.Size().x > 0 && rect.Size().y > 0 ? rect : Scaled(Layout(unitsPerPixel).Bounds(), unitsPerPixel);
}

Rect Text::LineBounds(float unitsPerPixel) const {
    return Scaled(Layout(unitsPerPixel).Bounds(), unitsPerPixel);
}

std::optional<std::string> Text::LinkAt(Vec2 worldPoint) const {
    const float unit = UnitsPerPixel();
    const TextLayout& layout = Layout(unit);
    const Vec2 point = GetNode()->WorldToLocal(worldPoint) / unit;
    for (const TextLayout::Item& item : layout.Items()) {
        if (const std::string& link = layout.SpanOf(item).style.link; !link.empty() && item.box.Contains(point)) {
            return link;
        }
    }
    return std::nullopt;
}

Rect Text::CaretRect(std::size_t offset) const {
    const float unit = UnitsPerPixel();
    const TextLayout& layout = Layout(unit);
    // Relies on the items being sorted by offset. An offset inside a tag goes to the next item: in
    // "a<b>c", offset 2 gives the caret before "c". Behind the last item it is the end caret.
    const auto item = std::ranges::lower_bound(layout.Items(), offset, {}, &TextLayout::Item::offset);
    return Scaled(item == layout.Items().end() ? layout.EndCaret()
                                               : Rect{item->box.min, {item->box.min.x, item->box.max.y}},
                  unit);
}

std::size_t Text::OffsetAt(Vec2 localPoint) const {
    const float unit = UnitsPerPixel();
    const TextLayout& layout = Layout(unit);
    const Vec2 point = localPoint / unit;
    // The nearest line first, then the nearest place in it.
    const auto distance = [&](const Rect& box) {
        // Pairs compare their first parts first, so the horizontal distance decides only between
        // boxes at the same height. It is taken from the left edges: with edges at 10 and 20, a
        // point at 16 picks the second item.
        return std::pair(std::abs(box.Center().y - point.y), std::abs(box.min.x - point.x));
    };
    std::size_t offset = GetText().size();
    // The end of the text is the first candidate, so an empty text gives 0. On a tie the earlier
    // candidate stays.
    auto nearest = distance(layout.EndCaret());
    for (const TextLayout::Item& item : layout.Items()) {
        if (distance(item.box) < nearest) {
            nearest = distance(item.box);
            offset = item.offset;
        }
    }
    return offset;
}

void Text::Draw(DrawList& list) const {
    if (GetText().empty()) {
        return;
    }
    const TextLayout& layout = Layout(list.UnitsPerPixel());
    // Items are in pixels: this scales them to the node's units, then takes them into the world.
    list.SetSpace(GetNode()->WorldTransform() * Affine::From(Vec2(0), 0, Vec2(list.UnitsPerPixel())));
    // Its colour is the letters' alone: the outline and the pictures only fade with it.
    list.SetTint(Color::White().WithAlpha(Alpha()));
    if (m_shadow != Vec2(0)) {
        // The offset is meant for the full size and shrinks with best fit: 4 at size 40 becomes 2
        // when the text is fitted to 20.
        DrawBacking(list, layout, m_shadow * layout.Size() / m_style.size, m_shadowColor.value_or(m_outlineColor));
    }
    if (m_outline > 0) {
        DrawBacking(list, layout, Vec2(0), m_outlineColor);
    }
    DrawFace(list, layout);
}

void Text::DrawBacking(DrawList& list, const TextLayout& layout, Vec2 offset, Color color) const {
    for (const TextLayout::Item& item : layout.Items()) {
        if (const GlyphAtlas::Glyph* glyph = InkOf(layout, item)) {
            const float em = layout.EmOf(item);
            // The shadow is grown by the outline's width as well, so it has the shape of the
            // outlined letters. Pictures have no ink here and cast none.
            GlyphQuad quad = glyph->Quad(item.pen + offset, em, OutlineWidth() * em);
            quad.top = quad.bottom = color;
            list.Glyph(*glyph->page, quad);
        }
    }
    DrawUnderlines(list, layout, offset, OutlineWidth(), [&](const TextLayout::Item& /*item*/) { return color; });
}

void Text::DrawFace(DrawList& list, const TextLayout& layout) const {
    const auto colorOf = [&](const TextLayout::Item& item) {
        // Alpha is taken out because the list's tint carries it already; left in, it would fade
        // the letters twice.
        return layout.SpanOf(item).style.color.value_or(GetColor().WithAlpha(1));
    };
    for (const TextLayout::Item& item : layout.Items()) {
        const TextSpan& span = layout.SpanOf(item);
        if (span.kind == TextSpan::Kind::Picture) {
            list.Quad(span.sprite, layout.PictureRect(item));
        } else if (const GlyphAtlas::Glyph* glyph = InkOf(layout, item)) {
            const float em = layout.EmOf(item);
            const auto shade = [&](float y) {
                // 0 at the height of the capitals and 1 on the baseline. The quad reaches beyond
                // both with its margin, so the gradient can be asked for depths below 0 or above
                // 1.
                const float depth = 1 - (y - item.pen.y) / (TextLayout::CapHeight * em);
                // A colour set by a tag is shown as it is, without the gradient.
                return span.style.color ? colorOf(item) : colorOf(item) * m_gradient.Evaluate(depth);
            };
            GlyphQuad quad = glyph->Quad(item.pen, em, 0);
            quad.bottom = shade(quad.rect.min.y);
            quad.top = shade(quad.rect.max.y);
            list.Glyph(*glyph->page, quad);
        }
    }
    // Underlines take the plain colour of their item, as one bar has no use for the depth within a
    // letter.
    DrawUnderlines(list, layout, Vec2(0), 0, colorOf);
}

} // namespace Vektal
