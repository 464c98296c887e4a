// The source statements of TF_OrdemVendaLocalizaInvoice.
#include "export_order/advanced_search_statements.h"

#include "export_order/order_list_statements.h"

namespace quelm::export_order {

namespace {

// The company and the situation of the order list's filter, over the order O.
const char* const kListFilter =
    "   AND O.CODIGO_EMPRESA = :codigo_empresa\r\n"
    "   AND (((:situacao = 'AB')OR(:situacao = 'F')) OR ((:situacao = 'A') AND (O.DATA_CONCLUSAO_EXPEDICAO IS NULL)))\r\n"
    "   AND (((:situacao = 'AB')OR(:situacao = 'A')) OR ((:situacao = 'F') AND (O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL)))\r\n";

}  // namespace

// These are the names under which the three statements return their keys, so they must match the
// unaliased columns there and the names ReadRow looks up. A result holds just the keys of its own
// level: an order row has the first, an invoice row the first two, a container row all three, and
// ReadRow turns an absent one into null. Because the grid leaves these columns out, each statement
// selects the order number a second time as "N° OV", which keeps it visible and searchable.
const std::vector<std::string>& AdvancedSearchKeyColumns() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const std::vector<std::string> keys{"ID_ORDEM_VENDA", "ID_INVOICE", "ID_CONTAINER"};
    return keys;
}

// Gives a row per order and linked proforma: an order with two proformas appears twice with the
// same key, and one with none appears once with an empty number. The parameters codigo_empresa and
// situacao must be bound before opening. With situacao 'A', the filter's first situation line
// demands an empty DATA_CONCLUSAO_EXPEDICAO and the second passes by itself; 'F' works the other
// way round, 'AB' passes both, and any other value or null returns no rows.
std::string AdvancedSearchOrdersSql() {
    // The std::string in front makes each + a string concatenation, since two plain literals
    // cannot be added. Aliases this FROM does not declare, such as CLI, PAI or BCP, have to come
    // from OrderDescriptionTables(), with their conditions in OrderDescriptionJoins(). kListFilter
    // starts with AND and reads O, so it must follow an existing WHERE condition. The two counts
    // are subqueries so that they neither multiply the rows nor drop an order without invoices:
    // two invoices with 3 and 1 containers give 2 and 4, no invoice gives 0 and 0.
    return std::string("SELECT /*PRG #8048*/\r\n") +
           "       O.ID_ORDEM_VENDA,\r\n"
           "       O.ID_ORDEM_VENDA \"N° OV\",\r\n"
           "       PRF.NUMERO_PROFORMA \"N°. Proforma\",\r\n"
           "       O.NUMERO_REFERENCIA_FRIGORIFICO \"N° Ref. Frigorifico\",\r\n"
           "       O.NUMERO_REFERENCIA_CLIENTE \"N° Ref. Importador\",\r\n"
           "       O.SHIPPING_MARKS \"Shipping Marks\",\r\n"
           "       O.CODIGO_BANCO \"Cód Banco OV\",\r\n"
           "       O.DADOS_BANCO \"Dados Bancários OV\",\r\n"
           "       O.BANCO_EXTERIOR \"Dados Bancários Ext\",\r\n"
           "       O.ID_DESTINO_ABATE \"Cód. Destino Abate\",\r\n"
           "       O.CODIGO_EMPRESA \"Cód. Empresa OV\",\r\n"
           "       CLI.RAZAO_SOCIAL \"Razão Social Importador\",\r\n"
           "       CON.RAZAO_SOCIAL \"Razão Social Consignatário\",\r\n"
           "       NTF.RAZAO_SOCIAL \"Razão Social Notificado\",\r\n"
           "       PAI.CODIGO_PAIS \"Código Pais\",\r\n"
           "       PAI.DESCRICAO \"Descricao Pais\",\r\n"
           "       POR.DESCRICAO \"Descrição Porto\",\r\n"
           "       INC.CODIGO_INCOTERMS \"Cód. Incoterms\",\r\n"
           "       INC.DESCRICAO \"Descrição Incoterms\",\r\n"
           "       FPG.CODIGO_FORMA_PAGAMENTO \"Cód. Forma Pagto\",\r\n"
           "       FPG.DESCRICAO \"Descrição Forma Pagto\",\r\n"
           "       MOE.DESCRICAO \"Descrição Moeda\",\r\n"
           "       REP.RAZAO_SOCIAL \"Razão Social Agente\",\r\n"
           "       DES.RAZAO_SOCIAL \"Razão Social Despachante\",\r\n" +
           "       " + ConsigneeTypeText() + " \"Tipo Consignatário\",\r\n"
           "       " + CommissionTypeText() + " \"Tipo Comissão\",\r\n"
           "       BAN.NOME \"Nome Banco OV\",\r\n"
           "       CCP.NUMERO_CONTRATO \"Número Contrato Preferência\",\r\n"
           "       CCP.CODIGO_BANCO \"Cód. Banco Preferência\",\r\n"
           "       BCP.NOME \"Nome Banco Preferência\",\r\n"
           "       DAB.DESCRICAO \"Descrição Destino Abate\",\r\n"
           "       DAB.SIGLA \"Sigla Destino Abate\",\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.INVOICE INV\r\n"
           "         WHERE INV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) \"Qtd Invoices\",\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.INVOICE INV, QUELM_VEN.CONTAINER CNT\r\n"
           "         WHERE CNT.ID_INVOICE = INV.ID_INVOICE\r\n"
           "           AND INV.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA) \"Qtd Container\",\r\n"
           "       EMP.RAZAO_SOCIAL \"Razão Social Empresa OV\"\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA O,\r\n"
           "       QUELM_VEN.ORDEM_VENDA_PROFORMA OVP,\r\n"
           "       QUELM_VEN.PROFORMA PRF,\r\n"
           "       QUELM_FIS.EMPRESA EMP,\r\n" +
           OrderDescriptionTables() + "\r\n"
           " WHERE O.ID_ORDEM_VENDA = OVP.ID_ORDEM_VENDA (+)\r\n"
           "   AND OVP.ID_PROFORMA = PRF.ID_PROFORMA (+)\r\n"
           "   AND O.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA (+)\r\n" +
           OrderDescriptionJoins() +
           kListFilter +
           " ORDER BY PRF.NUMERO_PROFORMA, O.ID_ORDEM_VENDA";
}

