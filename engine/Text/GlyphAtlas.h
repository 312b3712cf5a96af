#pragma once

#include "engine/Render/DrawList.h"
#include "engine/Render/Texture.h"
#include "engine/Text/TextStyle.h"

#include <unordered_map>

namespace Vektal {

/// The glyphs drawn so far in this run, as signed distance fields: one picture of each serves every size, and its
/// outline is the same picture cut further out.
class GlyphAtlas {
public:
    /// The widest outline that the fields have room for, in ems.
    static constexpr float MaxOutline = 0.2f;

    struct Glyph {
        /// The quad for a pen at `pen`, with `em` units to the em, grown by `outline` units. The colours are left
        /// white.
        [[nodiscard]] GlyphQuad Quad(Vec2 pen, float em, float outline) const;

        /// Null for a glyph without ink.
        const Texture* page = nullptr;
        /// With its margin, in ems from the pen.
        Rect rect;
        Rect uv;
    };

    [[nodiscard]] static GlyphAtlas& Instance();
    const Glyph& Get(FontWeight weight, unsigned index);

private:
    Glyph Make(FontWeight weight, unsigned index);
    /// The first texel of a free place on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    std::vector<std::shared_ptr<Texture>> m_pages;
    glm::ivec2 m_cursor{0};
    int m_shelfHeight = 0;
};

} // namespace Vektal
