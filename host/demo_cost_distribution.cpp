// Demo cost distribution of the purchase items: commitment accounts and
// the ledger accounts of company 1's chart (branch 2 uses its head's), one
// of each kind the account check tells apart, the materials' group
// accounts, the cost objects of the demo users, a distribution table and
// approval rules by cost object.
//
//   account  name                         chart of company 1
//   3101     EMBALAGENS                   cost centre, one cost object (110)
//   3102     MATERIAL DE LIMPEZA          cost centre, cost objects 120 and 130
//   3103     MANUTENCAO PREDIAL           inactive
//   3104     DESPESAS ADMINISTRATIVAS     has accounts below it (3106)
//   3105     VENDA DE SUBPRODUTOS         a revenue group (neither expense nor investment)
//   4101     MAQUINAS E EQUIPAMENTOS      investment, no cost centre
#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

void loadCostDistribution(sql::Session& s) {
    insertRow(s, "QUELM_GER.GRUPO_EMPENHO", {{"CODIGO_GRUPO_EMPENHO", 1}, {"DESCRICAO", "DESPESAS OPERACIONAIS"}, {"TIPO", "D"}});
    insertRow(s, "QUELM_GER.GRUPO_EMPENHO", {{"CODIGO_GRUPO_EMPENHO", 2}, {"DESCRICAO", "INVESTIMENTOS"}, {"TIPO", "I"}});
    insertRow(s, "QUELM_GER.GRUPO_EMPENHO", {{"CODIGO_GRUPO_EMPENHO", 3}, {"DESCRICAO", "RECEITAS"}, {"TIPO", "R"}});

    struct Account {
        int code;
        const char* name;
        int group;
        int active;
        int costCentre;
        Variant parent;
    };
    const Account accounts[] = {
        {3101, "EMBALAGENS", 1, 1, 1, Variant::null()},
        {3102, "MATERIAL DE LIMPEZA", 1, 1, 1, Variant::null()},
        {3103, "MANUTENCAO PREDIAL", 1, 0, 1, Variant::null()},
        {3104, "DESPESAS ADMINISTRATIVAS", 1, 1, 0, Variant::null()},
        {3105, "VENDA DE SUBPRODUTOS", 3, 1, 0, Variant::null()},
        {3106, "MATERIAL DE ESCRITORIO", 1, 1, 0, Variant(3104)},
        {4101, "MAQUINAS E EQUIPAMENTOS", 2, 1, 0, Variant::null()},
    };
    for (const Account& a : accounts) {
        insertRow(s, "QUELM_GER.EMPENHO",
                  {{"CODIGO_EMPENHO", a.code}, {"DESCRICAO", a.name}, {"CODIGO_GRUPO_EMPENHO", a.group},
                   {"ATIVO", a.active}, {"TIPO_EMPENHO_FINANCEIRO", 1}});
        insertRow(s, "QUELM_FIS.CONTA_CONTABIL",
                  {{"CODIGO_CONTA_CONTABIL", a.code}, {"CODIGO_EMPRESA", 1}, {"CONTA", a.code},
                   {"CODIGO_GRUPO_EMPENHO", a.group}, {"DESCRICAO", a.name}, {"POSSUI_CENTRO_CUSTO", a.costCentre},
                   {"CODIGO_CONTA_PAI", a.parent}});
    }
    for (const auto& [account, costObject] : {std::pair{3101, 110}, std::pair{3102, 120}, std::pair{3102, 130}})
        insertRow(s, "QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO",
                  {{"CODIGO_CONTA_CONTABIL", account}, {"CODIGO_OBJETO_CUSTO", costObject}});

    // Packaging boxes and bags are charged to their group's account; labels
    // to the accounts listed for their group; cleaning to any active account.
    s.execute("UPDATE QUELM_MAT.GRUPO SET CODIGO_EMPENHO = 3101, PERMITE_TODAS_CONTAS_CONSUMO = 0 "
              "WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1");
    s.execute("UPDATE QUELM_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 0 WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 2");
    s.execute("UPDATE QUELM_MAT.GRUPO SET PERMITE_TODAS_CONTAS_CONSUMO = 1 WHERE CODIGO_FAMILIA = 2");
    for (int account : {3101, 4101})
        insertRow(s, "QUELM_MAT.GRUPO_OBJETO_EMPENHO",
                  {{"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 2}, {"CODIGO_EMPENHO", account}});
    for (const auto& [family, group] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}})
        insertRow(s, "QUELM_MAT.GRUPO_USUARIO",
                  {{"CODIGO_FAMILIA", family}, {"CODIGO_GRUPO", group}, {"USUARIO", kDemoUserAdmin},
                   {"PERMITE_COMPRA_DIRETA", 1}});

    // The administrator (employee 4) charges the expedition; cleaning is linked to it.
    insertRow(s, "QUELM_GER.OBJETO_CUSTO_FUNCIONARIO", {{"CODIGO_OBJETO_CUSTO", 120}, {"CODIGO_FUNCIONARIO", 4}});
    insertRow(s, "QUELM_GER.EMPENHO_CONTA", {{"CODIGO_EMPENHO", 3102}, {"CODIGO_EMPRESA", 1}, {"CODIGO_OBJETO_CUSTO", 120}});
    insertRow(s, "QUELM_GER.EMPENHO_CONTA", {{"CODIGO_EMPENHO", 3101}, {"CODIGO_EMPRESA", 1}, {"CODIGO_OBJETO_CUSTO", 110}});

    insertRow(s, "QUELM_GER.TABELA_RATEIO", {{"ID_TABELA_RATEIO", 1}, {"DESCRICAO", "LIMPEZA EXPEDICAO E HIGIENIZACAO"}});
    insertRow(s, "QUELM_GER.TABELA_RATEIO_ITEM",
              {{"ID_TABELA_RATEIO_ITEM", 1}, {"ID_TABELA_RATEIO", 1}, {"CODIGO_EMPENHO", 3102},
               {"CODIGO_OBJETO_CUSTO", 120}, {"PERCENTUAL", 60.0}});
    insertRow(s, "QUELM_GER.TABELA_RATEIO_ITEM",
              {{"ID_TABELA_RATEIO_ITEM", 2}, {"ID_TABELA_RATEIO", 1}, {"CODIGO_EMPENHO", 3102},
               {"CODIGO_OBJETO_CUSTO", 130}, {"PERCENTUAL", 40.0}});

    // One approval rule for every cost object of each company's workflow.
    int ruleId = 0;
    for (int workflow : {1, 2})
        for (int costObject : {110, 120, 130})
            insertRow(s, "QUELM_GER.ALCADA_WF_CUSTO",
                      {{"ID_ALCADA_WF_CUSTO", ++ruleId}, {"ID_ALCADA_WF", workflow}, {"CODIGO_OBJETO_CUSTO", costObject},
                       {"ALCADA_VALOR", workflow == 1 ? 5000.0 : 10000.0},
                       {"NIVEL_1", workflow == 1 ? "GERENTE COMPRAS" : "GERENTE FILIAL"}});
}

}  // namespace quelm::host::demo
