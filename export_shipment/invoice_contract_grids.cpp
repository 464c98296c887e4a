// TF_OrdemVendaExportacaoDetalheInvoice, page "Contrato de Câmbio": the
// advances (Q_Adiantamento) and applications (Q_Aplicacao) of exchange
// contracts edited in their grids. Each row's contract is typed or chosen by
// bank and number and resolved when the row is posted; every posted or
// deleted row is written at once and the invoice's totals follow it.
#include <string>
#include <vector>

#include "export_shipment/invoice_contract_statements.h"
#include "export_shipment/invoice_editor.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/exact_number.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

constexpr const char* kNewItemRow = "Clique aqui para incluir um novo Registro";
constexpr const char* kContractMissing = "Contrato Câmbio inexistente !";
constexpr const char* kBankFirst = "Informe o Banco do Contrato de Câmbio!";
constexpr const char* kMovementSequence = "quelm_fin.sq_movimento_contrato_cambio";
constexpr int kNoteLength = 1000;

// One entry describes a column for either grid. The field name is also the tail of the column's
// component name: view name plus field, such as "DTVAplicacao" + "VALOR" giving
// "DTVAplicacaoVALOR". DeclareContractView() and bindContractHandlers() find columns again by that
// name, so a field renamed here must be renamed there too.
struct ContractColumn {
    const char* field;
    const char* caption;
    int width;
    bool applicationsOnly;
};

// The columns of both grids in order; the rate and "Valor (R$)" only on applications.
const ContractColumn kContractColumns[] = {
    {"DATA_MOVIMENTO", "Data", 80, false},     {"CODIGO_BANCO", "Banco", 60, false},
    {"NOME_BANCO", "Nome", 180, false},         {"NUMERO_CONTRATO", "Contrato Câmbio", 120, false},
    {"VALOR_TAXA", "Taxa", 70, true},           {"VALOR", "Valor", 100, false},
    {"VALOR_REAIS", "Valor (R$)", 100, true},   {"OBSERVACAO", "Observação", 250, false},
};

// Text made of spaces counts as blank. The null test comes first, so toString() is not reached for
// a null value.
bool Blank(const Variant& value) { return value.isNullOrEmpty() || Trim(value.toString()).empty(); }

// Typing in a cell starts the row's edit, as the grid does before validating.
void EditRow(db::Dataset& rows) {
    // A row already being edited is left alone, so the next cell typed in the same row joins the
    // edit that is running instead of starting another.
    if (!rows.isEditing()) rows.edit();
}

// Builds one grid's view from kContractColumns. Leaving out the applications-only entries gives
// the advances six columns and the applications eight. The handlers are attached later, by
// bindContractHandlers().
ui::TableView& DeclareContractView(ui::Form& form, const char* grid, const char* viewName, const char* source,
                                   bool applications) {
    auto& view = form.make<ui::TableView>(viewName);
    view.setDataSource(&form.find<data_controls::LinkedDataSource>(source));
    form.find<ui::GridControl>(grid).addLevel(form, std::string(grid) + "Level1", view);
    for (const ContractColumn& c : kContractColumns) {
        if (c.applicationsOnly && !applications) continue;
        view.addColumn(form, std::string(viewName) + c.field, c.field, c.caption, c.width);
    }
    // The lookup dereferences what findColumn() returns without a test, so it may be asked just
    // for columns added by the loop above. VALOR_TAXA and VALOR_REAIS exist when applications is
    // true and must stay inside that branch.
    auto column = [&](const char* field) -> ui::GridColumn& { return *view.findColumn(std::string(viewName) + field); };
    column("DATA_MOVIMENTO").setEditor(ui::EditorKind::Date);
    // Bank and contract number take typed text but also have a button, and F3 acts as its click.
    // Both ways lead to bankButtonClick() and contractButtonClick().
    for (const char* field : {"CODIGO_BANCO", "NUMERO_CONTRATO"}) {
        column(field).setEditor(ui::EditorKind::ButtonEdit);
        column(field).setClickKey(ui::keys::F3);
    }
    // The name follows from the bank code or the contract, so it is filled by the handlers and
    // cannot be typed.
    column("NOME_BANCO").setReadOnly(true);
    // The second section of the format puts negative amounts in parentheses: -1234.5 is shown as
    // (1,234.50).
    column("VALOR").setDisplayFormat(",0.00;(,0.00)");
    column("OBSERVACAO").setEditor(ui::EditorKind::Memo);
    column("OBSERVACAO").setMaxLength(kNoteLength);
    view.setNewItemRow(true, kNewItemRow);
    view.setTabMovesBetweenCells(true);
    view.setEnterMovesToNextCell(true);
    view.setFooter(true);
    view.addFooterSummary("VALOR", ui::SummaryKind::Sum, ",0.00", &column("VALOR"));
    // The rate comes from the contract and the value in reais from the product, so neither can be
    // typed. The footer sums VALOR_REAIS beside VALOR.
    if (applications) {
        column("VALOR_TAXA").setReadOnly(true);
        column("VALOR_REAIS").setReadOnly(true);
        view.addFooterSummary("VALOR_REAIS", ui::SummaryKind::Sum, ",0.00", &column("VALOR_REAIS"));
    }
    return view;
}

