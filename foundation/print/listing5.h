#pragma once
// TF_Listagem5: the run-time listing of a grid. The default report with
// both lines switched off and a line drawn above the page footer, plus the
// column header band ColumnHeaderBand1 and the detail band DetailBand1,
// which CriaRelatorio fills from the grid's columns over the grid's
// dataset: a bold title and a field text per column, 10 units apart,
// numeric columns right-aligned; a grid wider than the portrait page turns
// the page to landscape (the footer's issue and page items move 328 units
// right), and columns that do not fit even then are left out.
//
// A grid whose data source is not a dataset of the dataset layer lists
// nothing. The listing reads the dataset from its first row; Preview puts
// the dataset back on the row it stood on.
#include <memory>
#include <string>
#include <vector>

#include "foundation/forms/entry_grid5.h"
#include "foundation/print/dataset_row_source.h"
#include "foundation/print/default_report5.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    explicit TF_Listagem5(Component* owner = nullptr, std::string name = "F_Listagem5");
    ~TF_Listagem5() override;

    report::Band& ColumnHeaderBand1;
    report::Band& DetailBand1;

    // Fill the bands from every column of a data grid, every column of a
    // table view, or the visible columns of a banded table view. Raise
    // quelm::Exception for a column whose field the dataset does not have.
    void CriaRelatorio(ui::DBGrid& Grid);
    void CriaRelatorio(ui::TableView& cxGridTV);
    void CriaRelatorio(ui::BandedTableView& cxGridBDTV);

    // The columns placed, and the captions of those left out for want of room.
    const std::vector<report::GridColumn>& placedColumns() const { return listing_.placedColumns(); }
    const std::vector<std::string>& droppedColumns() const { return listing_.droppedColumns(); }

    // The base's preview; the dataset goes back to the row it stood on.
    void Preview() override;

private:
    void Cria(const ui::DatasetLink* link, report::GridKind kind, const std::vector<report::GridColumn>& columns);

    std::unique_ptr<DatasetRowSource> rows_;
};

// The print command of the browse forms: a TF_Listagem5 built from the grid
// (or view) of source, titled title, previewed and freed.
void PreviewGridListing(const std::string& title, const TF_EntryGrid5::ListingSource& source);

}  // namespace quelm::foundation
