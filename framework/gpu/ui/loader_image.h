#pragma once

#include "framework/kelvane.h"
#include "platform/display/image.h"

namespace kelvane {

/// An image that shows a placeholder until a web image arrives. It keeps its size, and keeps its texture
/// when a load fails.
class LoaderImage : public Image {
public:
    using Image::Image;

    /// Cancels the load that is under way; an empty `url` does only that. The texture is held under `name`,
    /// or else under the address.
    void load(const std::string& url, const std::string& name = {}, bool refresh = false);

    /// The address asked for last.
    const std::string& url() const { return mUrl; }

    void dispose() override;

private:
    Owner mLoader;
    std::string mUrl;
};

}  // namespace kelvane
