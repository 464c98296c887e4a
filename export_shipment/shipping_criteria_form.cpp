// TF_OrdemVendaExportacaoCriterioExpedicaoContainer: the shipping criteria
// of a container item.
#include "export_shipment/shipping_criteria_form.h"

#include <cmath>
#include <utility>

#include "export_shipment/container_editor.h"
#include "export_shipment/shipping_criteria_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

constexpr const char* kWarningCaption = ".:: Advertência ::.";

template <class T>
T& Make(ui::Form& form, ui::Control* parent, const char* name) {
    return ui::create<T>(form, parent, name);
}

// The SQL text is set here because the constructor goes on to look up the query's parameters by
// name.
db::Query& MakeQuery(ui::Form& form, const char* name, const std::string& sql) {
    auto& query = form.make<db::Query>(name);
    query.setDatabaseName("Data_Base");
    query.sql().setText(sql);
    return query;
}

// A null query leaves the source without a dataset; DS_Item starts so and receives the item row in
// FormShow.
data_controls::LinkedDataSource& MakeSource(ui::Form& form, const char* name, db::Query* query) {
    auto& source = form.make<data_controls::LinkedDataSource>(name);
    if (query) source.setDataset(query);
    return source;
}

ui::DBCheckBox& FlagBox(ui::Form& form, const char* name, const char* caption) {
    auto& box = Make<ui::DBCheckBox>(form, &form, name);
    box.setCaption(caption);
    box.setValueChecked("1");
    box.setValueUnchecked("0");
    return box;
}

// Quantities are kept with three decimals.
int64_t Thousandths(double quantity) { return std::llround(quantity * 1000.0); }

// Null equals nothing here, not even another Null, so a row with a missing company or product is
// never taken for the item's own.
bool SameValue(const db::Field& a, const db::Field& b) {
    return !a.isNull() && !b.isNull() && a.asString() == b.asString();
}

}  // namespace

std::string CriteriaAboveItemMessage(double total, double itemQuantity) {
    return "A Soma das Quantidades informada nos critérios(" + FloatToStr(total) +
           ") ultrapassou a quantidade do item do container(" + FloatToStr(itemQuantity) + ")!";
}

