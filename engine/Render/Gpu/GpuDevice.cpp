#include "engine/Render/Gpu/GpuDevice.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Vektal {
namespace {

constexpr Color BarColor{0.11f, 0.06f, 0.18f};

constexpr std::string_view VertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inShading;
layout(location = 3) in vec4 inColor;
out vec2 uv;
flat out vec2 shading;
out vec4 color;
void main() {
    uv = inUv;
    shading = inShading;
    color = inColor;
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentHeader = R"(#version 300 es
precision highp float;
uniform sampler2D pictures;
uniform sampler2D glyphs;
in vec2 uv;
flat in vec2 shading;
in vec4 color;
out vec4 result;
vec4 greyed(vec4 c) {
    return vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), shading.x), c.a);
}
vec4 picture() {
    // The bias picks the larger of the two nearest levels, which keeps pictures sharp. GpuTextures::SampleOneLevel
    // counts on it.
    return greyed(texture(pictures, uv, -0.4) * color);
}
vec4 glyph() {
    return color * clamp((textureLod(glyphs, uv, 0.0).r - shading.x) * shading.y + 0.5, 0.0, 1.0);
})";

constexpr GLint PictureUnit = 0;
constexpr GLint GlyphUnit = 1;

/// The sides of the pictures that `PrepareSetups` samples: one a power of two and one not.
constexpr std::array<int, 2> SampleSides{6, 4};
constexpr int SampleLevels = 3;

void AttachShader(GLuint program, GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const GLvoid*>(offset));
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

template <class T>
void Fill(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

/// Of what the batches fill, as the rectangles that hold their triangles a few at a time tell it, the share that lies
/// in those parts of the screen.
float ShareFilledWithin(const Batcher& batcher, std::span<const Rect> parts) {
    double all = 0;
    double within = 0;
    const auto area = [](const Rect& rect) { return double{rect.Size().x} * rect.Size().y; };
    for (const Batch& batch : batcher.Batches()) {
        for (const Rect& each : batch.areas) {
            const Rect drawn = each.Intersection(batch.scissor);
            all += area(drawn);
            // The parts share no pixel.
            for (const Rect& part : parts) {
                within += area(drawn.Intersection(part));
            }
        }
    }
    return all > 0 ? static_cast<float>(within / all) : 1.0f;
}

/// x, y, width and height.
glm::ivec4 WholePixels(const Rect& rect) {
    return {glm::round(rect.min), glm::round(rect.max) - glm::round(rect.min)};
}

} // namespace

GpuDevice::GpuDevice()
    : m_ownContext(GlContext::Exists() ? nullptr : std::make_unique<GlContext>(GlContext::Target::Offscreen)),
      m_plain(Link("greyed(color)")),
      m_picture(Link("picture()")),
      m_glyph(Link("glyph()")),
      // Glyphs and pictures take turns in a mixed batch, a triangle at a time: each pixel reads only what it needs.
      m_mixed(Link("shading.y > 0.0 ? glyph() : picture()")) {
    for (Target* target : {&m_offscreen, &m_windowed}) {
        glGenFramebuffers(1, &target->framebuffer);
        glGenRenderbuffers(1, &target->colorBuffer);
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(BatchVertex, shading));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GpuDevice::~GpuDevice() {
    for (const Program& program : {m_plain, m_picture, m_glyph, m_mixed}) {
        glDeleteProgram(program.name);
    }
    glDeleteTextures(static_cast<GLsizei>(m_samplePictures.size()), m_samplePictures.data());
    glDeleteTextures(1, &m_sampleGlyphs);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
    for (const Target* target : {&m_offscreen, &m_windowed}) {
        glDeleteFramebuffers(1, &target->framebuffer);
        glDeleteRenderbuffers(1, &target->colorBuffer);
    }
}

GpuDevice::Program GpuDevice::Link(std::string_view pixelColor) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER,
                 fmt::format("{}\nvoid main() {{ result = {}; }}", FragmentHeader, pixelColor));
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw GraphicsError(fmt::format("The graphics driver refused a shader ({}).", log.data()));
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "pictures"), PictureUnit);
    glUniform1i(glGetUniformLocation(program, "glyphs"), GlyphUnit);
    return {program, glGetUniformLocation(program, "screenSize")};
}

