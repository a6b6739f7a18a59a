#pragma once

#include <cstddef>
#include <stop_token>

namespace desktop {

/// Has large blocks, which are pictures, go back to the system as soon as they are freed.
void returnLargeBlocksAtOnce();

/// Room in the heap that is faulted in ahead, for the storage that the graphics driver allocates at the
/// first frame. The driver clears each texture's storage as it allocates it, and on new memory every page of
/// that is a fault: the largest atlas costs the first frame 12 to 20 ms on a virtual machine. Faulted in on
/// another thread while the driver loads, and given back just before the first frame, the same pages are
/// what the driver's allocation finds.
///
/// It relies on the C library's allocator handing out a free block of the heap before it grows the heap.
/// Where it doesn't, as under a sanitizer's allocator, nothing is faster, and nothing breaks.
class HeapReserve {
public:
    /// Sets the room aside, on the thread whose heap the driver allocates from. It takes address space but no
    /// memory until it is touched.
    HeapReserve();
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;
    /// Gives the room back if it is still held, and has large blocks go back to the system again.
    ~HeapReserve();

    /// Faults in the first `bytes` of the room, beyond what it has faulted in already, from one thread at a
    /// time; it stops early when `stop` is requested.
    void touch(std::size_t bytes, const std::stop_token& stop);
    /// Gives the room back to the heap, for the allocations that follow. Until this is destroyed, large
    /// blocks come from the heap and stay there when they are freed, so that should be soon.
    void release();

private:
    std::byte* mRoom = nullptr;
    std::size_t mTouched = 0;
};

}  // namespace desktop
