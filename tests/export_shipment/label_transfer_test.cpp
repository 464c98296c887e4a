// Label transfer between export orders: the transfer form over the real
// schema, on a small order detail that holds the label list Q_EtqOv with
// its real statement, as the order detail's production page opens it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "export_order/production_statements.h"
#include "export_shipment/label_message_form.h"
#include "export_shipment/label_reading_form.h"
#include "export_shipment/label_transfer_form.h"
#include "host/demo_rows.h"
#include "module/library.h"
#include "platform/core/application.h"
#include "platform/core/format.h"
#include "platform/db/custom_connection.h"
#include "platform/db/update_object.h"
#include "platform/serial/pseudo_terminal.h"
#include "platform/settings/module_config.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "platform/ui/scripted_services.h"
#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::export_shipment {
namespace {

using host::demo::insertRow;

// Some expected texts spell these two ids out as literals, such as "9202-DESTINO TESTE", "5=9201"
// and the key sequence "9a2,0.2", so a change here has to be carried into them.
constexpr int kOrigem = 9201, kDestino = 9202;
constexpr int kLiberada = 1, kNaoLiberada = 3;  // companies of the labels' lines
// These are the internal product keys. The forms are given the codes 1001 and 1002 instead, and
// order() builds item ids from the keys.
constexpr int kContrafile = 1, kAlcatra = 2;    // SEQUENCIAL_PRODUTO (codes 1001, 1002)
constexpr const char* kEstacao = "TRANSFERENCIA";

constexpr const char* kCaption = ".:: Advertência ::.";
constexpr const char* kStep6 =
    "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma ordem de "
    "pagamento de adiantamento vinculada!";
// Both amounts arrive already formatted, with a point for thousands and a comma for decimals, as
// in "11.850,00". An advance of nothing is expected as the bare "0", not as "0,00".
std::string Step7(const std::string& calculated, const std::string& paid) {
    return "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao "
           "Adiantamento pago não corresponde aos 30% conforme condição de pagamento! Valor Adiantamento Calculado R$" +
           calculated + " Valor Adiantamento Pago R$" + paid;
}
// Opens the summary of a transfer that refused at least one label; the tests append the refused
// count or weight to it. A transfer that refuses nothing has a summary starting with "Processo
// finalizado!" and going straight on to the moved labels.
constexpr const char* kRefusedLine =
    "Processo finalizado!\r\rPor não existir a \"Empresa de Produção\" da etiqueta flegada com permissão de "
    "produção\rna Ordem de Venda Destino, ";

// The order detail as the transfer form sees it: its label list.
class DetailWithLabels : public ui::Form {
public:
    explicit DetailWithLabels(Component* owner)
        : ui::Form(owner, "F_OrdemVendaExportacaoDetalhe"), Q_EtqOv(make<db::Query>("Q_EtqOv")) {
        Q_EtqOv.setDatabaseName("Data_Base");
        Q_EtqOv.sql().setText(export_order::OrderLabelListSql());
        // tick() edits and posts SELECIONADO on this list. The ticks belong to the list as it was
        // read, and reopening the query drops them.
        Q_EtqOv.setCachedUpdates(true);
        Q_EtqOv.setUpdateObject(&make<db::UpdateObject>("upd_EtqOv"));
    }
    db::Query& Q_EtqOv;
};

// The module bound to the shared host database once per program.
testing_support::HostDatabase& database() {
    // A function-local static: the constructor runs on the first call of database() and the
    // destructor at program exit, so every test in the program shares one binding and one unload.
    static struct Bound {
        Bound() {
            testing_support::HostDatabase::instance().bindModule();
            testing_support::HostDatabase::instance().attachDataBaseAlias();
        }
        ~Bound() { module::unloadLibrary(); }
    } bound;
    return testing_support::HostDatabase::instance();
}

// What a destination order holds for its pre-payment.
struct Destination {
    // This is the company of the order itself. The company whose production lines are released is
    // written separately by destination() and stays company 1 whatever is given here.
    int company = 1;             // company 1 validates the pre-payment, company 2 does not
    // With "P" and a company that validates, the advance is checked before labels move. With "F"
    // the transfer goes through without any advance.
    const char* prePagamento = "F";
    // The default leaves the rump out, so moving label 9 to a default destination fails. Cases
    // that move both products have to list both.
    std::vector<int> sells = {kContrafile};
    // Feeds the calculated advance through the item price and the 30% of the payment form: 1000 kg
    // x 7.90 x 30% = 2,370.00.
    double finishedStriploin = 0;  // kg produced by a finished plan item (0: none)
    // The rump costs 6.00 a kilogram, so 5000 kg ask for an advance of 5000 x 6.00 x 30% =
    // 9,000.00.
    double rumpToProduce = 0;      // kg of rump still to produce (0: none)
    // Production still to make counts toward the advance as finished production does: 5000 kg x
    // 7.90 x 30% = 11,850.00.
    double striploinToProduce = 0;
    double advanceOnOrder = 0;     // advance tied to the order (0: none)
    // Such an advance is enough to get past the check that one is linked at all, but adds nothing
    // to the amount paid: with 20000 here the message still reports "0" as paid.
    double advanceOnInvoice = 0;   // advance tied to its invoice only (0: none)
};

// Runs transfers against the real tables. Each test starts from the rows reset() writes and a
// detail form whose list is opened on the origin. It then queues the answers to the message boxes
// it expects, runs transfer() with a function that fills the form, and checks the outcome, the
// texts taken by boxes(), and committedOrders(), which reads through a separate session. Rows must
// be in place before openLabels(), and ticks must come after it, because the list shows the tables
// as they were when it was opened.
class LabelTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        // Called for its effect: the module and the database alias have to be bound before the
        // detail opens a query that names the alias "Data_Base".
        database();
        reset();
        detail = &ui::createForm<DetailWithLabels>(application());
        openLabels();
    }
    void TearDown() override {
        sql::Session& s = database().hostSession();
        // A test that stopped halfway may leave its transaction open. Without the rollback, the
        // next test's reset() would run inside it and a plain session would not see the new rows.
        if (s.inTransaction()) s.rollback();
        application().free(*detail);
        // This form is reached through a global pointer and is not freed along with the detail, so
        // one left by a test is released here and does not carry over into the next.
        if (F_ImpressaoEtiquetasMensagem) application().free(*F_ImpressaoEtiquetasMensagem);
    }

    // Parameters are keyed by name without the colon: {"O", ...} fills :O.
    void execute(const std::string& text, const std::map<std::string, Variant>& params = {}) {
        database().execute(text, params);
    }

    // Two products, three lines (the middle one of a company the destination
    // does not release), the origin with nine free labels of 30 kg, and the
    // destination with the company of the first and last lines released.
    void reset() {
        // Rows that refer to others go before the rows they refer to: labels before orders,
        // payment items before payments and invoices, order items before products. The barcode and
        // scale settings are in the list because Reader inserts them with fixed ids and does not
        // delete them itself.
        for (const char* table :
             {"QUELM_PCP.LOTE_ENTRADA", "QUELM_PCP.PALLET", "QUELM_PCP.ITEM_TABELA_PCP", "QUELM_PCP.TABELA_PCP",
              "QUELM_PCP.LINHA_PRODUCAO", "QUELM_MAT.ALMOXARIFADO", "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
              "QUELM_VEN.ORDEM_VENDA_ITEM", "QUELM_FIN.ORDEM_PAGAMENTO_ITEM", "QUELM_FIN.ORDEM_PAGAMENTO",
              "QUELM_VEN.INVOICE", "QUELM_VEN.ORDEM_VENDA", "QUELM_VEN.PRODUTO", "QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO",
              "QUELM_VEN.PARAMETRO_EXPORTACAO", "QUELM_PCP.PARAMETRO_CODIGO_BARRAS",
              "QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS", "QUELM_PCP.PARAMETROS", "QUELM_PCP.PARAMETRO_BALANCA"})
            execute(std::string("DELETE FROM ") + table);
        sql::Session& s = database().hostSession();
        // Company 1 owns the origin, company 2 is the destination's owner in the case without
        // validation, and company 3 owns the line that is not released. The rows below refer to
        // all three.
        testing_support::writeParents(
            s, {testing_support::company(1), testing_support::company(2), testing_support::company(3)});
        insertRow(s, "QUELM_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", kContrafile}, {"CODIGO_PRODUTO", 1001},
                                           {"DESCRICAO", "CONTRAFILE TESTE"}});
        insertRow(s, "QUELM_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", kAlcatra}, {"CODIGO_PRODUTO", 1002},
                                           {"DESCRICAO", "ALCATRA TESTE"}});
        // order() gives this payment form, id 2, to each order it writes. Its 30 is the percentage
        // behind the calculated amounts the tests expect.
        insertRow(s, "QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO",
                  {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 2}, {"CODIGO_FORMA_PAGAMENTO", "ADI30"},
                   {"PERCENTUAL_ADIANTAMENTO", 30}});
        // These two rows make Destination::company decide the check: the same unpaid "P" order is
        // refused for company 1 and accepted for company 2.
        insertRow(s, "QUELM_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 1}, {"VALIDA_PRE_PAGTO_FATURAMENTO", 1}});
        insertRow(s, "QUELM_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 2}, {"VALIDA_PRE_PAGTO_FATURAMENTO", 0}});
        // The line that is not released lies between two that are, so a transfer walking the list
        // meets refused labels midway and has to go on past them to reach its quantity.
        for (auto [id, company, name] : std::vector<std::tuple<int, int, const char*>>{
                 {11, kLiberada, "LINHA A"}, {12, kNaoLiberada, "LINHA B"}, {13, kLiberada, "LINHA C"}})
            insertRow(s, "QUELM_PCP.LINHA_PRODUCAO",
                      {{"ID_LINHA_PRODUCAO", id}, {"CODIGO_EMPRESA", company}, {"DESCRICAO", name}, {"ATIVA", 1}});
        // Parent row of both the plan items and the labels, which all carry ID_TABELA_PCP 1.
        insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 1}, {"CODIGO_EMPRESA", 1}});
        order(kOrigem, 1, "ORIGEM TESTE", "F", {kContrafile, kAlcatra});
        destination({});
        // In the list's order (line, then production date): L1, L9 | L2, L3 | L4..L7, L8.
        label(1, kContrafile, 11, 1);
        // The rump label sits between labels of 1001 in the list, so a transfer by quantity or
        // weight of 1001 has to filter by product and cannot just take the first rows.
        label(9, kAlcatra, 11, 2);
        label(2, kContrafile, 12, 1);
        label(3, kContrafile, 12, 2);
        for (int id = 4; id <= 7; ++id) label(id, kContrafile, 13, 1);
        // The later production date puts this label last on its line. A request for five labels
        // ends at label 7 and leaves this one, which makes it usable as a current row that stays
        // in the origin.
        label(8, kContrafile, 13, 5);
    }

    // Writes an order with one item per product. An empty product list gives an order that sells
    // nothing, which is enough for an order that merely has to exist.
    void order(int id, int company, const char* description, const char* prePagamento, std::vector<int> products) {
        sql::Session& s = database().hostSession();
        insertRow(s, "QUELM_VEN.ORDEM_VENDA",
                  {{"ID_ORDEM_VENDA", id}, {"CODIGO_EMPRESA", company}, {"DESCRICAO", description},
                   {"PRE_PAGAMENTO", prePagamento}, {"ID_FORMA_PAGAMENTO_EXPORTACAO", 2}});
        // The item id joins order and product, for example 9202 x 10 + 1 = 92021, and stays unique
        // while product keys have one digit. The unit prices 7.90 and 6.00 enter the calculated
        // advances, so the amounts in the expected messages depend on them.
        for (int product : products)
            insertRow(s, "QUELM_VEN.ORDEM_VENDA_ITEM",
                      {{"ID_ORDEM_VENDA_ITEM", id * 10 + product}, {"ID_ORDEM_VENDA", id},
                       {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE", 27000},
                       {"VALOR_UNITARIO", product == kContrafile ? 7.90 : 6.00}});
    }

    // Replaces the destination order by one holding d.
    void destination(const Destination& d) {
        // Labels are not touched here. Any that an earlier transfer moved must be put back on the
        // origin first, as the callers do, or they would still refer to the order deleted below.
        for (const char* table : {"QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO", "QUELM_VEN.ORDEM_VENDA_ITEM",
                                  "QUELM_PCP.ITEM_TABELA_PCP", "QUELM_FIN.ORDEM_PAGAMENTO_ITEM"})
            execute(std::string("DELETE FROM ") + table + " WHERE ID_ORDEM_VENDA = :O", {{"O", Variant(kDestino)}});
        // An advance tied to the invoice alone has no ID_ORDEM_VENDA, so the filtered delete above
        // misses it. Clearing the whole table removes it before its payment and invoice go, and
        // frees the fixed ids 1 to 3 for reuse.
        execute("DELETE FROM QUELM_FIN.ORDEM_PAGAMENTO_ITEM");
        execute("DELETE FROM QUELM_FIN.ORDEM_PAGAMENTO");
        execute("DELETE FROM QUELM_VEN.INVOICE");
        execute("DELETE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :O", {{"O", Variant(kDestino)}});
        order(kDestino, d.company, "DESTINO TESTE", d.prePagamento, d.sells);
        sql::Session& s = database().hostSession();
        // Releases production by company 1 for this order, whatever company owns the order. That
        // is why labels 1 and 4 to 8 can move and labels 2 and 3 are refused.
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
                  {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", 1}, {"ID_ORDEM_VENDA", kDestino}, {"CODIGO_EMPRESA", kLiberada}});
        // Plan ids can restart at 1 on each call because the destination's earlier plan items were
        // deleted above and no other order has any.
        int plan = 0;
        // The quantity that should not count gets a conspicuous value: 99999 to produce on a
        // finished item, 88888 produced on an open one. If the calculation read the wrong column
        // for 5000 kg of striploin, it would give 88888 x 7.90 x 30% = 210,664.56 and not
        // 11,850.00, and the message would differ.
        auto planItem = [&](int product, bool finished, double kilograms) {
            insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
                      {{"ID_ITEM_TABELA_PCP", ++plan}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", kDestino},
                       {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE_PRODUZIR", finished ? 99999.0 : kilograms},
                       {"QUANTIDADE_PRODUZIDA", finished ? Variant(kilograms) : Variant(88888.0)},
                       {"SITUACAO", finished ? Variant("f") : Variant("A")}});
        };
        if (d.finishedStriploin > 0) planItem(kContrafile, true, d.finishedStriploin);
        if (d.striploinToProduce > 0) planItem(kContrafile, false, d.striploinToProduce);
        if (d.rumpToProduce > 0) planItem(kAlcatra, false, d.rumpToProduce);
        // Written for every destination, so that an advance can be tied to the invoice without
        // naming the order.
        insertRow(s, "QUELM_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", kDestino}, {"NUMERO_INVOICE", "1/26"}});
        insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO", {{"ID_ORDEM_PAGAMENTO", 1}});
        // TIPO "A" marks the advance. The row below of TIPO "S" is tied to the same order with
        // 50000, more than any advance asked for here, so counting it would let the underpaid
        // cases through.
        if (d.advanceOnOrder > 0)
            insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_ITEM",
                      {{"ID_ORDEM_PAGAMENTO_ITEM", 1}, {"ID_ORDEM_PAGAMENTO", 1}, {"ID_ORDEM_VENDA", kDestino},
                       {"TIPO", "A"}, {"VALOR_VINCULADO", d.advanceOnOrder}});
        // Leaves ID_ORDEM_VENDA out on purpose: the invoice is the sole link between this payment
        // and the order.
        if (d.advanceOnInvoice > 0)
            insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_ITEM",
                      {{"ID_ORDEM_PAGAMENTO_ITEM", 2}, {"ID_ORDEM_PAGAMENTO", 1}, {"ID_INVOICE", 1},
                       {"TIPO", "A"}, {"VALOR_VINCULADO", d.advanceOnInvoice}});
        // A balance payment counts for nothing.
        insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_ITEM",
                  {{"ID_ORDEM_PAGAMENTO_ITEM", 3}, {"ID_ORDEM_PAGAMENTO", 1}, {"ID_ORDEM_VENDA", kDestino},
                   {"TIPO", "S"}, {"VALOR_VINCULADO", 50000.0}});
    }

    // Writes a label held by the origin, neither shipped nor cancelled. The default of 30 kg makes
    // weights easy to follow (four labels are 120 kg), and the box number is 77000000 plus the id,
    // which Reader::box() repeats.
    void label(int id, int product, int line, int day, double kg = 30.0) {
        insertRow(database().hostSession(), "QUELM_PCP.LOTE_ENTRADA",
                  {{"ID_LOTE_ENTRADA", id}, {"ID_ORDEM_VENDA", kOrigem}, {"ID_TABELA_PCP", 1},
                   {"SEQUENCIAL_PRODUTO", product}, {"ID_LINHA_PRODUCAO", line}, {"PESO", kg}, {"QUANTIDADE", 1},
                   {"TARA_TOTAL", 0.5}, {"EXPEDIDO", 0}, {"CANCELADO", 0},
                   {"DATA_PRODUCAO", EncodeDate(2026, 3, day)}, {"NUMERO_CAIXA", std::to_string(77000000 + id)}});
    }

    void openLabels() {
        // The query is closed first so that the parameter takes effect on a new read. Rereading
        // also discards the ticks and the current row.
        detail->Q_EtqOv.close();
        detail->Q_EtqOv.paramByName("ID_ORDEM_VENDA").setValue(Variant(kOrigem));
        detail->Q_EtqOv.open();
    }
    // Ticks the labels in the list, as the user does in its grid, and makes
    // the label current the current row.
    void tick(const std::vector<int>& ids, int current) {
        // A failed ASSERT here returns from this helper only; the calling test goes on with
        // whatever was ticked so far.
        db::Query& labels = detail->Q_EtqOv;
        for (int id : ids) {
            ASSERT_TRUE(labels.locate("ID_LOTE_ENTRADA", Variant(id))) << id;
            labels.edit();
            labels.fieldByName("SELECIONADO").setValue(Variant(1));
            labels.post();
        }
        // Comes after the ticks because each locate above moves the current row. With no ids, the
        // call does nothing but choose the current row.
        ASSERT_TRUE(labels.locate("ID_LOTE_ENTRADA", Variant(current)));
    }

    // Each label and its order, "id=order;" by label, as committed (read on
    // a session of its own).
    std::string committedOrders() {
        // A move still uncommitted in the host session would show up here under the old order, so
        // comparing this text checks the commit along with the move.
        auto session = database().plainSession();
        std::string text;
        for (const auto& row : testing_support::rows(
                 *session, "SELECT ID_LOTE_ENTRADA, ID_ORDEM_VENDA FROM QUELM_PCP.LOTE_ENTRADA ORDER BY 1"))
            text += row[0] + "=" + row[1] + ";";
        return text;
    }
    // The same text with the labels given in the destination.
    static std::string ordersWithMoved(const std::vector<int>& moved) {
        // Walks ids 1 to 9, the labels reset() writes, so adding a label there means changing the
        // bound here. For {5} the text holds "4=9201;5=9202;6=9201;".
        std::string text;
        for (int id = 1; id <= 9; ++id) {
            const bool at = std::find(moved.begin(), moved.end(), id) != moved.end();
            text += std::to_string(id) + "=" + std::to_string(at ? kDestino : kOrigem) + ";";
        }
        return text;
    }

    // What a transfer came to.
    struct Outcome {
        // Set when the click ends in EAbort, which is how the form stops after it has shown its
        // own message box.
        bool refused = false;      // a silent abort
        // Holds the text of any other exception from the click. It stays empty after a silent
        // abort and after a transfer that went through.
        std::string error;         // an error raised
        // Stays empty when no control is active.
        std::string focused;       // the control holding the focus after the click
        ui::ModalResult result = ui::ModalResult::None;
    };

    // Opens the transfer form from the detail for the origin, lets fill
    // prepare it, clicks "&Transferir" and leaves it with "&Sair" when the
    // form stayed open.
    Outcome transfer(const std::function<void(TF_OrdemVendaExportacaoTransferenciaEtq&)>& fill) {
        // The usual case, with the fixture's own detail as the source of the labels.
        return transferFrom(*detail, fill);
    }
    Outcome transferFrom(DetailWithLabels& from,
                         const std::function<void(TF_OrdemVendaExportacaoTransferenciaEtq&)>& fill) {
        // The detail owns the transfer form and the form works on that detail's label list, so
        // which detail is passed decides which reading of the origin is used.
        auto& form = ui::createForm<TF_OrdemVendaExportacaoTransferenciaEtq>(from);
        form.setOriginOrder(kOrigem);
        Outcome outcome;
        // Queued before showModal(), which runs this script while the form is open.
        services.modal.expect("F_OrdemVendaExportacaoTransferenciaEtq", [&](ui::Form&) {
            // Filling has to happen once the form is open, because showing it sets the criterion
            // back to the ticked labels. It also stands outside the try, so an exception from a
            // click made by fill itself is not recorded in the outcome.
            fill(form);
            try {
                // Handlers are tried in order, so EAbort has to come before the general one for a
                // silent abort to count as refused and not as an error.
                form.B_Transferencia.click();
            } catch (const EAbort&) {
                outcome.refused = true;
            } catch (const std::exception& error) {
                outcome.error = error.what();
            }
            // Read before "&Sair" is clicked, so that it shows where the transfer left the focus.
            if (form.activeControl()) outcome.focused = form.activeControl()->name();
            // A transfer that succeeds sets the result to Ok itself. Otherwise the form is still
            // open and has to be left, which gives Cancel.
            if (form.modalResult() == ui::ModalResult::None) form.B_Sair.click();
        });
        outcome.result = form.showModal();
        from.free(form);
        return outcome;
    }

    // The transfer as another user's session makes it meanwhile: from an
    // order detail of its own that reads the origin's labels now, while this
    // session's list stays as it was read.
    Outcome transferInAnotherSession(const std::function<void(TF_OrdemVendaExportacaoTransferenciaEtq&)>& fill) {
        // Both details belong to application() and are constructed with the same name, so this one
        // steps aside while the other exists.
        detail->setName("F_OrdemVendaExportacaoDetalheA");
        auto& other = ui::createForm<DetailWithLabels>(application());
        // Undoes the renaming on every way out, exceptions included. The second detail is freed
        // first, so that the name is free again when the fixture's detail takes it back.
        struct Restore {
            LabelTransfer& test;
            DetailWithLabels& other;
            ~Restore() {
                application().free(other);
                test.detail->setName("F_OrdemVendaExportacaoDetalhe");
            }
        } restore{*this, other};
        other.Q_EtqOv.paramByName("ID_ORDEM_VENDA").setValue(Variant(kOrigem));
        other.Q_EtqOv.open();
        return transferFrom(other, fill);
    }

    // Fills the transfer form to read labels of 1001 for the destination; the
    // reading form, once shown, goes to reading.
    void prepareReading(TF_OrdemVendaExportacaoTransferenciaEtq& f,
                        std::function<void(TF_OrdemVendaLeituraEtiquetas&)> reading) {
        // The criterion comes last and the transfer is not clicked here; the caller or
        // transferFrom() does that, and the click opens the reading form.
        typeInto(f.edtOrdemVenda, std::to_string(kDestino));
        typeInto(f.edtProduto, "1001");
        // Takes the focus off the product field before the criterion is chosen, as happens when a
        // user leaves it.
        f.setActiveControl(nullptr);
        f.rgCriterio.setItemIndex(kCriterioLerEtiqueta);
        // The callback is captured by value because the reading form opens after this function has
        // returned. The cast to a reference throws if a form of another type is shown, rather than
        // passing on a null pointer.
        services.modal.expect("F_OrdemVendaLeituraEtiquetas", [reading](ui::Form& shown) {
            reading(dynamic_cast<TF_OrdemVendaLeituraEtiquetas&>(shown));
        });
    }

    // The workstation's barcode reader and its settings: a pseudo-terminal,
    // box labels of 20 characters with the box number from position 3.
    struct Reader {
        serial::PseudoTerminal pty;
        explicit Reader(sql::Session& s) {
            // The pseudo-terminal is a member and so already exists here. The setting makes the
            // serial port resolve to it before any form opens the reader.
            settings::setProcessSerialDevice(pty.slavePath());
            // The workstation name has to match ESTACAO in the settings row below, which is how
            // the reader's port is found for this station.
            setenv("ClientName", kEstacao, 1);
            insertRow(s, "QUELM_PCP.PARAMETRO_BALANCA",
                      {{"ESTACAO", kEstacao}, {"CODIGO_EMPRESA", 1}, {"PORTA_LEITOR", "COM1"}});
            insertRow(s, "QUELM_PCP.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"MENSAGEM_AUTOMATICA", 0}});
            insertRow(s, "QUELM_PCP.PARAMETRO_CODIGO_BARRAS",
                      {{"ID_PARAMETRO_CODIGO_BARRAS", 1}, {"DESCRICAO", "CAIXA"}, {"CAMPO_CHAVE", 20}});
            // Eight digits from position 3, counted from 1: in "00770000050000000000" positions 3
            // to 10 hold 77000005, the box number of label 5.
            insertRow(s, "QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS",
                      {{"ID_ITEM_PARAMETRO_CODIGO_BARRAS", 1}, {"ID_PARAMETRO_CODIGO_BARRAS", 1},
                       {"COLUNA_RELACIONADA", "NUMERO_CAIXA"}, {"POSICAO", 3}, {"QTD_DIGITOS", 8}});
        }
        // Environment and module settings belong to the whole process, so they are put back for
        // the tests that follow. The rows stay until the next reset().
        ~Reader() {
            unsetenv("ClientName");
            settings::reloadModuleConfig();
        }
        // A copy would undo the process-wide settings a second time while the original still needs
        // them.
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        // The box label of the label id as the reader delivers it.
        static std::string box(int id) { return "00" + std::to_string(77000000 + id) + "0000000000"; }
    };
    // Text typed this way is not held to the digit filter that single key presses meet: the
    // refusal case typing "x" as a quantity expects the message for a value that is no number, not
    // the one for 0.
    static void typeInto(ui::Edit& edit, const std::string& text) { edit.userType(text); }
    // The function returned keeps copies of its arguments. For product that is the pointer alone,
    // so the string has to outlive it, as a literal does.
    static auto byQuantity(double quantity, const char* product = "1001") {
        return [=](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
            typeInto(f.edtOrdemVenda, std::to_string(kDestino));
            typeInto(f.edtProduto, product);
            f.rgCriterio.setItemIndex(kCriterioQuantidade);
            typeInto(f.edtQtdEtq, FloatToStr(quantity));
        };
    }

    // The message boxes shown, taken away.
    std::vector<ui::MessageBox> boxes() {
        // Copied before the clear, so the caller keeps the boxes, and a test that loops over cases
        // finds just those of the current case next time.
        std::vector<ui::MessageBox> shown = services.messages.shown();
        services.messages.clear();
        return shown;
    }

    ui::ScriptedServices services;
    // Owned by application(): created in SetUp() and freed in TearDown().
    DetailWithLabels* detail = nullptr;
};

