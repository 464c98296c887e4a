// TF_OrdemVendaExportacaoDetalhe: the standard-text picks of the pages
// "Exigências" and "Dados Bancários" and the registers they open.
#include "export_order/order_text_picks.h"

#include "export_order/bank_note_register.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_search.h"
#include "export_order/requirement_register.h"
#include "foundation/forms/user_rights.h"
#include "foundation/global_routines.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

// Column 1 is the key that the pick returns. The cut to 250 characters affects only the list,
// since FullText reads the whole text by that key.
std::string RequirementPickSql() {
    return "SELECT o.id_ORDEM_VENDA_EXIGENCIA \"Código\", substr(o.observacao,1,250) \"Observação\" "
           "FROM QUELM_VEN.ORDEM_VENDA_EXIGENCIA o ";
}

// The key must stay the third column, because kNoteKeyColumn selects it by position. The
// placeholder's name must match the one SpeedButton13Click passes, as a name that is not found is
// skipped without an error.
std::string BeneficiaryBankNotesSql() {
    return "SELECT /*PRG #7313*/ o.codigo_banco \"Banco\", substr(o.observacao,1,250) \"Observação\", "
           "o.id_ordem_venda_obs_banco \"ROWID\" FROM quelm_ven.ordem_venda_obs_banco o  "
           "WHERE o.codigo_banco = :codigo_banco";
}

// The columns are in the same order as in BeneficiaryBankNotesSql, so the same key position serves
// both searches.
std::string ClientBankNotesSql() {
    return "SELECT /*PRG #7313*/ o.codigo_banco \"Banco\", substr(o.observacao,1,250) \"Observação\", "
           "o.id_ordem_venda_obs_banco \"ROWID\" FROM quelm_ven.ordem_venda_obs_banco o ";
}

// There is no key here, so the shortened text itself is the result. DISTINCT works on that
// shortened text: two texts that agree in their first 250 characters appear as one row.
std::string CoResponsibleBankTextsSql() {
    return "SELECT /*PRG #7313*/ DISTINCT substr( o.banco_exterior, 1,250)  \"Observação\" "
           "FROM quelm_ven.ordem_venda o WHERE o.banco_exterior IS NOT NULL";
}

namespace {

// The picks search by their first column; the bank notes return the hidden key.
constexpr int kFirstColumn = 1;
// Counted from 1: bank, text, key.
constexpr int kNoteKeyColumn = 3;

// The full text of the row of table whose key is chosen (Null when none).
Variant FullText(const char* table, const char* keyColumn, const Variant& chosen) {
    // Both registers keep their text in a column of the same name, so only the table and its key
    // column vary.
    return foundation::BuscaValor(table, kTextColumn, keyColumn, "", chosen);
}

// Shows a register modally; it is freed afterwards, also when showing fails.
template <class Register>
void ShowRegister() {
    auto form = ui::makeForm<Register>();
    form->showModal();
}

}  // namespace

void TF_OrdemVendaExportacaoDetalhe::bindTextPicks() {
    // These buttons are looked up by their component names, so renaming one in the form must be
    // followed here; btnCopiar is reached as a member.
    find<ui::SpeedButton>("btnObservacaoExigencia").onClick = [this](Component* s) { btnObservacaoExigenciaClick(s); };
    find<ui::SpeedButton>("btnAddObservacaoExigencia").onClick = [this](Component* s) {
        btnAddObservacaoExigenciaClick(s);
    };
    find<ui::SpeedButton>("SpeedButton13").onClick = [this](Component* s) { SpeedButton13Click(s); };
    find<ui::SpeedButton>("btnBancoCliente").onClick = [this](Component* s) { btnBancoClienteClick(s); };
    find<ui::SpeedButton>("SpeedButton14").onClick = [this](Component* s) { SpeedButton14Click(s); };
    find<ui::SpeedButton>("btnBankNotes").onClick = [this](Component* s) { btnBankNotesClick(s); };
    btnCopiar.onClick = [this](Component* s) { btnCopiarClick(s); };
}

void TF_OrdemVendaExportacaoDetalhe::btnObservacaoExigenciaClick(Component*) {
    auto& memo = find<ui::DBMemo>("dbmObservacaoExigencia");
    if (memo.canFocus()) memo.setFocus();
    const Variant chosen = SearchOrder(RequirementPickSql(), {}, 1, kFirstColumn);
    // Cancelling returns Null, and the order keeps the text it had.
    if (chosen.isNullOrEmpty()) return;
    setOrderField("OBSERVACAO_EXIGENCIA", FullText(kRequirementTable, kRequirementKey, chosen));
}

void TF_OrdemVendaExportacaoDetalhe::btnAddObservacaoExigenciaClick(Component*) {
    ShowRegister<TF_OrdemVendaDetalheExigencia>();
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton13Click(Component*) {
    const Variant bank = orderField("CODIGO_BANCO").value();
    // The search filters by the order's bank, so without one the user is warned and the dialog is
    // not opened.
    if (bank.isNullOrEmpty()) {
        ui::messageBox(kEnterTheBank, foundation::kWarningCaption, ui::MessageKind::Warning);
        return;
    }
    const Variant chosen =
        SearchOrder(BeneficiaryBankNotesSql(), {{"codigo_banco", bank}}, kNoteKeyColumn, kFirstColumn);
    if (chosen.isNullOrEmpty()) return;
    setOrderField("BANCO_BRASIL", FullText(kBankNoteTable, kBankNoteKey, chosen));
}

void TF_OrdemVendaExportacaoDetalhe::btnBancoClienteClick(Component*) {
    // No bank is needed here, since the statement lists the notes of all banks.
    const Variant chosen = SearchOrder(ClientBankNotesSql(), {}, kNoteKeyColumn, kFirstColumn);
    if (chosen.isNullOrEmpty()) return;
    setOrderField("BANCO_EXTERIOR", FullText(kBankNoteTable, kBankNoteKey, chosen));
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton14Click(Component*) {
    const Variant chosen = SearchOrder(CoResponsibleBankTextsSql(), {}, 1, kFirstColumn);
    if (chosen.isNullOrEmpty()) return;
    // The chosen value is stored as it is, without FullText, so the order receives at most 250
    // characters.
    setOrderField("BANCO_CO_RESPONSAVEL", chosen);
}

void TF_OrdemVendaExportacaoDetalhe::btnBankNotesClick(Component*) {
    ShowRegister<TF_OrdemVendaExportacaoObservacaoBanco>();
}

}  // namespace quelm::export_order
