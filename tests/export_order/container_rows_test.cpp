// The rules of the order detail's container rows: the containers and their
// products with their computed columns, the defaults and checks of a
// container, what follows its write (the sea-freight apportionment, the
// products of a storage remittance note, the invoice's totals) as one unit,
// also inside the order's save, and the move and copy commands.
#include <sqlite3.h>

#include "export_order/container_statements.h"
#include "foundation/forms/record_editor_commands.h"
#include "host/host_programs.h"
#include "order_save_support.h"
#include "platform/sql/session_impl.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

constexpr int kInvoice = 9010;   // order 1's invoice, rate 5, with container 10
constexpr int kContainer = 10;   // stuffed locally, sales order 900, two products
constexpr int kLocalContainer = 11;  // stuffed locally, no products
constexpr int kNote = 50;        // the storage remittance note of order 1

// Both texts are compared whole with the box that comes up, so the double blank after "Atenção!"
// below and the blank at the end of this one are part of what the tests check.
const char* kWarehouseFieldsRequired =
    "Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão "
    "preenchidos! ";
const char* kNegotiatedExchange =
    "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, verifique!";

// Every test starts from the data of prepare() and works on the order's detail form through
// withOrder(), or through a workspace script where the buttons matter. The stored rows are then
// read back with SQL, so a value that only the form shows does not pass as written.
class ContainerRows : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepare();
    }
    // One test puts a spy in place of a host program, and that spy refers to a vector local to the
    // test. Registering the real programs again here keeps the spy from outliving the vector if
    // the test ends before its own restore.
    void TearDown() override {
        host::registerHostPrograms();
        OrderSaveTest::TearDown();
    }

    // Order 1 valid with invoice 10/24 (rate 5) holding container 10, stuffed
    // locally, of sales order 900 (load list 70 with plate ABC1D23, carrier 1
    // and driver JOSE DA SILVA) with a weight product (100 kg ordered, 99,999
    // shipped, at 10, freight 0,5) and a unit product (10 at 2,5, none
    // shipped), sales order 900 invoiced by note 5001 (5.124,50); container
    // 11 stuffed locally without products. Warehouse 1, carriers 1 (active),
    // 2 (inactive) and 3 (without entity). Remittance 1 of order 1 sent by
    // sales order 950 (note 50, number 7001) to company 3's storage: product
    // 1 (40 units, 1.000,5 kg; 45 sent) and product 2 (20 units, 480 kg; 22
    // sent).
    void prepare() {
        // The sea-freight test calls prepare() again after SetUp() did, once per pair of switches.
        // The fixed ids below therefore count on this call to leave the tables without the rows of
        // the earlier run.
        prepareValidOrder();
        // The work is in the loop's condition: each check draws a number until one of at least 100
        // comes out. Ids drawn later by the form then lie above the fixed ones used here (1, 2,
        // 10, 11), and a test can tell a drawn id by its size. A sequence already past 100 loses
        // just one number.
        for (const char* sequence : {"QUELM_VEN.SQ_CONTAINER", "QUELM_VEN.SQ_CONTAINER_PRODUTO"})
            while (database().value(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL").toInt64() < 100) {
            }
        sql::Session& s = database().session();
        // The sea-freight switch starts off, so a container post apportions nothing unless a test
        // calls setParameters() afterwards. Both masks are stored with a blank at the end, which
        // the formats test follows into the fields' edit masks.
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = 0, "
                  "MASCARA_NUMERO_CONTAINER = 'AAAA 999999-9;1; ', MASCARA_NUMERO_RE = '99/9999999-999 ' "
                  "WHERE CODIGO_EMPRESA = 1");
        // The rate of 5 matters once the sales order has no output notes: the national value is
        // then the sale value times this rate.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kInvoice}, {"NUMERO_INVOICE", "10/24"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "M"}, {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        insertRow(s, "QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 1}, {"NOME", "ARMAZEM SANTOS"}});
        // Carriers 2 and 3 each fail a different check of the container's post, and carrier 1
        // passes them. Code 77 is left out on purpose of the list, for the case of a carrier that
        // is not registered.
        const struct { int code; const char* name; Variant entity; } carriers[] = {
            {1, "RODOVIARIO ALFA", Variant(1)}, {2, "RODOVIARIO INATIVO", Variant(2)},
            {3, "RODOVIARIO SEM ENTIDADE", Variant::null()}};
        for (const auto& c : carriers)
            insertRow(s, "QUELM_VEN.TRANSPORTADORA",
                      {{"SEQUENCIAL_TRANSPORTADORA", c.code}, {"RAZAO_SOCIAL", c.name}, {"ID_ENTIDADE", c.entity}});
        insertRow(s, "QUELM_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 7}, {"NOME", "JOSE DA SILVA"}, {"MOTORISTA", 1}});
        // Container 10 carries no plate, carrier or driver of its own. What the grid shows for
        // them has to come from this load list, reached through sales order 900, and from the
        // carrier and driver it points to.
        insertRow(s, "QUELM_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", 70}, {"PLACA_VEICULO", "ABC1D23"},
                                            {"PLACA_CARRETA", "XYZ9K87"}, {"SEQUENCIAL_TRANSPORTADORA", 1},
                                            {"CODIGO_MOTORISTA", 7}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 900}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"},
                                          {"SEQUENCIAL_ROMANEIO", 70}});
        // The freight of 80 is not what the products hold: theirs adds up to 0,5 x 100 = 50,
        // product 2 having none. The sea-freight test tells by that 50 that nothing was
        // apportioned.
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", kContainer}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "MSKU 100200-3"},
                   {"SITUACAO", "F"}, {"SEQUENCIAL_PEDIDO", 900}, {"VALOR_FRETE", 80.0}, {"TIPO_ESTUFAGEM", "L"},
                   {"CAMBIO", "M"}, {"LACRE", "L-1"}});
        // Without a sales order this container has no notes, lots or listed products, and without
        // a seal or remittance note its stored row reads "L::" until a post succeeds. The failed
        // fill is checked against exactly that.
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", kLocalContainer}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "MSKU 100300-1"},
                   {"TIPO_ESTUFAGEM", "L"}, {"CAMBIO", "M"}});
        // The third decimal of the weight separates two computations. The product row's total uses
        // 99,999 x 10 = 999,99, while the invoice's sale value cuts the weight to 99,99 and counts
        // 999,90; rounding to two decimals would give 1.000,00 instead.
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 100.0},
                   {"PESO_EXPEDIDO", 99.999}, {"VALOR", 10.0}, {"VALOR_FRETE", 0.5}, {"SEQUENCIA_EMBARQUE", 1}});
        // Neither a shipped quantity nor a shipped weight is set, so the total has to fall back on
        // the ordered quantity: 10 x 2,5 = 25.
        insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", 2}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PRODUTO", 2}, {"TIPO_UNIDADE", "U"}, {"QUANTIDADE", 10.0}, {"VALOR", 2.5},
                   {"SEQUENCIA_EMBARQUE", 2}});
        // 5.124,50 is also the sale value of 1.024,90 at rate 5, so with this note alone the two
        // ways to the national value agree. The totals test adds a second note to keep them apart.
        insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"NOTA_SAIDA", 5001}, {"CODIGO_EMPRESA", 1},
                                              {"SEQUENCIAL_PEDIDO", 900}, {"VALOR_TOTAL", 5124.5}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 950}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", kNote}, {"NOTA_SAIDA", 7001},
                                              {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PEDIDO", 950}});
        // The note says 40 units where the remittance item below says 45 (and 20 against 22 for
        // product 2). The fill test can thus see which of the two each column of the new product
        // was taken from.
        insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", 1}, {"SEQUENCIAL_NOTA_SAIDA", kNote}, {"SEQUENCIAL_PRODUTO", 1},
                   {"TIPO_UNIDADE_MEDIDA", "P"}, {"QUANTIDADE", 40.0}, {"PESO", 1000.5}});
        insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", 2}, {"SEQUENCIAL_NOTA_SAIDA", kNote}, {"SEQUENCIAL_PRODUTO", 2},
                   {"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 20.0}, {"PESO", 480.0}});
        insertRow(s, "QUELM_VEN.REMESSA_ARMAZENAGEM",
                  {{"ID_REMESSA_ARMAZENAGEM", 1}, {"ID_ORDEM_VENDA", kChinaOrder}, {"SEQUENCIAL_PEDIDO", 950},
                   {"CODIGO_EMPRESA_ARMAZENAGEM", 3}, {"ID_ARMAZEM_EXPORTACAO", 1}});
        insertRow(s, "QUELM_VEN.REMESSA_ARMAZENAGEM_ITEM",
                  {{"ID_REMESSA_ARMAZENAGEM_ITEM", 1}, {"ID_REMESSA_ARMAZENAGEM", 1}, {"SEQUENCIAL_PRODUTO", 1},
                   {"QUANTIDADE", 45.0}});
        insertRow(s, "QUELM_VEN.REMESSA_ARMAZENAGEM_ITEM",
                  {{"ID_REMESSA_ARMAZENAGEM_ITEM", 2}, {"ID_REMESSA_ARMAZENAGEM", 1}, {"SEQUENCIAL_PRODUTO", 2},
                   {"QUANTIDADE", 22.0}});
        // Both prices are set relative to each item's own unit price, so an item at 8 gets a FOB
        // price of 7,5 and one at 7 gets 6,5. The fill test expects these figures in the products
        // it creates.
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET VALOR_UNITARIO_FOB = VALOR_UNITARIO - 0.5, VALOR_FRETE = 0.5 "
                  "WHERE ID_ORDEM_VENDA = 1");
    }

    // Opens order 1 in the detail form and hands it to the body. Data that the form's queries
    // should show has to be inserted before this call, or the body must ask for a recalculation
    // itself.
    void withOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            // A failed ASSERT returns from this lambda, so the body does not run against a closed
            // query.
            ASSERT_TRUE(detail.Q_Container.active());
            body(detail);
            // A body may end with a row still open: the defaults test never posts the one it
            // appends, and a failed ASSERT in a body returns to this point too. The open edit is
            // dropped here so that it does not stay behind in the form.
            if (detail.Q_Container.isEditing()) detail.Q_Container.cancel();
        });
    }

    // Sets both switches of company 1 together. It has to come after prepare(), which turns the
    // sea-freight switch off again; the callers also do it before they open the form.
    void setParameters(int seaFreight, int fobBase) {
        database().session().execute(
            "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ATIVA_CALCULO_FRETE_MARITIMO = :a, UTILIZA_VALOR_BASE_FOB = :f "
            "WHERE CODIGO_EMPRESA = 1",
            {{"a", seaFreight}, {"f", fobBase}});
    }

    // The invoice row's sale, national and freight values as shown.
    std::string shownTotals(TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& invoice = detail.Q_Invoice;
        // Display texts are joined, not numbers, so a comparison also covers the decimals and
        // separators of the columns, as in "1.024,90 6.124,50 50,00".
        return invoice.fieldByName("VALOR_MOEDA_VENDA").displayText() + " " +
               invoice.fieldByName("VALOR_MOEDA_NACIONAL").displayText() + " " +
               invoice.fieldByName("VALOR_FRETE").displayText();
    }

    // Fails the inserts of container products after the first of a container.
    void failSecondProductInsert() {
        // The trigger counts the rows the container already has: the first insert finds 0 and
        // passes, the second finds 1 and aborts. It suits only a container that starts without
        // products. SQLite's ABORT undoes the failing statement alone and leaves earlier ones
        // standing, so if the first product is gone afterwards, the code under test rolled it
        // back. Being temporary, the trigger exists on this connection only, hence the session's
        // own handle.
        ASSERT_EQ(sqlite3_exec(database().session().impl().db,
                               "CREATE TEMP TRIGGER falha_produto BEFORE INSERT ON main.\"QUELM_VEN.CONTAINER_PRODUTO\" "
                               "WHEN (SELECT COUNT(*) FROM main.\"QUELM_VEN.CONTAINER_PRODUTO\" "
                               "       WHERE ID_CONTAINER = NEW.ID_CONTAINER) >= 1 "
                               "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    // Has to run as soon as the post under test is over, since the trigger would refuse the second
    // product of any container on this connection. The result is ignored: there is nothing to drop
    // if the creation failed.
    void dropTrigger() {
        sqlite3_exec(database().session().impl().db, "DROP TRIGGER falha_produto", nullptr, nullptr, nullptr);
    }

    // The list grows over a whole test, so callers compare its size before and after a step
    // instead of expecting it to be empty.
    std::vector<ui::MessageBox> boxes() { return services().messages.shown(); }
};

TEST_F(ContainerRows, TheContainersComeWithTheirComputedColumnsFormatsAndMasks) {
    sql::Session& s = database().session();
    insertRow(s, "QUELM_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 1}, {"NUMERO_TITULO", "ADT-1"},
                                            {"DATA_BAIXA", day(2026, 3, 2)}, {"VALOR", 900.0}});
    insertRow(s, "QUELM_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 2}, {"NUMERO_TITULO", "FRT-7"},
                                            {"DATA_VENCIMENTO", day(2026, 4, 15)}, {"VALOR", 80.0}});
    // The two payments add up to 900,25 while the title itself says 900,00. The closing value
    // expected below is 900,25, which shows that it sums the payments and does not read the
    // title's value.
    insertRow(s, "QUELM_FIN.PAGAMENTO_TITULO_PAGAR",
              {{"ID_PAGAMENTO_TITULO_PAGAR", 1}, {"SEQUENCIAL_TITULO_PAGAR", 1}, {"VALOR", 600.0}});
    insertRow(s, "QUELM_FIN.PAGAMENTO_TITULO_PAGAR",
              {{"ID_PAGAMENTO_TITULO_PAGAR", 2}, {"SEQUENCIAL_TITULO_PAGAR", 1}, {"VALOR", 300.25}});
    // The two titles feed different columns: the advance gives the closing date (its settlement on
    // 2 March) and the closing value, the freight title gives the title number. Swapping them
    // would show ADT-1 where FRT-7 is expected.
    s.execute("UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_TITULO_ADIANTAMENTO = 1, TITULO_PAGAR_FRETE = 2, "
              "SITUACAO = 'D' WHERE ID_CONTAINER = 10");
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
              {{"SEQUENCIAL_ITEM_PEDIDO", 1}, {"SEQUENCIAL_PEDIDO", 900}, {"SEQUENCIAL_PRODUTO", 1}});
    // Two lots on a single item: INICIOU_EXPEDICAO is expected to be 2, so despite its yes-or-no
    // name it is a count, and it counts lots rather than items.
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE", {{"ID_ITEM_PEDIDO_LOTE", 1}, {"SEQUENCIAL_ITEM_PEDIDO", 1}});
    insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE", {{"ID_ITEM_PEDIDO_LOTE", 2}, {"SEQUENCIAL_ITEM_PEDIDO", 1}});
    // A second note of the same sales order, to have the note column list both numbers in one row
    // instead of doubling the container.
    insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 2}, {"NOTA_SAIDA", 5002}, {"CODIGO_EMPRESA", 1},
                                          {"SEQUENCIAL_PEDIDO", 900}, {"VALOR_TOTAL", 1000.0}});
    // The container came back and sales order 960 invoiced it again (its
    // cancelled note does not count).
    insertRow(s, "QUELM_VEN.BOLETIM_OCORRENCIA_DEV", {{"ID_BOLETIM_OCORRENCIA_DEV", 1}, {"SEQUENCIAL_PEDIDO", 900}});
    insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 960}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
    // This link leads from sales order 900, through its bulletin, to sales order 960. Without it
    // the re-invoicing columns would have nothing to show.
    insertRow(s, "QUELM_VEN.BOLETIM_PEDIDO_REFATURADO", {{"ID_BOLETIM_OCORRENCIA_DEV", 1}, {"SEQUENCIAL_PEDIDO", 960}});
    insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 3}, {"NOTA_SAIDA", 6000}, {"CODIGO_EMPRESA", 1},
                                          {"SEQUENCIAL_PEDIDO", 960}, {"SITUACAO", "C"}});
    insertRow(s, "QUELM_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 4}, {"NOTA_SAIDA", 6001}, {"CODIGO_EMPRESA", 1},
                                          {"SEQUENCIAL_PEDIDO", 960}});
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& container = detail.Q_Container;
        // Still two rows, although container 10 now has two notes, two lots, two payments and a
        // re-invoicing order with two notes. A join that multiplied rows would show up here.
        ASSERT_EQ(container.recordCount(), 2);
        ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(kContainer)));
        // Reads whichever row is current at the time of the call, so every group of checks needs
        // its locate() first.
        auto text = [&](const char* field) { return container.fieldByName(field).asString(); };
        EXPECT_EQ(text("DESC_TIPO_ESTUFAGEM"), "Local");
        EXPECT_EQ(text("DESCRICAO_SITUACAO"), "Devolvido");
        EXPECT_EQ(text("NUMERO_NOTA"), "5001, 5002");
        EXPECT_EQ(text("INICIOU_EXPEDICAO"), "2");
        EXPECT_EQ(text("PLACA_VEICULO_CONTAINER"), "ABC1D23");
        EXPECT_EQ(text("RAZAO_TRANSPORTADORA_CONTAINER"), "RODOVIARIO ALFA");
        EXPECT_EQ(text("MOTORISTA"), "JOSE DA SILVA");
        EXPECT_EQ(text("PLACA_CARRETA"), "XYZ9K87");
        // The container stores no transport mode; the "M" is that of its invoice.
        EXPECT_EQ(text("MODO_TRANSPORTE"), "M");
        EXPECT_EQ(text("NUMERO_TITULO"), "FRT-7");
        EXPECT_EQ(text("PEDIDO_REFATURAMENTO"), "960");
        EXPECT_EQ(text("NOTA_REFATURAMENTO"), "6001");
        EXPECT_EQ(container.fieldByName("DATA_FECHAMENTO").asDateTime(), day(2026, 3, 2).toDateTime());
        EXPECT_EQ(container.fieldByName("VALOR_FECHAMENTO").displayText(), "900,25");
        // The container's freight is shown with three decimals, unlike the closing value above and
        // the invoice's freight, which have two.
        EXPECT_EQ(container.fieldByName("VALOR_FRETE").displayText(), "80,000");
        // A mask without options gets ";0" added and keeps its inner blank: "99/9999999-999 "
        // becomes "99/9999999-999 ;0". The container number's mask brings its own options, so only
        // the blank at its end goes.
        EXPECT_EQ(container.fieldByName("NUMERO_RE").editMask, "99/9999999-999 ;0");
        EXPECT_EQ(container.fieldByName("NUMERO_CONTAINER").editMask, "AAAA 999999-9;1;");
        ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(kLocalContainer)));
        EXPECT_EQ(text("DESCRICAO_SITUACAO"), "Aberto");
        // Without a sales order the note and re-invoicing columns are null, not empty texts, while
        // the count of lots further down is 0.
        EXPECT_TRUE(container.fieldByName("NUMERO_NOTA").isNull());
        EXPECT_TRUE(container.fieldByName("PEDIDO_REFATURAMENTO").isNull());
        EXPECT_EQ(text("INICIOU_EXPEDICAO"), "0");
    });
}

