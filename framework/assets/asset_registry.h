#pragma once

#include <list>
#include <map>

#include "framework/assets/assets_manager.h"
#include "platform/net/loader_queue.h"

namespace kelvane {

/// What `AssetsManager` holds during a run. Only its own source files use this.
struct AssetRegistry {
    static constexpr std::string_view CLASS_NAME = "kelvane.assets::AssetsManager";

    struct Atlas {
        std::shared_ptr<const TextureAtlas> atlas;
        /// The keys of its pictures in `textures`.
        std::vector<std::string> cachedKeys;
    };

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static AssetRegistry& current();
    static std::string descriptionName(std::string_view atlas) { return std::string(atlas) + "-XML"; }
    static std::string bitmapName(std::string_view texture) { return std::string(texture) + "-bmp"; }

    ByName<Content> assets;
    ByName<TexturePtr> textures;
    ByName<Atlas> atlases;
    /// What each file's loader has read, compressed textures aside; `preload` takes it back from here.
    ByName<Content> loaded;
    /// Why a file is not held.
    ByName<std::string> failures;
    std::list<LoaderQueue> queues;
};

}  // namespace kelvane
