/*
 * Loads picture files whole into memory as undecoded bytes, and publishes the image control's
 * picture source and stretch flag as properties.
 */
#include "platform/ui/image.h"

#include <fstream>
#include <sstream>

#include "platform/core/exceptions.h"

namespace quelm::ui {

Picture Picture::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EInOutError("Cannot open file \"" + path + "\"");
    std::ostringstream bytes;
    // An empty file yields empty data without an error; the picture still does not count as
    // empty(), because its source holds the path.
    bytes << in.rdbuf();
    return Picture{path, bytes.str()};
}

Image::Image(Component* owner, std::string name) : Control(owner, std::move(name)) {}

const PropertyTable& Image::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        Property{"Picture", [](const Component& c) { return static_cast<const Image&>(c).picture().source; }, {}},
        property<Image>("Stretch", &Image::stretch, &Image::setStretch),
    });
    return table;
}

}  // namespace quelm::ui