void GpuDevice::TargetWindow(Vec2 windowSize, const Rect& area) {
    m_toWindow = true;
    m_windowSize = windowSize;
    m_windowArea = area;
    if (!m_presented) {
        // The first frame for the window goes straight into its back buffer: the copy from the frame's buffer is built
        // the first time it is made, which on the software renderer takes longer than the frame itself, and is built
        // by `PrepareSetups` after it. That frame draws all of the screen, as a first one does anyway, and the next
        // draws all of its own buffer.
        m_direct = true;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const glm::ivec4 inWindow = WholePixels(area);
        m_area = {Vec2(inWindow.x, inWindow.y), Vec2(inWindow.x + inWindow.z, inWindow.y + inWindow.w)};
        ClearBars();
        return;
    }
    Use(m_windowed, glm::round(area.max) - glm::round(area.min));
}

void GpuDevice::TargetOffscreen(Vec2 size) {
    m_toWindow = false;
    m_direct = false;
    Use(m_offscreen, glm::round(size));
}

void GpuDevice::Use(Target& target, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    m_area = {Vec2(0), Vec2(size)};
    if (std::exchange(target.size, size) != size) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colorBuffer);
        // What new storage holds is no frame.
        target.damage.Forget();
    }
}

void GpuDevice::ClearBars() const {
    const glm::ivec4 area = WholePixels(m_windowArea);
    if (glm::ivec2(area.z, area.w) != glm::ivec2(glm::round(m_windowSize))) {
        const glm::ivec2 window = glm::round(m_windowSize);
        glScissor(0, 0, window.x, window.y);
        Clear(BarColor);
    }
}

void GpuDevice::Present() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_windowed.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearBars();
    const glm::ivec4 area = WholePixels(m_windowArea);
    // The copy, too, is limited by the scissor.
    glScissor(area.x, area.y, area.z, area.w);
    glBlitFramebuffer(0, 0, m_windowed.size.x, m_windowed.size.y, area.x, area.y, area.x + m_windowed.size.x,
                      area.y + m_windowed.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // What is drawn next, as the setups that `PrepareSetups` builds, goes to the frame's buffer again; what is read is
    // the window's, as it is about to be shown.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_windowed.framebuffer);
}

