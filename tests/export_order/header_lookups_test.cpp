// The lookups of the order header: each member's search statement, the
// description its exit shows and the refusal of an inactive party; then the
// members with rules of their own.
#include "export_order/order_header_lookups.h"
#include "support/order_workspace_fixture.h"

namespace quelm::export_order::testing_support {
namespace {

using HeaderLookups = OrderWorkspaceTest;

// Opens order 4 (company 1, with contract, no proforma) from the list.
const char* kOpenOrder4 = "row grdOVDBTableView1 3\nclick B_Altera\n";
const char* kLeaveWithoutSaving =
    "answer No \"Dados alterados. Deseja gravar o registro?\"\n"
    "click B_Sair\n";

struct LookupCase {
    const char* page;        // the inner page of the edit ("" above the pages)
    const char* field;       // the order column
    const char* edit;        // its code edit
    const char* button;      // its search button
    const char* chosen;      // what the search returns
    const char* shownBox;    // the box of the description
    const char* shown;       // the description
    const char* inactive;    // a code of an inactive party ("" for none)
    const char* message;     // the refusal of that party
    std::string searchSql;   // the statement the search ran
};

std::string Deactivated(const char* party) {
    return std::string("Atenção! Esse ") + party +
           " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
}

TEST_F(HeaderLookups, EachMemberSearchesShowsItsDescriptionAndRefusesInactiveParties) {
    const std::vector<LookupCase> cases{
        {"tabNegociacao", "CODIGO_CLIENTE", "DBEdit4", "b_cliente", "104", "dbeCliente", "PACIFICO SPA", "102", "Importador",
         OrderLookupOf("CODIGO_CLIENTE").searchSql},
        {"tabNegociacao", "CODIGO_CONSIGNATARIO", "DBEdit5", "b_consignatario", "101", "dbeConsignatario", "HUAXIN FOOD IMPORT", "102",
         "Consignatário", OrderLookupOf("CODIGO_CLIENTE").searchSql},
        {"tabNegociacao", "CODIGO_NOTIFICADO", "DBEdit15", "b_notificado", "104", "dbeNotificado", "PACIFICO SPA", "102", "Notificador",
         OrderLookupOf("CODIGO_CLIENTE").searchSql},
        {"tabNegociacao", "CODIGO_DESPACHANTE", "DBEdit14", "b_despachante", "301", "dbeDespachante", "PORTO SEGURO DESPACHOS", "302",
         "Despachante", OrderLookupOf("CODIGO_DESPACHANTE").searchSql},
        {"tabNegociacao", "CODIGO_AGENTE", "DBEdit12", "b_agente", "501", "dbeAgente", "ASIA MEAT AGENCY", "502", "Agente",
         OrderLookupOf("CODIGO_AGENTE").searchSql},
        {"tabNegociacao", "CODIGO_COMPRADOR", "dbeComprador", "b_Comprador", "20", "dbeNomeComprador", "LI WEI TRADING", "21",
         "Comprador", OrderLookupOf("CODIGO_COMPRADOR").searchSql},
        {"tabCondicao", "CODIGO_INCOTERMS", "DBEdit8", "b_incoterms", "FOB", "dbeIncoterms", "FREE ON BOARD", "", "",
         OrderLookupOf("CODIGO_INCOTERMS").searchSql},
        {"tabDadosBancarios", "CODIGO_BANCO", "DBEdit16", "b_banco", "341", "dbeBanco", "ITAU UNIBANCO", "", "",
         OrderLookupOf("CODIGO_BANCO").searchSql},
        {"", "CODIGO_PAIS", "DBEdit6", "b_pais", "2402", "dbePais", "EGITO", "", "", CountrySearchSql()},
        {"", "CODIGO_MOEDA", "DBEdit11", "b_moeda", "3", "dbeMoeda", "EURO", "", "", CurrencySearchSql()},
        {"tabCondicao", "CODIGO_FORMA_PAGAMENTO", "DBEdit10", "b_FormaPagamento", "CAD", "dbeFormaPagamento",
         "CASH AGAINST DOCUMENTS", "", "", PaymentFormSearchSql()},
        {"", "ID_IDIOMA", "edtIdioma", "btnIdioma", "2", "dbeIdioma", "INGLES", "", "", LanguageSearchSql()},
        {"", "ID_DESTINO_ABATE", "dbedtDestinoAbate", "btnDestinoAbate", "3", "dbeDestinoAbate", "MERCADO ARABE", "", "",
         DestinationSearchSql()},
        {"tabCondicao", "PORTO_DESTINO", "edtPortoDestino", "btnPortoDestino", "4", "dbePortoDestino", "ALEXANDRIA", "", "",
         PortSearchSql()},
    };
    std::string script = kOpenOrder4;
    for (const LookupCase& c : cases) {
        if (*c.page) script += std::string("click ") + c.page + "\n";
        script += std::string("search ") + c.chosen + "\nclick " + c.button + "\n";
        script += std::string("expect ") + c.edit + ".Text " + c.chosen + "\n";
        script += std::string("expect ") + c.shownBox + ".Text " + c.shown + "\n";
        if (!*c.inactive) continue;
        script += std::string("search ") + c.inactive + "\n";
        script += "answer OK \"" + Deactivated(c.message) + "\"\n";
        script += std::string("click ") + c.button + "\n";
        script += std::string("expect ") + c.edit + ".Focused True\n";  // the exit was refused
        script += std::string("text ") + c.edit + " " + c.chosen + "\n";
    }
    runInWorkspace(script + kLeaveWithoutSaving);

    const auto& requests = services().search.requests();
    ASSERT_EQ(requests.size(), cases.size() + 6);  // six members searched twice
    size_t at = 0;
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(requests[at++].sql, c.searchSql);
        if (*c.inactive) {
            EXPECT_EQ(requests[at++].sql, c.searchSql);
        }
    }
    // Values reach the statements as parameters, never as text.
    EXPECT_EQ(PortSearchSql().find("2402"), std::string::npos);
    EXPECT_NE(PortSearchSql().find(":codigo_pais"), std::string::npos);
}

TEST_F(HeaderLookups, CancelChangesNothingAndF3SearchesWhileTheButtonIsEnabled) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "search cancel\n"
                   "key DBEdit4 F3\n"
                   "expect DBEdit4.Text 101\n"
                   "expect dbeCliente.Text HUAXIN FOOD IMPORT\n" +
                   kLeaveWithoutSaving);  // leaving the importer fills the empty buyer
    EXPECT_EQ(services().search.requests().size(), 1u);
}

