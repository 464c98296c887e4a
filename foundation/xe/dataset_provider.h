#pragma once
// TDataSetProvider: hands the rows of a source dataset to the client
// datasets that name it (the newer generation's provider and client dataset
// pair, as the newer search dialog uses it).
#include <string>

#include "platform/core/component.h"
#include "platform/db/dataset.h"

namespace quelm::foundation {

class TDataSetProvider : public Component {
public:
    explicit TDataSetProvider(Component* owner = nullptr, std::string name = {});

    db::Dataset* dataSet() const { return dataSet_; }
    void setDataSet(db::Dataset* dataSet) { dataSet_ = dataSet; }

    // Runs fetch with the source open on its first row. A source that was
    // closed is opened for the call and closed again afterwards, on every
    // path. quelm::Exception when no source is set; the source's errors
    // propagate.
    template <class Fetch>
    void provide(Fetch fetch) {
        db::Dataset& source = requireDataSet();
        const bool wasOpen = source.active();
        if (!wasOpen) source.open();
        try {
            source.first();
            fetch(source);
        } catch (...) {
            if (!wasOpen) source.close();
            throw;
        }
        if (!wasOpen) source.close();
    }

private:
    db::Dataset& requireDataSet() const;
    db::Dataset* dataSet_ = nullptr;
};

}  // namespace quelm::foundation
