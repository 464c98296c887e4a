#pragma once
// The item statement that breaks every invoiced product of the selected
// orders (QUELM.CLAUSULA_IN key 0) into the lines of its certificate
// composition (QUELM_VEN.COMPOSICAO_CERTIFICADO): one row per invoice and
// composition line, with the invoiced quantity and weight adjusted by the
// composition's QUANTIDADE and PERCENTUAL, the consignee, destination and
// destination address (or "DIVERSOS" where the group holds several), the
// transport ("equipment PLACA: plate"), the seal, ordered by invoice and
// product code.
//
// The statement is kept as the list of lines the layouts add to their items
// dataset one by one. Each layout that prints from it is a variant: the
// common lines, changed by a few edits of its own (lines added after a line,
// or put in place of one), all counted on the common lines.
#include <string>
#include <vector>

namespace quelm::db {
class Query;
}

namespace quelm::printing {

enum class CompositionStatement {
    // The lumiscarnorte certificate: the common lines as they stand.
    Certificate,
    // The trevoral certificate: also the number of item lines of each
    // invoice (QTDE_ITEM_NOTA) and the order's OBSERVACAO_CERTIFICADO.
    TrevoralCertificate,
    // The lumiscar transit guide: one group of lines per load, the invoices
    // as NOTA_INI / NOTA_FIM of the whole result and NOTAS as "lowest" or
    // "lowest a highest", the company's S.I.F., SEQUENCIAL_PRODUTO, ordered
    // by product code.
    LumiscarGuide,
    // The trevoralbeef transit guide: the common lines as they stand.
    TrevoralbeefGuide,
};

// One change of a variant to the common lines.
struct StatementEdit {
    enum class Kind { After, InPlaceOf, Dropped };
    Kind kind;
    int line;  // 1-based, on the common lines
    std::string text;
};

// The common lines (75), in order.
const std::vector<std::string>& compositionStatementLines();
// The edits a variant makes to the common lines.
const std::vector<StatementEdit>& compositionStatementEdits(CompositionStatement variant);
// The variant's lines, in the order they are added to the dataset's SQL.
std::vector<std::string> compositionItemStatement(CompositionStatement variant);

// Clears the items dataset's SQL (which closes it), adds the variant's lines
// one by one and opens it; it stays open on them. Database errors propagate.
void loadCompositionItems(db::Query& items, CompositionStatement variant);

}  // namespace quelm::printing