// For a row of the sales order's company the shipped figures are net of
// what other companies transferred; only containers with a sales order list
// their products.
TEST_F(ContainerRows, TheProductsOfTheSalesOrdersCompanyAreNetOfTransfers) {
    sql::Session& s = database().session();
    s.execute("UPDATE QUELM_VEN.CONTAINER_PRODUTO SET QUANTIDADE_EXPEDIDO = 8, PESO_EXPEDIDO = 99.999, "
              "PESO_BRUTO_EXPEDIDO = 104.5, VALOR_UNITARIO_FOB = 9.5 WHERE ID_CONTAINER_PRODUTO = 1");
    // Company 3 ships the same product in the same container, so its 3 units, 25,5 kg and 27 kg
    // gross are what row 1 has to be reduced by. The transfer discount of 1 brings the price to 9
    // for the transfer total: 25,5 x 9 = 229,5.
    insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
              {{"ID_CONTAINER_PRODUTO", 3}, {"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", 3},
               {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", 30.0}, {"QUANTIDADE_EXPEDIDO", 3.0},
               {"PESO_EXPEDIDO", 25.5}, {"PESO_BRUTO_EXPEDIDO", 27.0}, {"VALOR", 10.0},
               {"VALOR_DESCONTO_TRANSFERENCIA", 1.0}, {"SEQUENCIA_EMBARQUE", 1}});
    // This row belongs to a container without a sales order and must stay out of the list, which
    // is why three products are expected of the four stored.
    insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
              {{"ID_CONTAINER_PRODUTO", 4}, {"ID_CONTAINER", kLocalContainer}, {"CODIGO_EMPRESA", 1},
               {"SEQUENCIAL_PRODUTO", 1}, {"QUANTIDADE", 5.0}});
    // The criterion is kept per container, company and product. Row 3 therefore shows "Sim" and
    // row 1 "Não", although both are product 1.
    insertRow(s, "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
              {{"ID_CONTAINER", kContainer}, {"CODIGO_EMPRESA", 3}, {"SEQUENCIAL_PRODUTO", 1}});
    s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET TIPO_TRANSFERENCIA = 'F' WHERE CODIGO_EMPRESA = 1");
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& products = detail.Q_ContainerProduto;
        ASSERT_EQ(products.recordCount(), 3);
        // Builds one text per row from the shown columns, each closed by a bar, so a null column
        // leaves nothing between two bars. The lambda returns a value, and ASSERT works only in
        // functions returning void, hence the EXPECT on the locate.
        auto row = [&](int id) {
            EXPECT_TRUE(products.locate("ID_CONTAINER_PRODUTO", Variant(id)));
            std::string text;
            for (const char* field : {"TIPO_EXPEDICAO", "QUANTIDADE_EXPEDIDO", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO",
                                      "CRITERIOS", "DESCRICAO_TIPO_UNIDADE", "VALOR_TOTAL", "VALOR_TOTAL_FOB",
                                      "VALOR_TOTAL_TRANSFERENCIA"})
                text += products.fieldByName(field).displayText() + "|";
            return text;
        };
        // 8 - 3 units, 99,999 - 25,5 kg, 104,5 - 27 kg gross; totals on the
        // stored weight (the grid shows the sale and FOB totals with 3 decimals).
        EXPECT_EQ(row(1), "FATURAMENTO|5|74,499|77,500|Não|Peso|999,990|949,990|999,99|");
        // Without a FOB price, no FOB total.
        EXPECT_EQ(row(3), "TRANSFERENCIA|3|25,500|27,000|Sim|Peso|255,000||229,5|");
        // Nothing shipped: the ordered quantity.
        EXPECT_EQ(row(2), "FATURAMENTO||||Não|Unidade|25,000||25|");
        EXPECT_TRUE(detail.DTVContainerProduto.findColumn("DTVContainerProdutoSEQUENCIA_EMBARQUE")->visible());
        // The product level edits its rows (written through, see container_product_grid_test).
        EXPECT_TRUE(detail.DTVContainerProduto.editing());
    });
    // The products' update object holds statements that fit the schema.
    for (const std::string& statement :
         {ContainerProductInsertSql(), ContainerProductModifySql(), ContainerProductDeleteSql()})
        EXPECT_NO_THROW(database().session().prepare(statement)) << statement;
}

