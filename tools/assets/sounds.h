#pragma once

#include <string>

namespace assets {

/// Synthesises Pick.wav and Button.wav into `folder`.
void writeSounds(const std::string& folder);

}  // namespace assets
