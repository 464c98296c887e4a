// Demo purchase orders of the second company's China order (indirect export
// by purchase), one in each purchase situation its page tells apart: closed
// with an item never received, received in full, received in part, late,
// awaiting receipt, rejected, approved, in approval, pending while a
// purchase process is open, and one sent before the approval workflow
// without a forecast. A supplier
// contract number, CT-2026-014, names a free purchase order and one of the
// Hong Kong order, so linking by it takes only the free one. The suppliers'
// postal codes lead to their cities.
#include <string>
#include <vector>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// The second company's orders (demo_export_orders.cpp): China, indirect by
// purchase; Hong Kong, direct.
constexpr int kChinaPurchaseOrder = 6;
constexpr int kHongKongOrder = 7;

struct LinkedItem {
    int material;
    double quantity;
    double received;
    double unitPrice;
};

struct LinkedPurchase {
    Variant salesOrder;   // the export order it belongs to, Null when free
    const char* document; // NUMERO_ORDEM, "year/number" when null
    int supplier;
    Variant issued, forecast;
    Variant approved;     // "S", "N" or Null
    Variant workflow;     // Null for an order made before the approval workflow
    int sent;
    Variant closed;       // DATA_BAIXA
    Variant delivered;    // the day of its one delivery, Null when none came
    std::vector<LinkedItem> items;
};

const char* MaterialUnit(int material) { return material == 7003 ? "RL" : material == 7004 ? "BB" : "CX"; }

void loadCities(sql::Session& s) {
    struct City { int code; const char* name; const char* uf; const char* cep; int supplier; };
    const City cities[] = {
        {3549805, "SAO JOSE DO RIO PRETO", "SP", "15025-000", 401},
        {3543402, "RIBEIRAO PRETO", "SP", "14015-000", 402},
        {3509502, "CAMPINAS", "SP", "13015-000", 403},
    };
    for (const City& c : cities) {
        insertRow(s, "QUELM_FIN.CIDADE", {{"CODIGO_CIDADE", c.code}, {"NOME", c.name}, {"UF", c.uf}});
        insertRow(s, "QUELM_FIN.CEP", {{"CEP", c.cep}, {"CODIGO_CIDADE", c.code}});
        s.execute("UPDATE QUELM_MAT.FORNECEDOR SET CEP = :CEP WHERE CODIGO_FORNECEDOR = :FORNECEDOR",
                  {{"CEP", Variant(c.cep)}, {"FORNECEDOR", Variant(c.supplier)}});
    }
    // The warehouse's postal code (its city is registered already).
    insertRow(s, "QUELM_FIN.CEP", {{"CEP", "14780-000"}, {"CODIGO_CIDADE", 3505500}});
}

void insertLinkedPurchase(sql::Session& s, const LinkedPurchase& p) {
    const int64_t number = nextValue(s, "QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA");
    const int year = yearOf(p.issued);
    double total = 0;
    for (const LinkedItem& item : p.items) total += item.quantity * item.unitPrice;
    const std::string document = p.document ? p.document : std::to_string(year) + "/" + std::to_string(number);
    insertRow(s, "QUELM_MAT.ORDEM_COMPRA",
              {{"SEQUENCIAL_ORDEM_COMPRA", number}, {"ANO_ORDEM_COMPRA", year}, {"NUMERO_ORDEM_COMPRA", number},
               {"NUMERO_ORDEM", document}, {"DATA_EMISSAO", p.issued}, {"DATA_CRIACAO", p.issued},
               {"USUARIO_CRIACAO", kDemoUserAdmin}, {"PREVISAO_ENTREGA", p.forecast},
               {"CODIGO_EMPRESA", 3}, {"CODIGO_FORNECEDOR", p.supplier}, {"CODIGO_INDICE", 1},
               {"ID_CATEGORIA_COMPRA_DIRETA", 2}, {"SEQUENCIAL_LOCAL_ENTREGA", 1}, {"SEQUENCIAL_TRANSPORTADORA", 2},
               {"TIPO_FRETE", "C"}, {"FRETE", 350.0}, {"DESCONTO", 0.0}, {"TIPO_DESCONTO", "P"},
               {"ACRESCIMOS", 0.0}, {"TIPO_ACRESCIMO", "P"}, {"DESCONTO2", 0.0}, {"IPI", 0.0},
               {"VALOR_TOTAL", total}, {"DIRETA", 1}, {"WORKFLOW", p.workflow}, {"ENVIADA", p.sent},
               {"REDESPACHO", "0"}, {"ORIGEM", p.salesOrder.isNull() ? "C" : "O"},
               {"ID_ORDEM_VENDA", p.salesOrder}, {"APROVADO", p.approved},
               {"DATA_APROVADO", p.approved.isNull() ? Variant::null() : daysAfter(p.issued, 1)},
               {"DATA_ENVIO", p.sent ? daysAfter(p.issued, 1) : Variant::null()}, {"DATA_BAIXA", p.closed}});
    for (const LinkedItem& item : p.items)
        insertRow(s, "QUELM_MAT.ITEM_COMPRA",
                  {{"ID_ITEM_COMPRA", nextValue(s, "QUELM_MAT.SQ_ITEM_COMPRA")}, {"ANO_ORDEM_COMPRA", year},
                   {"NUMERO_ORDEM_COMPRA", number}, {"CODIGO_MATERIAL", item.material},
                   {"QUANTIDADE", item.quantity}, {"QUANTIDADE_RECEBIDA", item.received},
                   {"CODIGO_UNIDADE_MEDIDA", MaterialUnit(item.material)}, {"VALOR_UNITARIO", item.unitPrice},
                   {"VALOR_TOTAL", item.quantity * item.unitPrice}, {"TIPO_APLICACAO", "A"},
                   {"APROVADO", p.approved.equalsText("S") ? Variant(1) : Variant::null()}});
    if (!p.delivered.isNull())
        insertRow(s, "QUELM_MAT.ORDEM_COMPRA_ENTREGUE",
                  {{"ID_ORDEM_COMPRA_ENTREGUE", nextValue(s, "QUELM_MAT.SQ_ORDEM_COMPRA_ENTREGUE")},
                   {"ANO_ORDEM_COMPRA", year}, {"NUMERO_ORDEM_COMPRA", number}, {"DATA_ENTREGA", p.delivered},
                   {"NOTA_FISCAL", std::to_string(40100 + number)}, {"USUARIO", kDemoUserAdmin}});
}

}  // namespace

