// The order detail's production page: releasing producing companies for
// the order (and removing their distributed production), the free labels
// produced for the order with their marking per production line, and the
// start of a label transfer.
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/module_call.h"
#include "export_order/production_statements.h"
#include "export_shipment/label_transfer_form.h"
#include "order_save_support.h"
#include "platform/sql/session_impl.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

// Compared character by character, including the bare "\r" that breaks the line and the company's
// name inside quotes. The steps check the text for company 2; for company 1 they check the
// caption, kind and buttons.
constexpr const char* kQuestionCompany2 =
    "Existe Distribuição feita para a Empresa \"ALFA FILIAL NORTE\"!\r"
    "Deseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?";

// A trigger that makes every statement of one kind on a table fail while it lives.
class FailingWrites {
public:
    // A TEMP trigger belongs to one SQLite connection, so the handle must be the one the tested
    // session writes through. RAISE(ABORT) undoes the failing statement and leaves an open
    // transaction to its owner, who still has to roll it back. The trigger name is fixed, so two
    // of these cannot live on one connection at once.
    FailingWrites(sqlite3* handle, const std::string& when, const std::string& table) : handle_(handle) {
        // The table name is quoted because it contains a dot: QUELM_VEN.ORDEM_VENDA is a single
        // name in the main schema, and unquoted it would be read as a table of a schema called
        // QUELM_VEN.
        const std::string sql = "CREATE TEMP TRIGGER falha_producao BEFORE " + when + " ON main.\"" + table +
                                "\" BEGIN SELECT RAISE(ABORT, 'falha simulada'); END";
        EXPECT_EQ(sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Writes work again from here on, so the enclosing block decides which statements fail. The
    // connection must still be open at this point.
    ~FailingWrites() { sqlite3_exec(handle_, "DROP TRIGGER falha_producao", nullptr, nullptr, nullptr); }

private:
    // Borrowed from the session and not closed here.
    sqlite3* handle_;
};

class ProductionPage : public OrderSaveTest {
protected:
    // Order 1's company distributes production but takes its released
    // companies from the user, not from proformas: "Liberado" can be ticked.
    void SetUp() override {
        // The base set-up comes first, because allowReleases updates a parameter row that has to
        // exist already.
        OrderSaveTest::SetUp();
        allowReleases();
    }
    // Kept apart from SetUp so that a test which calls prepareValidOrder can apply it again
    // afterwards.
    void allowReleases() {
        database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_PROFORMA = 0 "
                                     "WHERE CODIGO_EMPRESA = 1");
    }

    // The session's own connection, as FailingWrites needs: a temporary trigger on another
    // connection would not touch the form's writes.
    sqlite3* handle() { return database().session().impl().db; }

    // Selects the page the way a user does, and abriuProducao confirms that the page's opening
    // code has run. A failed ASSERT leaves this helper alone; the calling test carries on.
    void showPage(TF_OrdemVendaExportacaoDetalhe& detail) {
        ASSERT_TRUE(detail.TabLinhaProducao.tabVisible());
        detail.PageControl1.selectByUser(detail.TabLinhaProducao);
        ASSERT_TRUE(detail.abriuProducao);
    }

    // Types into the "Liberado" box of a company's row, as the user ticks it.
    bool tick(TF_OrdemVendaExportacaoDetalhe& detail, int company, const char* value) {
        // Focusing a grid row moves Q_OrdemLinhaOP to the same record, which is how the company is
        // recognised. The result is false when the edit raises, with the text in lastError. Any
        // edit still pending should be settled before calling, since the search walks over other
        // rows.
        ui::TableView& view = detail.DbtvProducao;
        for (int row : view.rows()) {
            view.focusRow(row);
            if (detail.Q_OrdemLinhaOP.fieldByName("EMPRESA").asInteger() == company)
                return attempt([&] { view.editCell(*view.findColumn("DbtvProducaoLIBERADO"), value); });
        }
        // Reported as a failure of its own, so that a company absent from the list is not taken
        // for a refused tick by a test that expects false.
        ADD_FAILURE() << "no row for company " << company;
        return false;
    }

    // The order's release rows of a company, keys joined by ";".
    std::string releaseKeys(int company) {
        // A single stored release gives for example "9001;", and no release gives an empty text. A
        // doubled release would show as two keys.
        return rows("SELECT ID_ORDEM_VENDA_LINHA_PRODUCAO FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO "
                    "WHERE ID_ORDEM_VENDA = 1 AND CODIGO_EMPRESA = " + std::to_string(company));
    }
    int64_t distributed(int company) {
        return count("SELECT COUNT(*) FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 "
                     "AND CODIGO_EMPRESA = " + std::to_string(company));
    }

    // Labels of order 1 reached in each of the four ways, and some that are not free.
    void insertLabels() {
        // Labels 101 to 104 reach the order by different routes: 101 through item 21, which names
        // the order; 102 through item 31, whose table 30 names it; 103 and 104 by their own order
        // column, 103 with a production line and 104 with a warehouse instead. Label 110 repeats
        // the route of 103 on a later date.
        sql::Session& s = database().session();
        // Tare for each piece of product 1, used when a label brings no tare of its own. Product 2
        // is left without one, so label 104 weighs the same gross as net.
        s.execute("UPDATE QUELM_VEN.PRODUTO SET TARA = 0.5 WHERE SEQUENCIAL_PRODUTO = 1");
        // Label 104 has no production line, so its company has to come from this warehouse: 3.
        insertRow(s, "QUELM_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", 50}, {"CODIGO_EMPRESA", 3}});
        insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 20}});
        insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 21}, {"ID_TABELA_PCP", 20},
                                                   {"ID_ORDEM_VENDA", kChinaOrder}, {"SEQUENCIAL_PRODUTO", 1}});
        insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 30}, {"ID_ORDEM_VENDA", kChinaOrder}});
        // Label 105 was picked for a sales order's item.
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 70}, {"CODIGO_EMPRESA", 1}});
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO",
                  {{"SEQUENCIAL_ITEM_PEDIDO", 71}, {"SEQUENCIAL_PEDIDO", 70}, {"SEQUENCIAL_PRODUTO", 1}});
        insertRow(s, "QUELM_VEN.ITEM_PEDIDO_LOTE", {{"ID_ITEM_PEDIDO_LOTE", 7}, {"SEQUENCIAL_ITEM_PEDIDO", 71}});
        insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 31}, {"ID_TABELA_PCP", 30},
                                                   {"SEQUENCIAL_PRODUTO", 1}});
        // The links are Variants so that a label can leave them null. A lotItem of 0 means not
        // picked and is turned into null when the row is inserted.
        struct Label {
            int id;
            Variant order, item, line, warehouse;
            int product;
            double date, weight, pieces;
            Variant tare;
            int lotItem, shipped, cancelled;
        };
        const Variant none = Variant::null();
        const double d1 = EncodeDate(2026, 3, 2), d2 = EncodeDate(2026, 3, 3);
        // Labels 105 to 108 each have one reason to be left out: 105 is picked for a sales order,
        // 106 is shipped, 107 is cancelled and 108 belongs to order 4. Otherwise they resemble
        // label 103, so a missing condition in the list's query would let exactly one of them in.
        const Label labels[] = {
            {101, none, Variant(21), Variant(1), none, 1, d1, 10, 4, Variant(1.2), 0, 0, 0},
            {102, none, Variant(31), Variant(2), none, 1, d1, 20, 2, none, 0, 0, 0},
            {103, Variant(kChinaOrder), none, Variant(1), none, 1, d1, 5, 1, Variant(0), 0, 0, 0},
            {104, Variant(kChinaOrder), none, none, Variant(50), 2, d1, 8, 3, none, 0, 0, 0},
            {110, Variant(kChinaOrder), none, Variant(1), none, 1, d2, 6, 5, Variant(0.4), 0, 0, 0},
            {105, Variant(kChinaOrder), none, Variant(1), none, 1, d1, 7, 1, none, 7, 0, 0},
            {106, Variant(kChinaOrder), none, Variant(1), none, 1, d1, 7, 1, none, 0, 1, 0},
            {107, Variant(kChinaOrder), none, Variant(1), none, 1, d1, 7, 1, none, 0, 0, 1},
            {108, Variant(4), none, Variant(1), none, 1, d1, 7, 1, none, 0, 0, 0},
        };
        for (const Label& l : labels)
            insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", l.id}, {"ID_ORDEM_VENDA", l.order}, {"ID_ITEM_TABELA_PCP", l.item},
                       {"ID_LINHA_PRODUCAO", l.line}, {"CODIGO_ALMOXARIFADO", l.warehouse},
                       {"SEQUENCIAL_PRODUTO", l.product}, {"DATA_PRODUCAO", l.date}, {"PESO", l.weight},
                       {"QUANTIDADE", l.pieces}, {"TARA_TOTAL", l.tare},
                       {"ID_ITEM_PEDIDO_LOTE", l.lotItem ? Variant(l.lotItem) : none}, {"EXPEDIDO", l.shipped},
                       {"CANCELADO", l.cancelled}, {"NUMERO_CAIXA", "CX" + std::to_string(l.id)}});
    }

    // Each listed label's tick, "id=tick" by label id; the current label stays.
    static std::string ticks(db::Query& labels) {
        // Collected in a map, so the text is in order of label id however the list is sorted, and
        // can be compared with a fixed string.
        std::map<int, std::string> byId;
        // The walk ends past the last record. Without going back to the bookmark, this check would
        // itself change the current label that the marking buttons work from.
        const db::Bookmark current = labels.bookmark();
        for (labels.first(); !labels.eof(); labels.next())
            byId[labels.fieldByName("ID_LOTE_ENTRADA").asInteger()] = labels.fieldByName("SELECIONADO").asString();
        labels.gotoBookmark(current);
        std::string text;
        for (const auto& [id, tick] : byId) text += (text.empty() ? "" : " ") + std::to_string(id) + "=" + tick;
        return text;
    }
};

