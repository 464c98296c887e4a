/*
 * Turns the queue's one-letter codes into display texts, picks a colour for a status text and
 * builds the SQL that inserts, deletes and checks queue rows. The status words tie two functions
 * together: StatusColor compares the very texts that IntegrationStatusText returns, so a word
 * changed in one has to be changed in the other. No statement runs here; the caller binds the
 * named parameters.
 */
#include "export_order/integration_queue.h"

namespace quelm::export_order {

std::string TransactionTypeText(const std::string& codigo) {
    if (codigo == "I") return "INCLUSÃO";
    if (codigo == "U") return "ATUALIZAÇÃO";
    if (codigo == "D") return "REMOÇÃO";
    return {};
}

std::string IntegrationStatusText(const std::string& codigo) {
    if (codigo == "P") return "PENDENTE";
    if (codigo == "I") return "REALIZADA";
    if (codigo == "E") return "ERRO";
    return {};
}

// Writes color only for a known text; on false the caller's colour is left as it was.
bool StatusColor(const std::string& text, ui::Color& color) {
    if (text == "PENDENTE") color = ui::Color::Navy;
    else if (text == "REALIZADA") color = ui::Color::Green;
    else if (text == "ERRO") color = ui::Color::Red;
    else return false;
    return true;
}

std::string IntegrationInsertSql() {
    return "insert into quelm_ven.integracao_zozu\r\n"
           "  (id_integracao_zozu, chave, data_transacao, tabela, tipo_transacao, status_integracao,\r\n"
           "   codigo_empresa, usuario)\r\n"
           "values\r\n"
           "  (:id_integracao_zozu, :chave, :data_transacao, :tabela, :tipo_transacao, :status_integracao,\r\n"
           "   :codigo_empresa, :usuario)";
}

std::string IntegrationDeleteSql() {
    return "delete from quelm_ven.integracao_zozu\r\n"
           " where id_integracao_zozu = :OLD_ID_INTEGRACAO_ZOZU";
}

std::string CheckIntegrationQueueSql() {
    return "SELECT 1 FROM QUELM_VEN.INTEGRACAO_ZOZU\r\n"
           " WHERE TABELA = 'ORDEM_VENDA'\r\n"
           "   AND TIPO_TRANSACAO = 'U'\r\n"
           "   AND STATUS_INTEGRACAO = 'P'\r\n"
           "   AND CHAVE = :CHAVE";
}

std::string IntegratedInclusionSql() {
    return "SELECT 1 FROM QUELM_VEN.INTEGRACAO_ZOZU\r\n"
           " WHERE TABELA = 'ORDEM_VENDA'\r\n"
           "   AND TIPO_TRANSACAO = 'I'\r\n"
           "   AND STATUS_INTEGRACAO = 'I'\r\n"
           "   AND CHAVE = :CHAVE\r\n"
           "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

}  // namespace quelm::export_order
