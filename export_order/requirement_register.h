#pragma once
// TF_OrdemVendaDetalheExigencia ("Exigências Ordem Venda"): the register of
// standard importer requirements, from which the order's "Exigências" page
// takes its observation; and its record editor
// TF_OrdemVendaDetalheExigenciaDetalhe ("Detalhes Exigência Ordem de
// Venda"), owned by the register and freed with it.
//
// The grid is read-only ("Código", "Observação"); a double click works as
// "Altera"; "Localiza", "Filtro" and "Print" are hidden. New, change and
// delete go through the editor (its rights and its delete question). A new
// requirement takes its key from QUELM_VEN.SQ_PERMISSAO_PRODUTO (the table
// has no sequence of its own).
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "export_order/text_register.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"

namespace quelm::export_order {

// The register's statements.
std::string RequirementListSql();
std::string RequirementInsertSql();
std::string RequirementModifySql();
std::string RequirementDeleteSql();

inline constexpr const char* kRequirementSequence = "QUELM_VEN.SQ_PERMISSAO_PRODUTO";

class TF_OrdemVendaDetalheExigenciaDetalhe : public foundation::TF_DetailGrid5 {
public:
    // The edits are bound to source, the register's DS_MainTable.
    TF_OrdemVendaDetalheExigenciaDetalhe(Component* owner, data_controls::LinkedDataSource& source);

    ui::Label& lblCode;       // "Código"
    ui::DBEdit& edtCode;      // ID_ORDEM_VENDA_EXIGENCIA, read-only
    ui::Label& lblNote;       // "Observação"
    ui::DBMemo& memNote;      // OBSERVACAO
};

class TF_OrdemVendaDetalheExigencia : public TextRegister {
public:
    explicit TF_OrdemVendaDetalheExigencia(Component* owner);

    // DBGrid1: "Código" ID_ORDEM_VENDA_EXIGENCIA, "Observação" OBSERVACAO.
    // Makes the editor (F_OrdemVendaDetalheExigenciaDetalhe), owned by this form.
    void FormCreate(Component* Sender) override;
    // Clears F_OrdemVendaDetalheExigenciaDetalhe and frees the editor.
    void FormDestroy(Component* Sender) override;
};

// The editor of the register while one exists.
extern TF_OrdemVendaDetalheExigenciaDetalhe* F_OrdemVendaDetalheExigenciaDetalhe;

}  // namespace quelm::export_order
