#pragma once
// The integration queue QUELM_VEN.INTEGRACAO_ZOZU as the order detail feeds
// it: the first row of an order ("I", inclusion) is written on request
// ("Integrar ZOZU"); once an outside process has integrated that inclusion,
// every save of the order adds one update row ("U") unless an update of the
// order is still pending. Rows are written "P" (pending); the outside
// process sets "I" (done) or "E" (error).
#include <string>

#include "platform/ui/color.h"

namespace quelm::export_order {

inline constexpr const char* kSalesOrderTable = "ORDEM_VENDA";
inline constexpr const char* kIntegrationSequence = "quelm_ven.sq_integracao_zozu";
inline constexpr const char* kEnterExportType = "Informe o tipo exportação!";

// "INCLUSÃO", "ATUALIZAÇÃO", "REMOÇÃO" for "I", "U", "D"; "" otherwise.
std::string TransactionTypeText(const std::string& codigo);
// "PENDENTE", "REALIZADA", "ERRO" for "P", "I", "E"; "" otherwise.
std::string IntegrationStatusText(const std::string& codigo);
// The colour a status text is shown in: navy, green, red; none for another text.
bool StatusColor(const std::string& text, ui::Color& color);

// upd_Integracao_ZOZU: the insert of the eight columns of a queue row and
// the delete by id (it has no modify statement).
std::string IntegrationInsertSql();
std::string IntegrationDeleteSql();
// Q_VerificaIntegracaoFila: a row when an update of the order (:CHAVE) is
// pending in the queue, of any company.
std::string CheckIntegrationQueueSql();
// A row when the order's (:CHAVE, :CODIGO_EMPRESA) inclusion was integrated.
std::string IntegratedInclusionSql();

}  // namespace quelm::export_order
