// The statements of the product technical sheet.
#include "export_shipment/technical_sheet_statements.h"

namespace quelm::export_shipment {

namespace {

// The columns of Q_Produto and Q_ProdutoPrincipal over the products that
// match where (a condition on P).
std::string ProductColumnsSql(const std::string& where, const std::string& order) {
    return "SELECT X.*,\r\n"
           "       (SELECT MAX(F.NOME)\r\n"
           "          FROM QUELM_MAT.HISTORICO_BLOQUEIO_MATERIAL H, QUELM_RH.FUNCIONARIO F\r\n"
           "         WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = X.ID_HISTORICO_BLOQUEIO_MATERIAL\r\n"
           "           AND H.SITUACAO_APROVACAO = 'A'\r\n"
           "           AND H.TIPO = 'D'\r\n"
           "           AND UPPER(F.USERNAME) = UPPER(H.USUARIO_APROVACAO)) NOME_USUARIO_APROVA\r\n"
           "  FROM (SELECT P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO, P.SIF, P.REGISTRO_ROTULO, P.DESCRICAO,\r\n"
           "               P.DESCRICAO_MINISTERIO,\r\n"
           "               P.QUANTIDADE_MINIMA_PECAS || ' à ' || P.QUANTIDADE_MAXIMA_PECAS || ' pças' QTDE_PECAS_CAIXA,\r\n"
           "               P.QUANTIDADE_MINIMA_PECAS, P.QUANTIDADE_MAXIMA_PECAS,\r\n"
           "               P.PESO_PECA_MINIMO || ' kg à ' || P.PESO_PECA_MAXIMO || ' kg' CLASSIFICACAO_PESO_PECA,\r\n"
           "               P.LIMITE_PESO_MINIMO, P.LIMITE_PESO_MAXIMO, P.DIAS_VALIDADE, P.ID_FICHA_TECNICA,\r\n"
           "               P.PESO_BRUTO, P.PESO_BRUTO || ' kg' PESO_MEDIO_CAIXA,\r\n"
           "               'N/A' CONTRA_MARCA_CLIENTE, 'N/A' INFORMACOES_ADICIONAIS,\r\n"
           "               P.TIPO_EMBALAGEM_PRIMARIA, P.CARACTERISTICA_PRODUTO, P.DESCRITIVO_EMBALAGEM_PRIMARIA,\r\n"
           "               P.OBS_ADIC_EMBALAGEM_PRIMARIA, P.DESCRITIVO_EMB_SECUNDARIA, P.OBS_ADIC_EMB_SECUNDARIA,\r\n"
           "               P.INF_ADICIONAIS_FICHA, P.TEMPERATURA_CONSERVACAO,\r\n"
           "               (SELECT MIN(E.CODIGO_EAN) FROM QUELM_VEN.PRODUTO_EAN E\r\n"
           "                 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "                   AND E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND E.PADRAO = '13') GTIM_13,\r\n"
           "               (SELECT MIN(E.CODIGO_EAN) FROM QUELM_VEN.PRODUTO_EAN E\r\n"
           "                 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
           "                   AND E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND E.PADRAO = '14') GTIM_14,\r\n"
           "               TRUNC(SYSDATE) DATA_EMISSAO,\r\n"
           "               TRIM(TO_CHAR(NVL((SELECT MAX(R.NUMERO_REVISAO) FROM QUELM_PCP.REVISAO_FICHA_TECNICA R\r\n"
           "                                  WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0), '000'))\r\n"
           "                 NUMERO_REVISAO,\r\n"
           "               NVL((SELECT MAX(R.DATA_REVISAO) FROM QUELM_PCP.REVISAO_FICHA_TECNICA R\r\n"
           "                     WHERE R.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO),\r\n"
           "                   NVL(P.DATA_CRIACAO, P.DATA_ALTERACAO)) DATA_REVISAO,\r\n"
           "               (SELECT MAX(F.NOME) FROM QUELM_RH.FUNCIONARIO F\r\n"
           "                 WHERE UPPER(F.USERNAME) = UPPER(P.USUARIO_CRIACAO)) NOME_USUARIO_PD,\r\n"
           "               (SELECT MAX(H.ID_HISTORICO_BLOQUEIO_MATERIAL)\r\n"
           "                  FROM QUELM_MAT.HISTORICO_BLOQUEIO_MATERIAL H\r\n"
           "                 WHERE H.CODIGO_MATERIAL = P.CODIGO_MATERIAL\r\n"
           "                   AND H.DATA = (SELECT MAX(H2.DATA) FROM QUELM_MAT.HISTORICO_BLOQUEIO_MATERIAL H2\r\n"
           "                                  WHERE H2.CODIGO_MATERIAL = P.CODIGO_MATERIAL))\r\n"
           "                 ID_HISTORICO_BLOQUEIO_MATERIAL\r\n"
           "          FROM QUELM_VEN.PRODUTO P\r\n"
           "         WHERE " + where + ") X\r\n" + order;
}

}  // namespace

