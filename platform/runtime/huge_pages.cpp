/*
 * Shrinks the range to its aligned whole huge pages, and does nothing when none fits.
 */
#include "platform/runtime/huge_pages.h"

#include <sys/mman.h>

#include <memory>

namespace platform {

void askForHugePages(void* memory, std::size_t size) {
    if (std::align(HUGE_PAGE, HUGE_PAGE, memory, size))
        ::madvise(memory, size - size % HUGE_PAGE, MADV_HUGEPAGE);
}

}  // namespace platform
