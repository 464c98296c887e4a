/*
 * Supplies the order header's lookups as data and SQL text; nothing here runs a query.
 * OrderLookups() holds one row per plain lookup, which the form's LookupSearch and LookupExit
 * interpret, and OrderLookupOf() finds a row by its order column. The remaining functions return
 * statements for fields with their own handlers, mostly in pairs: one offers the choices, the
 * other checks or describes the code that was stored. The conditions of such a pair must stay
 * alike, or a value picked in the search could be refused on exit.
 */
#include "export_order/order_header_lookups.h"

#include "platform/core/exceptions.h"

namespace quelm::export_order {

namespace {

// Shared by importer, consignee and notified party, which all come from the client table. The
// inner join leaves out a client that has no row in v_entidade.
const char* kClientsSql =
    "SELECT /*PRG# 7313*/ C.codigo_cliente \"Código\", C.razao_social \"Razão Social\" FROM quelm_fin.cliente C, "
    "quelm_ven.v_entidade e where c.id_entidade = e.id_entidade ";

// Builds the refusal text around the party's name: "Agente" gives "Atenção! Esse Agente
// encontra-se inativado no Sistema...".
std::string Deactivated(const std::string& party) {
    return "Atenção! Esse " + party + " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// may be kept.
const std::vector<OrderLookup>& OrderLookups() {
    // Values follow the order of OrderLookup's members; all are strings, so the compiler will not
    // notice two that are swapped. Incoterms and bank leave the entity column empty, which
    // switches off the activity check and makes a message unnecessary. For the buyer, key and
    // entity column are the same, since its code already is the entity id.
    static const std::vector<OrderLookup> lookups{
        {"CODIGO_CLIENTE", "DBEdit4", "b_cliente", kClientsSql, "RAZAO_SOCIAL_CLIENTE", "quelm_fin.cliente",
         "razao_social", "codigo_cliente", "id_entidade", Deactivated("Importador")},
        {"CODIGO_CONSIGNATARIO", "DBEdit5", "b_consignatario", kClientsSql, "RAZAO_SOCIAL_CONSIGNATARIO",
         "quelm_fin.cliente", "razao_social", "codigo_cliente", "id_entidade", Deactivated("Consignatário")},
        {"CODIGO_NOTIFICADO", "DBEdit15", "b_notificado", kClientsSql, "RAZAO_SOCIAL_NOTIFICADO",
         "quelm_fin.cliente", "razao_social", "codigo_cliente", "id_entidade", Deactivated("Notificador")},
        {"CODIGO_DESPACHANTE", "DBEdit14", "b_despachante",
         "SELECT /*PRG# 7313*/ F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\" "
         "FROM quelm_mat.fornecedor F, quelm_ven.v_entidade e where f.id_entidade = e.id_entidade ",
         "RAZAO_SOCIAL_DESPACHANTE", "quelm_mat.fornecedor", "razao_social", "codigo_fornecedor", "id_entidade",
         Deactivated("Despachante")},
        {"CODIGO_AGENTE", "DBEdit12", "b_agente",
         "SELECT /*PRG# 7313*/ R.codigo_representante \"Código\", R.razao_social \"Razão Social\" "
         "FROM quelm_fin.representante R, quelm_ven.v_entidade e where r.id_entidade = e.id_entidade "
         "order by r.razao_social",
         "RAZAO_SOCIAL_AGENTE", "quelm_fin.representante", "razao_social", "codigo_representante", "id_entidade",
         Deactivated("Agente")},
        {"CODIGO_COMPRADOR", "dbeComprador", "b_Comprador",
         "SELECT e.id_entidade \"Código\", e.nome \"Nome\" FROM quelm_ven.v_entidade e   ", "NOME_COMPRADOR",
         "quelm_ven.entidade", "nome", "id_entidade", "id_entidade", Deactivated("Comprador")},
        {"CODIGO_INCOTERMS", "DBEdit8", "b_incoterms",
         "SELECT /*PRG# 7313*/ I.codigo_incoterms \"Código\", I.descricao \"Descrição\" FROM quelm_ven.incoterms I",
         "DESCRICAO_INCOTERMS", "quelm_ven.incoterms", "descricao", "codigo_incoterms", "", ""},
        {"CODIGO_BANCO", "DBEdit16", "b_banco",
         "SELECT /*PRG# 7313*/ B.codigo_banco \"Código\", B.nome \"Nome\" FROM quelm_fin.banco B", "NOME_BANCO",
         "quelm_fin.banco", "nome", "codigo_banco", "", ""},
    };
    return lookups;
}

// Compares the column name exactly, including case, and returns a reference into the static table.
const OrderLookup& OrderLookupOf(const std::string& field) {
    for (const OrderLookup& lookup : OrderLookups())
        if (lookup.field == field) return lookup;
    // Reached by columns with their own handlers, such as CODIGO_PAIS, as well as by misspelt
    // ones.
    throw Exception("No lookup edits the order's " + field);
}

std::string CountrySearchSql() {
    return "SELECT /*PRG# 7313*/ P.codigo_pais \"Código\", P.descricao \"Nome\" FROM quelm_fis.pais P";
}

// Returns codigo_indice, the key by which CurrencySql reads the description and symbol.
std::string CurrencySearchSql() {
    return "SELECT /*PRG# 7313*/ I.codigo_indice \"Código\", I.descricao \"Descrição\" FROM quelm_fin.indice I";
}

std::string LanguageSearchSql() {
    return "SELECT id_idioma \"Código\"       , descricao \"Descrição\"  FROM quelm_pcp.idioma i  ";
}

// A form is offered when it is open to all companies or linked to this one; a null TODAS_EMPRESAS
// counts as open to all. With TODAS_EMPRESAS 0 and a link to company 5 only, company 5 sees the
// form and company 6 does not. EXISTS keeps a form on one row however many links it has.
std::string PaymentFormSearchSql() {
    return "SELECT /*PRG# 7313*/ F.codigo_forma_pagamento \"Código\", F.descricao \"Descrição\"\r\n"
           "  FROM quelm_ven.forma_pagamento_exportacao F\r\n"
           " WHERE NVL(F.TODAS_EMPRESAS,1) = 1\r\n"
           "    OR EXISTS (SELECT 1 FROM quelm_ven.forma_pagamento_exportacao_emp FE\r\n"
           "                WHERE FE.id_forma_pagamento_exportacao = F.id_forma_pagamento_exportacao\r\n"
           "                  AND FE.codigo_empresa = :codigo_empresa)";
}

// Offers destinations of type 'D' that are linked to the country, with a null ativo taken as
// active. DestinationOfCountrySql checks the chosen id under these same conditions, so change both
// together.
std::string DestinationSearchSql() {
    return "SELECT /*PRG# 7313*/ id_destino_abate \"Código\", descricao \"Descrição\", sigla \"Sigla\"  "
           "FROM quelm_pec.destino_abate d\r\n"
           " WHERE d.tipo_destino = 'D'\r\n"
           "   AND NVL(d.ativo, 1) = 1\r\n"
           "   AND EXISTS (SELECT 1 FROM quelm_pec.destino_abate_pais dp, quelm_fis.pais p\r\n"
           "                WHERE dp.id_destino_abate = d.id_destino_abate\r\n"
           "                  AND dp.id_pais = p.id_pais\r\n"
           "                  AND p.codigo_pais = :codigo_pais)";
}

// The order stores the country's code while ports refer to its id, hence the join through pais.
// PortOfCountrySql makes the same link when the port is checked.
std::string PortSearchSql() {
    return "SELECT /*PGR# 8564*/ p.sequencial_porto \"Código\", p.descricao \"Porto\"   FROM quelm_ven.porto p ,"
           "       quelm_fis.pais pais  where pais.id_pais = p.id_pais     and pais.codigo_pais = :codigo_pais";
}

// count(1) over() puts the number of rows found on each row, so the caller knows from the first
// one whether there is a choice. The sort by id makes the proposed destination predictable. Here
// ativo must be 1; a null does not count.
std::string DestinationsOfCountrySql() {
    return "select d.id_destino_abate, d.descricao, count(1) over() qtde \r\n"
           "  from quelm_pec.destino_abate_pais dp, quelm_pec.destino_abate d, quelm_fis.pais p\r\n"
           " where dp.id_destino_abate = d.id_destino_abate\r\n"
           "   and dp.id_pais = p.id_pais\r\n"
           "   and d.ativo = 1\r\n"
           "   and p.codigo_pais = :codigo_pais\r\n"
           " order by d.id_destino_abate";
}

// No row means the destination is refused, whether it is unknown, inactive, of another type or not
// linked to the country.
std::string DestinationOfCountrySql() {
    return "SELECT /*PRG# 7313*/ descricao, exige_controle_contra_marca, volume_maximo_contra_marca,\r\n"
           "       peso_maximo_contra_marca\r\n"
           "  FROM quelm_pec.destino_abate d\r\n"
           " WHERE d.id_destino_abate = :id_destino_abate\r\n"
           "   AND d.tipo_destino = 'D'\r\n"
           "   AND NVL(d.ativo, 1) = 1\r\n"
           "   AND EXISTS (SELECT 1 FROM quelm_pec.destino_abate_pais dp, quelm_fis.pais p\r\n"
           "                WHERE dp.id_destino_abate = d.id_destino_abate\r\n"
           "                  AND dp.id_pais = p.id_pais\r\n"
           "                  AND p.codigo_pais = :codigo_pais)";
}

// Applies the company rule of the payment form search to a single form, found by id and not by
// code.
std::string PaymentFormOfCompanySql() {
    return "SELECT /*PRG# 7313*/ F.descricao\r\n"
           "  FROM quelm_ven.forma_pagamento_exportacao F\r\n"
           " WHERE F.id_forma_pagamento_exportacao = :ID_forma_pagamento_exportacao\r\n"
           "   AND (NVL(F.TODAS_EMPRESAS,1) = 1\r\n"
           "        OR EXISTS (SELECT 1 FROM quelm_ven.forma_pagamento_exportacao_emp FE\r\n"
           "                    WHERE FE.id_forma_pagamento_exportacao = F.id_forma_pagamento_exportacao\r\n"
           "                      AND FE.codigo_empresa = :codigo_empresa))";
}

std::string CurrencySql() {
    return "select /*PRG# 7313*/ descricao, cifra from quelm_fin.indice where codigo_indice = :codigo_indice";
}

// Returns a row only when the port belongs to the given country, which is how the exit tells a
// foreign port from a valid one.
std::string PortOfCountrySql() {
    return "SELECT p.descricao FROM quelm_ven.porto p, quelm_fis.pais pais \r\n"
           " WHERE p.sequencial_porto = :sequencial_porto\r\n"
           "   AND (p.id_pais = pais.id_pais and pais.codigo_pais = :codigo_pais)";
}

std::string AgentWithoutCommissionTypeMessage() {
    return "Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\n"
           "Somente agentes com Tipo de Comissão serão aceitos!";
}

}  // namespace quelm::export_order
