// The save of the order detail: the pending child rows and the order in one
// transaction, all or nothing; the integration queue rows of a first send
// ("Integrar ZOZU") and of later saves, through "&Grava", "&Novo" and the
// close question.
#include <sqlite3.h>

#include "export_order/integration_queue.h"
#include "export_order/order_child_updates.h"
#include "export_order/order_validation.h"
#include "order_save_support.h"
#include "platform/sql/session_impl.h"

namespace quelm::export_order::testing_support {
namespace {

using OrderSave = OrderSaveTest;

// Counts the transactions the database commits while it lives.
class CommitCounter {
public:
    explicit CommitCounter(sqlite3* db) : db_(db) { sqlite3_commit_hook(db_, &CommitCounter::hook, this); }
    ~CommitCounter() { sqlite3_commit_hook(db_, nullptr, nullptr); }
    int commits() const { return commits_; }

private:
    static int hook(void* self) {
        ++static_cast<CommitCounter*>(self)->commits_;
        return 0;
    }
    sqlite3* db_;
    int commits_ = 0;
};

sqlite3* Handle() { return OrderWorkspaceDatabase::instance().session().impl().db; }

void Reopen(db::Query& query) {
    query.close();
    query.paramByName("id_ordem_venda").setValue(1);
    query.open();
}

// A new invoice of order 1, left unposted in the detail's dataset.
void StartInvoice(TF_OrdemVendaExportacaoDetalhe& detail) {
    detail.Q_Invoice.append();
    detail.Q_Invoice.fieldByName("ID_INVOICE").setAsInteger(60);
    detail.Q_Invoice.fieldByName("NUMERO_INVOICE").setAsString("002/26");
    detail.Q_Invoice.fieldByName("ID_ORDEM_VENDA").setAsInteger(1);
    detail.Q_Invoice.fieldByName("MODO_TRANSPORTE").setAsString("M");
}

const char* kInvoice60 = "SELECT COUNT(*) FROM QUELM_VEN.INVOICE WHERE ID_INVOICE = 60";
const char* kDescription1 = "SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1";

TEST_F(OrderSave, TheOrderAndItsPendingChildRowsAreWrittenInOneTransaction) {
    prepareValidOrder();
    // Not sent to the integration: the save draws no queue row number.
    database().session().execute("DELETE FROM QUELM_VEN.INTEGRACAO_ZOZU");
    // A receivable title of the sales order of a container of the order's
    // invoice, for the discount to be granted against.
    sql::Session& s = database().session();
    for (const char* table : {"QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER", "QUELM_FIN.TITULO_RECEBER"})
        s.execute(std::string("DELETE FROM ") + table);
    s.execute("INSERT INTO QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (950, 1)");
    s.execute("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (61, '001/26', 1)");
    s.execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO) VALUES (61, 61, 950)");
    s.execute("INSERT INTO QUELM_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (1, 'T-950')");
    s.execute("INSERT INTO QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) "
              "VALUES (1, 950)");
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        Reopen(detail.Q_Desconto);
        // A discount posted on its own is written at once.
        detail.Q_Desconto.append();
        detail.Q_Desconto.fieldByName("ID_ORDEM_VENDA_DESCONTO").setAsInteger(1);
        detail.Q_Desconto.fieldByName("ID_ORDEM_VENDA").setAsInteger(1);
        detail.Q_Desconto.fieldByName("NUMERO_INVOICE").setAsString("001/26");
        detail.Q_Desconto.fieldByName("NUMERO_TITULO").setAsString("T-950");
        detail.Q_Desconto.fieldByName("VALOR").setAsFloat(100);
        detail.Q_Desconto.fieldByName("DATA_TAXA_CAMBIO").setAsDateTime(WorkstationNow());
        detail.Q_Desconto.post();
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA_DESCONTO WHERE ID_ORDEM_VENDA = 1"), 1);
        EXPECT_FALSE(detail.Q_Desconto.updatesPending());

