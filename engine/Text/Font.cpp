#include "engine/Text/Font.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"

#include <freetype/freetype.h>
#include <hb.h>

namespace Vektal {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

PerRun<std::map<FontWeight, Font>> fonts;

} // namespace

struct Font::Libraries {
    Libraries() = default;
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(rasterizer);
    }

    hb_font_t* shaper = nullptr;
    /// These two are opened only when something is drawn; the library owns the face.
    FT_Library rasterizer = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Of(FontWeight weight) {
    return fonts->try_emplace(weight, weight).first->second;
}

Font::Font(FontWeight weight) : m_libraries(std::make_unique<Libraries>()) {
    const std::string resource = fmt::format("Fonts/Mplus2-{}.otf", EnumName(weight));
    m_file = Resources::Locate(resource).value_or("").string();
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(m_file.c_str()));
    if (!blob) {
        throw std::runtime_error(fmt::format("cannot read the font {}", resource));
    }
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    m_libraries->shaper = hb_font_create(face.get());
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A caret cannot stand inside a ligature.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_libraries->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(m_libraries->shaper)));
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return glyphs;
}

GlyphCoverage Font::Rasterize(unsigned glyph, int pixelsPerEm) {
    Libraries& libraries = *m_libraries;
    if (libraries.rasterizer == nullptr && FT_Init_FreeType(&libraries.rasterizer) == 0) {
        FT_New_Face(libraries.rasterizer, m_file.c_str(), 0, &libraries.face);
    }
    if (FT_Set_Pixel_Sizes(libraries.face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(libraries.face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
        throw std::runtime_error(fmt::format("cannot draw glyph {} of {}", glyph, m_file));
    }
    const FT_GlyphSlotRec& slot = *libraries.face->glyph;
    GlyphCoverage coverage{
        static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows), {slot.bitmap_left, slot.bitmap_top}};
    for (std::ptrdiff_t y = 0; y < coverage.height; ++y) {
        const std::uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
    }
    return coverage;
}

} // namespace Vektal
