#pragma once
// TF_EntryGrid5: the browse form of the older generation. It owns the list's
// query MainTable (a descendant gives it its SQL, with the marker lines
// "/* Clausula WHERE */" and "/* Clausula ORDER BY */", and its update
// statements) and offers new, change, delete, locate, filter and print,
// enabled from the user's restrictions and from whether a row is current,
// and the title-click sorts. New, change and delete are the descendant's
// (as a rule through the record editor TF_DetailGrid5, which enforces the
// rights).
//
// The print command lists the grid through a replaceable hook that the
// print-and-export layer installs; until then it tells the user that
// listings cannot be printed yet.
//
// Handlers are virtual and bound by name at construction; a descendant
// overrides one and calls the base one where it wants its behaviour.
#include <functional>
#include <string>

#include "foundation/forms/form_translation.h"
#include "platform/data_controls/linked_data_source.h"
#include "foundation/forms/tool_bar.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/button.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

class TF_FiltroGlobal2;

inline constexpr const char* kListingUnavailableMessage =
    "A impressão de listagens ainda não está disponível neste módulo.";

// The criteria store of the filter: no row from the database, every row kept
// in memory (the update statements are comments).
inline constexpr const char* kCriteriaSql =
    "select rpad(' ', 2) CONECTOR, rpad(' ', 30) CAMPO, rpad(' ', 15) OPERADOR, rpad(' ', 40) VALOR1, "
    "rpad(' ', 40) VALOR2 from dual where 1 = 0";
// Prepares a criteria query: that SQL, cached updates, the comment-only
// update object.
void PrepareCriteriaStore(db::Query& query, db::UpdateObject& update);

// Copies every row of source into target (closed and reopened empty first),
// column by position, each row appended and posted.
void CopyCriteria(db::Dataset& source, db::Dataset& target);

class TF_EntryGrid5 : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TF_EntryGrid5(Component* owner, std::string name = "F_EntryGrid5");
    ~TF_EntryGrid5() override;

    ui::Panel& Template_Panel1;
    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;
    ui::ToolButton& Template_Separator1;
    ui::SpeedButton& B_Novo;      // no handler in the base
    ui::SpeedButton& B_Altera;
    ui::SpeedButton& B_Exclui;
    ui::ToolButton& Template_Separator2;
    ui::SpeedButton& B_Localiza;
    ui::SpeedButton& B_Pesquisa_Principal;  // hidden
    ui::SpeedButton& B_Filtro;
    ui::SpeedButton& B_Print;
    ui::ToolButton& Template_Separator3;
    ui::SpeedButton& B_Sair;
    ui::PopupMenu& PopupMenu1;
    ui::MenuItem& Novo1;     // Ins
    ui::MenuItem& Altera1;   // Alt+Enter
    ui::MenuItem& Exclui1;   // Ctrl+Del
    ui::MenuItem& N1;
    ui::MenuItem& Filtro1;   // Ctrl+F
    ui::MenuItem& Imprime1;  // Ctrl+P
    ui::MenuItem& N2;
    ui::MenuItem& Sair1;     // Alt+F4
    db::Query& MainTable;            // on "Data_Base", cached updates
    db::UpdateObject& UPD_MainTable;  // its statements, from the descendant
    data_controls::LinkedDataSource& DS_MainTable;
    db::Query& Q_Criterio_Filtro2;    // the criteria kept for the next filter
    db::UpdateObject& Upd_Criterio;
    TsiLang& siLang_F_EntryGrid5;     // IDS_0 "Listagem "

    // The user's restrictions (true forbids), read when the form is shown.
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    // The filter dialog while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    // The grid the print command lists (a descendant sets one).
    ui::DBGrid* Grid = nullptr;
    ui::TableView* cxGridTV = nullptr;
    ui::BandedTableView* cxGridBandTV = nullptr;

    // ---- handlers ----------------------------------------------------------------
    // Opens the criteria store, processes pending messages, reads the
    // rights, opens MainTable and re-evaluates the commands.
    virtual void FormShow(Component* Sender);
    virtual void FormClose(Component* Sender, ui::CloseAction& Action);  // closes the criteria store
    virtual void FormDestroy(Component* Sender);                        // closes MainTable
    virtual void FormCreate(Component* Sender);
    // The Enter rule (the data grid exempt); key preview is off.
    virtual void FormKeyPress(Component* Sender, char32_t& Key);
    virtual void B_SairClick(Component* Sender);      // close
    virtual void B_LocalizaClick(Component* Sender);  // posts a pending edit
    virtual void B_AlteraClick(Component* Sender);    // nothing in the base
    virtual void B_ExcluiClick(Component* Sender);    // nothing in the base
    virtual void Novo1Click(Component* Sender);
    virtual void Altera1Click(Component* Sender);
    virtual void Exclui1Click(Component* Sender);
    virtual void Filtro1Click(Component* Sender);
    virtual void Imprime1Click(Component* Sender);
    virtual void Sair1Click(Component* Sender);
    virtual void MainTableAfterOpen(db::Dataset& DataSet);
    virtual void MainTableAfterPost(db::Dataset& DataSet);
    virtual void MainTableAfterDelete(db::Dataset& DataSet);
    // B_Novo follows NO_Insert; B_Altera and B_Print need a current row,
    // B_Exclui a current row and the delete right; the menu items follow
    // their buttons.
    virtual void Ativa_Desativa_Botoes();
    // The filter dialog over MainTable with the stored criteria; the criteria
    // are kept when the filter was applied.
    virtual void B_FiltroClick(Component* Sender);
    // Lists Grid (or cxGridTV, or cxGridBandTV) titled IDS_0 + caption
    // through the listing hook; nothing when none is set.
    virtual void B_PrintClick(Component* Sender);
    // Title sorts: the WHERE marker is added only when the text has none.
    virtual void CliqueTitulo(Component* Sender, ui::DBGridColumn& Column);
    virtual void CliqueTituloCxGrid(ui::TableView& pGrid, ui::GridColumn& Column);

    // The listing of a grid (the print-and-export layer sets it).
    struct ListingSource {
        ui::DBGrid* grid = nullptr;
        ui::TableView* view = nullptr;
    };
    using ListingPreview = std::function<void(const std::string& title, const ListingSource& source)>;
    static ListingPreview& listingPreview();
};

}  // namespace quelm::foundation
