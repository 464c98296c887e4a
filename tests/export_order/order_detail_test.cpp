// The order detail form: new-order defaults, what each show applies (pages
// by category, type and export parameters, FOB columns, integration
// controls, commission and currency locks), and its datasets.
#include "support/module_call.h"
#include "support/order_workspace_fixture.h"
#include "platform/core/user_temp_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using OrderDetail = OrderWorkspaceTest;

const char* kBeta = "text DBLookupComboBox1 \"( 03) CARNES BETA LTDA\"\n";

// Leaves a changed detail form without saving.
const char* kLeaveWithoutSaving =
    "answer No \"Dados alterados. Deseja gravar o registro?\"\n"
    "click B_Sair\n";

TEST_F(OrderDetail, ANewOrderStartsWithTheListsDefaults) {
    // The new order takes the sequence's next number.
    const int64_t numero = database().value("SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL FROM DUAL").toInt64() + 1;
    runInWorkspace(
        "click B_Novo\n"
        "expect F_OrdemVendaExportacaoDetalhe.Caption Detalhes Ordem Venda de Exportação\n"
        "expect dbtIdOrdemVenda.Caption " + std::to_string(numero) + "\n" +
        "expect dbtEmpresa.Caption \"( 01) FRIGORIFICO ALFA S/A\"\n"
        "expect dbeUsuarioCriacao.Text QUELM\n"
        "expect rgCategoria.Value C\n"
        "expect rdgTipo.Value ED\n"
        "expect rgCategoria.Enabled True\n"
        "expect rdgTipo.Enabled True\n"
        "expect rgTipoConsignatario.Value N\n"
        "expect rgTipoComissao.Value G\n"
        "expect rgPrePagamento.Value P\n"
        "expect DBEdit13.Text 0,00\n"
        "expect dbcExigencia.Checked False\n"
        "expect dbeMarca.Text ALFA\n"
        "expect dbTipoExportacao.Text EXPORTACAO DIRETA\n"   // the integration gives "01"
        "expect dbIntegracao.Caption \"\"\n"
        "expect cbPacking.Text CARTON BOXES\n"               // the company's default first
        "expect F_OrdemVendaExportacaoDetalhe.ActiveControl DBEdit1\n" +
        kLeaveWithoutSaving);
    EXPECT_EQ(database().value("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA").toInt64(), 7);
}

TEST_F(OrderDetail, AnExistingOrderKeepsItsCategoryAndType) {
    runInWorkspace(
        "row grdOVDBTableView1 4\n"  // order 1 (newest first: 7, 6, 4, 1)
        "click B_Altera\n"
        "expect dbtIdOrdemVenda.Caption 1\n"
        "expect rgCategoria.Enabled False\n"
        "expect rdgTipo.Enabled False\n"
        "expect dbIntegracao.Caption REALIZADA\n"
        "expect dbIntegracao.FontColor Green\n"
        "expect dbOperacao.Caption INCLUSÃO\n"
        "expect B_Integrar_ZOZU.Visible True\n"
        "expect B_Integrar_ZOZU.Enabled False\n"     // the order has its queue row
        "expect tbContraMarca.TabVisible True\n"     // China's destination asks for counter-marks
        "expect dbeDestinoAbate.Text CHINA\n"
        "expect dbedtDestinoAbate.ReadOnly True\n"   // the only active destination of China
        "expect SpeedButton15.Caption &Encerrar Expedição\n"
        "click B_Sair\n");
}

// A page's visibility by company (its parameters), category and type.
struct PageCase {
    bool beta;             // company 3 (purchase orders on every order, no financial control)
    const char* category;  // caption chosen in rgCategoria
    const char* type;      // caption chosen in rdgTipo ("" keeps the default)
    bool production, purchaseOrder, invoices, financial, documents, typeVisible;
};

