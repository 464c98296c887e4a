#pragma once
// The entry-batch update: the printed document's type and number recorded in
// the production entry batches (QUELM_PCP.LOTE_ENTRADA) of the printed goods.
//
// One anonymous block marks every entry batch of the selected goods whose
// S.I.F. code (CODIGO_SIF) is the S.I.F. of the order's company; batches of
// other plants stay as they are. The document type is TipoDocumento of the
// form at the moment of the call, the number the form's NumeroCertificado;
// every value is bound. The block runs on a query of its own on "Data_Base"
// (the host's session, the form's datasets' session), released on every
// path; it starts, commits and rolls back no transaction: it belongs to
// whatever the host's session has open. A database error propagates.
#include <string>

namespace quelm::host {
class TF_CertificadoInspecao;
}

namespace quelm::printing {

// Which goods a run marks.
enum class EntryBatchScope {
    // The orders of selection key 0 of QUELM.CLAUSULA_IN (once per print).
    Selection,
    // One order and product (:SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO), once per
    // printed items row.
    OrderProduct,
};

// Program tags some layouts carry in the block, as written ("/*PRG# 8274*/"):
// after SELECT in the loop's query, and after UPDATE. Empty: none.
struct EntryBatchTags {
    std::string select;
    std::string update;
};

// The block's text.
std::string entryBatchUpdateText(EntryBatchScope scope, const EntryBatchTags& tags = {});

// The run by selection of the compact layouts: only when Q_Relatorio has rows.
void UpdateEntryBatchesOfSelection(host::TF_CertificadoInspecao& form, const EntryBatchTags& tags = {});

// The run by order and product of the full-page layouts, for the items row
// current in Q_Relatorio (SEQUENCIAL_PEDIDO and SEQUENCIAL_PRODUTO as integers).
void UpdateEntryBatchesOfItem(host::TF_CertificadoInspecao& form, const EntryBatchTags& tags = {});

}  // namespace quelm::printing
