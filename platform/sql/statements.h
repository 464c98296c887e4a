#pragma once
// The Statement objects a Session hands out, one kind per translation kind.
#include <memory>

#include "platform/sql/session_impl.h"

namespace quelm::sql {

// A statement for the translation; pool is where its SQLite statement
// returns when the Statement is destroyed.
std::unique_ptr<Statement> makeStatement(Session::Impl& session,
                                         std::shared_ptr<const Translation> translation,
                                         StatementPool* pool);

// Index of a bind name in the list (case-insensitive, leading ':' allowed);
// -1 when absent.
int parameterIndex(const std::vector<std::string>& names, const std::string& name);

}  // namespace quelm::sql
