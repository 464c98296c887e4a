#pragma once
// Placing the items of a report layout built in code.
#include <string>
#include <type_traits>

#include "platform/report/report_items.h"

namespace quelm::foundation {

// Makes an item of kind T in container at left, top with width and height
// (in the report's unit); a text item gets the font size fontSize (points).
template <class T>
T& PlaceReportItem(report::ItemContainer& container, const std::string& name, double left, double top, double width,
                   double height, double fontSize) {
    T& item = container.add<T>(name);
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    if constexpr (std::is_base_of_v<report::TextItem, T>) item.font.size = fontSize;
    return item;
}

// A fixed text placed as PlaceReportItem, bold when asked.
inline report::Label& PlaceReportCaption(report::ItemContainer& container, const std::string& name,
                                         const std::string& text, double left, double top, double width,
                                         double height, double fontSize, bool bold) {
    auto& label = PlaceReportItem<report::Label>(container, name, left, top, width, height, fontSize);
    label.text = text;
    label.font.bold = bold;
    return label;
}

}  // namespace quelm::foundation
