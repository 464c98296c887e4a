// Demo rows for moving production labels between export orders, on orders
// of the Rolim branch (company 2, whose export parameters now validate the
// pre-payment of its orders):
//  - the origin, CHINA - CONTRAFILE E ALCATRA - ROLIM, with free labels of
//    its two products made by two companies: striploin (1001) without line
//    in Serra Azul's cold room (company 3), on Vale Verde's first line
//    (company 1: loose boxes, and three on an open pallet) and on Serra
//    Azul's line; rump (1002) on Vale Verde's second line;
//  - the destination CHINA - CONTRAFILE - ROLIM ABR/26, which sells only the
//    striploin, has only Vale Verde released to produce it, pays 30% in
//    advance and has paid more than the advance of its finished production;
//  - CHINA - CONTRAFILE - ROLIM MAI/26, the same sale whose advance was paid
//    on its invoice only, short of the advance of the production it has to
//    make.
// A box label reads "00" + box number + "000000", e.g. 00770200080001000000
// for the box 770200080001; the pallet's label is P77020000000001.
#include <string>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kBranch = 2;
constexpr int kStriploin = 1, kRump = 2;
constexpr double kStriploinPrice = 7.90, kRumpPrice = 6.95;
constexpr int kValeVerde = 1;
constexpr int kSerraAzulColdRoom = 3;
constexpr int kLabelsTable = 771, kFinishedPlan = 772, kPlanToProduce = 773;
constexpr int64_t kPallet = 77020000000001LL;

struct Sale {
    const char* description;
    const char* reference;
    int week;
    Variant created;
    std::vector<std::pair<int, double>> products;  // product, kilograms
};