// Each bad entry must give one warning, abort silently, leave the form open and move nothing. The
// form staying open shows as Cancel, since that result comes from the "&Sair" click that
// transferFrom() makes when the result is still None.
TEST_F(LabelTransfer, RefusalsChangeNothingAndKeepTheFormOpen) {
    struct Case {
        const char* what;
        std::function<void(TF_OrdemVendaExportacaoTransferenciaEtq&)> fill;
        std::string message;
        // The refusals about the destination leave this empty, and their focus is then not
        // checked.
        const char* focus;  // the control holding the focus afterwards ("" when not stated)
    };
    const std::string origem = std::to_string(kOrigem), destino = std::to_string(kDestino);
    // An empty order or product leaves the field untouched instead of typing nothing into it. The
    // value goes in for quantity and weight alone; the other two criteria have no entry field and
    // ignore it.
    auto fill = [](std::string order, std::string product, int criterio, std::string value) {
        return [=](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
            if (!order.empty()) typeInto(f.edtOrdemVenda, order);
            if (!product.empty()) typeInto(f.edtProduto, product);
            f.rgCriterio.setItemIndex(criterio);
            if (criterio == kCriterioQuantidade) typeInto(f.edtQtdEtq, value);
            if (criterio == kCriterioPeso) typeInto(f.edtPesoEtq, value);
        };
    };
    const std::string unknownOrder = "A Ordem de Venda destino não existe.\rInforme uma Ordem de Venda válida!";
    // A few cases turn on small differences. "10O1" has the letter O in the middle, "12,5,0" has
    // two decimal separators, and a blank quantity is reported as 0, not as a bad number. Ticked
    // labels may go without a product, but a code that is entered must be valid; reading labels
    // needs a product in any case.
    const Case cases[] = {
        {"destination blank", fill("", "1001", kCriterioQuantidade, "5"), unknownOrder, ""},
        {"destination unknown", fill("99999", "1001", kCriterioQuantidade, "5"), unknownOrder, ""},
        {"destination is the origin", fill(origem, "1001", kCriterioQuantidade, "5"),
         "A Ordem de Venda destino não deve ser a mesma de origem.\rInforme uma Ordem de Venda válida!", ""},
        {"unknown product", fill(destino, "9999", kCriterioQuantidade, "5"), "Informe um produto válido!",
         "edtProduto"},
        {"no product to read labels of", fill(destino, "", kCriterioLerEtiqueta, ""), "Informe um produto válido!",
         "edtProduto"},
        {"product code that is no number", fill(destino, "10O1", kCriterioSelecionadas, ""),
         "Informe um produto válido!", "edtProduto"},
        {"quantity 0", fill(destino, "1001", kCriterioQuantidade, ""),
         "Informe uma quantidade válida!\r\rQuantidade Informada = 0", "edtQtdEtq"},
        {"weight 0", fill(destino, "1001", kCriterioPeso, "0"), "Informe um peso válido!\r\rPeso Informado = 0",
         "edtPesoEtq"},
        {"weight that is no number", fill(destino, "1001", kCriterioPeso, "12,5,0"),
         "Informe um valor numérico válido!", "edtPesoEtq"},
        {"quantity that is no number", fill(destino, "1001", kCriterioQuantidade, "x"),
         "Informe um valor numérico válido!", "edtQtdEtq"},
    };
    // One snapshot serves all cases, because none of them may change the table.
    const std::string before = committedOrders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Answers the single box a refusal shows; each case queues its own.
        services.messages.answer(ui::MessageButton::Ok);
        const Outcome outcome = transfer(c.fill);
        EXPECT_TRUE(outcome.refused) << outcome.error;
        EXPECT_EQ(outcome.result, ui::ModalResult::Cancel);
        const auto shown = boxes();
        // ASSERT rather than EXPECT, since the lines below index the first box.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].caption, kCaption);
        EXPECT_EQ(shown[0].kind, ui::MessageKind::Warning);
        if (*c.focus) {
            EXPECT_EQ(outcome.focused, c.focus);
        }
        EXPECT_EQ(committedOrders(), before);
    }
}