// Gives a row per invoice and proforma linked through PROFORMA_INVOICE, which is the invoice's own
// link and not the order's, so an invoice with two proformas appears twice. The order is joined
// without (+) because the filter tests its company and conclusion date. ID_ORDEM_VENDA has to stay
// in the result even though the invoice has its own key: the opening code first moves the order
// list to that order and opens nothing when it is null.
std::string AdvancedSearchInvoicesSql() {
    // ReadRow finds the company by the exact alias "Cód. Empresa OV", here and in the other two
    // statements; under another name it would read null and the export parameters would be loaded
    // for no company. The transport mode has no default in its DECODE, so a code other than M, A
    // or R shows as empty. The (+) marks keep invoices whose carrier, ports, billing company or
    // forwarder is not filled in. PORTO is joined twice, as PO for the origin and PD for the
    // destination.
    return std::string("SELECT /*PRG #8048*/\r\n") +
           "       I.ID_ORDEM_VENDA,\r\n"
           "       I.ID_INVOICE,\r\n"
           "       I.ID_ORDEM_VENDA \"N° OV\",\r\n"
           "       PRF.NUMERO_PROFORMA \"Nº Proforma\",\r\n"
           "       O.CODIGO_EMPRESA \"Cód. Empresa OV\",\r\n"
           "       I.NUMERO_INVOICE \"N° Invoice\",\r\n"
           "       I.NUMERO_RESERVA \"N° Reserva\",\r\n"
           "       DECODE(I.MODO_TRANSPORTE, 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário') \"Modo de Transporte\",\r\n"
           "       I.ID_COMPANHIA_TRANSPORTE \"Cód. Companhia\",\r\n"
           "       CT.DESCRICAO \"Descrição Companhia Transp.\",\r\n"
           "       I.PORTO_ORIGEM \"Cód. Porto Origem\",\r\n"
           "       PO.DESCRICAO \"Descrição Porto Origem\",\r\n"
           "       I.PORTO_DESTINO \"Cód. Porto Destino\",\r\n"
           "       PD.DESCRICAO \"Descrição Porto Destino\",\r\n"
           "       I.CODIGO_EMPRESA_FATURAMENTO \"Empresa Faturamento\",\r\n"
           "       EF.RAZAO_SOCIAL \"Razão Social Emp. Faturamento\",\r\n"
           "       I.NOME_NAVIO \"Nome Navio\",\r\n"
           "       I.DEAD_LINE_CARGA \"Data Dead Line Carga\",\r\n"
           "       I.DATA_BL \"Data BL\",\r\n"
           "       I.DATA_EXPECTATIVA_SAIDA \"Data Expectativa Saída\",\r\n"
           "       I.DATA_EXPECTATIVA_CHEGADA \"Data Expectativa Chegada\",\r\n"
           "       I.DATA_SD \"Data SD\",\r\n"
           "       I.DATA_AVERBACAO_SD \"Data Averbação SD\",\r\n"
           "       I.NUMERO_BL \"N° BL\",\r\n"
           "       I.NUMERO_SD \"N° SD\",\r\n"
           "       I.NUMERO_RE \"N° RE\",\r\n"
           "       I.CODIGO_DESPACHANTE \"Despachante\",\r\n"
           "       DES.RAZAO_SOCIAL \"Razão Social Despachante\"\r\n"
           "  FROM QUELM_VEN.INVOICE I,\r\n"
           "       QUELM_VEN.ORDEM_VENDA O,\r\n"
           "       QUELM_VEN.PROFORMA_INVOICE PI,\r\n"
           "       QUELM_VEN.PROFORMA PRF,\r\n"
           "       QUELM_VEN.COMPANHIA_TRANSPORTE CT,\r\n"
           "       QUELM_VEN.PORTO PO,\r\n"
           "       QUELM_VEN.PORTO PD,\r\n"
           "       QUELM_FIS.EMPRESA EF,\r\n"
           "       QUELM_MAT.FORNECEDOR DES\r\n"
           " WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA\r\n"
           "   AND I.ID_INVOICE = PI.ID_INVOICE (+)\r\n"
           "   AND PI.ID_PROFORMA = PRF.ID_PROFORMA (+)\r\n"
           "   AND I.ID_COMPANHIA_TRANSPORTE = CT.ID_COMPANHIA_TRANSPORTE (+)\r\n"
           "   AND I.PORTO_ORIGEM = PO.SEQUENCIAL_PORTO (+)\r\n"
           "   AND I.PORTO_DESTINO = PD.SEQUENCIAL_PORTO (+)\r\n"
           "   AND I.CODIGO_EMPRESA_FATURAMENTO = EF.CODIGO_EMPRESA (+)\r\n"
           "   AND I.CODIGO_DESPACHANTE = DES.CODIGO_FORNECEDOR (+)\r\n" +
           kListFilter +
           " ORDER BY I.ID_ORDEM_VENDA, I.ID_INVOICE";
}

