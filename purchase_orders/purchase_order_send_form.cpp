// TF_OrdemCompraDiretaEnviar: the purchase order document, its datasets and
// its band events.
#include "purchase_orders/purchase_order_send_form.h"

#include <cstdio>
#include <memory>
#include <set>

#include "foundation/global_library.h"
#include "foundation/global_routines.h"
#include "foundation/print/company_logo.h"
#include "foundation/notifications/notify_xe.h"
#include "foundation/xe/preview_xe.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/user_temp_folder.h"
#include "platform/ui/message_service.h"
#include "platform/core/text.h"
#include "platform/report/pdf_writer.h"
#include "purchase_orders/purchase_order_list_form.h"
#include "purchase_orders/purchase_order_messages.h"
#include "purchase_orders/purchase_order_report_captions.h"
#include "purchase_orders/purchase_order_report_layout.h"
#include "purchase_orders/purchase_order_report_statements.h"
#include "purchase_orders/purchase_order_send_statements.h"

namespace quelm::purchase_orders {

// Lets the user tick suppliers' purchase orders, then mails each order as a PDF or shows the paper
// ones in a preview. SelecionaOrdens sets which orders the two supplier queries read; opening
// Q_FornecedorGrid also opens Q_Fornecedor, and edits in the grid are copied to Q_Fornecedor, the
// only one of the two that sending reads. AbreRelatorio then opens Q_Relatorio, and the report's
// band events open the dependent queries from its current row. One report object serves PDF and
// preview alike, so labels and visibility are set again for each run. Printing an order's header
// also marks that order as sent.
TF_OrdemCompraDiretaEnviar* F_OrdemCompraDiretaEnviar = nullptr;

namespace {

// The company's country whose documents carry no requisitions.
constexpr int kCountryWithoutRequisitions = 5860;


// An unset or empty setting equals nothing. The fallback value + 1 makes text that is no number
// compare unequal: with value 1, "x" becomes 2 and gives false, while "1" gives true.
bool ConfigEquals(const char* column, int value) {
    const Variant configured = foundation::GetConfigXE(column);
    return !configured.isNullOrEmpty() && configured.toInt64Def(value + 1) == value;
}

}  // namespace

// Members are initialised in the order in which the class declares them, not in the order written
// here. The queries must therefore be declared before the pipelines that take them, and
// DBTVFornecedor before the columns added to it.
TF_OrdemCompraDiretaEnviar::TF_OrdemCompraDiretaEnviar(Component* AOwner)
    : TCF_Single_FormXE(AOwner, "F_OrdemCompraDiretaEnviar"),
      Q_Relatorio(make<db::Query>("Q_Relatorio")),
      Q_Solicitacao(make<db::Query>("Q_Solicitacao")),
      Q_PagamentoCompra(make<db::Query>("Q_PagamentoCompra")),
      Q_CondicaoFE(make<db::Query>("Q_CondicaoFE")),
      Q_CondicaoF(make<db::Query>("Q_CondicaoF")),
      QR_Obs(make<db::Query>("QR_Obs")),
      ppDBPipeline1(make<foundation::DatasetPipeline>("ppDBPipeline1", Q_Relatorio)),
      ppDBPipeline2(make<foundation::DatasetPipeline>("ppDBPipeline2", Q_Solicitacao)),
      ppDBPipelinePagamento(make<foundation::DatasetPipeline>("ppDBPipelinePagamento", Q_PagamentoCompra)),
      ppCondicaoFE(make<foundation::DatasetPipeline>("ppCondicaoFE", Q_CondicaoFE)),
      ppCondicaoF(make<foundation::DatasetPipeline>("ppCondicaoF", Q_CondicaoF)),
      ppDBPipelineObs(make<foundation::DatasetPipeline>("ppDBPipelineObs", QR_Obs)),
      ppReport1(make<foundation::ReportComponent>("ppReport1")),
      siLang_F_CotacaoCompraEnviarOrdemCompra(
          make<foundation::TsiLang>("siLang_F_CotacaoCompraEnviarOrdemCompra")),
      Q_FornecedorGrid(make<db::Query>("Q_FornecedorGrid")),
      Q_Fornecedor(make<db::Query>("Q_Fornecedor")),
      dsFornecedorGrid(make<data_controls::LinkedDataSource>("dsFornecedorGrid")),
      cxGridFornecedor(ui::create<ui::GridControl>(*this, this, "cxGridFornecedor")),
      DBTVFornecedor(make<ui::TableView>("DBTVFornecedor")),
      DBTVFornecedorCODIGO_FORNECEDOR(
          DBTVFornecedor.addColumn(*this, "DBTVFornecedorCODIGO_FORNECEDOR", "CODIGO_FORNECEDOR", "Código")),
      DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR(DBTVFornecedor.addColumn(
          *this, "DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "Fornecedor")),
      DBTVFornecedorFORMATO_ENVIO(
          DBTVFornecedor.addColumn(*this, "DBTVFornecedorFORMATO_ENVIO", "FORMA_ENVIO", "Formato Envio")),
      DBTVFornecedorENVIAR_ORDEM(DBTVFornecedor.addColumn(*this, "DBTVFornecedorENVIAR_ORDEM", "ENVIAR_ORDEM", "Enviar")),
      b_SelecionarTodos(ui::create<ui::Button>(*this, this, "b_SelecionarTodos")),
      SelecionarTodos1(Main_PopupMenu.addItem(*this, "SelecionarTodos1", "Se&lecionar Todos", "Ctrl+L")),
      qryRemetente(make<db::Query>("qryRemetente")),
      dsRemetente(make<data_controls::LinkedDataSource>("dsRemetente")),
      cmbRemetente(ui::create<ui::LookupComboBox>(*this, this, "cmbRemetente")),
      Q_Dados_Empresa(make<db::Query>("Q_Dados_Empresa")),
      qryDadosEmail(make<db::Query>("qryDadosEmail")),
      qryEntidade(make<db::Query>("qryEntidade")),
      b_Enviar(ui::create<ui::Button>(*this, this, "b_Enviar")),
      Enviar1(Main_PopupMenu.addItem(*this, "Enviar1", "&Enviar", "Ctrl+E")) {
    setCaption(kSendFormCaption);
    buildSupplierGrid();
    buildSending();
    const std::pair<db::Query*, const char*> statements[] = {
        {&Q_Relatorio, kReportSql},           {&Q_Solicitacao, kRequisitionSql},
        {&Q_PagamentoCompra, kInstalmentsSql}, {&Q_CondicaoFE, kSpecialConditionsSql},
        {&Q_CondicaoF, kGeneralConditionsSql}, {&QR_Obs, kObservationSql},
    };
    // Without a Global_Library the form is still built, but its queries get no connection here and
    // have to be given one before they are opened.
    for (const auto& [query, sql] : statements) {
        query->sql().setText(sql);
        if (foundation::Global_Library) query->setConnection(&foundation::Global_Library->DBXConnection);
    }

    // The report keeps reading through these pipelines while it prints, so they are members of the
    // form and not locals. The layout has to be built before the bindings below, which look up
    // items, groups and sub-reports by the names it creates.
    BuildPurchaseOrderReport(report(), {ppDBPipeline1.rows(), ppDBPipeline2.rows(), ppDBPipelinePagamento.rows(),
                                        ppCondicaoFE.rows(), ppCondicaoF.rows(), ppDBPipelineObs.rows()});
    report::Report& r = report();
    r.beforePrint = [this] { ppReport1BeforePrint(&ppReport1); };
    Q_Relatorio.afterOpen = [this](db::Dataset& d) { Q_RelatorioAfterOpen(d); };
    r.item<report::Region>("ppShape3").onPrint = [this] { ppShape3Print(&ppReport1); };
    report::Group& order = *r.findGroup("ppGroup1");
    // Bound to afterPrint so that an order counts as sent only once its header has been printed.
    // This holds for the PDF and the preview alike, since both run this report.
    order.header().afterPrint = [this] { ppGroupHeaderBand1AfterPrint(&ppReport1); };
    order.footer().beforePrint = [this] { ppGroupFooterBand1BeforePrint(&ppReport1); };
    r.detail().beforePrint = [this] { ppDetailBand1BeforePrint(&ppReport1); };
    report::Report& requisitions = r.item<report::SubReport>("ppSubReportSolicitacao").report();
    requisitions.detail().beforePrint = [this] { ppDetailBand2BeforePrint(&ppReport1); };
    requisitions.findGroup("ppGroup2")->footer().beforePrint = [this] {
        ppGroupFooterBand2BeforePrint(&ppReport1);
    };
    r.item<report::SubReport>("ppSubReportCondicaoFE").report().summary().beforePrint = [this] {
        ppSummaryBand3BeforePrint(&ppReport1);
    };
    // The approval block shares its handler with the summary of ppSubReportCondicaoFE; both need
    // the same line adjusted.
    r.item<report::Region>("rgAprovacao").onPrint = [this] { ppSummaryBand3BeforePrint(&ppReport1); };

    // The form's own captions; their Spanish texts are the report's.
    const std::pair<std::vector<std::string>, const char*> captions[] = {
        {{"B_Sair", "Sair1"}, "&Sair"},
        {{"b_SelecionarTodos", "SelecionarTodos1"}, "Se&lecionar Todos"},
        {{"DBTVFornecedorCODIGO_FORNECEDOR"}, "Código"},
        {{"DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR"}, "Fornecedor"},
    };
    // Each Portuguese caption is also the key by which SpanishCaption finds its translation, so
    // changing a text here means changing it in that table too.
    for (const auto& [components, portuguese] : captions)
        siLang_F_CotacaoCompraEnviarOrdemCompra.addCaption(components, portuguese, SpanishCaption(portuguese));
    siLang_F_CotacaoCompraEnviarOrdemCompra.apply();
    // Runs last, because it works on the items that BuildPurchaseOrderReport has created.
    ApplyReportLanguage(r, foundation::ActiveLanguage());
}

void TF_OrdemCompraDiretaEnviar::buildSupplierGrid() {
    for (db::Query* query : {&Q_FornecedorGrid, &Q_Fornecedor}) {
        // With cached updates the ticks and formats posted below stay in the dataset as choices
        // for this sending and are not written to the database row by row.
        query->setCachedUpdates(true);
        if (foundation::Global_Library) query->setConnection(&foundation::Global_Library->DBXConnection);
    }
    // Gives both queries a valid statement for an empty selection, so that they have their SQL
    // before a caller passes real orders. Nothing is opened here, which is why afterOpen can be
    // bound afterwards.
    SelecionaOrdens({});
    Q_FornecedorGrid.afterOpen = [this](db::Dataset& d) { Q_FornecedorGridAfterOpen(d); };
    dsFornecedorGrid.setDataset(&Q_FornecedorGrid);

    cxGridFornecedor.addLevel(*this, "cxGridFornecedorLevel1", DBTVFornecedor);
    DBTVFornecedor.setDataSource(&dsFornecedorGrid);
    DBTVFornecedor.setInserting(false);
    DBTVFornecedor.setDeleting(false);
    DBTVFornecedorENVIAR_ORDEM.setEditor(ui::EditorKind::CheckBox);
    // These values must agree with Marcado, which takes 1 as ticked, and with the validation
    // handler, which compares against valueChecked().
    DBTVFornecedorENVIAR_ORDEM.setCheckValues("1", "0");
    DBTVFornecedorCODIGO_FORNECEDOR.setReadOnly(true);
    DBTVFornecedorRAZAO_SOCIAL_FORNECEDOR.setReadOnly(true);
    DBTVFornecedorFORMATO_ENVIO.setEditor(ui::EditorKind::ComboBox);
    // The items are the same constants that Impresso compares with, so the stored format can be
    // tested by plain equality.
    DBTVFornecedorFORMATO_ENVIO.setItems({kSendOnPaper, kSendByMail, kSendByWeb});
    DBTVFornecedorENVIAR_ORDEM.onValidate = [this](Component* s, std::string& d, std::string& e, bool& err) {
        DBTVFornecedorENVIAR_ORDEMPropertiesValidate(s, d, e, err);
    };
    DBTVFornecedorFORMATO_ENVIO.onValidate = [this](Component* s, std::string& d, std::string& e, bool& err) {
        DBTVFornecedorFORMATO_ENVIOPropertiesValidate(s, d, e, err);
    };
    // Both edits are posted at once.
    for (ui::GridColumn* column : {&DBTVFornecedorENVIAR_ORDEM, &DBTVFornecedorFORMATO_ENVIO})
        column->onChange = [this](Component*) {
            // The state is checked because a change can arrive when the grid's dataset is not
            // being edited and there is nothing to post. Posting at once means a tick does not
            // wait for the user to leave the row before it is stored.
            if (Q_FornecedorGrid.state() == db::DatasetState::Edit) Q_FornecedorGrid.post();
        };

    b_SelecionarTodos.setCaption("Se&lecionar Todos");
    b_SelecionarTodos.setHint("Selecionar todos os fornecedores");
    b_SelecionarTodos.onClick = [this](Component* sender) { b_SelecionarTodosClick(sender); };
    SelecionarTodos1.onClick = [this](Component*) { b_SelecionarTodos.click(); };
}

// Prepares the queries and controls for mailing. None of the queries is opened here: the senders
// are read when the form is shown, the others for each order.
void TF_OrdemCompraDiretaEnviar::buildSending() {
    const std::pair<db::Query*, const char*> statements[] = {
        {&qryRemetente, kSenderSql},
        {&Q_Dados_Empresa, kCompanyMailSql},
        {&qryDadosEmail, kOrderMailSql},
        {&qryEntidade, kEntityMailSql},
    };
    for (const auto& [query, sql] : statements) {
        query->sql().setText(sql);
        if (foundation::Global_Library) query->setConnection(&foundation::Global_Library->DBXConnection);
    }
    dsRemetente.setDataset(&qryRemetente);
    cmbRemetente.setListSource(&dsRemetente);
    cmbRemetente.setKeyField("REMETENTE_DEFAULT");
    cmbRemetente.setListField("REMETENTE_DEFAULT");
    // Moves qryRemetente to the sender chosen in the list. GeraNotificacaoOrdemCompra takes the
    // sender from the query's current row and not from the combo box, so without this step the
    // first sender would be used whatever the user picked.
    cmbRemetente.onCloseUp = [this](Component*) {
        if (qryRemetente.active() && !cmbRemetente.keyValue().isNullOrEmpty())
            qryRemetente.locate("REMETENTE_DEFAULT", cmbRemetente.keyValue());
    };
    b_Enviar.setCaption("&Enviar");
    b_Enviar.setHint("Enviar a(s) orden(s) de compra");
    b_Enviar.onClick = [this](Component* sender) { b_EnviarClick(sender); };
    // The menu item clicks the button instead of calling the handler, so both ways of sending go
    // through one path.
    Enviar1.onClick = [this](Component*) { b_Enviar.click(); };
    onShow = [this](Component* sender) { FormShow(sender); };
}

// Puts the Portuguese texts back first and applies the translations after them; in the other order
// the Portuguese would overwrite the Spanish. The sender list is read anew on each show.
void TF_OrdemCompraDiretaEnviar::FormShow(Component*) {
    B_Sair.setHint("Fechar a tela");
    Sair1.setCaption("&Sair");
    DBTVFornecedorFORMATO_ENVIO.setCaption("Formato Envio");
    siLang_F_CotacaoCompraEnviarOrdemCompra.apply();  // the Spanish texts in Spanish
    qryRemetente.close();
    qryRemetente.paramByName("ID_PROCESSO").setAsInteger(2);
    qryRemetente.paramByName("USUARIO").setAsString(Trim(foundation::GetUsuarioBancoXE()));
    qryRemetente.open();
    qryRemetente.first();
    // Starts on the first sender, the row where the query already stands, so combo box and query
    // agree. With no senders the combo box is empty and mailing later stops with kNoSender.
    cmbRemetente.setKeyValue(qryRemetente.isEmpty() ? Variant::null()
                                                    : qryRemetente.fieldByName("REMETENTE_DEFAULT").value());
}

// Replaces the selected orders and rebuilds both statements for them. Both queries are left
// closed: the caller opens Q_FornecedorGrid, whose afterOpen opens Q_Fornecedor.
void TF_OrdemCompraDiretaEnviar::SelecionaOrdens(std::vector<OrdemCompraChave> ordens) {
    ordensSelecionadas_ = std::move(ordens);
    // The condition is generated for the number of orders, so the statement has to be rebuilt
    // whenever the selection changes.
    const std::string pairs = OrderPairCondition(ordensSelecionadas_.size());
    const std::pair<db::Query*, std::string> statements[] = {
        {&Q_FornecedorGrid, std::string(kSupplierGridHead) + kSelectedOrdersWhere + pairs + kSupplierGridTail},
        {&Q_Fornecedor, std::string(kSupplierOrdersHead) + kSelectedOrdersWhere + pairs + kSupplierOrdersTail},
    };
    for (const auto& [query, sql] : statements) {
        query->close();
        query->sql().setText(sql);
        // Parameters are numbered from 1 while the vector starts at 0. For the orders 15 of 2023
        // and 7 of 2024, ANO_1 = 2023, NUMERO_1 = 15, ANO_2 = 2024 and NUMERO_2 = 7. They are set
        // after the text because it is the new text that contains them.
        for (std::size_t n = 0; n < ordensSelecionadas_.size(); ++n) {
            const std::string i = std::to_string(n + 1);
            query->paramByName("ANO_" + i).setAsFloat(ordensSelecionadas_[n].ano);
            query->paramByName("NUMERO_" + i).setAsFloat(ordensSelecionadas_[n].numero);
        }
    }
}

// Rereads the orders whenever the grid is opened, so that both queries start from the same
// selection and no ticks from an earlier one are carried over.
void TF_OrdemCompraDiretaEnviar::Q_FornecedorGridAfterOpen(db::Dataset&) {
    Q_Fornecedor.close();
    Q_Fornecedor.open();
}

// Copies one choice from the grid's current supplier to each of that supplier's orders. The grid
// has one choice per supplier while Q_Fornecedor has one row per order: ticking a supplier with
// three selected orders changes three rows. Q_Fornecedor must be open, and it is left at its end,
// so callers must not count on its position.
void TF_OrdemCompraDiretaEnviar::applyToSupplierOrders(const char* field, const Variant& value) {
    const Variant fornecedor = Q_FornecedorGrid.fieldByName("CODIGO_FORNECEDOR").value();
    for (Q_Fornecedor.first(); !Q_Fornecedor.eof(); Q_Fornecedor.next()) {
        if (Q_Fornecedor.fieldByName("CODIGO_FORNECEDOR").value() != fornecedor) continue;
        Q_Fornecedor.edit();
        Q_Fornecedor.fieldByName(field).setValue(value);
        Q_Fornecedor.post();
    }
}

// Carries the tick over to the supplier's orders while the edit is being validated. A value
// already refused, or a closed Q_Fornecedor, changes nothing.
void TF_OrdemCompraDiretaEnviar::DBTVFornecedorENVIAR_ORDEMPropertiesValidate(Component*, std::string& DisplayValue,
                                                                             std::string&, bool& Error) {
    if (Error || !Q_Fornecedor.active()) return;
    // The editor's display text may be the stored value "1" or a word for the checked state, so
    // all three spellings count as ticked; anything else is stored as 0.
    const bool marcado = SameText(DisplayValue, DBTVFornecedorENVIAR_ORDEM.valueChecked()) ||
                         SameText(DisplayValue, "True") || SameText(DisplayValue, "Checked");
    applyToSupplierOrders("ENVIAR_ORDEM", Variant(marcado ? 1 : 0));
}

void TF_OrdemCompraDiretaEnviar::DBTVFornecedorFORMATO_ENVIOPropertiesValidate(Component*, std::string& DisplayValue,
                                                                              std::string&, bool& Error) {
    if (Error || !Q_Fornecedor.active()) return;
    // The match ignores case, but the list's own spelling is what gets stored, since Impresso
    // later compares exactly. Text that matches no item leaves the orders as they were.
    for (const std::string& item : DBTVFornecedorFORMATO_ENVIO.items())
        if (SameText(item, DisplayValue)) return applyToSupplierOrders("FORMA_ENVIO", Variant(item));
}

// Ticks the rows of both queries: Q_FornecedorGrid so that the user sees it, Q_Fornecedor because
// sending reads only that one. Each is left at its end.
void TF_OrdemCompraDiretaEnviar::b_SelecionarTodosClick(Component*) {
    for (db::Query* query : {&Q_Fornecedor, &Q_FornecedorGrid}) {
        if (!query->active()) continue;
        for (query->first(); !query->eof(); query->next()) {
            query->edit();
            query->fieldByName("ENVIAR_ORDEM").setAsInteger(1);
            query->post();
        }
    }
}

// ---- sending ---------------------------------------------------------------------------------

namespace {

// Splits the orders into two paths. Only kSendOnPaper goes to the preview; the other formats,
// kSendByWeb included, take the mail path.
bool Impresso(db::Dataset& row) { return row.fieldByName("FORMA_ENVIO").asString() == kSendOnPaper; }
bool Marcado(db::Dataset& row) { return row.fieldByName("ENVIAR_ORDEM").asInteger() == 1; }

// Removes the file when it goes out of scope.
struct RemoveFile {
    std::string path;
    // Also runs when Abort leaves the loop by its exception, so no PDF stays behind. The result of
    // std::remove is ignored because the file may never have been written.
    ~RemoveFile() { std::remove(path.c_str()); }
};

// The dataset's filter dropped when it goes out of scope.
struct DropFilter {
    db::Dataset& dataset;
    // Covers the early return for an empty report as well as the normal end. If the filter stayed
    // on, the next PDF run would see only the paper orders of this one.
    ~DropFilter() {
        dataset.setFiltered(false);
        dataset.setFilter(nullptr);
    }
};

}  // namespace

// Joins the entity's addresses with ";" in the order of the query, so two rows A and B give "A;B".
// An entity without rows gives an empty string.
std::string TF_OrdemCompraDiretaEnviar::EmailsEntidade(double IdEntidade) {
    qryEntidade.close();
    qryEntidade.paramByName("id_entidade").setAsFloat(IdEntidade);
    qryEntidade.open();
    std::string emails;
    for (qryEntidade.first(); !qryEntidade.eof(); qryEntidade.next()) {
        const std::string email = qryEntidade.fieldByName("EMAIL").asString();
        emails = emails.empty() ? email : emails + ";" + email;
    }
    return emails;
}

// Chooses the headings and the field of the instalment columns from the current row of
// Q_Relatorio, which must be open and on a row. It has to run after AbreRelatorio and before
// printing. Every text is assigned on each call, because the report is reused and would otherwise
// keep the headings of the previous order.
void TF_OrdemCompraDiretaEnviar::AjustaColunasParcelas() {
    auto& titulo = report().item<report::Label>("ppLblDataVencimento");
    auto& campo = report().item<report::FieldText>("ppDBDataVencimento");
    auto& valor = report().item<report::Label>("ppLblValorParcela");
    const bool porData = Q_Relatorio.fieldByName("IMPRIME_PRAZO_PGTO_OC").asString() == "D";
    titulo.text = porData ? "Data Vencimento" : "Dias Vencimento";
    campo.field = porData ? "DATA_VENCIMENTO" : "DIAS";
    valor.text = "Valor Parcela";
    // Comes last because format 1 overrides the choice made above. Without "D" and with another
    // format the columns are "Dias Vencimento" over DIAS and "Valor Parcela"; with format 1 they
    // are "Forma Pagamento" over DATA_VENCIMENTO and "Valor", whether "D" is set or not.
    if (Q_Relatorio.fieldByName("FORMATO_CONDICAO_PAGAMENTO").asInteger() == 1) {
        titulo.text = "Forma Pagamento";
        campo.field = "DATA_VENCIMENTO";
        valor.text = "Valor";
    }
}

// Works in three steps: a first pass sorts the ticked orders into paper and mail, a second mails
// them one at a time, and the paper orders are then shown together. An Abort during mailing ends
// the whole method, so the preview does not follow.
void TF_OrdemCompraDiretaEnviar::b_EnviarClick(Component*) {
    // List 1 takes the paper orders and list 2 the mailed ones, the same keys that are passed to
    // AbreRelatorio. Both are cleared first so that the numbers of an earlier click do not remain.
    foundation::LimpaClausulaInXE(1);
    foundation::LimpaClausulaInXE(2);
    int contados = 0;
    bool algumEmail = false;
    // Year and number are kept together because the list filled by InsereClausulaInXE receives the
    // number alone. A set also absorbs an order that occurs on several rows.
    std::set<std::pair<double, double>> impressos;  // (year, number)
    for (Q_Fornecedor.first(); !Q_Fornecedor.eof(); Q_Fornecedor.next()) {
        if (!Marcado(Q_Fornecedor)) continue;
        ++contados;
        const double numero = Q_Fornecedor.fieldByName("NUMERO_ORDEM_COMPRA").asFloat();
        if (Impresso(Q_Fornecedor)) {
            impressos.insert({Q_Fornecedor.fieldByName("ANO_ORDEM_COMPRA").asFloat(), numero});
            foundation::InsereClausulaInXE(1, Variant(numero));
        } else {
            algumEmail = true;
            foundation::InsereClausulaInXE(2, Variant(numero));
        }
    }
    if (contados == 0) {
        ui::messageDlg(kNoSupplierToSend, ui::MessageKind::Error);
        Abort();
    }

    // Asked once for all the mailed orders. Answering no skips the mail only; the paper orders are
    // still previewed.
    if (algumEmail &&
        ui::messageDlg(kMailQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes) {
        const std::string arquivo = SessionTempFolderName() + kOrderPdfName;
        // Q_Fornecedor must stay on this order for the whole pass: the calls below,
        // GeraNotificacaoOrdemCompra among them, read its current row.
        for (Q_Fornecedor.first(); !Q_Fornecedor.eof(); Q_Fornecedor.next()) {
            if (!Marcado(Q_Fornecedor) || Impresso(Q_Fornecedor)) continue;
            Q_Dados_Empresa.close();
            Q_Dados_Empresa.paramByName("CODIGO_EMPRESA").setValue(Q_Fornecedor.fieldByName("CODIGO_EMPRESA").value());
            Q_Dados_Empresa.open();

            // Every order uses the same path, so the file is removed before and after its turn.
            // Without the first removal, a PDF left from another order could be taken for this one
            // when no new file is written. The guard deletes the file at the end of the pass, so
            // the notification has to be finished with it by then.
            RemoveFile pdf{arquivo};
            std::remove(arquivo.c_str());
            AbreRelatorio(2, Q_Fornecedor.fieldByName("NUMERO_ORDEM_COMPRA").asFloat(),
                          Q_Fornecedor.fieldByName("ANO_ORDEM_COMPRA").asFloat());
            // An order without report rows writes no file. The notification is still attempted and
            // then stops at its size check, which tells the user about the order.
            if (!Q_Relatorio.isEmpty()) {
                AjustaColunasParcelas();
                MakeSessionTempFolderFor(arquivo);
                ImprimeArquivoPdf(arquivo);
            }

            auto entidade = std::make_shared<foundation::TEntidade>();
            entidade->idEntidade = Q_Fornecedor.fieldByName("ID_ENTIDADE").value();
            // Values for the placeholders of the mail text, taken from the current rows of
            // Q_Fornecedor and Q_Dados_Empresa. They are read now because both queries move on
            // with the next order.
            const std::pair<const char*, Variant> tags[] = {
                {"<LISTA_ANEXO>", Variant(std::string(kOrderPdfName))},
                {"<NUMERO_ORDEM_COMPRA>", Q_Fornecedor.fieldByName("ORDEM_COMPRA_FORNECEDOR").value()},
                {"<LINK_COTACAO>", Q_Dados_Empresa.fieldByName("LINK_COTACAO_WEB").value()},
                {"<NOME_COMPRADOR>", Q_Dados_Empresa.fieldByName("NOME_COMPRADOR").value()},
                {"<E_MAIL_COMPRADOR>", Q_Dados_Empresa.fieldByName("E_MAIL_COMPRADOR").value()},
                {"<RAZAO_SOCIAL_EMPRESA>", Q_Dados_Empresa.fieldByName("RAZAO_SOCIAL_EMPRESA").value()},
                {"<ENDERECO_EMPRESA>", Q_Dados_Empresa.fieldByName("ENDERECO_EMPRESA").value()},
                {"<FONE_EMPRESA>", Q_Dados_Empresa.fieldByName("FONE_EMPRESA").value()},
                {"<RAZAO_SOCIAL_FORNECEDOR>", Q_Fornecedor.fieldByName("RAZAO_SOCIAL_FORNECEDOR").value()},
                {"<NOME_VENDEDOR>", Q_Fornecedor.fieldByName("NOME_VENDEDOR").value()},
            };
            for (const auto& [variavel, valor] : tags) entidade->adicionarTag(Variant(std::string(variavel)), valor);
            GeraNotificacaoOrdemCompra(entidade, arquivo);
        }
    }

    // The paper orders, every year in one preview, exactly the pairs ticked.
    if (impressos.empty()) return;
    // Closed before the filter is set, so that the filter is in place when AbreRelatorio opens the
    // query again.
    Q_Relatorio.close();
    // Keeps only the ticked pairs. With 15 of 2023 and 7 of 2024 ticked, the number 15 alone would
    // also fit an order 15 of 2024; that pair is not in the set, so its rows are dropped. The
    // lambda holds its own copy of the set and does not depend on the local variable.
    Q_Relatorio.setFilter([impressos](db::Dataset& row) {
        return impressos.count({row.fieldByName("ANO_ORDEM_COMPRA").asFloat(),
                                row.fieldByName("NUMERO_ORDEM_COMPRA").asFloat()}) > 0;
    });
    Q_Relatorio.setFiltered(true);
    DropFilter dropFilter{Q_Relatorio};
    // One opening covers all the paper orders, so number and year are passed as 0 and the filter
    // decides which rows remain.
    AbreRelatorio(1, 0, 0);
    if (Q_Relatorio.isEmpty()) return;
    Q_Relatorio.first();
    AjustaColunasParcelas();
    VisualizaRelatorio();
}

// Checks the mail data, the sender, the automatic text and the PDF in turn, then sends one
// notification for the current order of Q_Fornecedor. The first three failures call Abort, which
// also ends the sending of the remaining orders; a PDF that was not written only skips this order.
void TF_OrdemCompraDiretaEnviar::GeraNotificacaoOrdemCompra(const std::shared_ptr<foundation::TEntidade>& Entidade,
                                                            const std::string& Arquivo) {
    const Variant empresa = Q_Fornecedor.fieldByName("CODIGO_EMPRESA").value();
    qryDadosEmail.close();
    qryDadosEmail.paramByName("CODIGO_EMPRESA").setValue(empresa);
    qryDadosEmail.paramByName("ID_ENTIDADE").setValue(Entidade->idEntidade);
    qryDadosEmail.paramByName("ANO_ORDEM_COMPRA").setValue(Q_Fornecedor.fieldByName("ANO_ORDEM_COMPRA").value());
    qryDadosEmail.paramByName("NUMERO_ORDEM_COMPRA").setValue(Q_Fornecedor.fieldByName("NUMERO_ORDEM_COMPRA").value());
    qryDadosEmail.open();
    // No row can have more than one cause, so a second query tells them apart: a row from
    // kMissingAutoTextSql means that the automatic text is not set in the parameters, none means
    // that there is no mail data.
    if (qryDadosEmail.isEmpty()) {
        db::Query semTexto;
        semTexto.setConnection(qryDadosEmail.connection());
        semTexto.sql().setText(kMissingAutoTextSql);
        semTexto.paramByName("CODIGO_EMPRESA").setValue(empresa);
        semTexto.open();
        if (!semTexto.isEmpty()) ui::messageDlg(kAutoTextNotInParameters, ui::MessageKind::Error);
        else ui::messageDlg(kNoMailData, ui::MessageKind::Warning);
        Abort();
    }
    const std::string remetente =
        qryRemetente.active() && !qryRemetente.isEmpty() ? Trim(qryRemetente.fieldByName("REMETENTE_DEFAULT").asString())
                                                         : std::string();
    if (remetente.empty()) {
        ui::messageDlg(kNoSender, ui::MessageKind::Error);
        Abort();
    }
    if (!(qryDadosEmail.fieldByName("ID_AUTO_TEXTO_ORDEM_COMPRA").asFloat() > 0)) {
        ui::messageDlg(kAutoTextZero, ui::MessageKind::Error);
        Abort();
    }
    const double limite = qryDadosEmail.fieldByName("TAMANHO_MAXIMO_ANEXO").asFloat();
    const Variant numeroOrdem = Q_Fornecedor.fieldByName("NUMERO_ORDEM_COMPRA").value();

    auto& notifier = ui::createForm<foundation::TF_NotifyXE>(application());
    // Frees the notifier on every way out, including the return for an unwritten PDF. One notifier
    // is created for each order.
    struct Release {
        foundation::TF_NotifyXE& form;
        ~Release() { application().free(form); }
    } release{notifier};

    // A PDF that was not written fails the order: no notification without it.
    const int64_t bytes = notifier.TamanhoArquivoBytes(Arquivo);
    if (bytes < 0) {
        ui::messageDlg(std::string(kOrderPdfMissingStart) + kOrderPdfName + " (" +
                           Q_Fornecedor.fieldByName("ORDEM_COMPRA_FORNECEDOR").asString() + ")" + kOrderPdfMissingEnd,
                       ui::MessageKind::Error);
        return;
    }

    auto notificacao = std::make_shared<foundation::TNotificacoes>();
    notificacao->chave = qryDadosEmail.fieldByName("ID_ORDEM_COMPRA").value();
    notificacao->tabela = Variant(std::string("QUELM_MAT.ORDEM_COMPRA"));
    notificacao->remetente = Variant(remetente);
    notificacao->destinatario = Variant(EmailsEntidade(Entidade->idEntidade.toDouble()));
    notificacao->assunto = qryDadosEmail.fieldByName("ASSUNTO").value();
    notificacao->mensagem = qryDadosEmail.fieldByName("MENSAGEM").value();
    notificacao->nome = qryDadosEmail.fieldByName("RAZAO_SOCIAL").value();
    notificacao->codigoEmpresa = qryDadosEmail.fieldByName("CODIGO_EMPRESA").value();
    notificacao->idProcesso = qryDadosEmail.fieldByName("ID_PROCESSO_NOTIFICACAO").value();
    notificacao->Entidade = Entidade;

    auto anexo = std::make_shared<foundation::TAnexo>();
    anexo->caminhoArquivo = Variant(Arquivo);
    anexo->nomeArquivo = Variant(std::string(kOrderPdfName));
    anexo->tamanhoArquivo = Variant(notifier.getTamanhoArquivoFormatado(Arquivo));
    // The limit is in megabytes of 1048576 bytes, so a limit of 5 allows 5242880 bytes and a file
    // of exactly that size still fits. A larger file is left out of the attachments with a
    // warning, and the notification goes out without it.
    const bool cabe = static_cast<double>(bytes) <= limite * 1048576.0;
    if (cabe) notificacao->ListaAnexos.addObject(anexo->nomeArquivo.toString(), anexo);
    if (!cabe)
        ui::messageDlg(std::string(kAttachmentTooLargeStart) + FormatFloat("0", limite) + kAttachmentTooLargeMiddle +
                           kOrderPdfName + " Ordem Compra: " + numeroOrdem.toString(),
                       ui::MessageKind::Warning);

    foundation::NotificationList lista;
    lista.addObject(notificacao->chave.toString(), notificacao);
    // A refused notification is reported but does not abort, so the loop in b_EnviarClick goes on
    // to the next order.
    if (!notifier.notificar(lista)) ui::messageDlg(kNotificationFailed, ui::MessageKind::Error);
}

// Closes the query before changing its parameters so that open runs it with the new values.
// Opening also triggers Q_RelatorioAfterOpen, which sets the masks.
void TF_OrdemCompraDiretaEnviar::AbreRelatorio(int chave, double numero, double ano) {
    Q_Relatorio.close();
    Q_Relatorio.paramByName("chave").setAsInteger(chave);
    Q_Relatorio.paramByName("numero").setAsFloat(numero);
    Q_Relatorio.paramByName("ano").setAsFloat(ano);
    Q_Relatorio.open();
}

void TF_OrdemCompraDiretaEnviar::ImprimeArquivoPdf(const std::string& path) { report::exportReportToPdf(report(), path); }

void TF_OrdemCompraDiretaEnviar::VisualizaRelatorio() {
    auto& preview = ui::createForm<foundation::TCF_PreviewXE>(*this);
    // Frees the preview form even if Execute throws. The form is released as soon as Execute
    // returns, so the report must not be needed by it after that.
    struct Release {
        Component& owner;
        Component& form;
        ~Release() { owner.free(form); }
    } release{*this, preview};
    preview.Execute(report());
}

// Marks the order as sent in the database, then brings the open order list into line without
// rereading it. The database statement runs whether or not the list is open.
void TF_OrdemCompraDiretaEnviar::AtualizarOrdemCompra(double Numero, double Ano) {
    db::Query block;
    block.setConnection(Q_Relatorio.connection());
    block.sql().setText(kMarkOrderSentSql);
    block.paramByName("Numero").setAsFloat(Numero);
    block.paramByName("Ano").setAsFloat(Ano);
    block.execSql();

    // The list form may not exist, as this form can be used without it; a closed or empty list has
    // no row to change either.
    if (!F_OrdemCompraDireta) return;
    db::Query& list = F_OrdemCompraDireta->MainTable;
    if (!list.active() || list.isEmpty()) return;
    if (list.fieldByName("SITUACAO_COMPRA").asString() != kApproved) return;
    list.edit();
    list.fieldByName("SITUACAO_COMPRA").setAsString(kAwaitingReceipt);
    list.post();
}

void TF_OrdemCompraDiretaEnviar::ppReport1BeforePrint(Component*) {
    auto& logo = report().item<report::Image>("ppImage1");
    // The logo is loaded once and kept in the report's image. The flag takes the result of the
    // load, so a failed attempt is repeated at the next printing.
    if (logo.visible && !logoCarregado_) logoCarregado_ = foundation::LoadCompanyLogoXE(logo);

    // The report can start with Q_Relatorio closed; the currency is then empty and the label falls
    // back to "Total:". "DOLAR" gives "Total USD:" and "GUARANI" gives "Total GS:".
    const std::string moeda = Q_Relatorio.active() ? Q_Relatorio.fieldByName("DESCRICAO_MOEDA").asString() : "";
    report().item<report::Label>("ppLblTotal").text =
        moeda == "DOLAR" ? "Total USD:" : moeda == "GUARANI" ? "Total GS:" : "Total:";
    // A company without a configured country still gets the requisitions, because ConfigEquals is
    // false for an empty setting. Only the exact country code hides them.
    report().item<report::SubReport>("ppSubReportSolicitacao").visible =
        !ConfigEquals("codigo_pais_empresa", kCountryWithoutRequisitions);
}

// The mask comes from the configuration and is set at each opening, before printing begins, so a
// changed setting takes effect with the next report.
void TF_OrdemCompraDiretaEnviar::Q_RelatorioAfterOpen(db::Dataset&) {
    const std::string mask = foundation::GetConfigXE("mascara_cnpj").toString();
    for (const char* name : {"ppDBForCGC", "ppDBEmpCNPJ"}) report().item<report::FieldText>(name).displayFormat = mask;
}

// Reads the instalments of the order whose header is being printed. The query is not linked to
// Q_Relatorio by itself, so without this reopening each order in a preview would show the
// instalments of the first.
void TF_OrdemCompraDiretaEnviar::ppShape3Print(Component*) {
    Q_PagamentoCompra.close();
    Q_PagamentoCompra.paramByName("formato_condicao_pagamento")
        .setValue(Q_Relatorio.fieldByName("FORMATO_CONDICAO_PAGAMENTO").value());
    Q_PagamentoCompra.paramByName("ano_ordem_compra").setValue(Q_Relatorio.fieldByName("ANO_ORDEM_COMPRA").value());
    Q_PagamentoCompra.paramByName("numero_ordem_compra")
        .setValue(Q_Relatorio.fieldByName("NUMERO_ORDEM_COMPRA").value());
    Q_PagamentoCompra.open();
}

void TF_OrdemCompraDiretaEnviar::ppGroupHeaderBand1AfterPrint(Component*) {
    AtualizarOrdemCompra(Q_Relatorio.fieldByName("NUMERO_ORDEM_COMPRA").asFloat(),
                         Q_Relatorio.fieldByName("ANO_ORDEM_COMPRA").asFloat());
}

// Reopened for every item line, since the material is part of the key: two materials of the same
// order can have different requisitions.
void TF_OrdemCompraDiretaEnviar::ppDetailBand1BeforePrint(Component*) {
    Q_Solicitacao.close();
    Q_Solicitacao.paramByName("ano_ordem_compra").setValue(Q_Relatorio.fieldByName("ANO_ORDEM_COMPRA").value());
    Q_Solicitacao.paramByName("numero_ordem_compra").setValue(Q_Relatorio.fieldByName("NUMERO_ORDEM_COMPRA").value());
    Q_Solicitacao.paramByName("material").setValue(Q_Relatorio.fieldByName("CODIGO_MATERIAL").value());
    Q_Solicitacao.open();
}

void TF_OrdemCompraDiretaEnviar::ppDetailBand2BeforePrint(Component*) {
    report().item<report::Label>("ppLblEmpenho").text =
        ConfigEquals("plano_contas_unificado", 1) ? "Conta Contábil:" : "Empenho:";
}

// Decided again for each requisition group, so one without an observation does not hide the footer
// of the next. An observation of blanks only counts as empty.
void TF_OrdemCompraDiretaEnviar::ppGroupFooterBand2BeforePrint(Component*) {
    report::Report& requisitions = report().item<report::SubReport>("ppSubReportSolicitacao").report();
    requisitions.findGroup("ppGroup2")->footer().visible =
        !Trim(Q_Solicitacao.fieldByName("OBSERVACAO").asString()).empty();
}

// Fills and chooses the closing blocks of the order being finished. The conditions are opened
// first because their row counts decide which block is shown; the observation is opened in every
// case, since each block prints it.
void TF_OrdemCompraDiretaEnviar::ppGroupFooterBand1BeforePrint(Component*) {
    Q_CondicaoFE.close();
    Q_CondicaoF.close();
    // Without a report row there are no keys to pass, and both queries stay closed. That is why
    // active() is tested before isEmpty() further down.
    if (!Q_Relatorio.isEmpty()) {
        Q_CondicaoFE.paramByName("empresa").setValue(Q_Relatorio.fieldByName("CODIGO_EMPRESA").value());
        Q_CondicaoFE.paramByName("numero").setValue(Q_Relatorio.fieldByName("NUMERO_ORDEM_COMPRA").value());
        Q_CondicaoFE.paramByName("ano").setValue(Q_Relatorio.fieldByName("ANO_ORDEM_COMPRA").value());
        Q_CondicaoFE.open();
        Q_CondicaoF.paramByName("empresa").setValue(Q_Relatorio.fieldByName("CODIGO_EMPRESA").value());
        Q_CondicaoF.open();
    }
    QR_Obs.close();
    QR_Obs.paramByName("ano").setValue(Q_Relatorio.fieldByName("ANO_ORDEM_COMPRA").value());
    QR_Obs.paramByName("numero").setValue(Q_Relatorio.fieldByName("NUMERO_ORDEM_COMPRA").value());
    QR_Obs.open();

    // A null total hides the quantity and its unit together; a total of zero is still printed.
    const bool quantidade = !Q_Relatorio.fieldByName("TOTAL_QUANTIDADE").isNull();
    report().item<report::FieldText>("ppDBTotalQuantidade").visible = quantidade;
    report().item<report::FieldText>("ppDBUnidadeTotal").visible = quantidade;

    const bool especiais = Q_CondicaoFE.active() && !Q_CondicaoFE.isEmpty();
    const bool gerais = Q_CondicaoF.active() && !Q_CondicaoF.isEmpty();
    // Exactly one block is shown, as all three occupy the same place. Special conditions win over
    // general ones, so an order with both prints only the special ones; an order with neither gets
    // the approval block.
    report().item<report::Region>("rgCondicaoFE").visible = especiais;
    report().item<report::Region>("rgCondicaoF").visible = !especiais && gerais;
    report().item<report::Region>("rgAprovacao").visible = !especiais && !gerais;
}

// Fits the line to the height that ppSubReportCondicaoF has at this moment. It is done on each
// call because the report is reused and the line would otherwise keep the height of an earlier
// order.
void TF_OrdemCompraDiretaEnviar::ppSummaryBand3BeforePrint(Component*) {
    auto& line = report().item<report::Line>("ppLineTituloCondicaoFE");
    line.height = report().item<report::SubReport>("ppSubReportCondicaoF").height;
    line.top = 0.1667;
}

}  // namespace quelm::purchase_orders
