// The demo's containers beyond the plain ones of the export orders: on the
// China order's second invoice a container stuffed at the export warehouse,
// whose products come from its storage remittance note when it is first
// posted, and one stuffed at both places; a second output invoice of the
// China order's first released container; its second released container
// returned and invoiced again by another sales order; the first container's
// advance title, settled, and its freight title, partly paid.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kChinaOrder = 1;

Variant firstValue(sql::Session& s, const char* query, const std::vector<std::pair<std::string, Variant>>& params) {
    std::unique_ptr<sql::Statement> st = s.prepare(query);
    for (const auto& [name, value] : params) st->bind(name, value);
    st->execute();
    return st->next() ? st->value(0) : Variant::null();
}

// The id of the China order's container numbered `number`.
Variant containerId(sql::Session& s, const char* number) {
    return firstValue(s,
                      "SELECT C.ID_CONTAINER FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I "
                      " WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA "
                      "   AND C.NUMERO_CONTAINER = :NUMERO_CONTAINER",
                      {{"ID_ORDEM_VENDA", Variant(kChinaOrder)}, {"NUMERO_CONTAINER", Variant(number)}});
}

// The id of the China order's invoice numbered `number`.
Variant invoiceId(sql::Session& s, const char* number) {
    return firstValue(s,
                      "SELECT ID_INVOICE FROM QUELM_VEN.INVOICE "
                      " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA AND NUMERO_INVOICE = :NUMERO_INVOICE",
                      {{"ID_ORDEM_VENDA", Variant(kChinaOrder)}, {"NUMERO_INVOICE", Variant(number)}});
}

// The output note of a sales order of the shipments.
Variant noteOf(sql::Session& s, int64_t salesOrder) {
    return firstValue(s,
                      "SELECT SEQUENCIAL_NOTA_SAIDA FROM QUELM_MAT.NOTA_SAIDA "
                      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SITUACAO <> 'C'",
                      {{"SEQUENCIAL_PEDIDO", Variant::int64(salesOrder)}});
}