FrameStats GpuDevice::Draw(const Batcher& batcher, Color background) {
    m_textures.BeginFrame();
    // What was found of pictures that nothing holds any longer goes now and then.
    constexpr std::int64_t SweepEvery = 600;
    if (++m_framesDrawn % SweepEvery == 0) {
        std::erase_if(m_opaqueParts, [](const auto& each) { return each.second.alive.expired(); });
    }
    const glm::ivec4 viewport = WholePixels(m_area);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);

    Fill(GL_ARRAY_BUFFER, batcher.Vertices());

    m_pictures.clear();
    for (const Batch& batch : batcher.Batches()) {
        if (batch.picture == nullptr) {
            continue;
        }
        const auto same = std::ranges::find(m_pictures, batch.picture, &TextureUse::texture);
        if (same == m_pictures.end()) {
            m_pictures.push_back({batch.picture, batch.finestStep});
        } else {
            same->finestStep = glm::min(same->finestStep, batch.finestStep);
        }
    }
    glActiveTexture(GL_TEXTURE0 + PictureUnit);
    m_textures.Preload(m_pictures);
    // What opaque pictures in front hide is shown again as soon as they move, so its pages are not let go meanwhile.
    for (const Texture* texture : batcher.LeftOut()) {
        m_textures.KeepIfResident(texture);
    }

    // A shape draws what it did in the frame before only with the same pixels of its picture on the GPU, which the
    // uploads above and these settle.
    for (const TextureUse& use : m_pictures) {
        m_textures.UploadIfChanged(use);
    }
    for (const Batch& batch : batcher.Batches()) {
        if (batch.glyphs != nullptr) {
            m_textures.UploadIfChanged({batch.glyphs});
        }
    }
    m_marks.clear();
    for (const Batcher::Drawn& drawn : batcher.Shapes()) {
        const std::uint64_t pixels = drawn.texture != nullptr ? m_textures.Generation(drawn.texture) : 0;
        m_marks.push_back({.key = HashStep(drawn.content, pixels),
                           .seen = drawn.seen,
                           .setting = HashStep(drawn.setting, pixels),
                           .pieces = drawn.pieces});
    }
    Damage& damage = m_toWindow ? m_windowed.damage : m_offscreen.damage;
    // A screenshot draws all, and leaves in the buffer what the frames before it did not draw.
    if (m_exact || !m_keepingUnchanged || m_direct) {
        damage.Forget();
    }
    const std::span<const Rect> parts =
        damage.Find(m_marks, {.size = m_area.Size(), .background = background, .drawing = m_oneLevel ? 1U : 0U},
                    [&](std::span<const Rect> within) { return ShareFilledWithin(batcher, within); });
    const float redrawn = damage.Share();
    // The window's back buffer keeps nothing, so the frame after a direct one has nothing to keep either.
    if (m_exact || m_direct) {
        damage.Forget();
    }
    for (const Rect& part : parts) {
        ScissorWithin(part, part);
        Clear(background);
    }

    // Each batch is drawn in each part that it touches, with only those of its triangles that lie there.
    m_indices.clear();
    m_draws.clear();
    std::size_t triangles = 0;
    for (const Batch& batch : batcher.Batches()) {
        triangles += batch.indices.size() / 3;
        if (redrawn >= 1) {
            m_draws.push_back({.part = 0, .first = m_indices.size(), .count = batch.indices.size()});
            m_indices.insert(m_indices.end(), batch.indices.begin(), batch.indices.end());
            continue;
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            const Rect& within = parts[part];
            const std::size_t first = m_indices.size();
            for (std::size_t area = 0; area < batch.areas.size(); ++area) {
                const Rect& bounds = batch.areas[area];
                if (bounds.min.x <= within.max.x && within.min.x <= bounds.max.x && bounds.min.y <= within.max.y &&
                    within.min.y <= bounds.max.y) {
                    const auto [from, count] = batch.areaIndices[area];
                    m_indices.insert(m_indices.end(), batch.indices.begin() + from,
                                     batch.indices.begin() + from + count);
                }
            }
            if (m_indices.size() > first) {
                m_draws.push_back({.part = part, .first = first, .count = m_indices.size() - first});
            }
        }
        m_draws.push_back({.part = parts.size()});
    }
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_indices);

    int drawCalls = 0;
    auto draw = m_draws.begin();
    for (const Batch& batch : batcher.Batches()) {
        // Those of this batch, up to the mark that ends them where the frame is drawn in parts.
        const auto end =
            redrawn >= 1 ? draw + 1 : std::ranges::find(draw, m_draws.end(), parts.size(), &PartDraw::part);
        const auto those = std::ranges::subrange(draw, end);
        draw = redrawn >= 1 ? end : end + 1;
        if (batch.picture != nullptr && !m_textures.IsDrawable(batch.picture)) {
            continue;
        }
        ++drawCalls;
        // What the frame keeps from the one before is in use as much as what it draws anew.
        for (const Texture* texture : {batch.picture, batch.glyphs}) {
            if (texture != nullptr) {
                m_textures.KeepIfResident(texture);
            }
        }
        bool prepared = false;
        for (const PartDraw& each : those) {
            if (!std::exchange(prepared, true) && !NoteSetup(Prepare(batch, batcher.Vertices()))) {
                ++m_setupsBuiltInFrames;
            }
            if (ScissorWithin(batch.scissor, redrawn >= 1 ? Rect{Vec2(0), m_area.Size()} : parts[each.part])) {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(each.count), GL_UNSIGNED_INT,
                               reinterpret_cast<const GLvoid*>(each.first * sizeof(std::uint32_t)));
            }
        }
    }
    if (m_direct) {
        m_direct = false;
        m_presented = true;
    } else if (m_toWindow) {
        Present();
    }
    return {drawCalls, static_cast<int>(triangles), redrawn, m_textures.WaitedForInFrame()};
}

