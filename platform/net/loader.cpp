/*
 * Turns a web address or an asset name into decoded content. An address is fetched first, while a
 * file is read on the worker; both then go through `decodeInBackground`, whose result passes from
 * the worker to the callback on the loop. File and data errors arrive as a `LoadResult`, not as
 * exceptions.
 */
#include "platform/net/loader.h"

#include "platform/data/xml.h"
#include "platform/display/bitmap.h"
#include "platform/net/http.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

using Outcome = LoadResult::Outcome;

Content decode(Bytes bytes, ContentKind kind) {
    if (kind == ContentKind::Image) return std::make_shared<const Bitmap>(decodeImage(bytes));
    if (kind == ContentKind::Xml) return std::make_shared<const XmlElement>(parseXml(asText(bytes)));
    return std::make_shared<const Bytes>(std::move(bytes));
}

void decodeInBackground(const Owner& owner, std::function<Bytes()> read, ContentKind kind,
                        LoadCallback callback) {
    // Shared by both closures: `work` fills it on another thread, and the callback reads it only
    // once the job has finished, so it needs no lock.
    const auto result = std::make_shared<LoadResult>();
    auto work = [result, kind, read = std::move(read)] {
        try {
            result->content = decode(read(), kind);
        } catch (const FileError& error) {
            *result = {.outcome = Outcome::Unavailable, .error = error.what()};
        } catch (const DataError& error) {
            *result = {.outcome = Outcome::Undecodable, .error = error.what()};
        }
    };
    eventLoop().runInBackground(owner, std::move(work),
                                [result, callback = std::move(callback)] { callback(*result); });
}

void loadAddress(const Owner& owner, const std::string& url, ContentKind kind, const LoadCallback& callback) {
    fetch(owner, {.url = url}, [&owner, kind, callback](HttpResponse response) {
        if (response.succeeded()) {
            return decodeInBackground(
                owner, [body = std::move(response.body)] { return body; }, kind, callback);
        }
        // A status of 0 means that no answer came, so the transport's own error is passed on; a
        // 404 gives "HTTP status 404".
        callback(
            {.outcome = Outcome::Unavailable,
             .error = response.status ? "HTTP status " + std::to_string(response.status) : response.error});
    });
}

void loadFile(const Owner& owner, const std::string& name, ContentKind kind, const LoadCallback& callback) {
    try {
        // Only `assetPath` runs here, on the calling thread; an error from `readFile` is caught in
        // the background work.
        decodeInBackground(
            owner, [path = assetPath(name)] { return readFile(path); }, kind, callback);
    } catch (const FileError& error) {
        // Posted, so that the callback still comes in a later turn and not from inside
        // `loadContent`.
        post(owner, [callback, text = std::string(error.what())] {
            callback({.outcome = Outcome::Unavailable, .error = text});
        });
    }
}

}  // namespace

void loadContent(const Owner& owner, const std::string& url, ContentKind kind, const LoadCallback& callback) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        loadAddress(owner, url, kind, callback);
    } else {
        // "a.xml?v=2" loads "a.xml"; without a '?' the whole name is kept.
        loadFile(owner, url.substr(0, url.find('?')), kind, callback);
    }
}

}  // namespace platform
