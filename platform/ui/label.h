#pragma once
// Labels: a caption that cannot take the focus; DBText shows a field.
#include "platform/ui/control.h"
#include "platform/ui/data_bound.h"

namespace quelm::ui {

class Label : public Control {
public:
    explicit Label(Component* owner, std::string name = {});
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v) { wordWrap_ = v; }
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Label"; }

private:
    bool wordWrap_ = false;
};

// A label showing the display text of a field of the current row.
class DBText : public DataBound<Label> {
public:
    using DataBound<Label>::DataBound;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBText"; }

protected:
    void refreshFromField() override { setCaption(link_.displayText()); }
    void commitToField() override {}
};

}  // namespace quelm::ui
