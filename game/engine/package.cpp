/*
 * Converts the package list between compressed AMF3 bytes and shared package objects, dropping
 * contents without an id on reading.
 */
#include "game/engine/package.h"

#include "platform/data/amf3.h"
#include "platform/data/record.h"
#include "platform/data/zlib.h"

namespace ol {

std::vector<PackagePtr> readPackageList(ByteView stored) {
    auto packages = fromValue<std::vector<PackagePtr>>(decodeAmf3(inflate(stored)));
    if (!packages) throw DataError("The package list is not an array");
    for (const PackagePtr& package : *packages) {
        // Later entries move up, so content positions count only the entries that remain.
        std::erase_if(package->contents, [](const ContentEntry& content) { return content.id.empty(); });
    }
    return std::move(*packages);
}

Bytes writePackageList(const std::vector<PackagePtr>& packages) {
    return deflate(encodeAmf3(toValue(packages)));
}

}  // namespace ol