TEST_F(OrderDetail, PagesFollowCategoryTypeAndExportParameters) {
    const PageCase cases[] = {
        {false, "Com Contrato", "", true, false, true, true, true, true},
        {false, "Com Contrato", "Exportação Indireta (Estoque)", false, false, true, true, true, true},
        {false, "Com Contrato", "Exportação Indireta (Compra)", false, true, true, true, true, true},
        {false, "Com Contrato", "Venda Fins Exportação", false, false, true, true, true, true},
        {false, "Sem Contrato", "", false, false, false, false, false, false},
        {true, "Com Contrato", "", true, true, true, false, true, true},
        {true, "Com Contrato", "Exportação Indireta (Estoque)", false, true, true, false, true, true},
        {true, "Sem Contrato", "", false, false, false, false, false, false},
    };
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(std::string(c.beta ? "BETA " : "ALFA ") + c.category + " " + c.type);
        std::string script = std::string(c.beta ? kBeta : "") + "click B_Novo\n";
        // The type first, while the type panel is shown; then the category.
        if (*c.type) script += std::string("text rdgTipo \"") + c.type + "\"\n";
        script += std::string("text rgCategoria \"") + c.category + "\"\n";
        script += "expect TabLinhaProducao.TabVisible " + flag(c.production) + "\n";
        script += "expect tabOrdemCompra.TabVisible " + flag(c.purchaseOrder) + "\n";
        script += "expect TabInvoices.TabVisible " + flag(c.invoices) + "\n";
        script += "expect tabOrdensPagamento.TabVisible " + flag(c.invoices) + "\n";
        script += "expect TabFinanceiro.TabVisible " + flag(c.financial) + "\n";
        script += "expect TabDocumento.TabVisible " + flag(c.documents) + "\n";
        script += "expect TabDocsAnexos.TabVisible " + flag(c.documents) + "\n";
        script += "expect pnlTipo.Visible " + flag(c.typeVisible) + "\n";
        script += "expect b_AlteraOrdemCompra.Visible " + flag(!c.beta) + "\n";
        script += kLeaveWithoutSaving;
        runInWorkspace(script);
    }
}

TEST_F(OrderDetail, AnOrderWithoutContractHidesTheTypePagesWhateverTheOrderBeforeShowed) {
    runInWorkspace(
        kBeta +
        std::string("click B_Altera\n"                            // order 5: C / IC
                    "expect tabOrdemCompra.TabVisible True\n"
                    "click B_Sair\n"
                    "text DBLookupComboBox1 \"( 01) FRIGORIFICO ALFA S/A\"\n"
                    "click B_Altera\n"                            // order 7: C / ED
                    "expect TabLinhaProducao.TabVisible True\n"
                    "click B_Sair\n"
                    "click rbSemContrato\n"
                    "click B_Altera\n"                            // order 3: S
                    "expect TabLinhaProducao.TabVisible False\n"
                    "expect tabOrdemCompra.TabVisible False\n"
                    "expect TabInvoices.TabVisible False\n"
                    "click B_Sair\n"));
}

TEST_F(OrderDetail, OffersTheFourthTypeOnlyWhereTheCompanyUsesIt) {
    runInWorkspace(
        "click B_Novo\n"
        "expect rdgTipo.Items \"Exportação Direta\\nExportação Indireta (Estoque)\\nExportação Indireta (Compra)\\n"
        "Venda Fins Exportação\"\n"
        "expect rdgTipo.Columns 4\n" +
        std::string(kLeaveWithoutSaving) + kBeta +
        "click B_Novo\n"
        "expect rdgTipo.Columns 3\n"
        "expect rdgTipo.Items \"Exportação Direta\\nExportação Indireta (Estoque)\\nExportação Indireta (Compra)\"\n" +
        kLeaveWithoutSaving);
}

