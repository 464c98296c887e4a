// QUELM.PKG_ERRO.MENSAGEM_ERRO(mensagem): the wording shown to the user for a
// database error message.
//  - The first "ORA-nnnnn" code of the message with a row in
//    QUELM.MENSAGEM_ERRO gives that row's text.
//  - An application error (ORA-20000 to ORA-20999, raised by the database's
//    own rules) gives its text: the rest of its line after "ORA-2nnnn: ".
//  - A refused reference (ORA-02291, ORA-02292) keeps, after its wording,
//    the constraint the message names, which tells the rows concerned:
//    "... registros dependentes. (QUELM_VEN.FK_INVOICE_ORDEM_VENDA)".
//  - Any other message comes back unchanged; Null gives Null.
#include <optional>
#include <regex>

#include "host/host_programs.h"
#include "host/program_support.h"

namespace quelm::host {

namespace {

struct ErrorCode {
    std::string code;  // "ORA-20001"
    int number = 0;    // 20001
    size_t textStart = 0;  // index after "ORA-20001:" and the blanks that follow
};

std::optional<ErrorCode> firstErrorCode(const std::string& message) {
    static const std::regex pattern("ORA-(\\d{5}):?[ \\t]*");
    std::smatch match;
    if (!std::regex_search(message, match, pattern)) return std::nullopt;
    ErrorCode found;
    found.code = "ORA-" + match[1].str();
    found.number = std::stoi(match[1].str());
    found.textStart = static_cast<size_t>(match.position(0) + match.length(0));
    return found;
}

// The constraint "integrity constraint (QUELM_VEN.FK_X) violated" names in
// the text of the error that starts at from.
std::optional<std::string> constraintNamed(const std::string& message, size_t from) {
    static const std::regex pattern("^integrity constraint \\(([^)]+)\\) violated");
    std::smatch match;
    const std::string text = message.substr(from);
    if (!std::regex_search(text, match, pattern)) return std::nullopt;
    return match[1].str();
}

Variant errorMessage(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "MENSAGEM_ERRO");
    if (args[0].isNullOrEmpty()) return Variant::null();
    const std::string message = args[0].toString();
    std::optional<ErrorCode> code = firstErrorCode(message);
    if (!code) return Variant(message);

    Variant wording = queryValue(session, "SELECT MENSAGEM FROM QUELM.MENSAGEM_ERRO WHERE CODIGO_ERRO = :CODIGO",
                                 {{"CODIGO", Variant(code->code)}});
    if (!wording.isNull()) {
        if (code->number == 2291 || code->number == 2292)
            if (std::optional<std::string> constraint = constraintNamed(message, code->textStart))
                return Variant(wording.toString() + " (" + *constraint + ")");
        return wording;
    }

    if (code->number >= 20000 && code->number <= 20999) {
        size_t end = message.find_first_of("\r\n", code->textStart);
        std::string text = message.substr(code->textStart, end == std::string::npos ? std::string::npos
                                                                                       : end - code->textStart);
        if (!text.empty()) return Variant(text);
    }
    return Variant(message);
}

}  // namespace

void registerErrorMessageProgram() {
    sql::registerHostProgram("QUELM.PKG_ERRO.MENSAGEM_ERRO",
                             functionProgram(errorMessage, sql::ColumnType::Text));
}

}  // namespace quelm::host
