#pragma once
// A database file as a host made it before its schema declared the
// references between the tables: the schema files without the references
// (and the purchase order number's index as it was then), at schema
// version 0, filled by the caller. Tests of opening such a file and the
// benchmark of its upgrade build it with this. Needs only the host
// library.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/host_programs.h"
#include "host/schema.h"
#include "platform/sql/database.h"

namespace quelm::testing_support {

inline constexpr const char* kReferencesSchemaFile = "90_references.sql";

// The schema files of an earlier host: every file but the references, the
// purchase order number's unique index as the plain index it was.
inline std::vector<std::string> olderSchemaTexts() {
    const std::string numberNow =
        "CREATE UNIQUE INDEX QUELM_MAT.UK_ORDEM_COMPRA_NUMERO ON QUELM_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA);";
    const std::string numberBefore =
        "CREATE INDEX QUELM_MAT.IX_ORDEM_COMPRA_NUMERO ON QUELM_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA);";
    std::vector<std::string> texts;
    bool referencesSeen = false;
    for (const host::SchemaFile& f : host::embeddedSchemaFiles()) {
        if (std::string(f.name) == kReferencesSchemaFile) {
            referencesSeen = true;
            continue;
        }
        std::string text = f.text;
        if (const size_t at = text.find(numberNow); at != std::string::npos)
            text.replace(at, numberNow.size(), numberBefore);
        texts.push_back(std::move(text));
    }
    if (!referencesSeen) throw std::logic_error(std::string("the schema has no ") + kReferencesSchemaFile);
    return texts;
}

// Creates file as an earlier host did (createDatabaseFile, schema version
// 0), then fill writes its rows on a session of it, the references not
// declared and so not enforced.
inline void makeOlderDatabaseFile(const std::filesystem::path& file,
                                  const std::function<void(sql::Session&)>& fill) {
    const std::vector<std::string> texts = olderSchemaTexts();
    std::vector<host::SchemaFile> files;
    size_t next = 0;
    for (const host::SchemaFile& f : host::embeddedSchemaFiles())
        if (std::string(f.name) != kReferencesSchemaFile) files.push_back({f.name, texts[next++].c_str()});
    host::registerHostPrograms();
    host::createDatabaseFile(file, false, [&](sql::Session& session) {
        host::runSchemaFiles(session, files);
        fill(session);
    });
}

}  // namespace quelm::testing_support