TEST_F(HeaderLookups, UnknownCodesLeaveTheDescriptionEmptyAndPartiesWithoutEntityAreRefused) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "text DBEdit4 999\n"
                   "key DBEdit4 Tab\n"              // unknown client: accepted, no name
                   "expect dbeCliente.Text \"\"\n"
                   "answer OK \"" + Deactivated("Importador") + "\"\n"
                   "text DBEdit4 103\n"             // registered without an entity
                   "key DBEdit4 Tab\n"
                   "expect DBEdit4.Focused True\n"
                   "expect dbeCliente.Text CLIENTE SEM ENTIDADE\n"
                   "text DBEdit4 101\n" +
                   kLeaveWithoutSaving);
}

TEST_F(HeaderLookups, TheImporterFillsAnEmptyBuyerWhereTheCompanyAsksForOne) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "search 104\n"
                   "click b_cliente\n"
                   "expect dbeComprador.Text 3\n"
                   "expect dbeNomeComprador.Text PACIFICO SPA\n"
                   "search 101\n"
                   "click b_cliente\n"              // a buyer is there now: it stays
                   "expect dbeComprador.Text 3\n" +
                   kLeaveWithoutSaving);
}

TEST_F(HeaderLookups, AnAgentWithoutCommissionTypeIsWarnedAboutUnlessThereIsNoCommission) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "text rgTipoComissao \"Conta Gráfica\"\n"
                   "answer OK \"Agente não possui \\\"Tipo de Comissão\\\" informada no seu cadastro.\\n"
                   "Somente agentes com Tipo de Comissão serão aceitos!\"\n"
                   "search 503\n"
                   "click b_agente\n"
                   "expect dbeAgente.Text ANDES REPRESENTACOES\n"  // warned, not refused
                   "answer OK\n"                                   // leaving the agent warns again
                   "text rgTipoComissao \"Sem Comissão\"\n"
                   "search 503\n"
                   "click b_agente\n" +                             // no warning
                   kLeaveWithoutSaving);
    ASSERT_EQ(services().messages.shown().size(), 3u);  // two warnings and the close question
    EXPECT_EQ(services().messages.shown()[0].caption, ".:: Advertência ::.");
    EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Warning);
}

