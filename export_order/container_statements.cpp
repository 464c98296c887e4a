#include "export_order/container_statements.h"

#include "export_order/invoice_statements.h"
#include "foundation/container_product_statements.h"

namespace quelm::export_order {

namespace {

// A shipped figure of a product row: for a row of the sales order's company
// the stored value less what other companies shipped of the same product in
// the same container; other rows as stored.
std::string NetShipped(const std::string& column) {
    return "DECODE(CP.CODIGO_EMPRESA, PD.CODIGO_EMPRESA,\r\n"
           "              CP." + column + " - NVL((SELECT SUM(T." + column + ")\r\n"
           "                                   FROM QUELM_VEN.CONTAINER_PRODUTO T\r\n"
           "                                  WHERE T.ID_CONTAINER = CP.ID_CONTAINER\r\n"
           "                                    AND T.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO\r\n"
           "                                    AND T.CODIGO_EMPRESA <> CP.CODIGO_EMPRESA), 0),\r\n"
           "              CP." + column + ") " + column;
}

// A product row's total at price: the stored shipped weight (weight rows)
// or quantity, the ordered quantity when none was shipped, rounded to 2.
std::string RowTotal(const std::string& price, const std::string& alias) {
    return "ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', CP.PESO_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE) * (" +
           price + "), 2) " + alias;
}

// A shipped figure as it is stored: for a row of the sales order's company
// the figure shown (net) plus what the container's other companies shipped
// of the same product; other rows as shown. The inverse of NetShipped.
std::string GrossShipped(const std::string& column) {
    return ":" + column + " + DECODE(:CODIGO_EMPRESA,\r\n"
           "              (SELECT PD.CODIGO_EMPRESA FROM QUELM_VEN.CONTAINER C, QUELM_VEN.PEDIDO PD\r\n"
           "                WHERE C.ID_CONTAINER = :ID_CONTAINER AND PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO),\r\n"
           "              NVL((SELECT SUM(T." + column + ") FROM QUELM_VEN.CONTAINER_PRODUTO T\r\n"
           "                    WHERE T.ID_CONTAINER = :ID_CONTAINER\r\n"
           "                      AND T.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
           "                      AND T.CODIGO_EMPRESA <> :CODIGO_EMPRESA), 0),\r\n"
           "              0)";
}

const char* kProductColumns =
    "ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB,\r\n"
    "   VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO,\r\n"
    "   DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA,\r\n"
    "   PESO_BRUTO_EXPEDIDO";

const char* kProductKey =
    " WHERE ID_CONTAINER = :OLD_ID_CONTAINER\r\n"
    "   AND CODIGO_EMPRESA = :OLD_CODIGO_EMPRESA\r\n"
    "   AND SEQUENCIAL_PRODUTO = :OLD_SEQUENCIAL_PRODUTO";

}  // namespace

std::string ContainerListSql() {
    return "SELECT /*PROG# 7313*/ C.ID_CONTAINER, C.ID_INVOICE, C.NUMERO_CONTAINER, C.DATA_CARREGAMENTO, C.LACRE,\r\n"
           "       C.LACRE_SIF, C.NUMERO_SD, C.NUMERO_RE, C.DATA_TAXA_CAMBIO, C.VALOR_TAXA_CAMBIO, C.VALOR_PREVISTO,\r\n"
           "       C.DATA_PREVISTA, C.VALOR_ADIANTAMENTO, C.DATA_ADIANTAMENTO, C.SEQUENCIAL_TITULO_ADIANTAMENTO,\r\n"
           "       C.SEQUENCIAL_PEDIDO, C.DATA_LIBERACAO_EXPEDICAO, C.USUARIO_LIBERACAO_EXPEDICAO,\r\n"
           "       C.OBSERVACAO_EXPEDICAO, C.VALOR_FRETE, C.TIPO_ESTUFAGEM, C.ID_ARMAZEM_EXPORTACAO,\r\n"
           "       C.SEQUENCIAL_NOTA_REMESSA, C.SEQUENCIAL_TRANSPORTADORA, C.PLACA_VEICULO,\r\n"
           "       C.CERTIFICADO_SANITARIO1, C.CERTIFICADO_SANITARIO2, C.CERTIFICADO_SANITARIO3,\r\n"
           "       C.CERTIFICADO_SANITARIO4, C.NUMERO_RIEX, C.SD_RE_DIFERENTE_INVOICE, C.DATA_SAIDA_ARMAZEM, C.CAMBIO,\r\n"
           "       C.FRETE_COMPANHIA, C.TITULO_PAGAR_FRETE, C.SITUACAO, C.MARCA, C.DATA_ABATE, C.DATA_PRODUCAO,\r\n"
           "       C.DATA_VALIDADE, C.DATA_ABATE_FINAL, C.DATA_PRODUCAO_FINAL, C.DATA_VALIDADE_FINAL, C.VALOR_SEGURO,\r\n"
           "       NVL(C.DESTACA_FRETE_SEGURO_NOTA, 0) DESTACA_FRETE_SEGURO_NOTA, C.FATURAMENTO_ANTECIPADO,\r\n"
           "       C.EXPORTACAO_INDIRETA, C.CODIGO_FORNECEDOR_IND,\r\n"
           "       TA.DATA_BAIXA DATA_FECHAMENTO,\r\n"
           "       QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(TA.SEQUENCIAL_TITULO_PAGAR) VALOR_FECHAMENTO,\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.ITEM_PEDIDO IP, QUELM_VEN.ITEM_PEDIDO_LOTE L\r\n"
           "         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\r\n"
           "           AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO) INICIOU_EXPEDICAO,\r\n"
           "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,\r\n"
           "              SUBSTR(QUELM_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,\r\n"
           "       AE.NOME DESCRICAO_ARMAZEM,\r\n"
           "       NR.NOTA_SAIDA,\r\n"
           "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\r\n"
           "       DECODE(C.TIPO_ESTUFAGEM, 'L', 'Local', 'T', 'Armazem', 'Ambos') DESC_TIPO_ESTUFAGEM,\r\n"
           "       R.PLACA_VEICULO PLACA_VEICULO_CONTAINER,\r\n"
           "       TR.RAZAO_SOCIAL RAZAO_TRANSPORTADORA_CONTAINER,\r\n"
           "       M.NOME MOTORISTA,\r\n"
           "       R.PLACA_CARRETA,\r\n"
           "       I.MODO_TRANSPORTE,\r\n"
           "       TF.NUMERO_TITULO,\r\n"
           "       TF.DATA_VENCIMENTO,\r\n"
           "       DECODE(C.SITUACAO, 'F', 'Faturado', 'C', 'Cancelado', 'D', 'Devolvido', 'Aberto')"
           " DESCRICAO_SITUACAO,\r\n"
           "       FI.RAZAO_SOCIAL RAZAO_FORNECEDOR_IND,\r\n"
           "       (SELECT MIN(BR.SEQUENCIAL_PEDIDO)\r\n"
           "          FROM QUELM_VEN.BOLETIM_OCORRENCIA_DEV B, QUELM_VEN.BOLETIM_PEDIDO_REFATURADO BR\r\n"
           "         WHERE B.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\r\n"
           "           AND BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV) PEDIDO_REFATURAMENTO,\r\n"
           "       (SELECT MIN(NF.NOTA_SAIDA) FROM QUELM_MAT.NOTA_SAIDA NF\r\n"
           "         WHERE NVL(NF.SITUACAO, ' ') <> 'C'\r\n"
           "           AND NF.SEQUENCIAL_PEDIDO =\r\n"
           "               (SELECT MIN(BR.SEQUENCIAL_PEDIDO)\r\n"
           "                  FROM QUELM_VEN.BOLETIM_OCORRENCIA_DEV B, QUELM_VEN.BOLETIM_PEDIDO_REFATURADO BR\r\n"
           "                 WHERE B.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\r\n"
           "                   AND BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV)) NOTA_REFATURAMENTO\r\n"
           "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I, QUELM_FIN.TITULO_PAGAR TA,\r\n"
           "       QUELM_VEN.ARMAZEM_EXPORTACAO AE, QUELM_MAT.NOTA_SAIDA NR, QUELM_VEN.TRANSPORTADORA T,\r\n"
           "       QUELM_VEN.PEDIDO PD, QUELM_VEN.ROMANEIO R, QUELM_VEN.TRANSPORTADORA TR, QUELM_RH.FUNCIONARIO M,\r\n"
           "       QUELM_FIN.TITULO_PAGAR TF, QUELM_MAT.FORNECEDOR FI\r\n"
           " WHERE C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND C.SEQUENCIAL_TITULO_ADIANTAMENTO = TA.SEQUENCIAL_TITULO_PAGAR (+)\r\n"
           "   AND C.ID_ARMAZEM_EXPORTACAO = AE.ID_ARMAZEM_EXPORTACAO (+)\r\n"
           "   AND C.SEQUENCIAL_NOTA_REMESSA = NR.SEQUENCIAL_NOTA_SAIDA (+)\r\n"
           "   AND C.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)\r\n"
           "   AND C.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO (+)\r\n"
           "   AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO (+)\r\n"
           "   AND R.SEQUENCIAL_TRANSPORTADORA = TR.SEQUENCIAL_TRANSPORTADORA (+)\r\n"
           "   AND R.CODIGO_MOTORISTA = M.CODIGO_FUNCIONARIO (+)\r\n"
           "   AND C.TITULO_PAGAR_FRETE = TF.SEQUENCIAL_TITULO_PAGAR (+)\r\n"
           "   AND C.CODIGO_FORNECEDOR_IND = FI.CODIGO_FORNECEDOR (+)\r\n"
           " ORDER BY C.ID_INVOICE, C.ID_CONTAINER";
}

std::string ContainerProductListSql() {
    return "SELECT /*PROG# 7313*/ CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA,\r\n"
           "       CP.SEQUENCIA_EMBARQUE, CP.SEQUENCIAL_PRODUTO, CP.TIPO_UNIDADE, CP.QUANTIDADE, CP.VALOR,\r\n"
           "       CP.SEQUENCIAL_ITEM_PEDIDO, CP.VALOR_UNITARIO_FOB, CP.VALOR_FRETE,\r\n"
           "       CP.PERMITE_CARREGAR_PRODUCAO_DIA, CP.DESATIVAR_CONTRATO, CP.DESATIVAR_TOLERANCIA_EXPEDICAO,\r\n"
           "       CP.VALOR_DESCONTO_TRANSFERENCIA, I.ID_ORDEM_VENDA,\r\n"
           "       DECODE(CP.CODIGO_EMPRESA, PD.CODIGO_EMPRESA, 'FATURAMENTO', 'TRANSFERENCIA') TIPO_EXPEDICAO,\r\n"
           "       " + NetShipped("QUANTIDADE_EXPEDIDO") + ",\r\n"
           "       " + NetShipped("PESO_EXPEDIDO") + ",\r\n"
           "       " + NetShipped("PESO_BRUTO_EXPEDIDO") + ",\r\n"
           "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,\r\n"
           "       DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\r\n"
           "       DECODE((SELECT COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER CE\r\n"
           "                WHERE CE.ID_CONTAINER = CP.ID_CONTAINER\r\n"
           "                  AND CE.CODIGO_EMPRESA = CP.CODIGO_EMPRESA\r\n"
           "                  AND CE.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO), 0, 'Não', 'Sim') CRITERIOS,\r\n"
           "       " + RowTotal("CP.VALOR", "VALOR_TOTAL") + ",\r\n"
           "       " + RowTotal("CP.VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB") + ",\r\n"
           "       " + RowTotal("CP.VALOR - NVL(CP.VALOR_DESCONTO_TRANSFERENCIA, 0)", "VALOR_TOTAL_TRANSFERENCIA") +
           ",\r\n"
           "       " +
           RowTotal("CP.VALOR_UNITARIO_FOB - NVL(CP.VALOR_DESCONTO_TRANSFERENCIA, 0)",
                    "VALOR_TOTAL_FOB_TRANSFERENCIA") +
           "\r\n"
           "  FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I, QUELM_VEN.PEDIDO PD,\r\n"
           "       QUELM_VEN.PRODUTO P\r\n"
           " WHERE CP.ID_CONTAINER = C.ID_CONTAINER\r\n"
           "   AND C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND C.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\r\n"
           "   AND P.SEQUENCIAL_PRODUTO = CP.SEQUENCIAL_PRODUTO\r\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           " ORDER BY CP.ID_CONTAINER, CP.SEQUENCIA_EMBARQUE, CP.CODIGO_EMPRESA";
}

std::string ContainerProductCountSql() {
    return "SELECT /*PROG# 7313*/ COUNT(1) QUANTIDADE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER = :ID_CONTAINER";
}

std::string ContainerCriteriaExistSql() {
    return "SELECT 1 FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE ID_CONTAINER = :ID_CONTAINER";
}

std::string InvoiceTotalsSql() {
    return "SELECT /*PROG# 7313*/ " + InvoiceSaleValueSql(":id_invoice") + " VALOR_TOTAL,\r\n"
           "       " + InvoiceOutputNotesValueSql(":id_invoice") + " VALOR_TOTAL_NF,\r\n"
           "       " + InvoiceFreightSql(":id_invoice", ":utiliza_valor_base_fob") + " VALOR_FRETE\r\n"
           "  FROM DUAL";
}

std::string RemittanceNoteItemsSql() {
    return "SELECT /*PROG# 7313*/ RA.CODIGO_EMPRESA_ARMAZENAGEM, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO,\r\n"
           "       I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO, P.CODIGO_PRODUTO, P.DESCRICAO,\r\n"
           "       OI.VALOR_UNITARIO_FOB, OI.VALOR_FRETE, OI.VALOR_UNITARIO, RI.QUANTIDADE QUANTIDADE_REMESSA\r\n"
           "  FROM QUELM_VEN.REMESSA_ARMAZENAGEM RA, QUELM_VEN.REMESSA_ARMAZENAGEM_ITEM RI, QUELM_MAT.NOTA_SAIDA N,\r\n"
           "       QUELM_VEN.ITEM_SAIDA_PRODUTO I, QUELM_VEN.PRODUTO P, QUELM_VEN.ORDEM_VENDA_ITEM OI\r\n"
           " WHERE RA.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND RA.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\r\n"
           "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\r\n"
           "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\r\n"
           "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\r\n"
           "   AND OI.ID_ORDEM_VENDA = RA.ID_ORDEM_VENDA\r\n"
           "   AND OI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\r\n"
           "   AND RA.ID_REMESSA_ARMAZENAGEM = RI.ID_REMESSA_ARMAZENAGEM (+)\r\n"
           "   AND I.SEQUENCIAL_PRODUTO = RI.SEQUENCIAL_PRODUTO (+)\r\n"
           " ORDER BY I.ID_ITEM_SAIDA_PRODUTO";
}

std::string FreightApportionmentSql() { return foundation::FreightApportionmentSql(); }

std::string ContainerProductInsertSql() {
    return std::string("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO /*PROG# 7313*/\r\n  (") + kProductColumns +
           ")\r\nVALUES\r\n  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE,\r\n"
           "   :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE,\r\n"
           "   " + GrossShipped("QUANTIDADE_EXPEDIDO") + ",\r\n"
           "   " + GrossShipped("PESO_EXPEDIDO") + ",\r\n"
           "   :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO,\r\n"
           "   :SEQUENCIA_EMBARQUE, :CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA,\r\n"
           "   " + GrossShipped("PESO_BRUTO_EXPEDIDO") + ")";
}

std::string ContainerProductModifySql() {
    return std::string("UPDATE QUELM_VEN.CONTAINER_PRODUTO /*PROG# 7313*/\r\n"
                       "   SET ID_CONTAINER = :ID_CONTAINER,\r\n"
                       "       SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\r\n"
                       "       TIPO_UNIDADE = :TIPO_UNIDADE,\r\n"
                       "       QUANTIDADE = :QUANTIDADE,\r\n"
                       "       VALOR = :VALOR,\r\n"
                       "       VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB,\r\n"
                       "       VALOR_FRETE = :VALOR_FRETE,\r\n"
                       "       QUANTIDADE_EXPEDIDO = " + GrossShipped("QUANTIDADE_EXPEDIDO") + ",\r\n"
                       "       PESO_EXPEDIDO = " + GrossShipped("PESO_EXPEDIDO") + ",\r\n"
                       "       PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,\r\n"
                       "       DESATIVAR_CONTRATO = :DESATIVAR_CONTRATO,\r\n"
                       "       DESATIVAR_TOLERANCIA_EXPEDICAO = :DESATIVAR_TOLERANCIA_EXPEDICAO,\r\n"
                       "       SEQUENCIA_EMBARQUE = NVL(:SEQUENCIA_EMBARQUE, 1),\r\n"
                       "       CODIGO_EMPRESA = :CODIGO_EMPRESA,\r\n"
                       "       VALOR_DESCONTO_TRANSFERENCIA = :VALOR_DESCONTO_TRANSFERENCIA,\r\n"
                       "       PESO_BRUTO_EXPEDIDO = " + GrossShipped("PESO_BRUTO_EXPEDIDO") + "\r\n") +
           kProductKey;
}

std::string ContainerProductDeleteSql() {
    return std::string("DELETE FROM QUELM_VEN.CONTAINER_PRODUTO /*PROG# 7313*/\r\n") + kProductKey;
}

}  // namespace quelm::export_order