// Starts from the containers and reaches the order through the invoice, both without (+), so a
// container with no invoice is not listed. All three keys are returned, which lets the same row
// open the order, the invoice or the container. The driver is found along a chain from sales order
// to ROMANEIO to employee; each link needs its (+), as one plain join there would drop the
// containers that have no sales order yet.
std::string AdvancedSearchContainersSql() {
    // SD and RE numbers come from the container only when SD_RE_DIFERENTE_INVOICE is 1; for 0 or
    // null the invoice's are shown, even if the container has its own. In "Valor Câmbio" the NVL
    // covers just the index branch, so a negotiated container without a rate shows empty and not
    // 0. The inner NVL on SITUACAO keeps notes with a null status, which a bare comparison with
    // 'C' would discard. "Tipo Estufagem" reads 'Terceirizado' for everything but 'L', null
    // included.
    return std::string("SELECT /*PRG #8048*/\r\n") +
           "       C.ID_CONTAINER,\r\n"
           "       I.ID_ORDEM_VENDA,\r\n"
           "       I.ID_INVOICE,\r\n"
           "       I.ID_ORDEM_VENDA \"N° OV\",\r\n"
           "       PRF.NUMERO_PROFORMA \"N° Proforma\",\r\n"
           "       O.CODIGO_EMPRESA \"Cód. Empresa OV\",\r\n"
           "       C.NUMERO_CONTAINER \"N° Container\",\r\n"
           "       C.DATA_CARREGAMENTO \"Data Estufagem\",\r\n"
           "       C.DATA_SAIDA_ARMAZEM \"Data Saída Armazém\",\r\n"
           "       C.SEQUENCIAL_TRANSPORTADORA \"Cód. Transportadora\",\r\n"
           "       C.PLACA_VEICULO \"Placa Veículo\",\r\n"
           "       C.LACRE \"N° Lacre\",\r\n"
           "       C.LACRE_SIF \"N° Lacre Sif\",\r\n"
           "       DECODE(C.SD_RE_DIFERENTE_INVOICE, 1, C.NUMERO_SD, I.NUMERO_SD) \"N° SD\",\r\n"
           "       DECODE(C.SD_RE_DIFERENTE_INVOICE, 1, C.NUMERO_RE, I.NUMERO_RE) \"N° RE\",\r\n"
           "       DECODE(C.CAMBIO, 'N', 'Negociado', 'M', 'Movimentação Índice') \"Tipo Câmbio\",\r\n"
           // The negotiated rate, or the order currency's index on the day
           // the container's sales order was billed (0 while it is not).
           "       DECODE(C.CAMBIO, 'N', C.VALOR_TAXA_CAMBIO,\r\n"
           "              NVL(QUELM_FIN.VALOR_INDICE(O.CODIGO_MOEDA,\r\n"
           "                                         (SELECT MIN(NF.DATA_EMISSAO) FROM QUELM_MAT.NOTA_SAIDA NF\r\n"
           "                                           WHERE NF.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\r\n"
           "                                             AND NVL(NF.SITUACAO, 'G') <> 'C')), 0)) \"Valor Câmbio\",\r\n"
           "       C.NUMERO_RIEX \"N° RIEX\",\r\n"
           "       C.VALOR_FRETE \"Valor Frete Primário\",\r\n"
           "       C.FRETE_COMPANHIA \"Valor Frete Companhia\",\r\n"
           "       SUBSTR(QUELM_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100) \"N° NF Faturamento\",\r\n"
           "       AE.NOME \"Descrição Armazém\",\r\n"
           "       NR.NOTA_SAIDA \"N° NF Remessa\",\r\n"
           "       T.RAZAO_SOCIAL \"Razão Social Transportadora\",\r\n"
           "       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'Terceirizado') \"Tipo Estufagem\",\r\n"
           "       M.NOME \"Motorista\"\r\n"
           "  FROM QUELM_VEN.CONTAINER C,\r\n"
           "       QUELM_VEN.INVOICE I,\r\n"
           "       QUELM_VEN.ORDEM_VENDA O,\r\n"
           "       QUELM_VEN.PROFORMA_INVOICE PI,\r\n"
           "       QUELM_VEN.PROFORMA PRF,\r\n"
           "       QUELM_VEN.TRANSPORTADORA T,\r\n"
           "       QUELM_VEN.ARMAZEM_EXPORTACAO AE,\r\n"
           "       QUELM_MAT.NOTA_SAIDA NR,\r\n"
           "       QUELM_VEN.PEDIDO PD,\r\n"
           "       QUELM_VEN.ROMANEIO R,\r\n"
           "       QUELM_RH.FUNCIONARIO M\r\n"
           " WHERE C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA\r\n"
           "   AND I.ID_INVOICE = PI.ID_INVOICE (+)\r\n"
           "   AND PI.ID_PROFORMA = PRF.ID_PROFORMA (+)\r\n"
           "   AND C.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)\r\n"
           "   AND C.ID_ARMAZEM_EXPORTACAO = AE.ID_ARMAZEM_EXPORTACAO (+)\r\n"
           "   AND C.SEQUENCIAL_NOTA_REMESSA = NR.SEQUENCIAL_NOTA_SAIDA (+)\r\n"
           "   AND C.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO (+)\r\n"
           "   AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO (+)\r\n"
           "   AND R.CODIGO_MOTORISTA = M.CODIGO_FUNCIONARIO (+)\r\n" +
           kListFilter +
           " ORDER BY I.ID_ORDEM_VENDA, I.ID_INVOICE, C.ID_CONTAINER";
}

}  // namespace quelm::export_order
