// Demo data of the order report (the sales confirmation printed from the
// order detail): the parties' street addresses, districts and phones, the
// items' export descriptions, the China order's free buyer address, conditions, banks and requirements, the
// Chile order's insurance, and a closed order of the branch sold to a
// Brazilian buyer. The configuration's layout (A) is set with the
// configuration; the employees' user names with the employees.
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

struct Address {
    int entity;
    const char* street;
    const char* number;
    const char* district;
    const char* phone;
};

// The orders as loadExportOrders numbers them.
constexpr int kChinaOrder = 1;
constexpr int kChileOrder = 3;
constexpr int kRussiaOrder = 8;

void setAddresses(sql::Session& s) {
    const Address addresses[] = {
        {1, "NO. 88 CHANGSHOU ROAD", "88", "PUTUO DISTRICT", "+86 21 6298 1100"},
        {2, "21 CONNAUGHT ROAD CENTRAL", "21", "CENTRAL", "+852 2815 3300"},
        {3, "AVENIDA APOQUINDO", "4501", "LAS CONDES", "+56 2 2494 7700"},
        {4, "KING ABDULAZIZ ROAD", "310", "AL RUWAIS", "+966 12 651 4400"},
        {5, "26 JULY STREET", "14", "ZAMALEK", "+20 2 2735 8800"},
        {6, "AL QUOZ INDUSTRIAL AREA 3", "7", "AL QUOZ", "+971 4 347 2200"},
        {7, "AVENIDA DO ESTADO", "5533", "CAMBUCI", "+55 11 2065 4000"},
        {8, "AVENIDA DAS INDUSTRIAS", "1200", "ANCHIETA", "+55 51 3371 9000"},
        {9, "RUA DOS GUAICURUS", "410", "CENTRO", "+55 31 3222 6100"},
        {10, "6 SHENTON WAY", "", "DOWNTOWN CORE", "+65 6225 4100"},
        {11, "SHEIKH ZAYED ROAD", "1550", "TRADE CENTRE", "+971 4 331 9000"},
        {12, "RUA FUNCHAL", "418", "VILA OLIMPIA", "+55 11 3045 2200"},
    };
    for (const Address& a : addresses)
        s.execute("UPDATE QUELM_VEN.ENTIDADE SET ENDERECO = :street, NUMERO = :number, BAIRRO = :district,"
                  " TELEFONE = :phone WHERE ID_ENTIDADE = :entity",
                  {{"street", Variant(a.street)}, {"number", Variant(a.number)}, {"district", Variant(a.district)},
                   {"phone", Variant(a.phone)}, {"entity", Variant(a.entity)}});
}

// The export descriptions the report prints for the items.
void setExportDescriptions(sql::Session& s) {
    const struct { int order; int product; const char* description; } items[] = {
        {kChinaOrder, 1, "FROZEN BONELESS BEEF STRIPLOIN"},
        {kChinaOrder, 2, "FROZEN BONELESS BEEF RUMP"},
        {kChileOrder, 6, "FROZEN BONELESS BEEF FOREQUARTER CUTS"},
    };
    for (const auto& item : items)
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET DESCRICAO_PRODUTO = :description"
                  " WHERE ID_ORDEM_VENDA = :order AND SEQUENCIAL_PRODUTO = :product",
                  {{"description", Variant(item.description)}, {"order", Variant(item.order)},
                   {"product", Variant(item.product)}});
}

}  // namespace

void loadOrderReportData(sql::Session& s) {
    setAddresses(s);
    setExportDescriptions(s);
    // The China order: the buyer's address as agreed in the contract (a free
    // text), no insurance (the observation takes its place), banks and the
    // importer's requirements.
    s.execute(
        "UPDATE QUELM_VEN.ORDEM_VENDA SET ENDERECO_CLIENTE = :address, INSURANCE = NULL,"
        " OBSERVACAO_CONDICAO = :observation, BANCO_BRASIL = :local, BANCO_EXTERIOR = :foreign,"
        " SHIPMENTS_DATE = 'MARCH/APRIL 2026', REQUER_INSPECAO = 'YES', INSPETOR = 'CIQ SHANGHAI',"
        " LICENCA_IMPORTACAO = 'AQSIQ 2026-0415', OUTRAS_INSTRUCOES = 'LABELS IN ENGLISH AND CHINESE',"
        " OBSERVACAO_EXIGENCIA = 'HEALTH CERTIFICATE WITH EACH CONTAINER'"
        " WHERE ID_ORDEM_VENDA = :order",
        {{"address", Variant("ROOM 1805, HUAXIN TOWER, 88 CHANGSHOU ROAD, PUTUO, SHANGHAI 200060, CHINA")},
         {"observation", Variant("CONTAINERS OF 27 TONS.\r\nPARTIAL SHIPMENTS ALLOWED.")},
         {"local", Variant("BANCO DO BRASIL S.A. - AG. 0180-2 BARRETOS/SP - SWIFT BRASBRRJSPO")},
         {"foreign", Variant("BANK OF CHINA, SHANGHAI BRANCH - SWIFT BKCHCNBJ300")},
         {"order", Variant(kChinaOrder)}});
    // The Chile order: insured by the buyer, every address itemised.
    s.execute(
        "UPDATE QUELM_VEN.ORDEM_VENDA SET INSURANCE = 'BY THE BUYER',"
        " OBSERVACAO_CONDICAO = 'PALLETIZED CARGO', BANCO_BRASIL = 'BANCO DO BRASIL S.A. - AG. 0180-2'"
        " WHERE ID_ORDEM_VENDA = :order",
        {{"order", Variant(kChileOrder)}});
    // The branch's closed order was sold to a Brazilian trading buyer.
    s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 202, INSURANCE = 'BY THE SELLER'"
              " WHERE ID_ORDEM_VENDA = :order",
              {{"order", Variant(kRussiaOrder)}});
}

}  // namespace quelm::host::demo
