#include "engine/Render/Gpu/PageRoom.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace Vektal {
namespace {

// The address sanitizer's heap has no mappings to count, nor thresholds to set. One compiler says it is on through a
// macro, the other through a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLIMKS_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BLIMKS_ADDRESS_SANITIZER)
constexpr bool CountsMappings = false;
#else
constexpr bool CountsMappings = true;
#endif

/// The bytes of the blocks that have mappings of their own.
std::size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

void AwaitReady(const PageRoom& room) {
    for (int tries = 0; tries < 500 && !room.IsReady(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(room.IsReady());
}

/// What a page's storage would be: a block well above the size from which blocks have mappings of their own.
constexpr std::size_t PageBytes = std::size_t{8} << 20;

/// Takes up every free block of the heap that could hold a page's storage, as tests that ran before in the same process
/// may have left them, so that storage made outside the room needs a mapping of its own, as in a fresh process. Gives
/// the blocks, to be freed after.
std::vector<void*> TakeFreeRoomForPages() {
    std::vector<void*> taken;
    // Each block taken comes out of the heap's free bytes, so this many are more than there can be.
    const std::size_t most = mallinfo2().fordblks / PageBytes + 1;
    while (taken.size() <= most) {
        const std::size_t mapped = MappedBytes();
        void* block = std::malloc(PageBytes);
        if (block == nullptr || MappedBytes() > mapped) {
            std::free(block);
            return taken;
        }
        taken.push_back(block);
    }
    ADD_FAILURE() << "the heap gave more blocks of " << PageBytes << " bytes than it held free";
    return taken;
}

TEST(PageRoomTest, StorageMadeInTheRoomIsTheRoomsMemoryAndNotAFreshMapping) {
    PageRoom room;
    const std::vector<void*> taken = CountsMappings ? TakeFreeRoomForPages() : std::vector<void*>();
    room.Prepare();
    AwaitReady(room);
    EXPECT_EQ(room.Held(), PageRoom::Bytes);

    void* storage = nullptr;
    const std::size_t mappedBefore = MappedBytes();
    EXPECT_TRUE(room.Spend([&] { storage = std::malloc(PageBytes); }));
    ASSERT_NE(storage, nullptr);
    if (CountsMappings) {
        EXPECT_EQ(MappedBytes(), mappedBefore);
    }
    EXPECT_EQ(room.Held(), 0U);
    EXPECT_FALSE(room.IsReady());

    // Until the next room is there, storage is made as it would be without one.
    void* fresh = nullptr;
    EXPECT_FALSE(room.Spend([&] { fresh = std::malloc(PageBytes); }));
    if (CountsMappings) {
        EXPECT_GE(MappedBytes(), mappedBefore + PageBytes);
    }
    std::free(fresh);
    std::free(storage);

    // The next one comes as asked, and goes once let go.
    room.Prepare();
    AwaitReady(room);
    EXPECT_TRUE(room.Drop());
    EXPECT_EQ(room.Held(), 0U);
    room.GiveBack();
    std::ranges::for_each(taken, [](void* block) { std::free(block); });
}

TEST(PageRoomTest, FitsAFiguresPageWithItsLevelsButNotTheLargestPages) {
    const auto page = [](std::size_t width, std::size_t height) { return width * height * 4; };
    EXPECT_TRUE(PageRoom::Fits(page(1528, 1368)));
    EXPECT_TRUE(PageRoom::Fits(page(1372, 392)));
    EXPECT_FALSE(PageRoom::Fits(page(2048, 1448)));
    EXPECT_FALSE(PageRoom::Fits(page(2040, 2048)));
}

} // namespace
} // namespace Vektal
