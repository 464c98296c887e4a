// What the container product dialog takes from the demo: a product of the
// China order described for its customer in the order's language (Chinese),
// which products may be loaded from the same day's production, and the
// production-contract switch of the order's company.
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

constexpr int kChinese = 4;  // the China order's language

}  // namespace

void loadContainerProductRows(sql::Session& s) {
    // The rump as the Chinese customer names it (the striploin's sheet keeps its two languages).
    insertRow(s, "QUELM_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 2}, {"ID_IDIOMA", kChinese},
                                           {"DESCRICAO", "FROZEN BONELESS BEEF RUMP - CHINA GRADE A"},
                                           {"DESCRICAO_MINISTERIO", "FROZEN BONELESS BEEF RUMP - CHINA GRADE A"}});
    // The striploin may leave with the day's production; the rump waits.
    s.execute("UPDATE QUELM_VEN.PRODUTO SET PERMITE_CARREGAR_PRODUCAO_DIA = DECODE(SEQUENCIAL_PRODUTO, 1, 1, 0)");
    s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET DESATIVAR_CONTRATO = 0");
}

}  // namespace quelm::host::demo