int64_t addOrder(sql::Session& s, const Sale& sale) {
    const int64_t order = nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA");
    const YearWeek ship = week(2026, sale.week);
    insertRow(s, "QUELM_VEN.ORDEM_VENDA",
              {{"ID_ORDEM_VENDA", order}, {"CODIGO_EMPRESA", kBranch}, {"DESCRICAO", sale.description},
               {"NUMERO_REFERENCIA_FRIGORIFICO", sale.reference}, {"NUMERO_REFERENCIA_CLIENTE", ""},
               {"CODIGO_CLIENTE", 101}, {"CODIGO_CONSIGNATARIO", 101}, {"TIPO_CONSIGNATARIO", "N"},
               {"PAIS_DESTINO", 2}, {"PORTO_DESTINO", 4}, {"ID_INCOTERMS", 2}, {"ID_DESTINO_ABATE", 1},
               {"SHIPPING_MARKS", "AS PER IMPORTER INSTRUCTIONS"},
               {"ID_FORMA_PAGAMENTO_EXPORTACAO", 2},  // 30% in advance
               {"CODIGO_MOEDA", 2}, {"PERCENTUAL_COMISSAO", 0.0}, {"TIPO_COMISSAO", "S"}, {"CODIGO_BANCO", 33},
               {"VALOR_ADIANTAMENTO", 0.0}, {"VALIDITY", "24 MONTHS"}, {"TEMPERATURE", "-18 C"},
               {"PACKING", "CARTON BOXES"}, {"EXIGENCIA", "0"}, {"USUARIO_CRIACAO", kDemoUserAdmin},
               {"SHIP_ANO_INICIO", ship.year}, {"SHIP_ANO_FINAL", ship.year}, {"SHIP_SEMANA_INICIO", ship.week},
               {"SHIP_SEMANA_FINAL", ship.week}, {"ID_IDIOMA", 4}, {"PRE_PAGAMENTO", "P"}, {"CATEGORIA", "C"},
               {"MARCA", "VALE VERDE"}, {"TIPO_EXPORTACAO_ZOZU", "08"}, {"TIPO", "ED"},
               {"DATA_CRIACAO", sale.created}});
    for (const auto& [product, kilograms] : sale.products) {
        insertRow(s, "QUELM_VEN.ORDEM_VENDA_ITEM",
                  {{"ID_ORDEM_VENDA_ITEM", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_ITEM")}, {"ID_ORDEM_VENDA", order},
                   {"SEQUENCIAL_PRODUTO", product}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", kilograms},
                   {"VALOR_UNITARIO", product == kRump ? kRumpPrice : kStriploinPrice}, {"VALOR_FRETE", 0.0},
                   {"RESUMIDO", "0"}, {"VALIDADE", "24 MONTHS"}, {"PESO_PADRAO", 20.0}});
    }
    return order;
}

// Vale Verde released to produce the order, with the whole volume.
void releaseValeVerde(sql::Session& s, int64_t order, int product, double kilograms) {
    insertRow(s, "QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO",
              {{"ID_ORDEM_VENDA_LINHA_PRODUCAO", nextValue(s, "QUELM_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO")},
               {"ID_ORDEM_VENDA", order}, {"CODIGO_EMPRESA", kValeVerde}});
    insertRow(s, "QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO",
              {{"ID_ITEM_DISTRIBUICAO_PRODUCAO", nextValue(s, "QUELM_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO")},
               {"ID_ORDEM_VENDA", order}, {"SEQUENCIAL_PRODUTO", product}, {"QUANTIDADE", kilograms},
               {"CODIGO_EMPRESA", kValeVerde}});
}

// A production-plan item of the order's striploin: finished with what it
// produced, or still to produce.
void planStriploin(sql::Session& s, int id, int64_t order, bool finished, double kilograms) {
    insertRow(s, "QUELM_PCP.TABELA_PCP",
              {{"ID_TABELA_PCP", id}, {"ID_ORDEM_VENDA", order}, {"DATA", day(2026, 3, 16)},
               {"CODIGO_EMPRESA", kValeVerde}});
    insertRow(s, "QUELM_PCP.ITEM_TABELA_PCP",
              {{"ID_ITEM_TABELA_PCP", id}, {"ID_TABELA_PCP", id}, {"ID_ORDEM_VENDA", order},
               {"SEQUENCIAL_PRODUTO", kStriploin}, {"QUANTIDADE_PRODUZIR", kilograms},
               {"QUANTIDADE_PRODUZIDA", finished ? Variant(kilograms) : Variant::null()},
               {"SITUACAO", finished ? Variant("f") : Variant::null()}});
}

// An advance received for the order (tied to it) or for its invoice only.
void advance(sql::Session& s, int id, const char* number, const Variant& order, const Variant& invoice, double value) {
    insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO",
              {{"ID_ORDEM_PAGAMENTO", id}, {"DATA", day(2026, 3, 10)}, {"NUMERO_ORDEM_PAGAMENTO", number},
               {"CODIGO_INDICE", 2}, {"VALOR", value}});
    insertRow(s, "QUELM_FIN.ORDEM_PAGAMENTO_ITEM",
              {{"ID_ORDEM_PAGAMENTO_ITEM", id}, {"ID_ORDEM_PAGAMENTO", id}, {"ID_ORDEM_VENDA", order},
               {"ID_INVOICE", invoice}, {"TIPO", "A"}, {"VALOR_VINCULADO", value}});
}

struct Boxes {
    int count;
    int product;
    Variant line;
    Variant coldRoom;  // for boxes without line: their company is the cold room's
    int day;
    Variant pallet;
    const char* plant;  // the plant code that ends the box number
};

}  // namespace

