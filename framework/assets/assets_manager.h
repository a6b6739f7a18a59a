#pragma once

#include "framework/assets/resource.h"
#include "framework/kelvane.h"
#include "platform/display/texture.h"
#include "platform/net/loader.h"

namespace platform {
class TextureAtlas;
}

namespace kelvane {

/// The run's one registry of loaded files, textures and atlases, addressed by name.
class AssetsManager {
public:
    using ProgressCallback = std::function<void(double progress)>;
    using TextureCallback = std::function<void(const TexturePtr& texture)>;
    using WebImageCallback = std::function<void(const TexturePtr&, const std::shared_ptr<const Bitmap>&)>;

    AssetsManager() = delete;

    /// The pixels in one stage unit of the textures made from now on. Atlases state their own.
    static double scaleFactor;

    /// Loads the files that are not held yet, and calls `callback` once, in a later turn, even when some
    /// have failed. Once `owner` is gone nothing more is taken in or reported.
    static void preload(const Owner& owner, const Resources& files, Callback callback = {},
                        ProgressCallback progressCallback = {});
    /// Drops the files that are marked `clean`, with their textures and atlases.
    static void unload(const Resources& files);

    /// Throws a `FileError` that names the file unless its content or its texture is held.
    static void require(const Resource& file);
    /// Makes the texture of a preloaded ".atf" file, and its atlas when `list` has the description.
    /// `ready` is called once it can be drawn. A missing or damaged file ends in a `FileError` that names it.
    static void prepareTexture(const Resource& file, const Resources& list, Callback ready);

    static Content getAsset(std::string_view name);

    /// The content as `Bytes`, `XmlElement` or `Bitmap`; null when none is held, or another kind.
    template <class T>
    static std::shared_ptr<const T> getAsset(std::string_view name) {
        const Content content = getAsset(name);
        const auto* held = std::get_if<std::shared_ptr<const T>>(&content);
        return held ? *held : nullptr;
    }

    /// A picture of `atlas` or, without one, the texture of the file held under `name`; null when there is
    /// none. `callback` is called at once for a texture that was made before, and for a new compressed one
    /// when it is decoded: with null if it turns out to be damaged.
    static TexturePtr getTexture(std::string_view name, std::string_view atlas = {}, bool useMipsMap = false,
                                 const TextureCallback& callback = {});

    /// The atlas of the texture `name` and the description `name` + "-XML". Throws a `DataError` when either
    /// is missing.
    static std::shared_ptr<const TextureAtlas> getTextureAtlas(std::string_view name = "TEXTURES",
                                                               bool useMipsMap = false,
                                                               const TextureCallback& callback = {});

    static void cleanTextureAtlas(std::string_view name);
    static void cleanTexture(std::string_view name);

    /// Gives `callback` the texture of a web image: at once when it is held, null when the load fails, and
    /// nothing when what arrives is no picture. Ending or renewing `loader` cancels the download.
    static void loadTextureURL(const Owner& loader, const std::string& name, const std::string& url,
                               const WebImageCallback& callback, bool refresh = false);
};

}  // namespace kelvane
