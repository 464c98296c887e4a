#pragma once
// The world of the exchange-contract movement tests: the shared host test
// database with two companies, their contracts, export invoices, sales
// orders with output invoices (one reached through a return bulletin) and
// movements; the module bound (search dialog, "Data_Base"), the clock pinned
// to 31/03/2026 10:00, and the movement list made (not shown) with the
// scripted services of a script driver.
//
// Rows (company 1 "FRIGORIFICO ALFA S/A", company 2 "CARNES BETA LTDA"):
//  - contracts 1 "ACC - CC-100" (company 1, US$, rate 5.4321, amount 1000),
//    2 "ACE - CC-200" (company 2, amount 5000), 3 "Pronto - CC-300"
//    (company 1, amount 1000, no movements), 4 "ACC - CC-400" (company 1,
//    amount 0);
//  - invoice 10 "INV-10" (order 1 "REF-001" of company 1), worth 1000: its
//    container loads sales order 500; invoice 20 "INV-20" (order 2 of
//    company 2), worth 400; invoice 30 "INV-30" (order 1) without containers;
//  - output invoices 123/1 of order 500 (US$ 1234.56, 25/03/2026), 456/2 of
//    order 501 which re-invoiced a return bulletin of order 500, and 789/3 of
//    an unrelated order;
//  - movements 1 (contract 1, invoice 10, 15/03/2026, 200), 2 (contract 1,
//    invoice 10, 20/03/2026, 100, liquidated 25/03/2026 with output invoice
//    123), 3 (contract 2, invoice 20, 10/03/2026, 50), 4 (contract 1,
//    invoice 10, 01/01/2026, 10);
//  - quotations of US$ (index 2): 20/03/2026 5.1, 30/03/2026 5.25.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export_shipment/exchange_movement_editor_form.h"
#include "export_shipment/exchange_movement_list_form.h"
#include "module/library.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/ui/script_driver.h"
#include "support/host_database.h"

namespace quelm::export_shipment::testing_support {

class MovementDatabase {
public:
    static MovementDatabase& instance() {
        static MovementDatabase database;
        return database;
    }

    sql::Session& session() { return host_.hostSession(); }
    Variant value(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        return host_.scalar(sql, params);
    }
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        return quelm::testing_support::rows(session(), sql);
    }

    void reset() {
        sql::Session& s = session();
        if (s.inTransaction()) s.rollback();
        s.startTransaction();
        // Children before their parents.
        for (const char* table :
             {"QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO", "QUELM_VEN.BOLETIM_PEDIDO_REFATURADO",
              "QUELM_VEN.BOLETIM_OCORRENCIA_DEV", "QUELM_MAT.NOTA_SAIDA", "QUELM_VEN.CONTAINER_PRODUTO",
              "QUELM_VEN.CONTAINER", "QUELM_VEN.PEDIDO", "QUELM_VEN.INVOICE", "QUELM_VEN.ORDEM_VENDA",
              "QUELM_FIN.CONTRATO_CAMBIO", "QUELM_FIN.COTACAO_INDICE", "QUELM_VEN.PARAMETRO_EXPORTACAO",
              "QUELM.USUARIO_RESTRICAO", "QUELM.USUARIO_EMPRESA", "QUELM_FIS.FILIAL", "QUELM_FIS.EMPRESA",
              "QUELM_FIN.INDICE", "QUELM_VEN.PRODUTO", "QUELM.CONFIG_QUELM"})
            s.execute(std::string("DELETE FROM ") + table);
        for (const char* statement : kRows) s.execute(statement);
        s.commit();
    }

    ~MovementDatabase() { module::unloadLibrary(); }

private:
    MovementDatabase() : host_(quelm::testing_support::HostDatabase::instance()) {
        while (value("SELECT QUELM_FIN.SQ_MOVIMENTO_CONTRATO_CAMBIO.NEXTVAL FROM DUAL").toInt64() < 100) {
        }
        host_.bindModule();
    }