TEST_F(ContainerRows, ANewContainerGetsItsDefaultsAndTheCurrentInvoice) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& container = detail.Q_Container;
        // The defaults are set by the append itself; nothing is typed or posted before they are
        // read.
        container.append();
        EXPECT_EQ(container.fieldByName("ID_INVOICE").asInteger(), kInvoice);
        // The id is there before the post, drawn from the sequence that prepare() moved to 100.
        // Products can thus refer to the container as soon as it is written.
        EXPECT_GE(container.fieldByName("ID_CONTAINER").asInteger(), 100);
        EXPECT_EQ(container.fieldByName("TIPO_ESTUFAGEM").asString(), "L");
        EXPECT_EQ(container.fieldByName("DESC_TIPO_ESTUFAGEM").asString(), "Local");
        EXPECT_EQ(container.fieldByName("CAMBIO").asString(), "M");
        // Null is tested apart from the value, since a 0 read as a float would not prove that a 0
        // was set. The post checks build on these zeros: a negotiated exchange with an untouched
        // rate is refused for its rate of 0.
        for (const char* field : {"VALOR_TAXA_CAMBIO", "VALOR_PREVISTO", "VALOR_ADIANTAMENTO", "INICIOU_EXPEDICAO",
                                  "SD_RE_DIFERENTE_INVOICE", "VALOR_FRETE", "VALOR_SEGURO",
                                  "DESTACA_FRETE_SEGURO_NOTA", "FATURAMENTO_ANTECIPADO", "EXPORTACAO_INDIRETA"}) {
            EXPECT_FALSE(container.fieldByName(field).isNull()) << field;
            EXPECT_EQ(container.fieldByName(field).asFloat(), 0.0) << field;
        }
    });
}

