#include "tests/support/allocations/idle_allocations.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display/gpu_engine.h"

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

namespace {

/// Hidden ones too, since a countdown goes on under an overlay.
std::string textsIn(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) return field->text();
    std::string texts;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children()) texts += textsIn(*child);
    }
    return texts;
}

}  // namespace

std::size_t idleAllocations(TestStage& stage) {
    const Stage& screen = GpuEngine::current()->stage();
    const auto runFrames = [&] {
        std::size_t allocations = 0;
        for (int frame = 0; frame < 60; ++frame) {
            stage.skip(16ms);
            // What a timer or a transfer does, such as the reachability probe, is no work of a frame.
            if (eventLoop().timeToNextTimer() == 0us) stage.settle();
            const std::string texts = textsIn(screen);
            const std::size_t before = sAllocations;
            eventLoop().turn();
            stage.paint();
            const std::size_t inFrame = sAllocations - before;
            if (textsIn(screen) == texts) allocations += inFrame;
        }
        return allocations;
    };
    EXPECT_GT(sAllocations, 0U) << "Allocations are not being counted";
    runFrames();  // The painter's buffers and the glyph cache fill first.
    return runFrames();
}

}  // namespace test
