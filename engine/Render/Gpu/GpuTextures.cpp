#include "engine/Render/Gpu/GpuTextures.h"

#include "engine/Core/Log.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <future>

namespace Vektal {
namespace {

constexpr std::size_t BudgetBytes = std::size_t{64} << 20U;
constexpr int IdleFrames = 120;
/// Smaller levels would bleed through the padding between an atlas's pictures.
constexpr int LastMipLevel = 2;

/// Texels of the full-size level for each pixel below which the GPU may sample that level: the software renderer does
/// below about 1.9, a GPU that takes the nearest level below a root of two.
constexpr float FirstLevelSeenBelow = 1.95f;
/// A picture that is not still is first uploaded without its full-size level only from this many texels a pixel, well
/// clear of the above: what pulses or grows a little past its size, as a dialog does when it opens, would otherwise
/// bring the whole picture back in the middle of a scene.
constexpr float FirstLevelLeftOutFrom = 2.5f;

/// Pages decoded at once by `Preload`, besides the one being uploaded.
constexpr std::size_t Decoders = 4;
/// What the pages that come up in the background may take of a frame. On the software renderer copying a megabyte takes
/// about a seventh of a millisecond; making the room for a page takes about a millisecond a megabyte, in the frame
/// where it begins.
constexpr std::size_t UploadBytesPerFrame = std::size_t{8} << 20;
/// While patient, as behind a loading screen, a frame may take the largest page whole: it keeps the screen up for less.
constexpr std::size_t PatientUploadBytesPerFrame = std::size_t{24} << 20;
/// Frames drawn without a page coming up in sight after which the room made ahead for one is let go.
constexpr std::int64_t RoomKeptFrames = 60;

/// A picture as it goes to the GPU: premultiplied, and with its smaller levels made here rather than by the driver,
/// which on a software renderer would do it on the main thread, page after page. Any thread may make one.
GpuTextures::Levels Prepared(Bitmap bitmap) {
    GpuTextures::Levels levels;
    levels.opaque = GpuTextures::OpaqueCells::Of(bitmap);
    bitmap.Premultiply();
    levels.reserve(LastMipLevel + 1);
    levels.push_back(std::move(bitmap));
    while (static_cast<int>(levels.size()) <= LastMipLevel) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

/// Texels of a picture of that size for each pixel, where a frame draws it with that finest step.
float TexelsPerPixel(Vec2 size, Vec2 finestStep) {
    const Vec2 texels = size * finestStep;
    return std::max(texels.x, texels.y);
}

void SetWrap(const Texture& texture) {
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Sets the bound texture up for that many levels, where the first is the largest that goes up.
void SetLevels(const Texture& texture, std::size_t count) {
    SetWrap(texture);
    // Blending between two levels would double the cost of every pixel without a GPU.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(count) - 1);
}

/// An atlas page or a picture of its own file, rather than pixels made in memory.
bool IsPage(const Texture& texture) {
    return !texture.resource.empty() && !texture.isDistanceField;
}

/// The levels that `load` makes; those of one clear pixel, after logging why, if it throws.
template <class Load>
GpuTextures::Levels LevelsOr1Pixel(Load load) {
    try {
        return load();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return Prepared(Bitmap{1, 1, std::vector<std::uint8_t>(Bitmap::Channels)});
    }
}

} // namespace

GpuTextures::OpaqueCells GpuTextures::OpaqueCells::Of(const Bitmap& bitmap) {
    OpaqueCells cells{.size = {bitmap.width, bitmap.height},
                      .cells = (glm::ivec2(bitmap.width, bitmap.height) + Side - 1) / Side};
    const auto across = static_cast<std::size_t>(cells.cells.x);
    std::vector<bool> opaque(across * cells.cells.y, true);
    if (bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * Bitmap::Channels) {
        opaque.assign(opaque.size(), false);
    } else {
        const std::uint8_t* alpha = bitmap.pixels.data() + Bitmap::Channels - 1;
        for (int y = 0; y < bitmap.height; ++y) {
            const std::size_t row = static_cast<std::size_t>(y / Side) * across;
            for (int x = 0; x < bitmap.width; ++x, alpha += Bitmap::Channels) {
                if (*alpha != std::numeric_limits<std::uint8_t>::max()) {
                    opaque[row + x / Side] = false;
                }
            }
        }
    }
    // A table of sums over the cells, a row and a column larger than they are.
    const std::size_t pitch = across + 1;
    cells.notOpaqueBefore.assign(pitch * (cells.cells.y + 1), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(cells.cells.y); ++y) {
        std::uint32_t inRow = 0;
        for (std::size_t x = 0; x < across; ++x) {
            inRow += opaque[y * across + x] ? 0 : 1;
            cells.notOpaqueBefore[(y + 1) * pitch + x + 1] = cells.notOpaqueBefore[y * pitch + x + 1] + inRow;
        }
    }
    return cells;
}

bool GpuTextures::OpaqueCells::Cover(const Rect& uv) const {
    // A texel of the smallest level, filtered, takes in texels of the full size this far on either side; past the
    // picture's edge it takes its edge.
    constexpr float Reach = 2 * (1 << LastMipLevel);
    if (notOpaqueBefore.empty() || cells.x <= 0 || cells.y <= 0) {
        return false;
    }
    const Vec2 size(this->size);
    const glm::ivec2 low =
        glm::clamp(glm::ivec2(glm::floor((uv.min * size - Reach) / float(Side))), glm::ivec2(0), cells - 1);
    const glm::ivec2 high =
        glm::clamp(glm::ivec2(glm::floor((uv.max * size + Reach) / float(Side))), glm::ivec2(0), cells - 1) + 1;
    const auto pitch = static_cast<std::size_t>(cells.x) + 1;
    const auto at = [&](int x, int y) { return notOpaqueBefore[static_cast<std::size_t>(y) * pitch + x]; };
    return at(high.x, high.y) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y) == 0;
}

GpuTextures::GpuTextures() = default;

GpuTextures::~GpuTextures() {
    DropStaged();
    for (const auto& [texture, entry] : m_entries) {
        Delete(entry);
    }
}

void GpuTextures::Delete(const Entry& entry) {
    glDeleteTextures(1, &entry.name);
    m_heapFreed = m_heapFreed || entry.inHeap;
}

void GpuTextures::BeginFrame() {
    m_uploadBudget = m_patient ? PatientUploadBytesPerFrame : UploadBytesPerFrame;
    m_stagedThisFrame = false;
    m_waitedForInFrame = 0;
    // The pages of the scene that a cover hid have gone by the time it lifts, and so may the memory they took.
    if (std::exchange(m_patienceEnded, false)) {
        m_room.GiveBack();
    }
    ++m_framesDrawn;
    // Once pages have stopped coming in sight, the room goes, and the heap gives back what it holds free.
    if (!m_patient && m_framesDrawn - m_lastWantedInSight > RoomKeptFrames) {
        const bool dropped = m_room.Drop();
        if (dropped || m_heapFreed) {
            m_room.GiveBack();
            m_heapFreed = false;
        }
    }
    // Gone, or changed since it was decoded.
    if (m_staged && (m_staged->entry.source.expired() || m_staged->texture->revision != m_staged->entry.revision)) {
        DropStaged();
    }
    if (!m_held) {
        ++m_frame;
    }
    std::size_t total = m_room.Held();
    auto oldest = m_entries.end();
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->second.source.expired()) {
            Delete(entry->second);
            entry = m_entries.erase(entry);
            continue;
        }
        total += entry->second.bytes;
        if (oldest == m_entries.end() || entry->second.lastUsed < oldest->second.lastUsed) {
            oldest = entry;
        }
        ++entry;
    }
    if (total > BudgetBytes && m_frame - oldest->second.lastUsed > IdleFrames) {
        Delete(oldest->second);
        m_entries.erase(oldest);
    }
}

