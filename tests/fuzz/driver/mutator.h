#pragma once

#include "platform/data/value.h"
#include "platform/runtime/random.h"

/// libFuzzer's own mutation, which knows what the code under test has compared its input with.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {

/// `root` with one change somewhere in it, or in a JSON text that it holds.
platform::Value mutate(const platform::Value& root, platform::Random& chance);

}  // namespace fuzz
