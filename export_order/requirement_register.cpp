// TF_OrdemVendaDetalheExigencia and its editor TF_OrdemVendaDetalheExigenciaDetalhe.
#include "export_order/requirement_register.h"

namespace quelm::export_order {

// Null outside the span between the register's FormCreate and FormDestroy, so code that uses it
// has to test it first.
TF_OrdemVendaDetalheExigenciaDetalhe* F_OrdemVendaDetalheExigenciaDetalhe = nullptr;

std::string RequirementListSql() { return "select * from quelm_ven.ordem_venda_exigencia"; }

std::string RequirementInsertSql() {
    return "insert into quelm_ven.ordem_venda_exigencia\r\n"
           "  (id_ordem_venda_exigencia, observacao)\r\n"
           "values\r\n"
           "  (:id_ordem_venda_exigencia, :observacao)";
}

// The key appears twice: the set list takes the current value, while the where clause takes the
// :OLD_ value, so the row is still found by the key it was read with.
std::string RequirementModifySql() {
    return "update quelm_ven.ordem_venda_exigencia\r\n"
           "   set id_ordem_venda_exigencia = :id_ordem_venda_exigencia,\r\n"
           "       observacao = :observacao\r\n"
           " where id_ordem_venda_exigencia = :OLD_id_ordem_venda_exigencia";
}

std::string RequirementDeleteSql() {
    return "delete from quelm_ven.ordem_venda_exigencia\r\n"
           " where id_ordem_venda_exigencia = :OLD_id_ordem_venda_exigencia";
}

// ---- the editor ------------------------------------------------------------------------

namespace {

// Sets the text before returning, so the constructor below can bind its label references in the
// initialiser list with nothing left to do for them in its body.
ui::Label& Caption(ui::Form& form, const char* name, const char* caption) {
    auto& label = ui::create<ui::Label>(form, &form, name);
    label.setCaption(caption);
    return label;
}

}  // namespace

TF_OrdemVendaDetalheExigenciaDetalhe::TF_OrdemVendaDetalheExigenciaDetalhe(Component* owner,
                                                                           data_controls::LinkedDataSource& source)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaDetalheExigenciaDetalhe"),
      lblCode(Caption(*this, "lblCode", "Código")),
      edtCode(ui::create<ui::DBEdit>(*this, this, "edtCode")),
      lblNote(Caption(*this, "lblNote", "Observação")),
      memNote(ui::create<ui::DBMemo>(*this, this, "memNote")) {
    setCaption("Detalhes Exigência Ordem de Venda");
    // Both edits receive the address of source, so it has to outlive this form. The register
    // ensures that by freeing the editor in its FormDestroy, while DS_MainTable still exists.
    edtCode.setDataSource(&source);
    edtCode.setDataField("ID_ORDEM_VENDA_EXIGENCIA");
    // The key is drawn from the sequence when the row is created (MainTableNewRecord), so this
    // edit just displays it and the tab order passes it by.
    edtCode.setReadOnly(true);
    edtCode.setTabStop(false);
    edtCode.setColor(ui::Color::BtnFace);
    memNote.setDataSource(&source);
    memNote.setDataField("OBSERVACAO");
    memNote.setMaxLength(500);
    // The note is the one field the user can type in, so the focus starts there.
    setActiveControl(&memNote);
}

// ---- the register ----------------------------------------------------------------------

TF_OrdemVendaDetalheExigencia::TF_OrdemVendaDetalheExigencia(Component* owner)
    : TextRegister(owner, "F_OrdemVendaDetalheExigencia", "ID_ORDEM_VENDA_EXIGENCIA", kRequirementSequence) {
    setCaption("Exigências Ordem Venda");
    MainTable.sql().setText(RequirementListSql());
    UPD_MainTable.insertSql().setText(RequirementInsertSql());
    UPD_MainTable.modifySql().setText(RequirementModifySql());
    UPD_MainTable.deleteSql().setText(RequirementDeleteSql());
    DBGrid1.addColumn("ID_ORDEM_VENDA_EXIGENCIA", "Código", 60);
    DBGrid1.addColumn("OBSERVACAO", "Observação", 400);
    hideCommands({&B_Localiza, &B_Filtro, &B_Print});
}

void TF_OrdemVendaDetalheExigencia::FormCreate(Component* Sender) {
    TextRegister::FormCreate(Sender);
    F_OrdemVendaDetalheExigenciaDetalhe = &ui::createForm<TF_OrdemVendaDetalheExigenciaDetalhe>(*this, DS_MainTable);
    // Has to happen before a command is used: "Novo", "Altera" and "Exclui" fetch the form through
    // editor(), which throws until one is adopted.
    adoptEditor(*F_OrdemVendaDetalheExigenciaDetalhe);
}

void TF_OrdemVendaDetalheExigencia::FormDestroy(Component* Sender) {
    // Cleared first, because the call below frees the form this global points to.
    F_OrdemVendaDetalheExigenciaDetalhe = nullptr;
    TextRegister::FormDestroy(Sender);
}

}  // namespace quelm::export_order