        detail.orderField("DESCRICAO").setAsString("CHINA REVISTA");
        StartInvoice(detail);
        detail.Q_Desconto.edit();
        detail.Q_Desconto.fieldByName("VALOR").setAsFloat(250);
        CommitCounter counter(Handle());
        EXPECT_TRUE(save(detail)) << lastError;
        EXPECT_EQ(counter.commits(), 1);
        EXPECT_NE(detail.modalResult(), ui::ModalResult::None);  // the form closes
    });
    EXPECT_EQ(database().value(kDescription1).toString(), "CHINA REVISTA");
    EXPECT_EQ(count(kInvoice60), 1);
    EXPECT_EQ(rows("SELECT VALOR, DATA_TAXA_CAMBIO FROM QUELM_VEN.ORDEM_VENDA_DESCONTO WHERE ID_ORDEM_VENDA = 1"),
              "250:" + Variant::date(DateOf(WorkstationNow())).toString() + ";");  // the day, without time
}

TEST_F(OrderSave, AFailureAnywhereLeavesTheDatabaseAsBeforeAndTheFormInEdit) {
    prepareValidOrder();
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // The order's first invoice saves the order as it stands first.
        StartInvoice(detail);
        // A container without invoice: its write fails after the invoice's.
        // (The order's first container saves the order as it stands first.)
        Reopen(detail.Q_Container);
        detail.Q_Container.append();
        detail.Q_Container.fieldByName("ID_CONTAINER").setAsInteger(70);
        detail.Q_Container.fieldByName("NUMERO_CONTAINER").setAsString("ABCU 123456-7");
        detail.Q_Container.fieldByName("ID_INVOICE").clear();  // the default is the current invoice
        detail.orderField("DESCRICAO").setAsString("CHINA REVISTA");
        EXPECT_FALSE(save(detail));
        EXPECT_FALSE(lastError.empty());
        EXPECT_EQ(count(kInvoice60), 0);
        EXPECT_EQ(database().value(kDescription1).toString(), "CHINA CONTRAFILE");
        // Everything typed is still there, waiting for the next save.
        EXPECT_EQ(detail.modalResult(), ui::ModalResult::None);
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);
        EXPECT_EQ(detail.orderField("DESCRICAO").asString(), "CHINA REVISTA");
        EXPECT_TRUE(detail.Q_Invoice.updatesPending());
        EXPECT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(60)));

        // The container corrected (left for the save to post); now the
        // order's own write fails after the child rows were written.
        detail.Q_Container.edit();
        detail.Q_Container.fieldByName("ID_INVOICE").setAsInteger(60);
        ASSERT_EQ(sqlite3_exec(Handle(),
                               "CREATE TEMP TRIGGER falha_ordem BEFORE UPDATE ON main.\"QUELM_VEN.ORDEM_VENDA\" "
                               "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_FALSE(save(detail));
        EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
        sqlite3_exec(Handle(), "DROP TRIGGER falha_ordem", nullptr, nullptr, nullptr);
        EXPECT_EQ(count(kInvoice60), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 70"), 0);
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);

        // The next save writes it all.
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_EQ(database().value(kDescription1).toString(), "CHINA REVISTA");
    EXPECT_EQ(count(kInvoice60), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 70 AND ID_INVOICE = 60"), 1);
}

TEST_F(OrderSave, EveryRowWritingStatementPreparesOnTheSchema) {
    for (const ChildUpdate& child : ChildUpdates()) {
        SCOPED_TRACE(child.updateObject);
        for (const std::string* sql : {&child.insertSql, &child.modifySql, &child.deleteSql})
            EXPECT_NO_THROW(database().session().prepare(*sql)) << *sql;
    }
    EXPECT_NO_THROW(database().session().prepare(IntegrationInsertSql()));
    EXPECT_NO_THROW(database().session().prepare(IntegrationDeleteSql()));
}

const char* kQueueRows =
    "SELECT TIPO_TRANSACAO, STATUS_INTEGRACAO, TABELA, CODIGO_EMPRESA, USUARIO FROM QUELM_VEN.INTEGRACAO_ZOZU "
    "WHERE CHAVE = 1 ORDER BY ID_INTEGRACAO_ZOZU";

TEST_F(OrderSave, SavesOfASentOrderQueueOneUpdateAtATime) {
    prepareValidOrder();  // order 1's inclusion was integrated
    // The workstation's clock runs into a second: the row keeps whole seconds.
    SetClockForTesting(WorkstationNow() + 0.4 / 86400.0);
    auto saveOnce = [&](const char* descricao) {
        withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.orderField("DESCRICAO").setAsString(descricao);
            EXPECT_TRUE(save(detail)) << lastError;
        });
    };
    saveOnce("PRIMEIRA");
    EXPECT_EQ(rows(kQueueRows), "I:I:ORDEM_VENDA:1:QUELM;U:P:ORDEM_VENDA:1:QUELM;");
    EXPECT_DOUBLE_EQ(
        database().value("SELECT DATA_TRANSACAO FROM QUELM_VEN.INTEGRACAO_ZOZU WHERE TIPO_TRANSACAO = 'U'").toDouble(),
        WorkstationNow());
    saveOnce("SEGUNDA");  // the update is still pending
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU WHERE CHAVE = 1"), 2);

    // The outside process handled it: the next save sends another.
    database().session().execute("UPDATE QUELM_VEN.INTEGRACAO_ZOZU SET STATUS_INTEGRACAO = 'I'");
    saveOnce("TERCEIRA");
    EXPECT_EQ(rows(kQueueRows), "I:I:ORDEM_VENDA:1:QUELM;U:I:ORDEM_VENDA:1:QUELM;U:P:ORDEM_VENDA:1:QUELM;");
    // The header shows the order's latest row.
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        EXPECT_EQ(detail.dbIntegracao.caption(), "PENDENTE");
        EXPECT_EQ(detail.dbIntegracao.fontColor(), ui::Color::Navy);
        EXPECT_EQ(detail.dbOperacao.caption(), "ATUALIZAÇÃO");
    });
}