// Each case starts a new container, fills it and posts it: refused with the
// message in a box of that kind, the row staying in insert state with what
// was typed, or accepted and written at once.
TEST_F(ContainerRows, TheChecksOfAContainerBeforeItsPost) {
    const std::string notRegistered = "Atenção! O Transportadora de código 77 não está cadastrado no Sistema. Verifique! ";
    struct Case {
        const char* name;
        // Set in this order after the append. The order matters for refused cases, because the
        // last pair is the one read back to see that the typed values are still there.
        std::vector<std::pair<const char*, Variant>> values;
        std::string message;  // empty: accepted
        ui::MessageKind kind;
        // Read for accepted cases only; refused ones leave it null, as nothing is written for
        // them.
        const char* stored;   // TIPO_ESTUFAGEM written
    };
    const Variant today = day(2026, 3, 10);
    // A case names only what differs from the defaults of a new container (local, exchange "M",
    // zeros). The stuffing type is set through its description, and the stored code follows from
    // it: "Ambos" is written as "A". The first case carries the inactive carrier 2 and is still
    // accepted, so for local stuffing the carrier is cleared and not checked.
    const Case cases[] = {
        {"local clears the warehouse fields",
         {{"ID_ARMAZEM_EXPORTACAO", 1}, {"DESCRICAO_ARMAZEM", "ARMAZEM SANTOS"}, {"SEQUENCIAL_NOTA_REMESSA", kNote},
          {"NOTA_SAIDA", 7001}, {"SEQUENCIAL_TRANSPORTADORA", 2}, {"RAZAO_SOCIAL_TRANSPORTADORA", "X"},
          {"PLACA_VEICULO", "ABC1D23"}},
         "", ui::MessageKind::None, "L"},
        {"warehouse without seal",
         {{"DESC_TIPO_ESTUFAGEM", "Armazem"}, {"ID_ARMAZEM_EXPORTACAO", 1}, {"SEQUENCIAL_TRANSPORTADORA", 1},
          {"PLACA_VEICULO", "ABC1D23"}},
         kWarehouseFieldsRequired, ui::MessageKind::Error, nullptr},
        {"warehouse without carrier",
         {{"DESC_TIPO_ESTUFAGEM", "Armazem"}, {"ID_ARMAZEM_EXPORTACAO", 1}, {"PLACA_VEICULO", "ABC1D23"},
          {"LACRE", "L-9"}},
         kWarehouseFieldsRequired, ui::MessageKind::Error, nullptr},
        {"both needs no warehouse nor carrier", {{"DESC_TIPO_ESTUFAGEM", "Ambos"}}, "", ui::MessageKind::None, "A"},
        {"indirect export without supplier", {{"EXPORTACAO_INDIRETA", 1}},
         "Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! ",
         ui::MessageKind::Error, nullptr},
        {"inactive carrier", {{"DESC_TIPO_ESTUFAGEM", "Ambos"}, {"SEQUENCIAL_TRANSPORTADORA", 2}},
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
         ui::MessageKind::Error, nullptr},
        {"unknown carrier", {{"DESC_TIPO_ESTUFAGEM", "Ambos"}, {"SEQUENCIAL_TRANSPORTADORA", 77}}, notRegistered,
         ui::MessageKind::Error, nullptr},
        {"carrier without entity", {{"DESC_TIPO_ESTUFAGEM", "Ambos"}, {"SEQUENCIAL_TRANSPORTADORA", 3}},
         "Atenção! Esse Transportadora não possui Entidade no seu cadastro. Verificar o Cadastro de Entidades! ",
         ui::MessageKind::Error, nullptr},
        {"inactive supplier", {{"EXPORTACAO_INDIRETA", 1}, {"CODIGO_FORNECEDOR_IND", 302}},
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         ui::MessageKind::Error, nullptr},
        {"active supplier", {{"EXPORTACAO_INDIRETA", 1}, {"CODIGO_FORNECEDOR_IND", 301}}, "", ui::MessageKind::None,
         "L"},
        {"negotiated with rate 0", {{"CAMBIO", "N"}, {"DATA_TAXA_CAMBIO", today}}, kNegotiatedExchange,
         ui::MessageKind::Warning, nullptr},
        {"negotiated without date", {{"CAMBIO", "N"}, {"VALOR_TAXA_CAMBIO", 5.2}}, kNegotiatedExchange,
         ui::MessageKind::Warning, nullptr},
        {"negotiated with date and rate", {{"CAMBIO", "N"}, {"DATA_TAXA_CAMBIO", today}, {"VALOR_TAXA_CAMBIO", 5.2}},
         "", ui::MessageKind::None, "L"},
        {"index movement needs no date", {{"CAMBIO", "M"}}, "", ui::MessageKind::None, "L"},
    };
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& container = detail.Q_Container;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const size_t shownBefore = boxes().size();
            container.append();
            // Kept before the post, as the stored row is looked up by this id whether the post
            // succeeds or not.
            const Variant id = container.fieldByName("ID_CONTAINER").value();
            for (const auto& [field, value] : c.values) container.fieldByName(field).setValue(value);
            // The answer has to be queued before the post, because the box opens inside it.
            // Accepted cases queue none, and their box count must not change.
            if (!c.message.empty()) services().messages.answer(ui::MessageButton::Ok);
            const bool posted = attempt([&] { container.post(); });
            // Holds for refused cases too: the post is given up after its box without an error
            // text. Text in lastError would mean that something other than the check stopped it.
            EXPECT_TRUE(lastError.empty()) << lastError;
            const auto shown = boxes();
            if (c.message.empty()) {
                EXPECT_TRUE(posted);
                EXPECT_EQ(shown.size(), shownBefore);
                // The columns come joined by colons and each row ends in a semicolon. "L::::;" is
                // thus one row whose warehouse, note, carrier and plate are all null, also in the
                // case that typed them.
                EXPECT_EQ(rows("SELECT TIPO_ESTUFAGEM, ID_ARMAZEM_EXPORTACAO, SEQUENCIAL_NOTA_REMESSA, "
                               "SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = " +
                               id.toString()),
                          std::string(c.stored) + "::::;");
                // Accepted means written by the post itself, with no change left waiting for the
                // order's save.
                EXPECT_FALSE(container.updatesPending());
                continue;
            }
            EXPECT_FALSE(posted);
            // An ASSERT, because the checks after it read the last box and there must be one.
            ASSERT_EQ(shown.size(), shownBefore + 1);
            EXPECT_EQ(shown.back().text, c.message);
            EXPECT_EQ(shown.back().kind, c.kind);
            // The row has to stay open so that the user can correct it and post again without
            // typing everything anew.
            EXPECT_EQ(container.state(), db::DatasetState::Insert);
            EXPECT_EQ(container.fieldByName(c.values.back().first).value().toString(), c.values.back().second.toString());
            EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = " + id.toString()), 0);
            // Drops the refused row before the next case appends its own; otherwise that case
            // would start with the refused one still open.
            container.cancel();
        }
    });
}