// Follows the advance check through its outcomes: skipped, nothing linked, linked but too small,
// and sufficient. A refusal has to leave all nine labels in the origin, even when an earlier
// product has passed.
TEST_F(LabelTransfer, TheDestinationMustHavePaidItsAdvanceForProduction) {
    struct Case {
        const char* what;
        Destination destination;
        bool selectedWithoutProduct;  // else one label of 1001 by quantity
        std::string message;          // "" when the transfer goes through
    };
    // The check is made per product, not on the sum. With 1000 kg of striploin and 5000 kg of rump
    // the products ask for 2,370.00 and 9,000.00. An advance of 2500 covers the first and fails on
    // the second, so neither label moves; 9000 is enough for both, although together they come to
    // 11,370.00. An advance equal to the calculated amount passes, as 2370 does.
    const Case cases[] = {
        {"pays before production, validated, no advance", {.prePagamento = "P"}, false, kStep6},
        {"no advance, but the company does not validate", {.company = 2, .prePagamento = "P"}, false, ""},
        {"pays before billing", {.prePagamento = "F"}, false, ""},
        {"advance on its invoice only, production to make",
         {.prePagamento = "P", .striploinToProduce = 5000, .advanceOnInvoice = 20000}, false,
         Step7("11.850,00", "0")},
        {"advance below 30% of the finished production",
         {.prePagamento = "P", .finishedStriploin = 1000, .advanceOnOrder = 1000}, false,
         Step7("2.370,00", "1.000,00")},
        {"advance covering it", {.prePagamento = "P", .finishedStriploin = 1000, .advanceOnOrder = 2370}, false, ""},
        {"ticked labels of two products, the second short of its advance",
         {.prePagamento = "P", .sells = {kContrafile, kAlcatra}, .finishedStriploin = 1000, .rumpToProduce = 5000,
          .advanceOnOrder = 2500},
         true, Step7("9.000,00", "2.500,00")},
        {"ticked labels of two products, both paid",
         {.prePagamento = "P", .sells = {kContrafile, kAlcatra}, .finishedStriploin = 1000, .rumpToProduce = 5000,
          .advanceOnOrder = 9000},
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The labels back on the origin before the destination is made again.
        execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = :O", {{"O", Variant(kOrigem)}});
        destination(c.destination);
        // The list must be reread after the labels went back to the origin, and before the ticks,
        // which rereading would drop.
        openLabels();
        if (c.selectedWithoutProduct) tick({1, 9}, 1);
        services.messages.answer(ui::MessageButton::Ok);
        // The cast is needed because the two branches are lambdas of different types, which the
        // conditional operator cannot bring to a common type by itself.
        const Outcome outcome = transfer(c.selectedWithoutProduct
                                             ? std::function<void(TF_OrdemVendaExportacaoTransferenciaEtq&)>(
                                                   [](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
                                                       // With the criterion left alone, the form uses the
                                                       // one it opens with, the ticked labels, and no
                                                       // product limits them.
                                                       typeInto(f.edtOrdemVenda, std::to_string(kDestino));
                                                   })
                                             : byQuantity(1));
        const auto shown = boxes();
        // One box appears either way: the summary of a finished transfer or the warning of a
        // refused one.
        ASSERT_EQ(shown.size(), 1u);
        if (c.message.empty()) {
            EXPECT_FALSE(outcome.refused);
            EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
            EXPECT_EQ(shown[0].kind, ui::MessageKind::Information) << shown[0].text;
            EXPECT_EQ(committedOrders(), c.selectedWithoutProduct ? ordersWithMoved({1, 9}) : ordersWithMoved({1}));
        } else {
            EXPECT_TRUE(outcome.refused);
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].caption, kCaption);
            EXPECT_EQ(committedOrders(), ordersWithMoved({}));
        }
    }
}

