// Demo direct purchase orders: materials registries and orders in each
// status (pending, in approval, approved, awaiting receipt, late, rejected,
// received), some linked to an export order. Company 3 follows the
// food-safety standard: its packaging materials are tracked, supplier 401
// holds a current homologation for them and 403 an expired one. Both
// companies have purchasing approval rules for every family and group.
#include <string>
#include <vector>

#include "host/demo_data.h"
#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

namespace {

// Fills the registries with fixed ids that the rest of the load repeats as plain numbers:
// categories 2 and 3, delivery place 1, payment form and condition 1, the materials and the cost
// objects. Changing an id here means changing it in the plans of loadPurchaseOrders too.
// loadPurchaseOrderDocuments later updates the delivery places and group 1/1, so those rows must
// be in place before it runs.
void loadMaterialsRegistries(sql::Session& s) {
    insertRow(s, "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
              {{"ID_CATEGORIA_COMPRA_DIRETA", 1}, {"CODIGO", "GER"}, {"DESCRICAO", "GERAL (USO INTERNO)"},
               {"SOLICITA_JUSTIFICATIVA", 0}, {"APLICACAO", "RESERVADA AO SISTEMA"}});
    insertRow(s, "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
              {{"ID_CATEGORIA_COMPRA_DIRETA", 2}, {"CODIGO", "EMB"}, {"DESCRICAO", "MATERIAL DE EMBALAGEM"},
               {"SOLICITA_JUSTIFICATIVA", 0}, {"APLICACAO", "EMBALAGENS E ETIQUETAS DA PRODUCAO"}});
    // The one category that asks for a justification; the plans for cleaning materials use it, and
    // their orders also get an observation text.
    insertRow(s, "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
              {{"ID_CATEGORIA_COMPRA_DIRETA", 3}, {"CODIGO", "MAN"}, {"DESCRICAO", "MANUTENCAO E LIMPEZA"},
               {"SOLICITA_JUSTIFICATIVA", 1}, {"APLICACAO", "PRODUTOS DE LIMPEZA E PECAS"}});
    // The default place, and the one written on every order loaded below.
    insertRow(s, "QUELM_MAT.LOCAL_ENTREGA",
              {{"SEQUENCIAL_LOCAL_ENTREGA", 1}, {"DESCRICAO_LOCAL", "ALMOXARIFADO CENTRAL"}, {"LOCAL_DEFAULT", 1},
               {"ENDERECO", "RODOVIA BRIGADEIRO FARIA LIMA KM 428"}, {"BAIRRO", "DISTRITO INDUSTRIAL"},
               {"CEP", "14780-000"}, {"CIDADE", "BARRETOS"}, {"UF", "SP"}});
    insertRow(s, "QUELM_MAT.LOCAL_ENTREGA",
              {{"SEQUENCIAL_LOCAL_ENTREGA", 2}, {"DESCRICAO_LOCAL", "PORTARIA 2 - EXPEDICAO"}, {"LOCAL_DEFAULT", 0},
               {"ENDERECO", "RODOVIA BRIGADEIRO FARIA LIMA KM 429"}, {"CIDADE", "BARRETOS"}, {"UF", "SP"}});
    // The company code serves as the row id as well. The two rows differ only in
    // UTILIZA_NORMATIVA_BRC, 1 for company 3 and 0 for company 1. Both switch on
    // ATIVAR_ALCADAS_COMPRAS, so both need the approval rules inserted further down.
    for (int company : {1, 3}) {
        insertRow(s, "QUELM_MAT.PARAMETRO_MATERIAIS",
                  {{"ID_PARAMETRO_MATERIAIS", company}, {"CODIGO_EMPRESA", company},
                   {"PERMITE_VARIOS_VENCEDORES", 0}, {"UTILIZA_PROCESSO_WEB", 0},
                   {"UTILIZA_NORMATIVA_BRC", company == 3 ? 1 : 0},
                   {"ATIVAR_ALCADAS_COMPRAS", 1}, {"ID_AUTO_TEXTO_ORDEM_COMPRA", 1}, {"TAMANHO_MAXIMO_ANEXO", 10},
                   {"METODO_CALC_PRAZO_ENTREGA_OC", "E"}, {"IMPRIME_PRAZO_PGTO_OC", "D"},
                   {"FORMATO_CONDICAO_PAGAMENTO", 0}});
    }
    // The two companies take opposite settings, so the demo has a case with the divergence console
    // and the payment validation on, and one with both off.
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_PARAMETROS",
              {{"CODIGO_EMPRESA", 1}, {"UTILIZA_CONSOLE_DIVERGENCIA", 1}, {"ATIVA_VALIDACAO_PAGAMENTO_OC", 1}});
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_PARAMETROS",
              {{"CODIGO_EMPRESA", 3}, {"UTILIZA_CONSOLE_DIVERGENCIA", 0}, {"ATIVA_VALIDACAO_PAGAMENTO_OC", 0}});
    // The 28 days are repeated as a literal in loadPurchaseOrders, where the due date of each
    // order's instalment is worked out; keep the two equal.
    insertRow(s, "QUELM_MAT.FORMA_PAGAMENTO", {{"CODIGO_FORMA_PAGAMENTO", 1}, {"DESCRICAO", "BOLETO BANCARIO"}, {"DIAS", 28}});
    insertRow(s, "QUELM_MAT.FORMA_PAGAMENTO", {{"CODIGO_FORMA_PAGAMENTO", 2}, {"DESCRICAO", "DEPOSITO EM CONTA"}, {"DIAS", 0}});
    // A condition is a header plus one item per instalment, each item naming a payment form. This
    // one has a single instalment of 100% and is the condition of every order loaded below.
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 1}, {"DESCRICAO", "28 DIAS"}, {"DESCONTO", 0.0}});
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 1}, {"CODIGO_FORMA_PAGAMENTO", 1}, {"PERCENTUAL_PAGAMENTO", 100.0},
               {"GERAR_ADIANTAMENTO", 0}});
    // Pays everything by form 2, which has 0 days, and marks the instalment as an advance.
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 2}, {"DESCRICAO", "A VISTA COM 2% DE DESCONTO"}, {"DESCONTO", 2.0}});
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 2}, {"CODIGO_FORMA_PAGAMENTO", 2}, {"PERCENTUAL_PAGAMENTO", 100.0},
               {"GERAR_ADIANTAMENTO", 1}});
    insertRow(s, "QUELM_MAT.FORMA_PAGAMENTO", {{"CODIGO_FORMA_PAGAMENTO", 3}, {"DESCRICAO", "BOLETO 56 DIAS"}, {"DIAS", 56}});
    insertRow(s, "QUELM_MAT.FORMA_PAGAMENTO", {{"CODIGO_FORMA_PAGAMENTO", 4}, {"DESCRICAO", "BOLETO 84 DIAS"}, {"DIAS", 84}});
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 3}, {"DESCRICAO", "28/56/84 DIAS"}, {"DESCONTO", 0.0}});
    // Forms 1, 3 and 4 have 28, 56 and 84 days, which gives the condition its name. The items
    // share the condition's id and differ by form.
    for (int form : {1, 3, 4})
        insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM",
                  {{"ID_CONDICAO_PAGAMENTO_COMPRA", 3}, {"CODIGO_FORMA_PAGAMENTO", form},
                   {"PERCENTUAL_PAGAMENTO", 33.33}, {"GERAR_ADIANTAMENTO", 0}});
    // The only condition that names a supplier. Its two items split the payment: 30% as an advance
    // by form 2 (0 days) and 70% by form 3 (56 days), together 100%.
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 4}, {"DESCRICAO", "30% ANTECIPADO E 70% EM 56 DIAS"},
               {"DESCONTO", 0.0}, {"CODIGO_FORNECEDOR", 401}});
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 4}, {"CODIGO_FORMA_PAGAMENTO", 2}, {"PERCENTUAL_PAGAMENTO", 30.0},
               {"GERAR_ADIANTAMENTO", 1}});
    insertRow(s, "QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM",
              {{"ID_CONDICAO_PAGAMENTO_COMPRA", 4}, {"CODIGO_FORMA_PAGAMENTO", 3}, {"PERCENTUAL_PAGAMENTO", 70.0},
               {"GERAR_ADIANTAMENTO", 0}});

    insertRow(s, "QUELM_MAT.FAMILIA", {{"CODIGO_FAMILIA", 1}, {"NOME", "EMBALAGENS"}});
    insertRow(s, "QUELM_MAT.FAMILIA", {{"CODIGO_FAMILIA", 2}, {"NOME", "HIGIENE E LIMPEZA"}});
    // Group codes start again at 1 in each family, so a group is identified by the pair: 1/1 is
    // boxes and bags, 2/1 is detergents. The approval rules below reuse this struct with an empty
    // name, since they need just the pair.
    struct Group { int family; int group; const char* name; };
    for (const Group& g : {Group{1, 1, "CAIXAS E SACOS"}, Group{1, 2, "ETIQUETAS"}, Group{2, 1, "DETERGENTES"},
                           Group{2, 2, "EPI"}})
        insertRow(s, "QUELM_MAT.GRUPO", {{"CODIGO_FAMILIA", g.family}, {"CODIGO_GRUPO", g.group}, {"NOME", g.name}});
    insertRow(s, "QUELM_MAT.BRC_TIPO_MATERIAL",
              {{"ID_TIPO_MATERIAL_BRC", 1}, {"DESCRICAO", "EMBALAGEM PRIMARIA (CONTATO COM O PRODUTO)"}});
    insertRow(s, "QUELM_MAT.BRC_TIPO_MATERIAL", {{"ID_TIPO_MATERIAL_BRC", 2}, {"DESCRICAO", "EMBALAGEM SECUNDARIA"}});
    // Valid for the whole of 2026, which covers company 3's order to supplier 401, issued on 12
    // February 2026.
    insertRow(s, "QUELM_MAT.BRC_HOMOLOG_FORNECEDOR",
              {{"ID_HOMOLOG_FORNECEDOR", 1}, {"CODIGO_FORNECEDOR", 401}, {"DATA_INICIAL", day(2026, 1, 1)},
               {"DATA_FINAL", day(2026, 12, 31)}, {"SITUACAO", "A"}});
    // Has the same SITUACAO as the row above, so only the dates show that it has expired: it ended
    // on 31 December 2025, before company 3's order to supplier 403 was issued on 12 February
    // 2026.
    insertRow(s, "QUELM_MAT.BRC_HOMOLOG_FORNECEDOR",
              {{"ID_HOMOLOG_FORNECEDOR", 2}, {"CODIGO_FORNECEDOR", 403}, {"DATA_INICIAL", day(2025, 1, 1)},
               {"DATA_FINAL", day(2025, 12, 31)}, {"SITUACAO", "A"}});
    // Homologation 1 covers both material types. The type doubles as the row id, which uses up ids
    // 1 and 2, so the row after the loop takes 3.
    for (int type : {1, 2})
        insertRow(s, "QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL",
                  {{"ID_HOMOLOG_FORNEC_MATERIAL", type}, {"ID_HOMOLOG_FORNECEDOR", 1}, {"ID_TIPO_MATERIAL_BRC", type}});
    insertRow(s, "QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL",
              {{"ID_HOMOLOG_FORNEC_MATERIAL", 3}, {"ID_HOMOLOG_FORNECEDOR", 2}, {"ID_TIPO_MATERIAL_BRC", 2}});
    // Approval rules: one rule per family in company 1, one for everything in company 3.
    insertRow(s, "QUELM_GER.ALCADA_WF", {{"ID_ALCADA_WF", 1}, {"CODIGO_EMPRESA", 1}, {"DESCRICAO", "COMPRAS BARRETOS"}});
    insertRow(s, "QUELM_GER.ALCADA_WF", {{"ID_ALCADA_WF", 2}, {"CODIGO_EMPRESA", 3}, {"DESCRICAO", "COMPRAS FILIAL"}});
    // Shared by the rules of both companies, so that ids do not repeat across them.
    int ruleId = 0;
    // Each pass writes one rule for company 1 and one for company 3, so company 1 gets the odd ids
    // 1 to 7 and company 3 the even ids 2 to 8. A group added to the registry needs its pair added
    // here to have a rule.
    for (const Group& g : {Group{1, 1, ""}, Group{1, 2, ""}, Group{2, 1, ""}, Group{2, 2, ""}}) {
        // Company 1's value depends on the family: 5000 with a second level for family 1, 2000 and
        // a null second level for family 2.
        insertRow(s, "QUELM_GER.ALCADA_WF_GRUPO",
                  {{"ID_ALCADA_WF_GRUPO", ++ruleId}, {"ID_ALCADA_WF", 1}, {"CODIGO_FAMILIA", g.family},
                   {"CODIGO_GRUPO", g.group}, {"ALCADA_VALOR", g.family == 1 ? 5000.0 : 2000.0},
                   {"NIVEL_1", "GERENTE COMPRAS"}, {"NIVEL_2", g.family == 1 ? Variant("DIRETOR") : Variant::null()}});
        // Company 3 has the same value and single level for every pair.
        insertRow(s, "QUELM_GER.ALCADA_WF_GRUPO",
                  {{"ID_ALCADA_WF_GRUPO", ++ruleId}, {"ID_ALCADA_WF", 2}, {"CODIGO_FAMILIA", g.family},
                   {"CODIGO_GRUPO", g.group}, {"ALCADA_VALOR", 10000.0}, {"NIVEL_1", "GERENTE FILIAL"}});
    }

    // The brcType is an id of BRC_TIPO_MATERIAL, 1 for primary and 2 for secondary packaging, or
    // Null for a material without a type.
    struct Material { int code; const char* name; const char* unit; int family; int group; Variant brcType; };
    const Material materials[] = {
        {7001, "CAIXA PAPELAO ONDULADO 20 KG EXPORTACAO", "UN", 1, 1, Variant(2)},
        {7002, "SACO PARA VACUO 40 X 60 CM", "UN", 1, 1, Variant(1)},
        {7003, "ETIQUETA TERMICA 100 X 150 MM (ROLO)", "RL", 1, 2, Variant::null()},
        {7004, "DETERGENTE ALCALINO CLORADO 50 L", "BB", 2, 1, Variant::null()},
        {7005, "LUVA NITRILICA TAMANHO M (CAIXA 100)", "CX", 2, 2, Variant::null()},
    };
    // The family and group of each material must be a pair inserted above, because the approval
    // rules are keyed by the same pair.
    for (const Material& m : materials) {
        insertRow(s, "QUELM_MAT.MATERIAL",
                  {{"CODIGO_MATERIAL", m.code}, {"NOME", m.name}, {"CODIGO_UNIDADE_MEDIDA", m.unit},
                   {"CODIGO_FAMILIA", m.family}, {"CODIGO_GRUPO", m.group}, {"ID_TIPO_MATERIAL_BRC", m.brcType},
                   {"SITUACAO", "D"}, {"FORMA_COMPRA", "DI"}});
    }
    // The plans charge these codes: 110 for company 1's packaging, 120 for company 3's orders and
    // 130 for the cleaning materials.
    insertRow(s, "QUELM_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", 110}, {"DESCRICAO", "DESOSSA"}, {"ATIVO", 1}});
    insertRow(s, "QUELM_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", 120}, {"DESCRICAO", "EXPEDICAO"}, {"ATIVO", 1}});
    insertRow(s, "QUELM_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", 130}, {"DESCRICAO", "HIGIENIZACAO"}, {"ATIVO", 1}});
    insertRow(s, "QUELM_GER.WORKFLOW", {{"ID_WORKFLOW", 1}, {"ID_TABELA_BASE", 1}, {"DESCRICAO", "APROVACAO DE COMPRA DIRETA"}});
    insertRow(s, "QUELM_GER.WORKFLOW_ITEM", {{"ID_WORKFLOW", 1}, {"OPERACAO", "A"}, {"ATIVO", 1}, {"USERNAME", kDemoUserAdmin}});
}

