// TF_OrdemVendaExportacaoObservacaoBanco and its editor
// TF_OrdemVendaExportacaoObservacaoBancoDetalhe.
#include "export_order/bank_note_register.h"

#include "export_order/order_search.h"
#include "foundation/global_routines.h"
#include "platform/ui/keys.h"

namespace quelm::export_order {

// Set by the register's FormCreate and null again from its FormDestroy on. It does not own the
// editor, which belongs to the register form.
TF_OrdemVendaExportacaoObservacaoBancoDetalhe* F_OrdemVendaExportacaoObservacaoBancoDetalhe = nullptr;

// The join is wrapped in an outer SELECT so that conditions placed at the marked spot can name the
// result's columns, nome_banco included. The key closes the ordering, which keeps several notes of
// one bank in a fixed sequence.
std::string BankNoteListSql() {
    return "SELECT /*PRG# 8212*/ * FROM(\r\n"
           "SELECT o.id_ordem_venda_obs_banco, o.codigo_banco, b.nome nome_banco, o.observacao\r\n"
           "  FROM quelm_ven.ordem_venda_obs_banco o, quelm_fin.banco b\r\n"
           " WHERE b.codigo_banco = o.codigo_banco\r\n"
           ")\r\n"
           "/* Clausula WHERE */\r\n"
           "/* Clausula ORDER BY */\r\n"
           "ORDER BY codigo_banco, id_ordem_venda_obs_banco";
}

// The bank's name is left out here and in the update: it comes from the bank table through the
// list's join and is only displayed with the note.
std::string BankNoteInsertSql() {
    return "INSERT /*PRG# 8212*/ INTO quelm_ven.ordem_venda_obs_banco\r\n"
           "  (id_ordem_venda_obs_banco, codigo_banco, observacao)\r\n"
           "VALUES\r\n"
           "  (:id_ordem_venda_obs_banco, :codigo_banco, :observacao)";
}

std::string BankNoteModifySql() {
    // The row is found by the key it had when it was read (OLD_), not by the current field value.
    return "UPDATE /*PRG# 8212*/ quelm_ven.ordem_venda_obs_banco\r\n"
           "   SET codigo_banco = :codigo_banco,\r\n"
           "       observacao = :observacao\r\n"
           " WHERE id_ordem_venda_obs_banco = :OLD_id_ordem_venda_obs_banco";
}

std::string BankNoteDeleteSql() {
    return "DELETE /*PRG# 8212*/ FROM quelm_ven.ordem_venda_obs_banco\r\n"
           " WHERE id_ordem_venda_obs_banco = :OLD_id_ordem_venda_obs_banco";
}

// The code is the first column, and btnBankClick stores what the search returns in CODIGO_BANCO.
// The quoted aliases are the titles the user reads.
std::string BankSearchSql() {
    return "SELECT /*PRG# 8213*/ codigo_banco \"Código\", nome \"Nome\" FROM quelm_fin.banco ";
}

// ---- the editor ------------------------------------------------------------------------

namespace {

// Creates a data-aware control on the form and ties it to one field. The returned reference
// initializes a member of the editor, so it must stay valid as long as the form does.
template <class T>
T& Bound(ui::Form& form, const char* name, data_controls::LinkedDataSource& source, const char* field) {
    auto& control = ui::create<T>(form, &form, name);
    control.setDataSource(&source);
    control.setDataField(field);
    return control;
}

ui::Label& Caption(ui::Form& form, const char* name, const char* caption) {
    auto& label = ui::create<ui::Label>(form, &form, name);
    label.setCaption(caption);
    return label;
}

}  // namespace

TF_OrdemVendaExportacaoObservacaoBancoDetalhe::TF_OrdemVendaExportacaoObservacaoBancoDetalhe(
    Component* owner, data_controls::LinkedDataSource& source)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaExportacaoObservacaoBancoDetalhe"),
      lblBank(Caption(*this, "lblBank", "Banco")),
      edtBankCode(Bound<ui::DBEdit>(*this, "edtBankCode", source, "CODIGO_BANCO")),
      btnBank(ui::create<ui::SpeedButton>(*this, this, "btnBank")),
      edtBankName(Bound<ui::DBEdit>(*this, "edtBankName", source, "NOME_BANCO")),
      lblNote(Caption(*this, "lblNote", "Observação")),
      memNote(Bound<ui::DBMemo>(*this, "memNote", source, "OBSERVACAO")) {
    setCaption("Detalhes Observação Banco Exportação");
    btnBank.setHint("Pesquisar Banco");
    // The name follows from the code and is written by edtBankCodeExit, so the user can neither
    // type in it nor reach it with Tab.
    edtBankName.setReadOnly(true);
    edtBankName.setTabStop(false);
    edtBankName.setColor(ui::Color::BtnFace);
    memNote.setMaxLength(500);
    btnBank.onClick = [this](Component* sender) { btnBankClick(sender); };
    edtBankCode.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        // F3 goes through the button's click, so the key and the mouse share one path, and a
        // disabled button also switches off the key.
        if (key == ui::keys::F3 && btnBank.enabled()) btnBank.click();
    };
    edtBankCode.onExit = [this](Component* sender) { edtBankCodeExit(sender); };
    setActiveControl(&edtBankCode);
}