std::size_t GpuDevice::OpaquePartHash::operator()(const OpaquePart& part) const {
    std::size_t hash = std::hash<const Texture*>{}(part.texture);
    for (const float corner : {part.uv.min.x, part.uv.min.y, part.uv.max.x, part.uv.max.y}) {
        // Adding zero makes a negative zero positive, as equal rectangles need equal hashes.
        hash = hash * 31 + std::bit_cast<std::uint32_t>(corner + 0.0f);
    }
    return hash;
}

bool GpuDevice::IsOpaque(const Texture& texture, const Rect& uv) {
    // Not there, or not as its pixels are now: the next frame asks again.
    if (!m_textures.KeepIfResident(&texture)) {
        return false;
    }
    std::weak_ptr<const Texture> alive = texture.weak_from_this();
    if (alive.expired()) {
        return m_textures.IsOpaque(texture, uv);
    }
    const auto same = [&](const Opacity& known) {
        return !known.alive.owner_before(alive) && !alive.owner_before(known.alive) &&
               known.revision == texture.revision;
    };
    const OpaquePart part{&texture, uv};
    if (const auto found = m_opaqueParts.find(part); found != m_opaqueParts.end() && same(found->second)) {
        return found->second.opaque;
    }
    // Parts that move by a fraction of a texel each frame would otherwise pile up.
    constexpr std::size_t MostParts = 4096;
    if (m_opaqueParts.size() >= MostParts) {
        m_opaqueParts.clear();
    }
    const bool opaque = m_textures.IsOpaque(texture, uv);
    m_opaqueParts[part] = {std::move(alive), texture.revision, opaque};
    return opaque;
}

unsigned GpuDevice::Prepare(const Batch& batch, std::span<const BatchVertex> vertices) {
    Reads reads = Reads::Nothing;
    PictureSampling sampling;
    if (batch.picture != nullptr) {
        glActiveTexture(GL_TEXTURE0 + PictureUnit);
        m_textures.Bind(*std::ranges::find(m_pictures, batch.picture, &TextureUse::texture));
        m_textures.SampleOneLevel(*batch.picture, vertices,
                                  m_oneLevel ? std::span(batch.indices) : std::span<const std::uint32_t>());
        const int onlyLevel = m_textures.OnlyLevel(batch.picture);
        const glm::ivec2 size = m_textures.FirstLevelSize(batch.picture);
        sampling = {.repeats = batch.picture->repeats,
                    .powerOfTwoWide = std::has_single_bit(static_cast<unsigned>(size.x)),
                    .powerOfTwoTall = std::has_single_bit(static_cast<unsigned>(size.y)),
                    .levels = onlyLevel < 0    ? Levels::All
                              : onlyLevel == 0 ? Levels::First
                                               : Levels::Later};
        reads = Reads::Picture;
    }
    if (batch.glyphs != nullptr) {
        glActiveTexture(GL_TEXTURE0 + GlyphUnit);
        m_textures.Bind({batch.glyphs});
        reads = batch.picture != nullptr ? Reads::Both : Reads::Glyphs;
    }
    const Program& program = ProgramFor(reads);
    glUseProgram(program.name);
    glUniform2f(program.screenSize, m_area.Size().x, m_area.Size().y);
    Scissor(batch.scissor);
    return SetupOf(reads, sampling);
}

const GpuDevice::Program& GpuDevice::ProgramFor(Reads reads) const {
    switch (reads) {
    case Reads::Picture:
        return m_picture;
    case Reads::Glyphs:
        return m_glyph;
    case Reads::Both:
        return m_mixed;
    case Reads::Nothing:
        break;
    }
    return m_plain;
}

