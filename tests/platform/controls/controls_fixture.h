/*
 * Gives the control tests a stage with a started engine, blank textures and event counters.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/allocations/idle_allocations.h"

namespace test {

class ControlsTest : public testing::Test {
protected:
    /// Counts the events of a type that reach `source`.
    const int& count(EventDispatcher& source, const EventType<>& type) {
        // The listener alone owns the counter, so the returned reference is good only while root
        // keeps that listener.
        const auto counter = std::make_shared<int>();
        root.listen(source, type, [counter] { ++*counter; });
        return *counter;
    }

    TestStage stage;
    Sprite& root = stage.startEngine();
};

inline TexturePtr blankTexture(int width, int height) {
    return Texture::fromBitmap(Bitmap::blank(width, height));
}

}  // namespace test
