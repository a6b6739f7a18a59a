/*
 * Reads one SVG file twice: librsvg keeps it for drawing, while pugixml yields the names, places
 * and sizes of its pictures. The id links the two views, since `render` asks librsvg for the
 * element whose id the constructor stored as the picture's first name.
 */
#include "tools/assets/sheet.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include "tools/assets/xml.h"

namespace assets {
namespace {

// Splits at any run of white space, so empty text gives no words.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Size sizeOf(pugi::xml_node node) {
    return {node.attribute("width").as_int(), node.attribute("height").as_int()};
}

// Takes ownership of `cause`, which must not be null. The message is copied into the exception
// before the handle frees the error.
[[noreturn]] void fail(const std::string& subject, GError* cause) {
    const Handle<GError, g_error_free> error(cause);
    throw std::runtime_error(subject + ": " + error->message);
}

/// From the attributes "data-detail-" followed by a resolution's name.
std::map<std::string, int> detailsByResolution(pugi::xml_node node) {
    // `data-detail-hd="2"` gives {"hd", 2}. Plain `data-detail` lacks the last hyphen and is not
    // matched.
    constexpr std::string_view PREFIX = "data-detail-";
    std::map<std::string, int> details;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(PREFIX)) details[std::string(name.substr(PREFIX.size()))] = attribute.as_int(1);
    }
    return details;
}

}  // namespace

Sheet::Sheet(const std::string& path) {
    GError* error = nullptr;
    mDrawing.reset(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!mDrawing) fail(path, error);

    const pugi::xml_document document = loadXml(path);
    const pugi::xml_node root = document.child("svg");
    mSize = sizeOf(root);
    for (const pugi::xml_node node : root.children("svg")) {
        const std::string id = node.attribute("id").value();
        if (id.empty()) throw std::runtime_error(path + ": a picture has no id");
        // The id is put first because `picture` and `render` read it from `names.front()`. A
        // picture's own `data-atlas` replaces the root's and does not add to it.
        mPictures.push_back({
            .names = words(id + " " + node.attribute("data-also").value()),
            .atlases = words(node.attribute("data-atlas").as_string(root.attribute("data-atlas").value())),
            .position = {node.attribute("x").as_int(), node.attribute("y").as_int()},
            .size = sizeOf(node),
            .detail = node.attribute("data-detail").as_int(1),
            .detailIn = detailsByResolution(node),
        });
    }
}

const Sheet::Picture& Sheet::picture(const std::string& id) const {
    for (const Picture& picture : mPictures) {
        if (picture.names.front() == id) return picture;
    }
    throw std::runtime_error("there is no picture named " + id);
}

Canvas Sheet::render(const Picture& picture, int density) const {
    Canvas canvas({picture.size.width * density, picture.size.height * density});
    const Pen pen = canvas.pen();
    // Cairo applies the later call to the coordinates first, so the shift is in points and the
    // scale follows. With the picture at x = 100 and density 3, point 110 lands on pixel (110 -
    // 100) * 3 = 30.
    cairo_scale(pen.get(), density, density);
    cairo_translate(pen.get(), -picture.position.x, -picture.position.y);

    const std::string element = "#" + picture.names.front();
    // The viewport is the whole drawing, not the picture, so that the element keeps its place in
    // the file and the shift above fits it.
    const RsvgRectangle viewport{0, 0, static_cast<double>(mSize.width), static_cast<double>(mSize.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(mDrawing.get(), pen.get(), element.c_str(), &viewport, &error)) {
        fail(element, error);
    }
    return canvas;
}

}  // namespace assets
