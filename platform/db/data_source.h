#pragma once
// DataSource: what data-aware controls and detail queries attach to. It points
// at one dataset and passes the dataset's notices to its observers.
#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/db/dataset.h"

namespace quelm::db {

class DataSource;

// Something that follows a data source: override the notices of interest.
// An observer detaches itself when destroyed; a data source that goes away
// first leaves its observers without a source.
class DataObserver {
public:
    DataObserver() = default;
    virtual ~DataObserver();
    DataObserver(const DataObserver&) = delete;
    DataObserver& operator=(const DataObserver&) = delete;

    // Attaches to source (nullptr detaches).
    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    // The source's dataset, or nullptr.
    Dataset* dataset() const;

    // The dataset opened or closed (or the source got another dataset).
    virtual void activeChanged() {}
    // The rows changed as a whole (post, cancel, delete, filter, cached
    // updates, controls enabled again).
    virtual void dataChanged() {}
    // The current row moved.
    virtual void scrolled() {}
    // A field of the current row was written (nullptr: the whole row).
    virtual void recordChanged(Field* field) {}
    // The dataset's state changed (browse, edit, insert).
    virtual void stateChanged() {}
    // Before a post: write any pending text into the fields.
    virtual void updateData() {}

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
};

class DataSource : public Component {
public:
    explicit DataSource(Component* owner = nullptr, std::string name = {});
    ~DataSource() override;

    Dataset* dataset() const { return dataset_; }
    // Points at dataset (nullptr for none); observers are told activeChanged.
    void setDataset(Dataset* dataset);
    // A disabled source passes no notices.
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // The dataset's state (Inactive when there is none).
    DatasetState state() const;

    int observerCount() const { return static_cast<int>(observers_.size()); }

private:
    friend class Dataset;
    friend class DataObserver;
    void add(DataObserver* observer);
    void remove(DataObserver* observer);
    template <class Call>
    void each(Call call);

    Dataset* dataset_ = nullptr;
    bool enabled_ = true;
    std::vector<DataObserver*> observers_;
};

template <class Call>
void DataSource::each(Call call) {
    if (!enabled_) return;
    // An observer may detach others (or itself) while being told.
    std::vector<DataObserver*> snapshot = observers_;
    for (DataObserver* o : snapshot)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) call(*o);
}

}  // namespace quelm::db
