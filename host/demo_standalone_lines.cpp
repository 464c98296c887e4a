// Demo product lines typed on the host's standalone certificate form
// (QUELM_VEN.TEMP_CERTIFICADO_AVULSA): seventeen lines of products certified
// under their own description (none with several composition rows), so that
// the standalone transit guide runs over two pages. `quelm-host sql` adds or
// removes lines as the form's grid would.
#include "host/demo_rows.h"

namespace quelm::host::demo {

void loadStandaloneLines(sql::Session& s) {
    const struct {
        int product;
        double weight;
        double volume;
        const char* kind;
    } lines[] = {
        {1, 480.0, 24, "CAIXA"},  {1, 240.0, 12, "CAIXA"},  {2, 400.0, 20, "CAIXA"},  {2, 160.0, 8, "CAIXA"},
        {3, 360.0, 20, "CAIXA"},  {3, 90.0, 5, "CAIXA"},    {4, 500.0, 20, "CAIXA"},  {4, 250.0, 10, "CAIXA"},
        {5, 300.0, 15, "CAIXA"},  {5, 120.0, 6, "CAIXA"},   {6, 540.0, 20, "CAIXA"},  {6, 270.0, 10, "CAIXA"},
        {7, 200.0, 10, "CAIXA"},  {8, 150.0, 10, "CAIXA"},  {10, 560.0, 20, "CAIXA"}, {11, 1000.0, 20, "FARDO"},
        {12, 300.0, 10, "FARDO"},
    };
    for (const auto& line : lines)
        insertRow(s, "QUELM_VEN.TEMP_CERTIFICADO_AVULSA",
                  {{"SEQUENCIAL_PRODUTO", line.product}, {"PESO", line.weight}, {"VOLUME", line.volume},
                   {"NATUREZA", line.kind}});
}

}  // namespace quelm::host::demo
