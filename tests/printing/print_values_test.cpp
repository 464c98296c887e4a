// Values the layouts print alike: masks, date parts, the seal time, the
// choices between the form's edits and the items, and the refusal when
// there is nothing to print.
#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/ui/scripted_services.h"
#include "quelm/certificate_form.h"
#include "printing/common/no_products.h"
#include "printing/common/print_values.h"
#include "support/certificate_fixture.h"

namespace quelm::printing {
namespace {

TEST(PrintValues, MasksFollowTheWorkstationSettings) {
    EXPECT_EQ(formatWeight(1234.5, 15), "      1.234,500");
    EXPECT_EQ(formatWeight(0, 15), "          0,000");
    EXPECT_EQ(formatQuantity(12, 9), "    12,00");
    EXPECT_EQ(formatQuantity(1234567.891, 9), "1.234.567,89");
    EXPECT_EQ(formatCopies(3), "03");
    const TDateTime date = EncodeDate(2026, 3, 2);
    EXPECT_EQ(dayText(date), "02");
    EXPECT_EQ(monthName(date), "Março");
    EXPECT_EQ(yearText(date, 2), "26");
    EXPECT_EQ(yearText(date, 4), "2026");
}

TEST(PrintValues, FormChoices) {
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<host::TF_CertificadoInspecao>();
    EXPECT_EQ(numEditValue(form->edVias), 0);
    form->edVias.setText("1.003,5");
    EXPECT_DOUBLE_EQ(numEditValue(form->edVias), 1003.5);
    form->edVias.setText("edVias");
    EXPECT_EQ(numEditValue(form->edVias), 0);

    EXPECT_EQ(sealTime(*form), "");
    form->AdrockDateTimeEdit3.setTime(EncodeTime(14, 30, 0));
    EXPECT_EQ(sealTime(*form), "14:30:00");

    EXPECT_EQ(consigneeChoice(*form, "MERCADO SOL"), "MERCADO SOL");
    form->Diversos = true;
    EXPECT_EQ(consigneeChoice(*form, "MERCADO SOL"), "DIVERSOS");
    EXPECT_EQ(destinationChoice(*form, "SAO PAULO - SP"), "DIVERSOS");
    form->edit_consignatario.setText(" ");
    form->edit_destino.setText("SANTOS - SP");
    EXPECT_EQ(consigneeChoice(*form, "MERCADO SOL"), " ") << "one character counts as typed";
    EXPECT_EQ(destinationChoice(*form, "SAO PAULO - SP"), "SANTOS - SP");

    form->edtMarca.setText("MARCA DA TRANSFERENCIA");
    EXPECT_EQ(transferChoice(*form, form->edtMarca, "ALFA"), "ALFA");
    form->CheckBox2.setChecked(true);
    EXPECT_EQ(transferChoice(*form, form->edtMarca, "ALFA"), "MARCA DA TRANSFERENCIA");
}

TEST(NoProducts, TellsTheUserAndAbortsSilently) {
    ui::FailureLog failures;
    ui::ScriptedMessageService messages(failures);
    ui::MessageService* previous = ui::setMessageService(&messages);
    messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(RefuseWithoutProducts(), EAbort);
    ui::setMessageService(previous);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(messages.shown()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(messages.shown()[0].buttons, ui::buttons::Ok);
    EXPECT_TRUE(failures.entries().empty());
}

}  // namespace
}  // namespace quelm::printing
