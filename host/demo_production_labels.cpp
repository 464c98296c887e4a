// Demo rows of the order detail's production page on order 7 (HONG KONG -
// MUSCULO, of CARNES SERRA AZUL, whose export parameters let the user choose
// the producing companies): free labels that reach the order in each of the
// four ways (its production item, its production order, the label itself on
// a line, and the label without line, whose company is its warehouse's), on
// two production lines and several days, and labels of the order that the
// page leaves out (shipped, cancelled, and one of the shipments' boxes
// loaded on a sales order's lot item).
#include <string>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kOrder = 7;
constexpr int kProduct = 4;  // MUSCULO BOVINO CONGELADO
constexpr int kItemProduction = 701, kOrderProduction = 702;

struct Label {
    Variant order, productionItem, line, warehouse;
    int day;
    double weight;
    Variant tare;
    int shipped, cancelled;
};

}  // namespace

void loadProductionLabels(sql::Session& s) {
    // Production planned on the item only, and on the production order only.
    insertRow(s, "QUELM_PCP.TABELA_PCP",
              {{"ID_TABELA_PCP", kItemProduction}, {"DATA", day(2026, 3, 14)}, {"CODIGO_EMPRESA", 3}});
    insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
              {{"ID_ITEM_TABELA_PCP", kItemProduction}, {"ID_TABELA_PCP", kItemProduction}, {"ID_ORDEM_VENDA", kOrder},
               {"SEQUENCIAL_PRODUTO", kProduct}, {"QUANTIDADE_PRODUZIR", 5000.0}});
    insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", kOrderProduction}, {"ID_ORDEM_VENDA", kOrder},
                                          {"DATA", day(2026, 3, 15)}, {"CODIGO_EMPRESA", 3}});
    insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
              {{"ID_ITEM_TABELA_PCP", kOrderProduction}, {"ID_TABELA_PCP", kOrderProduction},
               {"SEQUENCIAL_PRODUTO", kProduct}, {"QUANTIDADE_PRODUZIR", 5000.0}});

    const Variant none = Variant::null(), order(kOrder), byItem(kItemProduction), byOrder(kOrderProduction);
    const Variant serraAzul(4), valeVerde(1), camara(3);
    const Label labels[] = {
        // Named on the production item: the box's own tare.
        {none, byItem, serraAzul, camara, 16, 24.6, Variant(0.8), 0, 0},
        {none, byItem, serraAzul, camara, 16, 25.1, Variant(0.8), 0, 0},
        {none, byItem, serraAzul, camara, 16, 24.9, Variant(0.8), 0, 0},
        // Named on the production order: no tare, the product's is taken.
        {none, byOrder, serraAzul, camara, 17, 25.0, none, 0, 0},
        {none, byOrder, serraAzul, camara, 17, 24.8, none, 0, 0},
        // Named on the label, on two lines; a tare of 0 counts as none.
        {order, none, serraAzul, camara, 17, 25.2, Variant(0.0), 0, 0},
        {order, none, serraAzul, camara, 18, 24.7, Variant(0.0), 0, 0},
        {order, none, valeVerde, Variant(1), 16, 25.3, Variant(0.9), 0, 0},
        {order, none, valeVerde, Variant(1), 16, 24.5, Variant(0.9), 0, 0},
        // Named on labels without line, kept in Serra Azul's cold room.
        {order, none, none, camara, 18, 25.4, none, 0, 0},
        {order, none, none, camara, 18, 24.4, none, 0, 0},
        // Not free: shipped, cancelled.
        {order, none, serraAzul, camara, 16, 25.0, Variant(0.8), 1, 0},
        {order, none, serraAzul, camara, 16, 25.0, Variant(0.8), 0, 1},
    };
    int box = 0;
    for (const Label& l : labels) {
        const Variant produced = day(2026, 3, l.day);
        insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                  {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"ID_ORDEM_VENDA", l.order},
                   {"ID_ITEM_TABELA_PCP", l.productionItem}, {"SEQUENCIAL_PRODUTO", kProduct}, {"PESO", l.weight},
                   {"QUANTIDADE", 1}, {"TARA_TOTAL", l.tare},
                   {"EXPEDIDO", l.shipped}, {"CANCELADO", l.cancelled}, {"ID_LINHA_PRODUCAO", l.line},
                   {"CODIGO_ALMOXARIFADO", l.warehouse}, {"CODIGO_SIF", "3514"}, {"DATA_PRODUCAO", produced},
                   {"DATA_VALIDADE", daysAfter(produced, 730)},
                   {"NUMERO_CAIXA", "SA" + std::to_string(26070000 + ++box) + (l.line == valeVerde ? "001" : "003")},
                   {"DATA_ETIQUETA", produced},
                   {"USUARIO_CRIACAO", kDemoUserAdmin}});
    }
    // The first box loaded on a sales order (the shipments' boxes) was
    // labelled for this order: it is no longer free.
    s.execute("UPDATE QUELM_PCP.LOTE_ENTRADA SET ID_ORDEM_VENDA = :ORDEM WHERE ID_LOTE_ENTRADA = "
              "(SELECT MIN(ID_LOTE_ENTRADA) FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_ITEM_PEDIDO_LOTE IS NOT NULL)",
              {{"ORDEM", order}});
}

}  // namespace quelm::host::demo
