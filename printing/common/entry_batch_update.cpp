#include "printing/common/entry_batch_update.h"

#include <memory>

#include "platform/db/query.h"
#include "quelm/certificate_form.h"
#include "printing/common/document_type.h"

namespace quelm::printing {
namespace {

std::string tagged(const std::string& keyword, const std::string& tag) {
    return tag.empty() ? keyword : keyword + " " + tag;
}

// Runs the block with the type and number of the form and any further values.
void runBlock(host::TF_CertificadoInspecao& form, EntryBatchScope scope, const EntryBatchTags& tags,
              const std::vector<std::pair<std::string, int64_t>>& integers = {}) {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(entryBatchUpdateText(scope, tags));
    query->paramByName("TIPO_DOCUMENTO").setAsString(TipoDocumento(form));
    query->paramByName("NUMERO_DOCUMENTO").setAsInteger(form.NumeroCertificado);
    for (const auto& [name, value] : integers) query->paramByName(name).setAsInteger(value);
    query->execSql();
}

}  // namespace

std::string entryBatchUpdateText(EntryBatchScope scope, const EntryBatchTags& tags) {
    const std::string selection =
        scope == EntryBatchScope::Selection
            ? "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from quelm.clausula_in where chave = 0))\n"
            : "               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
              "               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\n";
    return "BEGIN\n"
           "FOR REG IN (" + tagged("SELECT", tags.select) + " LE.ID_LOTE_ENTRADA\n"
           "              FROM QUELM_FIS.EMPRESA E,\n"
           "                   QUELM_VEN.PEDIDO P,\n"
           "                   QUELM_VEN.ITEM_PEDIDO IP,\n"
           "                   QUELM_VEN.ITEM_PEDIDO_LOTE IPL,\n"
           "                   QUELM_PCP.LOTE_ENTRADA LE\n"
           "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
           "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
           "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
           "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
           "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n" +
           selection +
           " LOOP\n"
           "   " + tagged("UPDATE", tags.update) + " QUELM_PCP.LOTE_ENTRADA\n"
           "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
           "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
           "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
           " END LOOP;\n"
           "END;";
}

void UpdateEntryBatchesOfSelection(host::TF_CertificadoInspecao& form, const EntryBatchTags& tags) {
    if (form.Q_Relatorio.isEmpty()) return;
    runBlock(form, EntryBatchScope::Selection, tags);
}

void UpdateEntryBatchesOfItem(host::TF_CertificadoInspecao& form, const EntryBatchTags& tags) {
    runBlock(form, EntryBatchScope::OrderProduct, tags,
             {{"SEQUENCIAL_PEDIDO", form.Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt()},
              {"SEQUENCIAL_PRODUTO", form.Q_Relatorio.fieldByName("SEQUENCIAL_PRODUTO").asLargeInt()}});
}

}  // namespace quelm::printing