void loadLabelTransfer(sql::Session& s) {
    s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET VALIDA_PRE_PAGTO_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 2");

    const int64_t origin = addOrder(s, {"CHINA - CONTRAFILE E ALCATRA - ROLIM", "VR-0011/26", 16,
                                        moment(2026, 3, 12, 9, 30), {{kStriploin, 27000}, {kRump, 13500}}});
    const int64_t paid = addOrder(s, {"CHINA - CONTRAFILE - ROLIM ABR/26", "VR-0012/26", 17,
                                      moment(2026, 3, 13, 11, 0), {{kStriploin, 27000}}});
    const int64_t shortOfAdvance = addOrder(s, {"CHINA - CONTRAFILE - ROLIM MAI/26", "VR-0013/26", 20,
                                                moment(2026, 3, 14, 15, 45), {{kStriploin, 27000}}});
    releaseValeVerde(s, paid, kStriploin, 27000);
    releaseValeVerde(s, shortOfAdvance, kStriploin, 27000);

    // 1000 kg produced at 7.90: an advance of 2,370.00, and 2,500.00 paid.
    planStriploin(s, kFinishedPlan, paid, true, 1000);
    advance(s, 771, "OP-ROLIM-0101", Variant::int64(paid), Variant::null(), 2500.0);
    // 5000 kg to produce: an advance of 11,850.00, paid on the invoice only.
    planStriploin(s, kPlanToProduce, shortOfAdvance, false, 5000);
    const int64_t invoice = nextValue(s, "QUELM_VEN.SQ_INVOICE");
    insertRow(s, "QUELM_VEN.INVOICE",
              {{"ID_INVOICE", invoice}, {"NUMERO_INVOICE", "001/VN"}, {"ID_ORDEM_VENDA", shortOfAdvance},
               {"MODO_TRANSPORTE", "M"}, {"PORTO_ORIGEM", 1}, {"PORTO_DESTINO", 4},
               {"CODIGO_EMPRESA_FATURAMENTO", kBranch}, {"PERCENTUAL_COMISSAO", 0.0}, {"TIPO_COMISSAO", "S"},
               {"ID_SITUACAO_INVOICE", 1}});
    advance(s, 772, "OP-ROLIM-0102", Variant::null(), Variant::int64(invoice), 3000.0);

    // The origin's labels; their production order names no export order.
    insertRow(s, "QUELM_PCP.TABELA_PCP",
              {{"ID_TABELA_PCP", kLabelsTable}, {"DATA", day(2026, 3, 16)}, {"CODIGO_EMPRESA", kValeVerde}});
    insertRow(s, "QUELM_PCP.PALLET",
              {{"ID_PALLET", kPallet}, {"CODIGO_EMPRESA", kValeVerde}, {"ID_ORDEM_VENDA", origin}, {"TIPO", "N"},
               {"SEQUENCIAL_PRODUTO", kStriploin}, {"SITUACAO", "A"}, {"ID_CAMARA", 2}});
    const Variant none = Variant::null();
    const Boxes boxes[] = {
        {2, kStriploin, none, Variant(kSerraAzulColdRoom), 16, none, "0003"},
        {5, kStriploin, Variant(1), none, 17, none, "0001"},
        {2, kStriploin, Variant(1), none, 18, none, "0001"},
        {3, kStriploin, Variant(1), none, 18, Variant::int64(kPallet), "0001"},
        {1, kStriploin, Variant(1), none, 19, none, "0001"},
        {2, kStriploin, Variant(4), none, 17, none, "0003"},
        {3, kRump, Variant(2), none, 17, none, "0001"},
    };
    int serial = 0;
    for (const Boxes& group : boxes) {
        for (int i = 0; i < group.count; ++i) {
            const Variant produced = day(2026, 3, group.day);
            const std::string number = std::to_string(77020000 + ++serial) + group.plant;
            insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"ID_ORDEM_VENDA", origin},
                       {"ID_TABELA_PCP", kLabelsTable}, {"SEQUENCIAL_PRODUTO", group.product}, {"PESO", 20.0},
                       {"QUANTIDADE", 1}, {"TARA_TOTAL", 0.6}, {"EXPEDIDO", 0}, {"CANCELADO", 0}, {"LIBERADO", 1},
                       {"ID_LINHA_PRODUCAO", group.line}, {"CODIGO_ALMOXARIFADO", group.coldRoom},
                       {"ID_PALLET", group.pallet}, {"CODIGO_SIF", "2583"}, {"DATA_PRODUCAO", produced},
                       {"DATA_VALIDADE", daysAfter(produced, 730)}, {"NUMERO_CAIXA", number},
                       {"DATA_ETIQUETA", produced}, {"USUARIO_CRIACAO", kDemoUserAdmin}});
        }
    }
}

}  // namespace quelm::host::demo