TEST_F(HeaderLookups, TheCountryChoosesAndLocksItsSingleDestination) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "expect dbeDestinoAbate.Text CHINA\n"
                   "expect dbedtDestinoAbate.ReadOnly True\n"
                   "expect btnDestinoAbate.Enabled False\n"
                   "expect tbContraMarca.TabVisible True\n"
                   "text DBEdit6 2402\n"                 // Egypt: two destinations
                   "key DBEdit6 Tab\n"
                   "expect dbePais.Text EGITO\n"
                   "expect dbeDestinoAbate.Text LISTA GERAL\n"
                   "expect dbedtDestinoAbate.ReadOnly False\n"
                   "expect btnDestinoAbate.Enabled True\n"
                   "expect tbContraMarca.TabVisible False\n"
                   "text DBEdit6 6769\n"                 // Russia: none active
                   "key DBEdit6 Tab\n"
                   "expect dbedtDestinoAbate.Text \"\"\n"
                   "expect dbeDestinoAbate.Text \"\"\n"
                   "answer OK \"País não cadastrado no Sistema\"\n"
                   "text DBEdit6 9999\n"
                   "key DBEdit6 Tab\n"                   // warned, cleared, not refused
                   "expect DBEdit6.Text \"\"\n"
                   "expect DBEdit6.Focused False\n"
                   "expect dbePais.Text \"\"\n" +
                   kLeaveWithoutSaving);
}

TEST_F(HeaderLookups, ADestinationMustBeActiveAndOfTheCountry) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "text DBEdit6 2402\n"
                   "key DBEdit6 Tab\n"
                   "answer OK \"Destino não cadastrado ou inativo!\"\n"
                   "text dbedtDestinoAbate 1\n"          // China's destination, not Egypt's
                   "key dbedtDestinoAbate Tab\n"
                   "expect dbedtDestinoAbate.Focused True\n"
                   "expect dbedtDestinoAbate.Text \"\"\n"
                   "expect dbeDestinoAbate.Text \"\"\n"
                   "text dbedtDestinoAbate 3\n"
                   "key dbedtDestinoAbate Tab\n"
                   "expect dbeDestinoAbate.Text MERCADO ARABE\n"
                   "text DBEdit6 \"\"\n"                 // no country clears the destination
                   "key DBEdit6 Tab\n"
                   "expect dbedtDestinoAbate.Text \"\"\n"
                   "answer OK \"Informe um País\"\n"
                   "click btnDestinoAbate\n" +
                   kLeaveWithoutSaving);
    EXPECT_EQ(services().search.requests().size(), 0u);
}

TEST_F(HeaderLookups, APortMustBelongToTheCountryAndNeedsOne) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "click tabCondicao\n"
                   "answer OK \"Porto não cadastrado no Sistema ou não corresponte ao país informado!\"\n"
                   "text edtPortoDestino 3\n"            // Chile's port on a Chinese order
                   "key edtPortoDestino Tab\n"
                   "expect edtPortoDestino.Focused True\n"
                   "text edtPortoDestino 2\n"
                   "key edtPortoDestino Tab\n"
                   "expect dbePortoDestino.Text XANGAI\n"  // the order's own port again
                   "click B_Sair\n");
    EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Error);
}

