#pragma once
// ContainerProductRules: the one set of rules that a container's product
// rows obey wherever they are edited: the container editor's product list
// (its product dialog, its "Expedir" column, the order detail's filling
// from a storage remittance note, the shipping criteria's close) and the
// product level of the order detail's invoices grid. Both subsystems reach
// it here; each binds an instance to its own dataset's events, so that every
// insert, post and delete of a row runs the rules whoever makes it:
//  - after insert: the defaults of a new row;
//  - before post: the ten checks, each refusing with its message and the
//    silent abort (the row stays in its edit state with what was typed);
//  - after post: the row written at once, then, with the sea-freight
//    calculation and the FOB base both switched on, the apportionment of the
//    row's freight by the database, last the invoice's totals;
//  - before delete: refused while the row has shipping criteria;
//  - after delete: the deletion written at once, then the invoice's totals.
//
// Writing at once is one unit: without an open transaction the rules open
// one and commit it; a failure rolls it back, the cached change reverts and
// the error goes on. Inside a transaction someone else opened they write in
// it and leave the outcome to its owner.
//
// A caller that writes the rows itself as part of a larger save defers the
// writes (DeferWrites, or the predicate given to bind): a posted or deleted
// row then stays in the dataset's cache; the caller applies the cache in its
// transaction, calls followWrites() before committing and finishWrites()
// afterwards, also when it failed.
#include <functional>
#include <string>
#include <vector>

#include "foundation/container_editor_host.h"
#include "platform/core/variant.h"
#include "platform/db/query.h"

namespace quelm::foundation {

class ContainerProductRules {
public:
    // host: the order detail the rows belong to (nullptr while there is
    // none: any rule then raises quelm::Exception). containerOfNewRow: the
    // ID_CONTAINER a new row takes.
    ContainerProductRules(std::function<ContainerEditorHost*()> host, std::function<Variant()> containerOfNewRow);
    ~ContainerProductRules();
    ContainerProductRules(const ContainerProductRules&) = delete;
    ContainerProductRules& operator=(const ContainerProductRules&) = delete;

    // Binds the rules to the rows' afterInsert, beforePost, afterPost,
    // beforeDelete and afterDelete (replacing what they held; unbind
    // empties them). writesDeferred, when given, tells when a save of the
    // caller's is posting the rows and will write them itself.
    void bind(db::Query& rows, std::function<bool()> writesDeferred = {});
    void unbind();
    db::Query& rows() const;

    // ---- operations on the rows -------------------------------------------------------
    // The production sequence of a company in a container: the one its rows
    // already have, else the container's highest plus 1 (1 for an empty
    // container).
    int SugereSequenciaEmpresa(double idContainer, double codigoEmpresa) const;
    // SEQUENCIA_EMBARQUE of the current row by SugereSequenciaEmpresa, only
    // for a row being inserted or one edited whose company changed.
    void setaSequenciaEmbarque();
    // The four totals of the current row being inserted or edited, not
    // rounded: base quantity (the ordered quantity while nothing was stuffed,
    // else the stuffed weight for unit "P" and the stuffed units otherwise)
    // times the sale price, the price less the discount and, with the FOB
    // base, the FOB price and the FOB price less the discount (0 without it).
    void CalculaTotalProduto();
    // True when the export order idOV has an item of the product coded
    // codProduto whose price column campo equals valor. campo is
    // "valor_unitario" or "valor_unitario_fob"; any other name raises
    // quelm::Exception before any statement is built.
    static bool verificaValorCampoOVItem(double idOV, const std::string& codProduto, const std::string& campo,
                                         const Variant& valor);

    // ---- writes left to a caller's save ------------------------------------------------
    class DeferWrites {
    public:
        explicit DeferWrites(ContainerProductRules& rules) : rules_(rules) { ++rules_.deferred_; }
        ~DeferWrites() { --rules_.deferred_; }
        DeferWrites(const DeferWrites&) = delete;
        DeferWrites& operator=(const DeferWrites&) = delete;

    private:
        ContainerProductRules& rules_;
    };
    // Inside the caller's transaction, the rows it wrote stored: the
    // sea-freight apportionment of each row posted while the writes were
    // deferred.
    void followWrites();
    // After the caller's save, written or not: the totals of the invoices
    // those rows belong to shown again; the rows forgotten.
    void finishWrites();

    // ---- handlers (bound by bind) ----------------------------------------------------------
    void afterInsert(db::Dataset& DataSet);
    void beforePost(db::Dataset& DataSet);
    void afterPost(db::Dataset& DataSet);
    void beforeDelete(db::Dataset& DataSet);
    void afterDelete(db::Dataset& DataSet);

private:
    // A row written (or deleted) whose follow-up steps wait.
    struct Written {
        Variant containerId, rowId, invoiceId;
        bool deleted = false;
    };

    ContainerEditorHost& host() const;
    int parameter(const char* column) const;
    bool deferred() const;
    void setSequence(db::Dataset& row);
    Written noteWritten(db::Dataset& DataSet, bool deleted) const;
    // Writes the cached change now, then the follow-up steps, as one unit.
    void writeAtOnce(db::Dataset& DataSet, const Written& written);
    void apportionFreight(const Written& written) const;

    std::function<ContainerEditorHost*()> host_;
    std::function<Variant()> containerOfNewRow_;
    db::Query* rows_ = nullptr;
    std::function<bool()> writesDeferred_;
    int deferred_ = 0;
    std::vector<Written> waiting_;
    Written deleting_;
};

// Refuses the delete of a container item that has shipping criteria, or of
// a container whose items have some: the warning that says to remove the
// criteria first, then EAbort.
[[noreturn]] void RefuseDeleteOfItemWithCriteria();

}  // namespace quelm::foundation