unsigned GpuDevice::SetupOf(Reads reads, PictureSampling sampling) const {
    const bool readsPicture = reads == Reads::Picture || reads == Reads::Both;
    unsigned setup = static_cast<unsigned>(reads);
    if (readsPicture) {
        setup |= (sampling.repeats ? 1U << 2U : 0U) | (sampling.powerOfTwoWide ? 1U << 3U : 0U) |
                 (sampling.powerOfTwoTall ? 1U << 4U : 0U) | (static_cast<unsigned>(sampling.levels) << 5U);
    }
    return setup | (m_toWindow ? 1U << 7U : 0U) | (m_direct ? 1U << 8U : 0U);
}

bool GpuDevice::NoteSetup(unsigned setup) {
    const bool made = m_setupsMade.test(setup);
    m_setupsMade.set(setup);
    return made;
}

void GpuDevice::PrepareSetups() {
    struct Due {
        Reads reads;
        PictureSampling sampling;
    };
    // Every setup that a frame may ask for: plain colour, glyphs, and pictures alone or with glyphs, sampled in each
    // way. A picture that repeats has a page of its own whose sides are powers of two, which the asset build makes
    // sure of, so repeating pages of other sides are never drawn, and their setups are not built.
    static constexpr std::array<unsigned, 5> Shapes{0b000, 0b010, 0b100, 0b110, 0b111};
    static constexpr std::array<Levels, 3> EachLevels{Levels::All, Levels::First, Levels::Later};
    constexpr std::size_t Samplings = Shapes.size() * EachLevels.size();
    constexpr auto all = [] {
        std::array<Due, 2 + 2 * Samplings> setups{};
        setups[0] = {Reads::Nothing, {}};
        setups[1] = {Reads::Glyphs, {}};
        for (std::size_t index = 0; index < Samplings; ++index) {
            const unsigned shape = Shapes[index % Shapes.size()];
            const PictureSampling sampling{.repeats = (shape & 1U) != 0,
                                           .powerOfTwoWide = (shape & 2U) != 0,
                                           .powerOfTwoTall = (shape & 4U) != 0,
                                           .levels = EachLevels[index / Shapes.size()]};
            setups[2 + index] = {Reads::Picture, sampling};
            setups[2 + Samplings + index] = {Reads::Both, sampling};
        }
        return setups;
    }();
    // The first clear of a part of a buffer, as a frame that keeps the rest of the one before makes, builds what the
    // driver clears parts with, which takes longer than a frame on software GL: it is done here once, on a buffer of
    // the frames' kind of its own, and waited for, so that no frame waits for it.
    if (!std::exchange(m_partClearPrepared, true)) {
        constexpr GLsizei side = 64;
        constexpr GLsizei part = 8;
        GLint drawing = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        GLuint framebuffer = 0;
        GLuint colorBuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, side, side);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        glScissor(1, 1, part, part);
        Clear(Color::Black());
        glFinish();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colorBuffer);
    }
    if (m_toWindow && m_presented && m_windowed.size == glm::ivec2(0)) {
        // After a first frame drawn straight into the window: the setups are those of the frame's buffer, which goes
        // up now, and so does the copy from it.
        Use(m_windowed, glm::round(m_windowArea.max) - glm::round(m_windowArea.min));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glScissor(0, 0, 1, 1);
        glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFinish();
        glBindFramebuffer(GL_FRAMEBUFFER, m_windowed.framebuffer);
    }
    const auto made = [&](const Due& each) { return m_setupsMade.test(SetupOf(each.reads, each.sampling)); };
    if (std::ranges::all_of(all, made)) {
        return;
    }
    if (m_sampleGlyphs == 0) {
        // Pictures of each shape, with their levels, and a field, all clear; what they hold is never seen.
        glGenTextures(static_cast<GLsizei>(m_samplePictures.size()), m_samplePictures.data());
        for (std::size_t shape = 0; shape < m_samplePictures.size(); ++shape) {
            glBindTexture(GL_TEXTURE_2D, m_samplePictures[shape]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SampleLevels - 1);
            glm::ivec2 size{SampleSides[shape & 1U], SampleSides[(shape >> 1U) & 1U]};
            const std::vector<std::uint8_t> clear(static_cast<std::size_t>(size.x) * size.y * Bitmap::Channels);
            for (int level = 0; level < SampleLevels; ++level, size = glm::max(size / 2, 1)) {
                glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             clear.data());
            }
        }
        glGenTextures(1, &m_sampleGlyphs);
        glBindTexture(GL_TEXTURE_2D, m_sampleGlyphs);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        const std::vector<std::uint8_t> field(std::size_t{SampleSides[1]} * SampleSides[1]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, SampleSides[1], SampleSides[1], 0, GL_RED, GL_UNSIGNED_BYTE,
                     field.data());
    }
    // A triangle of no colour adds nothing to what it is blended over.
    const std::array<BatchVertex, 3> triangle{BatchVertex{.position = {0, 0}}, BatchVertex{.position = {1, 0}},
                                              BatchVertex{.position = {0, 1}}};
    const std::array<std::uint32_t, 3> corners{0, 1, 2};
    Fill<BatchVertex>(GL_ARRAY_BUFFER, triangle);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, corners);
    Scissor({Vec2(0), Vec2(1)});
    for (const Due& each : all) {
        if (made(each)) {
            continue;
        }
        if (each.reads == Reads::Picture || each.reads == Reads::Both) {
            const PictureSampling& sampling = each.sampling;
            glActiveTexture(GL_TEXTURE0 + PictureUnit);
            glBindTexture(GL_TEXTURE_2D,
                          m_samplePictures[(sampling.powerOfTwoWide ? 1U : 0U) | (sampling.powerOfTwoTall ? 2U : 0U)]);
            const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.levels == Levels::Later ? 1 : 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            sampling.levels == Levels::All ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        }
        if (each.reads == Reads::Glyphs || each.reads == Reads::Both) {
            glActiveTexture(GL_TEXTURE0 + GlyphUnit);
            glBindTexture(GL_TEXTURE_2D, m_sampleGlyphs);
        }
        const Program& program = ProgramFor(each.reads);
        glUseProgram(program.name);
        glUniform2f(program.screenSize, m_area.Size().x, m_area.Size().y);
        glDrawElements(GL_TRIANGLES, corners.size(), GL_UNSIGNED_INT, nullptr);
        NoteSetup(SetupOf(each.reads, each.sampling));
    }
}