TEST_F(HeaderLookups, LeavingThePortWithoutACountryIsRefusedEvenWhenItIsEmpty) {
    withDetail(3, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        detail.orderField("CODIGO_PAIS").clear();
        for (const char* port : {"2", ""}) {
            detail.orderField("PORTO_DESTINO").setAsString(port);
            services().messages.queue({ui::MessageButton::Ok, std::string("Informe o País de Origem!"), 0});
            EXPECT_THROW(detail.edtPortoDestinoExit(&detail), EAbort);
            services().messages.queue({ui::MessageButton::Ok, std::string("Informe o País de Origem!"), 0});
            EXPECT_THROW(detail.btnPortoDestinoClick(&detail), EAbort);
        }
    });
    EXPECT_EQ(services().messages.shown().size(), 4u);
    EXPECT_TRUE(services().search.requests().empty());
}

TEST_F(HeaderLookups, LanguagePaymentFormAndCurrencyExits) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "answer OK \"Idioma não cadastrado no Sistema!\"\n"
                   "text edtIdioma 9\n"
                   "key edtIdioma Tab\n"
                   "expect edtIdioma.Focused True\n"
                   "expect edtIdioma.Text \"\"\n"
                   "text edtIdioma 1\n"
                   "key edtIdioma Tab\n"
                   "expect dbeIdioma.Text PORTUGUES\n"
                   "click tabCondicao\n"
                   "expect rgPrePagamento.Enabled True\n"   // ADI30: 30 % in advance
                   "text DBEdit10 CAD\n"
                   "key DBEdit10 Tab\n"
                   "expect dbeFormaPagamento.Text CASH AGAINST DOCUMENTS\n"
                   "expect rgPrePagamento.Enabled False\n"  // no advance
                   "text DBEdit10 TT100\n"                  // not for this company
                   "key DBEdit10 Tab\n"
                   "expect dbeFormaPagamento.Text \"\"\n"
                   "text DBEdit10 NAOEXISTE\n"              // not registered: description kept
                   "key DBEdit10 Tab\n"
                   "expect dbeFormaPagamento.Text \"\"\n"
                   "text DBEdit11 3\n"
                   "key DBEdit11 Tab\n"
                   "expect dbeMoeda.Text EURO\n"
                   "expect DTVInvoiceVALOR_MOEDA_VENDA.Caption \"Valor EUR\"\n"
                   "text DBEdit11 99\n"
                   "key DBEdit11 Tab\n"
                   "expect dbeMoeda.Text \"\"\n" +
                   kLeaveWithoutSaving);
}

TEST_F(HeaderLookups, TheAddressDialogShowsOneGroupBoundToTheOrder) {
    runInWorkspace(std::string(kOpenOrder4) +
                   "click SpeedButton10\n"
                   "expect gbEnderecoNotificado.Visible True\n"
                   "expect gbEnderecoImportador.Visible False\n"
                   "expect F_OrdemVendaExportacaoComplemento.Height 185\n"
                   "text dbmEnderecoNotificado \"RUA 1, XANGAI\"\n"
                   "click B_Sair\n"
                   "click SpeedButton9\n"
                   "expect gbEnderecoImportador.Visible True\n"
                   "expect gbEnderecoNotificado.Visible False\n"
                   "click B_Sair\n"
                   "click SpeedButton10\n"
                   "expect dbmEnderecoNotificado.Text \"RUA 1, XANGAI\"\n"
                   "click B_Sair\n" +
                   kLeaveWithoutSaving);
}

TEST_F(HeaderLookups, SuggestionsOfferTheDefaultThenTheLatestOtherValues) {
    withDetail(1, [](TF_OrdemVendaExportacaoDetalhe& detail) {
        // Default, then the others newest first (trimmed, each once, the default left out).
        EXPECT_EQ(detail.cbPacking.items(),
                  (std::vector<std::string>{"CARTON BOXES", "VACUUM PACKED", "BOXES 20KG"}));
        EXPECT_EQ(detail.cbTemperature.items(), (std::vector<std::string>{"-18 C"}));
        EXPECT_EQ(detail.cbPacking.text(), "");  // an existing order keeps its own (none)
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
