#pragma once

#include <map>
#include <string>

#include "platform/data/bytes.h"

namespace platform {

/// An element of an XML document, without the text between its children.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// Empty when the attribute is missing.
    std::string_view attribute(std::string_view key) const;
    /// `fallback` when the attribute is missing. Throws a `DataError` when it is not a number.
    double number(std::string_view key, double fallback = 0) const;
    /// The first child of that name; null when there is none.
    const XmlElement* child(std::string_view childName) const;
};

/// The root element. Throws a `DataError` for a text that is malformed, too large or nested too deeply.
XmlElement parseXml(std::string_view text);

}  // namespace platform
