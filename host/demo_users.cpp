// Demo users: their companies (QUELM.USUARIO_EMPRESA) and restrictions
// (QUELM.USUARIO_RESTRICAO).
#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

void loadUsersAndRights(sql::Session& s) {
    struct Permission { const char* user; int company; };
    const Permission permissions[] = {
        {kDemoUserAdmin, 1}, {kDemoUserAdmin, 2}, {kDemoUserAdmin, 3},
        {kDemoUserSales, 1}, {kDemoUserSales, 2},
        {kDemoUserReadOnly, 1},
    };
    for (const Permission& p : permissions) {
        insertRow(s, "QUELM.USUARIO_EMPRESA", {{"USUARIO", p.user}, {"CODIGO_EMPRESA", p.company}});
    }
    struct Restriction { const char* user; int noInsert, noUpdate, noDelete; };
    const Restriction restrictions[] = {
        {kDemoUserAdmin, 0, 0, 0},
        {kDemoUserSales, 0, 0, 1},
        {kDemoUserReadOnly, 1, 1, 1},
    };
    for (const Restriction& r : restrictions) {
        insertRow(s, "QUELM.USUARIO_RESTRICAO",
                  {{"USUARIO", r.user}, {"NO_INSERT", r.noInsert}, {"NO_UPDATE", r.noUpdate},
                   {"NO_DELETE", r.noDelete}});
    }
    // The sales department sees the document models of the export group.
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_PASTA",
              {{"ID_GRUPO_DOCUMENTO_PASTA", 1}, {"ID_GRUPO_DOCUMENTO", 1}, {"DESCRICAO", "DOCUMENTOS DE EXPORTACAO"}});
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 1}, {"USUARIO", kDemoUserAdmin}});
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 1}, {"USUARIO", kDemoUserSales}});
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", 1}, {"DESCRICAO", "PACKING LIST"}, {"TIPO", "R"}, {"ID_GRUPO_DOCUMENTO_PASTA", 1}});
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", 2}, {"DESCRICAO", "COMMERCIAL INVOICE"}, {"TIPO", "R"},
               {"ID_GRUPO_DOCUMENTO_PASTA", 1}});
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", 3}, {"DESCRICAO", "CARTA DE INSTRUCAO AO DESPACHANTE"}, {"TIPO", "D"},
               {"ID_GRUPO_DOCUMENTO_PASTA", 1}});
    // Finance keeps its exchange-contract letters in a group of its own that
    // only the administrator belongs to (sales and the read-only user do not).
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_PASTA",
              {{"ID_GRUPO_DOCUMENTO_PASTA", 2}, {"ID_GRUPO_DOCUMENTO", 2}, {"DESCRICAO", "CAMBIO"}});
    insertRow(s, "QUELM.GRUPO_DOCUMENTO_USUARIO", {{"ID_GRUPO_DOCUMENTO", 2}, {"USUARIO", kDemoUserAdmin}});
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", 4}, {"DESCRICAO", "CARTA DE FECHAMENTO DE CAMBIO"}, {"TIPO", "D"},
               {"ID_GRUPO_DOCUMENTO_PASTA", 2}});
    insertRow(s, "QUELM.MODELO_DOCUMENTO",
              {{"ID_MODELO_DOCUMENTO", 5}, {"DESCRICAO", "RESUMO DE CONTRATOS"}, {"TIPO", "R"},
               {"ID_GRUPO_DOCUMENTO_PASTA", 2}});
}

}  // namespace quelm::host::demo