// A warehouse container with a remittance note and no products gets, on its
// first post, one product per item of the note: the remittance's quantity,
// the note's shipped quantity and weight, the order item's prices.
TEST_F(ContainerRows, AWarehouseContainerTakesTheProductsOfItsRemittanceNote) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // The products are filled through the container editor's own query, not the one behind the
        // detail's grid, so the editor has to exist even though no dialog is opened here.
        ASSERT_NE(detail.containerEditor, nullptr);
        db::Query& container = detail.Q_Container;
        container.append();
        const Variant id = container.fieldByName("ID_CONTAINER").value();
        for (const auto& [field, value] : std::vector<std::pair<const char*, Variant>>{
                 {"DESC_TIPO_ESTUFAGEM", "Armazem"}, {"ID_ARMAZEM_EXPORTACAO", 1}, {"SEQUENCIAL_TRANSPORTADORA", 1},
                 {"PLACA_VEICULO", "ABC1D23"}, {"LACRE", "L-77"}, {"SEQUENCIAL_NOTA_REMESSA", kNote}})
            container.fieldByName(field).setValue(value);
        ASSERT_TRUE(attempt([&] { container.post(); })) << lastError;
        // For product 1 the row reads: company 3, whose storage it is, 45 from the remittance, 40
        // units and 1.000,5 kg from the note, then 8, 7,5 and 0,5 from the order item. Both
        // products get shipping sequence 1.
        EXPECT_EQ(rows("SELECT CODIGO_EMPRESA, SEQUENCIA_EMBARQUE, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, "
                       "QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, VALOR, VALOR_UNITARIO_FOB, VALOR_FRETE "
                       "FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " + id.toString() +
                       " ORDER BY SEQUENCIAL_PRODUTO"),
                  "3:1:1:P:45:40:1000,5:8:7,5:0,5;3:1:2:U:22:20:480:7:6,5:0,5;");
        auto& editorRows = detail.containerEditor->find<db::Query>("Q_ContainerProduto");
        // The filled rows are already stored, so none may be left pending; a later apply would
        // write them a second time.
        EXPECT_FALSE(editorRows.updatesPending());
        ASSERT_TRUE(editorRows.locate("SEQUENCIAL_PRODUTO", Variant(1)));
        // 1.000,5 kg at 8.
        EXPECT_DOUBLE_EQ(editorRows.fieldByName("VALOR_TOTAL").asFloat(), 8004.0);
        EXPECT_EQ(editorRows.fieldByName("DESCRICAO_TIPO_UNIDADE").asString(), "Peso");
        // A second post finds the products there: nothing more is filled.
        container.edit();
        container.fieldByName("LACRE").setAsString("L-78");
        ASSERT_TRUE(attempt([&] { container.post(); })) << lastError;
        // Still 2 and not 4: the fill runs only for a container without products, and the
        // remittance note stays on the container after the first post.
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " + id.toString()), 2);
    });
}