// The steps run on one open form and build on each other, so their order matters. Company 2 starts
// released under key 9001 with one distributed row, company 3 starts with neither, and company 1
// has a distributed row but no release.
TEST_F(ProductionPage, TickingAndUntickingCompanies) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        db::Query& companies = detail.Q_OrdemLinhaOP;
        ASSERT_EQ(companies.recordCount(), 3);  // every company with an active line
        std::map<int, std::string> keysSeen;
        struct Step {
            const char* what;
            int company;
            const char* value;
            std::optional<ui::MessageButton> answer;  // the distribution question, when asked
            bool failDelete;
            bool done;                 // the tick went through
            int liberado;              // the box afterwards
            bool rowStored;            // the company has its release row
            bool newKey;               // ... under a key not seen before for it
            int64_t distributedAfter;  // its distributed production rows
        };
        // Company 3 is ticked, unticked and ticked again to show that a new row gets a new key,
        // and then keeps that row when its removal fails. Company 2 answers No before Yes, because
        // Yes removes the release and distribution that the No step must find untouched.
        const Step steps[] = {
            {"ticking a released company inserts nothing", 2, "1", std::nullopt, false, true, 1, true, true, 1},
            {"ticking a company releases it", 3, "1", std::nullopt, false, true, 1, true, true, 0},
            {"unticking without distribution asks nothing", 3, "0", std::nullopt, false, true, 0, false, false, 0},
            {"ticking again takes a new key", 3, "1", std::nullopt, false, true, 1, true, true, 0},
            {"No keeps company and distribution", 2, "0", ui::MessageButton::No, false, false, 1, true, false, 1},
            {"Yes removes both", 2, "0", ui::MessageButton::Yes, false, true, 0, false, false, 0},
            {"a failing removal keeps the company", 3, "0", std::nullopt, true, false, 1, true, false, 0},
            {"ticking a distributed company", 1, "1", std::nullopt, false, true, 1, true, true, 1},
            {"a failing removal keeps both", 1, "0", ui::MessageButton::Yes, true, false, 1, true, false, 1},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            services().messages.clear();
            // An answer is queued just for the steps that expect the question; in the others the
            // list of shown boxes must stay empty.
            if (step.answer) services().messages.answer(*step.answer);
            bool done = false;
            {
                // The optional limits the trigger to this one tick. It is dropped before the
                // checks and before the next step, which may need to delete from the same table.
                std::optional<FailingWrites> failing;
                if (step.failDelete) failing.emplace(handle(), "DELETE", "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO");
                done = tick(detail, step.company, step.value);
            }
            EXPECT_EQ(done, step.done) << lastError;
            // The error keeps the database's own text and ends with the message for the user, so
            // both parts are looked for.
            if (step.failDelete) {
                EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
                EXPECT_TRUE(lastError.ends_with("Problemas ao eliminar a Empresa!")) << lastError;
            }
            if (step.answer) {
                ASSERT_EQ(services().messages.shown().size(), 1u);
                const ui::MessageBox& box = services().messages.shown()[0];
                EXPECT_EQ(box.caption, ".:: Confirmação ::.");
                EXPECT_EQ(box.kind, ui::MessageKind::Confirmation);
                EXPECT_EQ(box.buttons, ui::buttons::YesNo);
                if (step.company == 2) {
                    EXPECT_EQ(box.text, kQuestionCompany2);
                }
            } else {
                EXPECT_TRUE(services().messages.shown().empty());
            }
            // After No or a failed removal the box must read 1 again, in agreement with the
            // release row that is still stored.
            EXPECT_EQ(companies.fieldByName("LIBERADO").asInteger(), step.liberado);
            const std::string keys = releaseKeys(step.company);
            EXPECT_EQ(!keys.empty(), step.rowStored) << keys;
            if (step.rowStored) {
                EXPECT_EQ(keys, companies.fieldByName("ID_ORDEM_VENDA_LINHA_PRODUCAO").asString() + ";");
            }
            // keysSeen holds the last key of the company and starts as an empty text, so a first
            // tick passes with any stored key. The second tick of company 3 has to differ from its
            // first.
            if (step.newKey) {
                EXPECT_NE(keysSeen[step.company], keys);
                keysSeen[step.company] = keys;
            }
            EXPECT_EQ(distributed(step.company), step.distributedAfter);
            // A refused tick can leave the row in edit. It is dropped here, because the next step
            // moves through the rows and would take the pending change along.
            if (companies.isEditing()) companies.cancel();
        }
        // The key that was there before the first step, which proves that ticking an already
        // released company did not replace its row.
        EXPECT_EQ(keysSeen[2], "9001;");
        // Nothing of the company list waits for the order's save.
        EXPECT_FALSE(companies.updatesPending());
    });
}