// The grid's menu: its items carry only their captions and short-cuts.
void DeclareContractMenu(ui::Form& form, ui::PopupMenu& menu, const char* grid, const std::string& suffix) {
    menu.addItem(form, "Adiciona" + suffix, "Adiciona", "Ins");
    menu.addItem(form, "Exclui" + suffix, "Exclui", "Ctrl+Del");
    form.find<ui::GridControl>(grid).setPopupMenu(&menu);
}

// Both grids write the same table through the same three statements, and the ADIANTAMENTO value of
// the row tells them apart. With cached updates a post or delete stays in the dataset until
// contractRowWritten() applies it.
void DeclareWrites(ui::Form& form, db::Query& rows, const char* updateName) {
    auto& update = form.make<db::UpdateObject>(updateName);
    update.insertSql().setText(ContractMovementInsertSql());
    update.modifySql().setText(ContractMovementModifySql());
    update.deleteSql().setText(ContractMovementDeleteSql());
    rows.setCachedUpdates(true);
    rows.setUpdateObject(&update);
}

}  // namespace

// ---- declarations -------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::declareContractTab() {
    auto changeButton = [this](const char* panel, const char* name) {
        ui::create<ui::SpeedButton>(*this, &find<ui::Panel>(panel), name).setHint("Altera Item");
    };
    changeButton("pnlAdiantamentoContrato", "btnAlteraAdiantamentoContrato");
    changeButton("pnlAplicacoesContrato", "btnAlterarAplicacoesContrato");
    DeclareContractView(*this, "cxGridAdiantamento", "DTVAdiantamento", "DS_Adiantamento", false);
    DeclareContractView(*this, "cxGridAplicacao", "DTVAplicacao", "DS_Aplicacao", true);
    // The advances' menu is made here, while the applications' menu on the next line is looked up
    // with find(), so that one must already exist on the form when this method runs.
    DeclareContractMenu(*this, make<ui::PopupMenu>("PopupMenuAdiantamento"), "cxGridAdiantamento", "Adiantamento");
    DeclareContractMenu(*this, find<ui::PopupMenu>("PopupMenuAplicacao"), "cxGridAplicacao", "Aplicacao");
    DeclareWrites(*this, find<db::Query>("Q_Adiantamento"), "Upd_Adiantamento");
    DeclareWrites(*this, find<db::Query>("Q_Aplicacao"), "Upd_Aplicacao");
}

