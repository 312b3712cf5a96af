#pragma once

#include "engine/Render/Gpu/Batcher.h"
#include "engine/Render/Gpu/PageRoom.h"
#include "engine/Render/Texture.h"

#include <future>
#include <optional>
#include <span>
#include <unordered_map>

namespace Vektal {

/// A texture as a frame draws it, with the finest step of `Batch::finestStep`; zero needs every level.
struct TextureUse {
    const Texture* texture = nullptr;
    Vec2 finestStep{0};
    /// In place of the step where that is not known yet, as for a page loaded ahead of its frame: the texels of the
    /// picture that it will draw for each pixel.
    float texelsPerPixel = 0;
};

/// The textures on the GPU. Each is uploaded when first bound, and freed when its last sprite is gone or when it has
/// been idle and the rest need the room. It must not outlive the GL context.
///
/// A picture that is only ever drawn at half its size or smaller, as most are in a small window, keeps its full-size
/// level off the GPU: that level would never be sampled, and it takes three quarters of the memory. The GPU then has
/// the next level as the first, which it samples just as it would have; should a frame draw the picture larger, the
/// whole picture is loaded before that frame is drawn.
class GpuTextures {
public:
    GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;
    ~GpuTextures();

    /// Which cells of a picture, in squares of `Side` texels of its full size, have no pixel that is not opaque.
    struct OpaqueCells {
        static constexpr int Side = 8;

        /// Reads the alpha of the picture before it is premultiplied.
        [[nodiscard]] static OpaqueCells Of(const Bitmap& bitmap);
        /// Whether every texel in that part, in texture coordinates, is opaque. It takes the same time for a part of
        /// any size, as a whole ground does.
        [[nodiscard]] bool Cover(const Rect& uv) const;

        glm::ivec2 size{0};
        glm::ivec2 cells{0};
        /// For each corner of the cells, how many of those above and to the left of it are not opaque: the cells that
        /// are not opaque in a block are then four of these. Empty where nothing is known.
        std::vector<std::uint32_t> notOpaqueBefore;
    };
    /// A picture's levels, the first whole and each after it half the size of the one before, and where it is opaque.
    struct Levels : std::vector<Bitmap> {
        OpaqueCells opaque;
    };

