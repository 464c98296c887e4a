#include "platform/db/data_source.h"

#include <algorithm>

namespace quelm::db {

DataObserver::~DataObserver() {
    if (source_) source_->remove(this);
}

void DataObserver::setDataSource(DataSource* source) {
    if (source_ == source) return;
    if (source_) source_->remove(this);
    source_ = source;
    if (source_) source_->add(this);
    activeChanged();
}

Dataset* DataObserver::dataset() const { return source_ ? source_->dataset() : nullptr; }

DataSource::DataSource(Component* owner, std::string name) : Component(owner, std::move(name)) {}

DataSource::~DataSource() {
    setDataset(nullptr);
    for (DataObserver* observer : observers_) observer->source_ = nullptr;
}

void DataSource::setDataset(Dataset* dataset) {
    if (dataset_ == dataset) return;
    if (dataset_) dataset_->detachSource(this);
    dataset_ = dataset;
    if (dataset_) dataset_->attachSource(this);
    each([](DataObserver& o) { o.activeChanged(); });
}

void DataSource::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    for (DataObserver* o : std::vector<DataObserver*>(observers_)) o->activeChanged();
}

DatasetState DataSource::state() const {
    return dataset_ ? dataset_->state() : DatasetState::Inactive;
}

void DataSource::add(DataObserver* observer) { observers_.push_back(observer); }

void DataSource::remove(DataObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}  // namespace quelm::db