std::string SheetProductSql() { return ProductColumnsSql("P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO", ""); }

std::string SheetProductsSql() {
    return ProductColumnsSql("(P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
                             "            OR P.SEQUENCIAL_PRODUTO IN (SELECT C.NUMERO FROM QUELM.CLAUSULA_IN C\r\n"
                             "                                         WHERE C.CHAVE = 1))",
                             " ORDER BY X.CODIGO_PRODUTO");
}

std::string SheetLanguagesSql() {
    return "SELECT INITCAP('Descrição ' || I.DESCRICAO) NOME_COLUNA, PP.DESCRICAO_MINISTERIO\r\n"
           "  FROM QUELM_VEN.PRODUTO_PCP PP, QUELM_PCP.IDIOMA I\r\n"
           " WHERE I.ID_IDIOMA = PP.ID_IDIOMA\r\n"
           "   AND PP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
           " ORDER BY I.ID_IDIOMA";
}

std::string SheetStandardsSql(char kind) {
    return "SELECT P.DESCRICAO, P.REFERENCIA\r\n"
           "  FROM QUELM_PCP.PADRAO_PRODUTO P\r\n"
           " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
           "   AND P.TIPO_PADRAO = '" + std::string(1, kind) + "'\r\n"
           " ORDER BY P.ID_PADRAO_PRODUTO";
}

std::string SheetNutritionSql() {
    return "SELECT L.LINHA,\r\n"
           "       MAX(DECODE(L.COLUNA, 1, L.DESCRICAO)) DESCRICAO_1,\r\n"
           "       MAX(DECODE(L.COLUNA, 1, L.QUANTIDADE)) QUANTIDADE_1,\r\n"
           "       MAX(DECODE(L.COLUNA, 1, L.PERCENTUAL_DIARIO)) PERCENTUAL_DIARIO_1,\r\n"
           "       MAX(DECODE(L.COLUNA, 2, L.DESCRICAO)) DESCRICAO_2,\r\n"
           "       MAX(DECODE(L.COLUNA, 2, L.QUANTIDADE)) QUANTIDADE_2,\r\n"
           "       MAX(DECODE(L.COLUNA, 2, L.PERCENTUAL_DIARIO)) PERCENTUAL_DIARIO_2\r\n"
           "  FROM (SELECT T.DESCRICAO, T.QUANTIDADE, T.PERCENTUAL_DIARIO,\r\n"
           "               CASE WHEN T.NUMERO <= T.METADE THEN 1 ELSE 2 END COLUNA,\r\n"
           "               CASE WHEN T.NUMERO <= T.METADE THEN T.NUMERO ELSE T.NUMERO - T.METADE END LINHA\r\n"
           "          FROM (SELECT N.DESCRICAO, N.QUANTIDADE, N.PERCENTUAL_DIARIO,\r\n"
           "                       ROW_NUMBER() OVER (ORDER BY N.ID_TABELA_NUTRICIONAL) NUMERO,\r\n"
           "                       ROUND(COUNT(*) OVER () / 2) METADE\r\n"
           "                  FROM QUELM_VEN.TABELA_NUTRICIONAL N\r\n"
           "                 WHERE N.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO) T) L\r\n"
           " GROUP BY L.LINHA\r\n"
           " ORDER BY L.LINHA";
}

std::string SheetPicturesSql(const std::string& kind) {
    return "SELECT I.ARQUIVO, I.DESCRICAO, I.NOME_ARQUIVO\r\n"
           "  FROM QUELM_PCP.IMAGENS_FICHA_TECNICA I\r\n"
           " WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
           "   AND I.TIPO_IMAGEM = '" + kind + "'\r\n"
           " ORDER BY I.ID_IMAGEM_FICHA_TECNICA";
}

