#pragma once

#include <cstddef>
#include <future>

namespace Vektal {

/// Memory made ready ahead, on another thread, for the next page that the GPU's storage is made for in a frame in
/// sight.
///
/// On the software renderer making a page's storage costs about a millisecond a megabyte, nearly all of it for the
/// system handing out fresh memory a page at a time as the driver clears it; memory that is already the program's
/// costs a tenth of that. So while pages come up in sight a block of the heap is kept written through, and freed just
/// before the storage is made, which the heap then hands the driver; the next block is written on another thread
/// while the frames go on. Holds the heap's policy for large blocks, and is one a run, as the texture store is.
class PageRoom {
public:
    /// The largest storage that it makes room for: a page of a figure's atlas with its smaller levels, as the
    /// driver lays them out.
    static constexpr std::size_t Bytes = std::size_t{11} << 20;

    PageRoom();
    PageRoom(const PageRoom&) = delete;
    PageRoom& operator=(const PageRoom&) = delete;
    ~PageRoom();

    /// Begins to make the room unless it is there or on its way.
    void Prepare();
    /// Lets the room go, unless it is still being written, and returns whether it did. The heap keeps its memory
    /// until `GiveBack`.
    bool Drop();
    /// Whether it is there, written through.
    [[nodiscard]] bool IsReady() const;
    /// Waits until the room on its way is written through.
    void AwaitWriting() const;
    /// Whether storage for a picture whose full-size level takes that many bytes fits in it, with all the smaller
    /// levels that a driver may give it.
    [[nodiscard]] static bool Fits(std::size_t firstLevelBytes);
    /// Has `make` make the storage in the room if it is ready, and returns whether it did. The heap keeps what of the
    /// room the storage leaves, and hands it out first; `Prepare` makes the next one.
    template <class Make>
    bool Spend(Make make) {
        const bool ready = IsReady();
        if (ready) {
            Release();
        }
        make();
        if (ready) {
            EndRelease();
        }
        return ready;
    }
    /// Hands the memory that the heap holds free back to the system, as once storage made in the room has been
    /// freed: it is the heap's, and would otherwise stay with the program. That takes a few milliseconds, and runs on
    /// another thread unless it is still running from the last call.
    void GiveBack();
    /// What it holds now.
    [[nodiscard]] std::size_t Held() const { return m_block != nullptr ? Bytes : 0; }

private:
    void Release();
    static void EndRelease();

    void* m_block = nullptr;
    std::future<void> m_writing;
    std::future<void> m_givingBack;
};

} // namespace Vektal
