#pragma once

#include <string>
#include <variant>

#include "platform/data/bytes.h"
#include "platform/runtime/owner.h"

namespace platform {

struct Bitmap;
struct XmlElement;

enum class ContentKind { Raw, Xml, Image };

/// What a file was read as; the first alternative stands for none.
using Content = std::variant<std::monostate, std::shared_ptr<const Bytes>, std::shared_ptr<const XmlElement>,
                             std::shared_ptr<const Bitmap>>;

struct LoadResult {
    enum class Outcome { Loaded, Unavailable, Undecodable };

    Outcome outcome = Outcome::Loaded;
    Content content;
    std::string error;

    bool loaded() const { return outcome == Outcome::Loaded; }
};

using LoadCallback = std::function<void(const LoadResult&)>;

/// Loads an http or https address, or else one of the application's files, for which a query means nothing.
/// Reading and decoding run in the background; `callback` is called once, in a later turn of the loop.
/// Ending or renewing `owner` cancels the load.
void loadContent(const Owner& owner, const std::string& url, ContentKind kind, const LoadCallback& callback);

}  // namespace platform