TEST_F(ProductionPage, TheListTakesNoNewCompanyAndTheGridsNoItemCommands) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        // EAbort is the silent exception: the new row is refused without an error box, and the
        // count below shows that no empty row stays in the list.
        EXPECT_THROW(detail.Q_OrdemLinhaOP.append(), EAbort);
        EXPECT_EQ(detail.Q_OrdemLinhaOP.recordCount(), 3);
        for (ui::GridControl* grid : {&detail.cxGrdProducao, &detail.cxGrdEtiquetas}) {
            EXPECT_EQ(grid->popupMenu(), nullptr);
            EXPECT_FALSE(grid->focusedView()->onDblClick);
            EXPECT_FALSE(grid->focusedView()->onKeyDown);
        }
    });
}

TEST_F(ProductionPage, AUserWhoMayNotUpdateTicksNothing) {
    database().session().execute("UPDATE QUELM.USUARIO_RESTRICAO SET NO_UPDATE = 1 WHERE USUARIO = 'QUELM'");
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        // Tried through the grid and then directly on the query, so the right is shown to be
        // enforced by the data and not just by the column. The one row counted at the end is the
        // release that existed before.
        EXPECT_FALSE(tick(detail, 3, "1"));
        EXPECT_FALSE(attempt([&] { detail.Q_OrdemLinhaOP.edit(); }));
        EXPECT_FALSE(detail.Q_OrdemLinhaOP.isEditing());
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO"), 1);
}