// Asking for five labels has to move five. Label 1 counts as the first, labels 2 and 3 are refused
// without using up the quantity, and labels 4 to 7 complete it, so label 8 is not reached.
TEST_F(LabelTransfer, ByQuantityRefusedLabelsDoNotCount) {
    tick({}, 8);  // the current row, which stays in the origin
    services.messages.answer(ui::MessageButton::Ok);
    const Outcome outcome = transfer(byQuantity(5));
    EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
    // L1, then L2 and L3 of the company that is not released, then L4..L7.
    EXPECT_EQ(committedOrders(), ordersWithMoved({1, 4, 5, 6, 7}));
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, ".:: Informação ::.");
    EXPECT_EQ(shown[0].kind, ui::MessageKind::Information);
    EXPECT_EQ(shown[0].text, std::string(kRefusedLine) +
                                 "2 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 5 etiquetas do produto "
                                 "1001-CONTRAFILE TESTE\rpara a Ordem de Venda 9202-DESTINO TESTE.");
    // The list reloaded without its filter, on the row that was current.
    db::Query& labels = detail->Q_EtqOv;
    // The transfer works on the detail's own list, so the filter, the row position and the
    // disabled controls have to be restored for the user who goes on with that list.
    EXPECT_FALSE(labels.filtered());
    EXPECT_EQ(labels.recordCount(), 4);  // L2, L3, L8 and the rump's L9
    EXPECT_EQ(labels.fieldByName("ID_LOTE_ENTRADA").asInteger(), 8);
    EXPECT_FALSE(labels.controlsDisabled());
    EXPECT_FALSE(database().hostSession().inTransaction());
}

