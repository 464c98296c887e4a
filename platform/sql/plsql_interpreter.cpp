#include "platform/sql/plsql_interpreter.h"

namespace quelm::sql {

struct CompiledBlock {};

Translation compileBlock(ast::ParsedText parsed, EmitContext&) {
    raiseOracleAt(ora::UnimplementedFeature, "unimplemented feature: PL/SQL block", parsed.statement->pos);
}

void runBlock(Session::Impl&, const CompiledBlock&, std::vector<Variant>&) {}

}  // namespace quelm::sql