// The order's save posts a pending company row inside its transaction: the
// release goes or stays with the order, and a failed save leaves it pending.
TEST_F(ProductionPage, TheOrdersSaveWritesAPendingReleaseWithTheOrder) {
    prepareValidOrder();
    // Needed again after prepareValidOrder: the page must let the user tick companies by hand for
    // this test.
    allowReleases();
    withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        {
            // First stage: the release itself cannot be written. The tick fails and stays pending,
            // and the save runs into the same insert, so it ends with the same message instead of
            // saving the order without the release.
            FailingWrites failing(handle(), "INSERT", "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO");
            EXPECT_FALSE(tick(detail, 3, "1"));
            EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
            EXPECT_TRUE(lastError.ends_with("Problemas ao inserir a Linha!")) << lastError;
            EXPECT_TRUE(detail.Q_OrdemLinhaOP.isEditing());  // as the user left it
            EXPECT_FALSE(save(detail));
            EXPECT_TRUE(lastError.ends_with("Problemas ao inserir a Linha!")) << lastError;
        }
        EXPECT_EQ(releaseKeys(3), "");
        {
            // The release is written, then the order's write fails: neither stays.
            FailingWrites failing(handle(), "UPDATE", "QUELM_VEN.ORDEM_VENDA");
            // Two companies now produce the order: the save reminds of the distribution.
            services().messages.answer(ui::MessageButton::Ok);
            // Second stage: the insert now works, and the failure comes from the order's own
            // UPDATE. The release was written in the same transaction, so rolling back must remove
            // it too, as the empty key list below confirms.
            EXPECT_FALSE(save(detail));
            EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
        }
        EXPECT_EQ(releaseKeys(3), "");
        // The rollback must also restore the form's side: the row for company 3 is pending again
        // with its tick. If it counted as written, the next save would skip it and the release
        // would be lost.
        ASSERT_TRUE(detail.Q_OrdemLinhaOP.isEditing());
        EXPECT_EQ(detail.Q_OrdemLinhaOP.fieldByName("EMPRESA").asInteger(), 3);
        EXPECT_EQ(detail.Q_OrdemLinhaOP.fieldByName("LIBERADO").asInteger(), 1);
        // The reminder comes up on each save that gets this far, so the retry needs an answer of
        // its own. One stored row at the end shows that the earlier attempts left no duplicate.
        services().messages.answer(ui::MessageButton::Ok);
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = 1 "
                    "AND CODIGO_EMPRESA = 3"),
              1);
}