void loadLinkedPurchaseOrders(sql::Session& s) {
    loadCities(s);
    // A quotation still open: orders waiting outside the workflow read "Pendente".
    insertRow(s, "QUELM_MAT.PROCESSO_COMPRA",
              {{"ANO_PROCESSO_COMPRA", yearOf(day(2026, 2, 1))}, {"NUMERO_PROCESSO_COMPRA", 1},
               {"CODIGO_EMPRESA", 3}, {"DESCRICAO", "COTACAO DE EMBALAGENS 1o TRIMESTRE"},
               {"DATA_ABERTURA", day(2026, 2, 1)}});
    const Variant china(kChinaPurchaseOrder), none = Variant::null(), yes("S"), no("N");
    const std::vector<LinkedPurchase> purchases = {
        // Closed although its gloves never came.
        {china, nullptr, 403, day(2026, 1, 15), day(2026, 2, 5), yes, Variant(0), 1, day(2026, 2, 20),
         day(2026, 2, 6), {{7003, 40, 40, 38.90}, {7005, 20, 0, 42.50}}},
        // Received in full.
        {china, nullptr, 402, day(2026, 1, 20), day(2026, 2, 10), yes, Variant(0), 1, none, day(2026, 2, 9),
         {{7004, 12, 12, 219.00}}},
        // Received in part.
        {china, nullptr, 403, day(2026, 2, 2), day(2026, 2, 25), yes, Variant(0), 1, none, day(2026, 2, 24),
         {{7003, 60, 25, 38.90}}},
        // Sent, its forecast passed, nothing came.
        {china, nullptr, 402, day(2026, 2, 5), day(2026, 3, 16), yes, Variant(0), 1, none, none,
         {{7005, 30, 0, 42.50}}},
        {china, nullptr, 402, day(2026, 2, 9), day(2026, 3, 30), no, Variant(0), 0, none, none,
         {{7004, 40, 0, 245.00}}},
        {china, nullptr, 403, day(2026, 2, 11), day(2026, 4, 20), yes, Variant(0), 0, none, none,
         {{7003, 20, 0, 38.90}}},
        {china, nullptr, 402, day(2026, 2, 16), day(2026, 4, 24), none, Variant(1), 0, none, none,
         {{7005, 15, 0, 42.50}}},
        // Sent before the approval workflow existed, without a forecast, partly
        // received, with no delivery recorded.
        {china, nullptr, 402, day(2026, 1, 8), none, yes, none, 1, none, none, {{7004, 10, 6, 219.00}}},
        // The supplier contract CT-2026-014: the Hong Kong order's, and a free one.
        {Variant(kHongKongOrder), "CT-2026-014", 403, day(2026, 2, 18), day(2026, 4, 15), yes, Variant(0), 0,
         none, none, {{7003, 30, 0, 38.90}}},
        {none, "CT-2026-014", 402, day(2026, 2, 20), day(2026, 4, 17), yes, Variant(0), 0, none, none,
         {{7004, 25, 0, 219.00}}},
    };
    for (const LinkedPurchase& p : purchases) insertLinkedPurchase(s, p);
}

}  // namespace quelm::host::demo