TF_OrdemVendaExportacaoObservacaoBancoDetalhe::~TF_OrdemVendaExportacaoObservacaoBancoDetalhe() = default;

void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::btnBankClick(Component*) {
    if (edtBankCode.canFocus()) edtBankCode.setFocus();
    const Variant code = SearchOrder(BankSearchSql());
    // The search may be opened while the note is only being viewed. A choice is then dropped, as
    // is an empty result, and no field changes.
    if (code.isNullOrEmpty() || !MainTable || !MainTable->isEditing()) return;
    MainTable->fieldByName("CODIGO_BANCO").setValue(code);
    // Setting the field from code does not make the user leave the edit, so the exit handler is
    // called directly to bring the name in line with the new code.
    edtBankCodeExit(this);
}

void TF_OrdemVendaExportacaoObservacaoBancoDetalhe::edtBankCodeExit(Component*) {
    if (!MainTable || !MainTable->isEditing()) return;
    // The code is read from the field, not from the edit's text. An empty code gives a null name
    // without a lookup, so the name of the former bank does not linger.
    const Variant code = MainTable->fieldByName("CODIGO_BANCO").value();
    const Variant name = code.isNullOrEmpty()
                             ? Variant::null()
                             : foundation::BuscaValor("quelm_fin.banco", "nome", "codigo_banco", "", code);
    MainTable->fieldByName("NOME_BANCO").setValue(name);
}

// ---- the register ----------------------------------------------------------------------

TF_OrdemVendaExportacaoObservacaoBanco::TF_OrdemVendaExportacaoObservacaoBanco(Component* owner)
    : TextRegister(owner, "F_OrdemVendaExportacaoObservacaoBanco", "ID_ORDEM_VENDA_OBS_BANCO", kBankNoteSequence) {
    setCaption("Observação Banco Exportação");
    MainTable.sql().setText(BankNoteListSql());
    UPD_MainTable.insertSql().setText(BankNoteInsertSql());
    UPD_MainTable.modifySql().setText(BankNoteModifySql());
    UPD_MainTable.deleteSql().setText(BankNoteDeleteSql());
    DBGrid1.addColumn("CODIGO_BANCO", "Banco", 60);
    DBGrid1.addColumn("NOME_BANCO", "Nome", 300);
    DBGrid1.onTitleClick = [this](Component* sender, ui::DBGridColumn& column) { CliqueTitulo(sender, column); };
    hideCommands({&B_Localiza, &B_Print});
}

void TF_OrdemVendaExportacaoObservacaoBanco::FormCreate(Component* Sender) {
    // The base creation runs first. The editor is then bound to this register's DS_MainTable and
    // handed to adoptEditor, through which the register's commands reach it.
    TextRegister::FormCreate(Sender);
    F_OrdemVendaExportacaoObservacaoBancoDetalhe =
        &ui::createForm<TF_OrdemVendaExportacaoObservacaoBancoDetalhe>(*this, DS_MainTable);
    adoptEditor(*F_OrdemVendaExportacaoObservacaoBancoDetalhe);
}

void TF_OrdemVendaExportacaoObservacaoBanco::FormDestroy(Component* Sender) {
    // Cleared before the base tears the form down, so the global pointer never refers to an editor
    // that is being freed.
    F_OrdemVendaExportacaoObservacaoBancoDetalhe = nullptr;
    TextRegister::FormDestroy(Sender);
}

void TF_OrdemVendaExportacaoObservacaoBanco::FormShow(Component* Sender) {
    // Closing the list first lets each showing read the notes afresh instead of displaying the
    // rows of the previous one.
    MainTable.close();
    TextRegister::FormShow(Sender);
}

}  // namespace quelm::export_order