// The container's write and the fill are one unit: a fill that fails on its
// second row leaves no product and the container as it was, and the error
// reaches the caller.
TEST_F(ContainerRows, AFillThatFailsLeavesNoProductAndTheContainerUnchanged) {
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        db::Query& container = detail.Q_Container;
        // An existing container is used here, not a new one, so that there is an earlier state to
        // compare with after the failure.
        ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(kLocalContainer)));
        container.edit();
        for (const auto& [field, value] : std::vector<std::pair<const char*, Variant>>{
                 {"DESC_TIPO_ESTUFAGEM", "Armazem"}, {"ID_ARMAZEM_EXPORTACAO", 1}, {"SEQUENCIAL_TRANSPORTADORA", 1},
                 {"PLACA_VEICULO", "ABC1D23"}, {"LACRE", "L-77"}, {"SEQUENCIAL_NOTA_REMESSA", kNote}})
            container.fieldByName(field).setValue(value);
        // Created only now, right before the post, so that it can fail nothing but the fill.
        failSecondProductInsert();
        EXPECT_FALSE(attempt([&] { container.post(); }));
        dropTrigger();
        // The text raised by the trigger has to come through, which also proves that the post
        // failed in the fill and not in one of the container's checks.
        EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = 11"), 0);
        // The container's update ran before the fill and had already succeeded, so finding the old
        // values here means that it was undone together with the products.
        EXPECT_EQ(rows("SELECT TIPO_ESTUFAGEM, LACRE, SEQUENCIAL_NOTA_REMESSA FROM QUELM_VEN.CONTAINER "
                       "WHERE ID_CONTAINER = 11"),
                  "L::;");
        // The form has to go back as well as the database. A pending change left in either query
        // would be written by the order's next save, against what was just rolled back.
        EXPECT_FALSE(container.updatesPending());
        EXPECT_EQ(container.fieldByName("TIPO_ESTUFAGEM").asString(), "L");
        EXPECT_FALSE(detail.containerEditor->find<db::Query>("Q_ContainerProduto").updatesPending());
    });
}

