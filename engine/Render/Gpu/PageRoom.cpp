#include "engine/Render/Gpu/PageRoom.h"

#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace Vektal {
namespace {

/// Blocks from this size have mappings of their own, and go back to the system as soon as they are freed.
constexpr int OwnMappingBytes = 256 << 10;
/// The free top of the heap that is kept rather than given back.
constexpr int KeptTopBytes = 4 << 20;
/// The largest size that the heap takes from its own memory rather than a mapping.
constexpr int LargestHeapBlock = 32 << 20;

} // namespace

PageRoom::PageRoom() {
    // The C library would otherwise raise its threshold for giving a block a mapping of its own to the size of the
    // largest one freed, a whole decoded page, and then keep the later pages and the driver's copies of them in heaps
    // that it seldom hands back. With a fixed threshold each is returned to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
    // Fixing that threshold also fixes the one above which the free top of the heap goes back to the system, at
    // 128 kB. The software renderer takes and frees a block of a couple of hundred kB in each draw call, so each of a
    // frame's draw calls gave the top of the heap back and faulted it in again, which cost the map about a millisecond
    // a frame. Larger blocks have mappings of their own, so all that the heap keeps on top is what smaller ones left.
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
}

PageRoom::~PageRoom() {
    for (std::future<void>* work : {&m_writing, &m_givingBack}) {
        if (work->valid()) {
            work->wait();
        }
    }
    std::free(m_block);
}

void PageRoom::Prepare() {
    if (m_block != nullptr) {
        return;
    }
    // From the heap itself, where the storage made next will look first; a mapping of its own would go back to the
    // system when freed, and the driver's storage would be fresh memory again.
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    m_block = std::malloc(Bytes);
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
    if (m_block == nullptr) {
        return;
    }
    // Writing it is what makes the system hand the memory over, and that is the cost that moves off this thread.
    m_writing = std::async(std::launch::async, [block = m_block] { std::memset(block, 0, Bytes); });
}

bool PageRoom::Drop() {
    if (!IsReady()) {
        return false;
    }
    m_writing.get();
    std::free(m_block);
    m_block = nullptr;
    return true;
}

bool PageRoom::IsReady() const {
    return m_block != nullptr && m_writing.valid() &&
           m_writing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PageRoom::AwaitWriting() const {
    if (m_writing.valid()) {
        m_writing.wait();
    }
}

bool PageRoom::Fits(std::size_t firstLevelBytes) {
    // A chain of levels down to one texel takes at most a third more than the first; and a little for alignment.
    constexpr std::size_t Slack = 64 << 10;
    return firstLevelBytes + firstLevelBytes / 3 + Slack <= Bytes;
}

void PageRoom::Release() {
    m_writing.get();
    // Freed next to the top of the heap, the room would join it and, past the threshold, go back to the system at
    // once; until the storage is made the top is kept whatever its size.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    std::free(m_block);
    m_block = nullptr;
}

void PageRoom::EndRelease() {
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
}

void PageRoom::GiveBack() {
    if (m_givingBack.valid() && m_givingBack.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    m_givingBack = std::async(std::launch::async, [] { malloc_trim(0); });
}

} // namespace Vektal
