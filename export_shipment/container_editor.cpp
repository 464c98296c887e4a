#include "export_shipment/container_editor.h"

#include <cmath>
#include <utility>
#include <vector>

#include "foundation/global_routines.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/page_control.h"
#include "platform/ui/panel.h"

namespace quelm::export_shipment {

TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer = nullptr;

namespace {

using ui::kind;

const std::vector<ui::ControlDeclaration>& Controls() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::DBEdit>(), "DBEdit1", "", {}},
        {kind<ui::DBRadioGroup>(), "rgTipoEstufagem", "", {{"Caption", "Tipo Estufagem"}, {"Columns", "3"}}},
        {kind<ui::DBEdit>(), "DBEdit2", "", {}},
        {kind<ui::DBEdit>(), "DBEdit3", "", {}},
        {kind<ui::DBEdit>(), "DBEdit4", "", {}},
        {kind<ui::DBEdit>(), "DBEdit5", "", {}},
        {kind<ui::DBEdit>(), "DBEdit6", "", {}},
        {kind<ui::DBRadioGroup>(), "rgCambio", "", {{"Caption", "Câmbio"}, {"Columns", "2"}}},
        {kind<ui::DBEdit>(), "DBEdit7", "", {}},
        {kind<ui::DBEdit>(), "DBEdit8", "", {}},
        {kind<ui::DBEdit>(), "DBEdit9", "", {}},
        {kind<ui::DBEdit>(), "DBEdit10", "", {}},
        {kind<ui::DBEdit>(), "DBEdit11", "", {}},
        // The header's panel and the pages of the container's lists, which
        // the order detail switches under the external integration.
        {kind<ui::Panel>(), "Panel1", "", {}},
        {kind<ui::PageControl>(), "PageControl1", "", {}},
        {kind<ui::TabSheet>(), "TabSheet1", "PageControl1", {}},
        {kind<ui::SpeedButton>(), "b_adiciona", "TabSheet1", {{"Hint", "Inclui Item"}}},
        {kind<ui::SpeedButton>(), "b_exclui", "TabSheet1", {{"Hint", "Exclui Item"}}},
        {kind<ui::TabSheet>(), "TabSheet2", "PageControl1", {}},
        {kind<ui::TabSheet>(), "TabSheet3", "PageControl1", {}},
        {kind<ui::TabSheet>(), "TabSheet4", "PageControl1", {}},
        {kind<ui::TabSheet>(), "tabShiping", "PageControl1", {}},
    };
    return rows;
}

// The container column each data control edits.
const std::pair<const char*, const char*> kFields[] = {
    {"DBEdit1", "NUMERO_CONTAINER"},
    {"rgTipoEstufagem", "DESC_TIPO_ESTUFAGEM"},
    {"DBEdit2", "ID_ARMAZEM_EXPORTACAO"},
    {"DBEdit3", "SEQUENCIAL_NOTA_REMESSA"},
    {"DBEdit4", "SEQUENCIAL_TRANSPORTADORA"},
    {"DBEdit5", "PLACA_VEICULO"},
    {"DBEdit6", "LACRE"},
    {"rgCambio", "CAMBIO"},
    {"DBEdit7", "DATA_TAXA_CAMBIO"},
    {"DBEdit8", "VALOR_TAXA_CAMBIO"},
    {"DBEdit9", "VALOR_FRETE"},
    {"DBEdit10", "EXPORTACAO_INDIRETA"},
    {"DBEdit11", "CODIGO_FORNECEDOR_IND"},
};

const char* kProductsSql =
    "SELECT /*PRG# 7312*/ CP.*, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,\r\n"
    "       DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\r\n"
    "       ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', CP.PESO_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE) *\r\n"
    "             CP.VALOR, 2) VALOR_TOTAL,\r\n"
    "       ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', CP.PESO_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE) *\r\n"
    "             CP.VALOR_UNITARIO_FOB, 2) VALOR_TOTAL_FOB\r\n"
    "  FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.PRODUTO P\r\n"
    " WHERE CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO (+)\r\n"
    "   AND CP.ID_CONTAINER = :id_container\r\n"
    " ORDER BY CP.ID_CONTAINER_PRODUTO";

const char* kProductInsertSql =
    "INSERT INTO QUELM_VEN.CONTAINER_PRODUTO /*PRG# 7312*/\r\n"
    "  (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, TIPO_UNIDADE,\r\n"
    "   QUANTIDADE, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO)\r\n"
    "VALUES\r\n"
    "  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA, :SEQUENCIA_EMBARQUE, :SEQUENCIAL_PRODUTO,\r\n"
    "   :TIPO_UNIDADE, :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO)";

const char* kProductModifySql =
    "UPDATE QUELM_VEN.CONTAINER_PRODUTO /*PRG# 7312*/\r\n"
    "   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, SEQUENCIA_EMBARQUE = :SEQUENCIA_EMBARQUE,\r\n"
    "       SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, TIPO_UNIDADE = :TIPO_UNIDADE, QUANTIDADE = :QUANTIDADE,\r\n"
    "       VALOR = :VALOR, VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB, VALOR_FRETE = :VALOR_FRETE,\r\n"
    "       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO = :PESO_EXPEDIDO\r\n"
    " WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";

const char* kProductDeleteSql =
    "DELETE FROM QUELM_VEN.CONTAINER_PRODUTO /*PRG# 7312*/ WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";

