#include "host/schema.h"

#include <cctype>

#include "platform/core/exceptions.h"
#include "platform/sql/database.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/schema_change.h"
#include "platform/sql/table_references.h"

namespace quelm::host {

namespace {

// Skips a comment or quoted text starting at i; returns the index after it,
// or i when nothing starts there.
size_t skipQuotedOrComment(std::string_view s, size_t i) {
    if (s.compare(i, 2, "--") == 0) {
        size_t end = s.find('\n', i);
        return end == std::string_view::npos ? s.size() : end + 1;
    }
    if (s.compare(i, 2, "/*") == 0) {
        size_t end = s.find("*/", i + 2);
        return end == std::string_view::npos ? s.size() : end + 2;
    }
    if (s[i] == '\'' || s[i] == '"') {
        char quote = s[i];
        size_t j = i + 1;
        while (j < s.size()) {
            if (s[j] == quote) {
                if (j + 1 < s.size() && s[j + 1] == quote) {
                    j += 2;  // doubled quote inside the text
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return s.size();
    }
    return i;
}

// True when the piece holds something besides blanks and comments.
bool hasContent(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
            continue;
        }
        if (s.compare(i, 2, "--") == 0 || s.compare(i, 2, "/*") == 0) {
            i = skipQuotedOrComment(s, i);
            continue;
        }
        return true;
    }
    return false;
}

std::string upperWords(std::string_view s, size_t count) {
    std::string out;
    size_t i = 0, words = 0;
    while (i < s.size() && words < count) {
        while (i < s.size()) {
            if (std::isspace(static_cast<unsigned char>(s[i]))) {
                ++i;
            } else if (s.compare(i, 2, "--") == 0 || s.compare(i, 2, "/*") == 0) {
                i = skipQuotedOrComment(s, i);
            } else {
                break;
            }
        }
        size_t start = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
        if (i == start) break;
        if (!out.empty()) out += ' ';
        for (size_t k = start; k < i; ++k) out += static_cast<char>(std::toupper(static_cast<unsigned char>(s[k])));
        ++words;
    }
    return out;
}

void runStatement(sql::SchemaChange& change, const SchemaFile& file, const std::string& statement) {
    try {
        change.execute(statement);
    } catch (const EDatabaseError& e) {
        // A failure of the embedded database itself (a full disk, a read or
        // write the system refused) is not the statement's: it is said as
        // the system gave it, without the name of the schema file.
        if (e.code() == sql::ora::GenericError) throw;
        throw EDatabaseError(std::string(file.name) + ": " + e.what(), e.code());
    }
}

}  // namespace

std::vector<std::string> splitStatements(std::string_view script) {
    std::vector<std::string> statements;
    size_t start = 0, i = 0;
    while (i < script.size()) {
        size_t skipped = skipQuotedOrComment(script, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (script[i] == ';') {
            std::string_view piece = script.substr(start, i - start);
            if (hasContent(piece)) statements.emplace_back(piece);
            start = i + 1;
        }
        ++i;
    }
    std::string_view rest = script.substr(start);
    if (hasContent(rest)) statements.emplace_back(rest);
    return statements;
}

bool isCreateView(std::string_view statement) {
    std::string head = upperWords(statement, 4);
    return head.rfind("CREATE VIEW", 0) == 0 || head.rfind("CREATE OR REPLACE VIEW", 0) == 0;
}

void createSchema(sql::Session& session) {
    runSchemaFiles(session, embeddedSchemaFiles());
    sql::setSchemaVersion(session, kSchemaVersion);
}

void runSchemaFiles(sql::Session& session, const std::vector<SchemaFile>& files) {
    sql::SchemaChange change(session);
    std::vector<std::pair<const SchemaFile*, std::string>> views;
    for (const SchemaFile& file : files) {
        for (std::string& statement : splitStatements(file.text)) {
            if (isCreateView(statement)) {
                views.emplace_back(&file, std::move(statement));
            } else {
                runStatement(change, file, statement);
            }
        }
    }
    for (const auto& [file, statement] : views) runStatement(change, *file, statement);
    change.commit();
}

}  // namespace quelm::host