// Labels move whole until the weight moved reaches the one asked for. For 100 kg the total runs
// 30, 60, 90 and 120 with labels 1, 4, 5 and 6 and stops there. Labels 2 and 3 make up the 60 kg
// refused and do not count.
TEST_F(LabelTransfer, ByWeightTheLastLabelMayPassTheWeightAskedFor) {
    // The detail's own transaction is open with a change of its own: the
    // moves join it and commit it.
    db::CustomConnection& connection = *detail->Q_EtqOv.connection();
    // The transfer finds this transaction already running. Its commit has to take in both the
    // moves and the change made below.
    connection.startTransaction();
    execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DESCRICAO = 'ORIGEM ALTERADA' WHERE ID_ORDEM_VENDA = :O",
            {{"O", Variant(kOrigem)}});
    services.messages.answer(ui::MessageButton::Ok);
    const Outcome outcome = transfer([](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        typeInto(f.edtOrdemVenda, std::to_string(kDestino));
        typeInto(f.edtProduto, "1001");
        f.rgCriterio.setItemIndex(kCriterioPeso);
        typeInto(f.edtPesoEtq, "100");
    });
    EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
    EXPECT_EQ(committedOrders(), ordersWithMoved({1, 4, 5, 6}));  // 120 kg
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, std::string(kRefusedLine) +
                                 "60 Kg´s foram rejeitados.\r\r\r\rForam transferidos 120 Kg´s do produto "
                                 "1001-CONTRAFILE TESTE\rpara a Ordem de Venda 9202-DESTINO TESTE.");
    // The transaction the test opened was ended by the transfer, not by the test.
    EXPECT_FALSE(connection.inTransaction());
    auto other = database().plainSession();
    // Read through another session, so the new description shows that the earlier change was
    // committed too and not merely visible to its own session.
    EXPECT_EQ(testing_support::scalar(*other, "SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 9201")
                  .toString(),
              "ORIGEM ALTERADA");
}