// The warehouse container: sales order 5110 carried its goods to the Santos
// warehouse; the remittance records the kilograms sent per product.
void loadWarehouseContainer(sql::Session& s, const Variant& invoice) {
    const Variant note = noteOf(s, kRemittanceSalesOrder);
    insertRow(s, "QUELM_VEN.REMESSA_ARMAZENAGEM",
              {{"ID_REMESSA_ARMAZENAGEM", 1}, {"ID_ORDEM_VENDA", kChinaOrder},
               {"SEQUENCIAL_PEDIDO", Variant::int64(kRemittanceSalesOrder)}, {"CODIGO_EMPRESA_ARMAZENAGEM", 1},
               {"ID_ARMAZEM_EXPORTACAO", 1}, {"DATA_REMESSA", day(2026, 3, 16)}});
    const std::pair<int, double> sent[] = {{1, 13500.0}, {2, 13200.0}};
    int item = 1;
    for (const auto& [product, kilograms] : sent) {
        insertRow(s, "QUELM_VEN.REMESSA_ARMAZENAGEM_ITEM",
                  {{"ID_REMESSA_ARMAZENAGEM_ITEM", item++}, {"ID_REMESSA_ARMAZENAGEM", 1},
                   {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE", kilograms}});
    }
    insertRow(s, "QUELM_VEN.CONTAINER",
              {{"ID_CONTAINER", nextValue(s, "QUELM_VEN.SQ_CONTAINER")}, {"ID_INVOICE", invoice},
               {"NUMERO_CONTAINER", "TGHU 771204-5"}, {"DATA_CARREGAMENTO", day(2026, 3, 18)}, {"LACRE", "ML-990001"},
               {"CAMBIO", "M"}, {"VALOR_TAXA_CAMBIO", 0.0}, {"VALOR_FRETE", 2850.0}, {"TIPO_ESTUFAGEM", "T"},
               {"ID_ARMAZEM_EXPORTACAO", 1}, {"SEQUENCIAL_NOTA_REMESSA", note}, {"SEQUENCIAL_TRANSPORTADORA", 1},
               {"PLACA_VEICULO", "BRV4A21"}, {"SD_RE_DIFERENTE_INVOICE", 0}, {"MARCA", "VALE VERDE"},
               {"EXPORTACAO_INDIRETA", 0}});
}

// The first released container's sales order was invoiced in two notes: the
// goods, and a complement of their value.
void loadSecondNote(sql::Session& s) {
    insertRow(s, "QUELM_MAT.NOTA_SAIDA",
              {{"SEQUENCIAL_NOTA_SAIDA", 911}, {"NOTA_SAIDA", 120411}, {"SERIE", "1"}, {"CODIGO_EMPRESA", 1},
               {"CODIGO_CLIENTE", 101}, {"SEQUENCIAL_PEDIDO", 5001}, {"DATA_EMISSAO", day(2026, 3, 9)},
               {"MARCA", "VALE VERDE"}, {"SITUACAO", "I"}, {"VALOR_TOTAL", 15000.0}});
}

// The second released container came back from the port and sales order
// 5111 invoiced its goods again.
void loadReturnedContainer(sql::Session& s) {
    const Variant container = containerId(s, "AZLU 410871-2");
    const Variant salesOrder =
        firstValue(s, "SELECT SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER",
                   {{"ID_CONTAINER", container}});
    s.execute("UPDATE QUELM_VEN.CONTAINER SET SITUACAO = 'D' WHERE ID_CONTAINER = :ID_CONTAINER",
              {{"ID_CONTAINER", container}});
    insertRow(s, "QUELM_VEN.BOLETIM_OCORRENCIA_DEV",
              {{"ID_BOLETIM_OCORRENCIA_DEV", 1}, {"SEQUENCIAL_PEDIDO", salesOrder},
               {"DATA_OCORRENCIA", day(2026, 3, 14)}, {"OBSERVACAO", "CONTAINER RECUSADO NO PORTO: TEMPERATURA"}});
    insertRow(s, "QUELM_VEN.BOLETIM_PEDIDO_REFATURADO",
              {{"ID_BOLETIM_OCORRENCIA_DEV", 1}, {"SEQUENCIAL_PEDIDO", Variant::int64(kReinvoicingSalesOrder)}});
}

// The first container's advance, settled, and its freight, half paid.
void loadTitles(sql::Session& s) {
    struct Title {
        int id;
        const char* number;
        Variant issued, due, settled;
        double value, paid;
    };
    const Title titles[] = {
        {1, "ADT-2603-01", day(2026, 3, 2), day(2026, 3, 10), day(2026, 3, 10), 42000.0, 42000.0},
        {2, "FR-2603-01", day(2026, 3, 6), day(2026, 4, 6), Variant::null(), 2850.0, 1425.0},
    };
    for (const Title& t : titles) {
        insertRow(s, "QUELM_FIN.TITULO_PAGAR",
                  {{"SEQUENCIAL_TITULO_PAGAR", t.id}, {"CODIGO_EMPRESA", 1}, {"NUMERO_TITULO", t.number},
                   {"ID_ORDEM_VENDA", kChinaOrder}, {"DATA_EMISSAO", t.issued}, {"DATA_VENCIMENTO", t.due},
                   {"DATA_BAIXA", t.settled}, {"VALOR", t.value}});
        insertRow(s, "QUELM_FIN.PAGAMENTO_TITULO_PAGAR",
                  {{"ID_PAGAMENTO_TITULO_PAGAR", t.id}, {"SEQUENCIAL_TITULO_PAGAR", t.id},
                   {"DATA_PAGAMENTO", t.settled.isNull() ? day(2026, 3, 20) : t.settled}, {"VALOR", t.paid}});
    }
    s.execute("UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_TITULO_ADIANTAMENTO = 1, VALOR_ADIANTAMENTO = 42000, "
              "       DATA_ADIANTAMENTO = :DATA_ADIANTAMENTO, TITULO_PAGAR_FRETE = 2 "
              " WHERE ID_CONTAINER = :ID_CONTAINER",
              {{"DATA_ADIANTAMENTO", day(2026, 3, 2)}, {"ID_CONTAINER", containerId(s, "AZLU 410233-5")}});
}

}  // namespace

void loadContainerRows(sql::Session& s) {
    const Variant secondInvoice = invoiceId(s, "002/26");
    loadWarehouseContainer(s, secondInvoice);
    // Stuffed partly at the plant, partly at the warehouse: no warehouse data yet.
    insertRow(s, "QUELM_VEN.CONTAINER",
              {{"ID_CONTAINER", nextValue(s, "QUELM_VEN.SQ_CONTAINER")}, {"ID_INVOICE", secondInvoice},
               {"NUMERO_CONTAINER", "OAZU 553877-0"}, {"CAMBIO", "M"}, {"VALOR_TAXA_CAMBIO", 0.0},
               {"VALOR_FRETE", 2850.0}, {"TIPO_ESTUFAGEM", "A"}, {"SD_RE_DIFERENTE_INVOICE", 0},
               {"MARCA", "VALE VERDE"}, {"EXPORTACAO_INDIRETA", 0}});
    loadSecondNote(s);
    loadReturnedContainer(s);
    loadTitles(s);
}

}  // namespace quelm::host::demo
