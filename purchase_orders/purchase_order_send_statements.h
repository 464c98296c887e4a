#pragma once
// The SQL of the sending form's supplier grid and order rows, run on the
// newer connection. Both read the approved orders whose number is under key
// 20 and whose year is under key 21 of QUELM.CLAUSULA_IN; the form narrows
// them to the (year, number) pairs the list marked by appending
// OrderPairCondition before the grouping / ordering tail.
#include <cstddef>
#include <string>

namespace quelm::purchase_orders {

// The selected orders' conditions (aliases OC, F).
inline constexpr const char* kSelectedOrdersWhere =
    " WHERE F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\r\n"
    "   AND OC.APROVADO = 'S'\r\n"
    "   AND OC.NUMERO_ORDEM_COMPRA IN (SELECT CI.NUMERO FROM QUELM.CLAUSULA_IN CI WHERE CI.CHAVE = 20)\r\n"
    "   AND OC.ANO_ORDEM_COMPRA IN (SELECT CI.NUMERO FROM QUELM.CLAUSULA_IN CI WHERE CI.CHAVE = 21)\r\n";

// Q_FornecedorGrid: one row per supplier of the selected orders.
inline constexpr const char* kSupplierGridHead =
    "SELECT F.CODIGO_FORNECEDOR,\r\n"
    "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\r\n"
    "       MAX(CASE WHEN F.FORMA_ENVIO_COTACAO = 'F' THEN 'Impresso'\r\n"
    "                WHEN F.FORMA_ENVIO_COTACAO = 'W' THEN 'Web'\r\n"
    "                ELSE 'E-Mail' END) FORMA_ENVIO,\r\n"
    "       MAX(CASE WHEN NVL(OC.ENVIADA, 0) = 1 THEN 0 ELSE 1 END) ENVIAR_ORDEM\r\n"
    "  FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.FORNECEDOR F\r\n";
inline constexpr const char* kSupplierGridTail =
    " GROUP BY F.CODIGO_FORNECEDOR, NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL)\r\n"
    " ORDER BY F.CODIGO_FORNECEDOR\r\n";

// Q_Fornecedor: one row per selected order.
inline constexpr const char* kSupplierOrdersHead =
    "SELECT DISTINCT F.CODIGO_FORNECEDOR,\r\n"
    "       NVL(F.NOME_FANTASIA, F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\r\n"
    "       F.E_MAIL_FORNECEDOR,\r\n"
    "       F.NOME_VENDEDOR,\r\n"
    "       CASE WHEN F.FORMA_ENVIO_COTACAO = 'F' THEN 'Impresso'\r\n"
    "            WHEN F.FORMA_ENVIO_COTACAO = 'W' THEN 'Web'\r\n"
    "            ELSE 'E-Mail' END FORMA_ENVIO,\r\n"
    "       CASE WHEN NVL(OC.ENVIADA, 0) = 1 THEN 0 ELSE 1 END ENVIAR_ORDEM,\r\n"
    "       OC.CODIGO_EMPRESA,\r\n"
    "       OC.ANO_ORDEM_COMPRA,\r\n"
    "       OC.NUMERO_ORDEM_COMPRA,\r\n"
    "       F.ID_ENTIDADE,\r\n"
    "       TO_CHAR(OC.ANO_ORDEM_COMPRA) || '/' || TO_CHAR(OC.NUMERO_ORDEM_COMPRA) ORDEM_COMPRA_FORNECEDOR\r\n"
    "  FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.FORNECEDOR F\r\n";
inline constexpr const char* kSupplierOrdersTail =
    " ORDER BY F.CODIGO_FORNECEDOR, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA\r\n";

// qryRemetente (:ID_PROCESSO, :USUARIO): the process's default sender, then
// every address of the entity of the employee whose user is :USUARIO.
inline constexpr const char* kSenderSql =
    "SELECT REMETENTE_DEFAULT, ORDEM\r\n"
    "  FROM (SELECT PN.REMETENTE_DEFAULT, 1 ORDEM\r\n"
    "          FROM QUELM.PROCESSO_NOTIFICACAO PN\r\n"
    "         WHERE PN.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\r\n"
    "        UNION ALL\r\n"
    "        SELECT EE.EMAIL REMETENTE_DEFAULT, 2 ORDEM\r\n"
    "          FROM QUELM_RH.FUNCIONARIO FU, QUELM_VEN.ENTIDADE_EMAIL EE\r\n"
    "         WHERE EE.ID_ENTIDADE = FU.ID_ENTIDADE\r\n"
    "           AND TRIM(FU.USERNAME) = :USUARIO)\r\n"
    " ORDER BY ORDEM\r\n";

// Q_Dados_Empresa (:CODIGO_EMPRESA): the company's mail data and the
// current user's name and address as the buyer.
inline constexpr const char* kCompanyMailSql =
    "SELECT E.CODIGO_EMPRESA,\r\n"
    "       (SELECT MAX(EN.NOME) FROM QUELM_RH.FUNCIONARIO FU, QUELM_VEN.ENTIDADE EN\r\n"
    "         WHERE EN.ID_ENTIDADE = FU.ID_ENTIDADE AND FU.USERNAME = USER) NOME_COMPRADOR,\r\n"
    "       NVL((SELECT MAX(EN.EMAIL) FROM QUELM_RH.FUNCIONARIO FU, QUELM_VEN.ENTIDADE EN\r\n"
    "             WHERE EN.ID_ENTIDADE = FU.ID_ENTIDADE AND FU.USERNAME = USER), E.E_MAIL_COMPRADOR)\r\n"
    "         E_MAIL_COMPRADOR,\r\n"
    "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\r\n"
    "       E.ENDERECO || ' ' || E.NUMERO ENDERECO_EMPRESA,\r\n"
    "       E.TELEFONE FONE_EMPRESA,\r\n"
    "       PM.URL_PROCESSO_WEB LINK_COTACAO_WEB,\r\n"
    "       E.SMTP,\r\n"
    "       E.PORTA\r\n"
    "  FROM QUELM_FIS.EMPRESA E, QUELM_MAT.PARAMETRO_MATERIAIS PM\r\n"
    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "   AND PM.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA\r\n";

// qryDadosEmail (:ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, :ID_ENTIDADE,
// :CODIGO_EMPRESA): one row when the approved order goes to that entity and
// the company's materials parameters name an automatic text of process 2.
inline constexpr const char* kOrderMailSql =
    "SELECT TO_CHAR(OC.ANO_ORDEM_COMPRA) || TO_CHAR(OC.NUMERO_ORDEM_COMPRA) ID_ORDEM_COMPRA,\r\n"
    "       PM.ID_AUTO_TEXTO_ORDEM_COMPRA, AT.ASSUNTO, AT.MENSAGEM,\r\n"
    "       PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO,\r\n"
    "       EN.ID_ENTIDADE, EN.NOME RAZAO_SOCIAL, F.CGC CLIENTE_CNPJ,\r\n"
    "       E.CODIGO_EMPRESA, E.CNPJ EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,\r\n"
    "       E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,\r\n"
    "       PM.TAMANHO_MAXIMO_ANEXO\r\n"
    "  FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.FORNECEDOR F, QUELM_VEN.ENTIDADE EN, QUELM_FIS.EMPRESA E,\r\n"
    "       QUELM_MAT.PARAMETRO_MATERIAIS PM, QUELM.AUTO_TEXTO AT, QUELM.PROCESSO_NOTIFICACAO PN\r\n"
    " WHERE OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\r\n"
    "   AND OC.APROVADO = 'S'\r\n"
    "   AND F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\r\n"
    "   AND F.ID_ENTIDADE = :ID_ENTIDADE\r\n"
    "   AND EN.ID_ENTIDADE = F.ID_ENTIDADE\r\n"
    "   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "   AND PM.CODIGO_EMPRESA = E.CODIGO_EMPRESA\r\n"
    "   AND AT.ID_AUTO_TEXTO = PM.ID_AUTO_TEXTO_ORDEM_COMPRA\r\n"
    "   AND PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO\r\n"
    "   AND PN.ID_PROCESSO_NOTIFICACAO = 2\r\n";

// Whether the company's materials parameters exist without an automatic text.
inline constexpr const char* kMissingAutoTextSql =
    "SELECT 1 FROM QUELM_MAT.PARAMETRO_MATERIAIS\r\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ID_AUTO_TEXTO_ORDEM_COMPRA IS NULL\r\n";

// qryEntidade (:id_entidade): the entity's purchasing addresses ('CP').
inline constexpr const char* kEntityMailSql =
    "SELECT EE.EMAIL\r\n"
    "  FROM QUELM_VEN.ENTIDADE E, QUELM_VEN.ENTIDADE_EMAIL EE\r\n"
    " WHERE EE.ID_ENTIDADE = E.ID_ENTIDADE\r\n"
    "   AND E.ID_ENTIDADE = :id_entidade\r\n"
    "   AND EE.TIPO = 'CP'\r\n";

// "   AND (" + pairs + ")\r\n" for count (year, number) pairs bound as
// :ANO_n / :NUMERO_n (n from 1); empty for no pairs.
inline std::string OrderPairCondition(std::size_t count) {
    if (count == 0) return {};
    std::string sql = "   AND (";
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string i = std::to_string(n);
        if (n > 1) sql += "\r\n        OR ";
        sql += "(OC.ANO_ORDEM_COMPRA = :ANO_" + i + " AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_" + i + ")";
    }
    return sql + ")\r\n";
}

}  // namespace quelm::purchase_orders
