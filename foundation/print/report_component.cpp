/*
 * Constructs the form components that hold a report or a dataset's rows.
 */
#include "foundation/print/report_component.h"

namespace quelm::foundation {

// The base copies name first; only then is it moved into report_.
ReportComponent::ReportComponent(Component* owner, std::string name)
    : Component(owner, name), report_(std::move(name)) {}

DatasetPipeline::DatasetPipeline(Component* owner, std::string name, db::Dataset& dataset)
    : Component(owner, std::move(name)), rows_(dataset) {}

}  // namespace quelm::foundation
