#pragma once

#include <chrono>
#include <cstdint>

#include "framework/kelvane.h"

/// The local game server, which shares the value objects and the formats with the game.
namespace server {
using namespace kelvane;

/// The number of a player, an account or a match; 0 is none.
using Id = std::int64_t;
/// A moment, counted from 1970, or a length of time.
using Seconds = std::chrono::seconds;
using Milliseconds = std::chrono::milliseconds;
}  // namespace server
