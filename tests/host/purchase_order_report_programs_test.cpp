// The functions the purchase order document calls: the payment terms of an
// order, a material's name for a supplier and the tax-number formatting.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

std::string Text(sql::Session& session, const std::string& expression) {
    const Variant value = scalar(session, "SELECT " + expression + " FROM DUAL");
    return value.isNull() ? "<null>" : value.toString();
}

TEST(PurchaseOrderPaymentTerms, TheConditionElseTheInstalmentFormsByDays) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {company(1)});
    for (const char* sql : {
             "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO) "
             "VALUES (5, '28/56 DIAS')",
             "INSERT INTO QUELM_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (1, 'BOLETO 56', 56)",
             "INSERT INTO QUELM_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (2, 'DEPOSITO', 0)",
             // 1: with a condition; 2: instalments only (written out of day order); 3: neither.
             "INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_EMPRESA, ID_CONDICAO_PAGAMENTO_COMPRA) VALUES (1, 2026, 1, 1, 5)",
             "INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_EMPRESA) VALUES (2, 2026, 2, 1)",
             "INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_EMPRESA) VALUES (3, 2026, 3, 1)",
             "INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_FORMA_PAGAMENTO) VALUES (1, 2026, 2, 1)",
             "INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_FORMA_PAGAMENTO) VALUES (2, 2026, 2, 2)",
             "INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_FORMA_PAGAMENTO) VALUES (3, 2026, 1, 2)",
         })
        session->execute(sql);
    struct Case { const char* arguments; const char* expected; };
    for (const Case& c : {Case{"2026, 1", "28/56 DIAS"}, Case{"2026, 2", "DEPOSITO / BOLETO 56"},
                          Case{"2026, 3", "<null>"}, Case{"2026, 99", "<null>"}, Case{"NULL, 1", "<null>"}})
        EXPECT_EQ(Text(*session, std::string("QUELM_MAT.F_CONDICAO_PAGAMENTO(") + c.arguments + ")"), c.expected)
            << c.arguments;
}

TEST(PurchaseOrderMaterialName, TheMaterialsTrimmedNameForAnySupplier) {
    HostDatabase db;
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (7001, ' CAIXA 20 KG ')");
    struct Case { const char* arguments; const char* expected; };
    for (const Case& c : {Case{"7001, 401", "CAIXA 20 KG"}, Case{"7001, NULL", "CAIXA 20 KG"},
                          Case{"7999, 401", "<null>"}, Case{"NULL, 401", "<null>"}})
        EXPECT_EQ(Text(*session, std::string("QUELM_MAT.NOME_MATERIAL(") + c.arguments + ")"), c.expected)
            << c.arguments;
}

TEST(TaxNumberFormat, CompanyAndPersonNumbersGetTheirSeparators) {
    HostDatabase db;
    auto session = db.plainSession();
    struct Case { const char* argument; const char* expected; };
    for (const Case& c : {Case{"'11222333000181'", "11.222.333/0001-81"},
                          Case{"'11.222.333/0001-81'", "11.222.333/0001-81"},
                          Case{"'12345678909'", "123.456.789-09"},
                          Case{"' 80012345 '", "80012345"},
                          Case{"'RUC 80012345-6'", "RUC 80012345-6"},
                          Case{"NULL", "<null>"}})
        EXPECT_EQ(Text(*session, std::string("QUELM.FORMATA_CNPJ(") + c.argument + ")"), c.expected) << c.argument;
}

}  // namespace
}  // namespace quelm::host
