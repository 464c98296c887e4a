#pragma once
// The PL/SQL subset of anonymous blocks: DECLARE with scalar variables,
// assignments, procedure calls, DML, SELECT INTO, cursor FOR loops over a
// query with record fields, IF/ELSIF/ELSE, COMMIT, ROLLBACK, NULL and
// nested blocks with exception handlers. Every SQL statement inside is
// translated once, when the block is compiled; the block's bind variables are
// shared with the enclosing statement.
#include <span>
#include <vector>

#include "platform/sql/ast.h"
#include "platform/sql/emitter.h"
#include "platform/sql/session_impl.h"

namespace quelm::sql {

// Compiles a parsed block (statement kind Block) into a Block translation;
// Oracle-style EDatabaseError (ORA-06550) for names it cannot resolve.
Translation compileBlock(ast::ParsedText parsed, EmitContext& context);

// Runs a compiled block on the session. binds are the values of the block's
// bind variables (Translation::parameterNames order); assignments and OUT
// parameters write into them.
void runBlock(Session::Impl& session, const CompiledBlock& block, std::span<Variant> binds);

}  // namespace quelm::sql
