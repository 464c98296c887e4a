#pragma once
// What the certificate and transit guide tests share: the items of a print
// as a small table of rows that stands in for the host's item text, a print
// run through the module's own export, and an expected page built from its
// texts.
#include <dlfcn.h>

#include <functional>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/certificate_forms/certificate_print.h"
#include "platform/core/datetime.h"
#include "platform/core/text.h"
#include "platform/dotmatrix/text_grid.h"
#include "platform/ui/scripted_services.h"
#include "quelm/certificate_form.h"
#include "quelm/module_entry_table.h"
#include "support/module_call.h"
#include "support/certificate_fixture.h"
#include "support/golden_page.h"

namespace quelm::printing::testing_print {

using namespace quelm::testing_fixture;

// One items row; the columns a layout reads besides these are the same in
// every row (see itemsText).
struct Item {
    std::string description;
    double weight;
    double quantity;
    std::string kind = "CAIXA";
    std::string consignee = "MERCADO SOL LTDA";
    std::string destination = "SAO PAULO - SP";
    std::string productionAndExpiry = "";
};

// n rows "PRODUTO 01" ... of 100 + i kg and i boxes.
inline std::vector<Item> numberedItems(int n) {
    std::vector<Item> items;
    for (int i = 1; i <= n; ++i)
        items.push_back({"PRODUTO " + std::string(i < 10 ? "0" : "") + std::to_string(i), 100.0 + i, double(i)});
    return items;
}

inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

// A SELECT over DUAL with the columns of the host's item texts.
inline std::string itemsText(const std::vector<Item>& items) {
    if (items.empty())
        return "SELECT 'X' DESCRICAO, 0 PESO, 0 QUANTIDADE, 'X' NATUREZA_VOLUME, 'X' CONSIGNATARIO, 'X' DESTINO, "
               "'X' NOTAS, 'X' PONTO_EMBARQUE, 'X' MARCA, 'X' ESTABELECIMENTO_ORIGEM, 1 SIF, 'X' PLACA_VEICULO, "
               "'X' NUMERO_LACRE, 'X' REMETENTE, 'X' EMBARCADOR, 'X' MEIO_TRANSPORTE, 'X' CIDADE, "
               "'X' OBSERVACAO_CERTIFICADO, 'X' HORA_LACRE, 'X' PRODUCAO_VALIDADE_PRODUTO, "
               "TO_DATE('02/03/2026', 'DD/MM/YYYY') DATA_EMISSAO, 1234 SIF_EMPRESA, 'ALFA' NOME_FANTASIA, "
               "1 CODIGO_EMPRESA FROM DUAL WHERE 1 = 0";
    std::string text;
    for (const Item& item : items) {
        if (!text.empty()) text += " UNION ALL ";
        text += "SELECT " + quoted(item.description) + " DESCRICAO, " + std::to_string(item.weight) + " PESO, " +
                std::to_string(item.quantity) + " QUANTIDADE, " + quoted(item.kind) + " NATUREZA_VOLUME, " +
                quoted(item.consignee) + " CONSIGNATARIO, " + quoted(item.destination) + " DESTINO, " +
                "'5001' NOTAS, 'CAMPO GRANDE - MS' PONTO_EMBARQUE, 'ALFA' MARCA, "
                "'SIF 1234 - ALFA' ESTABELECIMENTO_ORIGEM, 1234 SIF, 'ABC1D23' PLACA_VEICULO, "
                "'LC-700' NUMERO_LACRE, 'FRIGORIFICO ALFA LTDA' REMETENTE, 'FRIGORIFICO ALFA SA' EMBARCADOR, "
                "'RODOVIARIO PLACA ABC1D23' MEIO_TRANSPORTE, 'CAMPO GRANDE' CIDADE, "
                "'OBS DO PEDIDO' OBSERVACAO_CERTIFICADO, '06:30' HORA_LACRE, " +
                quoted(item.productionAndExpiry) + " PRODUCAO_VALIDADE_PRODUTO, " +
                "TO_DATE('02/03/2026', 'DD/MM/YYYY') DATA_EMISSAO, 1234 SIF_EMPRESA, 'ALFA' NOME_FANTASIA, "
                "1 CODIGO_EMPRESA FROM DUAL";
    }
    return text;
}

// The export under test, and the items its form shows.
struct ThunkState {
    print_exports::CertificateFormExport realExport = nullptr;
    std::string items;
    // Run on the prepared form just before the export (a test's own set-up).
    std::function<void(host::TF_CertificadoInspecao&)> prepare;
};
inline ThunkState& thunkState() {
    static ThunkState state;
    return state;
}

// Loads the items into Q_Relatorio and calls the module's export.
inline void itemsThunk(host::TF_CertificadoInspecao*& form) {
    form->Q_Relatorio.close();
    form->Q_Relatorio.sql().setText(thunkState().items);
    form->Q_Relatorio.open();
    if (thunkState().prepare) thunkState().prepare(*form);
    quelm::testing_support::callModule(thunkState().realExport, form);
}

// A print of the export over the items, through the host's own preparation.
struct CompactRun {
    std::unique_ptr<host::CertificatePrint> print;
    std::vector<std::string> pages;  // text grids
    std::vector<ui::MessageBox> messages;
    bool aborted = false;
    // The message of another error of the print, kept only when asked for.
    std::string error;

