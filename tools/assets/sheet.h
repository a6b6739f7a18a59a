#pragma once

#include <librsvg/rsvg.h>

#include <map>
#include <string>
#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

/// An SVG file in which every `<svg>` directly below the root is one picture, measured in points.
/// assets/art/README.md describes the attributes.
class Sheet {
public:
    struct Picture {
        /// Its id, then its other names.
        std::vector<std::string> names;
        std::vector<std::string> atlases;
        Position position;
        Size size;
        /// How many times denser than its atlas it is drawn.
        int detail = 1;
        /// The same, by resolution, where it differs.
        std::map<std::string, int> detailIn;

        int detailAt(const std::string& resolution) const {
            const auto found = detailIn.find(resolution);
            return found == detailIn.end() ? detail : found->second;
        }
    };

    explicit Sheet(const std::string& path);

    const std::vector<Picture>& pictures() const { return mPictures; }
    /// Throws when there is none.
    const Picture& picture(const std::string& id) const;

    Canvas render(const Picture& picture, int density) const;

private:
    Handle<RsvgHandle, g_object_unref> mDrawing;
    Size mSize;
    std::vector<Picture> mPictures;
};

}  // namespace assets
