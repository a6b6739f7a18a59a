#include "desktop/heap_reserve.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/huge_pages.h"

namespace desktop {

namespace {

/// Blocks of this size, which are pictures, go back to the system as soon as they are freed. Left to itself,
/// the allocator raises the limit to the largest block that it has seen, and keeps such blocks.
constexpr int LARGE_BLOCK = 1 << 20;
/// The allocator's own: free memory at the top of the heap beyond this goes back to the system.
constexpr int TRIM_THRESHOLD = 128 << 10;
/// The largest block that the allocator can be told to take from the heap.
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;
/// Less than that by the allocator's own bookkeeping, so that the room itself comes from the heap.
constexpr std::size_t ROOM = LARGEST_HEAP_BLOCK - (1 << 20);

/// While this is so, a large block comes from the heap, and one that is freed stays there. Pictures that are
/// freed meanwhile stay in the heap, so that lasts as briefly as it can.
void keepLargeBlocksInTheHeap() {
    ::mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
    ::mallopt(M_TRIM_THRESHOLD, LARGEST_HEAP_BLOCK);
}

}  // namespace

void returnLargeBlocksAtOnce() {
    ::mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    ::mallopt(M_TRIM_THRESHOLD, TRIM_THRESHOLD);
}

HeapReserve::HeapReserve() {
    keepLargeBlocksInTheHeap();
    mRoom = static_cast<std::byte*>(std::malloc(ROOM));
    returnLargeBlocksAtOnce();
}

HeapReserve::~HeapReserve() {
    std::free(mRoom);
    returnLargeBlocksAtOnce();
}

void HeapReserve::touch(std::size_t bytes, const std::stop_token& stop) {
    if (!mRoom) return;
    bytes = std::min(bytes, ROOM);
    if (bytes <= mTouched) return;
    platform::askForHugePages(mRoom + mTouched, bytes - mTouched);
    // A write to each page faults it in; volatile, since the memory is only freed after.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    while (mTouched < bytes && !stop.stop_requested()) {
        const std::size_t end = std::min(mTouched + platform::HUGE_PAGE, bytes);
        for (; mTouched < end; mTouched += page)
            static_cast<volatile std::byte*>(mRoom)[mTouched] = std::byte{0};
    }
}

void HeapReserve::release() {
    if (!mRoom) return;
    // The driver's allocations come next, and must find the room where it was.
    keepLargeBlocksInTheHeap();
    std::free(mRoom);
    mRoom = nullptr;
}

}  // namespace desktop
