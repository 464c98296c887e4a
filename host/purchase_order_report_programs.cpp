// Functions of the host database that the purchase order document calls:
//  - QUELM_MAT.F_CONDICAO_PAGAMENTO(ano, numero): the order's payment terms
//    as the supplier reads them: the description of the order's payment
//    condition when it has one; otherwise its instalments by their days,
//    each as its payment form's description, joined by " / "; Null when the
//    order has neither (or does not exist).
//  - QUELM_MAT.NOME_MATERIAL(material, fornecedor): the material's name,
//    trimmed; Null for a material that does not exist. The schema keeps no
//    supplier-specific names, so the supplier does not change it.
//  - QUELM.FORMATA_CNPJ(texto): a tax number written with its separators:
//    the text's digits as "00.000.000/0000-00" when there are 14 of them,
//    as "000.000.000-00" (an individual's number) when there are 11;
//    any other text comes back trimmed and unchanged; Null stays Null.
#include <cctype>
#include <string>

#include "host/host_programs.h"
#include "host/program_support.h"
#include "platform/core/text.h"

namespace quelm::host {

namespace {

constexpr const char* kConditionDescriptionSql =
    "SELECT CP.DESCRICAO\r\n"
    "  FROM QUELM_MAT.ORDEM_COMPRA OC, QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA CP\r\n"
    " WHERE OC.ANO_ORDEM_COMPRA = :ANO\r\n"
    "   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO\r\n"
    "   AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = OC.ID_CONDICAO_PAGAMENTO_COMPRA";

constexpr const char* kInstalmentFormsSql =
    "SELECT LISTAGG(FP.DESCRICAO, ' / ') WITHIN GROUP (ORDER BY FP.DIAS, PO.ID_PAGAMENTO_ORDEM)\r\n"
    "  FROM QUELM_MAT.PAGAMENTO_ORDEM PO, QUELM_MAT.FORMA_PAGAMENTO FP\r\n"
    " WHERE PO.ANO_ORDEM_COMPRA = :ANO\r\n"
    "   AND PO.NUMERO_ORDEM_COMPRA = :NUMERO\r\n"
    "   AND FP.CODIGO_FORMA_PAGAMENTO = PO.CODIGO_FORMA_PAGAMENTO";

constexpr const char* kMaterialNameSql =
    "SELECT TRIM(M.NOME) FROM QUELM_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL";

Variant paymentCondition(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "F_CONDICAO_PAGAMENTO");
    if (args[0].isNullOrEmpty() || args[1].isNullOrEmpty()) return Variant::null();
    const std::map<std::string, Variant> order{{"ANO", args[0]}, {"NUMERO", args[1]}};
    const Variant description = queryValue(session, kConditionDescriptionSql, order);
    if (!description.isNullOrEmpty()) return description;
    const Variant forms = queryValue(session, kInstalmentFormsSql, order);
    return forms.isNullOrEmpty() ? Variant::null() : forms;
}

Variant materialName(sql::Session& session, std::vector<Variant>& args) {
    requireArgumentCount(args, 2, "NOME_MATERIAL");
    if (args[0].isNullOrEmpty()) return Variant::null();
    const Variant name = queryValue(session, kMaterialNameSql, {{"MATERIAL", args[0]}});
    return name.isNullOrEmpty() ? Variant::null() : name;
}

// Writes digits over the pattern's '0's.
std::string Masked(const std::string& digits, const char* pattern) {
    std::string out;
    size_t next = 0;
    for (const char* p = pattern; *p; ++p) out += *p == '0' ? digits[next++] : *p;
    return out;
}

Variant formatTaxNumber(sql::Session&, std::vector<Variant>& args) {
    requireArgumentCount(args, 1, "FORMATA_CNPJ");
    if (args[0].isNullOrEmpty()) return Variant::null();
    const std::string text = Trim(args[0].toString());
    std::string digits;
    for (unsigned char c : text)
        if (std::isdigit(c)) digits += static_cast<char>(c);
    if (digits.size() == 14) return Variant(Masked(digits, "00.000.000/0000-00"));
    if (digits.size() == 11) return Variant(Masked(digits, "000.000.000-00"));
    return Variant(text);
}

}  // namespace

void registerPurchaseOrderReportPrograms() {
    sql::registerHostProgram("QUELM_MAT.F_CONDICAO_PAGAMENTO",
                             functionProgram(paymentCondition, sql::ColumnType::Text));
    sql::registerHostProgram("QUELM_MAT.NOME_MATERIAL", functionProgram(materialName, sql::ColumnType::Text));
    sql::registerHostProgram("QUELM.FORMATA_CNPJ", functionProgram(formatTaxNumber, sql::ColumnType::Text));
}

}  // namespace quelm::host
