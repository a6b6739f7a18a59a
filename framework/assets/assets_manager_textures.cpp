/*
 * Makes textures and atlases on first demand from loaded content and holds them in the registry
 * until they are cleaned. `getTexture` answers from `textures` when it can; otherwise it uses up
 * the content in `assets`, or asks `getTextureAtlas` for a picture, which in turn calls
 * `getTexture` for the whole sheet. An atlas remembers the keys of the pictures taken from it, so
 * that cleaning it drops them too.
 */
#include "framework/assets/asset_registry.h"
#include "framework/core/core_application.h"
#include "framework/utils/log.h"
#include "platform/display/texture_atlas.h"

namespace kelvane {

namespace {

TexturePtr heldTexture(std::string_view key) {
    const auto& textures = AssetRegistry::current().textures;
    const auto found = textures.find(key);
    return found == textures.end() ? nullptr : found->second;
}

void noteDamage(const std::string& name, const std::string& reason) {
    AssetRegistry::current().failures[name] = reason;
    Log::l(AssetRegistry::CLASS_NAME, "error occured with " + name + ": " + reason);
}

TexturePtr holdBitmapTexture(const std::string& name, const std::shared_ptr<const Bitmap>& bitmap,
                             bool mipmaps) {
    AssetRegistry& registry = AssetRegistry::current();
    // The bitmap stays held under a key of its own, apart from the file's name, and `cleanTexture`
    // removes it together with the texture.
    registry.assets[AssetRegistry::bitmapName(name)] = bitmap;
    return registry.textures[name] = Texture::fromBitmap(bitmap, AssetsManager::scaleFactor, mipmaps);
}

TexturePtr holdCompressedTexture(const std::string& name, std::shared_ptr<const Bytes> file, bool mipmaps,
                                 const AssetsManager::TextureCallback& callback) {
    // The texture is looked up by name when decoding ends, because this callback is made before
    // the texture exists. After damage both clean-ups are needed, as `cleanTextureAtlas` does
    // nothing when no atlas was built; the lookup then finds nothing and `callback` gets null.
    const auto decoded = [name, callback](bool sound) {
        if (!sound) {
            noteDamage(name, "The picture is damaged");
            AssetsManager::cleanTextureAtlas(name);
            AssetsManager::cleanTexture(name);
        }
        if (callback) callback(heldTexture(name));
    };
    try {
        const TexturePtr texture =
            Texture::fromFile(std::move(file), AssetsManager::scaleFactor, mipmaps, decoded);
        return AssetRegistry::current().textures[name] = texture;
    } catch (const DataError& error) {
        // Here `callback` is not called: the caller learns of the failure from the null result and
        // finds the reason in `failures`.
        noteDamage(name, error.what());
        return nullptr;
    }
}

TexturePtr makeTexture(const std::string& name, bool mipmaps,
                       const AssetsManager::TextureCallback& callback) {
    const auto bitmap = AssetsManager::getAsset<Bitmap>(name);
    const auto file = AssetsManager::getAsset<Bytes>(name);
    if (!bitmap && !file) return nullptr;
    // `bitmap` and `file` share ownership of the content, so it outlives its entry.
    AssetRegistry::current().assets.erase(name);
    return bitmap ? holdBitmapTexture(name, bitmap, mipmaps)
                  : holdCompressedTexture(name, file, mipmaps, callback);
}

TexturePtr cacheSubTexture(const std::string& key, std::string_view name, std::string_view atlas,
                           bool mipmaps) {
    const TexturePtr texture = AssetsManager::getTextureAtlas(atlas, mipmaps)->getTexture(name);
    if (!texture) {
        Log::l(AssetRegistry::CLASS_NAME, "No texture", name, "in the atlas", atlas);
        return nullptr;
    }
    AssetRegistry& registry = AssetRegistry::current();
    // `getTextureAtlas` has either stored this atlas or thrown, so the lookup finds it.
    registry.atlases.find(atlas)->second.cachedKeys.push_back(key);
    return registry.textures[key] = texture;
}

}  // namespace

TexturePtr AssetsManager::getTexture(std::string_view name, std::string_view atlas, bool useMipsMap,
                                     const TextureCallback& callback) {
    // The picture "hero" of the atlas "UI" is held as "heroUI"; without an atlas the key is the
    // name itself.
    const std::string key = std::string(name).append(atlas);
    if (TexturePtr held = heldTexture(key)) {
        if (callback) callback(held);
        return held;
    }
    // `useMipsMap` matters just here, when the texture is made; a held one is returned as it is.
    return atlas.empty() ? makeTexture(key, useMipsMap, callback)
                         : cacheSubTexture(key, name, atlas, useMipsMap);
}

std::shared_ptr<const TextureAtlas> AssetsManager::getTextureAtlas(std::string_view name, bool useMipsMap,
                                                                   const TextureCallback& callback) {
    auto& atlases = AssetRegistry::current().atlases;
    if (const auto held = atlases.find(name); held != atlases.end()) {
        auto atlas = held->second.atlas;
        if (callback) callback(atlas->texture());
        return atlas;
    }

    const std::string key(name);
    // Made before the description is checked, so the texture stays held even when the missing
    // description makes this throw.
    const TexturePtr texture = getTexture(name, {}, useMipsMap, callback);
    const auto description = getAsset<XmlElement>(AssetRegistry::descriptionName(name));
    if (!description || description->children.empty()) {
        throw DataError("The xml is not valid for texture atlas <" + key + ">");
    }
    if (!texture) throw DataError("The texture is missing for texture atlas <" + key + ">");

    const auto atlas = std::make_shared<const TextureAtlas>(texture, *description, CoreApplication::UI_Scale);
    return atlases[key].atlas = atlas;
}

void AssetsManager::cleanTextureAtlas(std::string_view name) {
    // `extract` takes the entry out of the map but keeps it alive in `held`, so its keys can still
    // be read below.
    const auto held = AssetRegistry::current().atlases.extract(std::string(name));
    if (!held) return;
    for (const std::string& key : held.mapped().cachedKeys) cleanTexture(key);
    cleanTexture(name);
}

void AssetsManager::cleanTexture(std::string_view name) {
    AssetRegistry& registry = AssetRegistry::current();
    const std::string key(name);
    if (registry.textures.erase(key) == 0) return;
    Log::l(AssetRegistry::CLASS_NAME, "Item Clean", key);
    // A `preload` after the texture was made may have put content back under this name.
    registry.assets.erase(key);
    registry.assets.erase(AssetRegistry::bitmapName(key));
}

void AssetsManager::loadTextureURL(const Owner& loader, const std::string& name, const std::string& url,
                                   const WebImageCallback& callback, bool refresh) {
    const auto answer = [callback](const TexturePtr& texture, const std::shared_ptr<const Bitmap>& bitmap) {
        if (callback) callback(texture, bitmap);
    };
    if (!refresh) {
        // Looked up by url, not by `name`: this finds a picture that was preloaded with its url as
        // its name.
        const auto bitmap = getAsset<Bitmap>(url);
        if (const TexturePtr held = heldTexture(name)) return answer(held, bitmap);
        if (bitmap) {
            AssetRegistry::current().textures[name] = Texture::fromBitmap(bitmap);
            return answer(heldTexture(name), nullptr);
        }
    }
    // Comes after the lookups, so a held texture is answered even without a url; otherwise nothing
    // is.
    if (url.empty()) return;

    loadContent(loader, url, ContentKind::Image, [name, answer](const LoadResult& result) {
        if (result.outcome == LoadResult::Outcome::Unavailable) answer(nullptr, nullptr);
        if (!result.loaded()) return;
        const auto& bitmap = std::get<std::shared_ptr<const Bitmap>>(result.content);
        // On a refresh this replaces the texture held under `name` until now.
        answer(holdBitmapTexture(name, bitmap, true), bitmap);
    });
}

}  // namespace kelvane
