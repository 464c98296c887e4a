#pragma once
// The fixture of the search dialog tests: a few parties in QUELM_VEN.ENTIDADE
// (accented names among them), the scripted services (message boxes, modal
// scripts, cursor), the shared dialogs created as the library's start
// creates them, and helpers that open a dialog with a script of the user's
// actions on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/search/search_dialogs.h"
#include "support/newer_database.h"
#include "platform/core/application.h"
#include "platform/ui/scripted_services.h"
#include "platform/ui/search_service.h"

namespace quelm::foundation::testing_support {

using quelm::testing_support::NewerDatabase;

// The caller's statement: quoted display names, the search's usual shape.
inline constexpr const char* kPartiesSql =
    "SELECT ID_ENTIDADE \"Código\", NOME \"Descrição\", CIDADE \"Cidade\"\r\n"
    "  FROM QUELM_VEN.ENTIDADE\r\n"
    " WHERE ATIVA = 1";

class SearchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        NewerDatabase::instance().prepare();
        sql::Session& s = NewerDatabase::instance().session();
        s.execute("DELETE FROM QUELM_VEN.ENTIDADE");
        party(1, "AÇÃO ALIMENTOS", "São Paulo", 1);
        party(2, "Ação Bovina", "Curitiba", 1);
        party(3, "BETA CARNES", "Assunção", 1);
        party(4, "Frigorífico Gama", "", 1);
        party(5, "Gama Inativa", "Belém", 0);
        services_ = std::make_unique<ui::ScriptedServices>();
        // The dialogs are shown: the modal scripts act on them.
        ui::setSearchService(nullptr);
        // Fresh dialogs, as after the library's start (their choices persist
        // from call to call, not from test to test).
        CreateF_PesquisaGlobal(application());
        CreateF_PesquisaGlobal2(application());
        CreateF_PesquisaGlobal5(application());
        CreateF_PesquisaGlobalXE(application());
    }
    void TearDown() override {
        EXPECT_TRUE(services_->failures.empty()) << services_->failures.entries().front();
        EXPECT_EQ(services_->modal.pendingScripts(), 0);
        services_.reset();
    }

    static void party(int id, const std::string& nome, const std::string& cidade, int ativa) {
        NewerDatabase::instance().session().execute(
            "INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE, ATIVA) VALUES (:I, :N, :C, :A)",
            {{"I", Variant(id)}, {"N", Variant(nome)}, {"C", Variant(cidade)}, {"A", Variant(ativa)}});
    }

    // The next form shown modally must be formName; script plays the user on it.
    template <class F>
    void expectDialog(const std::string& formName, std::function<void(F&)> script) {
        services_->modal.expect(formName, [script](ui::Form& form) { script(dynamic_cast<F&>(form)); });
    }

    ui::ScriptedServices& services() { return *services_; }

private:
    std::unique_ptr<ui::ScriptedServices> services_;
};

// The texts shown in a grid's column, row by row.
inline std::vector<std::string> ColumnTexts(const ui::DBGrid& grid, const std::string& column) {
    std::vector<std::string> texts;
    const int index = grid.findColumn(column);
    for (int row = 0; row < grid.displayRowCount(); ++row) texts.push_back(grid.cellText(row, index));
    return texts;
}

}  // namespace quelm::foundation::testing_support
