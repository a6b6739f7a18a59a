#pragma once

namespace ol {

/// Enters every scene class in the run's class registry, where the application finds them by name.
void registerScenes();

}  // namespace ol
