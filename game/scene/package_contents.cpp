/*
 * Requests content files under their entry ids and later finds them by the same ids, so the
 * resources must have been loaded before readContent is called.
 */
#include "game/scene/package_contents.h"

#include "framework/assets/assets_manager.h"

namespace ol {

Resources contentResources(const Package& pack) {
    Resources files;
    for (const ContentEntry& entry : pack.contents) files.push_back({.name = entry.id, .url = entry.url()});
    return files;
}

ContentFile readContent(const ContentEntry& entry) {
    const auto stored = AssetsManager::getAsset<Bytes>(entry.id);
    if (!stored) throw DataError("The content file " + entry.url() + " is missing");
    return readContentFile(*stored);
}

}  // namespace ol
