/*
 * Builds the Oracle SQL text behind an invoice editor: its order, totals, proformas, exchange
 * contract movements, expenses, status and search lists. Every function returns a string and runs
 * nothing, so the caller prepares the statement and supplies the named binds. Longer queries are
 * assembled from shared fragments in the unnamed namespace, and those fragments refer to fixed
 * table aliases that the surrounding text must declare. User values travel as binds; only literals
 * written here are concatenated into the SQL.
 */
#include "export_shipment/invoice_editor_statements.h"

namespace quelm::export_shipment {

namespace {

// The date of a movement: its own, or the day it was created.
const char* kMovementDate = "NVL(T.DATA_MOVIMENTO, TRUNC(T.DATA_CRIACAO))";

// Both arguments are pasted in as raw SQL. extraColumns follows the last column directly, so it
// must be empty or begin with its own comma, and it may use the aliases T, C and B. The MIN and
// MAX with OVER () run over all rows left by the WHERE clause, so each row repeats the earliest
// and latest movement date of the whole result. The joins to contract and bank are inner, so a
// movement lacking either one is dropped.
std::string ContractMovementsSql(const std::string& extraColumns, const std::string& advance) {
    return std::string("SELECT /*PRG #7309*/ T.ID_MOVIMENTO_CONTRATO_CAMBIO, T.ID_CONTRATO_CAMBIO, T.ID_INVOICE,\r\n"
                       "       T.CODIGO_EMPRESA, T.DATA_CRIACAO, T.USUARIO_CRIACAO, T.VALOR, T.ADIANTAMENTO,\r\n"
                       "       T.OBSERVACAO, T.DATA_LIQUIDACAO, ") +
           kMovementDate + " DATA_MOVIMENTO,\r\n"
           "       C.NUMERO_CONTRATO, B.CODIGO_BANCO, B.NOME NOME_BANCO,\r\n"
           "       MIN(" + kMovementDate + ") OVER () MENOR_DATA_MOVIMENTO,\r\n"
           "       MAX(" + kMovementDate + ") OVER () MAIOR_DATA_MOVIMENTO" + extraColumns + "\r\n"
           "  FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO T, QUELM_FIN.CONTRATO_CAMBIO C, QUELM_FIN.BANCO B\r\n"
           " WHERE T.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO\r\n"
           "   AND C.CODIGO_BANCO = B.CODIGO_BANCO\r\n"
           "   AND T.ADIANTAMENTO = " + advance + "\r\n"
           "   AND T.ID_INVOICE = :ID_INVOICE\r\n"
           " ORDER BY T.ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// One branch of the generated orders: the order P reached by join, with
// its items IP, products, client, agent and output invoice.
std::string GeneratedOrdersBranch(const std::string& from, const std::string& join, const std::string& shipped) {
    // The three pieces must fit the text around them: from is empty or ends with a comma and a
    // space, join follows an AND and must also tie IP to P, and shipped must yield two columns,
    // the shipped quantity and then the weight. The column list has to stay the same for both
    // callers because UNION matches columns by position. The (+) joins keep orders without a
    // client, agent or output invoice; an order with several output invoices gives a row for each.
    // The closing line break lets more SQL follow.
    return "SELECT C.ID_CONTAINER, C.NUMERO_CONTAINER, NS.NOTA_SAIDA, P.DATA_PEDIDO DATA_EMISSAO,\r\n"
           "       P.SEQUENCIAL_ROMANEIO, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.CODIGO_REPRESENTANTE,\r\n"
           "       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, P.CODIGO_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\r\n"
           "       IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,\r\n"
           "       PR.DESCRICAO DESCRICAO_PRODUTO, IP.QUANTIDADE, " + shipped + ",\r\n"
           "       PR.UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA\r\n"
           "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.CONTAINER C, " + from + "QUELM_VEN.PEDIDO P,\r\n"
           "       QUELM_VEN.ITEM_PEDIDO IP, QUELM_VEN.PRODUTO PR, QUELM_FIN.CLIENTE CL,\r\n"
           "       QUELM_FIN.REPRESENTANTE R, QUELM_MAT.NOTA_SAIDA NS\r\n"
           " WHERE C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND " + join + "\r\n"
           "   AND IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\r\n"
           "   AND P.CODIGO_CLIENTE = CL.CODIGO_CLIENTE (+)\r\n"
           "   AND P.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE (+)\r\n"
           "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO (+)\r\n"
           "   AND I.ID_INVOICE = :ID_INVOICE\r\n";
}

// The apportioned cost of one incoming invoice on one account.
const char* kApportionedCost =
    "NVL(QUELM_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(NI.ID_INVOICE, CC.CODIGO_CONTA_CONTABIL,\r\n"
    "                                                   N.SEQUENCIAL_NOTA_ENTRADA), 0)";

// The incoming invoices linked to the invoice with each account they cost on.
const char* kExpenseNotesFrom =
    "  FROM QUELM_MAT.NOTA_ENTRADA_INVOICE NI, QUELM_MAT.NOTA_ENTRADA N, QUELM_MAT.FORNECEDOR F,\r\n"
    "       QUELM_FIS.CONTA_CONTABIL CC\r\n"
    " WHERE NI.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\r\n"
    "   AND N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)\r\n"
    "   AND CC.CODIGO_CONTA_CONTABIL IN (SELECT NC.CODIGO_CONTA_CONTABIL\r\n"
    "                                      FROM QUELM_MAT.NOTA_ENTRADA_CUSTO NC\r\n"
    "                                     WHERE NC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\r\n";

}  // namespace

// The join to the company is inner, so an order whose company code has no match returns no row.
std::string InvoiceOrderSql() {
    return "SELECT /*PRG #7309*/ (E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL) EMPRESA, O.CODIGO_EMPRESA,\r\n"
           "       O.ID_ORDEM_VENDA, O.DESCRICAO, O.NUMERO_REFERENCIA_FRIGORIFICO, O.NUMERO_REFERENCIA_CLIENTE,\r\n"
           "       O.SHIPPING_MARKS\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA O, QUELM_FIS.EMPRESA E\r\n"
           " WHERE O.CODIGO_EMPRESA = E.CODIGO_EMPRESA\r\n"
           "   AND O.ID_ORDEM_VENDA = :id_ordem_venda";
}

// Lets the database do the arithmetic on bound values, with DUAL supplying the single row. For an
// invoice of 1000, an advance of 200, a commission of 5 percent and 300 applied, the net is 800,
// the commission 40, the total 760 and the balance 460. Each NVL wraps a whole expression, so a
// null operand turns that figure into 0.
std::string InvoiceTotalSql() {
    // The parentheses belong to the fragment: without them the commission percentage would
    // multiply only the advance.
    const std::string net = "(:valor_invoice - :valor_adiantamento)";
    const std::string commission = net + " * (:percentual_comissao / 100)";
    return "SELECT NVL(NVL(:valor_adiantamento, 0), 0) VALOR_ADIANTAMENTO,\r\n"
           "       NVL(" + net + ", 0) VALOR_LIQUIDO,\r\n"
           "       NVL(" + commission + ", 0) VALOR_COMISSAO,\r\n"
           "       NVL(" + net + " - " + commission + ", 0) VALOR_TOTAL,\r\n"
           "       NVL(" + net + " - " + commission + " - :valor_aplicacao, 0) VALOR_SALDO\r\n"
           "  FROM DUAL";
}

// A fixed list of three rows, with the codes as text rather than numbers. The quoted aliases keep
// their case and accents, so code reading the columns by name must spell them the same way.
std::string ExportDeclarationKindsSql() {
    return "SELECT '0' \"Código\", 'Declaração de Exportação' \"Descrição\" FROM DUAL\r\n"
           "UNION ALL\r\n"
           "SELECT '1' \"Código\", 'Declaração Simplificada de Exportação' \"Descrição\" FROM DUAL\r\n"
           "UNION ALL\r\n"
           "SELECT '2' \"Código\", 'Declaração Única de Exportação' \"Descrição\" FROM DUAL";
}

// Finds orders by two paths. The first goes through the products loaded in a container and takes
// the quantity and weight from there; the second goes through the order set on the container
// itself and counts each item in full. For an item of 100 with 40 loaded, the first gives 40 and
// the second 100. UNION merges only rows equal in every column, so differing quantities stay as
// separate rows. Sorting is done outside, over the combined set.
std::string GeneratedOrdersSql() {
    return "SELECT DISTINCT G.*\r\n"
           "  FROM (" +
           GeneratedOrdersBranch("QUELM_VEN.CONTAINER_PRODUTO CP, ",
                                 "CP.ID_CONTAINER = C.ID_CONTAINER\r\n"
                                 "   AND CP.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\r\n"
                                 "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
                                 "CP.QUANTIDADE_EXPEDIDO, CP.PESO_EXPEDIDO QUANTIDADE_PESO") +
           "        UNION\r\n" +
           GeneratedOrdersBranch("", "C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\r\n"
                                     "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
                                 "IP.QUANTIDADE QUANTIDADE_EXPEDIDO, IP.PESO QUANTIDADE_PESO") +
           "       ) G\r\n"
           " ORDER BY G.DATA_EMISSAO";
}

// ID_PROFORMA_INVOICE identifies the link, not the proforma, and is the value UnlinkProformaSql
// expects.
std::string LinkedProformasSql() {
    return "SELECT PI.ID_PROFORMA_INVOICE, P.NUMERO_PROFORMA, P.DATA_EMISSAO\r\n"
           "  FROM QUELM_VEN.PROFORMA P, QUELM_VEN.PROFORMA_INVOICE PI\r\n"
           " WHERE P.ID_PROFORMA = PI.ID_PROFORMA\r\n"
           "   AND PI.ID_INVOICE = :ID_INVOICE";
}

// Takes movements whose ADIANTAMENTO is 1, while InvoiceApplicationsSql takes those with 0; a null
// flag matches neither.
std::string InvoiceAdvancesSql() { return ContractMovementsSql("", "1"); }

std::string InvoiceApplicationsSql() {
    // The amount is multiplied by the contract's rate, so 100 at a rate of 5.2 gives 520. The
    // fragment starts with a comma because it continues the shared column list.
    return ContractMovementsSql(",\r\n       C.VALOR_CAMBIO VALOR_TAXA, (T.VALOR * C.VALOR_CAMBIO) VALOR_REAIS", "0");
}

std::string InvoiceDispatchesSql() {
    return "SELECT /*PROG# 7309*/ E.*\r\n"
           "  FROM QUELM_VEN.INVOICE_ENVIO_BANCO E\r\n"
           " WHERE E.ID_INVOICE = :Id_Invoice";
}

// The outer join keeps history entries that have no matching status; their description is then
// null.
std::string InvoiceHistorySql() {
    return "SELECT /*PRG #7309*/ H.*, S.DESCRICAO DESCRICAO_SITUACAO\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_HISTORICO H, QUELM_VEN.SITUACAO_INVOICE S\r\n"
           " WHERE H.ID_SITUACAO_INVOICE = S.ID_SITUACAO_INVOICE (+)\r\n"
           "   AND H.ID_INVOICE = :id_invoice\r\n"
           " ORDER BY H.DATA";
}

// Forecasts without a matching account or company are still listed. Oracle treats null as empty
// text when concatenating, so a missing account shows as just the separator.
std::string ExpenseForecastsSql() {
    return "SELECT /*PRG #7309*/ D.*, CC.CODIGO_CONTA_CONTABIL || ' - ' || CC.DESCRICAO CONTA_CONTABIL,\r\n"
           "       E.RAZAO_SOCIAL, CC.CONTA, CC.DESCRICAO  DESCRICAO_CONTA_CONTABIL\r\n"
           "  FROM QUELM_VEN.INVOICE_DESPESA_PREVISAO D, QUELM_FIS.CONTA_CONTABIL CC, QUELM_FIS.EMPRESA E\r\n"
           " WHERE D.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL (+)\r\n"
           "   AND D.CODIGO_EMPRESA = E.CODIGO_EMPRESA (+)\r\n"
           "   AND D.ID_INVOICE = :id_invoice\r\n"
           " ORDER BY D.CODIGO_CONTA_CONTABIL";
}

// Gives one row for each linked incoming invoice and account. The shared FROM text picks accounts
// with IN, so several cost lines on the same account do not repeat the row. That text already
// opens the WHERE clause, which is why the invoice filter is added with AND, and the cost
// expression depends on its aliases NI, N and CC.
std::string ExpenseNotesSql() {
    return std::string("SELECT N.CODIGO_EMPRESA, N.NOTA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA, N.DATA_ENTRADA,\r\n"
                       "       F.RAZAO_SOCIAL, ") +
           kApportionedCost + " VALOR,\r\n"
           "       CC.CODIGO_CONTA_CONTABIL || ' - ' || CC.DESCRICAO CONTA_CONTABIL, CC.CODIGO_CONTA_CONTABIL\r\n" +
           kExpenseNotesFrom +
           "   AND NI.ID_INVOICE = :id_invoice\r\n"
           " ORDER BY CC.CODIGO_CONTA_CONTABIL";
}

// Forecast and actual amounts come from separate branches, each putting 0 in the other's column,
// so an account found on only one side still appears. UNION ALL is essential: UNION would collapse
// two equal forecasts on one account. With forecasts of 50 and 50 and an actual cost of 80, the
// difference is 20; overspending makes it negative. The invoice bind occurs once in each branch.
std::string ExpenseSummarySql() {
    return std::string("SELECT X.CODIGO_CONTA_CONTABIL, X.CONTA_CONTABIL, SUM(X.PREVISTO) PREVISTO,\r\n"
                       "       SUM(X.REALIZADO) REALIZADO, SUM(X.PREVISTO) - SUM(X.REALIZADO) DIFERENCA\r\n"
                       "  FROM (SELECT CC.CODIGO_CONTA_CONTABIL,\r\n"
                       "               CC.CODIGO_CONTA_CONTABIL || ' - ' || CC.DESCRICAO CONTA_CONTABIL,\r\n"
                       "               NVL(D.VALOR, 0) PREVISTO, 0 REALIZADO\r\n"
                       "          FROM QUELM_VEN.INVOICE_DESPESA_PREVISAO D, QUELM_FIS.CONTA_CONTABIL CC\r\n"
                       "         WHERE D.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL (+)\r\n"
                       "           AND D.ID_INVOICE = :ID_INVOICE\r\n"
                       "        UNION ALL\r\n"
                       "        SELECT CC.CODIGO_CONTA_CONTABIL,\r\n"
                       "               CC.CODIGO_CONTA_CONTABIL || ' - ' || CC.DESCRICAO CONTA_CONTABIL,\r\n"
                       "               0 PREVISTO, ") +
           kApportionedCost + " REALIZADO\r\n" + kExpenseNotesFrom +
           "           AND NI.ID_INVOICE = :ID_INVOICE) X\r\n"
           " GROUP BY X.CODIGO_CONTA_CONTABIL, X.CONTA_CONTABIL\r\n"
           " ORDER BY X.CODIGO_CONTA_CONTABIL";
}

std::string DefaultAgentSql() {
    return "SELECT CODIGO_AGENTE_PADRAO FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa";
}

// The inner join means an invoice without a status returns no row, unlike the history query, which
// keeps such entries.
std::string InvoiceStatusSql() {
    return "SELECT /*PRG #7309*/ I.ID_SITUACAO_INVOICE, S.DESCRICAO\r\n"
           "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.SITUACAO_INVOICE S\r\n"
           " WHERE I.ID_SITUACAO_INVOICE = S.ID_SITUACAO_INVOICE\r\n"
           "   AND I.ID_INVOICE = :id_invoice";
}

// Only companies of the bound transport mode are listed; a null mode matches nothing.
std::string TransportCompanySearchSql() {
    return "SELECT /*PRG #7309*/ CT.ID_COMPANHIA_TRANSPORTE \"Código\", CT.DESCRICAO \"Companhia de Transporte\"\r\n"
           "  FROM QUELM_VEN.COMPANHIA_TRANSPORTE CT\r\n"
           " WHERE CT.TIPO = :modo_transporte";
}

std::string PortSearchSql() {
    return "SELECT /*PRG #7309*/ P.SEQUENCIAL_PORTO \"Código\", P.DESCRICAO \"Porto\"\r\n"
           "  FROM QUELM_VEN.PORTO P\r\n"
           " WHERE P.MODO_TRANSPORTE = :modo_transporte";
}

// V_ENTIDADE supplies no columns here; joining it leaves out suppliers that have no entity in that
// view.
std::string CustomsBrokerSearchSql() {
    return "SELECT /*PRG #7309*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\"\r\n"
           "  FROM QUELM_MAT.FORNECEDOR F, QUELM_VEN.V_ENTIDADE E\r\n"
           " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE";
}

// The permission function is evaluated per company, and only those for which it returns 1 are
// kept.
std::string BillingCompanySearchSql() {
    return "SELECT /*PRG #7309*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL\r\n"
           "  FROM QUELM_FIS.EMPRESA E\r\n"
           " WHERE QUELM.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\r\n"
           " ORDER BY E.RAZAO_SOCIAL";
}

std::string AgentSearchSql() {
    return "SELECT /*PRG #7309*/ R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Razão Social\"\r\n"
           "  FROM QUELM_FIN.REPRESENTANTE R, QUELM_VEN.V_ENTIDADE E\r\n"
           " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE\r\n"
           " ORDER BY R.RAZAO_SOCIAL";
}

// Applies the same mode filter as the search, so a code belonging to another transport mode finds
// no name.
std::string TransportCompanyNameSql() {
    return "SELECT DESCRICAO FROM QUELM_VEN.COMPANHIA_TRANSPORTE\r\n"
           " WHERE ID_COMPANHIA_TRANSPORTE = :codigo AND TIPO = :modo_transporte";
}

std::string PortNameSql() {
    return "SELECT DESCRICAO FROM QUELM_VEN.PORTO WHERE SEQUENCIAL_PORTO = :codigo AND MODO_TRANSPORTE = :modo_transporte";
}

// Offers proformas of the sales order that are not yet linked to this invoice; one linked to a
// different invoice is still offered. With a null invoice id the subquery finds nothing, so all
// proformas of the order appear. The result holds the proforma number, whereas LinkProformaSql
// needs the proforma's id.
std::string LinkableProformasSearchSql() {
    return "SELECT /*PROG# 7309*/ P.NUMERO_PROFORMA \"Número Proforma\", P.DATA_EMISSAO \"Data Emissão\"\r\n"
           "  FROM QUELM_VEN.PROFORMA P, QUELM_VEN.ORDEM_VENDA_PROFORMA OP\r\n"
           " WHERE P.ID_PROFORMA = OP.ID_PROFORMA\r\n"
           "   AND OP.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.PROFORMA_INVOICE PI\r\n"
           "                    WHERE PI.ID_PROFORMA = P.ID_PROFORMA\r\n"
           "                      AND PI.ID_INVOICE = :id_invoice)";
}

// The link's own key comes from the sequence, so the caller binds only the two ids being joined.
std::string LinkProformaSql() {
    return "INSERT INTO QUELM_VEN.PROFORMA_INVOICE /*PROG# 7309*/\r\n"
           "       (ID_PROFORMA_INVOICE, ID_PROFORMA, ID_INVOICE)\r\n"
           "VALUES (QUELM_VEN.SQ_PROFORMA_INVOICE.NEXTVAL, :id_proforma, :id_invoice)";
}

// Deletes by the link's key, leaving the proforma itself and its links to other invoices in place.
std::string UnlinkProformaSql() {
    return "DELETE FROM QUELM_VEN.PROFORMA_INVOICE WHERE ID_PROFORMA_INVOICE = :ID_PROFORMA_INVOICE";
}

}  // namespace quelm::export_shipment
