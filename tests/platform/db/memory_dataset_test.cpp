// In-memory datasets: fields defined in code, rows added, changed and
// deleted without any database.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/db/memory_dataset.h"

namespace quelm::db {
namespace {

TEST(MemoryDatasetTest, RowsLiveInMemoryOnly) {
    ScopedFormatSettings brazil;
    MemoryDataset semanas(nullptr, "cdsSemanas");
    EXPECT_THROW(semanas.createDataset(), EDatabaseError);  // no field yet
    semanas.addField("SEMANA", FieldType::Integer);
    semanas.addField("DESCRICAO", FieldType::String, 30);
    semanas.addField("INICIO", FieldType::Date);
    semanas.createDataset();
    EXPECT_TRUE(semanas.isEmpty());

    for (int week = 1; week <= 3; ++week) {
        semanas.append();
        semanas.fieldByName("SEMANA").setAsInteger(week);
        semanas.fieldByName("DESCRICAO").setAsString("Semana " + std::to_string(week));
        semanas.fieldByName("INICIO").setAsDateTime(EncodeDate(2025, 1, 6) + 7 * (week - 1));
        semanas.post();
    }
    EXPECT_EQ(semanas.recordCount(), 3);
    EXPECT_FALSE(semanas.updatesPending());
    ASSERT_TRUE(semanas.locate("SEMANA", Variant(2)));
    EXPECT_EQ(semanas.fieldByName("INICIO").asString(), "13/01/2025");
    semanas.edit();
    semanas.fieldByName("DESCRICAO").setAsString("Segunda");
    semanas.post();
    semanas.first();
    semanas.deleteRecord();
    EXPECT_EQ(semanas.recordCount(), 2);
    EXPECT_EQ(semanas.fieldByName("DESCRICAO").asString(), "Segunda");

    semanas.emptyDataset();
    EXPECT_TRUE(semanas.active());
    EXPECT_TRUE(semanas.isEmpty());
    semanas.append();
    semanas.fieldByName("SEMANA").setAsInteger(9);
    semanas.post();
    semanas.close();
    semanas.open();
    EXPECT_TRUE(semanas.isEmpty());  // closing discards the rows
    EXPECT_EQ(semanas.fieldCount(), 3);
}

TEST(MemoryDatasetTest, CachedChangesCanBeCancelledAndCommitted) {
    MemoryDataset criterios;
    criterios.addField("CAMPO", FieldType::String);
    criterios.setCachedUpdates(true);
    criterios.open();
    criterios.append();
    criterios.fieldByName("CAMPO").setAsString("NOME");
    criterios.post();
    EXPECT_TRUE(criterios.updatesPending());
    EXPECT_EQ(criterios.updateStatus(), UpdateStatus::Inserted);
    criterios.applyAndCommitUpdates();  // nothing to write to: the rows just stay
    EXPECT_FALSE(criterios.updatesPending());
    criterios.append();
    criterios.fieldByName("CAMPO").setAsString("CIDADE");
    criterios.post();
    criterios.cancelUpdates();
    EXPECT_EQ(criterios.recordCount(), 1);
    EXPECT_EQ(criterios.fieldByName("CAMPO").asString(), "NOME");
}

}  // namespace
}  // namespace quelm::db
