/*
 * Runs a search statement in the shared dialog with its values bound as parameters. SearchOrder
 * hooks the dialog query's beforeOpen event for the duration of the call, so each opening binds
 * the values again before the query runs. The hook ends with the call, also on an exception,
 * because the next user of the shared dialog must not inherit it.
 */
#include "export_order/order_search.h"

#include "foundation/search/global_search5.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order {

namespace {

// Binds the values before every opening of the dialog's query while it lives.
class ScopedSearchValues {
public:
    ScopedSearchValues(db::Query& query, const SearchParams& params)
        : query_(query), previous_(query.beforeOpen) {
        query_.beforeOpen = [this, params](db::Dataset& dataset) {
            // Names that the statement does not contain are skipped, and the handler that was
            // there before still runs, after the binding.
            for (const auto& [name, value] : params)
                if (db::Param* param = query_.params().findParam(name)) param->setValue(value);
            if (previous_) previous_(dataset);
        };
    }
    ~ScopedSearchValues() { query_.beforeOpen = previous_; }
    ScopedSearchValues(const ScopedSearchValues&) = delete;
    ScopedSearchValues& operator=(const ScopedSearchValues&) = delete;

private:
    db::Query& query_;
    Event<db::Dataset&> previous_;
};

}  // namespace

Variant SearchOrder(const std::string& sql, const SearchParams& params, int resultField, int defaultField) {
    foundation::TF_PesquisaGlobal5* dialog = foundation::F_PesquisaGlobal5;
    if (!dialog) throw Exception("A pesquisa não está disponível: a biblioteca não foi iniciada.");
    ScopedSearchValues values(dialog->Query, params);
    return dialog->Open(sql, resultField, defaultField, 3, foundation::pgWordSearch, "");
}

}  // namespace quelm::export_order