// The apportionment runs, with product 0, only when both switches are on;
// then the products' freight adds up to the container's.
TEST_F(ContainerRows, TheSeaFreightIsApportionedOnlyWithBothSwitchesOn) {
    // The four pairs cover each switch alone, so a condition that joined them with "or" would fail
    // on 1/0 and 0/1.
    for (const auto& [seaFreight, fobBase] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        SCOPED_TRACE(std::to_string(seaFreight) + "/" + std::to_string(fobBase));
        // Starts each pair from a freight of 80 and products of 0,5 again, since the pair before
        // has changed the container to 220.
        prepare();
        setParameters(seaFreight, fobBase);
        std::vector<std::string> calls;
        // Registers the real programs first, so that the copy taken next is the real one and not a
        // spy left from before.
        host::registerHostPrograms();
        // Copied by value, because the entry that the lookup points to is replaced when the spy is
        // registered under the same name.
        sql::HostProgramInfo real = *sql::findHostProgram("QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO");
        sql::HostProgramInfo spy = real;
        // The spy notes the arguments and then runs the real program, so the same post shows both
        // that the call was made and what it did to the products. It holds the real program by
        // value and the list by reference, so it must not stay registered longer than the list
        // lives.
        spy.call = [&calls, real](sql::Session& session, std::vector<Variant>& args) {
            calls.push_back(args[0].toString() + "," + args[1].toString() + "," + args[2].toString());
            return real.call(session, args);
        };
        sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO", spy);
        withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            db::Query& container = detail.Q_Container;
            ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(kContainer)));
            container.edit();
            container.fieldByName("VALOR_FRETE").setAsFloat(220);
            ASSERT_TRUE(attempt([&] { container.post(); })) << lastError;
        });
        // Restored inside the loop, because the list the spy writes to ends with this round.
        host::registerHostPrograms();
        const bool apportioned = seaFreight == 1 && fobBase == 1;
        // Exactly one call per post: a second one would pass the sum below unnoticed, but not this
        // comparison. The last argument, 0, is the product.
        EXPECT_EQ(calls, apportioned ? std::vector<std::string>{"1,10,0"} : std::vector<std::string>{});
        // The products store freight per unit, so it is multiplied by the quantity before it is
        // summed. Without the apportionment that gives 0,5 x 100 = 50, as product 2 has a null
        // freight and SUM skips it; the new 220 on the container alone does not change it.
        EXPECT_NEAR(database().value("SELECT SUM(VALOR_FRETE * QUANTIDADE) FROM QUELM_VEN.CONTAINER_PRODUTO "
                                     "WHERE ID_CONTAINER = 10").toDouble(),
                    apportioned ? 220.0 : 50.0, 0.005);
    }
}

