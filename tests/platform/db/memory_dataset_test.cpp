// In-memory datasets: fields defined in code, rows added, changed and
// deleted without any database.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/db/memory_dataset.h"

namespace quelm::db {
namespace {

// Takes a dataset with no database behind it through its life: fields are added in code,
// createDataset or open makes it active, and rows then go through append, assignment and post as
// in a query. This test covers changes made directly and the loss of the rows on close; the next
// one covers the change log under cached updates.
TEST(MemoryDatasetTest, RowsLiveInMemoryOnly) {
    // Stays in scope for the whole test, because the date compared as text below depends on the
    // format settings.
    ScopedFormatSettings brazil;
    MemoryDataset weeks(nullptr, "cdsSemanas");
    EXPECT_THROW(weeks.createDataset(), EDatabaseError);  // no field yet
    weeks.addField("SEMANA", FieldType::Integer);
    weeks.addField("DESCRICAO", FieldType::String, 30);
    weeks.addField("INICIO", FieldType::Date);
    weeks.createDataset();
    EXPECT_TRUE(weeks.isEmpty());

    for (int week = 1; week <= 3; ++week) {
        weeks.append();
        weeks.fieldByName("SEMANA").setAsInteger(week);
        weeks.fieldByName("DESCRICAO").setAsString("Semana " + std::to_string(week));
        // Dates count in days, so week 2 starts at 6 January + 7 * 1 = 13 January.
        weeks.fieldByName("INICIO").setAsDateTime(EncodeDate(2025, 1, 6) + 7 * (week - 1));
        weeks.post();
    }
    EXPECT_EQ(weeks.recordCount(), 3);
    // Without cached updates a post leaves nothing in the change log.
    EXPECT_FALSE(weeks.updatesPending());
    ASSERT_TRUE(weeks.locate("SEMANA", Variant(2)));
    EXPECT_EQ(weeks.fieldByName("INICIO").asString(), "13/01/2025");
    weeks.edit();
    weeks.fieldByName("DESCRICAO").setAsString("Segunda");
    weeks.post();
    weeks.first();
    // The row after the deleted one becomes current, which is why week 2 is read below.
    weeks.deleteRecord();
    EXPECT_EQ(weeks.recordCount(), 2);
    EXPECT_EQ(weeks.fieldByName("DESCRICAO").asString(), "Segunda");

    // Removes the rows but leaves the dataset open, so append works at once.
    weeks.emptyDataset();
    EXPECT_TRUE(weeks.active());
    EXPECT_TRUE(weeks.isEmpty());
    weeks.append();
    weeks.fieldByName("SEMANA").setAsInteger(9);
    weeks.post();
    weeks.close();
    weeks.open();
    EXPECT_TRUE(weeks.isEmpty());  // closing discards the rows
    EXPECT_EQ(weeks.fieldCount(), 3);
}

TEST(MemoryDatasetTest, CachedChangesCanBeCancelledAndCommitted) {
    MemoryDataset criteria;
    criteria.addField("CAMPO", FieldType::String);
    criteria.setCachedUpdates(true);
    // With its fields defined, the dataset can be opened without createDataset.
    criteria.open();
    criteria.append();
    criteria.fieldByName("CAMPO").setAsString("NOME");
    criteria.post();
    EXPECT_TRUE(criteria.updatesPending());
    EXPECT_EQ(criteria.updateStatus(), UpdateStatus::Inserted);
    criteria.applyAndCommitUpdates();  // nothing to write to: the rows just stay
    EXPECT_FALSE(criteria.updatesPending());
    criteria.append();
    criteria.fieldByName("CAMPO").setAsString("CIDADE");
    criteria.post();
    // Goes back to the last commit: the CIDADE row disappears, while NOME, committed before,
    // remains.
    criteria.cancelUpdates();
    EXPECT_EQ(criteria.recordCount(), 1);
    EXPECT_EQ(criteria.fieldByName("CAMPO").asString(), "NOME");
}

}  // namespace
}  // namespace quelm::db