bool GpuTextures::IsDue(const TextureUse& use) const {
    const auto found = m_entries.find(use.texture);
    if (found == m_entries.end() || found->second.revision != use.texture->revision) {
        return true;
    }
    return !found->second.whole && TexelsPerPixel(found->second.size, use.finestStep) < FirstLevelSeenBelow;
}

GpuTextures::Entry& GpuTextures::BindEntry(const Texture& texture) {
    Entry& entry = m_entries[&texture];
    if (entry.name == 0) {
        entry.source = texture.weak_from_this();
        glGenTextures(1, &entry.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.lastUsed = m_frame;
    return entry;
}

std::optional<int> GpuTextures::OneLevel(const Entry& entry, std::span<const BatchVertex> vertices,
                                         std::span<const std::uint32_t> indices) {
    // The level that the GPU takes for a triangle: it rounds the logarithm of the texels a pixel, plus the bias of the
    // shader (in GpuDevice.cpp), and takes as texels a pixel the largest of the changes along either axis for a step
    // along either. Near a half the rounding is left to it, as is a turned triangle, for which it takes the length.
    constexpr float Bias = -0.4f;
    constexpr float Margin = 0.1f;
    // What rounding leaves of a change along the other axis of a triangle that lies square.
    constexpr float Slack = 1e-4f;
    const int levels = LastMipLevel + (entry.whole ? 1 : 0);
    const Vec2 size = entry.whole ? entry.size : entry.size / 2.0f;
    std::optional<int> level;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const BatchVertex& corner = vertices[indices[first]];
        const std::optional<TextureSteps> steps =
            TextureStepsOf(corner, vertices[indices[first + 1]], vertices[indices[first + 2]]);
        // Glyphs that share the draw call read a texture of their own.
        if (!steps || IsGlyph(corner)) {
            continue;
        }
        const Vec2 x = glm::abs(steps->alongX) * size;
        const Vec2 y = glm::abs(steps->alongY) * size;
        const bool upright = x.y <= Slack * y.y && y.x <= Slack * x.x;
        const bool across = x.x <= Slack * y.x && y.y <= Slack * x.y;
        if (!upright && !across) {
            return std::nullopt;
        }
        const float texels = std::max({x.x, x.y, y.x, y.y});
        if (!(texels > 0) || !std::isfinite(texels)) {
            return std::nullopt;
        }
        const float lod = std::log2(texels) + Bias;
        const float nearest = std::round(lod);
        const bool clear = std::abs(lod - nearest) < 0.5f - Margin || lod < -Margin || lod > levels - 1 + Margin;
        const int each = std::clamp(static_cast<int>(nearest), 0, levels - 1);
        if (!clear || (level && *level != each)) {
            return std::nullopt;
        }
        level = each;
    }
    return level;
}

std::optional<int> GpuTextures::OneLevelOf(const Texture& texture, std::span<const BatchVertex> vertices,
                                           std::span<const std::uint32_t> indices) const {
    const auto found = m_entries.find(&texture);
    return found != m_entries.end() ? OneLevel(found->second, vertices, indices) : std::nullopt;
}

void GpuTextures::SampleOneLevel(const Texture& texture, std::span<const BatchVertex> vertices,
                                 std::span<const std::uint32_t> indices) {
    const auto found = m_entries.find(&texture);
    if (found == m_entries.end()) {
        return;
    }
    Entry& entry = found->second;
    const int only = OneLevel(entry, vertices, indices).value_or(-1);
    if (only == entry.onlyLevel) {
        return;
    }
    entry.onlyLevel = only;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::max(only, 0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, only >= 0 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void GpuTextures::Bind(const TextureUse& use) {
    // A page is drawn with what of it is on the GPU while `Preload` brings the rest, unless the frame must be exact.
    const bool due = IsDue(use) && (m_exact || !IsPage(*use.texture) || !IsResident(use.texture));
    Entry& entry = BindEntry(*use.texture);
    if (due) {
        entry.revision = use.texture->revision;
        Upload(entry, use);
    }
}

void GpuTextures::UploadIfChanged(const TextureUse& use) {
    if (!IsPage(*use.texture) && IsDue(use)) {
        Bind(use);
    }
}

namespace {

/// What the decodings begun while held wait for (see `GpuTextures::HoldDecoding`).
struct DecodingHold {
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future().share();
};

std::optional<DecodingHold>& Hold() {
    static std::optional<DecodingHold> hold;
    return hold;
}

} // namespace

std::future<GpuTextures::Levels> GpuTextures::DecodeLater(const Texture& page) {
    // The image library sets itself up on its first use, which is no place for a race.
    static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)formats;
    // The file is found here, since the resources are not for other threads; its reading and decoding move. The page
    // is held until it is done, even should its last sprite go meanwhile.
    std::shared_future<void> hold = Hold() ? Hold()->ended : std::shared_future<void>{};
    return std::async(std::launch::async, [page = page.shared_from_this(), read = page.Reader(), hold] {
        if (hold.valid()) {
            hold.wait();
        }
        return Prepared(page->Decode(read));
    });
}

void GpuTextures::HoldDecoding(bool held) {
    if (held && !Hold()) {
        Hold().emplace();
    } else if (!held && Hold()) {
        Hold()->end.set_value();
        Hold().reset();
    }
}

std::size_t GpuTextures::DecodesRunning() const {
    return static_cast<std::size_t>(std::ranges::count_if(m_decoding, [](const auto& decoding) {
        return decoding.second.valid() &&
               decoding.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }));
}

void GpuTextures::Adopt(const Texture* page, std::future<Levels> decoding) {
    if (!IsResident(page) && !m_decoding.contains(page)) {
        m_decoding[page] = std::move(decoding);
    }
}

std::future<GpuTextures::Levels>& GpuTextures::Decoding(const Texture* texture) {
    std::future<Levels>& decoding = m_decoding[texture];
    if (!decoding.valid()) {
        decoding = DecodeLater(*texture);
    }
    return decoding;
}

void GpuTextures::UploadDecoded(const TextureUse& page, std::future<Levels>& decoding) {
    ++m_waitedForInFrame;
    const Levels levels = LevelsOr1Pixel([&] { return decoding.get(); });
    m_decoding.erase(page.texture);
    Entry& entry = BindEntry(*page.texture);
    entry.revision = page.texture->revision;
    UploadPicture(entry, page, levels);
}

void GpuTextures::DropUnwanted(std::span<const TextureUse> wanted) {
    const auto unwanted = [&](const Texture* texture) {
        return std::ranges::find(wanted, texture, &TextureUse::texture) == wanted.end() &&
               std::ranges::find(m_ahead, texture) == m_ahead.end();
    };
    // As when a scene went before its pages came. One still running is left, or this frame would wait for it.
    std::erase_if(m_decoding, [&](const auto& decoding) {
        return unwanted(decoding.first) &&
               decoding.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (m_staged && unwanted(m_staged->texture)) {
        DropStaged();
    }
}

void GpuTextures::DropStaged() {
    if (m_staged) {
        Delete(m_staged->entry);
        m_staged.reset();
    }
}

bool GpuTextures::IsResident(const Texture* texture) const {
    const auto found = m_entries.find(texture);
    return found != m_entries.end() && found->second.revision == texture->revision;
}

glm::ivec2 GpuTextures::FirstLevelSize(const Texture* texture) const {
    const auto found = m_entries.find(texture);
    return found != m_entries.end() ? found->second.firstLevel : glm::ivec2(0);
}

int GpuTextures::OnlyLevel(const Texture* texture) const {
    const auto found = m_entries.find(texture);
    return found != m_entries.end() ? found->second.onlyLevel : -1;
}

std::uint64_t GpuTextures::Generation(const Texture* texture) const {
    const auto found = m_entries.find(texture);
    return found != m_entries.end() && found->second.revision == texture->revision ? found->second.generation : 0;
}

bool GpuTextures::KeepIfResident(const Texture* texture) {
    const auto found = m_entries.find(texture);
    if (found == m_entries.end() || found->second.revision != texture->revision) {
        return false;
    }
    found->second.lastUsed = m_frame;
    return true;
}

bool GpuTextures::IsOpaque(const Texture& texture, const Rect& uv) {
    const auto found = m_entries.find(&texture);
    if (found == m_entries.end() || found->second.revision != texture.revision || !found->second.opaque.Cover(uv)) {
        return false;
    }
    found->second.lastUsed = m_frame;
    return true;
}

bool GpuTextures::IsDrawable(const Texture* texture) const {
    return !m_patient || !IsPage(*texture) || IsResident(texture);
}

void GpuTextures::Preload(std::span<const TextureUse> uses) {
    const auto due = [&](const TextureUse& use) {
        return use.texture != nullptr && IsPage(*use.texture) && IsDue(use);
    };
    m_loading = 0;
    // A steady frame has nothing to load, and must not allocate.
    if (std::ranges::none_of(uses, due)) {
        DropUnwanted({});
        return;
    }
    std::vector<TextureUse> pages;
    for (const TextureUse& use : uses) {
        if (!due(use)) {
            continue;
        }
        const auto same = std::ranges::find(pages, use.texture, &TextureUse::texture);
        if (same == pages.end()) {
            pages.push_back(use);
        } else {
            same->finestStep = glm::min(same->finestStep, use.finestStep);
        }
    }
    DropUnwanted(pages);
    // A page that is there without its full-size level can be drawn with the rest until the whole one has come.
    const auto waitsFor = [&](const TextureUse& page) { return m_exact || (!m_patient && !IsResident(page.texture)); };
    const auto background = std::ranges::partition(pages, waitsFor);
    if (m_still) {
        m_loading += background.size();
    } else {
        for (const TextureUse& page : background) {
            m_loading += UploadAhead(page) ? 0 : 1;
        }
        if (!m_patient) {
            WantedInSight();
        }
    }
    pages.erase(background.begin(), background.end());
    // One that is on its way up in bands is finished at once, unless this frame draws it with a level that it left
    // out; then it is decoded again with the rest.
    const auto staged = std::ranges::find(pages, m_staged ? m_staged->texture : nullptr, &TextureUse::texture);
    if (staged != pages.end()) {
        if (m_staged->entry.whole || TexelsPerPixel(m_staged->entry.size, staged->finestStep) >= FirstLevelSeenBelow) {
            ++m_waitedForInFrame;
            UploadBands(nullptr);
            pages.erase(staged);
        } else {
            DropStaged();
        }
    }
    std::size_t next = 0;
    for (const TextureUse& page : pages) {
        while (next < pages.size() && m_decoding.size() < Decoders) {
            Decoding(pages[next++].texture);
        }
        UploadDecoded(page, Decoding(page.texture));
    }
}

void GpuTextures::AwaitLoading() const {
    for (const auto& [texture, decoding] : m_decoding) {
        decoding.wait();
    }
    m_room.AwaitWriting();
}

void GpuTextures::WantedInSight() {
    m_lastWantedInSight = m_framesDrawn;
    m_room.Prepare();
}

bool GpuTextures::UploadAhead(const TextureUse& page) {
    if (!m_patient) {
        WantedInSight();
    }
    if (m_staged && m_staged->texture == page.texture) {
        return UploadBands(&m_uploadBudget);
    }
    // One page goes up at a time, the first that is ready, while the next ones decode; and at most one begins in a
    // frame, since making its room is what takes the time. In sight it begins only once the room made ahead is there
    // (unless the heap had none to give).
    if (m_decoding.size() < Decoders || m_decoding.contains(page.texture)) {
        std::future<Levels>& decoding = Decoding(page.texture);
        const bool roomReady = m_patient || m_room.IsReady() || m_room.Held() == 0;
        if (!m_staged && !m_stagedThisFrame && m_uploadBudget > 0 && roomReady &&
            decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            Stage(page, decoding);
            m_stagedThisFrame = true;
            return UploadBands(&m_uploadBudget);
        }
    }
    return false;
}

void GpuTextures::Stage(const TextureUse& page, std::future<Levels>& decoding) {
    Staged& staged = m_staged.emplace(Staged{.texture = page.texture});
    staged.levels = LevelsOr1Pixel([&] { return decoding.get(); });
    m_decoding.erase(page.texture);
    const auto leftOut = static_cast<std::ptrdiff_t>(LevelsLeftOut(staged.entry, page, staged.levels));
    staged.levels.erase(staged.levels.begin(), staged.levels.begin() + leftOut);
    staged.entry.source = page.texture->weak_from_this();
    staged.entry.revision = page.texture->revision;
    staged.entry.opaque = std::move(staged.levels.opaque);
    glGenTextures(1, &staged.entry.name);
    glBindTexture(GL_TEXTURE_2D, staged.entry.name);
    // Only the room is made here; the pixels follow in bands. On the software renderer the room is still the cost,
    // and it cannot be split: the first level's call makes the storage of every level at once and clears it, which
    // the system pays for as fresh memory, page by page. Nor can a context on another thread take it over, since the
    // driver holds the lock that every context's drawing waits for while it does so. What can move off this thread
    // is the system's share of it, which the room made ahead takes.
    SetLevels(*page.texture, staged.levels.size());
    staged.entry.firstLevel = {staged.levels.front().width, staged.levels.front().height};
    staged.entry.inHeap = MakeStorage(staged.levels.front().pixels.size(), [&] {
        for (std::size_t level = 0; level < staged.levels.size(); ++level) {
            const Bitmap& bitmap = staged.levels[level];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            staged.entry.bytes += bitmap.pixels.size();
        }
    });
}

template <class Make>
bool GpuTextures::MakeStorage(std::size_t firstLevelBytes, Make make) {
    // Behind a cover the frame may take its time, and the room is kept for the frames in sight.
    if (!m_patient && PageRoom::Fits(firstLevelBytes)) {
        return m_room.Spend(make);
    }
    make();
    return false;
}

bool GpuTextures::UploadBands(std::size_t* budget) {
    Staged& staged = *m_staged;
    glBindTexture(GL_TEXTURE_2D, staged.entry.name);
    for (; staged.level < staged.levels.size(); ++staged.level, staged.row = 0) {
        const Bitmap& bitmap = staged.levels[staged.level];
        const auto rowBytes = static_cast<std::size_t>(bitmap.width) * Bitmap::Channels;
        int rows = bitmap.height - staged.row;
        if (budget != nullptr) {
            rows = static_cast<int>(std::min(static_cast<std::size_t>(rows), *budget / rowBytes));
            *budget -= static_cast<std::size_t>(rows) * rowBytes;
        }
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(staged.level), 0, staged.row, bitmap.width, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data() + static_cast<std::size_t>(staged.row) * rowBytes);
        staged.row += rows;
        if (staged.row < bitmap.height) {
            return false;
        }
    }
    Entry& entry = m_entries[staged.texture];
    Delete(entry);
    entry = staged.entry;
    entry.lastUsed = m_frame;
    entry.generation = ++m_uploads;
    m_staged.reset();
    return true;
}

std::size_t GpuTextures::Prefetch(std::span<const Texture* const> pages, float texelsPerPixel) {
    m_ahead.assign(pages.begin(), pages.end());
    std::size_t missing = 0;
    for (const Texture* page : pages) {
        if (KeepIfResident(page)) {
            continue;
        }
        const TextureUse use{.texture = page, .texelsPerPixel = texelsPerPixel};
        missing += UploadAhead(use) ? 0 : 1;
    }
    return missing;
}

void GpuTextures::Upload(Entry& entry, const TextureUse& use) {
    const Texture& texture = *use.texture;
    if (texture.isDistanceField) {
        SetWrap(texture);
        const Bitmap& field = texture.bitmap;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        const glm::ivec2 size{field.width, field.height};
        // Glyphs are only ever added, in room of their own: the page goes up again into the storage it has.
        if (entry.generation != 0 && entry.firstLevel == size) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                            field.pixels.data());
            return;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, field.width, field.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     field.pixels.data());
        entry.bytes = field.pixels.size();
        entry.firstLevel = size;
        entry.whole = true;
        entry.opaque = {};
        entry.generation = ++m_uploads;
        return;
    }
    UploadPicture(entry, use, LevelsOr1Pixel([&] { return Prepared(texture.Load()); }));
}

std::size_t GpuTextures::LevelsLeftOut(Entry& entry, const TextureUse& use, const Levels& levels) {
    entry.size = Vec2(levels.front().width, levels.front().height);
    const float texels = use.texelsPerPixel > 0 ? use.texelsPerPixel : TexelsPerPixel(entry.size, use.finestStep);
    entry.whole = texels < (use.texture->still ? FirstLevelSeenBelow : FirstLevelLeftOutFrom);
    return entry.whole ? 0 : 1;
}

void GpuTextures::UploadPicture(Entry& entry, const TextureUse& use, const Levels& levels) {
    // Without its first level the texture is the rest, half the size: texture coordinates are fractions of it, and
    // the GPU chooses among what is left just as among the whole.
    const auto rest = std::span(levels).subspan(LevelsLeftOut(entry, use, levels));
    SetLevels(*use.texture, rest.size());
    entry.firstLevel = {rest.front().width, rest.front().height};
    entry.onlyLevel = -1;
    entry.opaque = levels.opaque;
    entry.bytes = 0;
    entry.generation = ++m_uploads;
    entry.inHeap = MakeStorage(rest.front().pixels.size(), [&] {
        for (std::size_t level = 0; level < rest.size(); ++level) {
            const Bitmap& bitmap = rest[level];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, bitmap.pixels.data());
            entry.bytes += bitmap.pixels.size();
        }
    });
}

} // namespace Vektal