void GpuDevice::Submit() const {
    glFlush();
}

void GpuDevice::WaitUntilDone() const {
    glFinish();
}

Bitmap GpuDevice::ReadPixels(const Rect& screenRect) const {
    const glm::ivec4 area = WholePixels(screenRect);
    const std::ptrdiff_t pitch = std::ptrdiff_t{area.z} * Bitmap::Channels;
    Bitmap bitmap{area.z, area.w, std::vector<std::uint8_t>(pitch * area.w)};
    glReadPixels(area.x, area.y, area.z, area.w, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        const auto row = bitmap.pixels.begin() + y * pitch;
        std::swap_ranges(row, row + pitch, bitmap.pixels.end() - (y + 1) * pitch);
    }
    return bitmap;
}

void GpuDevice::Scissor(const Rect& screenRect) const {
    const glm::ivec4 box = WholePixels({m_area.min + screenRect.min, m_area.min + screenRect.max});
    glScissor(box.x, box.y, box.z, box.w);
}

bool GpuDevice::ScissorWithin(const Rect& clip, const Rect& part) const {
    // The clip as a frame that draws all of the screen rounds it, so that the pixels drawn are the same.
    const glm::ivec4 box = WholePixels({m_area.min + clip.min, m_area.min + clip.max});
    const glm::ivec2 low = glm::max(glm::ivec2(box.x, box.y), glm::ivec2(m_area.min + part.min));
    const glm::ivec2 high = glm::min(glm::ivec2(box.x + box.z, box.y + box.w), glm::ivec2(m_area.min + part.max));
    if (high.x <= low.x || high.y <= low.y) {
        return false;
    }
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    return true;
}

} // namespace Vektal