// A company ticked for a new order is written at once, before the order; the
// order left unsaved ("&Sair", No) takes it away.
TEST_F(ProductionPage, ANewOrderLeftUnsavedLeavesNoReleasedCompanyBehind) {
    // Reading the sequence uses up one number, so the new order is expected to get the next: if
    // this returns 100, the order is 101. Nothing else may draw from the sequence in between; the
    // form's script checks the guess before relying on it.
    const int64_t numero = database().value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL FROM DUAL").toInt64() + 1;
    const std::string ofTheNewOrder =
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = " + std::to_string(numero);
    const int64_t othersBefore = count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO");
    // Scripts must be registered before the form they serve is shown. The inner one is set up
    // inside the outer one and runs during the click on B_Novo, which returns once the detail form
    // has closed; then the list is closed as well.
    services().modal.expect("F_OrdemVendaExportacao", [&](ui::Form& shown) {
        auto& list = static_cast<TF_OrdemVendaExportacao&>(shown);
        services().modal.expect("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& form) {
            auto& detail = static_cast<TF_OrdemVendaExportacaoDetalhe&>(form);
            EXPECT_EQ(detail.orderField("ID_ORDEM_VENDA").asInteger(), numero);
            showPage(detail);
            EXPECT_TRUE(tick(detail, 3, "1")) << lastError;
            // The release row is already stored while the order is not, so leaving the form has
            // something to clean up.
            EXPECT_EQ(count(ofTheNewOrder), 1);
            services().messages.answer(ui::MessageButton::No);  // "Dados alterados. Deseja gravar o registro?"
            detail.B_Sair.click();
        });
        list.B_Novo.click();
        list.B_Sair.click();
    });
    quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, true);
    // The checks above sit inside the scripts. No script left over proves that both forms were
    // shown and the checks really ran.
    EXPECT_EQ(services().modal.pendingScripts(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = " + std::to_string(numero)), 0);
    EXPECT_EQ(count(ofTheNewOrder), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO"), othersBefore);
}

TEST_F(ProductionPage, TheLabelListHoldsTheFreeLabelsOfTheOrder) {
    // Inserted before the form opens, so that the label list finds the rows when the page reads
    // them.
    insertLabels();
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        db::Query& labels = detail.Q_EtqOv;
        struct Expected {
            int id;
            const char* tipo;
            int company;
            const char* line;
            const char* gross;
        };
        // By line text and production date; 101 and 103 share both.
        const Expected expected[] = {
            {104, "OP", 3, "0 - SEM LINHA PRODUCAO", "8,000"},  // warehouse's company; product without tare
            {101, "ITEM", 1, "1 - DESOSSA", "11,200"},          // 10 + tare 1,2
            {103, "OP", 1, "1 - DESOSSA", "5,500"},             // tare 0: 5 + 1 x 0,5
            {110, "OP", 1, "1 - DESOSSA", "6,400"},
            {102, "OP", 2, "2 - DESOSSA", "21,000"},            // no tare: 20 + 2 x 0,5
        };
        // Five of the nine inserted labels. This check comes first, since the loop below looks at
        // the labels present and would not notice a missing one.
        ASSERT_EQ(labels.recordCount(), static_cast<int>(std::size(expected)));
        // Labels 101 and 103 agree in line text and date, so their relative position is not fixed.
        // The contents are therefore checked by id, and the sorting separately on the line texts.
        std::map<int, const Expected*> byId;
        for (const Expected& e : expected) byId[e.id] = &e;
        std::vector<std::string> order;
        for (labels.first(); !labels.eof(); labels.next()) {
            const int id = labels.fieldByName("ID_LOTE_ENTRADA").asInteger();
            order.push_back(labels.fieldByName("LINHA_PRODUCAO").asString());
            // Must come before the lookup: operator[] would add a null pointer for an unknown id,
            // and the next line would dereference it.
            ASSERT_TRUE(byId.count(id)) << id;
            const Expected& e = *byId[id];
            SCOPED_TRACE(id);
            EXPECT_EQ(labels.fieldByName("TIPO").asString(), e.tipo);
            EXPECT_EQ(labels.fieldByName("CODIGO_EMPRESA").asInteger(), e.company);
            EXPECT_EQ(labels.fieldByName("LINHA_PRODUCAO").asString(), e.line);
            EXPECT_EQ(labels.fieldByName("PESO_BRUTO").displayText(), e.gross);
            EXPECT_EQ(labels.fieldByName("SELECIONADO").asInteger(), 0);
            EXPECT_EQ(labels.fieldByName("ID_ORDEM_VENDA").asInteger(), kChinaOrder);
        }
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        labels.locate("ID_LOTE_ENTRADA", Variant(104));
        EXPECT_EQ(labels.fieldByName("ID_LINHA_PRODUCAO").asInteger(), 0);
        EXPECT_EQ(labels.fieldByName("DESCRICAO_LINHA_PRODUCAO").asString(), "SEM LINHA PRODUCAO");
        EXPECT_EQ(labels.fieldByName("PRODUTO").asString(), "1002 - ALCATRA");

        // Grouped by line, then date: the line's count and sums.
        ui::TableView& view = detail.DbtvEtiquetas;
        const std::vector<ui::GridGroup> groups = view.groups();
        ASSERT_EQ(groups.size(), 3u);
        EXPECT_EQ(groups[1].valueText, "1 - DESOSSA");
        // Labels 101 and 103 share the first date, and 110 has the second.
        EXPECT_EQ(groups[1].children.size(), 2u);  // two production dates
        EXPECT_EQ(view.groupSummaryText(groups[1], 0), "Etiquetas -> 3");
        // Pieces of labels 101, 103 and 110: 4 + 1 + 5. The gross weight below is 11.2 + 5.5 + 6.4
        // = 23.1.
        EXPECT_EQ(view.groupSummaryText(groups[1], 1), "10");       // pieces
        EXPECT_EQ(view.groupSummaryText(groups[1], 3), "23,100");   // gross weight
        // The footer covers all five labels: pieces 4 + 2 + 1 + 3 + 5 = 15, net weight 10 + 20 + 5
        // + 8 + 6 = 49, and gross weight 8 + 11.2 + 5.5 + 6.4 + 21 = 52.1.
        EXPECT_EQ(view.footerSummaryText(0), "15");
        EXPECT_EQ(view.footerSummaryText(1), "49,000");
        EXPECT_EQ(view.footerSummaryText(2), "52,100");
    });
}

