// The entry-batch update: the document type and number recorded on exactly
// the batches of the printed goods that the order's company labelled.
#include <gtest/gtest.h>

#include "support/certificate_fixture.h"
#include "host/certificate_forms/certificate_form_sql.h"
#include "quelm/certificate_form.h"
#include "printing/common/document_type.h"
#include "printing/common/entry_batch_update.h"

namespace quelm::printing {
namespace {

using namespace quelm::testing_fixture;

// "TIPO/NUMERO" of each batch 851..855 ("-" for none), in batch order.
std::vector<std::string> documents() {
    std::vector<std::string> marks;
    for (int batch = 851; batch <= 855; ++batch) {
        // A batch without a row and one whose type is null or empty both read "-", so a number
        // recorded without a type would not show here.
        const Variant type = scalar("SELECT TIPO_DOCUMENTO FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :B",
                                    {{"B", Variant(batch)}});
        const Variant number = scalar(
            "SELECT NUMERO_DOCUMENTO FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :B", {{"B", Variant(batch)}});
        marks.push_back(type.isNullOrEmpty() ? "-" : type.toString() + "/" + number.toString());
    }
    return marks;
}

// Each test starts with no document on the batches, orders 801 and 802 selected and 4711 as the
// number to record. Opening the items is left to the test, because the selection and the query
// text have to be settled before Q_Relatorio is opened.
class EntryBatchUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        clearDocuments();
        selectOrders({801, 802});
        form_ = ui::makeForm<host::TF_CertificadoInspecao>();
        form_->NumeroCertificado = 4711;
    }
    void openItems() {
        // The seal parameter is set on whatever text the query holds at that moment, so a test
        // that replaces the text does it before calling this.
        form_->Q_Relatorio.paramByName("P_NUMERO_LACRE").setAsString("LC-700");
        form_->Q_Relatorio.open();
    }
    ui::FormPtr<host::TF_CertificadoInspecao> form_;
};

TEST_F(EntryBatchUpdateTest, DocumentTypeFollowsTheDocumentKind) {
    // Of the indexes tried only 0 gives "G"; -1, where no button is chosen, falls to "C" along
    // with 1 and 2.
    const std::pair<int, const char*> kinds[] = {{0, "G"}, {1, "C"}, {2, "C"}, {-1, "C"}};
    for (const auto& [item, type] : kinds) {
        form_->AdrockRadioGroup1.setItemIndex(item);
        EXPECT_EQ(TipoDocumento(*form_), type) << item;
    }
}

TEST_F(EntryBatchUpdateTest, BySelectionMarksTheBatchesOfTheOrdersCompany) {
    openItems();
    form_->AdrockRadioGroup1.setItemIndex(0);
    UpdateEntryBatchesOfSelection(*form_);
    // 853 was labelled by the other plant; 855 belongs to an order not selected.
    EXPECT_EQ(documents(), (std::vector<std::string>{"G/4711", "G/4711", "-", "G/4711", "-"}));

    // The second run goes over batches that already carry a document and replaces both type and
    // number: G/4711 becomes C/4712, while 853 and 855 stay unmarked. Only one of the two tags is
    // given, which must not change the batches reached.
    form_->AdrockRadioGroup1.setItemIndex(2);
    form_->NumeroCertificado = 4712;
    UpdateEntryBatchesOfSelection(*form_, {"/*PRG# 6111*/", ""});
    EXPECT_EQ(documents(), (std::vector<std::string>{"C/4712", "C/4712", "-", "C/4712", "-"}));
}

TEST_F(EntryBatchUpdateTest, BySelectionDoesNothingWithoutItems) {
    // This replaces the fixture's selection and has to come before openItems, since the rows are
    // fetched when the query opens.
    selectOrders({803});  // an order with no invoice: no items
    openItems();
    ASSERT_TRUE(form_->Q_Relatorio.isEmpty());
    UpdateEntryBatchesOfSelection(*form_);
    EXPECT_EQ(documents(), (std::vector<std::string>(5, "-")));
}

// The row the cursor stands on supplies the order and product, so moving through Q_Relatorio
// chooses the batches. PICANHA of 801 marks 851 and 852; the next row, SEBO of 802, adds 854 and
// leaves the earlier marks alone.
TEST_F(EntryBatchUpdateTest, ByOrderAndProductMarksTheCurrentItemOnly) {
    form_->Q_Relatorio.sql().setText(host::itemTextSql(host::ItemText::Composition));
    openItems();
    form_->AdrockRadioGroup1.setItemIndex(1);
    // The composition item text orders ALCATRA (802), PICANHA (801), SEBO (802).
    form_->Q_Relatorio.first();
    form_->Q_Relatorio.next();
    // Stops the test if the cursor is on another item, as the batches expected below belong to
    // this order.
    ASSERT_EQ(form_->Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asInteger(), 801);
    UpdateEntryBatchesOfItem(*form_, {"/*PRG# 8274*/", "/*PRG# 8274*/"});
    EXPECT_EQ(documents(), (std::vector<std::string>{"C/4711", "C/4711", "-", "-", "-"}));
    form_->Q_Relatorio.next();
    UpdateEntryBatchesOfItem(*form_);
    EXPECT_EQ(documents(), (std::vector<std::string>{"C/4711", "C/4711", "-", "C/4711", "-"}));
}

// The block runs inside what the host's session has open and commits nothing.
TEST_F(EntryBatchUpdateTest, JoinsTheSessionsTransaction) {
    // The mark is visible before the rollback and gone after it, which shows that the update wrote
    // within the transaction opened here and did not commit it. The radio group is left as the
    // form creates it, and that gives "C".
    openItems();
    sql::Session& session = HostDatabase::instance().hostSession();
    session.startTransaction();
    UpdateEntryBatchesOfSelection(*form_);
    EXPECT_TRUE(session.inTransaction());
    EXPECT_EQ(documents()[0], "C/4711");
    session.rollback();
    EXPECT_EQ(documents(), (std::vector<std::string>(5, "-")));
}

TEST(EntryBatchUpdateText, TagsStandAfterTheirKeywords) {
    // Left out, the tags add nothing, not even a second blank after SELECT or UPDATE; the searched
    // pieces run to the line break to pin that down.
    const std::string plain = entryBatchUpdateText(EntryBatchScope::Selection);
    EXPECT_NE(plain.find("FOR REG IN (SELECT LE.ID_LOTE_ENTRADA\n"), std::string::npos);
    EXPECT_NE(plain.find("\n   UPDATE QUELM_PCP.LOTE_ENTRADA\n"), std::string::npos);
    EXPECT_NE(plain.find("AND IP.SEQUENCIAL_PEDIDO IN (select numero from quelm.clausula_in where chave = 0))\n"),
              std::string::npos);
    const std::string tagged = entryBatchUpdateText(EntryBatchScope::OrderProduct, {"/*PRG# 8274*/", "/*PRG# 8274*/"});
    EXPECT_NE(tagged.find("FOR REG IN (SELECT /*PRG# 8274*/ LE.ID_LOTE_ENTRADA\n"), std::string::npos);
    EXPECT_NE(tagged.find("\n   UPDATE /*PRG# 8274*/ QUELM_PCP.LOTE_ENTRADA\n"), std::string::npos);
    // In this scope two bind parameters, order and product, take the place of the subselect on the
    // selection table, so the text must not mention that table at all.
    EXPECT_NE(tagged.find("AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                          "               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\n"),
              std::string::npos);
    EXPECT_EQ(tagged.find("clausula_in"), std::string::npos);
}

}  // namespace
}  // namespace quelm::printing
