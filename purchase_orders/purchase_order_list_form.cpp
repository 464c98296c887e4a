// TF_OrdemCompraDireta: the browse form of the direct purchase orders and the
// selection of orders for sending.
#include "purchase_orders/purchase_order_list_form.h"

#include <cmath>
#include <utility>

#include "foundation/forms/tool_bar.h"
#include "foundation/global_routines.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/ui/message_service.h"
#include "purchase_orders/purchase_order_detail_form.h"
#include "purchase_orders/purchase_order_messages.h"
#include "purchase_orders/purchase_order_send_form.h"
#include "purchase_orders/purchase_order_statements.h"

namespace quelm::purchase_orders {

using foundation::Global_Library;

TF_OrdemCompraDireta* F_OrdemCompraDireta = nullptr;

namespace {

// A query on the newer connection made for one check.
std::unique_ptr<db::Query> NewerQuery(const char* sql) {
    auto query = std::make_unique<db::Query>();
    query->setConnection(&Global_Library->DBXConnection);
    query->sql().setText(sql);
    return query;
}

bool HasRow(const char* sql, double ano, double numero) {
    auto query = NewerQuery(sql);
    query->paramByName("ANO_ORDEM_COMPRA").setAsFloat(ano);
    query->paramByName("NUMERO_ORDEM_COMPRA").setAsFloat(numero);
    query->open();
    return !query->isEmpty();
}

[[noreturn]] void Refuse(const std::string& message) {
    ui::messageDlg(message, ui::MessageKind::Error);
    Abort();
}

// Filled: not empty and after the zero point of the date-time type.
bool DateFilled(const db::Field& field) { return !field.isNull() && field.asDateTime() > 0; }

int ServerYear() { return DecodeDate(foundation::GetDataServidorXE()).year; }

// The computed and joined columns: never written.
const std::vector<std::string> kCalculatedColumns = {
    "ORIGEM_DESCRICAO", "SITUACAO_COMPRA",  "RAZAO_SOCIAL_FORNECEDOR", "CODIGO_CATEGORIA",
    "DESCRICAO_CATEGORIA", "APLICACAO",     "SOLICITA_JUSTIFICATIVA",  "DESCRICAO_MOEDA",
    "CIFRA",            "RAZAO_SOCIAL_EMPRESA", "LOCAL_ENTREGA",       "RAZAO_SOCIAL_TRANSPORTADORA",
    "REDESPACHO",       "SELECIONADO",      "DESCRICAO_EMPRESA",       "DESCRICAO_MOEDA_CIFRA"};

}  // namespace

bool OrdemCompraExiste(double ano, double numero) { return HasRow(kPurchaseOrderExistsSql, ano, numero); }

// ---- construction ----------------------------------------------------------------

TF_OrdemCompraDireta::TF_OrdemCompraDireta(Component* AOwner) : TF_OrdemCompraDireta(AOwner, std::nullopt) {}

TF_OrdemCompraDireta::TF_OrdemCompraDireta(Component* AOwner, const std::optional<Login>& login)
    : OwnedConnectionHolder(login),
      TCF_EntryGridXE(AOwner, "F_OrdemCompraDireta"),
      cmbEmpresa(ui::create<ui::LookupComboBox>(*this, this, "cmbEmpresa")),
      edtDateInicial(ui::create<ui::DateEdit>(*this, this, "edtDateInicial")),
      edtDateFinal(ui::create<ui::DateEdit>(*this, this, "edtDateFinal")),
      cxGridPrincipal(ui::create<ui::GridControl>(*this, this, "cxGridPrincipal")),
      cxGridPrincipalDBTV(make<ui::TableView>("cxGridPrincipalDBTV")),
      cxGridPrincipalDBTVSELECIONADO(
          cxGridPrincipalDBTV.addColumn(*this, "cxGridPrincipalDBTVSELECIONADO", "SELECIONADO", "")),
      Q_Parametros(make<db::Query>("Q_Parametros")),
      b_SelecionarTodos(ui::create<ui::Button>(*this, this, "b_SelecionarTodos")),
      b_DesmarcarTodos(ui::create<ui::Button>(*this, this, "b_DesmarcarTodos")),
      b_InverterSelecao(ui::create<ui::Button>(*this, this, "b_InverterSelecao")),
      btnEnviarOrdemCompra(foundation::MakeToolButton(*this, ToolBar1, "btnEnviarOrdemCompra", "En&viar O.C.",
                                                      "Enviar a(s) orden(s) de compra do processo selecionado")),
      destroyGlobalLibrary_(ownsHolder()) {
    build();
}

TF_OrdemCompraDireta::TF_OrdemCompraDireta(Component* AOwner, const std::string& AServerName,
                                           const std::string& AUserName, const std::string& APassword,
                                           const std::string& ADefaultCompany)
    : TF_OrdemCompraDireta(AOwner, Login{AServerName, AUserName, APassword, ADefaultCompany}) {}

void TF_OrdemCompraDireta::build() {
    setCaption("Compra Direta");
    MainTable.sql().setText(kPurchaseOrderSql);
    MainTable.updateTableName = kPurchaseOrderUpdateTable;
    MainTable.paramByName("CODIGO_EMPRESA").setDataType(db::FieldType::Float);
    MainTable.paramByName("DATA_INICIAL").setDataType(db::FieldType::Date);
    MainTable.paramByName("DATA_FINAL").setDataType(db::FieldType::Date);
    MainTable.paramByName("ORIGEM").setDataType(db::FieldType::String);
    MainTable.paramByName("ID_ORDEM_VENDA").setDataType(db::FieldType::Float);
    qryEmpresa.sql().setText(kCompanySql);
    Q_Parametros.sql().setText(kParametersSql);
    if (Global_Library) Q_Parametros.setConnection(&Global_Library->DBXConnection);

    cmbEmpresa.setListSource(&dsEmpresa);
    cmbEmpresa.setKeyField("CODIGO_EMPRESA");
    cmbEmpresa.setListField("RAZAO_SOCIAL");
    cmbEmpresa.onCloseUp = [this](Component* sender) { cmbEmpresaCloseUp(sender); };

    cxGridPrincipal.addLevel(*this, "cxGridPrincipalLevel1", cxGridPrincipalDBTV);
    cxGridPrincipalDBTV.setDataSource(&dsMainTable);
    cxGridPrincipalDBTV.setInserting(false);
    cxGridPrincipalDBTV.setDeleting(false);
    cxGridPrincipalDBTVSELECIONADO.setEditor(ui::EditorKind::CheckBox);
    cxGridPrincipalDBTVSELECIONADO.setCheckValues("1", "0");
    cxGridPrincipalDBTVSELECIONADO.onValidate = [this](Component* s, std::string& d, std::string& e, bool& err) {
        cxGridPrincipalDBTVSELECIONADOPropertiesValidate(s, d, e, err);
    };
    struct Coluna { const char* name; const char* field; const char* caption; };
    const Coluna columns[] = {
        {"cxGridPrincipalDBTVANO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "Ano"},
        {"cxGridPrincipalDBTVNUMERO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "Número"},
        {"cxGridPrincipalDBTVNUMERO_ORDEM", "NUMERO_ORDEM", "Documento"},
        {"cxGridPrincipalDBTVREDESPACHO", "REDESPACHO", "Redespacho"},
        {"cxGridPrincipalDBTVDATA_EMISSAO", "DATA_EMISSAO", "Emissão"},
        {"cxGridPrincipalDBTVUSUARIO_CRIACAO", "USUARIO_CRIACAO", "Usuário"},
        {"cxGridPrincipalDBTVSITUACAO_COMPRA", "SITUACAO_COMPRA", "Situação"},
        {"cxGridPrincipalDBTVPREVISAO_ENTREGA", "PREVISAO_ENTREGA", "Previsão Entrega"},
        {"cxGridPrincipalDBTVLOCAL_ENTREGA", "LOCAL_ENTREGA", "Local Entrega"},
        {"cxGridPrincipalDBTVFRETE", "FRETE", "Frete"},
        {"cxGridPrincipalDBTVVALOR_TOTAL", "VALOR_TOTAL", "Valor Total"},
        {"cxGridPrincipalDBTVSEQUENCIAL_ORDEM_COMPRA", "SEQUENCIAL_ORDEM_COMPRA", "SEQUENCIAL_ORDEM_COMPRA"},
    };
    for (const Coluna& c : columns) {
        ui::GridColumn& column = cxGridPrincipalDBTV.addColumn(*this, c.name, c.field, c.caption);
        column.setReadOnly(true);
        if (std::string(c.field) == "REDESPACHO") {
            column.setEditor(ui::EditorKind::CheckBox);
            column.setCheckValues("1", "0");
        }
        if (std::string(c.field) == "SEQUENCIAL_ORDEM_COMPRA") column.setVisible(false);
    }
    cxGridPrincipalDBTV.onDblClick = [this](Component* sender) { B_AlteraClick(sender); };
    PrintGrid.view = &cxGridPrincipalDBTV;

    b_SelecionarTodos.setCaption("Selecionar Todos");
    b_DesmarcarTodos.setCaption("Desmarcar Todos");
    b_InverterSelecao.setCaption("Inverter Seleção");
    b_SelecionarTodos.onClick = [this](Component*) { SelecionaTodos(1); };
    b_DesmarcarTodos.onClick = [this](Component*) { SelecionaTodos(0); };
    b_InverterSelecao.onClick = [this](Component*) { InverterSelecao(); };

    btnLocaliza.onClick = [this](Component* sender) { B_LocalizaClick(sender); };
    btnNovo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    btnAltera.onClick = [this](Component* sender) { B_AlteraClick(sender); };
    btnExclui.onClick = [this](Component* sender) { B_ExcluiClick(sender); };
    btnImprime.onClick = [this](Component* sender) { B_PrintClick(sender); };
    btnEnviarOrdemCompra.onClick = [this](Component* sender) { btnEnviarOrdemCompraClick(sender); };
    Imprime1.onClick = [this](Component*) { btnImprime.click(); };
    Novo1.onClick = [this](Component*) { btnNovo.click(); };
    Altera1.onClick = [this](Component*) { btnAltera.click(); };
    Exclui1.onClick = [this](Component*) { btnExclui.click(); };
    Localizar.onClick = [this](Component*) { btnLocaliza.click(); };
    MainTable.afterInsert = [this](db::Dataset& dataset) { MainTableAfterInsert(dataset); };
    MainTable.beforePost = [this](db::Dataset& dataset) { MainTableBeforePost(dataset); };
    onDestroy = [this](Component* sender) { FormDestroy(sender); };
}

TF_OrdemCompraDireta::~TF_OrdemCompraDireta() {
    MainTable.afterInsert = nullptr;
    MainTable.beforePost = nullptr;
    if (F_OrdemCompraDireta == this) F_OrdemCompraDireta = nullptr;
}

// ---- handlers ----------------------------------------------------------------------

void TF_OrdemCompraDireta::FormCreate(Component* Sender) {
    TCF_EntryGridXE::FormCreate(Sender);
    detail_ = &ui::createForm<TF_OrdemCompraDiretaDetalhe>(*this, *this);
    F_OrdemCompraDiretaDetalhe = detail_;
    OrigemOrdemCompra = "C";
    IdOrdemVenda = 0;
    vCodEmpresa = 0;
}

void TF_OrdemCompraDireta::FormDestroy(Component*) {
    if (detail_) {
        TF_OrdemCompraDiretaDetalhe* detail = std::exchange(detail_, nullptr);
        if (F_OrdemCompraDiretaDetalhe == detail) F_OrdemCompraDiretaDetalhe = nullptr;
        free(*detail);
    }
    // A holder this form made goes now, once; its connection closes the
    // queries still open on it. One made by another owner stays.
    releaseHolder();
}

void TF_OrdemCompraDireta::FormShow(Component* Sender) {
    const TDateTime today = DateOf(foundation::GetDataServidorXE());
    edtDateFinal.setDate(today);
    edtDateInicial.setDate(today - 30);
    qryEmpresa.close();
    qryEmpresa.open();
    Variant empresa = foundation::GetEmpresaXE();
    if (vCodEmpresa > 0 && OrigemOrdemCompra == "O") empresa = Variant(vCodEmpresa);
    cmbEmpresa.setKeyValue(empresa);
    qryEmpresa.locate("CODIGO_EMPRESA", empresa);
    TCF_EntryGridXE::FormShow(Sender);
    B_LocalizaClick(Sender);
}

void TF_OrdemCompraDireta::cmbEmpresaCloseUp(Component*) {
    if (!cmbEmpresa.keyValue().isNullOrEmpty()) qryEmpresa.locate("CODIGO_EMPRESA", cmbEmpresa.keyValue());
}

void TF_OrdemCompraDireta::B_LocalizaClick(Component*) {
    MainTable.close();
    MainTable.paramByName("CODIGO_EMPRESA").setAsFloat(qryEmpresa.fieldByName("CODIGO_EMPRESA").asFloat());
    MainTable.paramByName("DATA_INICIAL").setAsDate(DateOf(edtDateInicial.date().value_or(0)));
    MainTable.paramByName("DATA_FINAL").setAsDate(DateOf(edtDateFinal.date().value_or(0)));
    MainTable.paramByName("ORIGEM").setAsString(OrigemOrdemCompra);
    MainTable.paramByName("ID_ORDEM_VENDA").setAsFloat(IdOrdemVenda);
    MainTable.open();
}

void TF_OrdemCompraDireta::B_NovoClick(Component*) { detail_->NovoRegistro(MainTable); }
void TF_OrdemCompraDireta::B_AlteraClick(Component*) { detail_->AlteraRegistro(MainTable); }
void TF_OrdemCompraDireta::B_ExcluiClick(Component*) { detail_->ExcluiRegistro(MainTable, true); }
void TF_OrdemCompraDireta::B_PrintClick(Component*) { PrintGrid.Preview(); }

void TF_OrdemCompraDireta::MainTableAfterOpen(db::Dataset& DataSet) {
    TCF_EntryGridXE::MainTableAfterOpen(DataSet);
    SetFlagKey(DataSet, {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"});
    SetFlagField(DataSet, kCalculatedColumns, db::ProviderFlags());
    // A supplier, currency, delivery place or carrier of 0 is none: the order
    // names no such row.
    for (const char* code :
         {"CODIGO_FORNECEDOR", "CODIGO_INDICE", "SEQUENCIAL_LOCAL_ENTREGA", "SEQUENCIAL_TRANSPORTADORA"})
        DataSet.fieldByName(code).zeroMeansNone = true;
    for (const char* name : {"FRETE", "VALOR_TOTAL", "ACRESCIMOS", "DESCONTO", "DESCONTO2"})
        DataSet.fieldByName(name).displayFormat = "###,###,##0.00";
}

void TF_OrdemCompraDireta::MainTableAfterInsert(db::Dataset& DataSet) {
    auto fieldNamed = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    fieldNamed("SELECIONADO").setAsInteger(0);
    const double sequential = foundation::GetSequenciaXE(kPurchaseOrderSequence);
    fieldNamed("SEQUENCIAL_ORDEM_COMPRA").setAsFloat(sequential);
    fieldNamed("NUMERO_ORDEM_COMPRA").setAsFloat(sequential);
    fieldNamed("ANO_ORDEM_COMPRA").setAsInteger(ServerYear());

    fieldNamed("DIRETA").setAsInteger(1);
    fieldNamed("WORKFLOW").setAsInteger(0);
    fieldNamed("ENVIADA").setAsInteger(0);
    fieldNamed("TIPO_ACRESCIMO").setAsString("P");
    fieldNamed("TIPO_DESCONTO").setAsString("P");
    fieldNamed("TIPO_FRETE").setAsString("C");

    fieldNamed("CODIGO_INDICE").setValue(qryEmpresa.fieldByName("CODIGO_INDICE").value());
    fieldNamed("SITUACAO_COMPRA").setAsString(kPending);
    fieldNamed("USUARIO_CRIACAO").setAsString(foundation::GetUsuarioBancoXE());
    const TDateTime now = foundation::GetDataServidorXE();
    fieldNamed("DATA_CRIACAO").setAsDateTime(now);
    fieldNamed("DATA_EMISSAO").setAsDateTime(DateOf(now));
    fieldNamed("CODIGO_EMPRESA").setValue(qryEmpresa.fieldByName("CODIGO_EMPRESA").value());
    fieldNamed("DESCRICAO_EMPRESA").setValue(qryEmpresa.fieldByName("DESCRICAO_EMPRESA").value());

    fieldNamed("NUMERO_ORDEM").setAsString(fieldNamed("ANO_ORDEM_COMPRA").asString() + "/" +
                                      fieldNamed("NUMERO_ORDEM_COMPRA").asString());
    for (const char* zero : {"ACRESCIMOS", "DESCONTO", "DESCONTO2", "IPI", "FRETE"}) fieldNamed(zero).setAsFloat(0);

    fieldNamed("ORIGEM").setAsString(OrigemOrdemCompra);
    if (OrigemOrdemCompra != "O") {
        fieldNamed("ORIGEM_DESCRICAO").setAsString("Cadastro");
    } else {
        fieldNamed("ID_ORDEM_VENDA").setAsFloat(IdOrdemVenda);
        fieldNamed("ORIGEM_DESCRICAO").setAsString("Ordem Venda");
    }

    if (auto category = foundation::BuscaValoresXE("QUELM_MAT.CATEGORIA_COMPRA_DIRETA", "CODIGO, DESCRICAO",
                                                    "ID_CATEGORIA_COMPRA_DIRETA", "", Variant("2"))) {
        fieldNamed("ID_CATEGORIA_COMPRA_DIRETA").setAsInteger(2);
        fieldNamed("CODIGO_CATEGORIA").setAsString(category->paramByName("CODIGO").asString());
        fieldNamed("DESCRICAO_CATEGORIA").setAsString(category->paramByName("DESCRICAO").asString());
    }
    if (auto local = foundation::BuscaValoresXE("QUELM_MAT.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL",
                                                "LOCAL_DEFAULT", "", Variant("1"))) {
        fieldNamed("SEQUENCIAL_LOCAL_ENTREGA").setAsString(local->paramByName("SEQUENCIAL_LOCAL_ENTREGA").asString());
        fieldNamed("LOCAL_ENTREGA").setAsString(local->paramByName("DESCRICAO_LOCAL").asString());
    }
    fieldNamed("REDESPACHO").setAsString("0");
    if (detail_) detail_->edtMoedaExit(this);
}

void TF_OrdemCompraDireta::MainTableBeforePost(db::Dataset& DataSet) {
    auto fieldNamed = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    if (DataSet.state() == db::DatasetState::Insert) {
        while (OrdemCompraExiste(fieldNamed("ANO_ORDEM_COMPRA").asFloat(), fieldNamed("NUMERO_ORDEM_COMPRA").asFloat())) {
            const double sequential = foundation::GetSequenciaXE(kPurchaseOrderSequence);
            fieldNamed("SEQUENCIAL_ORDEM_COMPRA").setAsFloat(sequential);
            fieldNamed("NUMERO_ORDEM_COMPRA").setAsFloat(sequential);
            fieldNamed("ANO_ORDEM_COMPRA").setAsInteger(ServerYear());
            fieldNamed("NUMERO_ORDEM").setAsString(fieldNamed("ANO_ORDEM_COMPRA").asString() + "/" +
                                              fieldNamed("NUMERO_ORDEM_COMPRA").asString());
        }
    }
    if (fieldNamed("WORKFLOW").asInteger() != 0) return;
    if (fieldNamed("ID_CATEGORIA_COMPRA_DIRETA").isNull()) Refuse(kCategoryRequired);
    if (fieldNamed("DATA_EMISSAO").isNull() || fieldNamed("DATA_EMISSAO").asDateTime() < 0) Refuse(kIssueDateRequired);
    db::Field& forecast = fieldNamed("PREVISAO_ENTREGA");
    if (!forecast.isNull() && forecast.asDateTime() >= 0) {
        if (fieldNamed("DATA_EMISSAO").asDateTime() > forecast.asDateTime()) Refuse(kForecastBeforeIssue);
        const double dias = std::fabs(forecast.asDateTime() - foundation::GetDataServidorXE());
        fieldNamed("PRAZO_ENTREGA").setAsInteger(static_cast<int>(std::trunc(dias)));
    }
    db::Field& local = fieldNamed("SEQUENCIAL_LOCAL_ENTREGA");
    if (local.asFloat() > 0 &&
        foundation::BuscaValorXE("QUELM_MAT.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA", "",
                                 local.value())
            .isNullOrEmpty()) {
        fieldNamed("LOCAL_ENTREGA").clear();
        Refuse(kDeliveryPlaceNotFound);
    }
}

// ---- selection for sending -------------------------------------------------------------

bool TF_OrdemCompraDireta::possuiItens(double numeroOrdemCompra, double anoOrdemCompra) {
    return HasRow(kHasItemsSql, anoOrdemCompra, numeroOrdemCompra);
}

std::string TF_OrdemCompraDireta::reasonNotSelectable() {
    std::string motivo;
    const std::string situacao = MainTable.fieldByName("SITUACAO_COMPRA").asString();
    if (situacao == kPending || situacao == kReleasedForApproval || situacao == kRejected)
        motivo = std::string(kSituationNotAllowedStart) + situacao + kSituationNotAllowedEnd;
    if (!DateFilled(MainTable.fieldByName("PREVISAO_ENTREGA"))) motivo = kForecastRequired;
    if (!possuiItens(MainTable.fieldByName("NUMERO_ORDEM_COMPRA").asFloat(),
                     MainTable.fieldByName("ANO_ORDEM_COMPRA").asFloat()))
        motivo = kItemsRequired;
    return motivo;
}

bool TF_OrdemCompraDireta::eligible() { return reasonNotSelectable().empty(); }

void TF_OrdemCompraDireta::cxGridPrincipalDBTVSELECIONADOPropertiesValidate(Component*, std::string& DisplayValue,
                                                                            std::string& ErrorText, bool& Error) {
    if (DisplayValue != "1") return;  // unmarking is always accepted
    const std::string motivo = reasonNotSelectable();
    if (motivo.empty()) return;
    Error = true;
    ErrorText = motivo;
}

void TF_OrdemCompraDireta::changeSelection(bool inverter, int selecao) {
    if (!MainTable.active()) return;
    struct Chave { Variant numero, ano; int mark; };
    std::vector<Chave> keys;
    const int posicao = MainTable.recNo();
    MainTable.disableControls();
    try {
        for (MainTable.first(); !MainTable.eof(); MainTable.next())
            keys.push_back({MainTable.fieldByName("NUMERO_ORDEM_COMPRA").value(),
                              MainTable.fieldByName("ANO_ORDEM_COMPRA").value(),
                              MainTable.fieldByName("SELECIONADO").asInteger()});
        for (const Chave& chave : keys) {
            if (!inverter && chave.mark == selecao) continue;
            if (!MainTable.locate("NUMERO_ORDEM_COMPRA;ANO_ORDEM_COMPRA", std::vector<Variant>{chave.numero, chave.ano}))
                continue;
            if (!eligible()) continue;
            MainTable.edit();
            MainTable.fieldByName("SELECIONADO").setAsInteger(inverter ? (chave.mark == 1 ? 0 : 1) : selecao);
            MainTable.post();
        }
    } catch (...) {
        if (posicao > 0) MainTable.setRecNo(posicao);
        MainTable.enableControls();
        throw;
    }
    if (posicao > 0) MainTable.setRecNo(posicao);
    MainTable.enableControls();
}

void TF_OrdemCompraDireta::SelecionaTodos(int selecao) { changeSelection(false, selecao); }
void TF_OrdemCompraDireta::InverterSelecao() { changeSelection(true, 0); }

// ---- sending the marked orders ------------------------------------------------------------

namespace {

// Runs visit over every row of table with its controls disabled; the
// current row and the controls come back on every path.
template <typename Visit>
void ForEachRow(db::Query& table, Visit visit) {
    if (!table.active()) return;
    const int posicao = table.recNo();
    table.disableControls();
    struct Restore {
        db::Query& table;
        int posicao;
        ~Restore() {
            if (posicao > 0 && table.active()) table.setRecNo(posicao);
            table.enableControls();
        }
    } restore{table, posicao};
    for (table.first(); !table.eof(); table.next()) visit();
}

}  // namespace

int TF_OrdemCompraDireta::QuantidadeSelecionados() {
    int quantidade = 0;
    ForEachRow(MainTable, [&] {
        if (MainTable.fieldByName("SELECIONADO").asString() == "1") ++quantidade;
    });
    return quantidade;
}

void TF_OrdemCompraDireta::GravaSelecaoClausulaIn(TF_OrdemCompraDiretaEnviar& Enviar) {
    std::vector<OrdemCompraChave> ordens;
    foundation::LimpaClausulaInXE(20);
    foundation::LimpaClausulaInXE(21);
    ForEachRow(MainTable, [&] {
        if (MainTable.fieldByName("SELECIONADO").asString() != "1") return;
        const double numero = MainTable.fieldByName("NUMERO_ORDEM_COMPRA").asFloat();
        const double ano = MainTable.fieldByName("ANO_ORDEM_COMPRA").asFloat();
        foundation::InsereClausulaInXE(20, Variant(numero));
        foundation::InsereClausulaInXE(21, Variant(ano));
        ordens.push_back({ano, numero});
    });
    Enviar.SelecionaOrdens(std::move(ordens));
}

void TF_OrdemCompraDireta::btnEnviarOrdemCompraClick(Component*) {
    if (QuantidadeSelecionados() == 0) Refuse(kNoOrderSelected);
    if (!DateFilled(MainTable.fieldByName("PREVISAO_ENTREGA"))) Refuse(kForecastRequired);
    if (!possuiItens(MainTable.fieldByName("NUMERO_ORDEM_COMPRA").asFloat(),
                     MainTable.fieldByName("ANO_ORDEM_COMPRA").asFloat()))
        Refuse(kItemsRequired);

    auto& enviar = ui::createForm<TF_OrdemCompraDiretaEnviar>(*this);
    F_OrdemCompraDiretaEnviar = &enviar;
    struct Release {
        TF_OrdemCompraDireta& list;
        TF_OrdemCompraDiretaEnviar& form;
        ~Release() {
            if (F_OrdemCompraDiretaEnviar == &form) F_OrdemCompraDiretaEnviar = nullptr;
            list.free(form);
        }
    } release{*this, enviar};
    if (MainTable.active() && !MainTable.isEmpty()) GravaSelecaoClausulaIn(enviar);
    enviar.Q_FornecedorGrid.close();
    enviar.Q_FornecedorGrid.open();
    enviar.showModal();
}

}  // namespace quelm::purchase_orders
