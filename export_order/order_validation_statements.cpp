#include "export_order/order_validation_statements.h"

namespace quelm::export_order {

std::string PreferredContractSql() {
    return "SELECT /*PRG #7314*/ id_contrato_cambio, codigo_banco, numero_contrato\r\n"
           "  FROM quelm_fin.contrato_cambio\r\n"
           " WHERE numero_contrato = :numero_contrato\r\n"
           "   AND (codigo_empresa = :codigo_empresa\r\n"
           "        OR codigo_empresa IN (SELECT f.codigo_empresa_filial\r\n"
           "                                FROM quelm_fis.filial f\r\n"
           "                               WHERE f.codigo_empresa IN (SELECT m.codigo_empresa\r\n"
           "                                                            FROM quelm_fis.filial m\r\n"
           "                                                           WHERE m.codigo_empresa_filial = "
           ":codigo_empresa)))\r\n"
           "   AND (:codigo_banco IS NULL OR codigo_banco = :codigo_banco)\r\n"
           " ORDER BY id_contrato_cambio";
}

std::string ProductionCompaniesSql() {
    return "SELECT COUNT(1) QTD_EMPRESA FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO /*PRG #7314*/\r\n"
           " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

std::string UpdateDistributionSql() {
    return "DECLARE /*PRG #7314*/\r\n"
           "  V_QTD_EMPRESA NUMBER;\r\n"
           "  V_EMPRESA     NUMBER;\r\n"
           "  V_QTD_LINHAS  NUMBER;\r\n"
           "BEGIN\r\n"
           "  SELECT COUNT(1), MAX(CODIGO_EMPRESA) INTO V_QTD_EMPRESA, V_EMPRESA\r\n"
           "    FROM QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO\r\n"
           "   WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;\r\n"
           "  IF V_QTD_EMPRESA = 1 THEN\r\n"
           "    FOR R IN (SELECT I.SEQUENCIAL_PRODUTO, NVL(SUM(I.QUANTIDADE), 0) QUANTIDADE\r\n"
           "                FROM QUELM_VEN.ORDEM_VENDA_ITEM I\r\n"
           "               WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "                 AND I.SEQUENCIAL_PRODUTO IS NOT NULL\r\n"
           "               GROUP BY I.SEQUENCIAL_PRODUTO\r\n"
           "               ORDER BY I.SEQUENCIAL_PRODUTO) LOOP\r\n"
           "      IF R.QUANTIDADE = 0 THEN\r\n"
           "        DELETE QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO\r\n"
           "         WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "           AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\r\n"
           "           AND CODIGO_EMPRESA = V_EMPRESA;\r\n"
           "      ELSE\r\n"
           "        SELECT COUNT(1) INTO V_QTD_LINHAS\r\n"
           "          FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO\r\n"
           "         WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "           AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\r\n"
           "           AND CODIGO_EMPRESA = V_EMPRESA;\r\n"
           "        IF V_QTD_LINHAS > 0 THEN\r\n"
           "          UPDATE QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO\r\n"
           "             SET QUANTIDADE = R.QUANTIDADE\r\n"
           "           WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "             AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\r\n"
           "             AND CODIGO_EMPRESA = V_EMPRESA;\r\n"
           "        ELSE\r\n"
           "          INSERT INTO QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO\r\n"
           "            (ID_ITEM_DISTRIBUICAO_PRODUCAO, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
           "CODIGO_EMPRESA)\r\n"
           "          VALUES (QUELM_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO.NEXTVAL, :ID_ORDEM_VENDA,\r\n"
           "                  R.SEQUENCIAL_PRODUTO, R.QUANTIDADE, V_EMPRESA);\r\n"
           "        END IF;\r\n"
           "      END IF;\r\n"
           "    END LOOP;\r\n"
           "  END IF;\r\n"
           "END;";
}

std::string CheckDistributionSql() {
    return "SELECT /*PRG #7314*/\r\n"
           "       (SELECT SUM(I.QUANTIDADE) FROM QUELM_VEN.ORDEM_VENDA_ITEM I\r\n"
           "         WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA) QTD_ITEM,\r\n"
           "       (SELECT SUM(D.QUANTIDADE) FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO D\r\n"
           "         WHERE D.ID_ORDEM_VENDA = :ID_ORDEM_VENDA) QTD_DISTRIBUIDA\r\n"
           "  FROM DUAL";
}

std::string ProducedLabelsSql() {
    return "SELECT count(1) QTD_ETQ /*PRG #7314*/\r\n"
           "  FROM QUELM_PCP.LOTE_ENTRADA L\r\n"
           " WHERE L.ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

std::string EuEnabledSql() {
    return "SELECT NVL(HABILITADO_UE, 0) HABILITADO_UE /*PRG #7314*/\r\n"
           "  FROM QUELM_PEC.PARAMETROS\r\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string LastClientBlockSql() {
    return "SELECT /*PRG# 0263*/ H.TIPO\r\n"
           "  FROM QUELM_FIN.HISTORICO_BLOQUEIO_CLIENTE H\r\n"
           " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\r\n"
           " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC";
}

std::string IdProformaSql() {
    return "SELECT ID_PROFORMA FROM QUELM_VEN.PROFORMA /*PRG #7314*/\r\n"
           " WHERE NUMERO_PROFORMA = :NUMERO_PROFORMA\r\n"
           "   AND (codigo_empresa = :CODIGO_EMPRESA)";
}

std::string BuyerRequiredSql() {
    return "SELECT NVL(OBRIGA_COMPRADOR_ORDEM_VENDA, 0) OBRIGA_COMPRADOR_ORDEM_VENDA /*PRG #7314*/\r\n"
           "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
           " WHERE CODIGO_EMPRESA = :codigo_empresa";
}

std::string InsertProformaProductsSql() {
    return "BEGIN /*PRG #7314*/\r\n"
           "  DELETE QUELM_VEN.ORDEM_VENDA_ITEM\r\n"
           "   WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "     AND SEQUENCIAL_PRODUTO IN (SELECT PI.SEQUENCIAL_PRODUTO\r\n"
           "                                  FROM QUELM_VEN.PROFORMA_ITEM PI, QUELM_VEN.PROFORMA P\r\n"
           "                                 WHERE PI.ID_PROFORMA = P.ID_PROFORMA\r\n"
           "                                   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "                                   AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA_OLD);\r\n"
           "  FOR R IN (SELECT PI.SEQUENCIAL_PRODUTO, PI.ID_FICHA_TECNICA, PI.TIPO_UNIDADE, PI.VALOR,\r\n"
           "                   PI.DESCRICAO_PRODUTO, SUM(PI.PESO_LIQUIDO) PESO_LIQUIDO\r\n"
           "              FROM QUELM_VEN.PROFORMA_ITEM PI, QUELM_VEN.PROFORMA P\r\n"
           "             WHERE PI.ID_PROFORMA = P.ID_PROFORMA\r\n"
           "               AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "               AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA\r\n"
           "               AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA_ITEM OI\r\n"
           "                                WHERE OI.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "                                  AND OI.SEQUENCIAL_PRODUTO = PI.SEQUENCIAL_PRODUTO)\r\n"
           "             GROUP BY PI.SEQUENCIAL_PRODUTO, PI.ID_FICHA_TECNICA, PI.TIPO_UNIDADE, PI.VALOR,\r\n"
           "                      PI.DESCRICAO_PRODUTO\r\n"
           "             ORDER BY PI.SEQUENCIAL_PRODUTO) LOOP\r\n"
           "    INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM\r\n"
           "      (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE,\r\n"
           "       VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE, RESUMIDO, NOME, ID_FICHA_TECNICA,\r\n"
           "       EMBALAGEM_PRIMARIA, EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA,\r\n"
           "       QUANTIDADE_PECAS, TARA, VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO, ARQUIVO_ETIQUETA,\r\n"
           "       NOME_ARQUIVO_ETIQUETA, LAYOUT_TESTEIRA, LAYOUT_INTERNA, PESO_PADRAO, DESCRICAO_PRODUTO,\r\n"
           "       PREVISAO_EMBARQUE, ID_IMAGEM_ETIQUETA, SIF_DIPOA)\r\n"
           "    VALUES (QUELM_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL, :ID_ORDEM_VENDA, R.SEQUENCIAL_PRODUTO, 'P',\r\n"
           "            R.PESO_LIQUIDO * 1000, R.VALOR / 1000, R.VALOR / 1000, 0, 0, R.DESCRICAO_PRODUTO,\r\n"
           "            R.ID_FICHA_TECNICA, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\r\n"
           "            NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);\r\n"
           "  END LOOP;\r\n"
           "END;";
}

}  // namespace quelm::export_order
