#pragma once
// The money pages' tests' world: the workspace fixture with order 1's
// invoices, containers and their sales orders, receivable titles issued for
// those sales orders, exchange-contract movements of the invoices (one
// settled by a receipt), a rate of today for the dollar, and payable titles
// of the order paid by transactions.
//
//   order 1 (row 4 of the default list, dollars, 30 % advance):
//     invoice 11 "010/26": container of sales order 900 (1000 x 8,00), title T-100
//     invoice 12 "011/26": container of sales order 901 (500 x 7,00), title T-200
//     movements: 3000 of contract 000123 on 010/26 (advance, settled by a
//     receipt of 3000 at 5,40), 1500 of contract 000456 on 011/26
//   order 4 (row 3): invoice 10, also numbered "010/26", sales order 902, title T-300
#include <string>

#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {

// Rows of the default order list.
inline constexpr int kOrder1Row = 4;
inline constexpr int kOrder4Row = 3;

class OrderFinanceTest : public OrderWorkspaceTest {
protected:
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        insertFinanceRows();
    }

    // Shows a page of the detail form as a click on its tab does (a
    // hidden tab cannot be clicked).
    static void show(TF_OrdemVendaExportacaoDetalhe& detail, ui::TabSheet& page) {
        detail.PageControl1.selectByUser(page);
    }

    void execute(const std::string& sql) { database().session().execute(sql); }
    int64_t count(const std::string& sql) { return database().value(sql).toInt64(); }

private:
    void insertFinanceRows() {
        sql::Session& s = database().session();
        s.startTransaction();
        for (const char* table :
             {"QUELM_FIN.TRANSACAO_TITULO_PAGAR", "QUELM_FIN.TRANSACAO_RECEBER_PAGAR", "QUELM_FIN.PAGAMENTO_TITULO_PAGAR",
              "QUELM_FIN.TITULO_PAGAR", "QUELM_FIN.ESPECIE_TITULO", "QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER",
              "QUELM_FIN.TITULO_RECEBER", "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO", "QUELM_FIN.RECEBIMENTO_FATURA",
              "QUELM_FIN.ORDEM_PAGAMENTO_CONTRATO", "QUELM_FIN.COTACAO_INDICE", "QUELM_VEN.CONTAINER_PRODUTO"})
            s.execute(std::string("DELETE FROM ") + table);
        insertRow(s, "QUELM_FIN.COTACAO_INDICE", {{"CODIGO_INDICE", 2}, {"DATA", day(2026, 3, 10)}, {"VALOR", 5.5}});
        const struct { int id; const char* number; int order; int salesOrder; double quantity, price; } invoices[] = {
            {10, "010/26", kLastDayOrder, 902, 10, 1}, {11, "010/26", kChinaOrder, 900, 1000, 8},
            {12, "011/26", kChinaOrder, 901, 500, 7}};
        // The sales orders the containers were released into.
        for (int salesOrder : {900, 901, 902})
            insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", salesOrder}, {"CODIGO_EMPRESA", 1}});
        for (const auto& i : invoices) {
            insertRow(s, "QUELM_VEN.INVOICE",
                      {{"ID_INVOICE", i.id}, {"NUMERO_INVOICE", i.number}, {"ID_ORDEM_VENDA", i.order},
                       {"MODO_TRANSPORTE", "M"}});
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", i.id}, {"ID_INVOICE", i.id}, {"NUMERO_CONTAINER", std::string("CONT ") + i.number},
                       {"SEQUENCIAL_PEDIDO", i.salesOrder}});
            insertRow(s, "QUELM_VEN.CONTAINER_PRODUTO",
                      {{"ID_CONTAINER_PRODUTO", i.id}, {"ID_CONTAINER", i.id}, {"CODIGO_EMPRESA", 1},
                       {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", i.quantity}, {"VALOR", i.price}});
        }
        const struct { int id; const char* number; int salesOrder; } titles[] = {
            {1, "T-100", 900}, {2, "T-200", 901}, {3, "T-300", 902}};
        for (const auto& t : titles) {
            insertRow(s, "QUELM_FIN.TITULO_RECEBER",
                      {{"SEQUENCIAL_TITULO_RECEBER", t.id}, {"CODIGO_EMPRESA", 1}, {"NUMERO_TITULO", t.number},
                       {"DATA_EMISSAO", day(2026, 3, 1)}, {"DATA_VENCIMENTO", day(2026, 4, 30)}, {"VALOR", 1000.0}});
            insertRow(s, "QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER",
                      {{"SEQUENCIAL_TITULO_RECEBER", t.id}, {"SEQUENCIAL_PEDIDO", t.salesOrder}});
        }
        insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
                  {{"ID_CONTRATO_CAMBIO", 1}, {"NUMERO_CONTRATO", "000123"}, {"CODIGO_BANCO", 1},
                   {"CODIGO_EMPRESA", 1}, {"MOEDA", 2}, {"VALOR_CAMBIO", 5.2}});
        insertRow(s, "QUELM_FIN.CONTRATO_CAMBIO",
                  {{"ID_CONTRATO_CAMBIO", 2}, {"NUMERO_CONTRATO", "000456"}, {"CODIGO_BANCO", 341},
                   {"CODIGO_EMPRESA", 1}, {"MOEDA", 2}, {"VALOR_CAMBIO", 5.0}});
        insertRow(s, "QUELM_FIN.RECEBIMENTO_FATURA",
                  {{"SEQUENCIAL_RECEBIMENTO_FATURA", 1}, {"CODIGO_EMPRESA", 1}, {"DATA_RECEBIMENTO", day(2026, 2, 20)},
                   {"VALOR", 3000.0}, {"TAXA_CAMBIO", 5.4}});
        insertRow(s, "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO",
                  {{"ID_MOVIMENTO_CONTRATO_CAMBIO", 1}, {"ID_CONTRATO_CAMBIO", 1}, {"ID_INVOICE", 11},
                   {"CODIGO_EMPRESA", 1}, {"DATA_MOVIMENTO", day(2026, 2, 10)}, {"VALOR", 3000.0},
                   {"ADIANTAMENTO", 1}, {"DATA_LIQUIDACAO", day(2026, 2, 20)}, {"SEQUENCIAL_RECEBIMENTO_FATURA", 1}});
        insertRow(s, "QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO",
                  {{"ID_MOVIMENTO_CONTRATO_CAMBIO", 2}, {"ID_CONTRATO_CAMBIO", 2}, {"ID_INVOICE", 12},
                   {"CODIGO_EMPRESA", 1}, {"DATA_MOVIMENTO", day(2026, 2, 15)}, {"VALOR", 1500.0},
                   {"ADIANTAMENTO", 0}});
        s.commit();
    }
};

}  // namespace quelm::export_order::testing_support