    host::TF_CertificadoInspecao& form() { return *print->certificateForm(); }
};

// Which errors of a print, besides an abort, the run keeps in its error text
// instead of letting them reach the test.
enum class KeptErrors { none, platform, any };

// A print of the export with Q_Relatorio opened on the items text; the
// message boxes it shows are answered Ok and kept.
inline CompactRun runCompactOnText(const std::string& exportName, const std::string& items,
                                   host::PrintRequest request, KeptErrors kept = KeptErrors::none) {
    request.exportName = exportName;
    if (request.orders.empty()) request.orders = {801};
    const entry_points::ModuleEntryTable module =
        entry_points::resolveEntryTable([](const char* name) { return dlsym(RTLD_DEFAULT, name); });
    const print_exports::PrintExportFunction* realExport = module.printExport(exportName);
    thunkState().realExport = realExport ? std::get<print_exports::CertificateFormExport>(*realExport) : nullptr;
    EXPECT_NE(thunkState().realExport, nullptr) << exportName;
    thunkState().items = items;
    CompactRun run;
    run.print = std::make_unique<host::CertificatePrint>(
        request, [](const std::string&) -> std::optional<print_exports::PrintExportFunction> { return &itemsThunk; });
    ui::FailureLog failures;
    ui::ScriptedMessageService messages(failures);
    messages.answer(ui::MessageButton::Ok);
    {
        struct RestoredService {
            ui::MessageService* previous;
            ~RestoredService() { ui::setMessageService(previous); }
        } restored{ui::setMessageService(&messages)};
        try {
            run.print->run();
        } catch (const EAbort&) {
            run.aborted = true;
        } catch (const Exception& error) {
            if (kept == KeptErrors::none) throw;
            run.error = error.message();
        } catch (const std::exception& error) {
            if (kept != KeptErrors::any) throw;
            run.error = error.what();
        }
    }
    run.messages = messages.shown();
    for (const auto& page : run.print->report().pages()) run.pages.push_back(dotmatrix::renderTextGrid(page));
    return run;
}

inline CompactRun runCompact(const std::string& exportName, const std::vector<Item>& items,
                             host::PrintRequest request) {
    return runCompactOnText(exportName, itemsText(items), std::move(request));
}

// The form as most tests fill it: three copies, seal time 06:30, then the
// values given; order 801 unless others are given.
inline host::PrintRequest printRequest(std::vector<std::pair<std::string, std::string>> values = {},
                                       std::vector<int64_t> orders = {801}) {
    host::PrintRequest r;
    r.orders = std::move(orders);
    r.values = {{"edVias", "3"}, {"AdrockDateTimeEdit3", "06:30"}};
    for (auto& value : values) r.values.push_back(std::move(value));
    return r;
}

// Prints over the shipment: no entry batch has a document when a test
// starts, today is 14/05/2026 at noon, and the billing method goes back to
// "METODO_J" after each test.
class PrintTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        clearDocuments();
        SetClockForTesting(EncodeDate(2026, 5, 14) + 0.5);
    }
    void TearDown() override {
        ClearClockForTesting();
        setBillingMethod("METODO_J");
    }
};

// An expected page: texts placed at (line, column) in order, later ones over
// earlier ones, cut at the last column.
class ExpectedPage {
public:
    ExpectedPage(int lines, int columns) : columns_(columns), grid_(lines, std::u32string(columns, U' ')) {}
    ExpectedPage& at(int line, int column, const std::string& text) {
        if (line > static_cast<int>(grid_.size())) grid_.resize(line, std::u32string(columns_, U' '));
        const std::u32string points = ToCodePoints(text);
        for (size_t i = 0; i < points.size(); ++i) {
            const int c = column + static_cast<int>(i);
            if (c >= 1 && c <= columns_) grid_[line - 1][c - 1] = points[i];
        }
        return *this;
    }
    std::string text() const {
        std::string result;
        for (const auto& line : grid_) result += FromCodePoints(line) + "\n";
        return result;
    }

private:
    int columns_;
    std::vector<std::u32string> grid_;
};