TEST_F(LabelTransfer, TickedLabelsMoveWhenTheDestinationSellsTheirProducts) {
    // Without a product: every ticked label; the one of the company that is
    // not released is refused.
    tick({1, 2, 4}, 9);
    services.messages.answer(ui::MessageButton::Ok);
    Outcome outcome = transfer([](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        typeInto(f.edtOrdemVenda, std::to_string(kDestino));
    });
    EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
    // Label 2 was ticked too, but its line belongs to the company that is not released.
    EXPECT_EQ(committedOrders(), ordersWithMoved({1, 4}));
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    // Without a quantity or weight criterion the summary names no product, hence the "2 etiquetas"
    // followed directly by the line break.
    EXPECT_EQ(shown[0].text, std::string(kRefusedLine) +
                                 "1 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 2 etiquetas \r"
                                 "para a Ordem de Venda 9202-DESTINO TESTE.");
    EXPECT_EQ(detail->Q_EtqOv.fieldByName("ID_LOTE_ENTRADA").asInteger(), 9);
    EXPECT_EQ(detail->Q_EtqOv.fieldByName("SELECIONADO").asInteger(), 0);  // the ticks went with the reload

    // With a product: only its ticked labels.
    execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = :O", {{"O", Variant(kOrigem)}});
    // The second part moves the rump, which the default destination does not sell, so the order is
    // made again with both products.
    destination({.sells = {kContrafile, kAlcatra}});
    openLabels();
    // Labels of both products are ticked. Entering 1002 below has to leave labels 1 and 5 where
    // they are, ticked or not.
    tick({1, 9, 5}, 1);
    services.messages.answer(ui::MessageButton::Ok);
    outcome = transfer([](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        typeInto(f.edtOrdemVenda, std::to_string(kDestino));
        typeInto(f.edtProduto, "1002");
    });
    EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
    EXPECT_EQ(committedOrders(), ordersWithMoved({9}));
    shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    // No label was refused here, so the sentence about the production company is missing
    // altogether.
    EXPECT_EQ(shown[0].text, "Processo finalizado!\r\rForam transferidas 1 etiquetas \r"
                             "para a Ordem de Venda 9202-DESTINO TESTE.");
}

// This failure comes as an exception with a message, not as a box followed by a silent abort, so
// the test reads outcome.error and queues no answer.
TEST_F(LabelTransfer, ATickedLabelOfAProductTheDestinationDoesNotSellUndoesTheWholeTransfer) {
    // L1 moves first, then L9 (rump) is not sold by the destination.
    tick({1, 9}, 4);
    const Outcome outcome = transfer([](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        typeInto(f.edtOrdemVenda, std::to_string(kDestino));
    });
    EXPECT_EQ(outcome.error,
              "Operação não Permitida! O Produto da Etiqueta selecionada não pertence à Ordem de Venda Destino!"
              "\r\rOperação não concluída!");
    EXPECT_EQ(outcome.result, ui::ModalResult::Cancel);
    EXPECT_TRUE(boxes().empty());
    // Label 1 had passed its own checks and come first, so finding it in the origin shows that the
    // moves are kept or undone together.
    EXPECT_EQ(committedOrders(), ordersWithMoved({}));
    EXPECT_FALSE(database().hostSession().inTransaction());
    db::Query& labels = detail->Q_EtqOv;
    EXPECT_FALSE(labels.filtered());
    // The list is usable again after the failure as well: all nine labels, no filter, and the row
    // that was current before.
    EXPECT_EQ(labels.recordCount(), 9);
    EXPECT_EQ(labels.fieldByName("ID_LOTE_ENTRADA").asInteger(), 4);
    EXPECT_FALSE(labels.controlsDisabled());
}

