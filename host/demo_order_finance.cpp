// Demo money of the export orders: receivable titles issued for the sales
// orders of the China order's loaded containers (and of the Hong Kong
// order's, whose discount they complete), receipts that settled the China
// order's liquidated contract movements, two payment orders from the
// importer with an advance and a balance, their links to contracts and
// their bank charges and credits, the interest of the China order's
// contract in dollars as payable titles, and a discount on its first
// invoice.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// These order ids are literal keys rather than looked-up ones, so the rows written here belong to
// the intended sales only while the orders keep the ids 1 and 2.
constexpr int kChinaOrder = 1;
constexpr int kHongKongOrder = 2;
constexpr int kDollar = 2;
constexpr int kInterestBank = 601;  // the bank of the China order's contract, as a supplier

// The first column of the first row, Null when there is none.
Variant firstValue(sql::Session& s, const std::string& oracleSql, const std::map<std::string, Variant>& params) {
    // The keys of params are the placeholder names without the colon, and each must occur in the
    // statement. The statement is released on return, so only the one value leaves. Null stands
    // both for no row and for a first column that is itself null, and callers treat the two alike.
    std::unique_ptr<sql::Statement> st = s.prepare(oracleSql);
    for (const auto& [name, value] : params) st->bind(name, value);
    st->execute();
    return st->next() ? st->value(0) : Variant::null();
}

// The number is searched within one order, so the same invoice number on another order does not
// match. Callers must test for Null before using the id as a key.
Variant invoiceOf(sql::Session& s, int order, const char* number) {
    return firstValue(s,
                      "SELECT ID_INVOICE FROM QUELM_VEN.INVOICE WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
                      "AND NUMERO_INVOICE = :NUMERO_INVOICE",
                      {{"ID_ORDEM_VENDA", Variant(order)}, {"NUMERO_INVOICE", Variant(number)}});
}

// The container number alone decides the match, and without an ORDER BY a number stored twice
// would give whichever row comes first. It has to be spelled exactly as stored, with its space and
// hyphen.
Variant salesOrderOf(sql::Session& s, const char* container) {
    return firstValue(s, "SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE NUMERO_CONTAINER = :NUMERO",
                      {{"NUMERO", Variant(container)}});
}

// Receivable titles, one per loaded container's sales order.
void loadReceivables(sql::Session& s) {
    struct Title {
        int id;
        const char* number;
        const char* container;
        int client;
        Variant issued, due;
        double value;
    };
    // The ids are fixed because the discounts below name them: title 3 for the Hong Kong order and
    // title 1 for the China order. Renumbering a title means changing those too. Each due date is
    // 60 days after issue, e.g. 10 March to 9 May.
    const Title titles[] = {
        {1, "DUP-5001-01", "AZLU 410233-5", 101, day(2026, 3, 10), day(2026, 5, 9), 211950.00},
        {2, "DUP-5002-01", "AZLU 410871-2", 101, day(2026, 3, 10), day(2026, 5, 9), 199125.00},
        {3, "DUP-5003-01", "AZLU 398120-4", 102, day(2026, 2, 16), day(2026, 4, 17), 87000.00},
    };
    for (const Title& t : titles) {
        const Variant salesOrder = salesOrderOf(s, t.container);
        // A container that is absent or has no sales order yet gets neither title nor link. The
        // others keep their ids, so the numbering may have a gap.
        if (salesOrder.isNull()) continue;
        insertRow(s, "QUELM_FIN.TITULO_RECEBER",
                  {{"SEQUENCIAL_TITULO_RECEBER", t.id}, {"CODIGO_EMPRESA", 1}, {"NUMERO_TITULO", t.number},
                   {"CODIGO_CLIENTE", t.client}, {"DATA_EMISSAO", t.issued}, {"DATA_VENCIMENTO", t.due},
                   {"VALOR", t.value}});
        insertRow(s, "QUELM_FIN.RELACIONAMENTO_TITULO_RECEBER",
                  {{"SEQUENCIAL_TITULO_RECEBER", t.id}, {"SEQUENCIAL_PEDIDO", salesOrder}});
    }
    // The Hong Kong order's discount was granted against its title.
    s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_DESCONTO SET SEQUENCIAL_TITULO_RECEBER = 3 "
              " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND SEQUENCIAL_TITULO_RECEBER IS NULL",
              {{"ID_ORDEM_VENDA", Variant(kHongKongOrder)}});
    // Without the first invoice only the China discount is left out; the titles and the Hong Kong
    // update above have already been written.
    const Variant first = invoiceOf(s, kChinaOrder, "001/26");
    if (first.isNull()) return;
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_DESCONTO",
              {{"ID_ORDEM_VENDA_DESCONTO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_DESCONTO")},
               {"ID_ORDEM_VENDA", kChinaOrder}, {"ID_INVOICE", first}, {"SEQUENCIAL_TITULO_RECEBER", 1},
               {"VALOR", 850.0}, {"DATA_TAXA_CAMBIO", day(2026, 3, 24)}, {"VALOR_TAXA_CAMBIO", 5.4310},
               {"MOTIVO", "AVARIA EM CAIXAS NA DESCARGA"}});
}

