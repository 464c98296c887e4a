#pragma once
// The forms of the print tests, written as the module's own print dialogs
// and lists are:
//  - F_TesteImpressao, a TF_Print_Form5 over QUELM.TESTE_VENDA with a banded
//    sales report grouped by client (a new page per client, a total per
//    client, "Página n de m" in the page footer): "&Visualiza" previews it,
//    "&Imprime" prints it, "E&xportar" opens the export dialog;
//  - F_TesteVendas, a TF_EntryGrid5 listing the same table in DBGrid1.
#include <functional>
#include <string>
#include <vector>

#include "foundation/forms/entry_grid5.h"
#include "foundation/print/dataset_row_source.h"
#include "foundation/print/module_print_settings.h"
#include "foundation/print/print_form5.h"
#include "platform/db/query.h"
#include "platform/report/print_settings.h"
#include "platform/report/report.h"
#include "platform/ui/db_grid.h"

namespace quelm::foundation::testing_support {

inline constexpr const char* kSalesSql =
    "SELECT ID, CLIENTE, PRODUTO, QTD, VALOR, DATA, CODIGO FROM QUELM.TESTE_VENDA ORDER BY CLIENTE, ID";

class TF_SamplePrint : public TF_Print_Form5 {
public:
    explicit TF_SamplePrint(Component* owner)
        : TF_Print_Form5(owner, "F_TesteImpressao"), Q_Vendas(make<db::Query>("Q_Vendas")), rows_(Q_Vendas) {
        setCaption("Impressão de Vendas");
        Q_Vendas.setDatabaseName("Data_Base");
        Q_Vendas.sql().setText(kSalesSql);
        MainTable = &Q_Vendas;
        ppRelatorio = &rbVendas;
        B_Exportar.setVisible(true);
        B_Exportar.onClick = [this](Component*) { exportar_relatorio(&Q_Vendas, &rbVendas, 0); };
        buildReport();
    }

    db::Query& Q_Vendas;
    report::Report rbVendas{"rbVendas"};
    int previews = 0;  // runs of the preview command
    int prints = 0;    // runs of the print command
    // Runs inside the preview command before the previewer shows.
    std::function<void()> duringPreview;

    void FormShow(Component* Sender) override {
        TF_Print_Form5::FormShow(Sender);
        Q_Vendas.open();
    }
    void B_VisualizaClick(Component* Sender) override {
        ++previews;
        if (duringPreview) duringPreview();
        Preview(Sender, rbVendas);
    }
    void B_ImprimeClick(Component*) override {
        ++prints;
        report::printReport(rbVendas, ModulePrintSettings());
    }

private:
    template <class T>
    static T& place(report::ItemContainer& band, const char* name, double left, double width,
                    report::TextAlignment alignment = report::TextAlignment::Left) {
        T& item = band.add<T>(name);
        item.left = left;
        item.top = 1;
        item.width = width;
        item.height = 5;
        item.alignment = alignment;
        return item;
    }

    void buildReport() {
        using report::TextAlignment;
        rbVendas.title = "Vendas";
        rbVendas.rowSource = &rows_;
        report::Band& header = rbVendas.pageHeader();
        header.height = 12;
        auto& title = place<report::Label>(header, "lblTitulo", 0, 150);
        title.text = "Relatório de Vendas";
        title.font.size = 14;
        title.height = 9;

        report::Group& cliente = rbVendas.addGroup("GrupoCliente", "CLIENTE");
        cliente.startNewPage = true;
        cliente.header().height = 8;
        place<report::Label>(cliente.header(), "lblCliente", 0, 20).text = "Cliente:";
        place<report::FieldText>(cliente.header(), "dbCliente", 22, 100).field = "CLIENTE";
        cliente.footer().height = 8;
        place<report::Label>(cliente.footer(), "lblTotal", 0, 40).text = "Total do cliente:";
        auto& total = place<report::CalcField>(cliente.footer(), "calcTotal", 90, 30, TextAlignment::Right);
        total.field = "VALOR";
        total.resetGroup = &cliente;
        total.displayFormat = "#,0.00";

        report::Band& detail = rbVendas.detail();
        detail.height = 5;
        detail.heightMode = report::HeightMode::Fixed;
        place<report::FieldText>(detail, "dbProduto", 0, 60).field = "PRODUTO";
        place<report::FieldText>(detail, "dbQtd", 62, 20, TextAlignment::Right).field = "QTD";
        auto& valor = place<report::FieldText>(detail, "dbValor", 90, 30, TextAlignment::Right);
        valor.field = "VALOR";
        valor.displayFormat = "#,0.00";
        place<report::FieldText>(detail, "dbData", 125, 30).field = "DATA";

        report::Band& footer = rbVendas.pageFooter();
        footer.height = 8;
        auto& page = place<report::SystemVariable>(footer, "sysPagina", 130, 60, TextAlignment::Right);
        page.kind = report::SystemVariableKind::PageNofM;
        page.displayFormat = "Página %n de %m";
    }

    DatasetRowSource rows_;
};

// A column of the list's grid: field, title, width in pixels.
struct SalesColumn {
    const char* field;
    const char* title;
    int width;
};

class TF_SampleSales : public TF_EntryGrid5 {
public:
    TF_SampleSales(Component* owner, const std::vector<SalesColumn>& columns)
        : TF_EntryGrid5(owner, "F_TesteVendas"), DBGrid1(ui::create<ui::DBGrid>(*this, this, "DBGrid1")) {
        setCaption("Vendas");
        MainTable.sql().setText(
            "SELECT * FROM (\r\n"
            "SELECT ID, CLIENTE, PRODUTO, QTD, VALOR, DATA FROM QUELM.TESTE_VENDA\r\n"
            ")\r\n"
            "/* Clausula WHERE */\r\n"
            "/* Clausula ORDER BY */\r\n"
            "ORDER BY ID");
        DBGrid1.setDataSource(&DS_MainTable);
        for (const SalesColumn& column : columns) DBGrid1.addColumn(column.field, column.title, column.width);
        Grid = &DBGrid1;
    }

    ui::DBGrid& DBGrid1;
};

}  // namespace quelm::foundation::testing_support
