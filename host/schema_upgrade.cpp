#include "host/schema_upgrade.h"

#include <ostream>

#include "host/database_file.h"
#include "host/schema.h"
#include "platform/core/exceptions.h"
#include "platform/sql/table_references.h"

namespace quelm::host {

namespace {

void writeOrphan(std::ostream& report, const sql::OrphanRow& orphan) {
    report << "quelm-host: kept a row whose parent is missing: " << orphan.reference.table << " " << orphan.key
           << " names " << orphan.reference.parent << " " << orphan.value << "\n";
}

}  // namespace

void addMissingSchemaReferences(sql::Database& database, std::ostream& report) {
    if (database.readOnly()) return;
    std::unique_ptr<sql::Session> file = database.openSession();
    if (sql::schemaVersion(*file) >= kSchemaVersion) return;
    try {
        ScratchDatabase model(database.path());
        std::unique_ptr<sql::Session> schema = model.database().openSession();
        createSchema(*schema);
        const int version = sql::schemaVersion(*file);
        const size_t ruled = sql::applyDeleteRules(*schema, *file).size();
        const sql::ReferencesAdded added = sql::addMissingReferences(*schema, *file, kSchemaVersion);
        for (const sql::OrphanRow& orphan : added.orphans) writeOrphan(report, orphan);
        if (version == 0 || !added.references.empty() || !added.indexes.empty())
            report << "quelm-host: " << database.path() << " was made without the references between its tables: added "
                   << added.references.size() << " references and " << added.indexes.size() << " indexes\n";
        if (ruled > 0)
            report << "quelm-host: " << database.path() << ": " << ruled
                   << " references given the delete rule of this version\n";
    } catch (const Exception& e) {
        report << "quelm-host: the references between the tables of " << database.path()
               << " could not be added; the file is used as it is: " << e.what() << "\n";
    }
}

}  // namespace quelm::host