TEST_F(OrderDetail, FobColumnsAndIntegrationFollowTheCompany) {
    runInWorkspace(
        "click B_Altera\n"  // order 7 of company 1: FOB prices, integration on
        "expect DTVProdutoVALOR_UNITARIO_FOB.Visible True\n"
        "expect DTVProdutoVALOR_FRETE.Visible True\n"
        "expect DTVProdutoVALOR_UNITARIO.ReadOnly True\n"
        "expect DTVProdutoVALOR_UNITARIO.ContentColor $00CFCFCF\n"
        "expect DTVContainerVALOR_FRETE.Visible False\n"
        "expect DTVContainerProdutoVALOR_TOTAL_FOB.Visible True\n"
        "expect cxGrdProducao.Visible True\n"
        "expect DbtvProducaoLIBERADO.ReadOnly True\n"
        "expect dbTipoExportacao.Visible True\n"
        "expect b_adiciona.Enabled False\n"   // the integration does not let invoices be edited
        "expect DTVInvoiceVALOR_MOEDA_VENDA.Caption \"Valor US$\"\n"
        "expect DTVInvoiceVALOR_MOEDA_NACIONAL.Caption \"Valor R$\"\n"
        "expect pnlResumoFinanceiroOP.Visible True\n"
        "expect grdOrdensPagamentoDBTableView1NUMERO_CONTA.Visible True\n"
        "click B_Sair\n" +
        std::string(kBeta) +
        "click B_Altera\n"  // order 5 of company 3: none of these
        "expect DTVProdutoVALOR_UNITARIO_FOB.Visible False\n"
        "expect DTVProdutoVALOR_UNITARIO.ReadOnly False\n"
        "expect DTVContainerVALOR_FRETE.Visible True\n"
        "expect DTVContainerProdutoVALOR_TOTAL_FOB.Visible False\n"
        "expect DTVContainerProdutoVALOR.Visible True\n"
        "expect cxGrdProducao.Visible False\n"
        "expect dbTipoExportacao.Visible False\n"
        "expect B_Integrar_ZOZU.Visible False\n"
        "expect b_adiciona.Enabled True\n"
        "expect pnlResumoFinanceiroOP.Visible False\n"
        "expect edtProforma.ReadOnly True\n"  // the company uses no proforma
        "click B_Sair\n");
}

TEST_F(OrderDetail, ShowsTheTemporaryFolderAndClosesTheInvoiceListsOnLeaving) {
    TF_OrdemVendaExportacaoDetalhe* detail = nullptr;
    const bool folderMade = std::filesystem::exists(SessionTempFolderName());
    services().modal.expect("F_OrdemVendaExportacao", [&](ui::Form& list) {
        auto& form = static_cast<TF_OrdemVendaExportacao&>(list);
        detail = form.F_OrdemVendaExportacaoDetalhe;
        services().modal.expect("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& shown) {
            auto& d = static_cast<TF_OrdemVendaExportacaoDetalhe&>(shown);
            EXPECT_TRUE(d.Q_Invoice.active());
            // The session's own folder, made only when a file is written into it.
            EXPECT_EQ(d.TempQuelm, SessionTempFolderName());
            EXPECT_EQ(std::filesystem::exists(d.TempQuelm), folderMade);
            EXPECT_EQ(d.numeroProformaOld, "P-PROD");
            EXPECT_DOUBLE_EQ(d.empresaMatriz, 1);
            EXPECT_TRUE(d.obrigaInformarProforma);
            EXPECT_TRUE(d.vAtivaControleFinanceiroNaOrdemPagamento);
            EXPECT_TRUE(d.Q_ResumoFinanceiro.active());
            EXPECT_TRUE(d.Q_ParametroMatriz.active() == false);  // the company is its own head
            d.B_Sair.click();
        });
        form.B_Altera.click();  // order 7
        EXPECT_FALSE(detail->Q_Invoice.active());
        form.B_Sair.click();
    });
    quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, true);
    EXPECT_EQ(services().modal.pendingScripts(), 0);
}

TEST_F(OrderDetail, FreezesTheCommissionOnceInvoicesExistAndTheCurrencyOnceAContainerWasReleased) {
    runInWorkspace(
        "row grdOVDBTableView1 2\n"  // order 6: an invoice, a released and invoiced container
        "click B_Altera\n"
        "expect DBEdit12.ReadOnly True\n"
        "expect DBEdit12.Color Menu\n"
        "expect rgTipoComissao.Enabled False\n"
        "expect b_agente.Enabled False\n"
        "expect DBEdit11.Enabled False\n"
        "expect b_moeda.Enabled False\n"
        "answer OK \"Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\\n"
        "Altere a comissão dentro do detalhe invoice!\"\n"
        "key DBEdit13 Tab\n"  // entering the group
        "key DBEdit1 Home\n"
        "click B_Sair\n"
        "row grdOVDBTableView1 3\n"  // order 4: neither
        "click B_Altera\n"
        "expect DBEdit12.ReadOnly False\n"
        "expect rgTipoComissao.Enabled True\n"
        "expect DBEdit11.Enabled True\n"
        "expect b_moeda.Enabled True\n"
        "click B_Sair\n");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
