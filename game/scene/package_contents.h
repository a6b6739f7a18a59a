#pragma once

#include "framework/assets/resource.h"
#include "game/engine/content_file.h"
#include "game/engine/package.h"

namespace ol {

/// The content files of a package, to be loaded under their ids.
Resources contentResources(const Package& pack);

/// Reads a content whose file is loaded, and leaves the held bytes as they are. Throws a `DataError` when
/// the file is missing or damaged.
ContentFile readContent(const ContentEntry& entry);

}  // namespace ol
