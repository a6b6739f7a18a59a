#pragma once

#include "tests/support/stage/test_stage.h"

namespace test {

/// How often memory is allocated over a second of frames that nobody touches.
std::size_t idleAllocations(TestStage& stage);

}  // namespace test