// Connects the two queries, their grid columns and the panel buttons to the methods of this form.
// The handlers capture the form itself, and unbindContractHandlers() takes the dataset ones off
// again.
void TF_OrdemVendaExportacaoDetalheInvoice::bindContractHandlers() {
    Q_Adiantamento.afterInsert = [this](db::Dataset& d) { Q_AdiantamentoAfterInsert(d); };
    Q_Adiantamento.beforePost = [this](db::Dataset& d) { Q_AdiantamentoBeforePost(d); };
    Q_Adiantamento.afterPost = [this](db::Dataset& d) { Q_AdiantamentoAfterPost(d); };
    Q_Adiantamento.afterDelete = [this](db::Dataset& d) { Q_AdiantamentoAfterDelete(d); };
    Q_Adiantamento.afterOpen = [this](db::Dataset& d) { Q_AdiantamentoAfterOpen(d); };
    Q_Aplicacao.afterInsert = [this](db::Dataset& d) { Q_AplicacaoAfterInsert(d); };
    Q_Aplicacao.beforePost = [this](db::Dataset& d) { Q_AplicacaoBeforePost(d); };
    Q_Aplicacao.afterPost = [this](db::Dataset& d) { Q_AplicacaoAfterPost(d); };
    Q_Aplicacao.afterDelete = [this](db::Dataset& d) { Q_AplicacaoAfterDelete(d); };
    Q_Aplicacao.afterOpen = [this](db::Dataset& d) { Q_AplicacaoAfterOpen(d); };

    const std::pair<ui::TableView*, db::Query*> grids[] = {{&DTVAdiantamento, &Q_Adiantamento},
                                                           {&DTVAplicacao, &Q_Aplicacao}};
    for (const auto& [view, rows] : grids) {
        // The handlers below outlive the loop. They capture this reference, which stands for the
        // member query itself and not for the loop variable, so it is still valid when a cell is
        // clicked later.
        db::Query& data = *rows;
        ui::GridColumn& bank = *view->findColumn(view->name() + "CODIGO_BANCO");
        bank.onButtonClick = [this, &data](Component*, int) { bankButtonClick(data); };
        bank.onValidate = [this, &data](Component*, std::string& display, std::string&, bool&) {
            bankValidate(data, display);
        };
        view->findColumn(view->name() + "NUMERO_CONTRATO")->onButtonClick = [this, &data](Component*, int) {
            contractButtonClick(data);
        };
    }
    // Typed contract numbers and values are handled at once just for applications, which have a
    // rate and a value in reais to refresh. A number typed in an advance is first looked up when
    // the row is posted.
    DTVAplicacao.findColumn("DTVAplicacaoNUMERO_CONTRATO")->onValidate =
        [this](Component*, std::string& display, std::string&, bool&) { applicationContractValidate(display); };
    DTVAplicacao.findColumn("DTVAplicacaoVALOR")->onValidate =
        [this](Component*, std::string& display, std::string&, bool&) { applicationValueValidate(display); };

    btnIncluirAdiantamentoContrato.onClick = [this](Component* s) { btnIncluirAdiantamentoContratoClick(s); };
    btnAlteraAdiantamentoContrato.onClick = [this](Component* s) { btnAlteraAdiantamentoContratoClick(s); };
    btnExcluirAdiantamentoContrato.onClick = [this](Component* s) { btnExcluirAdiantamentoContratoClick(s); };
    btnIncluirAplicacoesContrato.onClick = [this](Component* s) { btnIncluirAplicacoesContratoClick(s); };
    btnAlterarAplicacoesContrato.onClick = [this](Component* s) { btnAlterarAplicacoesContratoClick(s); };
    btnExcluirAplicacoesContrato.onClick = [this](Component* s) { btnExcluirAplicacoesContratoClick(s); };
}

void TF_OrdemVendaExportacaoDetalheInvoice::unbindContractHandlers() {
    // Once these are null, opening, posting or deleting in either query no longer calls into the
    // form. An insert then gets no defaults and a post is no longer checked against the contracts.
    for (db::Query* rows : {&Q_Adiantamento, &Q_Aplicacao}) {
        rows->afterInsert = nullptr;
        rows->beforePost = nullptr;
        rows->afterPost = nullptr;
        rows->afterDelete = nullptr;
        rows->afterOpen = nullptr;
    }
}

// ---- what the rows read of the order ---------------------------------------------------------------