    /// Frees what can go.
    void BeginFrame();
    void Bind(const TextureUse& use);
    /// Uploads it at once where it is not an atlas page, as glyphs or a picture made in memory, and is not on the GPU
    /// as its pixels are now: as `Bind` would, but before the frame finds what it draws anew by what is on the GPU.
    void UploadIfChanged(const TextureUse& use);
    /// Has the picture just bound with `Bind` sampled from one level alone wherever the GPU would take that level for
    /// every pixel of each of those triangles: each lies square to the picture, so that a pixel's step along x or y
    /// moves along one of its axes only, and its texels a pixel put it clearly within that level. The GPU then filters
    /// as it would, without choosing a level for each pixel, which without a GPU costs about as much as the filtering.
    /// Otherwise, or with no triangles, it chooses among all of them.
    void SampleOneLevel(const Texture& texture, std::span<const BatchVertex> vertices,
                        std::span<const std::uint32_t> indices);
    /// The one level that `SampleOneLevel` would sample those triangles of the picture from as it is on the GPU now,
    /// or none: it is not there, or the GPU would choose.
    [[nodiscard]] std::optional<int> OneLevelOf(const Texture& texture, std::span<const BatchVertex> vertices,
                                                std::span<const std::uint32_t> indices) const;
    /// While patient, `Preload` waits for no page: those that are missing are decoded on other threads and uploaded
    /// a few rows a frame, and a frame leaves out what would be drawn with them. That is for frames that nobody sees
    /// whole, as while the loading screen covers a new scene.
    void SetPatient(bool patient) {
        m_patienceEnded = m_patienceEnded || (m_patient && !patient);
        m_patient = patient;
    }
    /// Otherwise a page that is on the GPU without its full-size level, and that a frame draws large enough to need
    /// it, is drawn with the rest for the few frames that the whole page takes to decode in the background. While
    /// exact, as for a screenshot, the frame waits for it.
    void SetExact(bool exact) { m_exact = exact; }
    /// While still, as for a frame drawn again to hold the one before to, each page that is on the GPU is drawn as it
    /// is there: none goes further towards it, as one there without its full-size level, and none begins to. Only one
    /// that is not there at all is waited for, as always.
    void SetStill(bool still) { m_still = still; }
    /// While held, as while a scroll moves across what it has just shown and may show again at once, no page grows
    /// idle: those that went out of sight would otherwise be freed and come back in frames that wait for them.
    void SetHeld(bool held) { m_held = held; }
    /// On the GPU, at least in part.
    [[nodiscard]] bool IsResident(const Texture* texture) const;
    /// The size of its first level on the GPU, as the texture that a frame samples has it; zero while it is not there.
    [[nodiscard]] glm::ivec2 FirstLevelSize(const Texture* texture) const;
    /// The one level of those on the GPU that it is sampled from (see `SampleOneLevel`), or -1 while the GPU chooses.
    [[nodiscard]] int OnlyLevel(const Texture* texture) const;
    /// Changes whenever what the GPU holds of it changes: it goes up, or goes up again with other levels or other
    /// pixels, or goes. Zero while it is not there as its pixels are now. A page of glyphs that goes up again with
    /// glyphs added keeps it: the glyphs on it before are as they were, and no quad of theirs reaches the new ones.
    [[nodiscard]] std::uint64_t Generation(const Texture* texture) const;
    /// Whether it is on the GPU; if so it is not idle this frame, since a later one will draw it.
    bool KeepIfResident(const Texture* texture);
    /// Whether it is on the GPU and opaque over that part of it, in texture coordinates, and wherever a texel drawn
    /// from that part reaches; if so it is not idle this frame. False for one that is not there yet.
    bool IsOpaque(const Texture& texture, const Rect& uv);
    /// Whether a frame can draw with it now: it is on the GPU, at least in part. Always so unless patient.
    [[nodiscard]] bool IsDrawable(const Texture* texture) const;
    /// Begins to decode those of `pages` that are not on the GPU, and uploads them a few rows a frame, as they would
    /// be drawn at that many texels a pixel, so that a later frame that shows them finds them there. Returns how many
    /// are not there yet. Called after each frame's drawing, with none once they are no longer wanted.
    std::size_t Prefetch(std::span<const Texture* const> pages, float texelsPerPixel);
    /// Pages that the last frame wanted but that are not on the GPU as it wanted them yet, and that it did not wait
    /// for.
    [[nodiscard]] std::size_t Loading() const { return m_loading; }
    /// Pages whose decoding on other threads has not finished yet.
    [[nodiscard]] std::size_t DecodesRunning() const;
    /// Pages that this frame waited for, decoded or not yet, and uploaded whole before it drew.
    [[nodiscard]] int WaitedForInFrame() const { return m_waitedForInFrame; }
    /// Begins to decode the page on another thread, and to make its levels as `Preload` would. Needs no GL context,
    /// and so may run before there is one.
    [[nodiscard]] static std::future<Levels> DecodeLater(const Texture& page);
    /// While held, a decoding that begins is not done until the hold ends, however quickly the machine would do it:
    /// for a test to draw frames while a page is on its way. `AwaitLoading` must not be called meanwhile.
    static void HoldDecoding(bool held);
    /// Takes over a decoding begun by `DecodeLater`, which the first frame that draws the page then waits for rather
    /// than begin its own; nothing is done if the page is there or on its way already.
    void Adopt(const Texture* page, std::future<Levels> decoding);
    /// Uploads those of `uses` that are not on the GPU yet, or not with the levels that they need, decoding their
    /// pictures several at a time. A frame that shows many new atlas pages at once would otherwise wait for each decode
    /// in turn. Binds them as it goes.
    void Preload(std::span<const TextureUse> uses);
    /// Waits until what frames have handed to other threads is done: every page being decoded, and the room being made
    /// ready for the next. The next frame then finds them done, however busy the machine is, and goes on as it would
    /// have once they came.
    void AwaitLoading() const;

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
        /// Of the whole picture, once it has been decoded.
        Vec2 size{0};
        /// Whether the full-size level is on the GPU.
        bool whole = false;
        /// Of the first level that is on the GPU.
        glm::ivec2 firstLevel{0};
        /// Whether its storage was made in the room made ahead, and so is the heap's.
        bool inHeap = false;
        OpaqueCells opaque;
        /// The one level that it is sampled from, of those on the GPU, or none while the GPU chooses.
        int onlyLevel = -1;
        /// Of the last time that its pixels went up (see `Generation`).
        std::uint64_t generation = 0;
    };

