#pragma once

#include <string>
#include <vector>

namespace kelvane {

/// One file to load.
struct Resource {
    enum class Kind { Image, Xml, Raw };

    /// The name under which its content, texture or atlas is held.
    std::string name{};
    /// Its path among the application's files; without one nothing is loaded.
    std::string url{};
    /// "image" makes it an image, whatever its extension.
    std::string type{};
    /// Read the file again, even when its loader still holds what it read before.
    bool refresh = false;
    /// False keeps it through `unload`.
    bool clean = true;
    /// False keeps a compressed texture of the start-up list from becoming an atlas at start.
    bool preload = true;
    bool useMipsMap = true;

    Kind kind() const;
    bool isCompressedTexture() const;
};

using Resources = std::vector<Resource>;

}  // namespace kelvane