TEST_F(OrderSave, NoUpdateRowBeforeTheInclusionIsIntegratedNorForARefusedSave) {
    for (const char* status : {"P", "E"}) {
        SCOPED_TRACE(status);
        prepareValidOrder();
        database().session().execute(std::string("UPDATE QUELM_VEN.INTEGRACAO_ZOZU SET STATUS_INTEGRACAO = '") +
                                     status + "'");
        withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) { EXPECT_TRUE(save(detail)); });
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU"), 1);
    }

    prepareValidOrder();
    services().messages.queue({std::nullopt, std::string(kDescriptionRequired), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.orderField("DESCRICAO").clear();
        EXPECT_FALSE(save(detail));
        EXPECT_FALSE(detail.Q_Integracao_ZOZU.updatesPending());
        EXPECT_EQ(detail.dbOperacao.caption(), "INCLUSÃO");
        EXPECT_EQ(detail.dbIntegracao.caption(), "REALIZADA");
        // Corrected, the save sends its one update.
        detail.orderField("DESCRICAO").setAsString("CHINA REVISTA");
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU WHERE TIPO_TRANSACAO = 'U'"), 1);
}

TEST_F(OrderSave, IntegrarZozuSendsTheOrderOnceAndNeedsAnExportType) {
    prepareValidOrder();
    database().session().execute("DELETE FROM QUELM_VEN.INTEGRACAO_ZOZU");
    services().messages.queue({std::nullopt, std::string(kEnterExportType), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        EXPECT_TRUE(detail.B_Integrar_ZOZU.enabled());
        detail.orderField("TIPO_EXPORTACAO_ZOZU").clear();
        EXPECT_FALSE(press(detail.B_Integrar_ZOZU));
        EXPECT_EQ(services().messages.shown().back().kind, ui::MessageKind::Error);
        EXPECT_EQ(detail.activeControl(), &detail.dbTipoExportacao);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU"), 0);

        // A row that cannot be filled (its sequence is missing) is shown
        // and ends the command: the order is saved, nothing is queued.
        detail.orderField("TIPO_EXPORTACAO_ZOZU").setAsString("08");
        detail.orderField("DESCRICAO").setAsString("CHINA ENVIADA");
        const char* sequence = "UPDATE \"SQL$SEQUENCES\" SET NAME = :NOVO WHERE NAME = :NOME";
        database().session().execute(sequence,
                                     {{"NOVO", Variant("OUTRA")}, {"NOME", Variant("QUELM_VEN.SQ_INTEGRACAO_ZOZU")}});
        services().messages.queue({std::nullopt, std::string("Sequence quelm_ven.sq_integracao_zozu não existe!"), 0});
        EXPECT_FALSE(press(detail.B_Integrar_ZOZU));
        database().session().execute(sequence,
                                     {{"NOVO", Variant("QUELM_VEN.SQ_INTEGRACAO_ZOZU")}, {"NOME", Variant("OUTRA")}});
        EXPECT_EQ(services().messages.shown().back().kind, ui::MessageKind::Error);
        EXPECT_EQ(database().value(kDescription1).toString(), "CHINA ENVIADA");
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.INTEGRACAO_ZOZU"), 0);
        EXPECT_TRUE(detail.B_Integrar_ZOZU.enabled());
        EXPECT_FALSE(detail.Q_Integracao_ZOZU.updatesPending());

        EXPECT_TRUE(press(detail.B_Integrar_ZOZU)) << lastError;
        EXPECT_FALSE(detail.B_Integrar_ZOZU.enabled());
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Edit);  // saved and back in edit
        EXPECT_EQ(detail.dbIntegracao.caption(), "PENDENTE");
        EXPECT_EQ(detail.dbIntegracao.fontColor(), ui::Color::Navy);
        EXPECT_EQ(detail.dbOperacao.caption(), "INCLUSÃO");
        EXPECT_EQ(database().value(kDescription1).toString(), "CHINA ENVIADA");
        EXPECT_EQ(rows(kQueueRows), "I:P:ORDEM_VENDA:1:QUELM;");
        // Until the outside process integrates it, saves send nothing more.
        EXPECT_TRUE(save(detail)) << lastError;
    });
    EXPECT_EQ(rows(kQueueRows), "I:P:ORDEM_VENDA:1:QUELM;");
}

