// The movement editor: what may be edited in each state and opening, the
// panel of the invoice's company, the value proposed from the balances, the
// contract, invoice and output-invoice fields, the rate on leaving the
// liquidation date and the undo of a liquidation.
#include <functional>

#include "export_shipment/exchange_movement_fixture.h"
#include "export_shipment/exchange_movement_statements.h"
#include "foundation/data_base_query.h"
#include "platform/core/exceptions.h"

namespace quelm::export_shipment::testing_support {
namespace {

// Each control as "NAME=E" (enabled and editable, window colour), "R"
// (enabled, read-only, button-face colour) or "D" (disabled).
std::string EditState(TF_MovimentoContratoCambioDetalhe& e) {
    std::string text;
    auto add = [&text](const ui::Control& control, bool readOnly) {
        char state = !control.enabled() ? 'D' : readOnly ? 'R' : 'E';
        if (control.enabled() && control.color() != (readOnly ? ui::Color::BtnFace : ui::Color::Window)) state = '?';
        text += (text.empty() ? "" : " ") + control.name() + "=" + state;
    };
    auto button = [&text](const ui::Control& control) {
        text += std::string(text.empty() ? "" : " ") + control.name() + "=" + (control.enabled() ? "E" : "D");
    };
    add(e.DBEdit1, e.DBEdit1.readOnly());
    button(e.SpeedButton1);
    add(e.DBEdit2, e.DBEdit2.readOnly());
    button(e.SpeedButton2);
    add(e.cxDBDateEdit1, e.cxDBDateEdit1.readOnly());
    add(e.cxDBDateEdit2, e.cxDBDateEdit2.readOnly());
    add(e.DBEdit3, e.DBEdit3.readOnly());
    add(e.edtCotacao, e.edtCotacao.readOnly());
    button(e.DBCheckBox1);
    button(e.B_DesfazLiquidacao);
    button(e.B_Grava);
    button(e.B_Novo);
    return text;
}

class MovementEditor : public MovementTest {
protected:
    // Opens the editor (a new movement, or the movement existing) on the
    // list as it stands and gives it to body; closes it afterwards without
    // saving.
    void withEditor(int existing, const std::function<void(TF_MovimentoContratoCambioDetalhe&)>& body) {
        services().modal.expect("F_MovimentoContratoCambioDetalhe", [&](ui::Form&) {
            body(editor());
            list().MainTable.cancel();
            list().MainTable.cancelUpdates();
            editor().close();
        });
        if (existing) {
            ASSERT_TRUE(list().MainTable.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(existing)));
            editor().AlteraRegistro(list().MainTable);
        } else {
            editor().NovoRegistro(list().MainTable);
        }
    }
    void ownList() { runOnList("text cxDateEdit1 01/01/2026\nclick B_Localiza\n"); }
    void parameters(const char* assignments) {
        database().session().execute(std::string("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ") + assignments);
    }
};

TEST_F(MovementEditor, WhatMayBeEditedFollowsStateOpeningAndIntegration) {
    struct Case {
        const char* name;
        int movement;           // 0: new
        int fromInvoice;        // 0: on its own; else the invoice
        bool permitirLiquidar;
        const char* parameters; // export parameters, "" as the fixture
        const char* expected;
    };
    const Case cases[] = {
        {"new, own", 0, 0, false, "",
         "DBEdit1=E SpeedButton1=E DBEdit2=E SpeedButton2=E cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=E edtCotacao=E "
         "DBCheckBox1=E B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
        {"new, from invoice", 0, 10, false, "",
         "DBEdit1=E SpeedButton1=E DBEdit2=R SpeedButton2=D cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=E edtCotacao=E "
         "DBCheckBox1=E B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
        {"bound, own", 1, 0, false, "",
         "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=E edtCotacao=E "
         "DBCheckBox1=D B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
        {"bound, from invoice, no liquidating there", 1, 10, false, "",
         "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=R edtCotacao=E "
         "DBCheckBox1=D B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
        {"bound, from invoice, liquidating allowed", 1, 10, true, "",
         "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=E edtCotacao=E "
         "DBCheckBox1=D B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
        {"liquidated, own", 2, 0, false, "",
         "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=D cxDBDateEdit2=D DBEdit3=R edtCotacao=D "
         "DBCheckBox1=D B_DesfazLiquidacao=E B_Grava=D B_Novo=E"},
        {"liquidated, from invoice, no liquidating there", 2, 10, false, "",
         "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=D cxDBDateEdit2=D DBEdit3=R edtCotacao=R "
         "DBCheckBox1=D B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
        {"liquidated, from invoice, liquidating allowed", 2, 10, true, "",
         "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=D cxDBDateEdit2=D DBEdit3=R edtCotacao=R "
         "DBCheckBox1=D B_DesfazLiquidacao=E B_Grava=E B_Novo=E"},
        {"new, integration without contract editing", 0, 0, false,
         "UTILIZA_INTEGRACAO_ZOZU = 1, ZOZU_PERMITE_EDITAR_CONTRATO = 0",
         "DBEdit1=D SpeedButton1=D DBEdit2=D SpeedButton2=D cxDBDateEdit1=D cxDBDateEdit2=D DBEdit3=D edtCotacao=D "
         "DBCheckBox1=D B_DesfazLiquidacao=D B_Grava=D B_Novo=D"},
        {"liquidated, integration without contract editing", 2, 0, false,
         "UTILIZA_INTEGRACAO_ZOZU = 1, ZOZU_PERMITE_EDITAR_CONTRATO = 0",
         "DBEdit1=D SpeedButton1=D DBEdit2=D SpeedButton2=D cxDBDateEdit1=D cxDBDateEdit2=D DBEdit3=D edtCotacao=D "
         "DBCheckBox1=D B_DesfazLiquidacao=E B_Grava=D B_Novo=D"},
        {"new, integration with contract editing", 0, 0, false,
         "UTILIZA_INTEGRACAO_ZOZU = 1, ZOZU_PERMITE_EDITAR_CONTRATO = 1",
         "DBEdit1=E SpeedButton1=E DBEdit2=E SpeedButton2=E cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=E edtCotacao=E "
         "DBCheckBox1=E B_DesfazLiquidacao=D B_Grava=E B_Novo=E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (*c.parameters) parameters(c.parameters);
        if (c.fromInvoice) {
            openForInvoice(c.fromInvoice, 1, c.movement ? Variant(c.movement) : Variant::null(), c.permitirLiquidar);
        } else {
            ownList();
        }
        std::string state;
        withEditor(c.movement, [&](TF_MovimentoContratoCambioDetalhe& e) { state = EditState(e); });
        EXPECT_EQ(state, c.expected);
    }
}

TEST_F(MovementEditor, TheInvoiceCompanyShowsOnlyForAnotherCompanysInvoiceWhenAllowed) {
    struct Case {
        int allowed;
        int movement;  // 1: invoice of company 1; 3: invoice of company 2
        bool shown;
    };
    for (const Case& c : {Case{1, 3, true}, Case{1, 1, false}, Case{0, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.allowed) + " " + std::to_string(c.movement));
        TearDown();
        SetUp();
        parameters(c.allowed ? "PERMITE_INVOICE_OUTRA_EMPRESA = 1" : "PERMITE_INVOICE_OUTRA_EMPRESA = 0");
        // Every company's movements, the selector on company 1.
        list().Q_Empresa.open();
        list().chooseCompany(Variant(1));
        list().MainTable.paramByName("CODIGO_EMPRESA").setAsInteger(0);
        list().MainTable.paramByName("DATA_INICIAL").setAsDate(EncodeDate(2026, 1, 1));
        list().MainTable.paramByName("DATA_FINAL").setAsDate(EncodeDate(2026, 3, 31));
        list().MainTable.open();
        bool visible = false;
        std::string company;
        withEditor(c.movement, [&](TF_MovimentoContratoCambioDetalhe& e) {
            visible = e.pnlTop2.visible();
            company = e.DBText6.caption();
        });
        EXPECT_EQ(visible, c.shown);
        if (c.shown) {
            EXPECT_EQ(company, "(2) CARNES BETA LTDA");
        }
    }
}

TEST_F(MovementEditor, ANewMovementFromAnInvoiceTakesTheSmallerBalanceOnceTheContractIsChosen) {
    sql::Session& s = database().session();
    // Invoice 40 worth 800; contract 5 with 500 left.
    s.execute("INSERT INTO QUELM_VEN.INVOICE (ID_INVOICE, NUMERO_INVOICE, ID_ORDEM_VENDA) VALUES (40, 'INV-40', 1)");
    s.execute("INSERT INTO QUELM_VEN.CONTAINER (ID_CONTAINER, ID_INVOICE) VALUES (400, 40)");
    s.execute("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, ID_CONTAINER, CODIGO_EMPRESA, "
              "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR) VALUES (4, 400, 1, 1, 8, 100)");
    s.execute("INSERT INTO QUELM_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, NUMERO_CONTRATO, CODIGO_EMPRESA, OPERACAO, "
              "MOEDA, VALOR_CAMBIO, VALOR_CONTRATO) VALUES (5, 'CC-500', 1, 'C', 2, 5.2, 600)");
    s.execute("INSERT INTO QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO, ID_CONTRATO_CAMBIO, "
              "ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, VALOR, ADIANTAMENTO) VALUES (50, 5, 20, 2, "
              "TO_DATE('02/03/2026', 'DD/MM/YYYY'), 100, 0)");
    openForInvoice(40, 1);
    list().vAdiantamentoInvoice = true;
    runOnList(
        "click B_Novo\n"
        "expect DBEdit2.Text 40\n"
        "expect DBText4.Caption INV-40\n"
        "expect DBEdit3.Text 0,00\n"
        "expect edtSaldoFinanceiroInvoice.Text 800,00\n"
        "search 5\n"
        "click SpeedButton1\n"
        "expect DBText3.Caption \"ACC - CC-500\"\n"
        "expect Label6.Caption \"Valor (US$)\"\n"
        "expect edtSaldoVincular.Text 500,00\n"
        "expect DBEdit3.Text 500,00\n"
        "expect DBCheckBox1.Checked True\n"
        "click B_Grava\n");
    EXPECT_EQ(database().rows("SELECT ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, VALOR, ADIANTAMENTO, "
                              "TO_CHAR(DATA_MOVIMENTO, 'DD/MM/YYYY'), USUARIO_CRIACAO "
                              "FROM QUELM_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_MOVIMENTO_CONTRATO_CAMBIO >= 100"),
              (std::vector<std::vector<std::string>>{{"5", "40", "1", "500", "1", "31/03/2026", "QUELM"}}));
}

TEST_F(MovementEditor, TheContractFieldResolvesOnExitAndSearchesWithF3) {
    ownList();
    run("click B_Novo\n"
        "answer OK\n"
        "text DBEdit1 2\n"  // a contract of company 2
        "text DBEdit3 10\n"
        "expect message kind=Warning \"Contrato Câmbio não localizado. Por favor verifique.\"\n"
        "expect DBEdit1.Focused True\n"
        "expect Label6.Caption Valor\n"
        "search 3\n"
        "key DBEdit1 F3\n"
        "expect DBText3.Caption \"Pronto - CC-300\"\n"
        "text DBEdit2 30\n"  // an invoice without balance
        "answer OK\n"
        "text DBEdit3 10\n"
        "expect message kind=Warning \"A Invoice informada não possui saldo. Por favor verifique.\"\n"
        "expect DBEdit2.Focused True\n"
        "expect DBText4.Caption \"\"\n"
        "text DBEdit2 10\n"
        "text DBEdit3 10\n"
        "expect DBText4.Caption INV-10\n"
        "answer No\n"
        "click B_Sair\n");
}

TEST_F(MovementEditor, OutputInvoicesOfTheInvoiceInTheLookupAndOnExit) {
    // The lookup's rows: the containers' order and the re-invoicing order,
    // with the rate of the day of each (the order's currency is not the
    // company's) and never an unrelated one.
    auto rows = foundation::OpenDataBaseQuery(OutputInvoiceSearchSql() + " ORDER BY 1", {{"ID_INVOICE", Variant(10)}});
    std::vector<std::string> listed;
    for (rows->first(); !rows->eof(); rows->next())
        listed.push_back(rows->field(0).asString() + " " + rows->field(1).asString() + " " + rows->field(3).asString() +
                         " " + rows->field(5).asString());
    EXPECT_EQ(listed, (std::vector<std::string>{"123 1 US$ 5,1", "456 2 US$ 5,25"}));
    // A negotiated container's own rate; 0 shows as 1.
    database().session().execute("UPDATE QUELM_VEN.CONTAINER SET CAMBIO = 'N', VALOR_TAXA_CAMBIO = 0 WHERE ID_CONTAINER = 100");
    EXPECT_EQ(foundation::FirstDataBaseValue("SELECT MAX(\"Valor Taxa Cambio\") FROM (" + OutputInvoiceSearchSql() + ")",
                                             {{"ID_INVOICE", Variant(10)}})
                  .toDouble(),
              1.0);

    ownList();
    run("click B_Novo\n"
        "answer OK\n"
        "click btnNotaFiscal\n"
        "expect message kind=Warning \"Invoice Precisa ser Informada. Por favor verifique!\"\n"
        "text DBEdit2 10\n"
        "text DBEdit3 10\n"
        "search 456\n"
        "click btnNotaFiscal\n"
        "expect edtNotaFiscal.Text 456\n"
        // The mask's "fm" drops the trailing zeros of the decimals, as the database does.
        "expect DBText5.Caption \"NF: 456 Serie: 2 Valor: US$300,\"\n"
        "answer OK\n"
        "text edtNotaFiscal 789\n"
        "text DBEdit3 10\n"
        "expect message kind=Warning \"Nota Fiscal não localizada. Por favor verifique.\"\n"
        "expect edtNotaFiscal.Text \"\"\n"
        "expect DBText5.Caption \"\"\n"
        "text edtNotaFiscal 123\n"
        "text DBEdit3 10\n"
        "expect DBText5.Caption \"NF: 123 Serie: 1 Valor: US$1.234,56\"\n"
        "answer No\n"
        "click B_Sair\n");
}

TEST_F(MovementEditor, LeavingTheLiquidationDateLooksUpTheRate) {
    struct Case {
        const char* name;
        int contractRate;  // UTILIZA_LIQ_INVOICE_CONTRATO
        const char* day;
        const char* rate;  // edtCotacao afterwards
    };
    const Case cases[] = {
        {"the quotation of the day, through the movement's own index", 0, "30/03/2026", "5,2500"},
        {"the latest quotation before the day", 0, "29/03/2026", "5,1000"},
        {"the contract's own rate", 1, "30/03/2026", "5,4321"},
        {"no lookup for 31/12/2000", 1, "31/12/2000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        parameters(c.contractRate ? "UTILIZA_LIQ_INVOICE_CONTRATO = 1" : "UTILIZA_LIQ_INVOICE_CONTRATO = 0");
        ownList();
        ASSERT_TRUE(list().MainTable.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(1)));
        run("click B_Altera\n"
            "text cxDBDateEdit2 " + std::string(c.day) + "\n"
            "text DBEdit3 200\n"
            "expect edtCotacao.Text \"" + c.rate + "\"\n"
            "answer No\n"
            "click B_Sair\n");
    }
}

TEST_F(MovementEditor, UndoingALiquidationWritesAtOnceAndOpensTheDates) {
    ownList();
    services().messages.clear();
    withEditor(2, [&](TF_MovimentoContratoCambioDetalhe& e) {
        services().messages.answer(ui::MessageButton::No);
        e.B_DesfazLiquidacao.click();
        ASSERT_EQ(services().messages.shown().size(), 1u);
        const ui::MessageBox& question = services().messages.shown()[0];
        EXPECT_EQ(question.text, "Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?");
        EXPECT_EQ(question.kind, ui::MessageKind::Confirmation);
        EXPECT_EQ(question.buttons, ui::buttons::YesNo);
        EXPECT_FALSE(e.cxDBDateEdit2.enabled());
        EXPECT_EQ(stored(2, "TO_CHAR(DATA_LIQUIDACAO, 'DD/MM/YYYY')"), "25/03/2026");

        services().messages.answer(ui::MessageButton::Yes);
        e.B_DesfazLiquidacao.click();
        // Written at once, before the editor closes.
        EXPECT_EQ(stored(2, "DATA_LIQUIDACAO, TAXA_CONVERSAO, VALOR"), "<null>|<null>|100");
        EXPECT_EQ(EditState(e),
                  "DBEdit1=R SpeedButton1=D DBEdit2=R SpeedButton2=D cxDBDateEdit1=E cxDBDateEdit2=E DBEdit3=E "
                  "edtCotacao=E DBCheckBox1=D B_DesfazLiquidacao=D B_Grava=D B_Novo=E");
        EXPECT_EQ(e.oldDataLiquidacao, 0);
        EXPECT_EQ(list().MainTable.state(), db::DatasetState::Edit);
    });
    EXPECT_EQ(stored(2, "DATA_LIQUIDACAO, TAXA_CONVERSAO, VALOR"), "<null>|<null>|100");
}

TEST_F(MovementEditor, AFailingUndoShowsItsErrorAndTheEditorStaysOpen) {
    ownList();
    ASSERT_TRUE(list().MainTable.locate("ID_MOVIMENTO_CONTRATO_CAMBIO", Variant(2)));
    services().messages.clear();
    withEditor(2, [&](TF_MovimentoContratoCambioDetalhe& e) {
        list().MainTable.fieldByName("VALOR").setAsFloat(1e20);
        services().messages.answer(ui::MessageButton::Yes);
        services().messages.answer(ui::MessageButton::Ok);
        e.DesfazLiquidacao();
        ASSERT_EQ(services().messages.shown().size(), 2u);
        const ui::MessageBox& failure = services().messages.shown()[1];
        EXPECT_EQ(failure.kind, ui::MessageKind::Error);
        EXPECT_EQ(failure.text.rfind("Falha ao Desfazer a Liquidação! \nErro: ", 0), 0u) << failure.text;
        EXPECT_TRUE(e.visible());
    });
    EXPECT_EQ(stored(2, "TO_CHAR(DATA_LIQUIDACAO, 'DD/MM/YYYY')"), "25/03/2026");
}

}  // namespace
}  // namespace quelm::export_shipment::testing_support
