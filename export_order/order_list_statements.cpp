/*
 * Builds the SQL texts with which the export order list reads, inserts, updates and deletes its
 * orders, plus three small reads around it. One list of stored columns feeds the SELECT, the
 * INSERT and the UPDATE, so what the list reads and what it writes back stay in step. The display
 * columns come from joined tables, whose FROM lines and join conditions are separate pieces that
 * must be used together, since the joins name the tables' aliases. Nothing here runs a statement;
 * whoever executes a text binds its parameters first. The syntax is Oracle's (DECODE, NVL, the (+)
 * outer join).
 */
#include "export_order/order_list_statements.h"

namespace quelm::export_order {

// Built once, at the first call, and shared by reference afterwards. A column added here enters
// the select, the insert and the update together. If it needs an expression when read, it must
// also be excluded in ReadAsStored and written out in OrderListSql. Columns the list only shows,
// such as DATA_CRIACAO or the DATA_CONCLUSAO_EXPEDICAO group, stay out, so a save leaves them
// alone.
const std::vector<std::string>& OrderStoredColumns() {
    static const std::vector<std::string> columns{
        "ID_ORDEM_VENDA", "CODIGO_EMPRESA", "DESCRICAO", "NUMERO_REFERENCIA_FRIGORIFICO",
        "NUMERO_REFERENCIA_CLIENTE", "CODIGO_CLIENTE", "CODIGO_CONSIGNATARIO", "TIPO_CONSIGNATARIO",
        "CODIGO_NOTIFICADO", "PAIS_DESTINO", "PORTO_DESTINO", "ID_INCOTERMS", "SHIPPING_MARKS",
        "ID_FORMA_PAGAMENTO_EXPORTACAO", "CODIGO_MOEDA", "CODIGO_AGENTE", "PERCENTUAL_COMISSAO", "TIPO_COMISSAO",
        "DADOS_BANCO", "CODIGO_DESPACHANTE", "CODIGO_BANCO", "OBSERVACAO", "BANCO_EXTERIOR",
        "BANCO_CO_RESPONSAVEL", "OBSERVACAO_INCOTERMS", "VALOR_ADIANTAMENTO", "ENDERECO_CLIENTE",
        "ENDERECO_NOTIFICADO", "ENDERECO_CONSIGNATARIO", "ID_CONTRATO_CAMBIO_PREFERENCIA", "ID_DESTINO_ABATE",
        "TEXTO_ETIQUETA_INTERNA", "BANCO_BRASIL", "SHIPPER_BL", "VALIDITY", "TEMPERATURE", "PACKING",
        "SHIPMENTS_DATE", "INSURANCE", "EXIGENCIA", "REQUER_INSPECAO", "INSPETOR", "LICENCA_IMPORTACAO",
        "OUTRAS_INSTRUCOES", "OBSERVACAO_EXIGENCIA", "OBSERVACAO_CONDICAO", "USUARIO_CRIACAO", "SHIP_ANO_INICIO",
        "SHIP_ANO_FINAL", "SHIP_SEMANA_INICIO", "SHIP_SEMANA_FINAL", "ID_PROFORMA", "ID_IDIOMA", "PRE_PAGAMENTO",
        "CATEGORIA", "MARCA", "TIPO_EXPORTACAO_ZOZU", "TIPO", "CODIGO_COMPRADOR"};
    return columns;
}

namespace {

// Columns read as the row holds them; the others of OrderStoredColumns are
// read through an expression below.
bool ReadAsStored(const std::string& column) {
    // Both columns get a default when NULL: '08' for the first, and 'P' for the second if the
    // company's VALIDA_PRE_PAGTO_FATURAMENTO is 1. As both are also written, an order that held
    // NULL stores the default it was shown with at its next save.
    return column != "TIPO_EXPORTACAO_ZOZU" && column != "PRE_PAGAMENTO";
}

// Every line ends in a comma, so this text cannot close a select list; OrderListSql puts its NVL
// column straight after it. With two of the 59 columns left out, 57 lines result, the first being
// "O.ID_ORDEM_VENDA,".
std::string StoredColumnsList() {
    std::string list;
    for (const std::string& column : OrderStoredColumns()) {
        // Without this skip the two columns would appear twice under the same name, once plain and
        // once as an expression, and the outer SELECT * of the list could not resolve them.
        if (!ReadAsStored(column)) continue;
        list += "       O." + column + ",\r\n";
    }
    return list;
}

// The prefix goes before every name and the separator only between names, so the result can stand
// directly inside parentheses. Prefix ":" and separator ", " give ":ID_ORDEM_VENDA,
// :CODIGO_EMPRESA, ..." with no comma at the end.
std::string JoinedColumns(const std::string& prefix, const std::string& separator) {
    std::string text;
    bool first = true;
    for (const std::string& column : OrderStoredColumns()) {
        if (!first) text += separator;
        text += prefix + column;
        first = false;
    }
    return text;
}

}  // namespace

// Only 'N' reads as Nominal. Any other value, NULL included, falls to the default text 'Ao
// Portador'.
std::string ConsigneeTypeText() { return "DECODE(O.TIPO_CONSIGNATARIO, 'N', 'Nominal', 'Ao Portador')"; }

// Unlike the consignee text, this DECODE has no default: a NULL or unlisted commission type gives
// NULL, so the column shows empty.
std::string CommissionTypeText() {
    return "DECODE(O.TIPO_COMISSAO, 'G', 'Conta Gráfica', 'R', 'Remeter', 'S', 'Sem Comissão',\r\n"
           "              'P', 'Pago em Território Nacional', 'D', 'Deduzido da Fatura')";
}

// CLIENTE is listed three times, for client, consignee and notified party, and BANCO twice: BAN is
// the order's own bank, BCP the bank of its preferred exchange contract. The last line has no
// comma, so a caller that goes on with more tables adds one, as OrderListSql does.
std::string OrderDescriptionTables() {
    return "       QUELM_FIN.CLIENTE CLI,\r\n"
           "       QUELM_FIN.CLIENTE CON,\r\n"
           "       QUELM_FIN.CLIENTE NTF,\r\n"
           "       QUELM_FIS.PAIS PAI,\r\n"
           "       QUELM_VEN.PORTO POR,\r\n"
           "       QUELM_VEN.INCOTERMS INC,\r\n"
           "       QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO FPG,\r\n"
           "       QUELM_FIN.INDICE MOE,\r\n"
           "       QUELM_FIN.REPRESENTANTE REP,\r\n"
           "       QUELM_MAT.FORNECEDOR DES,\r\n"
           "       QUELM_FIN.BANCO BAN,\r\n"
           "       QUELM_FIN.CONTRATO_CAMBIO CCP,\r\n"
           "       QUELM_FIN.BANCO BCP,\r\n"
           "       QUELM_PEC.DESTINO_ABATE DAB";
}

// The outer joins keep an order in the result when a party, port or term is not filled in; its
// display columns are then NULL. BCP hangs on CCP and not on the order, so it needs its own (+),
// or an order without a preferred contract would drop out. Each line starts with AND, so at least
// one condition must stand before this text.
std::string OrderDescriptionJoins() {
    return "   AND O.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE (+)\r\n"
           "   AND O.CODIGO_CONSIGNATARIO = CON.CODIGO_CLIENTE (+)\r\n"
           "   AND O.CODIGO_NOTIFICADO = NTF.CODIGO_CLIENTE (+)\r\n"
           "   AND O.PAIS_DESTINO = PAI.ID_PAIS (+)\r\n"
           "   AND O.PORTO_DESTINO = POR.SEQUENCIAL_PORTO (+)\r\n"
           "   AND O.ID_INCOTERMS = INC.ID_INCOTERMS (+)\r\n"
           "   AND O.ID_FORMA_PAGAMENTO_EXPORTACAO = FPG.ID_FORMA_PAGAMENTO_EXPORTACAO (+)\r\n"
           "   AND O.CODIGO_MOEDA = MOE.CODIGO_INDICE (+)\r\n"
           "   AND O.CODIGO_AGENTE = REP.CODIGO_REPRESENTANTE (+)\r\n"
           "   AND O.CODIGO_DESPACHANTE = DES.CODIGO_FORNECEDOR (+)\r\n"
           "   AND O.CODIGO_BANCO = BAN.CODIGO_BANCO (+)\r\n"
           "   AND O.ID_CONTRATO_CAMBIO_PREFERENCIA = CCP.ID_CONTRATO_CAMBIO (+)\r\n"
           "   AND CCP.CODIGO_BANCO = BCP.CODIGO_BANCO (+)\r\n"
           "   AND O.ID_DESTINO_ABATE = DAB.ID_DESTINO_ABATE (+)\r\n";
}

// The inner joins drop an order whose company has no PARAMETRO_EXPORTACAO row. CHAVE 0 compares
// the id with itself and passes every order; another number picks that order, yet only within the
// company, category, period and situation also bound; NULL finds nothing. With DATA_FIM 10 March,
// an order made that day at 23:59 is in, one made on the 11th at 00:00 is out. STATUS_INTEGRACAO
// comes from the latest transaction, and MIN settles a tie on the lowest id so the subquery yields
// one row. The outer SELECT lets conditions at the markers use the output names.
std::string OrderListSql() {
    // The long texts VALIDITY, TEMPERATURE and PACKING are read whole: the
    // list writes every stored column back, so a shortened read would cut
    // the stored text at the next save.
    return "SELECT * FROM (\r\n"
           "SELECT /*PROG# 7314*/\r\n" +
           StoredColumnsList() +
           "       NVL(O.TIPO_EXPORTACAO_ZOZU, '08') TIPO_EXPORTACAO_ZOZU,\r\n"
           "       DECODE(O.PRE_PAGAMENTO, NULL, DECODE(PE.VALIDA_PRE_PAGTO_FATURAMENTO, 1, 'P', NULL),\r\n"
           "              O.PRE_PAGAMENTO) PRE_PAGAMENTO,\r\n"
           "       O.USUARIO_CONCLUSAO_EXPEDICAO,\r\n"
           "       O.DATA_CONCLUSAO_EXPEDICAO,\r\n"
           "       O.SITUACAO_CONCLUSAO_EXPEDICAO,\r\n"
           "       O.DATA_CRIACAO,\r\n"
           "       CLI.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\r\n"
           "       CON.RAZAO_SOCIAL RAZAO_SOCIAL_CONSIGNATARIO,\r\n"
           "       NTF.RAZAO_SOCIAL RAZAO_SOCIAL_NOTIFICADO,\r\n"
           "       PAI.CODIGO_PAIS,\r\n"
           "       PAI.DESCRICAO DESCRICAO_PAIS,\r\n"
           "       POR.DESCRICAO DESCRICAO_PORTO,\r\n"
           "       INC.CODIGO_INCOTERMS,\r\n"
           "       INC.DESCRICAO DESCRICAO_INCOTERMS,\r\n"
           "       FPG.CODIGO_FORMA_PAGAMENTO,\r\n"
           "       FPG.DESCRICAO DESCRICAO_FORMA_PAGAMENTO,\r\n"
           "       MOE.DESCRICAO DESCRICAO_MOEDA,\r\n"
           "       MOE.CIFRA CIFRA_MOEDA,\r\n"
           "       REP.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE,\r\n"
           "       DES.RAZAO_SOCIAL RAZAO_SOCIAL_DESPACHANTE,\r\n" +
           "       " + ConsigneeTypeText() + " DESCRICAO_TIPO_CONSIGNATARIO,\r\n"
           "       " + CommissionTypeText() + " DESCRICAO_TIPO_COMISSAO,\r\n"
           "       BAN.NOME NOME_BANCO,\r\n"
           "       MNA.CIFRA CIFRA_MOEDA_NACIONAL,\r\n"
           "       CCP.NUMERO_CONTRATO NUMERO_CONTRATO_PREFERENCIA,\r\n"
           "       CCP.CODIGO_BANCO CODIGO_BANCO_PREFERENCIA,\r\n"
           "       BCP.NOME NOME_BANCO_PREFERENCIA,\r\n"
           "       DAB.DESCRICAO DESCRICAO_DESTINO_ABATE,\r\n"
           "       DAB.EXIGE_CONTROLE_CONTRA_MARCA,\r\n"
           "       DAB.VOLUME_MAXIMO_CONTRA_MARCA QUANTIDADE_MAXIMA_VOLUME,\r\n"
           "       DAB.PESO_MAXIMO_CONTRA_MARCA QUANTIDADE_MAXIMA_PESO,\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.INVOICE INV\r\n"
           "         WHERE INV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) QTD_INVOICE,\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.INVOICE INV, QUELM_VEN.CONTAINER CNT\r\n"
           "         WHERE CNT.ID_INVOICE = INV.ID_INVOICE\r\n"
           "           AND INV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) CONTAINER,\r\n"
           "       EMP.RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO,\r\n"
           "       EMP.NOME_FANTASIA,\r\n"
           "       DECODE(O.DATA_CONCLUSAO_EXPEDICAO, NULL, NULL,\r\n"
           "              O.USUARIO_CONCLUSAO_EXPEDICAO || ' - ' ||\r\n"
           "              TO_CHAR(O.DATA_CONCLUSAO_EXPEDICAO, 'DD/MM/YYYY HH24:MI:SS')) FECHAMENTO,\r\n"
           "       PRF.NUMERO_PROFORMA,\r\n"
           "       PRF.CUSTOMERS_NUMBER,\r\n"
           "       NVL(PRF.IMPORTADOR, EPF.NOME) IMPORTADOR_PROFORMA,\r\n"
           "       SUBSTR(QUELM_VEN.PRODUTOS_ORDEM_VENDA(O.ID_ORDEM_VENDA), 1, 500) DESCRICAO_PRODUTO,\r\n"
           "       IDI.DESCRICAO DESCRICAO_IDIOMA,\r\n"
           "       PE.UTILIZA_INTEGRACAO_ZOZU,\r\n"
           "       (SELECT DECODE(Z.STATUS_INTEGRACAO, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO')\r\n"
           "          FROM QUELM_VEN.INTEGRACAO_ZOZU Z\r\n"
           "         WHERE Z.ID_INTEGRACAO_ZOZU =\r\n"
           "               (SELECT MIN(Z1.ID_INTEGRACAO_ZOZU)\r\n"
           "                  FROM QUELM_VEN.INTEGRACAO_ZOZU Z1\r\n"
           "                 WHERE Z1.CODIGO_EMPRESA = O.CODIGO_EMPRESA\r\n"
           "                   AND Z1.TABELA = 'ORDEM_VENDA'\r\n"
           "                   AND Z1.CHAVE = O.ID_ORDEM_VENDA\r\n"
           "                   AND Z1.DATA_TRANSACAO =\r\n"
           "                       (SELECT MAX(Z2.DATA_TRANSACAO)\r\n"
           "                          FROM QUELM_VEN.INTEGRACAO_ZOZU Z2\r\n"
           "                         WHERE Z2.CODIGO_EMPRESA = O.CODIGO_EMPRESA\r\n"
           "                           AND Z2.TABELA = 'ORDEM_VENDA'\r\n"
           "                           AND Z2.CHAVE = O.ID_ORDEM_VENDA))) STATUS_INTEGRACAO,\r\n"
           "       ECO.NOME NOME_COMPRADOR\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA O,\r\n"
           "       QUELM.CONFIG_QUELM CFG,\r\n"
           "       QUELM_FIN.INDICE MNA,\r\n"
           "       QUELM_FIS.EMPRESA EMP,\r\n"
           "       QUELM_VEN.PARAMETRO_EXPORTACAO PE,\r\n" +
           OrderDescriptionTables() + ",\r\n"
           "       QUELM_VEN.PROFORMA PRF,\r\n"
           "       QUELM_VEN.ENTIDADE EPF,\r\n"
           "       QUELM_PCP.IDIOMA IDI,\r\n"
           "       QUELM_VEN.ENTIDADE ECO\r\n"
           " WHERE MNA.CODIGO_INDICE = CFG.MOEDA_NACIONAL\r\n"
           "   AND EMP.CODIGO_EMPRESA = O.CODIGO_EMPRESA\r\n"
           "   AND PE.CODIGO_EMPRESA = O.CODIGO_EMPRESA\r\n" +
           OrderDescriptionJoins() +
           "   AND O.ID_PROFORMA = PRF.ID_PROFORMA (+)\r\n"
           "   AND PRF.CODIGO_ENTIDADE = EPF.ID_ENTIDADE (+)\r\n"
           "   AND O.ID_IDIOMA = IDI.ID_IDIOMA (+)\r\n"
           "   AND O.CODIGO_COMPRADOR = ECO.ID_ENTIDADE (+)\r\n"
           "   AND O.CODIGO_EMPRESA = :codigo_empresa\r\n"
           "   AND DECODE(:CHAVE, 0, O.ID_ORDEM_VENDA, :CHAVE) = O.ID_ORDEM_VENDA\r\n"
           "   AND O.CATEGORIA = :CATEGORIA\r\n"
           // The period holds whole days: a creation at any time of the
           // last day belongs to it.
           "   AND O.DATA_CRIACAO >= :DATA_INI\r\n"
           "   AND O.DATA_CRIACAO < :DATA_FIM + 1\r\n"
           "   AND (((:Situacao = 'AB')OR(:Situacao = 'F')) OR ((:Situacao = 'A') AND (o.data_conclusao_expedicao IS NULL)))\r\n"
           "   AND (((:Situacao = 'AB')OR(:Situacao = 'A')) OR ((:Situacao = 'F') AND (o.data_conclusao_expedicao IS NOT NULL)))\r\n"
           " ORDER BY O.id_ordem_venda DESC\r\n"
           ")\r\n"
           "/* Clausula WHERE */\r\n"
           "/* Clausula ORDER BY */\r\n";
}

// Names and values come from two passes over the same list, so the n-th parameter always meets the
// n-th column. The statement draws no key itself: ID_ORDEM_VENDA must already have its value when
// it runs.
std::string OrderInsertSql() {
    return "INSERT INTO QUELM_VEN.ORDEM_VENDA /*PRG #7314*/\r\n(" + JoinedColumns("", ", ") + ")\r\nVALUES\r\n(" +
           JoinedColumns(":", ", ") + ")";
}

// Sets all listed columns, changed or not, so every parameter must carry the row's full value; a
// text cut short on reading would be stored cut short. The id is among the columns set, which is
// why the WHERE looks for the old id: a row whose id changes is still found.
std::string OrderModifySql() {
    std::string sets;
    bool first = true;
    for (const std::string& column : OrderStoredColumns()) {
        // The separator goes before each item except the first, so no comma is left in front of
        // WHERE.
        if (!first) sets += ",\r\n";
        sets += "       " + column + " = :" + column;
        first = false;
    }
    return "UPDATE QUELM_VEN.ORDEM_VENDA /*PRG #7314*/\r\n   SET\r\n" + sets +
           "\r\n WHERE ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA";
}

// Finds the row by its old id, as the update does, and touches ORDEM_VENDA alone.
std::string OrderDeleteSql() {
    return "DELETE FROM QUELM_VEN.ORDEM_VENDA /*PRG #7314*/\r\n WHERE ID_ORDEM_VENDA = :OLD_ID_ORDEM_VENDA";
}

// The '09' format keeps a blank for the sign, so company 1 shows as "( 01) NAME". The ORDER BY
// takes the output column of that name, not the table's, so the list runs by company code first.
// The plain name is returned again as desc_empresa_faturamento for use without the code. The
// permission function is asked for each company, and only a result of 1 lets it through.
std::string CompaniesSql() {
    return "select codigo_empresa,\r\n"
           "       uf,\r\n"
           "       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,\r\n"
           "       razao_social desc_empresa_faturamento,\r\n"
           "       nome_fantasia\r\n"
           "  from quelm_fis.empresa\r\n"
           " where quelm.permissao_empresa(empresa.codigo_empresa) = 1\r\n"
           " order by razao_social";
}

// Follows the same path as CIFRA_MOEDA_NACIONAL in OrderListSql, from the configuration's currency
// code to its INDICE row. If the code is NULL or has no such row, the result is empty.
std::string NationalCurrencySymbolSql() {
    return "select I.cifra from quelm_fin.indice I, quelm.config_quelm C\r\n"
           " where I.codigo_indice = C.moeda_nacional ";
}

// The DECODE guards the append: in Oracle NULL || ';0' is ';0', so a company without a mask would
// otherwise get a mask made of the suffix alone. A mask '99/999' comes back as '99/999;0'. The
// other mask is returned as stored.
std::string OrderMasksSql() {
    return "SELECT MASCARA_REFERENCIA_FRIGORIFICO,\r\n"
           "       DECODE(mascara_contrato_cambio,null,'',mascara_contrato_cambio||';0') MASCARA_CONTRATO_CAMBIO\r\n"
           "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

}  // namespace quelm::export_order