    [[nodiscard]] bool IsDue(const TextureUse& use) const;
    /// The one level of those on the GPU that every pixel of those triangles is sampled from, if that is clear.
    [[nodiscard]] static std::optional<int> OneLevel(const Entry& entry, std::span<const BatchVertex> vertices,
                                                     std::span<const std::uint32_t> indices);

    /// A page going up to the GPU a band of rows at a time, over as many frames as that takes. It counts as there
    /// only once the last band is up.
    struct Staged {
        const Texture* texture = nullptr;
        Entry entry;
        Levels levels;
        /// Where the next band begins: in which of the levels that go up, and at which row.
        std::size_t level = 0;
        int row = 0;
    };

    /// Takes the page further towards the GPU, within what is left of this frame's uploading, once its decoding is
    /// done; and else begins to decode it unless enough are under way. Returns whether it is all there.
    bool UploadAhead(const TextureUse& page);
    /// Makes the decoded page the staged one, with room on the GPU for the levels that go up and none of them there.
    void Stage(const TextureUse& page, std::future<Levels>& decoding);
    /// Uploads bands of the staged page while `budget` lasts, or all of them when it is null. Returns whether the
    /// page is all there, and then files it with the rest.
    bool UploadBands(std::size_t* budget);
    void DropStaged();
    /// The page's decoding, begun now unless it is under way.
    std::future<Levels>& Decoding(const Texture* texture);
    void UploadDecoded(const TextureUse& page, std::future<Levels>& decoding);
    /// Frees the decodings that are done, and the staged page, where neither `wanted` nor the pages asked for ahead
    /// need them.
    void DropUnwanted(std::span<const TextureUse> wanted);
    Entry& BindEntry(const Texture& texture);
    /// How many of a picture's levels, from the full-size one, stay off the GPU where it is drawn as `use` says: the
    /// full-size one when it would never be sampled. Notes the picture's size and whether it goes up whole.
    static std::size_t LevelsLeftOut(Entry& entry, const TextureUse& use, const Levels& levels);
    void Upload(Entry& entry, const TextureUse& use);
    void UploadPicture(Entry& entry, const TextureUse& use, const Levels& premultiplied);
    /// Has `make` make a picture's storage on the GPU, in the room made ahead where a frame in sight makes it, and
    /// returns whether it was.
    template <class Make>
    bool MakeStorage(std::size_t firstLevelBytes, Make make);
    /// Notes that a frame in sight wants a page that is not there, and has the room made for it.
    void WantedInSight();
    void Delete(const Entry& entry);

    PageRoom m_room;
    std::unordered_map<const Texture*, Entry> m_entries;
    /// Decodings that began in one frame and have not been uploaded yet.
    std::unordered_map<const Texture*, std::future<Levels>> m_decoding;
    /// Counts the frames that are not held.
    std::int64_t m_frame = 0;
    bool m_patient = false;
    bool m_patienceEnded = false;
    /// Frames drawn, and the last of them that wanted a page in sight.
    std::int64_t m_framesDrawn = 0;
    std::int64_t m_lastWantedInSight = 0;
    /// Whether storage that was the heap's, which keeps what is freed, has been freed since it last gave that back.
    bool m_heapFreed = false;
    bool m_exact = false;
    bool m_held = false;
    bool m_still = false;
    /// What the last `Prefetch` asked for.
    std::vector<const Texture*> m_ahead;
    std::optional<Staged> m_staged;
    /// What the pages uploaded in the background may still take of this frame, in bytes.
    std::size_t m_uploadBudget = 0;
    int m_waitedForInFrame = 0;
    bool m_stagedThisFrame = false;
    std::size_t m_loading = 0;
    /// Counts the pictures that went up, so that no two uploads have the same generation.
    std::uint64_t m_uploads = 0;
};

} // namespace Vektal
