#include "platform/report/report.h"

#include "platform/core/text.h"

namespace quelm::report {

Report::Report(std::string name)
    : name(std::move(name)),
      title_(BandKind::Title, "Title"),
      pageHeader_(BandKind::PageHeader, "PageHeader"),
      columnHeader_(BandKind::ColumnHeader, "ColumnHeader"),
      detail_(BandKind::Detail, "Detail"),
      summary_(BandKind::Summary, "Summary"),
      pageFooter_(BandKind::PageFooter, "PageFooter") {}

Report::~Report() = default;

Group& Report::addGroup(std::string name, std::string breakField) {
    groups_.push_back(std::make_unique<Group>(std::move(name), std::move(breakField)));
    return *groups_.back();
}

Group* Report::findGroup(const std::string& name) const {
    for (const auto& group : groups_) {
        if (SameText(group->name(), name)) return group.get();
    }
    return nullptr;
}

std::vector<Band*> Report::bands() {
    std::vector<Band*> result{&title_, &pageHeader_, &columnHeader_};
    for (auto& group : groups_) result.push_back(&group->header());
    result.push_back(&detail_);
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) result.push_back(&(*it)->footer());
    result.push_back(&summary_);
    result.push_back(&pageFooter_);
    return result;
}

Band* Report::findBand(const std::string& name) {
    for (Band* band : bands()) {
        if (SameText(band->name(), name)) return band;
    }
    return nullptr;
}

ReportItem* Report::findItem(const std::string& name) {
    for (Band* band : bands()) {
        if (ReportItem* found = band->find(name)) return found;
    }
    return nullptr;
}

double Report::printableWidth() const { return fromPoints(page.printableWidthPoints(), unit); }

double Report::printableHeight() const { return fromPoints(page.printableHeightPoints(), unit); }

}  // namespace quelm::report
