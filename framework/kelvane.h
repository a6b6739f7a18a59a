#pragma once

namespace platform {}

/// The application framework, which speaks the platform's names as its own.
namespace kelvane {
using namespace platform;
}
