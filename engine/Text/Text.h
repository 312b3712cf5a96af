#pragma once

#include "engine/Render/Renderer.h"
#include "engine/Text/Terms.h"
#include "engine/Text/TextStyle.h"
#include "engine/Tween/Curve.h"

namespace Vektal {

class TextLayout;

/// A text in its node's rectangle, in the UI or the world; along an axis where the node has no size it is unbounded and
/// aligned on the node. It knows the tags `<b>`, `<u>`, `<color=#rrggbb>`, `<size=60>` or `<size=80%>`, `<link=id>`,
/// `<br>` and `<sprite name=Coin>` (a sprite id, or a name under "Icons/"). It is laid out only when drawn or measured.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text();
    ~Text() override;

    void Draw(DrawList& list) const override;
    [[nodiscard]] Rect LocalBounds(float unitsPerPixel) const override;
    /// What its lines take up in the node's space, also where they spill out of its rectangle.
    [[nodiscard]] Rect LineBounds(float unitsPerPixel) const;

    /// What it shows now, tags included.
    [[nodiscard]] const std::string& GetText() const;
    /// Shows this literal text from now on.
    void SetText(std::string_view text);
    /// The same without tags.
    [[nodiscard]] std::string PlainText() const;
    /// Empty while it shows a literal text.
    [[nodiscard]] const std::string& Id() const { return m_id.id; }
    /// Shows the term `id`, following the language.
    void SetId(std::string id);
    /// Fills "{name}" in its term.
    void SetParameter(const std::string& name, std::string value);

    [[nodiscard]] const TextStyle& Style() const { return m_style; }
    [[nodiscard]] TextStyle& Style() { return m_style; }
    [[nodiscard]] float FontSize() const { return m_style.size; }
    void SetFontSize(float size) { m_style.size = size; }
    /// `width` is in pixels at the full size, and at most a fifth of that.
    void SetOutline(float width, Color color);
    void SetOutlineColor(Color color) { m_outlineColor = color; }
    /// In pixels at the full size; 0 for none.
    [[nodiscard]] float Outline() const { return m_outline; }
    [[nodiscard]] Color OutlineColor() const { return m_outlineColor; }
    void SetShadow(Vec2 offset, Color color);
    /// From the top of each line to its bottom; it multiplies the colour.
    void SetGradient(Gradient gradient) { m_gradient = std::move(gradient); }

    /// What it needs at its full size, in the node's units, wrapped at `width` if that is above 0.
    [[nodiscard]] Vec2 PreferredSize(float width = 0) const;
    /// The size that best fit chose.
    [[nodiscard]] float FittedSize() const;
    [[nodiscard]] int LineCount() const;
    /// Whether a word is broken across two lines, as when it is too long for the width even at the smallest size.
    [[nodiscard]] bool SplitsWord() const;
    /// The id of the link at a world point.
    [[nodiscard]] std::optional<std::string> LinkAt(Vec2 worldPoint) const;
    /// Where the caret stands before byte `offset` of the text: a rectangle without width, in the node's space.
    [[nodiscard]] Rect CaretRect(std::size_t offset) const;
    /// The byte offset whose caret is nearest to a point in the node's space.
    [[nodiscard]] std::size_t OffsetAt(Vec2 localPoint) const;

private:
    struct Cache;

    [[nodiscard]] const TextLayout& Layout(float unitsPerPixel) const;
    [[nodiscard]] TextLayout& Shaped() const;
    /// In ems.
    [[nodiscard]] float OutlineWidth() const;
    void DrawBacking(DrawList& list, const TextLayout& layout, Vec2 offset, Color color) const;
    void DrawFace(DrawList& list, const TextLayout& layout) const;

    TextId m_id;
    Terms::Parameters m_parameters;
    mutable std::string m_text;
    /// The revision of the terms that `m_text` was looked up in.
    mutable std::optional<int> m_termsRevision;
    TextStyle m_style;
    float m_outline = 0;
    Color m_outlineColor{0.231f, 0.129f, 0.251f};
    Vec2 m_shadow{0};
    /// The outline's colour unless set.
    std::optional<Color> m_shadowColor;
    Gradient m_gradient;
    mutable std::unique_ptr<Cache> m_cache;
};

} // namespace Vektal
