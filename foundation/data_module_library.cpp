// TDataModule_Library: the data module of the older form generation.
#include "foundation/data_module_library.h"

#include <filesystem>

#include "foundation/session_statements.h"
#include "foundation/workstation.h"
#include "platform/db/query.h"

namespace quelm::foundation {

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(Component* owner, std::string name)
    : Component(owner, std::move(name)),
      siLangDispatcher_Main(make<LanguageDispatcher>("siLangDispatcher_Main")),
      Database1(make<db::Database>("Database1")),
      cxLocalizer(make<SuiteLocalizer>("cxLocalizer")) {
    Database1.setDatabaseName(kDatabaseAlias);
    Database1.afterConnect = [this](db::CustomConnection& sender) { Database1AfterConnect(sender); };
    DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() {
    fire(OnDestroy, this);
}

void TDataModule_Library::Database1AfterConnect(db::CustomConnection& sender) {
    RunSessionStatements(sender, 1);
}

void TDataModule_Library::DataModuleCreate(Component*) {
    const auto file = hostProgramFolder() / kLocalizerFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    cxLocalizer.loadFromFile(file);
    cxLocalizer.setLanguageIndex(1);
    cxLocalizer.setActive(true);
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    db::Query query;
    query.setDatabaseName(kDatabaseAlias);
    query.sql().setText(kSetEmpresaStatement);
    query.paramByName("empresa").setAsFloat(codigo_empresa);
    query.execSql();
}

}  // namespace quelm::foundation