TEST_F(LabelTransfer, ReadingLabelsOpensTheReadingFormForTheOrdersAndTheProduct) {
    // Held in an optional so that the reader's settings can be taken back as soon as the forms are
    // closed, before the results are checked.
    std::optional<Reader> reader(std::in_place, database().hostSession());
    bool read = false;
    const Outcome outcome = transfer([&](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        prepareReading(f, [&](TF_OrdemVendaLeituraEtiquetas& reading) {
            // The reading form belongs to the application and not to the transfer form that opens
            // it.
            EXPECT_EQ(reading.owner(), &application());
            EXPECT_EQ(reading.OrdemVendaOrigem, kOrigem);
            EXPECT_EQ(reading.OrdemVendaDestino, kDestino);
            EXPECT_EQ(reading.lblProduto.caption(), "1001-CONTRAFILE TESTE");
            EXPECT_EQ(reading.lblDestino.caption(), "9202-DESTINO TESTE");
            // The box 77000005 as the reader delivers it.
            reading.ComDataPacketLeitorPacket(&reading.ComDataPacketLeitor, Reader::box(5));
            // Shows that the script ran; had the reading form not opened, the checks inside it
            // would have been skipped without a failure.
            read = true;
            reading.B_Sair.click();
        });
    });
    reader.reset();
    EXPECT_TRUE(read);
    EXPECT_FALSE(outcome.refused || !outcome.error.empty()) << outcome.error;
    EXPECT_EQ(outcome.result, ui::ModalResult::Cancel);  // the transfer form stayed open until "&Sair"
    EXPECT_EQ(F_OrdemVendaLeituraEtiquetas, nullptr);   // released
    // The label was moved by the reading form itself. The transfer form did nothing more and was
    // left with "&Sair".
    EXPECT_EQ(committedOrders(), ordersWithMoved({5}));
    // Reading shows no summary, which is why no answer was queued for this test.
    EXPECT_TRUE(boxes().empty());
}

// Uses one transfer form twice: first to read a box, then to move by quantity. The second step
// must start from the origin as the reading left it, or label 1 would be counted again and just
// four others would move.
TEST_F(LabelTransfer, LabelsReadAreNotTakenAgainByAQuantityFromTheSameForm) {
    Reader reader(database().hostSession());
    db::Query& labels = detail->Q_EtqOv;
    int readTotal = 0;
    // One answer is enough, since the reading shows no box and the transfer by quantity shows one.
    services.messages.answer(ui::MessageButton::Ok);
    const Outcome outcome = transfer([&](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        prepareReading(f, [&](TF_OrdemVendaLeituraEtiquetas& reading) {
            reading.ComDataPacketLeitorPacket(&reading.ComDataPacketLeitor, Reader::box(1));
            readTotal = reading.totalCaixas();
            reading.B_Sair.click();
        });
        // This click, made inside fill, opens the reading form and returns when that form is left.
        // The second click is the one transferFrom() makes after fill.
        f.B_Transferencia.click();
        // Back on the transfer form: the list holds what the origin holds now.
        EXPECT_EQ(labels.recordCount(), 8);
        EXPECT_FALSE(labels.locate("ID_LOTE_ENTRADA", Variant(1)));
        EXPECT_FALSE(labels.filtered());
        // Then five more by quantity.
        f.rgCriterio.setItemIndex(kCriterioQuantidade);
        typeInto(f.edtQtdEtq, "5");
    });
    EXPECT_EQ(readTotal, 1);
    EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
    // The box read, then L2 and L3 refused, L4..L7 and L8: six labels for 1 + 5 counted.
    EXPECT_EQ(committedOrders(), ordersWithMoved({1, 4, 5, 6, 7, 8}));
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    // The summary covers the second transfer alone: five labels, without the one that was read.
    EXPECT_EQ(shown[0].text, std::string(kRefusedLine) +
                                 "2 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 5 etiquetas do produto "
                                 "1001-CONTRAFILE TESTE\rpara a Ordem de Venda 9202-DESTINO TESTE.");
}

// The list is older than the table here: five of its labels have meanwhile gone to the same
// destination. The transfer has to judge each label by the order it belongs to at the moment of
// the move, and say so when the origin cannot supply what was asked.
TEST_F(LabelTransfer, AQuantityOrWeightFromAStaleListMovesOnlyWhatTheOriginHoldsAtTheMove) {
    struct Case {
        const char* what;
        std::function<void(TF_OrdemVendaExportacaoTransferenciaEtq&)> fill;
        std::string summary;  // this session's, after the other one moved five labels
    };
    const std::string refused = std::string(kRefusedLine);
    const std::string product = " do produto 1001-CONTRAFILE TESTE\rpara a Ordem de Venda 9202-DESTINO TESTE.";
    // Ends the summary when the origin ran out before the quantity or weight was reached.
    const std::string nothingElse =
        ", mas a Ordem de Venda Origem não possui outras etiquetas do produto para transferir.";
    const Case cases[] = {
        {"quantity", byQuantity(5),
         refused + "2 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 1 etiquetas" + product +
             "\r\rForam solicitadas 5 etiquetas" + nothingElse},
        {"weight",
         [](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
             typeInto(f.edtOrdemVenda, std::to_string(kDestino));
             typeInto(f.edtProduto, "1001");
             f.rgCriterio.setItemIndex(kCriterioPeso);
             typeInto(f.edtPesoEtq, "100");
         },
         refused + "60 Kg´s foram rejeitados.\r\r\r\rForam transferidos 30 Kg´s" + product +
             "\r\rForam solicitados 100 Kg´s" + nothingElse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes nothing on the first pass; on the second it brings back the six labels the first
        // case moved.
        execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = :O", {{"O", Variant(kOrigem)}});
        openLabels();  // this session's list: the nine labels
        // The other session moves five labels of 1001 by quantity: L1, L4..L7.
        services.messages.answer(ui::MessageButton::Ok);
        const Outcome other = transferInAnotherSession(byQuantity(5));
        EXPECT_EQ(other.result, ui::ModalResult::Ok) << other.error;
        auto shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text,
                  refused + "2 etiquetas foram rejeitadas.\r\r\r\rForam transferidas 5 etiquetas" + product);
        // This session's list still shows the five labels that have left the origin, which is the
        // state the next transfer has to cope with.
        EXPECT_EQ(detail->Q_EtqOv.recordCount(), 9);  // still as read

        // This session from its list: only L8 is left to move.
        services.messages.answer(ui::MessageButton::Ok);
        // From the old list, labels 1 and 4 to 7 are passed over without being counted as moved or
        // refused, 2 and 3 are refused, and 8 moves. That makes 1 label of 5 asked for, or 30 kg
        // of 100.
        const Outcome outcome = transfer(c.fill);
        EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
        shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.summary);
        // 5 + 1 counted, six labels in the destination.
        EXPECT_EQ(committedOrders(), ordersWithMoved({1, 4, 5, 6, 7, 8}));
        // Nine labels less the six now in the destination. The refused ones stay in the origin, so
        // both sessions report the same two.
        EXPECT_EQ(detail->Q_EtqOv.recordCount(), 3);  // L2, L3 and the rump's L9
        EXPECT_FALSE(database().hostSession().inTransaction());
    }
}