TEST_F(ProductionPage, TheMarkingButtonsActOnTheCurrentLabelsLine) {
    insertLabels();
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        db::Query& labels = detail.Q_EtqOv;
        // Ticks through the grid's column as a user would, then posts, so that no edit is pending
        // when a button is clicked.
        auto tickLabel = [&](int id) {
            ASSERT_TRUE(labels.locate("ID_LOTE_ENTRADA", Variant(id)));
            detail.DbtvEtiquetas.editCell(*detail.DbtvEtiquetas.findColumn("DbtvEtiquetasSELECIONADO"), "1");
            labels.post();
        };
        tickLabel(103);
        tickLabel(102);
        struct Step {
            ui::SpeedButton* button;
            int current;
            const char* after;
        };
        const Step steps[] = {
            // Line 1 ticked 1, 0, 0 (103, 101, 110): inverted; lines 0 and 2 unchanged.
            {&detail.b_InverterSelecaoEtqOV, 101, "101=1 102=1 103=0 104=0 110=1"},
            {&detail.b_DesmarcarTodosEtqOv, 110, "101=0 102=1 103=0 104=0 110=0"},
            {&detail.b_SelecionarTodosEtqOV, 104, "101=0 102=1 103=0 104=1 110=0"},
            {&detail.b_SelecionarTodosEtqOV, 103, "101=1 102=1 103=1 104=1 110=1"},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.button->name());
            // The current label chooses the line the button works on, so it is set before each
            // click.
            ASSERT_TRUE(labels.locate("ID_LOTE_ENTRADA", Variant(step.current)));
            step.button->click();
            // The button walks through other labels to change them and has to come back to this
            // one; the grid's update lock must also be released, or the grid would stay frozen.
            EXPECT_EQ(labels.fieldByName("ID_LOTE_ENTRADA").asInteger(), step.current);  // still current
            EXPECT_FALSE(detail.DbtvEtiquetas.updating());
            EXPECT_EQ(ticks(labels), step.after);
        }
    });
    // The ticks never reach the database.
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA IS NULL"), 2);
}

