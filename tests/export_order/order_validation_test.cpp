// The rules of a save of the order: the first rule that fails refuses with
// its message, box and focus (its page brought to the front), the row stays
// in edit with what was typed and nothing reaches the database; the derived
// columns a valid save completes; the production redistribution; the
// proforma's products after the post.
#include "export_order/order_proforma.h"
#include "export_order/order_header_lookups.h"
#include "export_order/order_validation.h"
#include "foundation/forms/user_rights.h"
#include "order_save_support.h"

namespace quelm::export_order::testing_support {
namespace {

using OrderValidation = OrderSaveTest;

using Arrange = std::function<void(TF_OrdemVendaExportacaoDetalhe&)>;

// Sets a field of the order being edited.
Arrange Set(const char* field, const Variant& value) {
    // The field name and value are captured now and applied when the returned function runs, so a
    // case can be described before a form exists. The name is kept as a bare pointer, which holds
    // because callers pass string literals.
    return [field, value](TF_OrdemVendaExportacaoDetalhe& detail) { detail.orderField(field).setValue(value); };
}

// Runs first and then second, and nests for longer arrangements. The order counts: the case of the
// importer with invoices inserts the invoice, calls TabDadosShow on the form, and after that
// changes the page and clears CODIGO_CLIENTE.
Arrange Both(Arrange first, Arrange second) {
    return [first, second](TF_OrdemVendaExportacaoDetalhe& detail) {
        first(detail);
        second(detail);
    };
}

// Runs a statement on the database before the rule is met.
Arrange Sql(const std::string& statement) {
    // The statement runs through the shared session at the moment the arrangement is applied, when
    // the form is already open on the order. Its rows therefore arrive after whatever the form
    // read while opening. The form argument is ignored.
    return [statement](TF_OrdemVendaExportacaoDetalhe&) {
        OrderWorkspaceDatabase::instance().session().execute(statement);
    };
}

// Another page in front before the save.
Arrange Page(const char* page) {
    // Starting away from the expected page shows whether the refusal itself switches pages. The
    // country case goes from TabInvoices to TabDados, while the description case starts on
    // TabProdutos and is expected to stay there.
    return [page](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.PageControl1.setActivePage(&detail.find<ui::TabSheet>(page));
    };
}

// One way of breaking a valid order, with the single box expected in reply. The text in rule is
// used as the trace of a failure; its number is the rule's place in the checking order, which "1
// before 5" proves by breaking two rules and expecting the message of the first.
struct RefusalCase {
    const char* rule;
    Arrange arrange;
    std::string message;
    ui::MessageKind kind;
    std::string caption;  // "" for the dialog style and the box without caption
    const char* focused;  // the active control afterwards
    const char* page;     // the page of PageControl1 in front afterwards
};

const std::string kWarningBoxCaption = foundation::kWarningCaption;
const std::string kSalesOrder = kSalesOrderCaption;

// Later rules are reached only if the earlier ones pass. The weeks case therefore sets both years
// to 2024, so that the check gets as far as weeks 10 to 9, which run backwards; the years case
// sets the start year alone. The bank case stores contract 000123 under bank 1 and asks for it
// under 341: the number exists but the pair does not, which has a message of its own.
std::vector<RefusalCase> RefusalCases() {
    using K = ui::MessageKind;
    // OrderParties is read by position: 0 importer, 1 notified, 2 consignee, 3 forwarding agent, 4
    // agent. Reordering that list changes what cases 17 to 22 expect. In case 18 the importer has
    // two rows on the same latest date, key 3 with 'L' and key 4 with 'B'; the higher key decides,
    // so the client is blocked despite the two releases.
    const OrderParty& importador = OrderParties()[0];
    return {
        {"1 description", Both(Page("TabProdutos"), Set("DESCRICAO", Variant::null())), kDescriptionRequired,
         K::Warning, "", "DBEdit1", "TabProdutos"},
        {"1 before 5", Both(Set("DESCRICAO", Variant::null()), Set("CODIGO_PAIS", Variant::null())),
         kDescriptionRequired, K::Warning, "", "DBEdit1", "TabDados"},
        {"2 incoterms", Set("CODIGO_INCOTERMS", Variant::null()), kIncotermsRequired, K::Warning, "", "DBEdit8",
         "TabDados"},
        {"5 country", Both(Page("TabInvoices"), Set("CODIGO_PAIS", Variant::null())), kCountryRequired, K::Warning, "",
         "DBEdit6", "TabDados"},
        {"9 contract", Set("NUMERO_CONTRATO_PREFERENCIA", "999"), kContractMissing, K::Error, "", "DBEdit1",
         "TabDados"},
        {"9 contract of the bank",
         Both(Sql("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_BANCO, "
                  "CODIGO_EMPRESA) VALUES (7, '000123', 1, 1)"),
              Both(Set("NUMERO_CONTRATO_PREFERENCIA", "000123"), Set("CODIGO_BANCO_PREFERENCIA", 341))),
         kContractMissingForBank, K::Error, "", "DBEdit1", "TabDados"},
        {"10 importer with invoices",
         Both(
             Both(
                 Sql("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (50, 'X1', 1)"),
                 [](TF_OrdemVendaExportacaoDetalhe& detail) { detail.TabDadosShow(&detail); }),
             Both(Page("TabFinanceiro"), Set("CODIGO_CLIENTE", Variant::null()))),
         kImporterWithInvoice, K::Information, "", "DBEdit4", "TabDados"},
        {"11 production companies", Sql("DELETE FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 1"),
         kProductionCompanyRequired, K::Warning, "", "DBEdit1", "TabLinhaProducao"},
        {"12 agent without commission type", Both(Set("CODIGO_AGENTE", 503), Set("TIPO_COMISSAO", "G")),
         AgentWithoutCommissionTypeMessage(), K::Warning, kWarningBoxCaption, "DBEdit1", "TabDados"},
        {"13 destination with labels",
         Both(Sql("INSERT INTO QUELM_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA) VALUES (1, 1)"),
              Set("CODIGO_PAIS", 1589)),
         DestinationMarketWithLabelsMessage(1), K::Warning, kWarningBoxCaption, "DBEdit1", "TabDados"},
        {"14 slaughter destination",
         Both(Sql("INSERT INTO QUELM_PEC.PARAMETROS (CODIGO_EMPRESA, HABILITADO_UE) VALUES (1, 1)"),
              Set("ID_DESTINO_ABATE", Variant::null())),
         kSlaughterDestinationRequired, K::Warning, "", "dbedtDestinoAbate", "TabDados"},
        {"15 years", Set("SHIP_ANO_INICIO", 2024), kShipmentsYear, K::Error, kSalesOrder, "DBEdit1", "TabDados"},
        {"16 weeks",
         Both(Both(Set("SHIP_ANO_INICIO", 2024), Set("SHIP_ANO_FINAL", 2024)),
              Both(Set("SHIP_SEMANA_INICIO", 10), Set("SHIP_SEMANA_FINAL", 9))),
         kShipmentsWeek, K::Error, kSalesOrder, "DBEdit1", "TabDados"},
        {"17 importer inactive", Set("CODIGO_CLIENTE", 102), importador.inactiveMessage, K::Error, "", "DBEdit1",
         "TabDados"},
        {"17 importer without entity", Set("CODIGO_CLIENTE", 103), PartyWithoutEntityMessage(importador), K::Error, "",
         "DBEdit1", "TabDados"},
        {"17 importer unknown", Set("CODIGO_CLIENTE", 999), PartyNotRegisteredMessage(importador, "999"), K::Error, "",
         "DBEdit1", "TabDados"},
        {"18 importer blocked",
         Sql("INSERT INTO QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
             "SELECT 1, 101, TO_DATE('01/02/2026', 'DD/MM/YYYY'), 'L' FROM DUAL UNION ALL "
             "SELECT 3, 101, TO_DATE('05/02/2026', 'DD/MM/YYYY'), 'L' FROM DUAL UNION ALL "
             "SELECT 4, 101, TO_DATE('05/02/2026', 'DD/MM/YYYY'), 'B' FROM DUAL"),
         kClientBlocked, K::Error, "", "DBEdit1", "TabDados"},
        {"19 notified inactive", Set("CODIGO_NOTIFICADO", 102), OrderParties()[1].inactiveMessage, K::Error, "",
         "DBEdit1", "TabDados"},
        {"20 consignee inactive", Set("CODIGO_CONSIGNATARIO", 102), OrderParties()[2].inactiveMessage, K::Error, "",
         "DBEdit1", "TabDados"},
        {"21 forwarding agent inactive", Set("CODIGO_DESPACHANTE", 302), OrderParties()[3].inactiveMessage, K::Error,
         "", "DBEdit1", "TabDados"},
        {"21 forwarding agent unknown", Set("CODIGO_DESPACHANTE", 777),
         PartyNotRegisteredMessage(OrderParties()[3], "777"), K::Error, "", "DBEdit1", "TabDados"},
        {"22 agent inactive", Set("CODIGO_AGENTE", 502), OrderParties()[4].inactiveMessage, K::Error, "", "DBEdit1",
         "TabDados"},
        {"24 proforma of an order in production",
         Both(Sql("INSERT INTO QUELM_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA) "
                  "VALUES (9, 1, 1)"),
              Set("NUMERO_PROFORMA", "P-SEMEMP")),
         kProformaProduction, K::Warning, "", "DBEdit1", "TabDados"},
        {"25 proforma required", Set("NUMERO_PROFORMA", Variant::null()), kProformaRequired, K::Error, "", "DBEdit1",
         "TabDados"},
        {"27 buyer required", Both(Page("TabProdutos"), Set("CODIGO_COMPRADOR", Variant::null())),
         kBuyerRequired, K::Warning, "", "dbeComprador", "TabDados"},
    };
}

// An ASSERT inside the lambda returns from the lambda alone, so after such a failure the loop
// still makes the database check and goes on to the next case. The trace tells which case failed.
TEST_F(OrderValidation, TheFirstFailingRuleRefusesWithItsMessageBoxAndFocus) {
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.rule);
        // The cases share one database, so the order has to be made valid again each time. Case 11
        // deletes the production companies and case 18 blocks the importer; left in place, either
        // would stop the later cases at the wrong rule.
        prepareValidOrder();
        services().messages.clear();
        // The reply must be waiting before the save shows its box. The first slot holds the button
        // to press and is empty here, because a refusal asks no question.
        services().messages.queue({std::nullopt, c.message, 0});
        withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            c.arrange(detail);
            // Read after the arrangement, since the description cases have just set it to null.
            // What must survive the refusal is this edited value, not the stored one.
            const Variant typed = detail.orderField("DESCRICAO").value();
            EXPECT_FALSE(save(detail));
            // The count is asserted first because the next line indexes the list. It also proves
            // that checking stops at the first broken rule instead of showing one box after
            // another.
            ASSERT_EQ(services().messages.shown().size(), 1u);
            const ui::MessageBox& box = services().messages.shown()[0];
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(box.kind, c.kind);
            EXPECT_EQ(box.caption, c.caption);
            ASSERT_NE(detail.activeControl(), nullptr);
            EXPECT_EQ(detail.activeControl()->name(), c.focused);
            EXPECT_EQ(detail.PageControl1.activePage()->name(), c.page);
            // Still in edit with what was typed; the form stays open.
            EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);
            EXPECT_TRUE(ui::sameValue(detail.orderField("DESCRICAO").value(), typed));
            EXPECT_EQ(detail.modalResult(), ui::ModalResult::None);
        });
        // Read from the database once the callback is over. In the cases that clear DESCRICAO, a
        // save that wrote in spite of its refusal would show here.
        EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").toString(),
                  "CHINA CONTRAFILE");
    }
}