Variant TF_OrdemVendaExportacaoDetalheInvoice::orderValue(const std::string& field) const {
    db::Dataset* order = orderRow();
    // No order row, a closed order dataset and an unknown field all give null, so callers need no
    // test of their own. A null company bound to a contract query matches no row, because SQL
    // equality with null is not true.
    db::Field* value = order && order->active() ? order->findField(field) : nullptr;
    return value ? value->value() : Variant::null();
}

std::string TF_OrdemVendaExportacaoDetalheInvoice::exportParameterText(const std::string& field) const {
    auto* parameters = dynamic_cast<db::Query*>(detailComponent("Q_ParametroExportacao"));
    // A missing, closed or empty parameter query yields an empty text instead of an error, so the
    // grids can still be opened without export parameters.
    if (!parameters || !parameters->active() || parameters->isEmpty()) return {};
    db::Field* value = parameters->findField(field);
    return value ? value->asString() : std::string();
}

// ---- dataset events -------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::contractRowDefaults(db::Dataset& rows, bool advance) {
    // The key is set as soon as the row is inserted, not at the post, so it is already there when
    // the insert statement binds it.
    rows.fieldByName("ID_MOVIMENTO_CONTRATO_CAMBIO").setValue(Variant(foundation::GetSequencia(kMovementSequence)));
    rows.fieldByName("CODIGO_EMPRESA").setValue(orderValue("CODIGO_EMPRESA"));
    rows.fieldByName("ID_INVOICE").setValue(invoiceId());
    rows.fieldByName("VALOR").setAsFloat(0);
    // This is the one place here that sets the kind of movement. The update statement leaves
    // ADIANTAMENTO out, so changing a row in a grid cannot turn an advance into an application.
    rows.fieldByName("ADIANTAMENTO").setAsInteger(advance ? 1 : 0);
    if (!advance) return;
    // The order's preferred contract, its number as stored.
    const Variant number = orderValue("NUMERO_CONTRATO_PREFERENCIA");
    // Bank code, bank name and number are taken over together or not at all. Without a preferred
    // number the user starts with an empty bank too.
    if (Blank(number)) return;
    rows.fieldByName("CODIGO_BANCO").setValue(orderValue("CODIGO_BANCO_PREFERENCIA"));
    rows.fieldByName("NOME_BANCO").setValue(orderValue("NOME_BANCO_PREFERENCIA"));
    // ID_CONTRATO_CAMBIO is still unset at this point. The preferred contract is resolved and
    // checked at the post, just like a typed one.
    rows.fieldByName("NUMERO_CONTRATO").setValue(number);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterInsert(db::Dataset& DataSet) {
    contractRowDefaults(DataSet, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterInsert(db::Dataset& DataSet) {
    contractRowDefaults(DataSet, false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::contractRowBeforePost(db::Dataset& rows, bool application) {
    // The movement refers to a stored invoice.
    if (invoice().state() == db::DatasetState::Insert) {
        // An invoice that is merely being changed is already stored and skips this step. The calls
        // come before the contract is checked, so they have already run when the post is refused
        // further down.
        Grava();
        Altera();
    }
    // Both companies are the order's: an advance reads it from its row.
    const Variant company = application ? orderValue("CODIGO_EMPRESA") : rows.fieldByName("CODIGO_EMPRESA").value();
    // Bank, number and company group must all match. An empty bank finds nothing and ends in the
    // same refusal as a wrong number. The contract number is bound as text.
    auto contract = foundation::OpenDataBaseQuery(
        GroupContractSql(), {{"CODIGO_BANCO", rows.fieldByName("CODIGO_BANCO").value()},
                             {"NUMERO_CONTRATO", Variant(rows.fieldByName("NUMERO_CONTRATO").asString())},
                             {"CODIGO_EMPRESA", company}});
    const bool found = !contract->isEmpty();
    // The id is cleared when nothing is found, because a changed row still carries the id of its
    // former contract and must not keep it beside a new number.
    rows.fieldByName("ID_CONTRATO_CAMBIO")
        .setValue(found ? contract->fieldByName("ID_CONTRATO_CAMBIO").value() : Variant::null());
    // The rate is read again from the contract, replacing whatever the column handlers left there,
    // and the value in reais has to be worked out after it. Advances have neither.
    if (application && found) {
        rows.fieldByName("VALOR_TAXA").setValue(contract->fieldByName("VALOR_CAMBIO").value());
        applicationValueInReais();
    }
    if (!found) {
        ui::messageDlg(kContractMissing, ui::MessageKind::Error);
        // Abort() leaves the event by an exception, so the row is not posted, contractRowWritten()
        // does not run and the user can correct the bank or number.
        Abort();
    }
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoBeforePost(db::Dataset& DataSet) {
    contractRowBeforePost(DataSet, false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoBeforePost(db::Dataset& DataSet) {
    contractRowBeforePost(DataSet, true);
}

void TF_OrdemVendaExportacaoDetalheInvoice::contractRowWritten(db::Dataset& rows) {
    // The order matters: until the cached change is applied and committed it exists just in this
    // dataset, and totals read from the database would miss it.
    rows.applyAndCommitUpdates();
    AtualizaTotais();
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterPost(db::Dataset& DataSet) { contractRowWritten(DataSet); }
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterDelete(db::Dataset& DataSet) { contractRowWritten(DataSet); }
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterPost(db::Dataset& DataSet) { contractRowWritten(DataSet); }
void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterDelete(db::Dataset& DataSet) { contractRowWritten(DataSet); }

void TF_OrdemVendaExportacaoDetalheInvoice::contractRowOpened(db::Dataset& rows) {
    // Field settings are given at each opening, after the fields exist. Without a mask parameter
    // the edit mask is empty and the number is typed freely.
    rows.fieldByName("NUMERO_CONTRATO").editMask = Trim(exportParameterText("MASCARA_CONTRATO_CAMBIO"));
    rows.fieldByName("VALOR").displayFormat = ",0.00";
}

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AdiantamentoAfterOpen(db::Dataset& DataSet) { contractRowOpened(DataSet); }

void TF_OrdemVendaExportacaoDetalheInvoice::Q_AplicacaoAfterOpen(db::Dataset& DataSet) {
    contractRowOpened(DataSet);
    DataSet.fieldByName("VALOR_REAIS").displayFormat = ",0.00";
    // This affects the display alone. A rate of 5.12347 is shown as 5.1235, while
    // applicationValueInReais() multiplies by the full value.
    DataSet.fieldByName("VALOR_TAXA").displayFormat = ",0.0000";
}

// ---- the columns ------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheInvoice::bankButtonClick(db::Query& rows) {
    const Variant bank = foundation::OpenBoundSearch5(ContractBankSearchSql(), {}, 1, 1);
    // The row is put into edit after this test, so closing the search without a choice leaves it
    // untouched.
    if (bank.isNull()) return;
    EditRow(rows);
    rows.fieldByName("CODIGO_BANCO").setValue(bank);
    // The name is looked up with the value read back from the field, so code and name on the row
    // belong together.
    rows.fieldByName("NOME_BANCO")
        .setValue(foundation::BuscaValor("QUELM_FIN.BANCO", "NOME", "CODIGO_BANCO", "", rows.fieldByName("CODIGO_BANCO").value()));
}

void TF_OrdemVendaExportacaoDetalheInvoice::bankValidate(db::Query& rows, std::string& display) {
    EditRow(rows);
    // The typed text passes through the field first, which turns it into the column's own type. If
    // the field then reads as null, the name is cleared without a lookup.
    rows.fieldByName("CODIGO_BANCO").setAsString(display);
    const Variant bank = rows.fieldByName("CODIGO_BANCO").value();
    rows.fieldByName("NOME_BANCO")
        .setValue(bank.isNull() ? Variant::null() : foundation::BuscaValor("QUELM_FIN.BANCO", "NOME", "CODIGO_BANCO", "", bank));
}

void TF_OrdemVendaExportacaoDetalheInvoice::contractButtonClick(db::Query& rows) {
    // A closed query counts as having no bank. The search below filters by bank, so without one it
    // would have nothing to offer.
    const Variant bank = rows.active() ? rows.fieldByName("CODIGO_BANCO").value() : Variant::null();
    if (bank.isNullOrEmpty()) {
        ui::messageBox(kBankFirst, "Atenção", ui::MessageKind::Warning);
        Abort();
    }
    // The search returns the contract's number, not its id. The number is unambiguous together
    // with the bank on the row, and the id is looked up from both at the post.
    const Variant number = foundation::OpenBoundSearch5(
        GroupContractSearchSql(), {{"CODIGO_EMPRESA", orderValue("CODIGO_EMPRESA")}, {"CODIGO_BANCO", bank}}, 1, 1);
    if (number.isNull()) return;
    EditRow(rows);
    rows.fieldByName("NUMERO_CONTRATO").setValue(number);
    // The two queries are told apart by address. An advance is finished here, since its grid shows
    // no rate or value in reais.
    if (&rows != &Q_Aplicacao) return;
    // An application shows the contract's rate and bank at once.
    auto contract = foundation::OpenDataBaseQuery(
        BankContractSql(), {{"NUMERO_CONTRATO", Variant(number.toString())}, {"CODIGO_BANCO", bank}});
    // If no contract joined to its bank is found, the rate and name already on the row stay as
    // they are, and the post sets the rate again.
    if (contract->isEmpty()) return;
    rows.fieldByName("VALOR_TAXA").setValue(contract->fieldByName("VALOR_CAMBIO").value());
    applicationValueInReais();
    rows.fieldByName("NOME_BANCO").setValue(contract->fieldByName("NOME").value());
}

// Runs on a typed number and looks it up by number and company, without the bank code. It fills
// what the user sees; whether bank and number fit together is decided by contractRowBeforePost().
void TF_OrdemVendaExportacaoDetalheInvoice::applicationContractValidate(std::string& display) {
    EditRow(Q_Aplicacao);
    auto contract = foundation::OpenDataBaseQuery(
        BranchContractSql(), {{"NUMERO_CONTRATO", Variant(display)}, {"CODIGO_EMPRESA", orderValue("CODIGO_EMPRESA")}});
    const bool found = !contract->isEmpty();
    Q_Aplicacao.fieldByName("NUMERO_CONTRATO").setAsString(display);
    // An unknown number raises no message while typing. The rate becomes 0, so a value of 250.00
    // shows 0.00 in reais and the bank name is emptied; the refusal comes at the post.
    if (found) Q_Aplicacao.fieldByName("VALOR_TAXA").setValue(contract->fieldByName("VALOR_CAMBIO").value());
    else Q_Aplicacao.fieldByName("VALOR_TAXA").setAsFloat(0);
    applicationValueInReais();
    Q_Aplicacao.fieldByName("NOME_BANCO").setValue(found ? contract->fieldByName("NOME").value() : Variant::null());
}

void TF_OrdemVendaExportacaoDetalheInvoice::applicationValueValidate(std::string& display) {
    EditRow(Q_Aplicacao);
    // The typed value must be in the field before the product is taken, because
    // applicationValueInReais() reads the field and not the cell's text.
    Q_Aplicacao.fieldByName("VALOR").setAsString(display);
    applicationValueInReais();
}

// Works on the current row of Q_Aplicacao, which must be in edit, and reads VALOR and VALOR_TAXA
// from it, so callers set those first. A value of 1000.00 at a rate of 5.1234 gives 5123.40. The
// result is for display and the footer: VALOR_REAIS is not among the columns the insert and update
// statements write.
void TF_OrdemVendaExportacaoDetalheInvoice::applicationValueInReais() {
    // Exact: the contract's rate may have more digits than a double holds.
    Q_Aplicacao.fieldByName("VALOR_REAIS")
        .setValue((db::ExactNumber::of(Q_Aplicacao.fieldByName("VALOR")) *
                   db::ExactNumber::of(Q_Aplicacao.fieldByName("VALOR_TAXA")))
                      .value());
}

}  // namespace quelm::export_shipment
