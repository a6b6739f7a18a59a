#pragma once

#include <string>

#include "framework/kelvane.h"
#include "platform/data/bytes.h"

namespace kelvane {

/// The base of a cache of downloaded files. It keeps nothing itself, so web images always load anew.
class Cache {
public:
    virtual ~Cache() = default;

    virtual void save(const std::string& /*url*/, ByteView /*bytes*/) {}
    /// Where the cached copy lies; empty when there is none.
    virtual std::string check(const std::string& /*url*/) const { return {}; }
};

}  // namespace kelvane