// The proforma number is the exception to keeping what was typed: when the order already has a
// production item, the refusal puts the earlier number back in the field.
TEST_F(OrderValidation, AProformaChangeRefusedForProductionKeepsThePreviousNumber) {
    prepareValidOrder();
    database().session().execute(
        "INSERT INTO QUELM_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, ID_ORDEM_VENDA) VALUES (9, 1, 1)");
    services().messages.queue({std::nullopt, std::string(kProformaProduction), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.orderField("NUMERO_PROFORMA").setAsString("P-SEMEMP");
        EXPECT_FALSE(save(detail));
        EXPECT_EQ(detail.orderField("NUMERO_PROFORMA").asString(), "P-OK");
    });
}

// Codes typed on the form must reach the order row as the keys of the records they name. The
// callback checks the two description fields while the form exists; the keys are then read from
// the database.
TEST_F(OrderValidation, AValidSaveCompletesTheDerivedColumns) {
    prepareValidOrder();
    // The preferred contract is found by number, bank and company together. Contract 7 matches
    // 000123, bank 341 and the order's company 1, so 7 is the key expected below.
    database().session().execute(
        "INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_BANCO, CODIGO_EMPRESA) "
        "VALUES (7, '000123', 341, 1)");
    // The same number in another company is not the order's.
    database().session().execute(
        "INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_BANCO, CODIGO_EMPRESA) "
        "VALUES (6, '000123', 341, 3)");
    // A release after the blocking leaves the client free.
    database().session().execute(
        "INSERT INTO QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
        "VALUES (1, 101, TO_DATE('01/02/2026', 'DD/MM/YYYY'), 'B')");
    // Same client and same date as the row before, so the date cannot decide between them. The
    // higher key, 2 with 'L', wins over 1 with 'B', the mirror image of refusal case 18.
    database().session().execute(
        "INSERT INTO QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, CODIGO_CLIENTE, DATA, TIPO) "
        "VALUES (2, 101, TO_DATE('01/02/2026', 'DD/MM/YYYY'), 'L')");
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        Set("CODIGO_PAIS", 1589)(detail);
        Set("CODIGO_INCOTERMS", "CFR")(detail);
        Set("CODIGO_FORMA_PAGAMENTO", "CAD")(detail);
        Set("NUMERO_CONTRATO_PREFERENCIA", "000123")(detail);
        Set("CODIGO_BANCO_PREFERENCIA", 341)(detail);
        Set("TIPO_CONSIGNATARIO", "O")(detail);
        Set("TIPO_COMISSAO", "P")(detail);
        Set("SHIP_ANO_FINAL", 2024)(detail);  // no start year: passes
        EXPECT_TRUE(save(detail));
        // These texts come from the one-letter codes set above, 'O' for the consignee type and 'P'
        // for the commission type.
        EXPECT_EQ(detail.orderField("DESCRICAO_TIPO_CONSIGNATARIO").asString(), "Ao Portador");
        EXPECT_EQ(detail.orderField("DESCRICAO_TIPO_COMISSAO").asString(), "Pago em Território Nacional");
    });
    auto column = [&](const char* name) {
        return database().value(std::string("SELECT ") + name + " FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1");
    };
    // Country 1589 is stored as key 3, CFR as 2 and CAD as 1. ID_PROFORMA 1 belongs to P-OK, the
    // number the prepared order already carries, so it is completed without having been typed
    // here.
    EXPECT_EQ(column("PAIS_DESTINO").toInt64(), 3);
    EXPECT_EQ(column("ID_INCOTERMS").toInt64(), 2);
    EXPECT_EQ(column("ID_FORMA_PAGAMENTO_EXPORTACAO").toInt64(), 1);
    EXPECT_EQ(column("ID_CONTRATO_CAMBIO_PREFERENCIA").toInt64(), 7);
    EXPECT_EQ(column("ID_PROFORMA").toInt64(), 1);
    EXPECT_EQ(column("SHIP_ANO_FINAL").toInt64(), 2024);

    // A number of blanks clears the preferred contract without a lookup; a
    // description of blanks is a description; weeks may run into the next year.
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Bank 999 makes the point: were the blank number looked up, a contract of that bank would
        // have to exist. The save passes and the key 7 left by the first save is replaced by null.
        Set("NUMERO_CONTRATO_PREFERENCIA", "   ")(detail);
        Set("CODIGO_BANCO_PREFERENCIA", 999)(detail);
        Set("DESCRICAO", "   ")(detail);
        // Week 2 is below week 50, but the end year 2025 is after 2024, so the weeks are not
        // compared as they are in refusal case 16, where both years are equal.
        Set("SHIP_ANO_INICIO", 2024)(detail);
        Set("SHIP_SEMANA_INICIO", 50)(detail);
        Set("SHIP_ANO_FINAL", 2025)(detail);
        Set("SHIP_SEMANA_FINAL", 2)(detail);
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_TRUE(column("ID_CONTRATO_CAMBIO_PREFERENCIA").isNull());
    EXPECT_EQ(column("DESCRICAO").toString(), "   ");
    EXPECT_EQ(column("SHIP_SEMANA_FINAL").toInt64(), 2);
}