std::string SheetPackagingSql(char kind) {
    return "WITH ARVORE (ID_FICHA_TECNICA, NIVEL) AS (\r\n"
           "  SELECT F.ID_FICHA_TECNICA, 1 FROM QUELM_PCP.FICHA_TECNICA F\r\n"
           "   WHERE F.ID_FICHA_TECNICA = :ID_FICHA_TECNICA\r\n"
           "  UNION ALL\r\n"
           "  SELECT I.ID_FICHA_TECNICA_COMPONENTE, A.NIVEL + 1\r\n"
           "    FROM QUELM_PCP.FICHA_TECNICA_ITEM I, ARVORE A\r\n"
           "   WHERE I.ID_FICHA_TECNICA = A.ID_FICHA_TECNICA\r\n"
           "     AND I.ID_FICHA_TECNICA_COMPONENTE IS NOT NULL\r\n"
           "     AND A.NIVEL < " + std::to_string(kMaxSheetDepth) + ")\r\n"
           "SELECT I.CODIGO_MATERIAL, M.NOME\r\n"
           "  FROM ARVORE A, QUELM_PCP.FICHA_TECNICA_ITEM I, QUELM_MAT.MATERIAL M\r\n"
           " WHERE I.ID_FICHA_TECNICA = A.ID_FICHA_TECNICA\r\n"
           "   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\r\n"
           "   AND I.ESPECIE = 'E'\r\n"
           "   AND I.TIPO_EMBALAGEM = '" + std::string(1, kind) + "'\r\n"
           " ORDER BY A.NIVEL, I.ID_FICHA_TECNICA_ITEM";
}

std::string SheetRevisionsSql() {
    return "SELECT '000' NUMERO_REVISAO, 'INCLUSÃO' DESCRITIVO, -1 ORDEM FROM DUAL\r\n"
           "UNION ALL\r\n"
           "SELECT TRIM(TO_CHAR(R.NUMERO_REVISAO, '000')) NUMERO_REVISAO,\r\n"
           "       REPLACE(REPLACE(LISTAGG(R.DESCRITIVO, ',') WITHIN GROUP (ORDER BY R.ID_REVISAO_FICHA_TECNICA),\r\n"
           "                       ',', ';'), ';;', ';') DESCRITIVO,\r\n"
           "       R.NUMERO_REVISAO ORDEM\r\n"
           "  FROM QUELM_PCP.REVISAO_FICHA_TECNICA R\r\n"
           " WHERE R.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
           "   AND R.NUMERO_REVISAO IS NOT NULL\r\n"
           " GROUP BY R.NUMERO_REVISAO\r\n"
           " ORDER BY 3";
}

std::string SheetFiscalSql() {
    return "SELECT V.PRODUTO, V.CLASSIFICACAO_FISCAL, V.NCM, V.GRUPO_ICMS, V.DESTACA_IPI_BASE_CALCULO_ICMS,\r\n"
           "       V.SUBSTITUICAO_PIS_COFINS, V.DESCONTA_DIFERENCA_ICMS, V.SUBSTITUICAO_RETENCAO, V.PAPEL_IMUNE,\r\n"
           "       V.NUMERO_RECOPI, V.DESCRICAO_FATURAMENTO, V.DESCRICAO_MINISTERIO, V.TIPO_FRETE,\r\n"
           "       DECODE(V.TIPO_PECA, 1, 'Traseiro', 2, 'PA', 3, 'Dianteiro', 4, 'TR+PA', 5, 'Corte Menor',\r\n"
           "              6, 'DI+TR+PA') TIPO_PECA,\r\n"
           "       V.NBM, V.CODIGO_INAC, V.HAM, V.CREDITO_PRESUMIDO, V.COMESTIVEL, V.UTILIZA_PAGAMENTO_ICMS,\r\n"
           "       V.PRINCIPAL, V.TIPO_EFD, V.GENERO_EFD, V.CLASSIFICACAO_EFD, V.CODIGO_EX_IPI, V.CODIGO_LST,\r\n"
           "       V.ALIQUOTA_ICMS_INTERNO, V.CODIGO_PRODUTO_ANP, V.DESCRICAO_PRODUTO_ANP, V.ANP_PERCENTUAL_MIXGN\r\n"
           "  FROM QUELM_VEN.V_PRODUTO V\r\n"
           " WHERE V.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";
}

std::string SheetFiscalLogSql() {
    return "SELECT L.DATA_ALTERACAO, L.USUARIO_ALTERACAO, L.DESCRITIVO\r\n"
           "  FROM QUELM_VEN.LOG_PRODUTO_FISCAL L\r\n"
           " WHERE L.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\r\n"
           "   AND NVL(L.SITUACAO_APROVACAO, 'A') = 'P'\r\n"
           " ORDER BY L.DATA_ALTERACAO, L.ID_LOG_PRODUTO_FISCAL";
}

std::string SheetProductByCodeSql() {
    return "SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO\r\n"
           "  FROM QUELM_VEN.PRODUTO P\r\n"
           " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

std::string SheetProductSearchSql() {
    return "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\r\n"
           "  FROM QUELM_VEN.PRODUTO P\r\n"
           " ORDER BY P.DESCRICAO";
}

}  // namespace quelm::export_shipment
