/*
 * Cuts a marked-up text into spans of one style each. Parse walks the source once and offers what
 * follows a '<' first to OpenTags, then to SpriteOf, then to the test for a line break; what none
 * of them takes goes in as a single character. A style tag leaves no span, but sets the style that
 * later spans copy. Offsets and lengths count bytes of the source, tags included, and Strip uses
 * them to cut the characters out again.
 */
#include "engine/Text/Markup.h"

#include "engine/Util/Strings.h"

namespace Vektal::Markup {
namespace {

constexpr float Percent = 100;

/// The tags that are open, innermost last. They need not be closed in order.
class OpenTags {
public:
    explicit OpenTags(float size) : m_size(size) {}

    /// False if `tag`, the text between the angle brackets, sets no style.
    bool Read(std::string_view tag) {
        if (tag.starts_with('/')) {
            // Searched from the innermost tag outwards, so that "</color>" ends the colour opened
            // last, even with a "<b>" opened after it.
            const auto open = std::ranges::find(m_tags.rbegin(), m_tags.rend(), tag.substr(1), &Tag::name);
            if (open == m_tags.rend()) {
                return false;
            }
            m_tags.erase(std::next(open).base());
            return true;
        }
        const std::size_t equals = std::min(tag.find('='), tag.size());
        const Tag parsed{tag.substr(0, equals), Strings::TrimView(tag.substr(equals), "=\"'")};
        // Tried on a scratch style first: a tag with an unusable value is not kept, and its text
        // stays as characters.
        SpanStyle trial;
        if (!Apply(parsed, trial)) {
            return false;
        }
        m_tags.push_back(parsed);
        return true;
    }

    [[nodiscard]] SpanStyle Style() const {
        SpanStyle style;
        // Replayed from the outermost in, so an inner colour wins, and the outer one returns once
        // that is closed.
        for (const Tag& tag : m_tags) {
            Apply(tag, style);
        }
        return style;
    }

private:
    // Both are views into the source text, which must outlive the open tags.
    struct Tag {
        std::string_view name;
        std::string_view value;
    };

    bool Apply(const Tag& tag, SpanStyle& style) const {
        if (tag.name == "b") {
            style.bold = true;
        } else if (tag.name == "u") {
            style.underline = true;
        } else if (tag.name == "link") {
            style.link = tag.value;
        } else if (tag.name == "color") {
            style.color = Color::Parse(tag.value);
            return style.color.has_value();
        } else if (tag.name == "size") {
            const float number = Strings::ParseFloat(Strings::TrimView(tag.value, "%")).value_or(0);
            // With an own size of 40, "60" gives 1.5 and "80%" gives 0.8. Nested sizes replace
            // each other and do not multiply.
            style.scale = number / (tag.value.ends_with('%') ? Percent : m_size);
            return number > 0;
        } else {
            return false;
        }
        return true;
    }

    float m_size;
    std::vector<Tag> m_tags;
};

Sprite SpriteOf(std::string_view tag) {
    constexpr std::string_view prefix = "sprite name=";
    if (!tag.starts_with(prefix)) {
        return {};
    }
    const std::string_view name = Strings::TrimView(tag.substr(prefix.size()), "\"' ");
    const Sprite icon = Sprite::Find(fmt::format("Icons/{}", name));
    return icon ? icon : Sprite::Find(name);
}

} // namespace

std::vector<TextSpan> Parse(std::string_view text, float size, bool rich) {
    using enum TextSpan::Kind;
    std::vector<TextSpan> spans;
    OpenTags tags(size);
    SpanStyle style;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t close = rich && text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        const std::string_view tag = close != std::string_view::npos ? text.substr(at + 1, close - at - 1) : "";
        std::size_t length = tag.size() + 2;
        if (!tag.empty() && tags.Read(tag)) {
            style = tags.Style();
        } else if (Sprite sprite = SpriteOf(tag)) {
            spans.push_back({Picture, at, length, style, std::move(sprite)});
        } else if (tag == "br" || text[at] == '\n') {
            length = tag.empty() ? 1 : length;
            spans.push_back({LineBreak, at, length, style});
        } else {
            length = 1;
            // A style tag takes up bytes without adding a span, so a gap before this character
            // starts a new one: in "a<b>c" the first span ends at 1 and the next character is at
            // 4.
            if (spans.empty() || spans.back().kind != Characters || spans.back().offset + spans.back().length != at) {
                spans.push_back({Characters, at, 0, style});
            }
            ++spans.back().length;
        }
        at += length;
    }
    return spans;
}

std::string Strip(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : Parse(text, 1, true)) {
        if (span.kind == TextSpan::Kind::Characters) {
            plain += text.substr(span.offset, span.length);
        } else if (span.kind == TextSpan::Kind::LineBreak) {
            plain += '\n';
        }
    }
    return plain;
}

} // namespace Vektal::Markup
