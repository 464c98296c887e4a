#pragma once
// Pictures and image controls. A picture is the bytes of an image file plus
// where they came from (a file name, or the name of the image it was copied
// from), so code and tests can tell which picture a control shows.
#include <string>

#include "platform/ui/control.h"

namespace quelm::ui {

struct Picture {
    std::string source;  // file name or origin
    std::string data;    // the image file's bytes
    bool empty() const { return data.empty() && source.empty(); }
    bool operator==(const Picture&) const = default;
    // Reads a picture file; EInOutError when it cannot be read.
    static Picture fromFile(const std::string& path);
};

class Image : public Control {
public:
    explicit Image(Component* owner, std::string name = {});
    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture) { picture_ = std::move(picture); }
    bool stretch() const { return stretch_; }
    void setStretch(bool v) { stretch_ = v; }
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Image"; }

private:
    Picture picture_;
    bool stretch_ = false;
};

}  // namespace quelm::ui
