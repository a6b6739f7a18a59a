#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

/// Collects pictures and writes them as one texture with its description.
class Atlas {
public:
    /// A density is a number of pixels per point.
    explicit Atlas(int density) : mDensity(density) {}

    /// All of `names` share the one picture. Unless it is a sheet that others cut up, its transparent edges
    /// are left out and its frame says where they were.
    void add(std::vector<std::string> names, Canvas picture, int density, bool isSheet = false);

    /// Writes `name`.atf, a texture file with its mipmaps, and `name`.xml.
    void save(const std::string& folder, const std::string& name) const;

private:
    struct Entry {
        std::vector<std::string> names;
        Canvas picture;
        int density;
        /// Where the picture lies in the whole, when its edges have been left out.
        std::optional<Area> trimmed;
        Size whole;
    };

    int mDensity;
    std::vector<Entry> mEntries;
};

}  // namespace assets