// The component members are references, bound in the order the class declares them. That order
// matters: gbProdutos has to exist before grdProdutos is placed in it, and each query before the
// data source that points to it.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer(
    Component* owner, std::string name)
    : foundation::TF_Single_Form5(owner, std::move(name)),
      cbPermiteCarregarProducaoDia(FlagBox(*this, "cbPermiteCarregarProducaoDia", "Permite Carregar Produção Dia")),
      cbDesativarContrato(
          FlagBox(*this, "cbDesativarContrato", "Desativar Validação do Contrato de Produção")),
      cbDesativarTolerancia(FlagBox(*this, "cbDesativarTolerancia", "Desativar Tolerância")),
      b_adiciona(Make<ui::SpeedButton>(*this, this, "b_adiciona")),
      b_exclui(Make<ui::SpeedButton>(*this, this, "b_exclui")),
      grdCriterios(Make<ui::GridControl>(*this, this, "grdCriterios")),
      DBTVCriterio(make<ui::TableView>("DBTVCriterio")),
      gbProdutos(Make<ui::GroupBox>(*this, this, "gbProdutos")),
      grdProdutos(Make<ui::GridControl>(*this, &gbProdutos, "grdProdutos")),
      DBTVProdutos(make<ui::TableView>("DBTVProdutos")),
      DS_Item(MakeSource(*this, "DS_Item", nullptr)),
      Q_CriterioExpedicao(MakeQuery(*this, "Q_CriterioExpedicao", ShippingCriteriaSql())),
      Upd_CriterioExpedicao(make<db::UpdateObject>("Upd_CriterioExpedicao")),
      DS_CriterioExpedicao(MakeSource(*this, "DS_CriterioExpedicao", &Q_CriterioExpedicao)),
      Q_Produtos(MakeQuery(*this, "Q_Produtos", CriterionProductsSql())),
      Upd_Produtos(make<db::UpdateObject>("Upd_Produtos")),
      DS_Produtos(MakeSource(*this, "DS_Produtos", &Q_Produtos)) {
    setCaption(kShippingCriteriaCaption);
    cbPermiteCarregarProducaoDia.setDataField("PERMITE_CARREGAR_PRODUCAO_DIA");
    cbDesativarContrato.setDataField("DESATIVAR_CONTRATO");
    cbDesativarTolerancia.setDataField("DESATIVAR_TOLERANCIA_EXPEDICAO");
    for (ui::DBCheckBox* box : {&cbPermiteCarregarProducaoDia, &cbDesativarContrato, &cbDesativarTolerancia})
        box->setDataSource(&DS_Item);
    b_adiciona.setHint("Inclui Item");
    b_exclui.setHint("Exclui Item");
    gbProdutos.setCaption("Produtos do Container");

    // Types are declared up front so that a parameter given a Null, such as a date not filled in
    // yet, still has a type when the query opens.
    Q_CriterioExpedicao.paramByName("ID_CONTAINER_PRODUTO").setDataType(db::FieldType::Float);
    Upd_CriterioExpedicao.insertSql().setText(ShippingCriterionInsertSql());
    Upd_CriterioExpedicao.modifySql().setText(ShippingCriterionModifySql());
    Upd_CriterioExpedicao.deleteSql().setText(ShippingCriterionDeleteSql());
    // With cached updates a post or delete stays in the dataset until it is applied. The
    // after-post and after-delete handlers do that through writeAtOnce, using the three statements
    // set above.
    Q_CriterioExpedicao.setCachedUpdates(true);
    Q_CriterioExpedicao.setUpdateObject(&Upd_CriterioExpedicao);

    Q_Produtos.paramByName("id_container").setDataType(db::FieldType::Float);
    Q_Produtos.paramByName("data_inicial").setDataType(db::FieldType::DateTime);
    Q_Produtos.paramByName("data_final").setDataType(db::FieldType::DateTime);
    Q_Produtos.paramByName("quantidade").setDataType(db::FieldType::Float);
    // Each statement is only an SQL comment. The tick column can be edited in the grid, but its
    // storage goes through DBTVProdutosALTERARPropertiesChange and not through this update object.
    for (db::Lines* statement : {&Upd_Produtos.insertSql(), &Upd_Produtos.modifySql(), &Upd_Produtos.deleteSql()})
        statement->setText("/* as marcações são gravadas pelos seus próprios comandos */");
    Q_Produtos.setCachedUpdates(true);
    Q_Produtos.setUpdateObject(&Upd_Produtos);

    // The grids come first: bindHandlers looks up the tick column by name and uses the result
    // without a null test.
    declareGrids();
    bindHandlers();
}