// The receipts that settled the China order's liquidated movements, at the
// rate of the day each arrived.
void loadReceipts(sql::Session& s) {
    // Only movements with a liquidation date are taken, so every receipt has a date. The ordering
    // by id fixes which movement becomes receipt 1, and with it which rate each one gets.
    std::unique_ptr<sql::Statement> settled = s.prepare(
        "SELECT M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.VALOR, M.DATA_LIQUIDACAO "
        "  FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M, QUELM_VEN.INVOICE I "
        " WHERE I.ID_INVOICE = M.ID_INVOICE AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
        "   AND M.DATA_LIQUIDACAO IS NOT NULL ORDER BY M.ID_MOVIMENTO_CONTRATO_CAMBIO");
    settled->bind("ID_ORDEM_VENDA", Variant(kChinaOrder));
    settled->execute();
    struct Movement {
        Variant id, value, day;
    };
    // The rows are all read into memory first, because the loop below updates the same table this
    // query reads.
    std::vector<Movement> movements;
    while (settled->next()) movements.push_back({settled->value(0), settled->value(1), settled->value(2)});
    int receipt = 1;
    for (const Movement& m : movements) {
        // The rate follows the position, not the date: the first movement gets 5.4630 and any
        // later one 5.3870. A further liquidated movement would therefore share the second rate.
        const double rate = receipt == 1 ? 5.4630 : 5.3870;
        insertRow(s, "QUELM_FIN.RECEBIMENTO_FATURA",
                  {{"SEQUENCIAL_RECEBIMENTO_FATURA", receipt}, {"CODIGO_EMPRESA", 1}, {"DATA_RECEBIMENTO", m.day},
                   {"VALOR", m.value}, {"TAXA_CAMBIO", rate}});
        // The receipt is inserted before the movement points to it, so the reference never names a
        // row that is not there yet.
        s.execute("UPDATE QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO SET SEQUENCIAL_RECEBIMENTO_FATURA = :R "
                  " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :M",
                  {{"R", Variant(receipt)}, {"M", m.id}});
        ++receipt;
    }
}

