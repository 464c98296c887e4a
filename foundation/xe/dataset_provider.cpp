/*
 * Holds the source check that provide makes before it opens anything; the error carries the
 * component's name.
 */
#include "foundation/xe/dataset_provider.h"

#include "platform/core/exceptions.h"

namespace quelm::foundation {

TDataSetProvider::TDataSetProvider(Component* owner, std::string name) : Component(owner, std::move(name)) {}

db::Dataset& TDataSetProvider::requireDataSet() const {
    if (!dataSet_) throw EDatabaseError(name() + ": Missing DataSet property");
    return *dataSet_;
}

}  // namespace quelm::foundation
