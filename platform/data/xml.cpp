/*
 * Parses XML with pugixml and copies the elements and attributes into a tree of XmlElement that
 * owns its strings, dropping text, comments and other nodes. The views and pointers that the
 * accessors return lead into that tree, so they last only while the element stays unchanged.
 */
#include "platform/data/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/data/read_budget.h"

namespace platform {

namespace {

constexpr std::size_t MAX_TEXT_SIZE = std::size_t{8} << 20;

XmlElement convert(pugi::xml_node node, ReadBudget& budget) {
    // Held until the children are converted, so a nested element takes its level while its
    // parent's is still open.
    const ReadBudget::Level level(budget);
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Of several attributes with one name the first is kept, since emplace does not overwrite.
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(convert(child, budget));
    }
    return element;
}

}  // namespace

std::string_view XmlElement::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string_view() : found->second;
}

double XmlElement::number(std::string_view key, double fallback) const {
    const auto found = attributes.find(key);
    if (found == attributes.end()) return fallback;
    // An attribute that is present but blank throws as well; the fallback serves only for a
    // missing one.
    if (const auto parsed = textToNumber(found->second)) return *parsed;
    throw DataError(fmt::format("The attribute {} of {} is not a number", key, name));
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& element : children) {
        if (element.name == childName) return &element;
    }
    return nullptr;
}

XmlElement parseXml(std::string_view text) {
    if (text.size() > MAX_TEXT_SIZE) throw DataError("The XML text is too large");
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        throw DataError(fmt::format("Malformed XML at offset {}: {}", result.offset, result.description()));
    }
    ReadBudget budget;
    return convert(document.document_element(), budget);
}

}  // namespace platform