    static constexpr const char* kRows[] = {
        "INSERT INTO QUELM.CONFIG_QUELM (MOEDA_NACIONAL) VALUES (1)",
        "INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$')",
        "INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'DOLAR', 'US$')",
        "INSERT INTO QUELM_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 1001, 'CONTRAFILE')",
        "INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'FRIGORIFICO ALFA S/A', 1)",
        "INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'CARNES BETA LTDA', 1)",
        "INSERT INTO QUELM.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('QUELM', 1)",
        "INSERT INTO QUELM.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('QUELM', 2)",
        "INSERT INTO QUELM.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('QUELM', 0, 0, 0)",
        "INSERT INTO QUELM_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, UTILIZA_INTEGRACAO_ZOZU, "
        "ZOZU_PERMITE_EDITAR_CONTRATO, UTILIZA_LIQ_INVOICE_CONTRATO, PERMITE_INVOICE_OUTRA_EMPRESA) VALUES (1, 0, 0, 0, 0)",
        "INSERT INTO QUELM_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, UTILIZA_INTEGRACAO_ZOZU, "
        "ZOZU_PERMITE_EDITAR_CONTRATO, UTILIZA_LIQ_INVOICE_CONTRATO, PERMITE_INVOICE_OUTRA_EMPRESA) VALUES (2, 0, 0, 0, 0)",
        "INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('20/03/2026', 'DD/MM/YYYY'), 5.1)",
        "INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('30/03/2026', 'DD/MM/YYYY'), 5.25)",
        "INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, MOEDA, "
        "VALOR_CAMBIO, VALOR_CONTRATO) VALUES (1, 'CC-100', 1, 'C', 2, 5.4321, 1000)",
        "INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, MOEDA, "
        "VALOR_CAMBIO, VALOR_CONTRATO) VALUES (2, 'CC-200', 2, 'E', 2, 5.3, 5000)",
        "INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, MOEDA, "
        "VALOR_CAMBIO, VALOR_CONTRATO) VALUES (3, 'CC-300', 1, 'P', 2, 5.0, 1000)",
        "INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, MOEDA, "
        "VALOR_CAMBIO, VALOR_CONTRATO) VALUES (4, 'CC-400', 1, 'C', 2, 5.0, 0)",
        "INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, NUMERO_REFERENCIA_FRIGORIFICO, CODIGO_MOEDA) "
        "VALUES (1, 1, 'REF-001', 2)",
        "INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, NUMERO_REFERENCIA_FRIGORIFICO, CODIGO_MOEDA) "
        "VALUES (2, 2, 'REF-002', 2)",
        "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (10, 'INV-10', 1)",
        "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (20, 'INV-20', 2)",
        "INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (30, 'INV-30', 1)",
        "INSERT INTO QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_ORDEM_VENDA) VALUES (500, 1, 1)",
        "INSERT INTO QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_ORDEM_VENDA) VALUES (501, 1, 1)",
        "INSERT INTO QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (599, 1)",
        "INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, SEQUENCIAL_PEDIDO, CAMBIO, VALOR_TAXA_CAMBIO) "
        "VALUES (100, 10, 500, 'M', NULL)",
        "INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE, CAMBIO) VALUES (200, 20, 'N')",
        "INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, VALOR) VALUES (1, 100, 1, 1, 10, 100)",
        "INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO, "
        "QUANTIDADE, VALOR) VALUES (2, 200, 2, 1, 4, 100)",
        "INSERT INTO QUELM_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 500)",
        "INSERT INTO QUELM_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 501)",
        "INSERT INTO QUELM_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
        "DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE) VALUES (9001, 123, '1', 1, 500, TO_DATE('25/03/2026', 'DD/MM/YYYY'), "
        "1234.56, 2)",
        "INSERT INTO QUELM_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
        "DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE) VALUES (9002, 456, '2', 1, 501, TO_DATE('30/03/2026', 'DD/MM/YYYY'), "
        "300, 2)",
        "INSERT INTO QUELM_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, "
        "DATA_EMISSAO, VALOR_TOTAL, CODIGO_INDICE) VALUES (9003, 789, '3', 1, 599, TO_DATE('30/03/2026', 'DD/MM/YYYY'), "
        "50, 2)",
        "INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, "
        "CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) VALUES (1, 1, 10, 1, TO_DATE('15/03/2026', 'DD/MM/YYYY'), "
        "200, 0)",
        "INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, "
        "CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO, DATA_LIQUIDACAO, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 1, 10, 1, "
        "TO_DATE('20/03/2026', 'DD/MM/YYYY'), 100, 1, TO_DATE('25/03/2026', 'DD/MM/YYYY'), 9001)",
        "INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, "
        "CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) VALUES (3, 2, 20, 2, TO_DATE('10/03/2026', 'DD/MM/YYYY'), "
        "50, 0)",
        "INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, ID_INVOICE, "
        "CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) VALUES (4, 1, 10, 1, TO_DATE('01/01/2026', 'DD/MM/YYYY'), "
        "10, 0)",
    };

