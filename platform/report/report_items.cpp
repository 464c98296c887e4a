#include "platform/report/report_items.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/report/report.h"

namespace quelm::report {

ReportItem::ReportItem(std::string name) : name_(std::move(name)) {}

ReportItem::~ReportItem() = default;

void CalcField::reset() {
    sum_ = min_ = max_ = 0;
    count_ = values_ = 0;
}

void CalcField::take(double value, bool isNull) {
    ++count_;
    if (isNull) return;
    if (values_ == 0) {
        min_ = max_ = value;
    } else {
        min_ = std::min(min_, value);
        max_ = std::max(max_, value);
    }
    sum_ += value;
    ++values_;
}

bool CalcField::hasResult() const { return function == CalcFunction::Count || values_ > 0; }

double CalcField::result() const {
    switch (function) {
        case CalcFunction::Sum: return sum_;
        case CalcFunction::Count: return static_cast<double>(count_);
        case CalcFunction::Min: return min_;
        case CalcFunction::Max: return max_;
        case CalcFunction::Average: return values_ > 0 ? sum_ / static_cast<double>(values_) : 0;
    }
    return 0;
}

void Image::loadPicture(std::string bytes, ImageType type) {
    picture_ = std::make_shared<const std::string>(std::move(bytes));
    pictureType = type;
}

void Image::clearPicture() { picture_.reset(); }

ItemContainer::ItemContainer() = default;

ItemContainer::~ItemContainer() = default;

bool ItemContainer::remove(ReportItem& item) {
    auto it = std::find_if(items_.begin(), items_.end(),
                           [&](const std::unique_ptr<ReportItem>& p) { return p.get() == &item; });
    if (it == items_.end()) return false;
    for (auto& other : items_) {
        if (other->follows == &item) {
            other->follows = item.follows;
            other->followGap = item.follows ? other->followGap : 0;
            if (!item.follows) other->top = item.top;
        }
    }
    items_.erase(it);
    return true;
}

ReportItem* ItemContainer::find(const std::string& name) const {
    for (const auto& item : items_) {
        if (SameText(item->name(), name)) return item.get();
    }
    for (const auto& item : items_) {
        if (auto* region = dynamic_cast<Region*>(item.get())) {
            if (ReportItem* found = region->find(name)) return found;
        } else if (auto* sub = dynamic_cast<SubReport*>(item.get())) {
            if (ReportItem* found = sub->report().findItem(name)) return found;
        }
    }
    return nullptr;
}

SubReport::SubReport(std::string name)
    : ReportItem(std::move(name)), report_(std::make_unique<Report>(this->name())) {}

SubReport::~SubReport() = default;

}  // namespace quelm::report
