#pragma once
// The printable items of a banded report: texts bound or not to data, system
// variables ("page n of m", print date), calculated totals, lines, frames,
// pictures, check boxes, regions that group items, and sub-reports.
//
// Positions and sizes are in the report's unit (Report::unit), measured from
// the top-left corner of the band or region that holds the item. Pen widths
// and font sizes are in points. A before-print handler may change any of them
// (visibility, height, top) and the change shows from that band on.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/report/font.h"
#include "platform/report/image_type.h"

namespace quelm::report {

class Group;
class Report;
class RowSource;

// How a band or region's height follows its contents.
enum class HeightMode {
    Fixed,  // the design height, contents clipped at the page only
    Grow,   // the design height, or more when the contents reach lower
    Fit,    // exactly the bottom of the lowest visible item (hidden items take no room)
};

class ReportItem {
public:
    explicit ReportItem(std::string name);
    virtual ~ReportItem();
    ReportItem(const ReportItem&) = delete;
    ReportItem& operator=(const ReportItem&) = delete;

    const std::string& name() const { return name_; }
    // The kind as templates write it ("label", "fieldText", ...).
    virtual const char* kindName() const = 0;

    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;

    // Vertical placement after another item of the same band or region. With
    // follows set, the design top is ignored: the item starts followGap below
    // the bottom of the followed item when that one prints, and at the
    // followed item's own top when it is hidden (a hidden item takes no room).
    ReportItem* follows = nullptr;
    double followGap = 0;

    // Called each time the item is laid out while visible.
    Event<> onPrint;

private:
    std::string name_;
};

// Base of the text items: one line clipped to the item, or with wordWrap
// several lines broken at words; with stretch the item grows to show them all.
class TextItem : public ReportItem {
public:
    using ReportItem::ReportItem;
    Font font;
    TextAlignment alignment = TextAlignment::Left;
    bool wordWrap = false;
    bool stretch = false;
    // The width follows the text (right-aligned items keep their right edge).
    bool autoSize = false;
    // Opaque items paint their box with the background colour first.
    bool transparent = true;
    Colour background = kWhite;
};

// A fixed text.
class Label : public TextItem {
public:
    using TextItem::TextItem;
    const char* kindName() const override { return "label"; }
    std::string text;
};

// The value of a field of the current row, shown through its display format
// (display_format.h). source empty means the report's row source.
class FieldText : public TextItem {
public:
    using TextItem::TextItem;
    const char* kindName() const override { return "fieldText"; }
    std::string field;
    RowSource* source = nullptr;
    std::string displayFormat;
};

enum class SystemVariableKind {
    PrintDate,
    PrintTime,
    PrintDateTime,
    PageNumber,
    PageCount,
    PageNofM,
    PageSetNumber,
    PageSetCount,
    PageSetNofM,
};

// A value the report itself knows. Dates and times are those of the start of
// the generation, formatted with displayFormat (a FormatDateTime pattern;
// the short date, long time or both when empty). The "n of m" kinds write
// displayFormat with %n and %m replaced ("Page %n of %m" when empty). A page
// set is the run of pages between two resets of the page numbering (see
// Group::resetPageNumber); without resets it is the whole document.
class SystemVariable : public TextItem {
public:
    using TextItem::TextItem;
    const char* kindName() const override { return "systemVariable"; }
    SystemVariableKind kind = SystemVariableKind::PageNumber;
    std::string displayFormat;
};

enum class CalcFunction { Sum, Count, Min, Max, Average };

// A total over the rows of the report's detail: it takes in each row when the
// detail band is about to print (so a detail item shows the running value),
// and starts again when resetGroup's header prints (never, without one).
// Count counts rows; the others skip Null values. No value prints as "".
class CalcField : public TextItem {
public:
    using TextItem::TextItem;
    const char* kindName() const override { return "calcField"; }
    CalcFunction function = CalcFunction::Sum;
    std::string field;  // not needed for Count
    RowSource* source = nullptr;
    Group* resetGroup = nullptr;
    std::string displayFormat;