template <class Control>
void Bind(ui::Form& form, const char* name, ui::DatasetLink& source, const char* field) {
    auto& control = form.find<Control>(name);
    control.setDataSource(&source);
    control.setDataField(field);
}

bool Declare(TF_OrdemVendaExportacaoDetalheContainer& form) {
    ui::declareControls(form, Controls());
    auto& source = form.make<data_controls::LinkedDataSource>("DS_Container");
    for (const auto& [name, field] : kFields) {
        if (dynamic_cast<ui::DBEdit*>(form.findComponent(name))) Bind<ui::DBEdit>(form, name, source, field);
        else Bind<ui::DBRadioGroup>(form, name, source, field);
    }
    auto& products = form.make<db::Query>("Q_ContainerProduto");
    products.setDatabaseName("Data_Base");
    products.sql().setText(kProductsSql);
    products.setCachedUpdates(true);
    products.paramByName("id_container").setDataType(db::FieldType::Float);
    auto& update = form.make<db::UpdateObject>("Upd_ContainerProdutoDetalhe");
    update.insertSql().setText(kProductInsertSql);
    update.modifySql().setText(kProductModifySql);
    update.deleteSql().setText(kProductDeleteSql);
    products.setUpdateObject(&update);
    return true;
}

double NumberOrZero(const db::Field& field) { return field.isNull() ? 0.0 : field.asFloat(); }

double Rounded2(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

TF_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer(Component* owner, std::string name)
    : foundation::TF_DetailGrid5(owner, std::move(name)),
      DBEdit1((Declare(*this), find<ui::DBEdit>("DBEdit1"))),
      rgTipoEstufagem(find<ui::DBRadioGroup>("rgTipoEstufagem")),
      DBEdit2(find<ui::DBEdit>("DBEdit2")),
      DBEdit3(find<ui::DBEdit>("DBEdit3")),
      DBEdit4(find<ui::DBEdit>("DBEdit4")),
      DBEdit5(find<ui::DBEdit>("DBEdit5")),
      DBEdit6(find<ui::DBEdit>("DBEdit6")),
      rgCambio(find<ui::DBRadioGroup>("rgCambio")),
      DBEdit7(find<ui::DBEdit>("DBEdit7")),
      DBEdit8(find<ui::DBEdit>("DBEdit8")),
      DBEdit9(find<ui::DBEdit>("DBEdit9")),
      DBEdit10(find<ui::DBEdit>("DBEdit10")),
      DBEdit11(find<ui::DBEdit>("DBEdit11")),
      DS_Container(find<data_controls::LinkedDataSource>("DS_Container")),
      Q_ContainerProduto(find<db::Query>("Q_ContainerProduto")),
      Upd_ContainerProdutoDetalhe(find<db::UpdateObject>("Upd_ContainerProdutoDetalhe")) {
    setCaption("Detalhes Container");
    rgTipoEstufagem.setItems({"Local", "Armazem", "Ambos"});
    rgTipoEstufagem.setValues({"Local", "Armazem", "Ambos"});
    rgCambio.setItems({"Negociado", "Movimentação Índice"});
    rgCambio.setValues({"N", "M"});
    Q_ContainerProduto.afterInsert = [](db::Dataset& row) {
        row.fieldByName("ID_CONTAINER_PRODUTO").setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_CONTAINER_PRODUTO")));
    };
    setActiveControl(&DBEdit1);
    F_OrdemVendaExportacaoDetalheContainer = this;
}

TF_OrdemVendaExportacaoDetalheContainer::~TF_OrdemVendaExportacaoDetalheContainer() {
    Q_ContainerProduto.afterInsert = nullptr;
    DS_Container.setDataset(nullptr);
    if (F_OrdemVendaExportacaoDetalheContainer == this) F_OrdemVendaExportacaoDetalheContainer = nullptr;
}

void TF_OrdemVendaExportacaoDetalheContainer::NovoRegistro(db::Query& MTable) {
    DS_Container.setDataset(&MTable);
    foundation::TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheContainer::AlteraRegistro(db::Query& MTable) {
    DS_Container.setDataset(&MTable);
    foundation::TF_DetailGrid5::AlteraRegistro(MTable);
}

db::Query& TF_OrdemVendaExportacaoDetalheContainer::openContainerProducts(const Variant& containerId) {
    Q_ContainerProduto.close();
    Q_ContainerProduto.paramByName("id_container").setValue(containerId);
    Q_ContainerProduto.open();
    return Q_ContainerProduto;
}

void TF_OrdemVendaExportacaoDetalheContainer::CalculaTotalProduto() {
    if (!Q_ContainerProduto.isEditing()) return;
    auto field = [this](const char* name) -> db::Field& { return Q_ContainerProduto.fieldByName(name); };
    const db::Field& shipped = field("TIPO_UNIDADE").asString() == "P" ? field("PESO_EXPEDIDO") : field("QUANTIDADE_EXPEDIDO");
    const double quantity = shipped.isNull() ? NumberOrZero(field("QUANTIDADE")) : shipped.asFloat();
    field("VALOR_TOTAL").setAsFloat(Rounded2(quantity * NumberOrZero(field("VALOR"))));
    field("VALOR_TOTAL_FOB").setAsFloat(Rounded2(quantity * NumberOrZero(field("VALOR_UNITARIO_FOB"))));
}

}  // namespace quelm::export_shipment
