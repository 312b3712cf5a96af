/*
 * Shapes text with HarfBuzz and reads glyph outlines with FreeType, both from the same font file
 * and both given back in ems. A Font is made on the first call of Of for its weight; the
 * constructor prepares only the shaper, and Outline opens FreeType when first called. Shape yields
 * glyph indices, which Outline takes to return the straight edges of that glyph.
 */
#include "engine/Text/Font.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/Resources.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Vektal {
namespace {

// A unique_ptr that frees a C library's handle with its own release function, also when an
// exception leaves the scope.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// Turns one of FreeType's outlines into straight edges.
class Flattener {
public:
    explicit Flattener(float unitsPerEm) : m_unitsPerEm(unitsPerEm) {}

    std::vector<GlyphEdge> Flatten(FT_Outline& outline) {
        // FreeType calls these in the order of the contour, each piece starting where the last one
        // ended. That point is not passed along, so `m_pen` carries it from call to call.
        const FT_Outline_Funcs steps{
            .move_to = [](const FT_Vector* to, auto* self) { return static_cast<Flattener*>(self)->MoveTo(to); },
            .line_to = &Continue<const FT_Vector*>::Call,
            .conic_to = &Continue<const FT_Vector*, const FT_Vector*>::Call,
            .cubic_to = &Continue<const FT_Vector*, const FT_Vector*, const FT_Vector*>::Call};
        FT_Outline_Decompose(&outline, &steps, this);
        return std::move(m_edges);
    }

private:
    static constexpr int StepsPerControlPoint = 4;

    /// FreeType's callback for a Bezier curve of any degree.
    template <class... Points>
    struct Continue {
        static int Call(Points... points, FT_Pointer user) {
            Flattener& self = *static_cast<Flattener*>(user);
            // The pen goes in front of the points given, so a line arrives as two points, a conic
            // curve as three and a cubic one as four.
            self.AddCurve(std::array{self.m_pen, self.ToEms(points)...});
            return 0;
        }
    };

    [[nodiscard]] Vec2 ToEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / m_unitsPerEm; }

    int MoveTo(const FT_Vector* point) {
        m_pen = ToEms(point);
        return 0;
    }

    template <std::size_t Count>
    void AddCurve(const std::array<Vec2, Count>& points) {
        // A line gets 1 step and so skips the loop, a conic curve gets 5 and a cubic one 9.
        constexpr int steps = 1 + (Count - 2) * StepsPerControlPoint;
        for (int step = 1; step < steps; ++step) {
            std::array<Vec2, Count> level = points;
            // De Casteljau's construction: each pass blends neighbouring points and leaves one
            // fewer, until level[0] lies on the curve. For a conic curve at step 1, three points
            // become two and then one, each time a fifth of the way along.
            for (std::size_t left = Count - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i) {
                    level[i] = Lerp(level[i], level[i + 1], static_cast<float>(step) / steps);
                }
            }
            // exchange returns the old pen as the start of the edge and moves the pen to its end.
            // Braces evaluate from left to right, so the start is read before the pen moves.
            m_edges.push_back({std::exchange(m_pen, level.front()), level.front()});
        }
        // The last edge ends on the given point itself, not on an interpolated one, so rounding
        // leaves no gap before the next piece.
        m_edges.push_back({std::exchange(m_pen, points.back()), points.back()});
    }

    float m_unitsPerEm;
    Vec2 m_pen{0};
    std::vector<GlyphEdge> m_edges;
};

PerRun<std::map<FontWeight, Font>> fonts;

} // namespace

struct Font::Libraries {
    Libraries() = default;
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);
    }

    hb_font_t* shaper = nullptr;
    /// These two are opened only when something is drawn; the library owns the face.
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
};

Font& Font::Of(FontWeight weight) {
    // try_emplace constructs a Font only if the weight is new. Elements of a std::map stay where
    // they are, so references handed out earlier remain valid.
    return fonts->try_emplace(weight, weight).first->second;
}

Font::Font(FontWeight weight) : m_libraries(std::make_unique<Libraries>()) {
    const std::string resource = fmt::format("Fonts/Mplus2-{}.otf", EnumName(weight));
    // A resource that is not found becomes an empty path, which fails to open and ends in the
    // exception below.
    m_file = Resources::Locate(resource).value_or("").string();
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(m_file.c_str()));
    if (!blob) {
        throw std::runtime_error(fmt::format("cannot read the font {}", resource));
    }
    // The face keeps its own reference to the blob, and the font one to the face, so both local
    // handles can be released on return.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    m_libraries->shaper = hb_font_create(face.get());
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset: script and language come from
    // the text, but the direction stays left to right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A caret cannot stand inside a ligature.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_libraries->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em, so positions come in font units: an
    // advance of 500 in a 1000-unit em gives 0.5.
    const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(m_libraries->shaper)));
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return glyphs;
}

std::vector<GlyphEdge> Font::Outline(unsigned glyph) {
    Libraries& libraries = *m_libraries;
    if (libraries.freeType == nullptr && FT_Init_FreeType(&libraries.freeType) == 0) {
        FT_New_Face(libraries.freeType, m_file.c_str(), 0, &libraries.face);
    }
    // FT_LOAD_NO_SCALE keeps the outline in font units, which the Flattener divides by
    // units_per_EM. The next load overwrites the face's glyph slot, so the edges are copied out
    // before returning.
    if (FT_Load_Glyph(libraries.face, glyph, FT_LOAD_NO_SCALE) != 0) {
        throw std::runtime_error(fmt::format("cannot read glyph {} of {}", glyph, m_file));
    }
    return Flattener(libraries.face->units_per_EM).Flatten(libraries.face->glyph->outline);
}

} // namespace Vektal