// Ticked labels that have left the origin are reported apart from refused ones, whether they went
// to this destination or to another order, and a label now in a third order must not be pulled out
// of it.
TEST_F(LabelTransfer, TickedLabelsAnotherSessionMovedMeanwhileAreNotCountedAgain) {
    tick({1, 4, 5, 8}, 9);
    // Exists so that a label can be assigned to it; it has no items. The next reset() removes it
    // with the other orders.
    order(9299, 1, "TERCEIRA ORDEM", "F", {});
    // Another user's session, on a connection of its own, moves L4 to the
    // destination and L5 to a third order.
    auto other = database().openSession();
    other->execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = :D WHERE ID_LOTE_ENTRADA = 4",
                   {{"D", Variant(kDestino)}});
    other->execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = 9299 WHERE ID_LOTE_ENTRADA = 5");
    services.messages.answer(ui::MessageButton::Ok);
    const Outcome outcome = transfer([](TF_OrdemVendaExportacaoTransferenciaEtq& f) {
        typeInto(f.edtOrdemVenda, std::to_string(kDestino));
    });
    EXPECT_EQ(outcome.result, ui::ModalResult::Ok) << outcome.error;
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    // Labels 1 and 8 are the two moved; 4 and 5 are the two that no longer belonged to the origin.
    EXPECT_EQ(shown[0].text,
              "Processo finalizado!\r\rForam transferidas 2 etiquetas \rpara a Ordem de Venda 9202-DESTINO TESTE."
              "\r\r2 etiquetas selecionadas já não pertenciam à Ordem de Venda Origem e não foram transferidas.");
    // Label 4 is in this set although the other session moved it, because the text shows where
    // labels are and not who moved them.
    std::string expected = ordersWithMoved({1, 4, 8});
    // Replaces the six characters "5=9201". The ids have one digit, so the text can match in one
    // place only.
    expected.replace(expected.find("5=9201"), 6, "5=9299");
    EXPECT_EQ(committedOrders(), expected);
}

// Works on the open form without a transfer: its state when shown, the key filters, the step with
// Enter, the descriptions set on leaving a field, and the searches.
TEST_F(LabelTransfer, EntryOfDestinationProductAndCriterion) {
    auto& form = ui::createForm<TF_OrdemVendaExportacaoTransferenciaEtq>(*detail);
    form.setOriginOrder(kOrigem);
    // Set to weight beforehand so that the check below proves that showing the form resets the
    // criterion.
    form.rgCriterio.setItemIndex(kCriterioPeso);
    form.show();
    EXPECT_EQ(form.caption(), "Transferência de Etiquetas entre Ordens de Venda");
    EXPECT_EQ(form.rgCriterio.itemIndex(), kCriterioSelecionadas);
    EXPECT_EQ(form.rgCriterio.items(),
              (std::vector<std::string>{"Quantidade Etiquetas", "Peso Líquido", "Selecionadas", "Ler Etiqueta"}));
    EXPECT_FALSE(form.pnlQtdEtq.visible() || form.pnlPesoEtq.visible());
    EXPECT_EQ(form.activeControl(), &form.edtOrdemVenda);
    EXPECT_EQ(form.lblOVDestino.caption(), "< Nenhuma >");
    EXPECT_EQ(form.lblProduto.caption(), "< Nenhum >");
    EXPECT_EQ(form.B_Transferencia.caption(), "&Transferir");

    // Keys: the order takes digits only, the weight the decimal separator too.
    auto press = [&](ui::Edit& edit, const char* keys) {
        // Keys are sent to the form, which passes them to the control holding the focus, so the
        // field needs the focus first. The text is cleared so that the result comes from these
        // keys alone.
        edit.setFocus();
        edit.setText("");
        for (const char* k = keys; *k; ++k) form.pressKey(ui::KeyStroke::parse(std::string(1, *k)));
        return edit.text();
    };
    // The letter and both separators are dropped, which leaves 9, 2, 0 and 2.
    EXPECT_EQ(press(form.edtOrdemVenda, "9a2,0.2"), "9202");
    form.rgCriterio.setItemIndex(kCriterioQuantidade);
    EXPECT_TRUE(form.pnlQtdEtq.visible());
    EXPECT_EQ(form.activeControl(), &form.edtQtdEtq);
    // The quantity takes whole numbers only, so the comma is lost and "1,5x" becomes 15, not 1.
    EXPECT_EQ(press(form.edtQtdEtq, "1,5x"), "15");
    form.rgCriterio.setItemIndex(kCriterioPeso);
    EXPECT_TRUE(form.pnlPesoEtq.visible() && !form.pnlQtdEtq.visible());
    // The comma is the decimal separator here; the point and the letter are dropped.
    EXPECT_EQ(press(form.edtPesoEtq, "12,5.x"), "12,5");

    // Enter moves on and passes over the criterion group.
    form.edtProduto.setFocus();
    // The weight field is the next stop because the weight criterion, chosen above, has its panel
    // visible.
    form.pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(form.activeControl(), &form.edtPesoEtq);

    // The exits' descriptions.
    struct Exit {
        ui::Edit& edit;
        const char* text;
        ui::Label& label;
        const char* shown;
    };
    // The order of the entries matters: each exit has to replace what the previous one left. An
    // unknown product and the origin as destination give an empty caption, while a blank field
    // gives the "none" text; for a product field holding one space that text ends in a space as
    // well.
    const Exit exits[] = {
        {form.edtOrdemVenda, "9202", form.lblOVDestino, "DESTINO TESTE"},
        {form.edtOrdemVenda, "9201", form.lblOVDestino, ""},  // the origin is no destination
        {form.edtOrdemVenda, "", form.lblOVDestino, "< Nenhuma >"},
        {form.edtProduto, "1002", form.lblProduto, "ALCATRA TESTE"},
        {form.edtProduto, "9999", form.lblProduto, ""},
        {form.edtProduto, " ", form.lblProduto, "< Nenhum > "},
    };
    for (const Exit& e : exits) {
        e.edit.setText(e.text);
        // Setting the text does not leave the field, so the exit handler is called directly.
        e.edit.onExit(&e.edit);
        EXPECT_EQ(e.label.caption(), e.shown) << e.text;
    }
    form.edtQtdEtq.setText("");
    // Leaving the quantity blank writes a 0 into the field, so the text and quantidadeCaixas()
    // agree.
    form.edtQtdEtqExit(&form.edtQtdEtq);
    EXPECT_EQ(form.edtQtdEtq.text(), "0");
    EXPECT_EQ(form.quantidadeCaixas(), 0);
    form.edtPesoEtq.setText("12,5");
    form.edtPesoEtqExit(&form.edtPesoEtq);
    EXPECT_EQ(form.pesoCaixas(), 12.5);

    // The searches: the origin is not among the orders offered.
    services.search.answerValue(std::to_string(kOrigem));
    // The search is answered with the origin, which its list does not offer, so the click raises
    // an error instead of taking the value.
    EXPECT_THROW(form.psqOrdemVenda.click(), Exception);
    services.search.answerValue(std::to_string(kDestino));
    ui::Key f3 = ui::keys::F3;
    // F3 in the field starts the same kind of search as the button, and the description is filled
    // in without leaving the field.
    form.edtOrdemVenda.onKeyDown(&form.edtOrdemVenda, f3, {});
    EXPECT_EQ(form.edtOrdemVenda.text(), "9202");
    EXPECT_EQ(form.lblOVDestino.caption(), "DESTINO TESTE");
    services.search.answerValue("1001");
    form.edtProduto.onKeyDown(&form.edtProduto, f3, {});
    EXPECT_EQ(form.edtProduto.text(), "1001");
    EXPECT_EQ(form.lblProduto.caption(), "CONTRAFILE TESTE");
    // A cancelled search must leave the product found before in place.
    services.search.answerCancel();
    form.psqProduto.click();
    EXPECT_EQ(form.edtProduto.text(), "1001");
    // This form was created without transferFrom(), which would have freed it, so the test does so
    // itself.
    detail->free(form);
}

}  // namespace
}  // namespace quelm::export_shipment