// The importer's payment orders: the advance of 30 % in two parts, then
// part of the first invoice's balance, with the bank's charges and credits.
void loadPaymentOrders(sql::Session& s) {
    const Variant first = invoiceOf(s, kChinaOrder, "001/26");
    const Variant second = invoiceOf(s, kChinaOrder, "002/26");
    // Both invoices are needed, since the advance is split between them. The check stands before
    // the first insert, so a missing invoice leaves out the lookup rows as well as the payment
    // orders.
    if (first.isNull() || second.isNull()) return;
    insertRow(s, "QUELM_FIN.ESPECIE_MOVIMENTO", {{"CODIGO_ESPECIE_MOVIMENTO", 1}, {"DESCRICAO", "DEBITO"}, {"TIPO", "D"}});
    insertRow(s, "QUELM_FIN.ESPECIE_MOVIMENTO", {{"CODIGO_ESPECIE_MOVIMENTO", 2}, {"DESCRICAO", "CREDITO"}, {"TIPO", "C"}});
    // The last number is the kind inserted just above: 1 for a debit, 2 for a credit.
    const struct { int code; const char* name; int kind; } histories[] = {
        {101, "TARIFA DE CAMBIO", 1}, {102, "IOF SOBRE CAMBIO", 1}, {201, "ESTORNO DE TARIFA", 2}};
    for (const auto& h : histories)
        insertRow(s, "QUELM_FIN.HISTORICO_BANCARIO",
                  {{"CODIGO_HISTORICO", h.code}, {"DESCRICAO", h.name}, {"CODIGO_ESPECIE_MOVIMENTO", h.kind}});
    const struct { int id; const char* number; Variant date; int bank; double value; } orders[] = {
        {1, "OP-2026-0141", day(2026, 1, 28), 1, 183060.00},
        {2, "OP-2026-0187", day(2026, 3, 20), 341, 150000.00},
    };
    for (const auto& o : orders)
        insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO",
                  {{"ID_ORDEM_PAGAMENTO", o.id}, {"DATA", o.date}, {"NUMERO_ORDEM_PAGAMENTO", o.number},
                   {"CODIGO_BANCO", o.bank}, {"CODIGO_INDICE", kDollar}, {"VALOR", o.value}, {"NUMERO_CONTA", 45120},
                   {"DIGITO_CONTA", "7"}, {"NOME_CONTA", "CONTA MOEDA ESTRANGEIRA"}});
    // The items of an order add up to its value: 120000.00 + 63060.00 = 183060.00 for order 1, and
    // 150000.00 for order 2. Keep the sums equal when changing either table. A contract of 0 means
    // that the item is tied to none.
    const struct { int id, order; Variant invoice; const char* type; double value; int contract; } items[] = {
        {1, 1, first, "A", 120000.00, 1},
        {2, 1, second, "A", 63060.00, 0},
        {3, 2, first, "S", 150000.00, 1},
    };
    for (const auto& i : items) {
        insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_ITEM",
                  {{"ID_ORDEM_PAGAMENTO_ITEM", i.id}, {"ID_ORDEM_PAGAMENTO", i.order}, {"ID_INVOICE", i.invoice},
                   {"ID_ORDEM_VENDA", kChinaOrder}, {"TIPO", i.type}, {"VALOR_VINCULADO", i.value}});
        // Items 1 and 3 put 270000.00 on contract 1, while item 2 gets no row here. The link
        // reuses the item's id as its own key.
        if (i.contract)
            insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_CONTRATO",
                      {{"ID_ORDEM_PAGAMENTO_CONTRATO", i.id}, {"ID_ORDEM_PAGAMENTO_ITEM", i.id},
                       {"ID_CONTRATO_CAMBIO", i.contract}, {"VALOR_VINCULADO", i.value}});
    }
    // Amounts are all positive; whether one is a charge or a credit comes from its history's kind.
    // Order 2 thus bears 45.00 + 120.50 - 15.00 = 150.50.
    const struct { int id, order, history; Variant date; double value; } movements[] = {
        {1, 1, 101, day(2026, 1, 29), 45.00},
        {2, 2, 101, day(2026, 3, 21), 45.00},
        {3, 2, 102, day(2026, 3, 21), 120.50},
        {4, 2, 201, day(2026, 3, 23), 15.00},
    };
    for (const auto& m : movements) {
        // The bank movement goes in first because the order's row refers to it; both carry the
        // same id.
        insertRow(s, "QUELM_FIN.MOVIMENTO_BANCARIO",
                  {{"SEQUENCIAL_MOVIMENTO_BANCARIO", m.id}, {"NUMERO_CONTA", 45120}, {"DIGITO_CONTA", "7"},
                   {"DATA", m.date}, {"VALOR", m.value}});
        insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_MOVIMENTO",
                  {{"ID_ORDEM_PAGAMENTO_MOVIMENTO", m.id}, {"ID_ORDEM_PAGAMENTO", m.order},
                   {"ID_ORDEM_VENDA", kChinaOrder}, {"CODIGO_HISTORICO", m.history}, {"DATA", m.date},
                   {"VALOR", m.value}, {"SEQUENCIAL_MOVIMENTO_BANCARIO", m.id}});
    }
}

