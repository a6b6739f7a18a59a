#pragma once

#include <cstddef>

namespace platform {

/// The size of the pages that the kernel can map in one fault instead of 512.
inline constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

/// Asks for huge pages under the whole huge pages within `size` bytes at `memory`, where the kernel grants
/// them on request. A picture is thousands of ordinary pages, which are slow to fault in one by one.
void askForHugePages(void* memory, std::size_t size);

}  // namespace platform