TEST_F(OrderValidation, OneProductionCompanyReceivesTheOrderedVolumeAndTwoOnlyWarn) {
    prepareValidOrder();  // company 2 produces; company 1's old distribution row is gone
    // Nothing is edited here, yet the save distributes the production: the one producing company
    // gets the ordered 1000 of product 1 and 500 of product 2.
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) { EXPECT_TRUE(save(detail)); });
    auto distributed = [&](int company, int product) {
        return database().value(
            "SELECT QUANTIDADE FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 "
            "AND CODIGO_EMPRESA = :E AND SEQUENCIAL_PRODUTO = :P",
            {{"E", Variant(company)}, {"P", Variant(product)}});
    };
    EXPECT_DOUBLE_EQ(distributed(2, 1).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(distributed(2, 2).toDouble(), 500);
    EXPECT_TRUE(services().messages.shown().empty());

    // With a second company nothing is redistributed; unequal totals warn
    // and the save goes on.
    database().session().execute(
        "INSERT INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, "
        "CODIGO_EMPRESA) VALUES (9002, 1, 1)");
    // The order now asks for 1200 of product 1 while 1000 stays distributed. This gap is what
    // brings up the reminder on the next save.
    database().session().execute(
        "UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET QUANTIDADE = 1200 WHERE ID_ORDEM_VENDA_ITEM = 1");
    services().messages.queue({std::nullopt, std::string(kAdjustDistribution), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        Set("DESCRICAO", "CHINA REVISTA")(detail);
        EXPECT_TRUE(save(detail));
    });
    // The first save showed nothing, so the one box counted here belongs to the second save,
    // without clearing the list in between.
    ASSERT_EQ(services().messages.shown().size(), 1u);
    EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Information);
    // Still 1000 and not 1200, which shows that a second company stops the automatic distribution.
    // The changed description shows that the reminder did not stop the save.
    EXPECT_DOUBLE_EQ(distributed(2, 1).toDouble(), 1000);
    EXPECT_EQ(database().value("SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").toString(),
              "CHINA REVISTA");
}

