#pragma once

#include <pugixml.hpp>

#include <string>

#include "tools/assets/canvas.h"

namespace assets {

/// Both throw when they fail.
pugi::xml_document loadXml(const std::string& path);
void saveXml(const pugi::xml_document& document, const std::string& path);

/// Gives `node` the attributes x, y, width and height.
void appendRegion(pugi::xml_node node, Position position, Size size);

}  // namespace assets
