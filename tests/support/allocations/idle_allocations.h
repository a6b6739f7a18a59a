#pragma once

#include "tests/support/stage/test_stage.h"

namespace test {

/// How often memory is allocated over a second of frames that nobody touches. A frame in which a text
/// changes, as a countdown's does once a second, lays that text out anew and is left out.
std::size_t idleAllocations(TestStage& stage);

}  // namespace test
