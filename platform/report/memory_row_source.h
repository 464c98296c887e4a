#pragma once
// MemoryRowSource: a RowSource over rows held in memory.
#include <string>
#include <utility>
#include <vector>

#include "platform/report/row_source.h"

namespace quelm::report {

struct MemoryField {
    MemoryField(std::string name, FieldType type = FieldType::String, std::string label = {})
        : name(std::move(name)), type(type), label(std::move(label)) {}

    std::string name;
    FieldType type = FieldType::String;
    std::string label;  // caption; the name when empty
};

class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(std::vector<MemoryField> fields);

    // Appends a row; raises quelm::Exception when the number of values
    // differs from the number of fields. Positions on the first row.
    void addRow(std::vector<Variant> values);
    // Removes every row.
    void clear();
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // 0-based index of the current row (0 when empty).
    int rowIndex() const { return current_; }

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override { return eof_; }
    bool isEmpty() const override { return rows_.empty(); }
    int fieldCount() const override { return static_cast<int>(fields_.size()); }
    std::string fieldName(int index) const override;
    FieldType fieldType(int index) const override;
    std::string displayLabel(int index) const override;
    Variant value(int index) const override;
    using RowSource::value;

private:
    const MemoryField& field(int index) const;

    std::vector<MemoryField> fields_;
    std::vector<std::vector<Variant>> rows_;
    int current_ = 0;
    bool eof_ = true;
};

}  // namespace quelm::report
