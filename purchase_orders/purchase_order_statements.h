#pragma once
// The SQL of the direct purchase order list and detail, all run on the
// newer connection (Global_Library.DBXConnection).
namespace quelm::purchase_orders {

// The list: origin "C" by company (0 = every company) and issue period,
// origin "O" by export order (null or 0 = any linked order); newest first.
inline constexpr const char* kPurchaseOrderSql =
    "SELECT 0 SELECIONADO,\r\n"
    "       V.*,\r\n"
    "       V.CODIGO_EMPRESA || ' - ' || V.RAZAO_SOCIAL_EMPRESA DESCRICAO_EMPRESA,\r\n"
    "       '(' || V.CIFRA || ') ' || V.DESCRICAO_MOEDA DESCRICAO_MOEDA_CIFRA\r\n"
    "  FROM QUELM_MAT.V_ORDEM_COMPRA_DIRETA V\r\n"
    " WHERE ((V.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, V.CODIGO_EMPRESA, :CODIGO_EMPRESA)\r\n"
    "         AND V.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\r\n"
    "         AND :ORIGEM = 'C')\r\n"
    "     OR (V.ID_ORDEM_VENDA = DECODE(NVL(:ID_ORDEM_VENDA, 0), 0, V.ID_ORDEM_VENDA, :ID_ORDEM_VENDA)\r\n"
    "         AND :ORIGEM = 'O'))\r\n"
    " ORDER BY V.ANO_ORDEM_COMPRA DESC, V.NUMERO_ORDEM_COMPRA DESC";

inline constexpr const char* kPurchaseOrderUpdateTable = "QUELM_MAT.ORDEM_COMPRA";

// The companies the user may work for.
inline constexpr const char* kCompanySql =
    "SELECT E.CODIGO_EMPRESA,\r\n"
    "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\r\n"
    "       E.SMTP,\r\n"
    "       E.PORTA,\r\n"
    "       E.E_MAIL_COMPRADOR,\r\n"
    "       E.CODIGO_INDICE,\r\n"
    "       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO_EMPRESA\r\n"
    "  FROM QUELM_FIS.EMPRESA E\r\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM QUELM.EMPRESAS_PERMITIDAS P)\r\n"
    " ORDER BY 2";

// The materials parameters of one company.
inline constexpr const char* kParametersSql =
    "SELECT PM.PERMITE_VARIOS_VENCEDORES,\r\n"
    "       PM.ID_PARAMETRO_MATERIAIS,\r\n"
    "       PM.UTILIZA_PROCESSO_WEB,\r\n"
    "       PM.URL_PROCESSO_WEB,\r\n"
    "       PM.URL_CRIPTOGRAFIA_COTACAO,\r\n"
    "       PM.UTILIZA_NORMATIVA_BRC,\r\n"
    "       NVL(NEP.UTILIZA_CONSOLE_DIVERGENCIA, 0) UTILIZA_CONSOLE_DIVERGENCIA,\r\n"
    "       NVL(NEP.ATIVA_VALIDACAO_PAGAMENTO_OC, 0) ATIVA_VALIDACAO_PAGAMENTO_OC\r\n"
    "  FROM QUELM_MAT.PARAMETRO_MATERIAIS PM,\r\n"
    "       QUELM_MAT.NOTA_ENTRADA_PARAMETROS NEP\r\n"
    " WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "   AND NEP.CODIGO_EMPRESA (+) = PM.CODIGO_EMPRESA";

inline constexpr const char* kHasItemsSql =
    "SELECT 1 \r\n"
    "  FROM QUELM_MAT.ITEM_COMPRA IC \r\n"
    " WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA \r\n"
    "   AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA ";

inline constexpr const char* kPurchaseOrderExistsSql =
    "SELECT 1 FROM QUELM_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA "
    "AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA";

inline constexpr const char* kPurchaseOrderSequence = "QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA";

// ---- divergences of the order's receipts (detail form) ------------------------------
inline constexpr const char* kItemOccurrencesSql =
    "SELECT OI.*,\r\n"
    "       D.DESCRICAO DESCRICAO_DIVERGENCIA,\r\n"
    "       DECODE(OI.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra',\r\n"
    "                                   'NF', 'Nota Entrada x Físico') DESCRICAO_TIPO_DIVERGENCIA,\r\n"
    "       DECODE(OI.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação',\r\n"
    "                           'A', 'Aprovada', 'R', 'Reprovada') DESCRICAO_SITUACAO,\r\n"
    "       OCC.DESCRICAO DESCRICAO_OCORRENCIA_COMPRAS,\r\n"
    "       NVL(OCC.NECESSITA_JUSTIFICATIVA, 0) NECESSITA_JUSTIFICATIVA,\r\n"
    "       NVL(OCC.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,\r\n"
    "       DECODE(O.SITUACAO_OCORRENCIA, 'P', 'Pendente', 'A', 'Aguardando Aprovação',\r\n"
    "                                     'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA\r\n"
    "  FROM QUELM_MAT.NOTA_ENTRADA_OCORR_ITEM OI,\r\n"
    "       QUELM_MAT.NOTA_ENTRADA_OCORRENCIA O,\r\n"
    "       QUELM_MAT.OCORRENCIAS_COMPRAS OCC,\r\n"
    "       QUELM_MAT.NOTA_ENTRADA_DIVERGENCIA D\r\n"
    " WHERE O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA\r\n"
    "   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\r\n"
    "   AND OCC.ID_OCORRENCIAS_COMPRAS = OI.ID_OCORRENCIAS_COMPRAS\r\n"
    "   AND D.ID_NOTA_ENTRADA_DIVERGENCIA = OI.ID_NOTA_ENTRADA_DIVERGENCIA\r\n"
    " ORDER BY OI.ID_NOTA_ENTRADA_OCORRENCIA";

inline constexpr const char* kHistorySql =
    "SELECT L.ID_NOTA_ENTRADA_OCORR_LOG,\r\n"
    "       L.ID_OCORRENCIAS_COMPRAS,\r\n"
    "       L.DATA,\r\n"
    "       L.USUARIO,\r\n"
    "       L.TIPO_DIVERGENCIA,\r\n"
    "       L.OPERACAO,\r\n"
    "       L.ID_NOTA_ENTRADA_OCORRENCIA,\r\n"
    "       L.NOME_TERMINAL,\r\n"
    "       L.DESCRICAO,\r\n"
    "       DECODE(O.SITUACAO_OCORRENCIA, 'P', 'Pendente', 'A', 'Aguardando Aprovação',\r\n"
    "                                     'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA\r\n"
    "  FROM QUELM_MAT.NOTA_ENTRADA_OCORR_LOG L,\r\n"
    "       QUELM_MAT.NOTA_ENTRADA_OCORRENCIA O\r\n"
    " WHERE O.ID_NOTA_ENTRADA_OCORRENCIA = L.ID_NOTA_ENTRADA_OCORRENCIA\r\n"
    "   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "   AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\r\n"
    " ORDER BY L.DATA DESC";

// ---- search statements of the detail form's lookups ---------------------------------
inline constexpr const char* kSupplierSearchSql =
    "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CNPJ\", CIDADE \"Cidade\"\r\n"
    "  FROM QUELM_MAT.FORNECEDOR\r\n"
    " ORDER BY RAZAO_SOCIAL";
inline constexpr const char* kCategorySearchSql =
    "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\"\r\n"
    "  FROM QUELM_MAT.CATEGORIA_COMPRA_DIRETA\r\n"
    " WHERE ID_CATEGORIA_COMPRA_DIRETA > 1\r\n"
    " ORDER BY CODIGO";
inline constexpr const char* kCurrencySearchSql =
    "SELECT CODIGO_INDICE \"Código\", CIFRA \"Cifra\", DESCRICAO \"Descrição\"\r\n"
    "  FROM QUELM_FIN.INDICE\r\n"
    " ORDER BY CODIGO_INDICE";
inline constexpr const char* kDeliveryPlaceSearchSql =
    "SELECT SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\"\r\n"
    "  FROM QUELM_MAT.LOCAL_ENTREGA\r\n"
    " ORDER BY DESCRICAO_LOCAL";
inline constexpr const char* kCarrierSearchSql =
    "SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\"\r\n"
    "  FROM QUELM_VEN.TRANSPORTADORA\r\n"
    " ORDER BY RAZAO_SOCIAL";

}  // namespace quelm::purchase_orders