// A container left pending in the grid is posted by the order's "&Grava",
// which writes it and runs its apportionment in the save's one transaction.
TEST_F(ContainerRows, TheOrdersSaveWritesAPendingContainerAndWhatFollowsIt) {
    setParameters(1, 1);
    // The freight is changed directly in the database, which apportions nothing, so the products
    // still add up to 50 when the form opens. Only the save can bring them to 330.
    database().session().execute("UPDATE QUELM_VEN.CONTAINER SET VALOR_FRETE = 330 WHERE ID_CONTAINER = 10");
    // The typed number is still in the open edit when the save is clicked: the row is in Edit
    // state and nothing is pending. A save that looked only at pending changes would lose it.
    runInWorkspace("text DBLookupComboBox1 \"( 01) FRIGORIFICO ALFA S/A\"\n"
                   "row grdOVDBTableView1 " + std::to_string(kChinaOrderRow) + "\n"
                   "click B_Altera\n"
                   "click TabInvoices\n"
                   "row DTVContainer 1\n"
                   "cell DTVContainer \"No. Container\" \"MSKU 100200-4\"\n"
                   "expect pending Q_Container no\n"
                   "expect state Q_Container Edit\n"
                   "click B_Grava\n");
    EXPECT_EQ(rows("SELECT NUMERO_CONTAINER FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 10"), "MSKU 100200-4;");
    // The script never touches the freight, so the apportionment follows the container's write
    // itself and not a change of its freight value.
    EXPECT_NEAR(database().value("SELECT SUM(VALOR_FRETE * QUANTIDADE) FROM QUELM_VEN.CONTAINER_PRODUTO "
                                 "WHERE ID_CONTAINER = 10").toDouble(),
                330.0, 0.005);
}

// The totals follow the stored containers: each product and each output
// note once, the sale value as the invoices query computes it.
TEST_F(ContainerRows, TheInvoiceTotalsFollowTheContainers) {
    // With two products and two notes under one sales order, a plain join would count everything
    // twice. The expected 6.124,50 is 5.124,50 + 1.000,00, each note once.
    insertRow(database().session(), "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", 2}, {"NOTA_SAIDA", 5002}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PEDIDO", 900},
               {"VALOR_TOTAL", 1000.0}});
    withOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // 99,99 kg x 10 + 10 x 2,5; both notes; 0,5 x 100 of freight.
        const std::string queried = shownTotals(detail);
        EXPECT_EQ(queried, "1.024,90 6.124,50 50,00");
        detail.RecalculaTotalInvoice();
        // The recalculation and the invoices query are two ways to the same figures and have to
        // agree down to the cut of the weight to two decimals.
        EXPECT_EQ(shownTotals(detail), queried);
        // The totals are shown values only; if writing them left the invoice pending, the order's
        // save would have a change that nobody made.
        EXPECT_FALSE(detail.Q_Invoice.updatesPending());
        // A container post does not change the figure by itself.
        db::Query& container = detail.Q_Container;
        ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(kContainer)));
        container.edit();
        container.fieldByName("LACRE").setAsString("L-2");
        ASSERT_TRUE(attempt([&] { container.post(); })) << lastError;
        EXPECT_EQ(shownTotals(detail), queried);
        // Without notes the national value is the sale value at the invoice's rate.
        database().session().execute("DELETE FROM QUELM_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 900");
        // The notes were deleted behind the form's back, so it has to be asked to count again.
        detail.RecalculaTotalInvoice();
        // 1.024,90 x 5 = 5.124,50. The sale value and the freight come from the products and stay
        // as they were.
        EXPECT_EQ(shownTotals(detail), "1.024,90 5.124,50 50,00");
        // Deleting the invoice's containers (the products first, as the
        // database asks) leaves nothing to count.
        database().session().execute("DELETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = " +
                                     std::to_string(kContainer));
        // Each container is located by its id, because a deletion moves the query to another row.
        // Container 11 has no products; container 10 can go only because its own were deleted
        // above.
        for (int id : {kLocalContainer, kContainer}) {
            ASSERT_TRUE(container.locate("ID_CONTAINER", Variant(id)));
            ASSERT_TRUE(attempt([&] { container.deleteRecord(); })) << lastError;
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010"), 0);
        // No recalculation is called here, so the deletion has to bring the totals up to date by
        // itself. They become zeros and not blanks, although there is no row left to sum.
        EXPECT_EQ(shownTotals(detail), "0,00 0,00 0,00");
        EXPECT_FALSE(detail.Q_Invoice.updatesPending());
    });
}

// The move and copy commands show their dialogs, which change nothing; the
// menu items act only while their buttons are enabled.
TEST_F(ContainerRows, TheMoveAndCopyCommandsShowTheirDialogs) {
    // The copy is started from the menu item and not from its button; the item acts only while
    // b_CopiarContainer is enabled, which the script checks at the end. Each dialog is left by its
    // SpeedButton1, after which the script has to name the detail form again before it can go on
    // there.
    runInWorkspace("text DBLookupComboBox1 \"( 01) FRIGORIFICO ALFA S/A\"\n"
                   "row grdOVDBTableView1 " + std::to_string(kChinaOrderRow) + "\n"
                   "click B_Altera\n"
                   "click TabInvoices\n"
                   "row DTVContainer 1\n"
                   "click b_MoverContainer\n"
                   "expect F_OrdemVendaExportacaoDetalheMoverContainer.Caption \"Mover Container...\"\n"
                   "click SpeedButton1\n"
                   "form F_OrdemVendaExportacaoDetalhe\n"
                   "click CopiarContainer1\n"
                   "expect F_OrdemVendaExportacaoDetalheCopiarContainer.Caption \"Copiar Container...\"\n"
                   "expect AdrockQuantidade.Text 1\n"
                   "click SpeedButton1\n"
                   "form F_OrdemVendaExportacaoDetalhe\n"
                   "expect b_CopiarContainer.Enabled True\n"
                   "click B_Sair\n");
    // Both containers are still on the invoice under their old ids and numbers, and no third one
    // was added, although the copy dialog offered a quantity of 1.
    EXPECT_EQ(rows("SELECT ID_CONTAINER, NUMERO_CONTAINER FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE = 9010 ORDER BY 1"),
              "10:MSKU 100200-3;11:MSKU 100300-1;");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
