/*
 * Loads files in queues, holds what arrives in the run's registry under its name, and checks or
 * drops it on request. `preload` leaves out what is held and queues the rest; a result goes
 * through `takeIn` into `assets`, or its error into `failures`. A failed load surfaces when
 * `require` or `prepareTexture` throws for that file, so those belong after `preload` has
 * answered.
 */
#include "framework/assets/assets_manager.h"

#include <algorithm>

#include "framework/assets/asset_registry.h"
#include "framework/utils/log.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"

namespace kelvane {

double AssetsManager::scaleFactor = 1;

namespace {

const ResetAfterRun RESET{AssetsManager::scaleFactor};

ContentKind contentKind(const Resource& file) {
    switch (file.kind()) {
        case Resource::Kind::Image: return ContentKind::Image;
        case Resource::Kind::Xml: return ContentKind::Xml;
        case Resource::Kind::Raw: break;
    }
    return ContentKind::Raw;
}

/// Tells whether the file needs no loading, after taking back what its loader still holds.
bool takeBack(const Resource& file) {
    AssetRegistry& registry = AssetRegistry::current();
    // Tested before `refresh`, so a file whose content is still in `assets` is not read again even
    // when `refresh` is set.
    if (registry.assets.contains(file.name)) return true;
    if (file.refresh) return false;
    // `takeIn` puts no compressed file into `loaded`, so here a texture made earlier is what
    // counts.
    if (file.isCompressedTexture()) return registry.textures.contains(file.name);
    if (!registry.loaded.contains(file.name)) return false;
    registry.assets[file.name] = registry.loaded.at(file.name);
    return true;
}

void takeIn(const LoadItem& item, const LoadResult& result, double progress) {
    AssetRegistry& registry = AssetRegistry::current();
    if (!result.loaded()) {
        registry.failures[item.name] = result.error;
        Log::l(AssetRegistry::CLASS_NAME,
               "error occured with " + item.name + " (" + item.url + "): " + result.error);
        return;
    }
    registry.assets[item.name] = result.content;
    if (!Resource{.url = item.url}.isCompressedTexture()) registry.loaded[item.name] = result.content;
    Log::l(AssetRegistry::CLASS_NAME, "Item Complete:", item.name, "url:", item.url,
           "progress:", std::to_string(static_cast<int>(progress * 100)) + "%");
}

[[noreturn]] void failToLoad(const Resource& file, const std::string& reason) {
    throw FileError("Cannot load " + file.url + (reason.empty() ? "" : ": " + reason));
}

}  // namespace

AssetRegistry& AssetRegistry::current() {
    return perRun<AssetRegistry>();
}

void AssetsManager::preload(const Owner& owner, const Resources& files, Callback callback,
                            ProgressCallback progressCallback) {
    auto& queues = AssetRegistry::current().queues;
    const auto queue = queues.emplace(queues.end());
    for (const Resource& file : files) {
        if (takeBack(file) || file.url.empty()) continue;
        // A random query makes the url differ from the one read before: "a.atf" becomes, say,
        // "a.atf?0.42". `takeIn` still knows it as compressed, since ".atf" may stand anywhere in
        // the url.
        const std::string query = file.refresh ? "?" + numberToText(rng().uniform()) : "";
        queue->prepend({file.name, file.url + query, contentKind(file)});
    }

    queue->onItem = owner.whileAlive(
        [queue](const LoadItem& item, const LoadResult& result) { takeIn(item, result, queue->progress()); });
    if (progressCallback) queue->onProgress = owner.whileAlive(std::move(progressCallback));
    // Unlike `onItem`, this is not tied to the owner: the queue has to leave the registry either
    // way, and just the caller's callback depends on the owner.
    queue->onComplete = [&queues, queue, lifetime = Lifetime(owner), callback = std::move(callback)] {
        queues.erase(queue);
        Log::l(AssetRegistry::CLASS_NAME, "Preload Complete.");
        if (callback) lifetime.ifAlive(callback);
    };
    queue->load();
}

void AssetsManager::unload(const Resources& files) {
    AssetRegistry& registry = AssetRegistry::current();
    for (const Resource& file : files) {
        if (!file.clean) continue;
        if (file.isCompressedTexture()) cleanTextureAtlas(file.name);
        if (file.isCompressedTexture() || file.kind() == Resource::Kind::Image) cleanTexture(file.name);
        // `cleanTexture` leaves the content alone when no texture was made from it, so it is
        // dropped here too. An entry left in `loaded` would come back through `takeBack` at the
        // next `preload`.
        registry.assets.erase(file.name);
        registry.loaded.erase(file.name);
    }
}

void AssetsManager::require(const Resource& file) {
    AssetRegistry& registry = AssetRegistry::current();
    // Making a texture takes the content out of `assets`, so a held texture counts as well.
    if (registry.assets.contains(file.name) || registry.textures.contains(file.name)) return;
    failToLoad(file, registry.failures[file.name]);
}

void AssetsManager::prepareTexture(const Resource& file, const Resources& list, Callback ready) {
    const auto description = std::find_if(list.begin(), list.end(), [&](const Resource& candidate) {
        return candidate.name == AssetRegistry::descriptionName(file.name);
    });
    if (description != list.end()) require(*description);

    // The texture passed in is not looked at: a damaged one has been dropped by now and its reason
    // noted, so `require` throws with that reason and `ready` is not called.
    const auto decoded = [file, ready = std::move(ready)](const TexturePtr&) {
        require(file);
        ready();
    };
    if (!getTexture(file.name, {}, file.useMipsMap, decoded)) {
        failToLoad(file, AssetRegistry::current().failures[file.name]);
    }
    try {
        if (description != list.end()) getTextureAtlas(file.name);
    } catch (const DataError& error) {
        failToLoad(*description, error.what());
    }
}

Content AssetsManager::getAsset(std::string_view name) {
    const auto& assets = AssetRegistry::current().assets;
    const auto found = assets.find(name);
    return found == assets.end() ? Content() : found->second;
}

}  // namespace kelvane
