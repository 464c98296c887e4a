// TF_Listagem5: the run-time listing of a grid: the default report with a
// column header band and a detail band filled from the grid's columns.
#include "foundation/print/listing5.h"

#include "platform/data_controls/linked_data_source.h"

namespace quelm::foundation {

TF_Listagem5::TF_Listagem5(Component* owner, std::string name)
    : TF_Relatorio_Default5(owner, std::move(name)),
      ColumnHeaderBand1(listing_.report().columnHeader()),
      DetailBand1(listing_.report().detail()) {
    QRShape2.visible = false;
    ShapeRodape.visible = false;
    // The line is looked up by name in the report the base class built, so that report has to hold
    // an item called QRBand4Frame.
    listing_.report().item<report::Line>("QRBand4Frame").visible = true;
}

TF_Listagem5::~TF_Listagem5() = default;

// Copies the grid's columns in grid order, hidden ones included with their flag, and leaves the
// choice and layout to listing_.build through Cria.
void TF_Listagem5::CriaRelatorio(ui::DBGrid& Grid) {
    std::vector<report::GridColumn> columns;
    for (int i = 0; i < Grid.columnCount(); ++i) {
        const ui::DBGridColumn& column = Grid.column(i);
        // A column without a title is listed under its field name: an empty title over field
        // "CODIGO" gives the caption "CODIGO".
        columns.push_back({column.title.empty() ? column.fieldName : column.title, column.fieldName, column.width,
                           column.visible});
    }
    Cria(Grid.dataSource(), report::GridKind::DataGrid, columns);
}

namespace {

// Shared by both table view overloads. Nothing is filtered here; the visible flag travels with the
// column, and the kind given to Cria tells the two sorts of view apart.
std::vector<report::GridColumn> viewColumns(const ui::TableView& view) {
    std::vector<report::GridColumn> columns;
    for (const ui::GridColumn* column : view.columns()) {
        columns.push_back({column->caption(), column->fieldName(), column->width(), column->visible()});
    }
    return columns;
}

}  // namespace

void TF_Listagem5::CriaRelatorio(ui::TableView& cxGridTV) {
    Cria(cxGridTV.dataSource(), report::GridKind::TableView, viewColumns(cxGridTV));
}

void TF_Listagem5::CriaRelatorio(ui::BandedTableView& cxGridBDTV) {
    Cria(cxGridBDTV.dataSource(), report::GridKind::BandedTableView, viewColumns(cxGridBDTV));
}

void TF_Listagem5::Cria(const ui::DatasetLink* link, report::GridKind kind,
                        const std::vector<report::GridColumn>& columns) {
    db::Dataset* dataset = data_controls::DatasetOf(link);
    // Without a dataset neither rows_ nor the listing is touched, so on a new form rows_ stays
    // null, which Preview allows for.
    if (!dataset) return;
    // The listing gets a plain pointer to the row source, so rows_ keeps it alive after this call
    // for Preview to read.
    rows_ = std::make_unique<DatasetRowSource>(*dataset);
    listing_.build(rows_.get(), kind, columns);
}

void TF_Listagem5::Preview() {
    db::Dataset* dataset = rows_ ? &rows_->dataset() : nullptr;
    // The position is taken before the base preview moves the dataset. With no dataset or a closed
    // one it stays an empty bookmark, and Restore then does nothing.
    const db::Bookmark position = dataset && dataset->active() ? dataset->bookmark() : db::Bookmark();
    struct Restore {
        db::Dataset* dataset;
        db::Bookmark position;
        ~Restore() {
            // This runs in a destructor, possibly while an exception from the preview is
            // unwinding, so an error that escaped here would end the program.
            try {
                if (dataset && !position.empty() && dataset->bookmarkValid(position)) dataset->gotoBookmark(position);
            } catch (const std::exception&) {
                // The dataset stays where the listing left it.
            }
        }
    } restore{dataset, position};
    TF_Relatorio_Default5::Preview();
}

void PreviewGridListing(const std::string& title, const TF_EntryGrid5::ListingSource& source) {
    TF_Listagem5 listing;
    listing.QRLabel1.text = title;
    // A grid wins over a view. The banded view is tested before the plain one because the overload
    // is picked from the static type, and a banded view would also pass the plain test.
    if (source.grid) {
        listing.CriaRelatorio(*source.grid);
    } else if (auto* banded = dynamic_cast<ui::BandedTableView*>(source.view)) {
        listing.CriaRelatorio(*banded);
    } else if (source.view) {
        listing.CriaRelatorio(*source.view);
    }
    listing.Preview();
}

}  // namespace quelm::foundation
