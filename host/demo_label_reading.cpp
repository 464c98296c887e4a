// Demo rows for reading labels with the workstation's barcode reader: the
// reader settings of the workstation EXPEDICAO of the head company, a
// 20-character box layout (the box number at 3 with 8 digits, the plant code
// after it at 11 with 4), and labelled boxes of the orders 1 (China) and 3
// (Chile): loose, on an open pallet, on a closed pallet, one shipped and one
// cancelled. A box label reads "00" + box number + plant code + six digits,
// e.g. 00800100010001000000 for the box 800100010001; a pallet label reads
// "P" + its 14-digit number, e.g. P26033100000001.
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kChinaOrder = 1, kChileOrder = 3;
constexpr int kChinaProduct = 1, kChileProduct = 6;
constexpr int kChileProduction = 301;

void addPallet(sql::Session& s, int64_t id, int order, int product, const char* situacao) {
    insertRow(s, "QUELM_PCP.PALLET",
              {{"ID_PALLET", id}, {"CODIGO_EMPRESA", 1}, {"ID_ORDEM_VENDA", order}, {"TIPO", "N"},
               {"SEQUENCIAL_PRODUTO", product}, {"SITUACAO", situacao}, {"ID_CAMARA", 2}});
}

struct Box {
    int number;  // the box's own number (8 digits with the order's prefix)
    int order;
    int product;
    int productionTable;
    Variant pallet;
    int expedido;
    int cancelado;
};

void addBox(sql::Session& s, const Box& box) {
    insertRow(s, "QUELM_PCP.LOTE_ENTRADA",
              {{"ID_LOTE_ENTRADA", nextValue(s, "QUELM_PCP.SQ_LOTE_ENTRADA")}, {"ID_ORDEM_VENDA", box.order},
               {"ID_TABELA_PCP", box.productionTable}, {"SEQUENCIAL_PRODUTO", box.product}, {"PESO", 20.0},
               {"QUANTIDADE", 1}, {"EXPEDIDO", box.expedido}, {"CANCELADO", box.cancelado}, {"LIBERADO", 1},
               {"CODIGO_SIF", "2583"}, {"DATA_PRODUCAO", day(2026, 3, 20)}, {"DATA_VALIDADE", day(2028, 3, 20)},
               {"NUMERO_CAIXA", std::to_string(box.number) + "0001"}, {"ID_PALLET", box.pallet}});
}

}  // namespace

void loadLabelReading(sql::Session& s) {
    insertRow(s, "QUELM_PCP.PARAMETRO_BALANCA",
              {{"ESTACAO", "EXPEDICAO"}, {"CODIGO_EMPRESA", 1}, {"PORTA_LEITOR", "COM1"},
               {"BITS_SEGUNDOS_LEITOR", 9600}, {"BITS_DADOS_LEITOR", 8}, {"BITS_PARADA_LEITOR", 1},
               {"PARIDADE_LEITOR", "Nenhum"}, {"CONTROLE_FLUXO_LEITOR", "Nenhum"}});
    insertRow(s, "QUELM_PCP.PARAMETROS",
              {{"CODIGO_EMPRESA", 1}, {"MENSAGEM_AUTOMATICA", 1}, {"IMP_ETIQUETA_MONTAGEM_PALLET", 0}});
    insertRow(s, "QUELM_PCP.PARAMETROS",
              {{"CODIGO_EMPRESA", 2}, {"MENSAGEM_AUTOMATICA", 0}, {"IMP_ETIQUETA_MONTAGEM_PALLET", 0}});
    s.execute("UPDATE QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = 1 WHERE CODIGO_EMPRESA = 1");
    s.execute("UPDATE QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = 0 WHERE CODIGO_EMPRESA <> 1");

    insertRow(s, "QUELM_PCP.PARAMETRO_CODIGO_BARRAS",
              {{"ID_PARAMETRO_CODIGO_BARRAS", 1}, {"DESCRICAO", "ETIQUETA DE CAIXA 20 DIGITOS"}, {"CAMPO_CHAVE", 20}});
    insertRow(s, "QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS",
              {{"ID_ITEM_PARAMETRO_CODIGO_BARRAS", 1}, {"ID_PARAMETRO_CODIGO_BARRAS", 1},
               {"COLUNA_RELACIONADA", "NUMERO_CAIXA"}, {"POSICAO", 3}, {"QTD_DIGITOS", 8}});
    insertRow(s, "QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS",
              {{"ID_ITEM_PARAMETRO_CODIGO_BARRAS", 2}, {"ID_PARAMETRO_CODIGO_BARRAS", 1},
               {"COLUNA_RELACIONADA", "CODIGO_FABRICA"}, {"POSICAO", 11}, {"QTD_DIGITOS", 4}});

    s.execute("UPDATE QUELM_VEN.PRODUTO SET QUANTIDADE_CAIXA_PALLET = 48 WHERE SEQUENCIAL_PRODUTO IN (1, 6)");
    insertRow(s, "QUELM_PCP.TABELA_PCP", {{"ID_TABELA_PCP", kChileProduction}, {"ID_ORDEM_VENDA", kChileOrder},
                                          {"DATA", day(2026, 3, 2)}, {"CODIGO_EMPRESA", 1}});

    const int64_t openPallet = 26033100000001LL, closedPallet = 26033100000002LL, chilePallet = 26033100000003LL;
    addPallet(s, openPallet, kChinaOrder, kChinaProduct, "A");
    addPallet(s, closedPallet, kChinaOrder, kChinaProduct, "E");
    addPallet(s, chilePallet, kChileOrder, kChileProduct, "A");

    const Variant none = Variant::null();
    const std::vector<Box> boxes = {
        {80010001, kChinaOrder, kChinaProduct, 1, none, 0, 0},
        {80010002, kChinaOrder, kChinaProduct, 1, none, 0, 0},
        {80010003, kChinaOrder, kChinaProduct, 1, none, 0, 0},
        {80010004, kChinaOrder, kChinaProduct, 1, Variant(openPallet), 0, 0},
        {80010005, kChinaOrder, kChinaProduct, 1, Variant(openPallet), 0, 0},
        {80010006, kChinaOrder, kChinaProduct, 1, Variant(openPallet), 0, 0},
        {80010007, kChinaOrder, kChinaProduct, 1, Variant(closedPallet), 0, 0},
        {80010008, kChinaOrder, kChinaProduct, 1, Variant(closedPallet), 0, 0},
        {80010009, kChinaOrder, kChinaProduct, 1, none, 1, 0},  // shipped
        {80010010, kChinaOrder, kChinaProduct, 1, none, 0, 1},  // cancelled
        {80030001, kChileOrder, kChileProduct, kChileProduction, none, 0, 0},
        {80030002, kChileOrder, kChileProduct, kChileProduction, none, 0, 0},
        {80030003, kChileOrder, kChileProduct, kChileProduction, Variant(chilePallet), 0, 0},
        {80030004, kChileOrder, kChileProduct, kChileProduction, Variant(chilePallet), 0, 0},
    };
    for (const Box& box : boxes) addBox(s, box);
}

}  // namespace quelm::host::demo
