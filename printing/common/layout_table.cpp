#include "printing/common/layout_table.h"

namespace quelm::printing {

int layoutLine(const LayoutLine& line, const LayoutPosition& position) {
    switch (line.base) {
        case LineBase::Page: return line.value;
        case LineBase::L: return position.L + line.value;
        case LineBase::F: return position.F + line.value;
    }
    return line.value;
}

int layoutColumn(const LayoutColumn& column, const LayoutPosition& position) {
    switch (column.base) {
        case ColumnBase::Page: return column.value;
        case ColumnBase::C: return position.C + column.value;
        case ColumnBase::CS: return position.C + position.S + column.value;
        case ColumnBase::D: return position.D + column.value;
    }
    return column.value;
}

bool queueLayoutText(dotmatrix::TextReport& report, int line, int column, const std::string& text, int style) {
    if (style == kDefaultStyle) return report.Imp(line, column, text);
    return report.ImpF(line, column, text, style);
}

}  // namespace quelm::printing