// "&Novo" and the close question's Yes save as "&Grava" does: an integrated
// order's change queues its one update, none while one is pending.
TEST_F(OrderSave, EverySaveOfTheEditedOrderQueuesItsUpdate) {
    const std::string openChina = "row grdOVDBTableView1 " + std::to_string(kChinaOrderRow) + "\nclick B_Altera\n";
    const struct {
        const char* path;
        std::string lines;  // %s: the new description
    } paths[] = {
        {"close question", openChina + "text DBEdit1 %s\n"
                                       "answer Yes \"Dados alterados. Deseja gravar o registro?\"\n"
                                       "click B_Sair\n"},
        {"&Novo", openChina + "text DBEdit1 %s\nclick B_Novo\n"
                              "answer No \"Dados alterados. Deseja gravar o registro?\"\n"
                              "click B_Sair\n"},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.path);
        prepareValidOrder();  // order 1's inclusion was integrated
        for (const char* description : {"CHINA ALTERADA", "CHINA OUTRA VEZ"}) {
            std::string lines = path.lines;
            lines.replace(lines.find("%s"), 2, description);
            runInWorkspace(lines);
            EXPECT_EQ(database().value(kDescription1).toString(), description);
            // One update row; the second save finds it still pending.
            EXPECT_EQ(rows(kQueueRows), "I:I:ORDEM_VENDA:1:QUELM;U:P:ORDEM_VENDA:1:QUELM;");
        }
    }
}

TEST_F(OrderSave, NovoSavesAndStartsANewOrder) {
    prepareValidOrder();
    const int64_t newProforma = database().value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL FROM DUAL").toInt64() + 1;
    services().messages.queue({std::nullopt, std::string(kDescriptionRequired), 0});
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Refused: the order stays in edit, nothing is left pending.
        detail.orderField("DESCRICAO").clear();
        EXPECT_FALSE(press(detail.B_Novo));
        EXPECT_EQ(detail.orderField("ID_ORDEM_VENDA").asInteger(), 1);
        EXPECT_FALSE(detail.Q_Integracao_ZOZU.updatesPending());

        detail.orderField("DESCRICAO").setAsString("CHINA ANTES DA NOVA");
        StartInvoice(detail);
        EXPECT_TRUE(press(detail.B_Novo)) << lastError;
        EXPECT_EQ(detail.MainTable->state(), db::DatasetState::Insert);
        EXPECT_EQ(detail.orderField("ID_ORDEM_VENDA").asInteger(), newProforma);
        EXPECT_TRUE(detail.rgCategoria.enabled());
        EXPECT_TRUE(detail.rdgTipo.enabled());
        EXPECT_EQ(detail.dbIntegracao.caption(), "");
    });
    EXPECT_EQ(database().value(kDescription1).toString(), "CHINA ANTES DA NOVA");
    EXPECT_EQ(count(kInvoice60), 1);
    EXPECT_EQ(rows(kQueueRows), "I:I:ORDEM_VENDA:1:QUELM;U:P:ORDEM_VENDA:1:QUELM;");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
