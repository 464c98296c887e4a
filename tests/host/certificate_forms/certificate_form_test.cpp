// The host's certificate forms as they open, and their statements on the
// host's schema.
#include <gtest/gtest.h>

#include "host/certificate_forms/certificate_form_sql.h"
#include "quelm/certificate_form.h"
#include "quelm/standalone_certificate_form.h"
#include "support/certificate_fixture.h"

namespace quelm::host {
namespace {

using dotmatrix::LinesPerInch;
using dotmatrix::Pitch;

TEST(CertificateForm, OpensWithTheDesignValues) {
    // The form tests call this before makeForm and drop its result; the statement test alone uses
    // the returned object, for its session.
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<TF_CertificadoInspecao>();
    EXPECT_EQ(form->name(), "F_CertificadoInspecao");
    EXPECT_EQ(form->AdrockRadioGroup1.items(),
              (std::vector<std::string>{"Guia de Trânsito", "Certificado Sanitário", "Certificado Adicional"}));
    // The index counts from zero, so 1 is the second choice, "Certificado Sanitário".
    EXPECT_EQ(form->AdrockRadioGroup1.itemIndex(), 1);
    EXPECT_EQ(form->edSerie.text(), "0");
    EXPECT_EQ(form->edGrau1.text(), "0");
    EXPECT_EQ(form->edGrau2.text(), "GRAUS");
    EXPECT_TRUE(form->CheckBox1.checked());
    EXPECT_EQ(form->CheckBox1.caption(), "Imprime Data de Validade");
    EXPECT_FALSE(form->CheckBox2.checked());
    EXPECT_EQ(form->CheckBox2.caption(), "Com Desdobramento de Transferência");
    EXPECT_EQ(form->tsDesdobramento.caption(), "Desdobramento de Transferência");
    // The edit is a member of the form but sits on the transfer sheet, so its parent is the sheet
    // and not the form.
    EXPECT_EQ(form->edtMarca.parent(), &form->tsDesdobramento);
    // An empty date is an optional without a value, whereas the time edit below has no such state
    // here and opens at 0.
    EXPECT_FALSE(form->edit_data_emissao.date().has_value());
    EXPECT_EQ(form->AdrockDateTimeEdit3.time(), 0);
    EXPECT_TRUE(form->DBGrid2.multiSelect());
    EXPECT_EQ(form->DBMemo1.dataField(), "OBSERVACAO_CERTIFICADO");
    // The edit turns text set by code into upper case, so whoever reads it back must not expect
    // the original spelling.
    form->edObsGeral.setText("manter refrigerado");
    EXPECT_EQ(form->edObsGeral.text(), "MANTER REFRIGERADO");

    // The two printers have different page layouts: 44 lines of 136 columns here, 50 lines of 92
    // on RDprint2. A column position past 92 fits the first alone.
    EXPECT_EQ(form->RDprint1.TamanhoQteLinhas, 44);
    EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 136);
    EXPECT_EQ(form->RDprint1.TamanhoQteLPP, LinesPerInch::Seis);
    EXPECT_EQ(form->RDprint1.FonteTamanhoPadrao, Pitch::S17cpp);
    EXPECT_EQ(form->RDprint2.TamanhoQteLinhas, 50);
    EXPECT_EQ(form->RDprint2.TamanhoQteColunas, 92);
    EXPECT_EQ(form->RDprint2.FonteTamanhoPadrao, Pitch::S10cpp);
    // Making the form must neither start a print job nor run the item query.
    EXPECT_FALSE(form->RDprint1.isOpen());
    EXPECT_FALSE(form->Q_Relatorio.active());
    // The expected text goes through the same Lines class as the query's, so both are split alike
    // and the comparison is made line by line.
    db::Lines opening;
    opening.setText(itemTextSql(ItemText::Opening));
    EXPECT_EQ(form->Q_Relatorio.sql().lines(), opening.lines());
    EXPECT_EQ(form->NumeroCertificado, 0);
    EXPECT_FALSE(form->DiversosVerificado);
}

// Compares addresses, not mere presence: a component registered under another's name would be
// found, but would not be the member listed beside it.
TEST(CertificateForm, EveryComponentAnswersToItsName) {
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<TF_CertificadoInspecao>();
    const std::pair<const char*, const Component*> components[] = {
        {"Q_Relatorio", &form->Q_Relatorio},
        {"Q_Empresa", &form->Q_Empresa},
        {"Q_Pedidos", &form->Q_Pedidos},
        {"Q_SIF", &form->Q_SIF},
        {"Q_Verifica_Imprime_Dados", &form->Q_Verifica_Imprime_Dados},
        {"DBGrid2", &form->DBGrid2},
        {"RDprint1", &form->RDprint1},
        {"RDprint2", &form->RDprint2},
        {"AdrockRadioGroup1", &form->AdrockRadioGroup1},
        {"edSerie", &form->edSerie},
        {"edGrau1", &form->edGrau1},
        {"edGrau2", &form->edGrau2},
        {"edVias", &form->edVias},
        {"edit_notas", &form->edit_notas},
        {"edit_consignatario", &form->edit_consignatario},
        {"edit_destino", &form->edit_destino},
        {"edit_remetente", &form->edit_remetente},
        {"edit_embarcador", &form->edit_embarcador},
        {"edit_data_emissao", &form->edit_data_emissao},
        {"AdrockDateTimeEdit3", &form->AdrockDateTimeEdit3},
        {"CheckBox1", &form->CheckBox1},
        {"CheckBox2", &form->CheckBox2},
        {"edtPontoEmbarque", &form->edtPontoEmbarque},
        {"edtMarca", &form->edtMarca},
        {"edtEstabelecimentoOrigem", &form->edtEstabelecimentoOrigem},
        {"edtRemetente", &form->edtRemetente},
        {"edtEmbarcador", &form->edtEmbarcador},
        {"EdtSIF", &form->EdtSIF},
        {"edObsGeral", &form->edObsGeral},
        {"Memo1", &form->Memo1},
        {"DBMemo1", &form->DBMemo1},
    };
    // The name is added to the message because a failure inside the loop would otherwise not tell
    // which entry it came from.
    for (const auto& [name, component] : components) EXPECT_EQ(form->findComponent(name), component) << name;

    auto standalone = ui::makeForm<TF_CertificadoInspecaoAvulsa>();
    EXPECT_EQ(standalone->caption(), "Certificado Inspeção Avulsa");
    // For this form a name just has to be found; the result is not matched against a member.
    for (const char* name : {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10",
                             "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Memo1", "Q_Certificado_Avulsa",
                             "Q_Empresa", "RDprint1"}) {
        EXPECT_NE(standalone->findComponent(name), nullptr) << name;
    }
}

TEST(StandaloneCertificateForm, OpensWithTheDesignTextsInUpperCase) {
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<TF_CertificadoInspecaoAvulsa>();
    // The trailing space belongs to the design text and must survive the change to upper case.
    EXPECT_EQ(form->Edit3.text(), "PLACA: ");
    EXPECT_EQ(form->Edit5.text(), "00:00:00");
    EXPECT_EQ(form->Edit7.text(), "03");
    EXPECT_EQ(form->Edit9.text(), "1");
    EXPECT_EQ(form->Edit10.text(), "0");
    EXPECT_EQ(form->Edit11.text(), "GRAUS");
    EXPECT_EQ(form->Edit2.text(), "");
    // Upper case applies to text set later as well, not just to the design values.
    form->Edit2.setText("Mercado Sol Ltda");
    EXPECT_EQ(form->Edit2.text(), "MERCADO SOL LTDA");
    // With cached updates, changes to the lines stay in the dataset until they are applied.
    EXPECT_TRUE(form->Q_Certificado_Avulsa.cachedUpdates());
    EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 136);
    EXPECT_EQ(form->RDprint1.FonteTamanhoPadrao, Pitch::S17cpp);
}