    // The running state (kept by the engine).
    void reset();
    void take(double value, bool isNull);
    // The current value: Null when no value was taken (Count gives 0).
    double result() const;
    bool hasResult() const;

private:
    double sum_ = 0, min_ = 0, max_ = 0;
    long count_ = 0;   // rows taken
    long values_ = 0;  // non-null values taken
};

enum class LinePosition { Top, Bottom, Left, Right };

// A straight line along one edge of the item's box.
class Line : public ReportItem {
public:
    using ReportItem::ReportItem;
    const char* kindName() const override { return "line"; }
    LinePosition position = LinePosition::Top;
    double penWidth = 0.5;  // points
    Colour colour = kBlack;
};

// A rectangle frame (optionally filled) over the item's box.
class Shape : public ReportItem {
public:
    using ReportItem::ReportItem;
    const char* kindName() const override { return "shape"; }
    double penWidth = 0.5;  // points
    Colour pen = kBlack;
    bool filled = false;
    Colour fill = kWhite;
};

// A picture: either loaded into the item (loadPicture), or read from a field
// of the current row holding the file bytes. The picture kind is pictureType,
// or, when typeField is set, the kind for the file name in that field
// (imageTypeForFileName). Without a picture nothing prints.
class Image : public ReportItem {
public:
    using ReportItem::ReportItem;
    const char* kindName() const override { return "image"; }
    void loadPicture(std::string bytes, ImageType type);
    void clearPicture();
    const std::shared_ptr<const std::string>& picture() const { return picture_; }

    ImageType pictureType = ImageType::Png;
    std::string field;
    std::string typeField;
    RowSource* source = nullptr;
    bool stretch = false;
    bool keepAspect = true;
    bool center = false;

private:
    std::shared_ptr<const std::string> picture_;
};

// A check box, ticked when the field's value as text equals checkedValue (or,
// without a field, when checked is true).
class CheckBox : public ReportItem {
public:
    using ReportItem::ReportItem;
    const char* kindName() const override { return "checkBox"; }
    std::string field;
    RowSource* source = nullptr;
    std::string checkedValue = "1";
    bool checked = false;
    Colour colour = kBlack;
};

// Owner of items in creation order (bands and regions).
class ItemContainer {
public:
    ItemContainer();
    virtual ~ItemContainer();
    ItemContainer(const ItemContainer&) = delete;
    ItemContainer& operator=(const ItemContainer&) = delete;

    // Creates an item owned by the container and returns it.
    template <class T>
    T& add(std::string name) {
        auto item = std::make_unique<T>(std::move(name));
        T& ref = *item;
        items_.push_back(std::move(item));
        return ref;
    }
    const std::vector<std::unique_ptr<ReportItem>>& items() const { return items_; }
    // Frees an item of this container (items following it follow what it
    // followed). False when the item is not here.
    bool remove(ReportItem& item);
    // The item with this name (case-insensitive) here or in nested regions
    // and sub-reports; nullptr when absent.
    ReportItem* find(const std::string& name) const;

private:
    std::vector<std::unique_ptr<ReportItem>> items_;
};

// A group of items laid out together, with its own origin; hiding it hides
// everything inside and, with Fit or a follower, frees its room.
class Region : public ReportItem, public ItemContainer {
public:
    using ReportItem::ReportItem;
    const char* kindName() const override { return "region"; }
    HeightMode heightMode = HeightMode::Grow;
    bool border = false;
    double penWidth = 0.5;
};

// A report printed inside the item over its own row source: its title,
// column header, groups, detail and summary bands, in the width of the item;
// its height is what it prints. Its page header and footer are not used.
class SubReport : public ReportItem {
public:
    explicit SubReport(std::string name);
    ~SubReport() override;
    const char* kindName() const override { return "subReport"; }
    Report& report() { return *report_; }
    const Report& report() const { return *report_; }

private:
    std::unique_ptr<Report> report_;
};

}  // namespace quelm::report
