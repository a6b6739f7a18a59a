#include "tests/support/allocations/idle_allocations.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

thread_local std::size_t sAllocations = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++sAllocations;
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace test {

std::size_t idleAllocations(TestStage& stage) {
    const auto runFrames = [&] {
        std::size_t allocations = 0;
        for (int frame = 0; frame < 60; ++frame) {
            stage.skip(16ms);
            // What a timer or a transfer does, such as the reachability probe, is no work of a frame.
            if (eventLoop().timeToNextTimer() == 0us) stage.settle();
            const std::size_t before = sAllocations;
            eventLoop().turn();
            stage.paint();
            allocations += sAllocations - before;
        }
        return allocations;
    };
    EXPECT_GT(sAllocations, 0U) << "Allocations are not being counted";
    runFrames();  // The painter's buffers and the glyph cache fill first.
    return runFrames();
}

}  // namespace test