// text right-aligned in width.
inline std::string right(const std::string& text, int width) {
    const int length = Length(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

inline std::string stars(int count) { return std::string(count, '*'); }

// Expects the pages of the run to be the golden pages
// printing/certificates/golden/name_page_1.txt ..., each columns wide.
inline void expectGoldenPages(const std::vector<std::string>& printed, const std::string& name, size_t pages,
                              int columns) {
    ASSERT_EQ(printed.size(), pages) << name;
    for (size_t i = 0; i < pages; ++i) {
        const std::string file =
            "printing/certificates/golden/" + name + "_page_" + std::to_string(i + 1) + ".txt";
        EXPECT_EQ(testing_support::pageColumns(printed[i]), columns) << file;
        testing_support::expectGoldenPage(printed[i], file);
    }
}
inline void expectGoldenPages(const CompactRun& run, const std::string& name, size_t pages, int columns) {
    expectGoldenPages(run.pages, name, pages, columns);
}

// Line n (from 1) of a text grid page, without its trailing blanks.
inline std::string pageLine(const std::string& page, int n) {
    const std::vector<std::string> lines = SplitString(page, '\n');
    return n <= static_cast<int>(lines.size()) ? TrimRight(lines[n - 1]) : std::string();
}

// "PRODUTO 01" ... as numberedItems names them.
inline std::string productName(int i) { return "PRODUTO " + std::string(i < 10 ? "0" : "") + std::to_string(i); }
// Weight and quantity of numbered item i as the item lines print them.
inline std::string weightOf(int i) { return std::to_string(100 + i) + ",000"; }
inline std::string quantityOf(int i) { return std::to_string(i) + ",00"; }

// The page columns of an item line.
struct ItemPlaces {
    int description, weight, quantity, kind;
};

inline void itemLine(ExpectedPage& page, int line, const ItemPlaces& at, const std::string& description,
                     const std::string& weight, const std::string& quantity, const std::string& kind = "CAIXA") {
    page.at(line, at.description, description)
        .at(line, at.weight, right(weight, 15))
        .at(line, at.quantity, right(quantity, 9))
        .at(line, at.kind, kind);
}

// Numbered items first..last from line, one a line.
inline void numberedLines(ExpectedPage& page, int line, const ItemPlaces& at, int first, int last) {
    for (int i = first; i <= last; ++i) itemLine(page, line++, at, productName(i), weightOf(i), quantityOf(i));
}

// The close of an item area at column, width wide: the text filled with '*'
// on line, then lines of '*' down to lastLine.
inline void observationArea(ExpectedPage& page, int line, int lastLine, int column, int width,
                            const std::string& text) {
    page.at(line, column, text + stars(width - Length(text)));
    while (++line <= lastLine) page.at(line, column, stars(width));
}

// TIPO_DOCUMENTO and NUMERO_DOCUMENTO of a batch ("" and 0 when none).
inline std::pair<std::string, int> batchDocument(int batch) {
    return {scalar("SELECT TIPO_DOCUMENTO FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :B", {{"B", batch}})
                .toString(),
            static_cast<int>(
                scalar("SELECT NVL(NUMERO_DOCUMENTO, 0) FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :B",
                       {{"B", batch}})
                    .toInt64())};
}

// An order (804) whose invoice holds only a product that is not edible.
inline void writeInedibleOrder() {
    HostDatabase::instance().writeOncePerTest("inedible order", [](sql::Session& s) {
        insertRow(s, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", 804}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 202}, {"SITUACAO", "F"},
                   {"SEQUENCIAL_ROMANEIO", 700}, {"ORDEM_CARREGAMENTO", 4}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", 904}, {"NOTA_SAIDA", 5004}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 202},
                   {"SEQUENCIAL_PEDIDO", 804}, {"SEQUENCIAL_ROMANEIO", 700}, {"DATA_EMISSAO", day(2026, 3, 2)},
                   {"MARCA", "ALFA"}, {"SITUACAO", "I"}});
        insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", 914}, {"SEQUENCIAL_NOTA_SAIDA", 904}, {"SEQUENCIAL_PRODUTO", 2},
                   {"QUANTIDADE", 1}, {"PESO", 30}});
    });
}

// An order (805) whose invoice lists a product that is not edible (SEBO)
// before an edible one (PICANHA): a product check that takes whatever row
// the database returns first would see the inedible one.
inline void writeMixedOrder() {
    HostDatabase::instance().writeOncePerTest("mixed order", [](sql::Session& s) {
        insertRow(s, "QUELM_VEN.PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", 805}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 202}, {"SITUACAO", "F"}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", 905}, {"NOTA_SAIDA", 5005}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 202},
                   {"SEQUENCIAL_PEDIDO", 805}, {"DATA_EMISSAO", day(2026, 3, 2)}, {"MARCA", "ALFA"},
                   {"SITUACAO", "I"}});
        insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", 915}, {"SEQUENCIAL_NOTA_SAIDA", 905}, {"SEQUENCIAL_PRODUTO", 2},
                   {"QUANTIDADE", 1}, {"PESO", 30}});
        insertRow(s, "QUELM_VEN.ITEM_SAIDA_PRODUTO",
                  {{"ID_ITEM_SAIDA_PRODUTO", 916}, {"SEQUENCIAL_NOTA_SAIDA", 905}, {"SEQUENCIAL_PRODUTO", 1},
                   {"QUANTIDADE", 1}, {"PESO", 20}});
    });
}

}  // namespace quelm::printing::testing_print