TEST_F(ProductionPage, TransferirHandsTheOrderAndItsTickedLabelsToTheTransferForm) {
    insertLabels();
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        showPage(detail);
        db::Query& labels = detail.Q_EtqOv;
        // Label 110 is ticked but not posted, unlike in the marking test. The transfer form must
        // still receive it, so the click has to take the pending edit into account.
        ASSERT_TRUE(labels.locate("ID_LOTE_ENTRADA", Variant(110)));
        detail.DbtvEtiquetas.editCell(*detail.DbtvEtiquetas.findColumn("DbtvEtiquetasSELECIONADO"), "1");
        ASSERT_TRUE(labels.isEditing());  // the tick still pending
        services().modal.expect("F_OrdemVendaExportacaoTransferenciaEtq", [&](ui::Form& shown) {
            // A cast to a reference throws if another kind of form is shown, so a wrong form fails
            // here instead of being read as a transfer form.
            auto& transfer = dynamic_cast<export_shipment::TF_OrdemVendaExportacaoTransferenciaEtq&>(shown);
            EXPECT_EQ(transfer.owner(), &detail);
            EXPECT_EQ(transfer.vIdOrdemVendaOrigem, kChinaOrder);
            const std::vector<Variant> selected = transfer.selectedLabels();
            ASSERT_EQ(selected.size(), 1u);
            EXPECT_EQ(selected[0].toInt64(), 110);
            transfer.B_Sair.click();
        });
        detail.btnTransfEtqOV.click();
        // The global pointer and the owner's component list are checked separately: a form freed
        // without clearing the pointer would leave it dangling for the next click.
        EXPECT_EQ(export_shipment::F_OrdemVendaExportacaoTransferenciaEtq, nullptr);  // freed
        EXPECT_EQ(detail.findComponent("F_OrdemVendaExportacaoTransferenciaEtq"), nullptr);

        // Freed also when it fails.
        services().modal.expect("F_OrdemVendaExportacaoTransferenciaEtq",
                                [](ui::Form&) { throw Exception("falha na transferência"); });
        // The exception leaves the modal form and passes through the click, so the form has to be
        // freed on that path too. The message must reach the user unchanged.
        EXPECT_FALSE(attempt([&] { detail.btnTransfEtqOV.click(); }));
        EXPECT_EQ(lastError, "falha na transferência");
        EXPECT_EQ(export_shipment::F_OrdemVendaExportacaoTransferenciaEtq, nullptr);
        EXPECT_EQ(detail.findComponent("F_OrdemVendaExportacaoTransferenciaEtq"), nullptr);
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