// One line of a planned order. Its value is not kept here but computed as quantity times unit
// price during the load; material and costObject must be codes from the registries.
struct PurchaseItem {
    int material;
    double quantity;
    double unitPrice;
    int costObject;
};

// What differs between the demo orders; whatever is equal for all of them is written directly in
// the insert. The plans are initialised by position, so a field added or moved here must be added
// or moved in every plan.
struct PurchasePlan {
    int company;
    int supplier;
    int category;
    // "O" on the plans linked to an export order, "C" on the others.
    const char* origin;
    Variant exportOrder;
    // Also gives the order's year, and the day after it is used as the approval and sending date.
    Variant issued;
    // The expected delivery, from which the delivery term and the instalment's due date are
    // computed.
    Variant forecast;
    Variant approved;   // "S", "N" or Null
    int workflow;
    // 1 also fills the sending date; 0 leaves it null.
    int sent;
    Variant received;   // day fully received, Null while open
    std::vector<PurchaseItem> items;
};

}  // namespace

// Loads the registries, then writes each plan as an order with its items, their costs and one
// instalment, and ends with the divergence of the received order. The position of the plans
// matters: the seventh must stay the received one, because the divergence rows refer to order
// number 7. The fourth (company 1, supplier 401, approved, not sent, material 7001) is the one
// approvedUnsentItem looks for, so this must run before loadPurchaseOrderDocuments.
void loadPurchaseOrders(sql::Session& s) {
    loadMaterialsRegistries(s);
    // Two orders lie in the purchase list's default period (the last 30 days).
    const std::vector<PurchasePlan> plans = {
        {3, 401, 2, "O", Variant(6), day(2026, 2, 12), day(2026, 3, 20), Variant::null(), 0, 0, Variant::null(),
         {{7001, 2400, 4.85, 120}, {7002, 2400, 0.62, 120}}},
        {3, 403, 2, "O", Variant(6), day(2026, 2, 12), day(2026, 4, 10), Variant("S"), 0, 1, Variant::null(),
         {{7003, 40, 38.90, 120}}},
        {1, 402, 3, "C", Variant::null(), day(2026, 3, 17), day(2026, 4, 6), Variant::null(), 1, 0, Variant::null(),
         {{7004, 30, 219.00, 130}, {7005, 50, 42.50, 130}}},
        {1, 401, 2, "C", Variant::null(), day(2026, 3, 20), day(2026, 4, 14), Variant("S"), 0, 0, Variant::null(),
         {{7001, 5000, 4.79, 110}}},
        {1, 403, 2, "C", Variant::null(), day(2026, 1, 28), day(2026, 2, 20), Variant("S"), 0, 1, Variant::null(),
         {{7003, 60, 38.50, 110}}},
        {1, 402, 3, "C", Variant::null(), day(2026, 1, 30), day(2026, 2, 15), Variant("N"), 0, 0, Variant::null(),
         {{7004, 80, 245.00, 130}}},
        {1, 401, 2, "C", Variant::null(), day(2026, 1, 10), day(2026, 1, 30), Variant("S"), 0, 1, day(2026, 1, 29),
         {{7002, 10000, 0.60, 110}}},
    };
    int receivedYear = 0;  // the year of the seventh order, the one checked in
    for (const PurchasePlan& p : plans) {
        // The same number serves as the order's key and as its number, so numbering does not
        // restart with the year. With number 1, the first plan is shown as "2026/1".
        const int64_t sequential = nextValue(s, "QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA");
        double total = 0;
        // For the first plan, 2400 x 4.85 + 2400 x 0.62 = 11640 + 1488 = 13128. Freight,
        // discounts, additions and IPI are written as zero, so this sum is both the order's total
        // and the value of its instalment.
        for (const PurchaseItem& item : p.items) total += item.quantity * item.unitPrice;
        // Items and instalments point to their order by year and number, not by the sequential
        // key, so all three inserts must use this same year.
        const int year = yearOf(p.issued);
        // The approval date depends on an answer being present, not on its being "S": the rejected
        // plan, issued on 30 January 2026, gets 31 January, while a plan with a Null answer gets
        // none. Sent orders take that same next day as their sending date.
        insertRow(s, "QUELM_MAT.ORDEM_COMPRA",
                  {{"SEQUENCIAL_ORDEM_COMPRA", sequential}, {"ANO_ORDEM_COMPRA", year},
                   {"NUMERO_ORDEM_COMPRA", sequential},
                   {"NUMERO_ORDEM", std::to_string(year) + "/" + std::to_string(sequential)},
                   {"DATA_EMISSAO", p.issued}, {"DATA_CRIACAO", daysAfter(p.issued, 0)},
                   {"USUARIO_CRIACAO", kDemoUserAdmin}, {"PREVISAO_ENTREGA", p.forecast},
                   {"PRAZO_ENTREGA", static_cast<int>(p.forecast.toDateTime() - p.issued.toDateTime())},
                   {"CODIGO_EMPRESA", p.company}, {"CODIGO_FORNECEDOR", p.supplier}, {"CODIGO_INDICE", 1},
                   {"ID_CATEGORIA_COMPRA_DIRETA", p.category}, {"SEQUENCIAL_LOCAL_ENTREGA", 1},
                   {"SEQUENCIAL_TRANSPORTADORA", 1}, {"TIPO_FRETE", "C"}, {"FRETE", 0.0},
                   {"ID_CONDICAO_PAGAMENTO_COMPRA", 1}, {"DESCONTO", 0.0}, {"TIPO_DESCONTO", "P"},
                   {"ACRESCIMOS", 0.0}, {"TIPO_ACRESCIMO", "P"}, {"DESCONTO2", 0.0}, {"IPI", 0.0},
                   {"VALOR_TOTAL", total}, {"OBSERVACAO", p.category == 3 ? "REPOSICAO DE ESTOQUE DA HIGIENIZACAO" : ""},
                   {"DIRETA", 1}, {"WORKFLOW", p.workflow}, {"ENVIADA", p.sent}, {"REDESPACHO", "0"},
                   {"ORIGEM", p.origin}, {"ID_ORDEM_VENDA", p.exportOrder}, {"APROVADO", p.approved},
                   {"DATA_APROVADO", p.approved.isNull() ? Variant::null() : daysAfter(p.issued, 1)},
                   {"DATA_ENVIO", p.sent ? daysAfter(p.issued, 1) : Variant::null()},
                   {"DATA_BAIXA", p.received}});
        // Works only while the sequence hands out 7 to the seventh plan, that is, when it starts
        // at 1 and nothing else has drawn from it. Otherwise receivedYear stays 0 and the
        // divergence below points to no order of these plans.
        if (sequential == 7) receivedYear = year;
        for (const PurchaseItem& item : p.items) {
            const double value = item.quantity * item.unitPrice;
            const int64_t itemId = nextValue(s, "QUELM_MAT.SQ_ITEM_COMPRA");
            // An order counts as received in full or not at all: with a received day, the received
            // quantity equals the ordered one, otherwise it is 0. Unlike the order's approval
            // date, the item's approval and user are filled for "S" alone, so rejected and
            // undecided items both keep them null.
            insertRow(s, "QUELM_MAT.ITEM_COMPRA",
                      {{"ID_ITEM_COMPRA", itemId}, {"ANO_ORDEM_COMPRA", year}, {"NUMERO_ORDEM_COMPRA", sequential},
                       {"CODIGO_MATERIAL", item.material}, {"QUANTIDADE", item.quantity},
                       {"QUANTIDADE_RECEBIDA", p.received.isNull() ? 0.0 : item.quantity},
                       {"CODIGO_UNIDADE_MEDIDA", item.material <= 7002 ? "UN" : (item.material == 7003 ? "RL" : "BB")},
                       {"VALOR_UNITARIO", item.unitPrice}, {"PERCENTUAL_IPI", 0.0}, {"VALOR_IPI", 0.0},
                       {"TIPO_IPI", "P"}, {"VALOR_ICMS_ST", 0.0}, {"VALOR_TOTAL", value}, {"TIPO_APLICACAO", "A"},
                       {"CODIGO_OBJETO_CUSTO", item.costObject},
                       {"APROVADO", p.approved.equalsText("S") ? Variant(1) : Variant::null()},
                       {"USUARIO", p.approved.equalsText("S") ? Variant(kDemoUserAdmin) : Variant::null()}});
            // The whole value of the item goes to a single cost object, the same one named on the
            // item, so the costs add up to the item's value.
            insertRow(s, "QUELM_MAT.ITEM_COMPRA_CUSTO",
                      {{"ID_ITEM_COMPRA_CUSTO", nextValue(s, "QUELM_MAT.SQ_ITEM_COMPRA_CUSTO")},
                       {"ID_ITEM_COMPRA", itemId}, {"CODIGO_OBJETO_CUSTO", item.costObject}, {"VALOR", value}});
        }
        // A single instalment that mirrors payment condition 1: form 1, 100%, 28 days. The days
        // run from the expected delivery, not from the issue: a forecast of 20 March 2026 falls
        // due on 17 April 2026.
        insertRow(s, "QUELM_MAT.PAGAMENTO_ORDEM",
                  {{"ID_PAGAMENTO_ORDEM", nextValue(s, "QUELM_MAT.SQ_PAGAMENTO_ORDEM")}, {"ANO_ORDEM_COMPRA", year},
                   {"NUMERO_ORDEM_COMPRA", sequential}, {"CODIGO_FORMA_PAGAMENTO", 1},
                   {"PERCENTUAL_PAGAMENTO", 100.0}, {"DATA_VENCIMENTO", daysAfter(p.forecast, 28)},
                   {"VALOR_PARCELA", total}, {"GERAR_ADIANTAMENTO", 0}});
    }
    // A quantity divergence found when the received order was checked in.
    insertRow(s, "QUELM_MAT.OCORRENCIAS_COMPRAS",
              {{"ID_OCORRENCIAS_COMPRAS", 1}, {"DESCRICAO", "ACEITAR QUANTIDADE RECEBIDA"},
               {"NECESSITA_JUSTIFICATIVA", 1}, {"NECESSITA_APROVACAO", 1}});
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_DIVERGENCIA",
              {{"ID_NOTA_ENTRADA_DIVERGENCIA", 1}, {"DESCRICAO", "QUANTIDADE DA NOTA DIFERENTE DA ORDEM"}});
    // Tied to the seventh order by its year and number. The year comes from the loop, but the 7 is
    // a literal and must follow the plan if the order of the plans changes.
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_OCORRENCIA",
              {{"ID_NOTA_ENTRADA_OCORRENCIA", 1}, {"ANO_ORDEM_COMPRA", receivedYear}, {"NUMERO_ORDEM_COMPRA", 7},
               {"SITUACAO_OCORRENCIA", "R"}});
    // Joins the occurrence, the action chosen and the kind of divergence, each with id 1. That
    // action requires a justification and an approval, so both are filled in: one user records it
    // at 10:12 and another approves it at 15:40, on the day the order was received.
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_OCORR_ITEM",
              {{"ID_NOTA_ENTRADA_OCORR_ITEM", 1}, {"ID_NOTA_ENTRADA_OCORRENCIA", 1}, {"ID_OCORRENCIAS_COMPRAS", 1},
               {"ID_NOTA_ENTRADA_DIVERGENCIA", 1}, {"TIPO_DIVERGENCIA", "NO"}, {"SITUACAO", "A"},
               {"OPERACAO", "ACEITE"}, {"JUSTIFICATIVA", "DIFERENCA DE 0,5% DENTRO DA TOLERANCIA"},
               {"USUARIO_CRIACAO", kDemoUserSales}, {"DATA_CRIACAO", moment(2026, 1, 29, 10, 12)},
               {"USUARIO_APROVACAO", kDemoUserAdmin}, {"DATA_APROVACAO", moment(2026, 1, 29, 15, 40)}});
    // The log entry of that approval. Its time, user and status repeat the values of the rows
    // above, so a change there has to be made here as well.
    insertRow(s, "QUELM_MAT.NOTA_ENTRADA_OCORR_LOG",
              {{"ID_NOTA_ENTRADA_OCORR_LOG", 1}, {"ID_NOTA_ENTRADA_OCORRENCIA", 1}, {"ID_OCORRENCIAS_COMPRAS", 1},
               {"DATA", moment(2026, 1, 29, 15, 40)}, {"USUARIO", kDemoUserAdmin}, {"TIPO_DIVERGENCIA", "NO"},
               {"OPERACAO", "APROVACAO"}, {"NOME_TERMINAL", "EXPEDICAO-01"},
               {"DESCRICAO", "DIVERGENCIA APROVADA"}, {"SITUACAO_OCORRENCIA", "R"}});
}

}  // namespace quelm::host::demo
