/*
 * Builds the text of the Oracle statements behind the exchange movements: the list and its insert,
 * update and delete, the searches for contracts and invoices, the balances and the quotation.
 * Nothing is run here; each function returns a fresh string, and its caller must bind every named
 * variable that appears in it. Column aliases are part of the agreement too, since the forms and
 * rules read fields by those names. Texts needed in several statements, such as the contract
 * label, the written columns and the output invoices of an invoice, are built once and embedded.
 * Balances and quotations come from database functions, not from arithmetic here.
 */
#include "export_shipment/exchange_movement_statements.h"

namespace quelm::export_shipment {

namespace {

// Ends with the dot, so a function name is appended to it directly.
const char* const kPackage = "QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.";

// The operation's name followed by the contract number.
std::string ContractName(const std::string& alias) {
    // Operation 'C' with number 123 reads "ACC - 123". DECODE has no default, so another code
    // gives NULL, which Oracle joins as empty text, leaving " - 123". The alias passed in must be
    // the one the statement gives to CONTRATO_CAMBIO.
    return "DECODE(" + alias + ".OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') || ' - ' || " + alias +
           ".NUMERO_CONTRATO";
}

// The columns written by the update object, in order.
const char* const kWrittenColumns[] = {"ID_CONTRATO_CAMBIO", "ID_INVOICE",      "DATA_MOVIMENTO",
                                       "VALOR",              "ADIANTAMENTO",    "DATA_LIQUIDACAO",
                                       "TAXA_CONVERSAO",     "SEQUENCIAL_NOTA_SAIDA"};

}  // namespace

// The filters are switched off by value, not by changing the text. Company 0 makes DECODE compare
// the column with itself, and a Null in either restricted key does the same through NVL, so those
// conditions then let every row through. With company 3 only rows of company 3 remain. A missing
// movement date falls back to the creation day, and the same expression is used for the column,
// the range and the order, so the three agree.
std::string MovementListSql() {
    // The query is wrapped so that a condition or order at the closing markers can use result
    // names such as DATA_MOVIMENTO or NUMERO_CONTRATO, which the inner WHERE could not. The output
    // invoice, the currencies and the company name are outer joined, so a movement not yet
    // liquidated still appears. TAXA_CONVERSAO shows the stored rate, or else the quotation of the
    // liquidation day.
    return "SELECT * FROM (\r\n"
           "SELECT /*PROG# 7548*/ M.ID_MOVIMENTO_CONTRATO_CAMBIO, M.ID_CONTRATO_CAMBIO, M.ID_INVOICE,\r\n"
           "       M.CODIGO_EMPRESA, M.DATA_CRIACAO, M.USUARIO_CRIACAO,\r\n"
           "       NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) DATA_MOVIMENTO,\r\n"
           "       M.VALOR, M.ADIANTAMENTO, M.OBSERVACAO, M.DATA_LIQUIDACAO,\r\n"
           "       I.NUMERO_INVOICE, IND.CIFRA,\r\n"
           "       " + ContractName("CC") + " NUMERO_CONTRATO,\r\n"
           "       OV.NUMERO_REFERENCIA_FRIGORIFICO ORDEM_VENDA,\r\n"
           "       CC.MOEDA CODIGO_INDICE,\r\n"
           "       NVL(M.TAXA_CONVERSAO, QUELM_FIN.VALOR_INDICE(CC.MOEDA, M.DATA_LIQUIDACAO)) TAXA_CONVERSAO,\r\n"
           "       M.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,\r\n"
           "       DECODE(NS.SEQUENCIAL_NOTA_SAIDA, NULL, NULL,\r\n"
           "              'NF: ' || NS.NOTA_SAIDA || ' Serie: ' || NS.SERIE || ' Valor: ' || INS.CIFRA ||\r\n"
           "              TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99')) DESC_NOTA_SAIDA,\r\n"
           "       '(' || OV.CODIGO_EMPRESA || ') ' || EOV.RAZAO_SOCIAL EMPRESA_INVOICE_ORDEM,\r\n"
           "       OV.CODIGO_EMPRESA CODIGO_EMPRESA_INVOICE\r\n"
           "  FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO M, QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA OV,\r\n"
           "       QUELM_FIN.CONTRATO_CAMBIO CC, QUELM_FIN.INDICE IND, QUELM_MAT.NOTA_SAIDA NS,\r\n"
           "       QUELM_FIN.INDICE INS, QUELM_FIS.EMPRESA EOV\r\n"
           " WHERE I.ID_INVOICE = M.ID_INVOICE\r\n"
           "   AND OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
           "   AND CC.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO\r\n"
           "   AND CC.MOEDA = IND.CODIGO_INDICE (+)\r\n"
           "   AND M.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA (+)\r\n"
           "   AND NS.CODIGO_INDICE = INS.CODIGO_INDICE (+)\r\n"
           "   AND OV.CODIGO_EMPRESA = EOV.CODIGO_EMPRESA (+)\r\n"
           "   AND DECODE(:CODIGO_EMPRESA, 0, M.CODIGO_EMPRESA, :CODIGO_EMPRESA) = M.CODIGO_EMPRESA\r\n"
           "   AND NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)) BETWEEN :DATA_INICIAL AND :DATA_FINAL\r\n"
           "   AND M.ID_INVOICE = NVL(:ID_INVOICE_RESTRITO, M.ID_INVOICE)\r\n"
           "   AND M.ID_MOVIMENTO_CONTRATO_CAMBIO = NVL(:ID_MOVIMENTO_RESTRITO, M.ID_MOVIMENTO_CONTRATO_CAMBIO)\r\n"
           " ORDER BY NVL(M.DATA_MOVIMENTO, TRUNC(M.DATA_CRIACAO)), M.ID_MOVIMENTO_CONTRATO_CAMBIO\r\n"
           ")\r\n"
           "/* Clausula WHERE */\r\n"
           "/* Clausula ORDER BY */\r\n";
}

// The company is written only here. The update leaves it alone, so a movement keeps the company it
// was created with.
std::string MovementInsertSql() {
    std::string columns = "ID_MOVIMENTO_CONTRATO_CAMBIO, CODIGO_EMPRESA";
    std::string values = ":ID_MOVIMENTO_CONTRATO_CAMBIO, :CODIGO_EMPRESA";
    // Both lists grow in the same pass, so a column and its variable cannot get out of step: VALOR
    // adds ", VALOR" to one and ", :VALOR" to the other. A column added to kWrittenColumns reaches
    // the update as well, and MainTable then needs a field of that name.
    for (const char* column : kWrittenColumns) {
        columns += std::string(", ") + column;
        values += std::string(", :") + column;
    }
    return "INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO /*PROG# 7548*/\r\n(" + columns + ")\r\nVALUES\r\n(" +
           values + ")";
}

std::string MovementModifySql() {
    std::string sets;
    for (const char* column : kWrittenColumns) {
        // The separator goes before every item but the first, so no comma is left dangling in
        // front of WHERE.
        if (!sets.empty()) sets += ",\r\n";
        sets += std::string("       ") + column + " = :" + column;
    }
    // The row is found by the OLD_ variable, which by its name is kept apart from the current key;
    // the key itself is not among the columns set.
    return "UPDATE QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO /*PROG# 7548*/\r\n   SET\r\n" + sets +
           "\r\n WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// The statement does not look at the liquidation date. The refusal to delete a liquidated movement
// rests on MainTableBeforeDelete alone.
std::string MovementDeleteSql() {
    return "DELETE FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO /*PROG# 7548*/\r\n"
           " WHERE ID_MOVIMENTO_CONTRATO_CAMBIO = :OLD_ID_MOVIMENTO_CONTRATO_CAMBIO";
}

// Only companies for which the permission function returns 1 are listed. The format '09' keeps a
// place for the sign, so code 1 reads "( 01) " before the name.
std::string MovementCompaniesSql() {
    return "select codigo_empresa,\r\n"
           "       uf,\r\n"
           "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social\r\n"
           "  from quelm_fis.empresa\r\n"
           " where quelm.permissao_empresa(empresa.codigo_empresa) = 1\r\n"
           " order by razao_social";
}

// A company of 0 accepts a contract of any company, because the column is then compared with
// itself; company 3 accepts only its own. A Null company matches nothing, since a comparison with
// NULL is never true. The rules take any returned key as proof that the contract is valid for the
// movement.
std::string ContractOfCompanySql() {
    return "SELECT /*PRG# 7548*/ CC.ID_CONTRATO_CAMBIO\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO CC\r\n"
           " WHERE CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\r\n"
           "   AND CC.CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, CC.CODIGO_EMPRESA, :codigo_empresa)";
}

// Unlike ContractOfCompanySql, the company must match exactly and 0 has no special meaning. The
// outer join keeps a contract whose currency has no INDICE row; its CIFRA is then Null.
std::string ContractWithCurrencySql() {
    return "SELECT /*PRG# 7549*/ CC.ID_CONTRATO_CAMBIO, " + ContractName("CC") + " NUMERO_CONTRATO,\r\n"
           "       CC.MOEDA, CC.VALOR_CAMBIO, I.CIFRA\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO CC, QUELM_FIN.INDICE I\r\n"
           " WHERE CC.MOEDA = I.CODIGO_INDICE (+)\r\n"
           "   AND CC.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\r\n"
           "   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string ContractSearchSql() {
    // One expression serves both the column and the filter, so the balance listed is the one that
    // was tested.
    const std::string balance =
        std::string(kPackage) + "RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO_CONTRATO_CAMBIO, CC.ID_CONTRATO_CAMBIO)";
    // The balance is cut, not rounded, so the text never promises more than there is: 10.999 shows
    // as 10.99. It comes back as text, and the 0 before the point in the format keeps 0.50 from
    // being shown as .50.
    return "SELECT /*PRG# 7549*/ CC.ID_CONTRATO_CAMBIO \"Código\",\r\n"
           "       " + ContractName("CC") + " \"Contrato\",\r\n"
           "       TO_CHAR(TRUNC(" + balance + ", 2), 'FM9999999999999990.00') \"Saldo\"\r\n"
           "  FROM QUELM_FIN.CONTRATO_CAMBIO CC\r\n"
           " WHERE CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "   AND " + balance + " > 0";
}

// The variable :CODIGO_EMPRESA exists only when anyCompany is false, so what the caller binds must
// follow the same flag.
std::string InvoiceSearchSql(bool anyCompany, bool ordered) {
    std::string sql =
        "SELECT /*PRG# 7549*/ I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Invoice\",\r\n"
        "       OV.CODIGO_EMPRESA \"Empresa\", E.RAZAO_SOCIAL \"Razao Social\"\r\n"
        "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA OV, QUELM_FIS.EMPRESA E\r\n"
        " WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
        "   AND OV.CODIGO_EMPRESA = E.CODIGO_EMPRESA (+)\r\n";
    // The brackets around the OR are essential: without them the branch alternative would stand
    // apart from the join conditions and pair unrelated rows. Invoices of the company itself and
    // of the companies listed as its branches in FILIAL qualify.
    if (!anyCompany)
        sql += "   AND (OV.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
               "        OR OV.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM QUELM_FIS.FILIAL F\r\n"
               "                                  WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA))\r\n";
    // ORDER BY must come last. Without it the text ends inside its WHERE, where a further AND can
    // still be added.
    if (ordered) sql += " ORDER BY I.NUMERO_INVOICE\r\n";
    return sql;
}

std::string OutputInvoicesSql() {
    // One branch per way an output invoice belongs to the invoice; the
    // order of a branch is the one whose NOTA_SAIDA rows are listed.
    auto branch = [](const std::string& orders) {
        // The rate is the container's own when CAMBIO is 'N', 1 when the order's currency is the
        // company's, and otherwise the quotation of the issue date. A missing or zero rate becomes
        // 1: NULL turns into 0 and then 1, while 5.20 stays 5.20. The text ends inside the WHERE
        // with NOTA_SAIDA not yet tied to any order, so each caller must append that join, or
        // every output invoice would be returned.
        return "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, IND.CIFRA,\r\n"
               "       NS.VALOR_TOTAL,\r\n"
               "       DECODE(NVL(DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,\r\n"
               "                         DECODE(OV.CODIGO_MOEDA, E.CODIGO_INDICE, 1,\r\n"
               "                                QUELM_FIN.VALOR_INDICE(OV.CODIGO_MOEDA, NS.DATA_EMISSAO))), 0),\r\n"
               "              0, 1,\r\n"
               "              NVL(DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,\r\n"
               "                         DECODE(OV.CODIGO_MOEDA, E.CODIGO_INDICE, 1,\r\n"
               "                                QUELM_FIN.VALOR_INDICE(OV.CODIGO_MOEDA, NS.DATA_EMISSAO))), 0))\r\n"
               "         VALOR_TAXA_CAMBIO,\r\n"
               "       'NF: ' || NS.NOTA_SAIDA || ' Serie: ' || NS.SERIE || ' Valor: ' || IND.CIFRA ||\r\n"
               "         TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99') DESC_NOTA_SAIDA,\r\n"
               "       'NF: ' || NS.NOTA_SAIDA || ' Serie: ' || NS.SERIE || ' Valor: ' || IND.CIFRA ||\r\n"
               "         NS.VALOR_TOTAL DESC_NOTA_SAIDA_POST\r\n"
               "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA OV, QUELM_FIS.EMPRESA E,\r\n" +
               orders +
               "       QUELM_MAT.NOTA_SAIDA NS, QUELM_FIN.INDICE IND\r\n"
               " WHERE I.ID_INVOICE = C.ID_INVOICE\r\n"
               "   AND OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
               "   AND OV.CODIGO_EMPRESA = E.CODIGO_EMPRESA (+)\r\n"
               "   AND NS.CODIGO_INDICE = IND.CODIGO_INDICE (+)\r\n"
               "   AND C.ID_INVOICE = :ID_INVOICE\r\n";
    };
    // The first branch follows the container's own order, the second the orders re-invoiced
    // through a return bulletin of that order. Both come from the same lambda, so their columns
    // match as UNION demands. UNION also drops identical rows, so two containers of one order do
    // not list the same output invoice twice. Both branches use :ID_INVOICE and need the same
    // value.
    return branch("       QUELM_VEN.PEDIDO P,\r\n") +
           "   AND P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\r\n"
           "   AND NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\r\n"
           "UNION\r\n" +
           branch("       QUELM_VEN.BOLETIM_OCORRENCIA_DEV B, QUELM_VEN.BOLETIM_PEDIDO_REFATURADO R,\r\n") +
           "   AND B.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\r\n"
           "   AND R.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\r\n"
           "   AND NS.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\r\n";
}

// The quoted aliases are Portuguese headings, accents included, so code that reads a column of the
// result must use exactly that spelling.
std::string OutputInvoiceSearchSql() {
    return "SELECT /*PRG# 7549*/ N.NOTA_SAIDA \"Número\", N.SERIE \"Série\", N.DATA_EMISSAO \"Data Emissão\",\r\n"
           "       N.CIFRA \"Moeda\", N.VALOR_TOTAL \"Valor Nota\", N.VALOR_TAXA_CAMBIO \"Valor Taxa Cambio\"\r\n"
           "  FROM (\r\n" + OutputInvoicesSql() + ") N";
}

// The number is tested outside the embedded query so that it applies to both halves of the UNION;
// appended to the inner text it would restrict only the second half. FindOutputInvoice reads all
// four columns by name.
std::string OutputInvoiceByNumberSql() {
    return "SELECT /*PRG# 7549*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.DESC_NOTA_SAIDA, N.DESC_NOTA_SAIDA_POST\r\n"
           "  FROM (\r\n" + OutputInvoicesSql() + ") N\r\n"
           " WHERE N.NOTA_SAIDA = :NOTA_SAIDA";
}

// With :CADASTRO_INVOICE at 1 the balance is simply 1 and the package function is not consulted;
// otherwise it is the function's result rounded to 2 places. The operation's variable is spelled
// :OPERCAO and has to be bound under that spelling.
std::string MovementInvoiceSql() {
    return "SELECT /*PRG# 7549*/ I.NUMERO_INVOICE,\r\n"
           "       DECODE(:CADASTRO_INVOICE, 1, 1,\r\n"
           "              ROUND(" + std::string(kPackage) +
           "RETORNA_SALDO_INVOICE(:ID_MOVIMENTO_CONTRATO_CAMBIO, I.ID_INVOICE, :DATA, :OPERCAO), 2)) SALDO,\r\n"
           "       '(' || OV.CODIGO_EMPRESA || ') ' || E.RAZAO_SOCIAL EMPRESA_INVOICE_ORDEM,\r\n"
           "       OV.CODIGO_EMPRESA CODIGO_EMPRESA_INVOICE\r\n"
           "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.ORDEM_VENDA OV, QUELM_FIS.EMPRESA E\r\n"
           " WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
           "   AND OV.CODIGO_EMPRESA = E.CODIGO_EMPRESA (+)\r\n"
           "   AND I.ID_INVOICE = :ID_INVOICE";
}

// Selecting from DUAL gives exactly one row, so the fields can be read without testing for an
// empty result, though a value may be Null. MainTableBeforePost reads the first two columns under
// these names. Mind the argument order: the first two functions take the movement first, the last
// one takes the invoice first.
std::string MovementBalancesSql() {
    const std::string p = kPackage;
    return "SELECT /*PRG# 7549*/\r\n"
           "       " + p + "RETORNA_SALDO_INVOICE_FINANC(:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_INVOICE, :DATA_MOVIMENTO)"
           " VALOR_SALDO_FINANCEIRO,\r\n"
           "       " + p + "RETORNA_SALDO_CONTRATO(:ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO)"
           " VALOR_SALDO_CONTRATO,\r\n"
           "       " + p + "RETORNA_SALDO_APLICACAO(:ID_INVOICE, :ID_MOVIMENTO_CONTRATO_CAMBIO)"
           " VALOR_SALDO_APLICACAO\r\n"
           "  FROM DUAL";
}

// Only the last two settings turn Null into 0; the first two can arrive as Null. A company without
// a row in PARAMETRO_EXPORTACAO gives an empty result, because NVL acts only on rows that exist.
std::string MovementParametersSql() {
    return "SELECT /*PRG# 7549*/ UTILIZA_INTEGRACAO_ZOZU, ZOZU_PERMITE_EDITAR_CONTRATO,\r\n"
           "       NVL(UTILIZA_LIQ_INVOICE_CONTRATO, 0) UTILIZA_LIQ_INVOICE_CONTRATO,\r\n"
           "       NVL(PERMITE_INVOICE_OUTRA_EMPRESA, 0) PERMITE_INVOICE_OUTRA_EMPRESA\r\n"
           "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// The same function fills in a missing rate in MovementListSql, so both give the same quotation
// for the same currency and day.
std::string QuotationSql() { return "SELECT QUELM_FIN.VALOR_INDICE(:INDICE, :DATA_LIQUIDACAO) VALOR FROM DUAL"; }

}  // namespace quelm::export_shipment
