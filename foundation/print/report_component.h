#pragma once
// The report pack's components on a form: a banded report, and the pipeline
// through which a report reads a dataset of the form. Both are components of
// their form, so another form finds them by name (findComponent) as it finds
// the form's datasets; the form frees them.
#include <string>

#include "foundation/print/dataset_row_source.h"
#include "platform/core/component.h"
#include "platform/db/dataset.h"
#include "platform/report/report.h"

namespace quelm::foundation {

// A banded report placed on a form; the report carries the component's name.
class ReportComponent : public Component {
public:
    ReportComponent(Component* owner, std::string name);

    report::Report& report() { return report_; }

private:
    report::Report report_;
};

// The rows of a dataset of the form as reports read them (DatasetRowSource).
// The dataset must outlive the pipeline (datasets made before it on the same
// form do: the form frees its components last made first).
class DatasetPipeline : public Component {
public:
    DatasetPipeline(Component* owner, std::string name, db::Dataset& dataset);

    DatasetRowSource& rows() { return rows_; }

    // The name a stored report template knows the pipeline by (empty: none).
    std::string UserName;

private:
    DatasetRowSource rows_;
};

}  // namespace quelm::foundation