// The interest of the China order's contract, payable to its bank in
// dollars: the first month's paid, the second's in part.
void loadContractInterest(sql::Session& s) {
    // The supplier and the title kinds come before the titles, which refer to them by code.
    insertRow(s, "QUELM_MAT.FORNECEDOR",
              {{"CODIGO_FORNECEDOR", kInterestBank}, {"RAZAO_SOCIAL", "BANCO DO BRASIL S.A."},
               {"CGC", "00.000.000/0001-91"}, {"CIDADE", "BRASILIA"}, {"UF", "DF"}});
    insertRow(s, "QUELM_FIN.ESPECIE_TITULO", {{"CODIGO_ESPECIE_TITULO", 1}, {"DESCRICAO", "DUPLICATA"}});
    insertRow(s, "QUELM_FIN.ESPECIE_TITULO", {{"CODIGO_ESPECIE_TITULO", 2}, {"DESCRICAO", "JUROS CONTRATO CAMBIO"}});
    // The net amount is entered by hand, not computed: 800.00 paid at 5.4310 gives 4344.80. A
    // change to the paid value needs a matching net.
    const struct { int id; const char* number; Variant issued, due; double value, paid, net; } titles[] = {
        {11, "JC-000184422-01", day(2026, 2, 27), day(2026, 3, 6), 1850.00, 1850.00, 10066.78},
        {12, "JC-000184422-02", day(2026, 3, 27), day(2026, 4, 6), 1920.40, 800.00, 4344.80},
    };
    for (const auto& t : titles) {
        // The settlement date is set only when the payment covers the title. Title 11 has 1850.00
        // of 1850.00 paid and is settled on its due date; title 12 has 800.00 of 1920.40, so its
        // date stays Null and 1120.40 remains open.
        insertRow(s, "QUELM_FIN.TITULO_PAGAR",
                  {{"SEQUENCIAL_TITULO_PAGAR", t.id}, {"CODIGO_EMPRESA", 1}, {"NUMERO_TITULO", t.number},
                   {"CODIGO_FORNECEDOR", kInterestBank}, {"ID_ORDEM_VENDA", kChinaOrder}, {"DATA_EMISSAO", t.issued},
                   {"DATA_VENCIMENTO", t.due}, {"DATA_BAIXA", t.paid >= t.value ? t.due : Variant::null()},
                   {"VALOR", t.value}, {"CODIGO_ESPECIE_TITULO", 2}, {"CODIGO_INDICE", kDollar}});
        // The payment holds the amount in the title's currency, the transaction below the net
        // amount. Both are dated on the due date, even for the partial payment.
        insertRow(s, "QUELM_FIN.PAGAMENTO_TITULO_PAGAR",
                  {{"ID_PAGAMENTO_TITULO_PAGAR", t.id}, {"SEQUENCIAL_TITULO_PAGAR", t.id}, {"DATA_PAGAMENTO", t.due},
                   {"VALOR", t.paid}});
        insertRow(s, "QUELM_FIN.TRANSACAO_RECEBER_PAGAR",
                  {{"SEQUENCIAL_TRANSACAO", t.id}, {"CODIGO_EMPRESA", 1}, {"DATA", t.due}, {"VALOR", t.net},
                   {"VALOR_LIQUIDO", t.net}});
        // Joins the transaction to its title, so it must follow both inserts. One id serves the
        // title, payment and transaction alike.
        insertRow(s, "QUELM_FIN.TRANSACAO_TITULO_PAGAR",
                  {{"SEQUENCIAL_TRANSACAO", t.id}, {"SEQUENCIAL_TITULO_PAGAR", t.id}});
    }
}

}  // namespace

// The orders, invoices, containers and contract movements must already be loaded, since the steps
// look them up and quietly skip what they do not find. No step reads rows that another one writes,
// and an early return in one does not stop the next.
void loadOrderFinance(sql::Session& s) {
    loadReceivables(s);
    loadReceipts(s);
    loadPaymentOrders(s);
    loadContractInterest(s);
}

}  // namespace quelm::host::demo
