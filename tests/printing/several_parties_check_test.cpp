// VerificaDiversos: whether a print has several consignees and several
// destinations, decided once per print.
#include <gtest/gtest.h>

#include "support/certificate_fixture.h"
#include "quelm/certificate_form.h"
#include "printing/common/several_parties_check.h"

namespace quelm::printing {
namespace {

using namespace quelm::testing_fixture;

struct Row {
    const char* consignee;
    const char* destination;
};

class SeveralPartiesCheckTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        form_ = ui::makeForm<host::TF_CertificadoInspecao>();
    }
    void TearDown() override { setBillingMethod("METODO_J"); }

    // Q_Relatorio over these rows, on its first row.
    void openItems(const std::vector<Row>& rows) {
        std::string sql;
        for (const Row& row : rows) {
            if (!sql.empty()) sql += " UNION ALL ";
            sql += std::string("SELECT '") + row.consignee + "' CONSIGNATARIO, '" + row.destination +
                   "' DESTINO FROM DUAL";
        }
        form_->Q_Relatorio.sql().setText(sql);
        form_->Q_Relatorio.open();
    }
    // As a layout after its first item: the first row handed over, then the
    // next row current.
    void afterFirstItem() {
        form_->ConsignatarioPrimeiro = form_->Q_Relatorio.fieldByName("CONSIGNATARIO").asString();
        form_->DestinoPrimeiro = form_->Q_Relatorio.fieldByName("DESTINO").asString();
        form_->Q_Relatorio.next();
        VerificaDiversos(*form_);
    }

    ui::FormPtr<host::TF_CertificadoInspecao> form_;
};

TEST_F(SeveralPartiesCheckTest, UnderMethodCTheFirstRowIsTheReference) {
    setBillingMethod("METODO_C");
    struct Case {
        const char* name;
        std::vector<Row> rows;
        int counter;
        bool several;
    } cases[] = {
        {"both differ, two orders", {{"A", "X"}, {"B", "Y"}}, 2, true},
        {"both differ, one order", {{"A", "X"}, {"B", "Y"}}, 1, false},
        {"only the consignee differs", {{"A", "X"}, {"B", "X"}}, 2, false},
        {"only the destination differs", {{"A", "X"}, {"A", "Y"}}, 2, false},
        {"one row compared with itself", {{"A", "X"}}, 5, false},
        {"case counts", {{"a", "x"}, {"A", "X"}}, 2, true},
    };
    for (const Case& c : cases) {
        form_ = ui::makeForm<host::TF_CertificadoInspecao>();
        form_->Contador = c.counter;
        openItems(c.rows);
        afterFirstItem();
        EXPECT_EQ(form_->Diversos, c.several) << c.name;
        EXPECT_TRUE(form_->DiversosVerificado) << c.name;
        EXPECT_EQ(form_->ConsignatarioAnterior, c.rows.front().consignee) << c.name;
        EXPECT_EQ(form_->ConsignatarioAtual, c.rows.back().consignee) << c.name;
        EXPECT_EQ(form_->DestinoAtual, c.rows.back().destination) << c.name;
    }
}

TEST_F(SeveralPartiesCheckTest, OtherwiseTheHostsReferenceStands) {
    for (const Variant& method : {Variant("METODO_J"), Variant::null()}) {
        setBillingMethod(method);
        form_ = ui::makeForm<host::TF_CertificadoInspecao>();
        form_->Contador = 2;
        openItems({{"A", "X"}, {"A", "X"}});
        afterFirstItem();
        // The host left the reference empty: the rows differ from it.
        EXPECT_TRUE(form_->Diversos);
        EXPECT_EQ(form_->ConsignatarioAnterior, "");

        form_ = ui::makeForm<host::TF_CertificadoInspecao>();
        form_->Contador = 2;
        form_->ConsignatarioAnterior = "A";
        form_->DestinoAnterior = "X";
        openItems({{"B", "Y"}, {"A", "X"}});
        afterFirstItem();
        EXPECT_FALSE(form_->Diversos);
        EXPECT_EQ(form_->ConsignatarioAnterior, "A");
    }
}

TEST_F(SeveralPartiesCheckTest, TheFirstDecisionStandsForThePrint) {
    setBillingMethod("METODO_C");
    form_->Contador = 2;
    openItems({{"A", "X"}, {"A", "X"}, {"B", "Y"}});
    afterFirstItem();
    ASSERT_FALSE(form_->Diversos);
    form_->Q_Relatorio.next();
    VerificaDiversos(*form_);
    EXPECT_FALSE(form_->Diversos) << "a later row does not change the decision";
    EXPECT_EQ(form_->ConsignatarioAtual, "B");
    EXPECT_EQ(form_->DestinoAtual, "Y");

    // A second print without the host clearing the flag keeps the decision too.
    openItems({{"A", "X"}, {"B", "Y"}});
    afterFirstItem();
    EXPECT_FALSE(form_->Diversos);
    form_->DiversosVerificado = false;
    VerificaDiversos(*form_);
    EXPECT_TRUE(form_->Diversos) << "the host cleared the flag: a new decision";
}

TEST_F(SeveralPartiesCheckTest, ItemsWithoutTheColumnsEndThePrint) {
    form_->Q_Relatorio.sql().setText("SELECT 'A' CONSIGNATARIO FROM DUAL");
    form_->Q_Relatorio.open();
    EXPECT_THROW(VerificaDiversos(*form_), EDatabaseError);
}

}  // namespace
}  // namespace quelm::printing
