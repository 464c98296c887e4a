#pragma once
// TCF_EntryGridXE: the browse form of the newer generation (the direct
// purchase order list stands on it). It owns the list's query MainTable on
// the newer connection (its changes written by statements generated from
// its fields' provider flags; see global_form_xe.h), re-evaluates its
// commands after MainTable opens, posts or deletes, and offers for
// descendants the companies the user may work for (qryEmpresa) and a grid
// printer (PrintGrid). Locate, filter and print are the descendants'.
//
// Rights: the user's restrictions are read when the form is shown
// (FormShow, which descendants call from their own); new follows the insert
// right and delete the delete right. Rows themselves are changed through
// the record editor TCF_DetailGridXE, which refuses what the rights forbid.
//
// MainTable and qryEmpresa are attached to Global_Library.DBXConnection when
// the form is created (the holder must exist by then).
#include <string>

#include "platform/data_controls/linked_data_source.h"
#include "foundation/xe/global_form_xe.h"
#include "foundation/xe/grid_printer.h"
#include "platform/db/query.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

inline constexpr const char* kAllowedCompaniesSql =
    "select codigo_empresa,\r\n"
    "       uf,\r\n"
    "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,\r\n"
    "       razao_social desc_empresa_faturamento,\r\n"
    "       nome_fantasia\r\n"
    "  from quelm_fis.empresa\r\n"
    " where quelm.permissao_empresa(codigo_empresa) = 1\r\n"
    " order by razao_social";

class TCF_EntryGridXE : public TCF_Global_FormXE {
public:
    explicit TCF_EntryGridXE(Component* owner, std::string name = "CF_EntryGridXE");
    ~TCF_EntryGridXE() override;

    ui::SpeedButton& btnNovo;      // "&Novo", "Cria um novo registro"
    ui::SpeedButton& btnAltera;    // "&Altera", "Altera o registro corrente"
    ui::SpeedButton& btnExclui;    // "&Exclui", "Exclui o registro corrente"
    ui::ToolButton& Template_Separator2;
    ui::SpeedButton& btnLocaliza;  // "&Localiza", "Localiza um registro"
    ui::SpeedButton& btnPesquisa;  // "&Pesquisa", hidden
    ui::SpeedButton& btnFiltro;    // "&Filtro", "Filtra os dados"
    ui::SpeedButton& btnImprime;   // "&Imprime", "Imprime relatório de conferência"
    ui::ToolButton& Template_Separator3;
    ui::SpeedButton& btnSair;      // "&Sair", "Fechar a janela"
    ui::SpeedButton& cxButton1;    // hidden flat glyph button
    ui::PopupMenu& Main_PopupMenu;  // no handlers in the base
    ui::MenuItem& Novo1;           // Ins
    ui::MenuItem& Altera1;         // Alt+Enter
    ui::MenuItem& Exclui1;         // Ctrl+Del
    ui::MenuItem& N3;
    ui::MenuItem& Localizar;       // F9
    ui::MenuItem& LimparFiltro;    // F10
    ui::MenuItem& N1;
    ui::MenuItem& Imprime1;        // Ctrl+P
    ui::MenuItem& N2;
    ui::MenuItem& Sair1;           // Ctrl+F4
    db::Query& MainTable;          // on DBXConnection, cached updates
    data_controls::LinkedDataSource& dsMainTable;
    db::Query& qryEmpresa;         // the companies the user may work for
    data_controls::LinkedDataSource& dsEmpresa;
    TGridPrinter& PrintGrid;

    // ---- handlers ----------------------------------------------------------------
    // The filter-panel menu rule (as TCF_Single_FormXE.FormCreate).
    virtual void FormCreate(Component* Sender);
    // Reads the user's rights and re-evaluates the commands.
    virtual void FormShow(Component* Sender);
    virtual void btnSairClick(Component* Sender);  // closes the form
    virtual void MainTableAfterOpen(db::Dataset& DataSet);
    virtual void MainTableAfterPost(db::Dataset& DataSet);
    virtual void MainTableAfterDelete(db::Dataset& DataSet);
    // btnNovo follows the insert right; btnAltera, btnExclui (also the
    // delete right) and btnImprime need a current row (each only while
    // visible); the menu items follow their buttons.
    virtual void Ativa_Desativa_Botoes();
    bool LocalizaFiltro();

    // The user's restrictions (true forbids), read by FormShow.
    bool notInsert() const { return notInsert_; }
    bool notUpdate() const { return notUpdate_; }
    bool notDelete() const { return notDelete_; }

private:
    bool notInsert_ = false, notUpdate_ = false, notDelete_ = false;
};

}  // namespace quelm::foundation
