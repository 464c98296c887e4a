#include "export_order/order_search.h"

#include "foundation/data_module_library.h"
#include "foundation/search/pesquisa_global5.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order {

namespace {

// Binds the values before every opening of the dialog's query while it lives.
class ScopedSearchValues {
public:
    ScopedSearchValues(db::Query& query, const SearchParams& params)
        : query_(query), previous_(query.beforeOpen) {
        query_.beforeOpen = [this, params](db::Dataset& dataset) {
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

// The shared dialog. When the library's start did not make it, it is made
// now with the data module, which frees it (and clears the variable) when
// the library is released.
foundation::TF_PesquisaGlobal5& Dialogo() {
    if (foundation::F_PesquisaGlobal5) return *foundation::F_PesquisaGlobal5;
    foundation::TDataModule_Library* module = foundation::DataModule_Library;
    if (!module) throw Exception("A pesquisa não está disponível: a biblioteca não foi iniciada.");
    foundation::TF_PesquisaGlobal5& dialog = foundation::CreateF_PesquisaGlobal5(*module);
    auto previous = module->OnDestroy;
    module->OnDestroy = [previous, made = &dialog](Component* sender) {
        if (foundation::F_PesquisaGlobal5 == made) foundation::F_PesquisaGlobal5 = nullptr;
        if (previous) previous(sender);
    };
    return dialog;
}

}  // namespace

Variant PesquisaOrdem(const std::string& sql, const SearchParams& params, int resultField) {
    foundation::TF_PesquisaGlobal5& dialog = Dialogo();
    ScopedSearchValues values(dialog.Query, params);
    return dialog.Open(sql, resultField, 2, 3, foundation::pgWordSearch, "");
}

}  // namespace quelm::export_order
