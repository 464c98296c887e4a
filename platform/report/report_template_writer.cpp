/*
 * Turns a report held in memory into indented template text: nested blocks in braces with one
 * "name = value" property per line, in the notation tokenizeTemplate() splits up. Many properties
 * are written only when they differ from those of a freshly built object, which keeps the text
 * short. Control runs from the report body to its bands and groups, on to their items, and from a
 * sub-report item back into a report body. All these steps append to one shared stream, and data
 * sources are written by name, so each one in use must be registered beforehand.
 */
#include <charconv>
#include <sstream>

#include "platform/core/exceptions.h"
#include "platform/report/base64.h"
#include "platform/report/report_template.h"
#include "platform/report/template_names.h"

namespace quelm::report {

namespace {

// Escapes the same five characters for which the lexer knows an escape; other bytes pass through
// unchanged. Because a newline becomes \n, a value with several lines still takes one line of the
// template.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// std::to_chars gives the shortest digits that read back as the same double and ignores the
// locale, so 0.1 is written as 0.1 with a point everywhere. That form takes at most 24 characters,
// so it fits the buffer.
std::string number(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The mask keeps the low 24 bits, so the result is '#' plus exactly six digits, the length the
// lexer insists on, and fills the buffer together with its terminator. 0xFF becomes #0000FF.
std::string colour(Colour c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06X", c.rgb & 0xFFFFFF);
    return buffer;
}

std::string boolean(bool value) { return value ? "true" : "false"; }

// Serves a single save: out_ is never cleared, so a second write() on the same object would return
// the first report's text followed by the second's.
class TemplateWriter {
public:
    // Inverts the map so that a source can be looked up by its address. If one source is listed
    // under several names, the last one visited replaces the earlier ones.
    explicit TemplateWriter(const DataSources& sources) {
        for (const auto& [name, source] : sources) names_[source] = name;
    }

    std::string write(const Report& report) {
        out_ << "report " << quoted(report.name) << " {\n";
        writeReportBody(report, 1);
        out_ << "}\n";
        return out_.str();
    }

private:
    // Indents by four spaces per level, so depth 2 gives eight. The closing newline matters to the
    // lexer, which ends a statement there.
    void line(int depth, const std::string& text) {
        out_ << std::string(static_cast<size_t>(depth) * 4, ' ') << text << '\n';
    }
    // The '=' must come right before the value: the lexer takes '#' as a colour only after an
    // equals sign and otherwise skips the rest of the line as a comment.
    void property(int depth, const std::string& name, const std::string& value) {
        line(depth, name + " = " + value);
    }
    // Callers test for null first, since a missing source means leaving the property out, whereas
    // an unregistered one aborts the whole save with an exception.
    std::string dataName(const RowSource* source) const {
        auto it = names_.find(source);
        if (it == names_.end()) throw Exception("A data source of the report has no name");
        return quoted(it->second);
    }

    // Writes what stands between the braces of a report, for the outermost report as well as for
    // each sub-report, which is why the caller writes the opening and closing lines.
    void writeReportBody(const Report& r, int depth) {
        Report& report = const_cast<Report&>(r);  // bands() is not const
        const Report defaults;
        if (report.title != defaults.title) property(depth, "title", quoted(report.title));
        if (report.unit != defaults.unit) property(depth, "unit", names::wordOf(names::kUnits, report.unit));
        const PageSetup& page = report.page;
        if (page.paper != defaults.page.paper) property(depth, "paper", names::wordOf(names::kPapers, page.paper));
        // A custom paper has no size of its own, so width and height are written whenever it is
        // chosen, even if they equal the defaults.
        if (page.paper == PaperSize::Custom) {
            property(depth, "paperSize", number(page.customWidthMm) + " " + number(page.customHeightMm));
        }
        if (page.orientation != defaults.page.orientation) {
            property(depth, "orientation", names::wordOf(names::kOrientations, page.orientation));
        }
        // The four margins share one property, so a change to one of them writes all four, in the
        // order left, top, right, bottom.
        if (page.marginLeftMm != defaults.page.marginLeftMm || page.marginTopMm != defaults.page.marginTopMm ||
            page.marginRightMm != defaults.page.marginRightMm ||
            page.marginBottomMm != defaults.page.marginBottomMm) {
            property(depth, "margins",
                     number(page.marginLeftMm) + " " + number(page.marginTopMm) + " " +
                         number(page.marginRightMm) + " " + number(page.marginBottomMm));
        }
        if (report.rowSource) property(depth, "data", dataName(report.rowSource));
        if (report.printWhenEmpty != defaults.printWhenEmpty) {
            property(depth, "printWhenEmpty", boolean(report.printWhenEmpty));
        }
        writeBand(report.titleBand(), "band title", depth);
        writeBand(report.pageHeader(), "band pageHeader", depth);
        writeBand(report.columnHeader(), "band columnHeader", depth);
        for (int i = 0; i < report.groupCount(); ++i) writeGroup(report.group(i), depth);
        writeBand(report.detail(), "band detail", depth);
        writeBand(report.summary(), "band summary", depth);
        writeBand(report.pageFooter(), "band pageFooter", depth);
    }

    // Unlike a band, a group is written even when it has nothing but defaults, so its existence
    // and name are kept.
    void writeGroup(Group& group, int depth) {
        line(depth, "group " + quoted(group.name()) + " {");
        if (!group.breakField.empty()) property(depth + 1, "field", quoted(group.breakField));
        if (group.source) property(depth + 1, "data", dataName(group.source));
        if (group.startNewPage) property(depth + 1, "newPage", "true");
        if (group.resetPageNumber) property(depth + 1, "resetPageNumber", "true");
        // A throwaway group with the same name shows what its header and footer are called by
        // default; writeBand() then writes a band name only if it was changed.
        const Group defaults(group.name(), "");
        writeBand(group.header(), "header", depth + 1, defaults.header().name());
        writeBand(group.footer(), "footer", depth + 1, defaults.footer().name());
        line(depth, "}");
    }

    // Writes a band only if something in it differs from the defaults or it holds items. Group
    // bands pass in their default name; for the others it is looked up by kind.
    void writeBand(const Band& band, const std::string& opening, int depth,
                   const std::string& defaultName = {}) {
        const Band defaults(band.kind(), defaultName);
        const Report reportDefaults;
        std::string expectedName = defaultName;
        // The fixed bands take their expected name from the band of the same kind in an untouched
        // report.
        if (defaultName.empty()) {
            for (Band* b : const_cast<Report&>(reportDefaults).bands()) {
                if (b->kind() == band.kind()) expectedName = b->name();
            }
        }
        // Redirects output while the body is collected: after the swap, out_ is empty and saved
        // holds the document so far. Each call has its own saved stream, so bands of sub-reports
        // can nest inside this one.
        std::ostringstream saved;
        saved.swap(out_);
        const int inner = depth + 1;
        if (band.name() != expectedName) property(inner, "name", quoted(band.name()));
        if (band.height != defaults.height) property(inner, "height", number(band.height));
        if (band.visible != defaults.visible) property(inner, "visible", boolean(band.visible));
        if (band.heightMode != defaults.heightMode) {
            property(inner, "heightMode", names::wordOf(names::kHeightModes, band.heightMode));
        }
        if (band.printOnFirstPage != defaults.printOnFirstPage) {
            property(inner, "printOnFirstPage", boolean(band.printOnFirstPage));
        }
        if (band.printOnLastPage != defaults.printOnLastPage) {
            property(inner, "printOnLastPage", boolean(band.printOnLastPage));
        }
        writeItems(band, inner);
        // The second swap puts the document back into out_ and leaves the collected body in saved.
        // It has to happen before the opening line is written.
        saved.swap(out_);
        const std::string body = saved.str();
        if (body.empty()) return;  // nothing but defaults
        line(depth, opening + " {");
        out_ << body;
        line(depth, "}");
    }

    void writeItems(const ItemContainer& container, int depth) {
        for (const auto& item : container.items()) writeItem(*item, depth);
    }

    // Writes the properties common to all items first, then those of the concrete type, found by
    // dynamic_cast. The block appears even if no property is written, so the item's kind and name
    // survive.
    void writeItem(const ReportItem& item, int depth) {
        line(depth, std::string(item.kindName()) + " " + quoted(item.name()) + " {");
        const int d = depth + 1;
        // Position and size are compared with zero rather than with a default object, so a zero
        // width is left out whatever the item's kind.
        if (item.left != 0) property(d, "left", number(item.left));
        if (item.top != 0) property(d, "top", number(item.top));
        if (item.width != 0) property(d, "width", number(item.width));
        if (item.height != 0) property(d, "height", number(item.height));
        if (!item.visible) property(d, "visible", "false");
        // The link to another item is saved as that item's name, not as its content.
        if (item.follows) property(d, "follows", quoted(item.follows->name()));
        if (item.followGap != 0) property(d, "followGap", number(item.followGap));

        if (const auto* text = dynamic_cast<const TextItem*>(&item)) writeText(*text, d);
        if (const auto* l = dynamic_cast<const Line*>(&item)) {
            const Line defaults("");
            if (l->position != defaults.position) {
                property(d, "position", names::wordOf(names::kLinePositions, l->position));
            }
            if (l->penWidth != defaults.penWidth) property(d, "penWidth", number(l->penWidth));
            if (l->colour != defaults.colour) property(d, "colour", colour(l->colour));
        }
        if (const auto* s = dynamic_cast<const Shape*>(&item)) {
            const Shape defaults("");
            if (s->penWidth != defaults.penWidth) property(d, "penWidth", number(s->penWidth));
            if (s->pen != defaults.pen) property(d, "pen", colour(s->pen));
            if (s->filled) property(d, "filled", "true");
            if (s->fill != defaults.fill) property(d, "fill", colour(s->fill));
        }
        if (const auto* image = dynamic_cast<const Image*>(&item)) {
            const Image defaults("");
            if (image->pictureType != defaults.pictureType) {
                property(d, "pictureType", imageTypeName(image->pictureType));
            }
            // Base64 turns the picture's bytes into plain characters, so the whole picture fits in
            // one quoted value.
            if (image->picture()) property(d, "picture", quoted(encodeBase64(*image->picture())));
            if (!image->field.empty()) property(d, "field", quoted(image->field));
            if (!image->typeField.empty()) property(d, "typeField", quoted(image->typeField));
            if (image->source) property(d, "data", dataName(image->source));
            if (image->stretch != defaults.stretch) property(d, "stretch", boolean(image->stretch));
            if (image->keepAspect != defaults.keepAspect) property(d, "keepAspect", boolean(image->keepAspect));
            if (image->center != defaults.center) property(d, "center", boolean(image->center));
        }
        if (const auto* box = dynamic_cast<const CheckBox*>(&item)) {
            const CheckBox defaults("");
            if (!box->field.empty()) property(d, "field", quoted(box->field));
            if (box->source) property(d, "data", dataName(box->source));
            if (box->checkedValue != defaults.checkedValue) property(d, "checkedValue", quoted(box->checkedValue));
            if (box->checked) property(d, "checked", "true");
            if (box->colour != defaults.colour) property(d, "colour", colour(box->colour));
        }
        if (const auto* region = dynamic_cast<const Region*>(&item)) {
            const Region defaults("");
            if (region->heightMode != defaults.heightMode) {
                property(d, "heightMode", names::wordOf(names::kHeightModes, region->heightMode));
            }
            if (region->border) property(d, "border", "true");
            if (region->penWidth != defaults.penWidth) property(d, "penWidth", number(region->penWidth));
            // Recurses for the items inside the region, one level deeper, so regions can contain
            // regions.
            writeItems(*region, d);
        }
        if (const auto* sub = dynamic_cast<const SubReport*>(&item)) {
            // The sub-report becomes a nested block with its own bands. It shares names_ with the
            // outer report, so its sources must be registered in the same map.
            line(d, "report {");
            writeReportBody(sub->report(), d + 1);
            line(d, "}");
        }
        line(depth, "}");
    }

    // Writes the properties shared by the text items, then those of the concrete kind. A blank
    // Label supplies the defaults for all of them, whichever kind the item is.
    void writeText(const TextItem& item, int d) {
        const Label defaults("");
        // Family and size are written together as soon as either differs or a style is set,
        // because the style words follow them: a bold font gives a quoted family, a size, then
        // bold.
        if (item.font.family != defaults.font.family || item.font.size != defaults.font.size ||
            item.font.bold || item.font.italic || item.font.underline) {
            std::string value = quoted(item.font.family) + " " + number(item.font.size);
            if (item.font.bold) value += " bold";
            if (item.font.italic) value += " italic";
            if (item.font.underline) value += " underline";
            property(d, "font", value);
        }
        if (item.font.colour != defaults.font.colour) property(d, "colour", colour(item.font.colour));
        if (item.alignment != defaults.alignment) {
            property(d, "align", names::wordOf(names::kAlignments, item.alignment));
        }
        if (item.wordWrap) property(d, "wordWrap", "true");
        if (item.stretch) property(d, "stretch", "true");
        if (item.autoSize) property(d, "autoSize", "true");
        if (!item.transparent) property(d, "transparent", "false");
        if (item.background != defaults.background) property(d, "background", colour(item.background));

        if (const auto* label = dynamic_cast<const Label*>(&item)) {
            // A label's text is written even when empty, as are the kind and function of the
            // branches below; the remaining properties there depend on being set.
            property(d, "text", quoted(label->text));
        } else if (const auto* field = dynamic_cast<const FieldText*>(&item)) {
            if (!field->field.empty()) property(d, "field", quoted(field->field));
            if (field->source) property(d, "data", dataName(field->source));
            if (!field->displayFormat.empty()) property(d, "format", quoted(field->displayFormat));
        } else if (const auto* variable = dynamic_cast<const SystemVariable*>(&item)) {
            property(d, "kind", names::wordOf(names::kSystemVariables, variable->kind));
            if (!variable->displayFormat.empty()) property(d, "format", quoted(variable->displayFormat));
        } else if (const auto* calc = dynamic_cast<const CalcField*>(&item)) {
            property(d, "function", names::wordOf(names::kCalcFunctions, calc->function));
            if (!calc->field.empty()) property(d, "field", quoted(calc->field));
            if (calc->source) property(d, "data", dataName(calc->source));
            if (calc->resetGroup) property(d, "resetGroup", quoted(calc->resetGroup->name()));
            if (!calc->displayFormat.empty()) property(d, "format", quoted(calc->displayFormat));
        }
    }

    // Keyed by address; the pointers are only compared, never followed, and the writer does not
    // own the sources.
    std::map<const RowSource*, std::string> names_;
    std::ostringstream out_;
};

}  // namespace

// Uses a fresh writer for each call, so no output carries over. An exception for an unnamed source
// reaches the caller, and no partial text is returned.
std::string saveReportTemplate(const Report& report, const DataSources& sources) {
    return TemplateWriter(sources).write(report);
}

}  // namespace quelm::report
