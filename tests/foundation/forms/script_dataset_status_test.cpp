// What a script reads of the dataset layer's datasets: their state and the
// cached changes not yet applied, also through a data source.
#include <gtest/gtest.h>

#include "forms_database.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/dataset_status.h"

namespace quelm::foundation {
namespace {

using testing_support::FormsDatabase;

// "State/pending" as the script driver reads them.
std::string StatusOf(Component& component) {
    const auto status = ui::readDatasetStatus(component);
    if (!status) return "<none>";
    return status->state + (status->pendingChanges ? "/pending" : "/none");
}

TEST(ScriptDatasetStatus, ReadsTheStateAndTheCachedChangesOfAQuery) {
    FormsDatabase::instance().reset();
    db::Query query(nullptr, "Q_Cadastro");
    query.setDatabaseName("Data_Base");
    query.sql().add("SELECT ID, NOME FROM QUELM.TESTE_CADASTRO ORDER BY ID");
    db::DataSource source(nullptr, "DS_Cadastro");
    source.setDataset(&query);
    EXPECT_EQ(StatusOf(query), "Inactive/none");

    query.setCachedUpdates(true);
    query.open();
    EXPECT_EQ(StatusOf(query), "Browse/none");
    query.edit();
    query.fieldByName("NOME").setAsString("DELTA");
    EXPECT_EQ(StatusOf(query), "Edit/none");
    query.post();
    EXPECT_EQ(StatusOf(query), "Browse/pending");
    EXPECT_EQ(StatusOf(source), "Browse/pending");
    query.insert();
    EXPECT_EQ(StatusOf(source), "Insert/pending");
    query.cancel();
    query.cancelUpdates();
    EXPECT_EQ(StatusOf(query), "Browse/none");
    EXPECT_EQ(FormsDatabase::instance().nameOf(1), "ALFA");

    db::DataSource empty(nullptr, "DS_Nada");
    EXPECT_EQ(StatusOf(empty), "<none>");
}

}  // namespace
}  // namespace quelm::foundation
