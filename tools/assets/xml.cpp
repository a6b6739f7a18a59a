/*
 * Wraps pugixml so that a failed load or save becomes an exception naming the path, and writes
 * rectangles as attributes.
 */
#include "tools/assets/xml.h"

#include <stdexcept>

namespace assets {

pugi::xml_document loadXml(const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (!result) throw std::runtime_error(path + ": " + result.description());
    return document;
}

void saveXml(const pugi::xml_document& document, const std::string& path) {
    if (!document.save_file(path.c_str(), "  ")) throw std::runtime_error(path + ": cannot be written");
}

// Attributes are appended, not replaced, so a node that already has an `x` would carry two.
void appendRegion(pugi::xml_node node, Position position, Size size) {
    node.append_attribute("x") = position.x;
    node.append_attribute("y") = position.y;
    node.append_attribute("width") = size.width;
    node.append_attribute("height") = size.height;
}

}  // namespace assets