// The dataset handlers capture this form and reach item() and both queries, so they are taken off
// before the components are torn down; an event fired during that teardown would otherwise run on
// a half-destroyed form.
TF_OrdemVendaExportacaoCriterioExpedicaoContainer::~TF_OrdemVendaExportacaoCriterioExpedicaoContainer() {
    for (db::Query* list : {&Q_CriterioExpedicao, &Q_Produtos}) {
        list->afterInsert = nullptr;
        list->beforePost = nullptr;
        list->afterPost = nullptr;
        list->afterDelete = nullptr;
        list->afterScroll = nullptr;
        list->afterOpen = nullptr;
    }
    // The dataset belongs to the container editor, which outlives this form, so the link to it is
    // cut here.
    DS_Item.setDataset(nullptr);
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::declareGrids() {
    DBTVCriterio.setDataSource(&DS_CriterioExpedicao);
    grdCriterios.addLevel(*this, "grdCriteriosLevel1", DBTVCriterio);
    // Rows are added and deleted through the two buttons only; deleting in the grid itself would
    // bypass the question in b_excluiClick.
    DBTVCriterio.setInserting(false);
    DBTVCriterio.setDeleting(false);
    DBTVCriterio.addColumn(*this, "DBTVCriterioDATA_INICIAL", "DATA_INICIAL", "Data Inicial", 90)
        .setEditor(ui::EditorKind::Date);
    DBTVCriterio.addColumn(*this, "DBTVCriterioDATA_FINAL", "DATA_FINAL", "Data Final", 90)
        .setEditor(ui::EditorKind::Date);
    DBTVCriterio.addColumn(*this, "DBTVCriterioQUANTIDADE", "QUANTIDADE", "Quantidade", 90);

    DBTVProdutos.setDataSource(&DS_Produtos);
    grdProdutos.addLevel(*this, "grdProdutosLevel1", DBTVProdutos);
    DBTVProdutos.setInserting(false);
    DBTVProdutos.setDeleting(false);
    DBTVProdutos.addColumn(*this, "DBTVProdutosCODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 55).setReadOnly(true);
    DBTVProdutos.addColumn(*this, "DBTVProdutosCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", 70).setReadOnly(true);
    DBTVProdutos.addColumn(*this, "DBTVProdutosDESCRICAO", "DESCRICAO", "Descrição", 260).setReadOnly(true);
    // The only column of this grid that can be edited. Q_ProdutosAfterScroll switches it to
    // read-only row by row, and its change event stores the tick.
    ui::GridColumn& tick = DBTVProdutos.addColumn(*this, "DBTVProdutosALTERAR", "ALTERAR", "Alterar", 50);
    tick.setEditor(ui::EditorKind::CheckBox);
    tick.setCheckValues("1", "0");
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::bindHandlers() {
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    b_adiciona.onClick = [this](Component* sender) { b_adicionaClick(sender); };
    b_exclui.onClick = [this](Component* sender) { b_excluiClick(sender); };
    Q_CriterioExpedicao.afterInsert = [this](db::Dataset& dataset) { Q_CriterioExpedicaoAfterInsert(dataset); };
    Q_CriterioExpedicao.beforePost = [this](db::Dataset& dataset) { Q_CriterioExpedicaoBeforePost(dataset); };
    Q_CriterioExpedicao.afterPost = [this](db::Dataset& dataset) { Q_CriterioExpedicaoAfterPost(dataset); };
    Q_CriterioExpedicao.afterDelete = [this](db::Dataset& dataset) { Q_CriterioExpedicaoAfterDelete(dataset); };
    Q_CriterioExpedicao.afterScroll = [this](db::Dataset& dataset) { Q_CriterioExpedicaoAfterScroll(dataset); };
    // Opening and scrolling share one handler, so the tick column's read-only state is also set
    // for the row that is current right after an open.
    Q_Produtos.afterOpen = [this](db::Dataset& dataset) { Q_ProdutosAfterScroll(dataset); };
    Q_Produtos.afterScroll = [this](db::Dataset& dataset) { Q_ProdutosAfterScroll(dataset); };
    // Takes the column by the name declareGrids gave it; renaming it there without changing this
    // line and Q_ProdutosAfterScroll would leave a null pointer here.
    DBTVProdutos.findColumn("DBTVProdutosALTERAR")->onChange = [this](Component* sender) {
        DBTVProdutosALTERARPropertiesChange(sender);
    };
}

// ---- the item ------------------------------------------------------------------------------------

db::Query& TF_OrdemVendaExportacaoCriterioExpedicaoContainer::item() const {
    // The editor is reached through its global form variable and checked at each call: no editor,
    // a closed query and an empty one all raise the same exception. Callers may therefore read
    // fields from the result directly.
    TF_OrdemVendaExportacaoDetalheContainer* editor = F_OrdemVendaExportacaoDetalheContainer;
    if (!editor || !editor->Q_ContainerProduto.active() || editor->Q_ContainerProduto.isEmpty())
        throw Exception("Nenhum item de container para os critérios de expedição");
    return editor->Q_ContainerProduto;
}

bool TF_OrdemVendaExportacaoCriterioExpedicaoContainer::isItemProduct(const char* productField,
                                                                        const char* itemProductField) const {
    // The company has to match as well as the product: product 10 of company 1 is not product 10
    // of company 2. The field names are parameters because one caller compares product codes and
    // the other product sequence numbers.
    db::Query& row = item();
    return SameValue(Q_Produtos.fieldByName(productField), row.fieldByName(itemProductField)) &&
           SameValue(Q_Produtos.fieldByName("CODIGO_EMPRESA"), row.fieldByName("CODIGO_EMPRESA"));
}

// ---- showing and closing ---------------------------------------------------------------------------

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormShow(Component* Sender) {
    foundation::TF_Single_Form5::FormShow(Sender);
    // Fetched before anything is bound or opened, so without a current item the exception leaves
    // the form's data untouched.
    db::Query& row = item();
    DS_Item.setDataset(&row);
    Q_CriterioExpedicao.close();
    Q_CriterioExpedicao.paramByName("ID_CONTAINER_PRODUTO").setValue(row.fieldByName("ID_CONTAINER_PRODUTO").value());
    Q_CriterioExpedicao.open();
    // Called explicitly, so the product list is brought in line with the criteria just read even
    // when the item has none; it then stays closed.
    refreshProducts();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::FormClose(Component*, ui::CloseAction& Action) {
    // An earlier step has already refused the close, so nothing may be posted.
    if (Action == ui::CloseAction::None) return;
    // The post runs the before-post checks. If one aborts, the exception leaves here and the item
    // row below has not been touched.
    if (Q_CriterioExpedicao.active() && Q_CriterioExpedicao.isEditing()) Q_CriterioExpedicao.post();
    db::Query& row = item();
    // The item is written only when it has an edit pending, for instance after one of its three
    // flags was changed.
    if (row.isEditing()) {
        row.post();
        // Its after-post writes it; whatever is still held is written now.
        if (row.updatesPending()) row.applyUpdates();
        row.commitUpdates();
    }
    // The row goes back into edit after its own write, so the value below belongs to a new pending
    // edit that this method does not post. The container editor receives the item in that state.
    row.edit();
    row.fieldByName("CRITERIOS").setAsString(Q_CriterioExpedicao.active() && !Q_CriterioExpedicao.isEmpty() ? "Sim"
                                                                                                           : "Não");
}

// ---- the criteria ------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_adicionaClick(Component*) {
    // The append fires Q_CriterioExpedicaoAfterInsert, which fills in keys and user before the
    // grid gets the focus; dates and quantity are left for the user.
    Q_CriterioExpedicao.append();
    if (grdCriterios.canFocus()) grdCriterios.setFocus();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::b_excluiClick(Component*) {
    if (grdCriterios.canFocus()) grdCriterios.setFocus();
    if (!Q_CriterioExpedicao.active() || Q_CriterioExpedicao.isEmpty()) return;
    if (ui::messageDlg(kCriterionDeleteQuestion, ui::MessageKind::Confirmation,
                       {ui::MessageButton::Yes, ui::MessageButton::No}) != ui::ModalResult::Yes)
        return;
    // The after-delete handler applies the deletion to the database and reads the products again,
    // so nothing more is needed here.
    Q_CriterioExpedicao.deleteRecord();
}

// The key is drawn from the sequence at insert time, not at post time, because the before-post
// check already needs it to tell this criterion from the item's others. Dates and quantity stay
// Null, so a row left as it is cannot be posted.
void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterInsert(db::Dataset& DataSet) {
    db::Query& row = item();
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    set("ID_CRITERIO_EXP_CONTAINER", Variant(foundation::GetSequencia("QUELM_VEN.SQ_CRITERIO_EXP_CONTAINER")));
    for (const char* field : {"ID_CONTAINER_PRODUTO", "ID_CONTAINER", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"})
        set(field, row.fieldByName(field).value());
    set("USUARIO_CRIACAO", Variant(foundation::GetUsuarioBanco()));
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoBeforePost(db::Dataset& DataSet) {
    const db::Field& first = DataSet.fieldByName("DATA_INICIAL");
    const db::Field& last = DataSet.fieldByName("DATA_FINAL");
    const db::Field& quantity = DataSet.fieldByName("QUANTIDADE");
    // A zero or negative quantity is treated like a missing one and gets the same message.
    if (first.isNull() || last.isNull() || quantity.isNull() || quantity.asFloat() <= 0) {
        ui::messageBox(kCriterionIncomplete, kWarningCaption, ui::MessageKind::Warning);
        // Abort raises an exception that shows no message of its own. It stops the post, and with
        // it whatever called the post, such as FormClose or a product tick.
        Abort();
    }
    // Only a reversed pair is refused; equal dates pass.
    if (first.asDateTime() > last.asDateTime()) {
        ui::messageDlg(kCriterionDatesReversed, ui::MessageKind::Error);
        Abort();
    }
    // The other criteria are summed in the database and not from the grid, which is sound because
    // each post and delete is written at once. This row's key goes along so that its own stored
    // quantity is not counted twice when it is edited.
    const Variant others = foundation::FirstDataBaseValue(
        OtherCriteriaQuantitySql(),
        {{"ID_CONTAINER_PRODUTO", DataSet.fieldByName("ID_CONTAINER_PRODUTO").value()},
         {"ID_CRITERIO_EXP_CONTAINER", DataSet.fieldByName("ID_CRITERIO_EXP_CONTAINER").value()}});
    // With no other criteria the sum comes back Null or empty and counts as 0.
    const double total = quantity.asFloat() + (others.isNullOrEmpty() ? 0.0 : others.toDouble());
    const double itemQuantity = item().fieldByName("QUANTIDADE").asFloat();
    // Both sides are compared as whole thousandths, so binary rounding cannot cause a refusal: 0.1
    // + 0.2 against an item of 0.3 gives 300 against 300 and passes. Reaching the item's quantity
    // exactly is allowed: with 100 on the item and 60 in other criteria, 40 passes and 40.001
    // gives 100001 against 100000 and is refused.
    if (Thousandths(total) > Thousandths(itemQuantity)) {
        ui::messageBox(CriteriaAboveItemMessage(total, itemQuantity), kWarningCaption, ui::MessageKind::Warning);
        Abort();
    }
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::writeAtOnce(db::Dataset& list) {
    list.applyAndCommitUpdates();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterPost(db::Dataset& DataSet) {
    // Written before the refresh, because the product list is read from the database and would
    // otherwise miss this change.
    writeAtOnce(DataSet);
    refreshProducts();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterDelete(db::Dataset& DataSet) {
    writeAtOnce(DataSet);
    refreshProducts();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_CriterioExpedicaoAfterScroll(db::Dataset&) {
    refreshProducts();
}

// ---- the container's products -----------------------------------------------------------------------

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::refreshProducts() {
    // Closed first in every case, so no products of a previous criterion stay on screen when there
    // is no current one, and the open below runs with the new parameters.
    Q_Produtos.close();
    if (!Q_CriterioExpedicao.active() || Q_CriterioExpedicao.isEmpty()) return;
    auto criterion = [this](const char* field) { return Q_CriterioExpedicao.fieldByName(field).value(); };
    // The criterion is passed by its dates and quantity, the same values that
    // DBTVProdutosALTERARPropertiesChange gives to the statements storing and removing copies.
    Q_Produtos.paramByName("data_inicial").setValue(criterion("DATA_INICIAL"));
    Q_Produtos.paramByName("data_final").setValue(criterion("DATA_FINAL"));
    Q_Produtos.paramByName("quantidade").setValue(criterion("QUANTIDADE"));
    Q_Produtos.paramByName("id_container").setValue(item().fieldByName("ID_CONTAINER").value());
    Q_Produtos.open();
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::Q_ProdutosAfterScroll(db::Dataset& DataSet) {
    // The emptiness test comes first, as there is no row to compare in an empty list; the column
    // is then left editable.
    const bool own = !DataSet.isEmpty() && isItemProduct("CODIGO_PRODUTO", "CODIGO_PRODUTO");
    // Read-only is a property of the whole column, not of a cell, so it has to be set again each
    // time another row becomes current.
    DBTVProdutos.findColumn("DBTVProdutosALTERAR")->setReadOnly(own);
}

void TF_OrdemVendaExportacaoCriterioExpedicaoContainer::DBTVProdutosALTERARPropertiesChange(Component*) {
    // The new state of the tick is read before the cancel below, which puts the stored value back.
    const bool ticked = Q_Produtos.fieldByName("ALTERAR").asString() == "1";
    const bool own = isItemProduct("SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO");
    // The product's keys are copied out now because Q_Produtos does not keep its row: the post
    // below leads to refreshProducts, which closes and reopens it, and the refresh at the end does
    // so again.
    const std::vector<std::pair<std::string, Variant>> product{
        {"ID_CONTAINER", Q_Produtos.fieldByName("ID_CONTAINER").value()},
        {"CODIGO_EMPRESA", Q_Produtos.fieldByName("CODIGO_EMPRESA").value()},
        {"SEQUENCIAL_PRODUTO", Q_Produtos.fieldByName("SEQUENCIAL_PRODUTO").value()}};
    // The list shows what is stored: it is read again below.
    Q_Produtos.cancel();
    // Leaves after the cancel, so a tick changed on the item's own product falls back to its
    // stored value and no statement runs.
    if (own) return;
    // A criterion being entered passes its checks before it is copied.
    if (Q_CriterioExpedicao.isEditing()) Q_CriterioExpedicao.post();
    // Without a criterion there is nothing to copy or remove.
    if (Q_CriterioExpedicao.isEmpty()) return;
    auto criterion = [this](const char* field) { return Q_CriterioExpedicao.fieldByName(field).value(); };
    // Container, company and product come from the ticked row, while ID_CONTAINER_PRODUTO, dates
    // and quantity come from the current criterion. If the item holds product 5 and product 7 is
    // ticked, the copy carries product 7 with the item's ID_CONTAINER_PRODUTO.
    foundation::StatementValues values;
    for (const auto& [field, value] : product) values.emplace_back(field, value);
    values.emplace_back("id_container_produto", criterion("ID_CONTAINER_PRODUTO"));
    for (const char* field : {"DATA_INICIAL", "DATA_FINAL", "QUANTIDADE"}) values.emplace_back(field, criterion(field));
    // Both statements get the same values, so clearing a tick looks for the copy by what ticking
    // it stored. The statement runs directly, outside the cached updates of either query.
    foundation::ExecDataBaseStatement(ticked ? CriterionCopyInsertSql() : CriterionCopyDeleteSql(), values);
    // Reads the tick back from the database, which shows the result of the statement and not the
    // grid's own edit.
    refreshProducts();
    // The reopened list would otherwise leave the user on another row, so the product is found
    // again. The keys have to follow the order of the field names in the locate call, which is the
    // order in which product was filled.
    std::vector<Variant> keys;
    for (const auto& entry : product) keys.push_back(entry.second);
    Q_Produtos.locate("ID_CONTAINER;CODIGO_EMPRESA;SEQUENCIAL_PRODUTO", keys);
}

}  // namespace quelm::export_shipment
