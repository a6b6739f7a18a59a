#pragma once

namespace platform {}
namespace kelvane {}

/// The game, which speaks the names of the framework and the platform as its own.
namespace ol {
using namespace kelvane;
using namespace platform;
}  // namespace ol