// Statements are prepared and never executed, so no parameter values are needed.
TEST(CertificateFormStatements, PrepareOnTheHostSchema) {
    sql::Session& session = testing_fixture::certificateDatabase().hostSession();
    // The second member is a std::string, so the array keeps its own copy of each text, whether it
    // came from a constant or from itemTextSql.
    const std::pair<const char*, std::string> statements[] = {
        {"opening item text", itemTextSql(ItemText::Opening)},
        {"composition item text", itemTextSql(ItemText::Composition)},
        {"composition item text with batches", itemTextSql(ItemText::CompositionWithBatches)},
        {"S.I.F. list", kSifListSql},
        {"print parameters", kPrintParametersSql},
        {"companies", kCompaniesSql},
        {"load list orders", kLoadListOrdersSql},
        {"standalone lines", kStandaloneLinesSql},
        {"standalone company", kStandaloneCompanySql},
    };
    for (const auto& [name, text] : statements) {
        // A non-fatal check: one statement that fails does not keep the rest from being tried.
        EXPECT_NO_THROW(session.prepare(text)) << name;
    }
}

}  // namespace
}  // namespace quelm::host

namespace quelm::host {
namespace {

// The order grid and the order's memo show Q_Pedidos, and change nothing.
TEST(CertificateForm, OrderGridShowsTheLoadListReadOnly) {
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<TF_CertificadoInspecao>();
    form->Q_Pedidos.paramByName("SEQUENCIAL_ROMANEIO").setAsInteger(700);
    form->Q_Pedidos.open();
    const int order = form->DBGrid2.findColumn("SEQUENCIAL_PEDIDO");
    // Stops the test when the column is missing, since the index is used for cellText just below.
    ASSERT_GE(order, 0);
    // The last row is read before the first on purpose of the recNo check that follows: cellText
    // must fetch from any row without moving the cursor.
    EXPECT_EQ(form->DBGrid2.cellText(2, order), "803");
    EXPECT_EQ(form->DBGrid2.cellText(0, order), "801");
    EXPECT_EQ(form->Q_Pedidos.recNo(), 1) << "reading another row leaves the current row";
    EXPECT_EQ(form->DBMemo1.text(), "MANTER CONGELADO");

    form->DBGrid2.selectRow(1, true);
    // Selecting a row also makes it current, so after this call the query stands on 803 and the
    // memo shows that order's empty note. The earlier selection is kept, which leaves two
    // bookmarks.
    form->DBGrid2.selectRow(2, true);
    EXPECT_EQ(form->Q_Pedidos.fieldByName("SEQUENCIAL_PEDIDO").asInteger(), 803);
    EXPECT_EQ(form->DBMemo1.text(), "");
    EXPECT_EQ(form->DBGrid2.selectedRows(), (std::vector<ui::Bookmark>{"2", "3"}));
    // Moving by bookmark moves the query itself: "2" leads from 803 back to 802.
    ASSERT_TRUE(form->DBGrid2.dataSource()->gotoBookmark("2"));
    EXPECT_EQ(form->Q_Pedidos.fieldByName("SEQUENCIAL_PEDIDO").asInteger(), 802);
    // A bookmark that matches no row is answered with false, not with an exception.
    EXPECT_FALSE(form->DBGrid2.dataSource()->gotoBookmark("9"));
    // The refusal to edit must also leave the dataset in Browse, which the next line checks.
    EXPECT_THROW(form->DBGrid2.dataSource()->edit(), Exception);
    EXPECT_EQ(form->Q_Pedidos.state(), db::DatasetState::Browse);
}

}  // namespace
}  // namespace quelm::host