// Both answers let the save succeed. Yes stores the new proforma's key 5 and its items; No goes
// back to key 1 and leaves the items as they were.
TEST_F(OrderValidation, AChangedProformaReplacesTheItemsOnYesAndIsUndoneOnNo) {
    auto items = [&] {
        return rows(
            "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE FROM QUELM_VEN.ORDEM_VENDA_ITEM "
            "WHERE ID_ORDEM_VENDA = 1 ORDER BY SEQUENCIAL_PRODUTO");
    };
    // Taken once, ahead of both rounds. No comes first and must leave this same text; it also pins
    // down what the Yes round replaces.
    const std::string before = items();
    for (ui::MessageButton answer : {ui::MessageButton::No, ui::MessageButton::Yes}) {
        SCOPED_TRACE(ui::buttonName(answer));
        prepareValidOrder();
        services().messages.clear();
        services().messages.queue({answer, std::string(kProformaChanged), 0});
        withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            Set("NUMERO_PROFORMA", "P-SEMEMP")(detail);
            EXPECT_TRUE(save(detail));
        });
        EXPECT_EQ(services().messages.shown().size(), 1u);
        const bool yes = answer == ui::MessageButton::Yes;
        EXPECT_EQ(database().value("SELECT ID_PROFORMA FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1").toInt64(),
                  yes ? 5 : 1);
        // P-OK's products (1 and 2) leave; P-SEMEMP's product 1 comes with
        // 10 t as 10000 kg at 5000 a ton.
        EXPECT_EQ(items(), yes ? "1:10000:5:P;" : before);
    }
}

}  // namespace
}  // namespace quelm::export_order::testing_support
