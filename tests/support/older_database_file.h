#pragma once
// A database file as a host made it before its schema declared the
// references between the tables: the schema files without the references
// (and the purchase order number's index as it was then), at schema
// version 0, filled by the caller. Tests of opening such a file and the
// benchmark of its upgrade build it with this; a file of another earlier
// schema is made the same way (makeEarlierDatabaseFile). Needs only the host
// library.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/database_file.h"
#include "host/host_programs.h"
#include "host/schema.h"
#include "platform/sql/database.h"

namespace quelm::testing_support {

inline constexpr const char* kReferencesSchemaFile = "90_references.sql";

// What an earlier host's schema file held in place of this one's (name,
// text): its own text, or nullopt for a file it did not have.
using EarlierSchemaText = std::function<std::optional<std::string>(const std::string& name, std::string text)>;

// Creates file from the schema files as an earlier host had them
// (createDatabaseFile, schema version 0 unless fill sets another), then
// fill writes its rows on a session of it.
inline void makeEarlierDatabaseFile(const std::filesystem::path& file, const EarlierSchemaText& earlier,
                                    const std::function<void(sql::Session&)>& fill) {
    std::vector<std::string> names, texts;
    for (const host::SchemaFile& f : host::embeddedSchemaFiles()) {
        if (std::optional<std::string> text = earlier(f.name, f.text)) {
            names.emplace_back(f.name);
            texts.push_back(std::move(*text));
        }
    }
    std::vector<host::SchemaFile> files;
    for (size_t i = 0; i < texts.size(); ++i) files.push_back({names[i].c_str(), texts[i].c_str()});
    host::registerHostPrograms();
    host::createDatabaseFile(file, false, [&](sql::Session& session) {
        host::runSchemaFiles(session, files);
        fill(session);
    });
}

// Creates file as a host did before its schema declared the references
// (every schema file but the references, the purchase order number's unique
// index as the plain index it was; schema version 0), then fill writes its
// rows on a session of it, the references not declared and so not enforced.
inline void makeOlderDatabaseFile(const std::filesystem::path& file,
                                  const std::function<void(sql::Session&)>& fill) {
    const std::string numberNow =
        "CREATE UNIQUE INDEX QUELM_MAT.UK_ORDEM_COMPRA_NUMERO ON QUELM_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA);";
    const std::string numberBefore =
        "CREATE INDEX QUELM_MAT.IX_ORDEM_COMPRA_NUMERO ON QUELM_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, "
        "NUMERO_ORDEM_COMPRA);";
    bool referencesSeen = false;
    const EarlierSchemaText withoutReferences = [&](const std::string& name,
                                                    std::string text) -> std::optional<std::string> {
        if (name == kReferencesSchemaFile) {
            referencesSeen = true;
            return std::nullopt;
        }
        if (const size_t at = text.find(numberNow); at != std::string::npos)
            text.replace(at, numberNow.size(), numberBefore);
        return text;
    };
    makeEarlierDatabaseFile(file, withoutReferences, [&](sql::Session& session) {
        if (!referencesSeen) throw std::logic_error(std::string("the schema has no ") + kReferencesSchemaFile);
        fill(session);
    });
}

}  // namespace quelm::testing_support
