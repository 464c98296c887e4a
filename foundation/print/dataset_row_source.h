#pragma once
// DatasetRowSource: the rows of a dataset as the report layer reads them.
//
// Reports, listings and workbook exports read their data through
// report::RowSource; this adapter lets them read any dataset of the dataset
// layer (queries, in-memory datasets). It moves the dataset itself: after a
// report or an export the dataset stands on its last row, as it would after
// a loop over it. The dataset must outlive the adapter; it is not owned.
#include "platform/db/dataset.h"
#include "platform/report/row_source.h"

namespace quelm::foundation {

// The report layer's kind of a field of this dataset kind (ShortInt reads as
// SmallInt, TimeStamp as DateTime, Graphic as Blob).
report::FieldType ReportFieldType(db::FieldType type);

class DatasetRowSource : public report::RowSource {
public:
    explicit DatasetRowSource(db::Dataset& dataset) : dataset_(dataset) {}

    db::Dataset& dataset() const { return dataset_; }

    // Navigation as the dataset does it (a row being edited is posted or
    // cancelled first, by the dataset's own rule). Raises EDatabaseError
    // when the dataset is closed.
    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    bool isEmpty() const override;

    // The dataset's fields; a closed dataset has none.
    int fieldCount() const override;
    std::string fieldName(int index) const override;
    report::FieldType fieldType(int index) const override;
    // The field's display name (its display label, else its name).
    std::string displayLabel(int index) const override;
    // The current row's value; Null when the dataset has no row.
    Variant value(int index) const override;
    using report::RowSource::value;
    // The field's display text (its display format applied); "" without a row.
    std::string displayText(int index) const override;

private:
    db::Field& field(int index) const;

    db::Dataset& dataset_;
};

}  // namespace quelm::foundation
