#pragma once
// TF_OrdemVendaExportacaoObservacaoBanco ("Observação Banco Exportação"):
// the register of standard bank texts (account and routing instructions),
// several per bank, from which the order's bank pages take their texts; and
// its record editor TF_OrdemVendaExportacaoObservacaoBancoDetalhe
// ("Detalhes Observação Banco Exportação"), created with the register and
// freed with it.
//
// The list shows the notes of banks that exist, reopened at every showing
// and sortable by title; "Localiza" and "Print" are hidden. New, change and
// delete go through the editor (its rights and its delete question). A new
// note takes its key from QUELM_VEN.SQ_ORDEM_VENDA_OBS_BANCO.
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "export_order/text_register.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"

namespace quelm::export_order {

// The register's statements (tagged /*PRG# 8212*/).
std::string BankNoteListSql();
std::string BankNoteInsertSql();
std::string BankNoteModifySql();
std::string BankNoteDeleteSql();
// The editor's bank search (/*PRG# 8213*/).
std::string BankSearchSql();

inline constexpr const char* kBankNoteSequence = "QUELM_VEN.SQ_ORDEM_VENDA_OBS_BANCO";

class TF_OrdemVendaExportacaoObservacaoBancoDetalhe : public foundation::TF_DetailGrid5 {
public:
    // The edits are bound to source, the register's DS_MainTable.
    TF_OrdemVendaExportacaoObservacaoBancoDetalhe(Component* owner, data_controls::LinkedDataSource& source);
    ~TF_OrdemVendaExportacaoObservacaoBancoDetalhe() override;

    ui::Label& lblBank;         // "Banco"
    ui::DBEdit& edtBankCode;    // CODIGO_BANCO
    ui::SpeedButton& btnBank;   // the bank search (also F3 in the code)
    ui::DBEdit& edtBankName;    // NOME_BANCO, read-only
    ui::Label& lblNote;         // "Observação"
    ui::DBMemo& memNote;        // OBSERVACAO, vertical scroll bar

    // The bank search; on a choice the code takes it and its exit runs.
    virtual void btnBankClick(Component* Sender);
    // NOME_BANCO := the bank's name (empty when no bank has that code).
    virtual void edtBankCodeExit(Component* Sender);
};

class TF_OrdemVendaExportacaoObservacaoBanco : public TextRegister {
public:
    explicit TF_OrdemVendaExportacaoObservacaoBanco(Component* owner);

    // DBGrid1: "Banco" CODIGO_BANCO, "Nome" NOME_BANCO, sorted by a title click.
    // Makes the editor (F_OrdemVendaExportacaoObservacaoBancoDetalhe), owned by this form.
    void FormCreate(Component* Sender) override;
    // Clears F_OrdemVendaExportacaoObservacaoBancoDetalhe and frees the editor.
    void FormDestroy(Component* Sender) override;
    // The list reopened, then the base show.
    void FormShow(Component* Sender) override;
};

// The editor of the register while one exists.
extern TF_OrdemVendaExportacaoObservacaoBancoDetalhe* F_OrdemVendaExportacaoObservacaoBancoDetalhe;

}  // namespace quelm::export_order