    quelm::testing_support::HostDatabase& host_;
};

// A test with fresh rows, the clock pinned and the list made (its creation
// made the editor), with a script driver's scripted services.
class MovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetClockForTesting(EncodeDate(2026, 3, 31) + EncodeTime(10, 0, 0, 0));
        database();  // the module, bound first, installs its error handler
        savedHandler_ = application().onException;
        database().reset();
        application().onException = [](const std::exception&) {};
        driver_ = std::make_unique<ui::ScriptDriver>(out_, log_);
        list_ = &ui::createForm<TF_MovimentoContratoCambio>(application());
        F_MovimentoContratoCambio = list_;
    }
    void TearDown() override {
        // Nothing more to free when the set-up failed before the list was made.
        if (list_) {
            list_->MainTable.cancelUpdates();
            list_->destroying();
            application().free(*list_);
        }
        driver_.reset();
        application().onException = savedHandler_;
        ClearClockForTesting();
    }

    static MovementDatabase& database() { return MovementDatabase::instance(); }
    TF_MovimentoContratoCambio& list() { return *list_; }
    TF_MovimentoContratoCambioDetalhe& editor() { return *list_->F_MovimentoContratoCambioDetalhe; }
    ui::ScriptedServices& services() { return driver_->services(); }

    // Shows the list on its own and runs the lines on it.
    void runOnList(const std::string& lines) {
        list_->show();
        driver_->runText("form F_MovimentoContratoCambio\n" + lines, "script");
    }
    // Runs lines on the forms as they stand (the list's data already open).
    void run(const std::string& lines) { driver_->runText(lines, "script"); }

    // The list driven as the invoice editor drives it for invoice (and
    // movement, when given): company of the selector, range, parameters.
    void openForInvoice(int invoice, int company, const Variant& movement = Variant::null(), bool permitirLiquidar = false) {
        list_->CadastroInvoice = true;
        list_->vId_Invoice = invoice;
        list_->vPermitirLiquidar = permitirLiquidar;
        list_->RestringeInvoice(Variant(invoice), movement);
        list_->Q_Empresa.close();
        list_->Q_Empresa.open();
        list_->chooseCompany(Variant(company));
        list_->MainTable.paramByName("CODIGO_EMPRESA").setValue(Variant(movement.isNull() ? company : 0));
        list_->MainTable.paramByName("DATA_INICIAL").setAsDate(EncodeDate(2026, 1, 1));
        list_->MainTable.paramByName("DATA_FINAL").setAsDate(EncodeDate(2026, 3, 31));
        list_->MainTable.open();
        list_->InverterCamposInvoiceContratoCambio();
    }

    std::string printed() {
        std::string text = out_.str();
        out_.str({});
        return text;
    }
    // The movement's stored columns, "|"-joined (NULL empty).
    std::string stored(int id, const char* columns) {
        const auto found = database().rows(std::string("SELECT ") + columns +
                                           " FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = " +
                                           std::to_string(id));
        if (found.empty()) return "<none>";
        std::string text;
        for (const std::string& field : found[0]) text += (text.empty() ? "" : "|") + field;
        return text;
    }
    // Every stored movement, for "unchanged" checks.
    std::vector<std::vector<std::string>> allMovements() {
        return database().rows("SELECT * FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO ORDER BY 1");
    }

private:
    std::ostringstream out_, log_;
    std::unique_ptr<ui::ScriptDriver> driver_;
    TF_MovimentoContratoCambio* list_ = nullptr;
    Application::ExceptionHandler savedHandler_;
};

}  // namespace quelm::export_shipment::testing_support
