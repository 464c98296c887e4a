// The order list's advanced search: the user's preferred screen kept in the
// registry, the searched rows and their columns, moving to a row by the
// beginning of a value, the confirmation's checks, and the order, invoice
// or container opened from the chosen row.
#include <filesystem>
#include <fstream>

#include "export_order/advanced_search_form.h"
#include "foundation/forms/record_editor_commands.h"
#include "platform/core/text.h"
#include "platform/settings/registry.h"
#include "platform/ui/message_service.h"
#include "support/module_call.h"
#include "support/order_workspace_fixture.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using quelm::testing_support::ScopedEnv;
using quelm::testing_support::ScratchFolder;

// Form names as the modal service knows them. A script queued with expect() is tied to such a
// name, and shownForms() returns the same names, so a renamed form has to be renamed here too.
constexpr const char* kSearch = "F_OrdemVendaLocalizaInvoice";
constexpr const char* kInvoiceEditor = "F_OrdemVendaExportacaoDetalheInvoice";
constexpr const char* kContainerEditor = "F_OrdemVendaExportacaoDetalheContainer";

// The tests drive the real forms through scripts: a test queues what should happen in a form, then
// makes the click that shows it, and the script runs while the form is up. Checks inside a script
// see the live dialog; checks after the click see what it left behind in the registry, the list
// and the record of shown forms.
class AdvancedSearch : public OrderWorkspaceTest {
protected:
    // The base set-up comes first because the rows below hang on orders and an invoice that it
    // creates. The figures in the tests count both sets together: three invoices and four
    // containers for company 1.
    void SetUp() override {
        OrderWorkspaceTest::SetUp();
        sql::Session& s = database().session();
        // Order 6 (open, company 1) holds invoice 1 with container 1 (fixture);
        // here also invoice 2 with containers 2 (billed, index exchange) and 3
        // (negotiated). Order 1 holds invoice 3 with container 4.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", 2}, {"NUMERO_INVOICE", "002/26"}, {"ID_ORDEM_VENDA", kReleasedOrder},
                   {"MODO_TRANSPORTE", "A"}, {"NUMERO_SD", "SD-INV2"}, {"NUMERO_RE", "RE-INV2"}});
        // Has no NUMERO_SD, so container 4, which has none of its own either, must show an empty
        // number in the search.
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", 3}, {"NUMERO_INVOICE", "003/26"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "M"}});
        // The billing chain of container 2: order 900 leads to note 4711, issued on 15 January
        // 2026, and the index quotation added below is dated the day before. The row test expects
        // this container to show 5.25 as its exchange and 4711 as its billing note, so changing
        // either date or the order number breaks that test.
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 900}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        insertRow(s, "QUELM_MAT.NOTA_SAIDA",
                  {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"NOTA_SAIDA", 4711}, {"CODIGO_EMPRESA", 1},
                   {"SEQUENCIAL_PEDIDO", 900}, {"DATA_EMISSAO", day(2026, 1, 15)}, {"SITUACAO", "I"}});
        insertRow(s, "QUELM_FIN.COTACAO_INDICE", {{"CODIGO_INDICE", 2}, {"DATA", day(2026, 1, 14)}, {"VALOR", 5.25}});
        // The flag SD_RE_DIFERENTE_INVOICE is 0 although the container has a number of its own.
        // The search must therefore show SD-INV2 from the invoice and ignore SD-CONT2; the own
        // number is there to make a wrong choice visible.
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", 2}, {"ID_INVOICE", 2}, {"NUMERO_CONTAINER", "MSKU 100200-3"}, {"CAMBIO", "M"},
                   {"SEQUENCIAL_PEDIDO", 900}, {"TIPO_ESTUFAGEM", "L"}, {"SD_RE_DIFERENTE_INVOICE", 0},
                   {"NUMERO_SD", "SD-CONT2"}});
        // The opposite of container 2: the flag is 1, so its own SD-CONT3 wins over the invoice's
        // number, and with CAMBIO "N" the exchange is the 4.9 stored on the container, with no
        // billing needed.
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", 3}, {"ID_INVOICE", 2}, {"NUMERO_CONTAINER", "MSKU 100300-1"}, {"CAMBIO", "N"},
                   {"VALOR_TAXA_CAMBIO", 4.9}, {"TIPO_ESTUFAGEM", "T"}, {"SD_RE_DIFERENTE_INVOICE", 1},
                   {"NUMERO_SD", "SD-CONT3"}});
        // Exchange by index but no billed order, so no rate can be found and the search shows 0.
        // Its stuffing type is left out as well, and the row test expects "Terceirizado" for it.
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", 4}, {"ID_INVOICE", 3}, {"NUMERO_CONTAINER", "TGHU 500600-2"}, {"CAMBIO", "M"}});
    }
    // Opens the workspace, runs body on the list and leaves it.
    void withList(const std::function<void(TF_OrdemVendaExportacao&)>& body) {
        // Queued before the module is called, because the call shows the list and returns after it
        // closes. The click on B_Sair comes after body even when an ASSERT in body fails, since an
        // ASSERT leaves just the function it stands in.
        services().modal.expect("F_OrdemVendaExportacao", [&](ui::Form& shown) {
            auto& list = static_cast<TF_OrdemVendaExportacao&>(shown);
            body(list);
            list.B_Sair.click();
        });
        quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, true);
        // A script still pending means that a form a test waited for was not shown. This makes
        // withList fail for a search whose editor did not open, even if the test checks nothing
        // further.
        EXPECT_EQ(services().modal.pendingScripts(), 0);
    }
    // "Pes&quisa Avançada" of the list, body acting on the dialog (which it
    // must close); then is queued for the form the list opens afterwards.
    void search(TF_OrdemVendaExportacao& list, const std::function<void(TF_OrdemVendaLocalizaInvoice&)>& body,
                const std::string& thenForm = {}, const std::function<void(ui::Form&)>& then = {}) {
        // Both scripts are queued before the click, the dialog first, in the order the forms
        // appear. They hold references to this function's arguments, which is sound because the
        // click shows the forms and returns after them. Without then nothing is queued for a
        // second form, and tests that expect none compare shownForms().
        services().modal.expect(kSearch, [&](ui::Form& shown) { body(static_cast<TF_OrdemVendaLocalizaInvoice&>(shown)); });
        if (then) services().modal.expect(thenForm, then);
        list.B_LocalizaInvoice.click();
    }
    // A dialog chosen on origin and screen, moved to the row whose field
    // begins with text (no move when field is empty), confirmed.
    void searchAndConfirm(TF_OrdemVendaExportacao& list, const std::string& origin, const std::string& screen,
                          const std::string& field = {}, const std::string& text = {},
                          const std::string& thenForm = {}, const std::function<void(ui::Form&)>& then = {}) {
        // The origin is chosen first because it replaces the result and the list of fields; a
        // field set earlier would belong to the previous result.
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            choose(dialog, origin);
            dialog.cbAcao.setText(screen);
            if (!field.empty()) {
                // The field must be set before any text is typed, since typing without one raises
                // a warning instead of moving.
                dialog.cbCampo.setText(field);
                dialog.edtConteudo.userType(text);
            }
            dialog.B_Confirma.click();
            // Yes is what makes the list go on to open a form. It is checked inside the script
            // because the dialog is freed when the search ends.
            ASSERT_EQ(dialog.modalResult(), ui::ModalResult::Yes);
        }, thenForm, then);
    }
    // The user picks an origin: enters the box, chooses, leaves it.
    static void choose(TF_OrdemVendaLocalizaInvoice& dialog, const std::string& origin) {
        // The focus moves are part of the choice, so that whatever is tied to entering and leaving
        // the box runs as it does for a user. The confirmation test sets the text directly instead
        // and therefore has to load the origin itself.
        dialog.cbOrigem.setFocus();
        dialog.cbOrigem.userType(origin);
        dialog.cbCampo.setFocus();
    }
    static std::string currentValue(const TF_OrdemVendaLocalizaInvoice& dialog, const char* field) {
        return dialog.Q_Pesquisa.fieldByName(field).asString();
    }
    // Keeps the order of the columns, so a comparison with the field list also fails when the same
    // names come in another order.
    static std::vector<std::string> gridFields(const TF_OrdemVendaLocalizaInvoice& dialog) {
        std::vector<std::string> fields;
        for (const ui::GridColumn* column : dialog.DbtvPesquisa.columns()) fields.push_back(column->fieldName());
        return fields;
    }

    // Opens the file anew at each call and so sees what the dialog has really stored, even while
    // the dialog is still open. The key is opened without creating it: a missing key gives "(no
    // key)", which cannot be mistaken for a key with an empty value. The double quotes are part of
    // the stored text.
    std::string storedPreference() {
        settings::Registry registry(registryFile_);
        if (!registry.openKey(kSearchPreferenceKey, false)) return "(no key)";
        return registry.readString(kSearchPreferenceValue);
    }
    // A column name cannot be bound as a parameter, so it is joined into the statement; callers
    // pass literals. The value is bound. A change made while the list is open counts from the next
    // opening of an editor.
    void setRestriction(const char* column, int value) {
        database().session().execute(std::string("UPDATE QUELM.USUARIO_RESTRICAO SET ") + column +
                                     " = :v WHERE USUARIO = 'QUELM'", {{"v", value}});
    }

    // The order of these three members matters: the path is built from the folder and the
    // environment entry from the path. Members are made before SetUp runs, so the forms find the
    // variable in place, and they are destroyed in reverse, the entry before the folder.
    ScratchFolder folder_;
    std::string registryFile_ = folder_.file("registry.ini");
    ScopedEnv registryEnv_{"QUELM_REGISTRY", registryFile_};
};

// ---- the preference ------------------------------------------------------------------------

TEST_F(AdvancedSearch, FirstUseCreatesTheKeyWithInvoiceAndTheLastScreenIsRememberedAtClose) {
    // Guards the premise of a first use. If the file were already there, the check for INVOICE
    // below could pass on an old value.
    ASSERT_FALSE(std::filesystem::exists(registryFile_));
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            // Read while the dialog is still open: the default is stored on opening, not just at
            // close.
            EXPECT_EQ(storedPreference(), "\"INVOICE\"");
            EXPECT_EQ(dialog.cbOrigem.text(), "INVOICE");
            EXPECT_EQ(dialog.cbAcao.text(), "Invoice");
            EXPECT_EQ(dialog.caption(), "Localizar Invoice");
            EXPECT_EQ(dialog.activeControl(), &dialog.cbCampo);
            // The screen is changed and the origin stays at INVOICE, yet CONTAINER is stored. The
            // preference comes from the screen box, written in capitals, and at the next opening
            // it fills both boxes.
            dialog.cbAcao.userType("Container");
            dialog.B_Sair.click();
        });
        EXPECT_EQ(storedPreference(), "\"CONTAINER\"");
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            // Index 2 is the third entry. Both boxes hold order, invoice and container in that
            // sequence, so one stored name gives the same index in each.
            EXPECT_EQ(dialog.cbOrigem.itemIndex(), 2);
            EXPECT_EQ(dialog.cbAcao.itemIndex(), 2);
            dialog.cbAcao.userType("Ordem Venda");
            dialog.B_Sair.click();
        });
        EXPECT_EQ(storedPreference(), "\"ORDEM VENDA\"");
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            EXPECT_EQ(dialog.cbOrigem.text(), "ORDEM VENDA");
            EXPECT_EQ(dialog.cbAcao.text(), "Ordem Venda");
            dialog.B_Sair.click();
        });
    });
    // A dialog is made for each search and freed after it.
    EXPECT_EQ(services().modal.shownForms(),
              (std::vector<std::string>{"F_OrdemVendaExportacao", kSearch, kSearch, kSearch}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(AdvancedSearch, AnUnreadableRegistryLeavesTheDefaultAndShowsNothing) {
    std::filesystem::create_directory(registryFile_);  // a folder where the file should be
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            EXPECT_EQ(dialog.cbOrigem.text(), "INVOICE");
            EXPECT_EQ(dialog.cbAcao.text(), "Invoice");
            dialog.B_Sair.click();
        });
    });
    // Covers both ends of the dialog's life: the read at opening and the store at close meet the
    // folder, and neither may bother the user with a message.
    EXPECT_TRUE(messages().empty());
}

TEST_F(AdvancedSearch, APreferencesFileThatIsALinkStaysALinkAndItsTargetTakesTheChoice) {
    namespace fs = std::filesystem;
    // A folder of its own for the target, so that counting its entries at the end finds the target
    // and nothing else.
    const fs::path elsewhere = folder_ / "dotfiles";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "registry.ini";
    {
        // The block ends this registry before the link is made and the list opened, so the dialog
        // works on the file as it was left on disk.
        settings::Registry registry(target.string());
        registry.openKey(kSearchPreferenceKey, true);
        registry.writeString(kSearchPreferenceValue, "\"CONTAINER\"");
    }
    fs::create_symlink(target, registryFile_);
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            EXPECT_EQ(dialog.cbOrigem.text(), "CONTAINER");  // read through the link
            dialog.cbAcao.userType("Ordem Venda");
            dialog.B_Sair.click();
        });
    });
    // Replacing the path with a freshly written file would turn the link into an ordinary file and
    // leave the target with the old choice. These two checks and the read of the target below
    // catch that.
    EXPECT_TRUE(fs::is_symlink(registryFile_));
    EXPECT_EQ(fs::read_symlink(registryFile_), target);
    settings::Registry linked(target.string());
    ASSERT_TRUE(linked.openKey(kSearchPreferenceKey, false));
    EXPECT_EQ(linked.readString(kSearchPreferenceValue), "\"ORDEM VENDA\"");
    // An equality on the whole mode: a file that others may read, such as 0644, fails as surely as
    // one the owner cannot write.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Nothing of the write is left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(AdvancedSearch, AStoredTextOutsideTheThreeNamesChoosesNoEntry) {
    {
        settings::Registry registry(registryFile_);
        registry.openKey(kSearchPreferenceKey, true);
        registry.writeString(kSearchPreferenceValue, "INVOICE");  // without the quotes
    }
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            // The quotes belong to the comparison, so the bare word INVOICE is as foreign as any
            // other text. It is not taken for the default either: both boxes stay at -1.
            EXPECT_EQ(dialog.cbOrigem.itemIndex(), -1);
            EXPECT_EQ(dialog.cbAcao.itemIndex(), -1);
            // Without an origin there is nothing to search, so the query stays closed instead of
            // falling back to some result.
            EXPECT_FALSE(dialog.Q_Pesquisa.active());
            dialog.B_Sair.click();
        });
    });
    // No screen chosen stores INVOICE.
    EXPECT_EQ(storedPreference(), "\"INVOICE\"");
}

// ---- the rows and their columns -------------------------------------------------------------

TEST_F(AdvancedSearch, TheGridAndTheFieldListShowTheResultsColumnsWithoutTheKeys) {
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            // These are field names of the result as well as captions, and they have to match
            // character by character. The invoice result has "Nº Proforma" and the container
            // result "N° Proforma", with different signs after the N, so a name copied from one
            // list may not be found in the other.
            const std::vector<std::string> invoiceColumns{
                "N° OV", "Nº Proforma", "Cód. Empresa OV", "N° Invoice", "N° Reserva", "Modo de Transporte",
                "Cód. Companhia", "Descrição Companhia Transp.", "Cód. Porto Origem", "Descrição Porto Origem",
                "Cód. Porto Destino", "Descrição Porto Destino", "Empresa Faturamento",
                "Razão Social Emp. Faturamento", "Nome Navio", "Data Dead Line Carga", "Data BL",
                "Data Expectativa Saída", "Data Expectativa Chegada", "Data SD", "Data Averbação SD", "N° BL",
                "N° SD", "N° RE", "Despachante", "Razão Social Despachante"};
            EXPECT_EQ(dialog.cbCampo.items(), invoiceColumns);
            EXPECT_EQ(gridFields(dialog), invoiceColumns);
            // The open orders of company 1 hold invoices 3 (order 1), 1 and 2 (order 6).
            EXPECT_EQ(dialog.Q_Pesquisa.recordCount(), 3);
            for (const ui::GridColumn* column : dialog.DbtvPesquisa.columns()) {
                EXPECT_TRUE(column->readOnly());
                // The caption sets a minimum width, whatever the data: "Data BL" has seven
                // characters, so its column is at least seven character widths wide and its
                // heading is not cut.
                EXPECT_GE(column->width(), ui::TableView::kBestFitCharWidth * Length(column->caption()));
            }

            choose(dialog, "ORDEM VENDA");
            // The long order list is pinned by its size and its two ends; the grid is then
            // compared with the field list, so both must still agree in full.
            EXPECT_EQ(dialog.cbCampo.items().size(), 34u);
            EXPECT_EQ(dialog.cbCampo.items().front(), "N° OV");
            EXPECT_EQ(dialog.cbCampo.items().back(), "Razão Social Empresa OV");
            EXPECT_EQ(gridFields(dialog), dialog.cbCampo.items());

            choose(dialog, "CONTAINER");
            const std::vector<std::string> containerColumns{
                "N° OV", "N° Proforma", "Cód. Empresa OV", "N° Container", "Data Estufagem", "Data Saída Armazém",
                "Cód. Transportadora", "Placa Veículo", "N° Lacre", "N° Lacre Sif", "N° SD", "N° RE", "Tipo Câmbio",
                "Valor Câmbio", "N° RIEX", "Valor Frete Primário", "Valor Frete Companhia", "N° NF Faturamento",
                "Descrição Armazém", "N° NF Remessa", "Razão Social Transportadora", "Tipo Estufagem", "Motorista"};
            EXPECT_EQ(dialog.cbCampo.items(), containerColumns);
            EXPECT_EQ(gridFields(dialog), containerColumns);
            // The keys are hidden from the grid but stay in the query, where the confirmation and
            // the opening of a form need them. Dropping them from the result to hide them would
            // break both.
            for (const char* key : {"ID_ORDEM_VENDA", "ID_INVOICE", "ID_CONTAINER"})
                EXPECT_EQ(dialog.DbtvPesquisa.findColumn(key), nullptr) << key;
            dialog.B_Sair.click();
        });
    });
}

TEST_F(AdvancedSearch, ContainerRowsCarryTheirNumbersExchangeAndBilling) {
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            choose(dialog, "CONTAINER");
            db::Query& rows = dialog.Q_Pesquisa;
            struct Expected {
                int container;
                const char* number;
                const char* sd;
                // 0 stands for no rate. Container 4 has the index type and still shows 0 because
                // nothing was billed, so the type alone does not promise a value.
                double exchange;
                const char* exchangeType;
                const char* billingNotes;
                const char* stuffing;
            };
            // By order, invoice and container: 4 (order 1), then 1, 2, 3 (order 6).
            const Expected expected[] = {
                {4, "TGHU 500600-2", "", 0, "Movimentação Índice", "", "Terceirizado"},
                {1, "AZLU 410233-5", "", 0, "", "", "Terceirizado"},
                {2, "MSKU 100200-3", "SD-INV2", 5.25, "Movimentação Índice", "4711", "Local"},
                {3, "MSKU 100300-1", "SD-CONT3", 4.9, "Negociado", "", "Terceirizado"},
            };
            // The count is asserted before the walk, since the loop steps through the rows by
            // position and would compare the wrong ones if a row were missing or extra.
            ASSERT_EQ(rows.recordCount(), 4);
            rows.first();
            for (const Expected& e : expected) {
                SCOPED_TRACE(e.number);
                EXPECT_EQ(rows.fieldByName("ID_CONTAINER").asInteger(), e.container);
                EXPECT_EQ(rows.fieldByName("N° Container").asString(), e.number);
                EXPECT_EQ(rows.fieldByName("N° SD").asString(), e.sd);
                EXPECT_DOUBLE_EQ(rows.fieldByName("Valor Câmbio").asFloat(), e.exchange);
                EXPECT_EQ(rows.fieldByName("Tipo Câmbio").asString(), e.exchangeType);
                EXPECT_EQ(rows.fieldByName("N° NF Faturamento").asString(), e.billingNotes);
                EXPECT_EQ(rows.fieldByName("Tipo Estufagem").asString(), e.stuffing);
                rows.next();
            }
            dialog.B_Sair.click();
        });
    });
}

// Of the list's filters the search takes the company and the situation, not the category or the
// period. It can therefore find an order that the list does not show, a case that
// AnOrderOutsideTheListsCategoryOrPeriodOpensNothing follows to its end.
TEST_F(AdvancedSearch, TheListsCompanyAndSituationRestrictEverySource) {
    withList([&](TF_OrdemVendaExportacao& list) {
        struct Case {
            const char* situation;  // the list's button
            int company;
            int orders, invoices, containers;
        };
        // Company 1: orders 1, 3, 4, 6, 7 open and 2 closed (any category or
        // period); company 3: order 5, nothing shipped.
        const Case cases[] = {{"RdBtnAbertas", 1, 5, 3, 4}, {"RdBtnFechadas", 1, 1, 0, 0},
                              {"RdBtnAmbas", 1, 6, 3, 4}, {"RdBtnAmbas", 3, 1, 0, 0}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.situation) + " " + std::to_string(c.company));
            // The filters are set on the list before each search, and each search makes a new
            // dialog, so the dialog has to take them over when it opens.
            list.find<ui::RadioButton>(c.situation).setChecked(true);
            list.chooseCompany(Variant(c.company));
            search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
                const int counts[] = {c.orders, c.invoices, c.containers};
                for (int origin = 0; origin < 3; ++origin) {
                    // The origin is picked by position, so the counts above must follow the
                    // entries of the box: orders, invoices, containers. For open orders of company
                    // 1 that is 5, 3 and 4.
                    choose(dialog, dialog.cbOrigem.items()[origin]);
                    EXPECT_EQ(dialog.Q_Pesquisa.recordCount(), counts[origin]) << dialog.cbOrigem.text();
                }
                dialog.B_Sair.click();
            });
        }
    });
}

// ---- moving to a row ---------------------------------------------------------------------------

TEST_F(AdvancedSearch, TypingMovesToTheFirstRowThatBeginsWithTheTextIgnoringCase) {
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            choose(dialog, "CONTAINER");
            dialog.cbCampo.userType("N° Container");
            struct Step {
                const char* typed;
                const char* row;  // the container number the row shows afterwards
            };
            // The steps build on each other, because a text without a match must leave the row
            // where the step before put it. The rows run TGHU, AZLU, MSKU 100200, MSKU 100300.
            // "azlu 4" is typed on the last of them and reaches the second, so the search starts
            // from the top and not from the current row.
            const Step steps[] = {
                {"msku", "MSKU 100200-3"},        // the first of two
                {"MSKU 100300", "MSKU 100300-1"},
                {"azlu 4", "AZLU 410233-5"},
                {"XYZ", "AZLU 410233-5"},         // no match: the row stays
                {"   ", "AZLU 410233-5"},         // blank: no search
            };
            for (const Step& step : steps) {
                dialog.edtConteudo.userType(step.typed);
                EXPECT_EQ(currentValue(dialog, "N° Container"), step.row) << step.typed;
            }
            // A value that a number column cannot hold leaves the row too.
            dialog.cbCampo.userType("N° OV");
            dialog.edtConteudo.userType("abc");
            EXPECT_EQ(currentValue(dialog, "N° Container"), "AZLU 410233-5");
            // A usable number in the same field moves again: order 1 owns container 4, the first
            // row. This shows that "abc" was skipped and did not disable the search on a number
            // column.
            dialog.edtConteudo.userType("1");
            EXPECT_EQ(currentValue(dialog, "N° Container"), "TGHU 500600-2");
            dialog.B_Sair.click();
        });
    });
    EXPECT_TRUE(messages().empty());
}

TEST_F(AdvancedSearch, TypingWithoutAFieldWarnsAtEachChange) {
    withList([&](TF_OrdemVendaExportacao& list) {
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            // One answer for each warning expected. Each userType call counts as one change
            // whatever the length of its text, so "a" and then "ab" give two warnings, not three.
            services().messages.answer(ui::MessageButton::Ok);
            services().messages.answer(ui::MessageButton::Ok);
            dialog.edtConteudo.userType("a");
            dialog.edtConteudo.userType("ab");
            dialog.B_Sair.click();
        });
    });
    const auto& shown = services().messages.shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const ui::MessageBox& box : shown) {
        EXPECT_EQ(box.text, "Informe a Origem, Campo, Operador e conteúdo a ser buscado!");
        EXPECT_EQ(box.caption, ".:: Advertência ::.");
        EXPECT_EQ(box.kind, ui::MessageKind::Warning);
    }
}

// ---- confirming --------------------------------------------------------------------------------

TEST_F(AdvancedSearch, ConfirmNeedsTheChosenScreensKeyInTheResult) {
    const std::string invoiceLines = "Não foi encontrado a referência para a Invoice com a \"Origem\" escolhida.\n"
                                     "Dê preferência a \"Origem\" Invoice!";
    const std::string containerLines = "Não foi encontrado a referência para o Container com a \"Origem\" escolhida.\n"
                                       "Dê preferência a \"Origem\" Container!";
    struct Case {
        const char* origin;
        const char* screen;
        std::string refusal;  // empty: closes with Yes
    };
    // A result holds the key of its own level and of the levels above it. Orders know no invoice
    // or container, invoices know their order, and containers know all three. So three of the nine
    // pairs are refused, for example INVOICE with Container, and the six others close with Yes.
    const Case cases[] = {
        {"ORDEM VENDA", "Ordem Venda", ""}, {"ORDEM VENDA", "Invoice", invoiceLines},
        {"ORDEM VENDA", "Container", containerLines}, {"INVOICE", "Ordem Venda", ""},
        {"INVOICE", "Invoice", ""}, {"INVOICE", "Container", containerLines},
        {"CONTAINER", "Ordem Venda", ""}, {"CONTAINER", "Invoice", ""}, {"CONTAINER", "Container", ""},
    };
    withList([&](TF_OrdemVendaExportacao& list) {
        // Made directly rather than through the list's button, so that one dialog can serve all
        // nine pairs and an accepted one does not go on to open an editor. It belongs to the list
        // and is freed at the end of the body.
        auto& dialog = ui::createForm<TF_OrdemVendaLocalizaInvoice>(list, list);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.origin) + " / " + c.screen);
            services().messages.clear();
            // The result of the previous pair would otherwise remain, and a Yes left over from it
            // would hide a missing answer or spoil the check of a refusal.
            dialog.setModalResult(ui::ModalResult::None);
            dialog.cbOrigem.setText(c.origin);
            // Setting the text does not stand for a user's choice, so the origin's result is
            // loaded by hand. Without this call the confirmation would look for the keys in the
            // result of the pair before.
            dialog.CarregaOrigemPesquisa();
            dialog.cbAcao.setText(c.screen);
            if (!c.refusal.empty()) services().messages.answer(ui::MessageButton::Ok);
            dialog.B_Confirma.click();
            if (c.refusal.empty()) {
                EXPECT_EQ(dialog.modalResult(), ui::ModalResult::Yes);
                EXPECT_TRUE(messages().empty());
            } else {
                // A refusal leaves the dialog open with its result unset, so the user can change
                // the origin and confirm again.
                EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
                ASSERT_EQ(messages().size(), 1u);
                EXPECT_EQ(messages()[0], c.refusal);
                EXPECT_EQ(services().messages.shown()[0].caption, ".:: Advertência ::.");
                EXPECT_EQ(services().messages.shown()[0].kind, ui::MessageKind::Warning);
            }
        }
        list.free(dialog);
    });
}

TEST_F(AdvancedSearch, AnEmptyResultClosesWithNoAndOpensNothing) {
    withList([&](TF_OrdemVendaExportacao& list) {
        list.chooseCompany(Variant(3));  // company 3 ships nothing
        search(list, [&](TF_OrdemVendaLocalizaInvoice& dialog) {
            choose(dialog, "CONTAINER");
            ASSERT_TRUE(dialog.Q_Pesquisa.isEmpty());
            // A double click on the grid confirms just as the button does. The script has no click
            // on B_Sair: the result No is what ends the dialog here, unlike a refused key, which
            // keeps it open.
            fire(dialog.DbtvPesquisa.onDblClick, &dialog.DbtvPesquisa);
            EXPECT_EQ(dialog.modalResult(), ui::ModalResult::No);
        });
    });
    EXPECT_EQ(services().modal.shownForms(), (std::vector<std::string>{"F_OrdemVendaExportacao", kSearch}));
}

// ---- opening ---------------------------------------------------------------------------------

TEST_F(AdvancedSearch, TheOrderOpensInTheDetailAfterTheListSearchRanAgain) {
    withList([&](TF_OrdemVendaExportacao& list) {
        // An order made after the list was read: the list must search again.
        database().session().execute(
            "INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, TIPO, "
            "DATA_CRIACAO, TIPO_CONSIGNATARIO, TIPO_COMISSAO, CODIGO_MOEDA, USUARIO_CRIACAO) "
            "SELECT 60, 1, 'NOVA DEPOIS', 'C', 'ED', DATA_CRIACAO, 'N', 'S', 2, 'QUELM' "
            "FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 1");
        // Proves that the list still holds its old rows. If it already knew order 60, the test
        // would pass without the second search.
        ASSERT_FALSE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(60)));
        searchAndConfirm(list, "ORDEM VENDA", "Ordem Venda", "N° OV", "60", "F_OrdemVendaExportacaoDetalhe",
                         [&](ui::Form& form) {
            auto& detail = static_cast<TF_OrdemVendaExportacaoDetalhe&>(form);
            EXPECT_EQ(detail.DBEdit1.text(), "NOVA DEPOIS");
            // Drops whatever the detail holds unsaved on the record before it is closed.
            detail.MainTable->cancel();
            detail.close();
        });
        EXPECT_EQ(list.MainTable.fieldByName("ID_ORDEM_VENDA").asInteger(), 60);
    });
    EXPECT_EQ(services().modal.pendingScripts(), 0);
}

TEST_F(AdvancedSearch, AnOrderOutsideTheListsCategoryOrPeriodOpensNothing) {
    // Done before the list opens, and far enough back to fall outside its period. Order 7 stays
    // open and in company 1, so the search still finds it.
    database().session().execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DATA_CRIACAO = DATA_CRIACAO - 400 "
                                 "WHERE ID_ORDEM_VENDA = 7");
    withList([&](TF_OrdemVendaExportacao& list) {
        for (int order : {kOrderWithoutContract, kProductionOrder}) {  // category S / created before the period
            SCOPED_TRACE(order);
            // The dialog itself accepts the order, as the helper asserts a Yes; it is the list,
            // searching again under its own filters, that does not have it. No script is queued
            // for a detail, and the record of shown forms confirms that none appeared.
            searchAndConfirm(list, "ORDEM VENDA", "Ordem Venda", "N° OV", std::to_string(order));
        }
    });
    EXPECT_EQ(services().modal.shownForms(),
              (std::vector<std::string>{"F_OrdemVendaExportacao", kSearch, kSearch}));
}

TEST_F(AdvancedSearch, TheInvoiceOpensThroughItsEditorWithTheUsersRights) {
    setRestriction("NO_UPDATE", 1);
    withList([&](TF_OrdemVendaExportacao& list) {
        // Starts on a different order on purpose. The check inside the editor can then tell that
        // the opening moved the list, which would be invisible if the list already stood on the
        // invoice's order.
        list.MainTable.locate("ID_ORDEM_VENDA", Variant(kChinaOrder));
        searchAndConfirm(list, "INVOICE", "Invoice", "N° Invoice", "002", kInvoiceEditor,
                         [&](ui::Form& form) {
            // Casting a reference this way throws if the form shown lacks the editor commands, so
            // a wrong form ends the test at once.
            auto& editor = dynamic_cast<foundation::RecordEditorCommands&>(form);
            // Its order became the list's current one; only its invoice is read.
            EXPECT_EQ(list.MainTable.fieldByName("ID_ORDEM_VENDA").asInteger(), kReleasedOrder);
            ASSERT_NE(editor.MainTable, nullptr);
            // One record although the order has two invoices: the query is narrowed to the chosen
            // one, and "002" has matched the beginning of "002/26".
            EXPECT_EQ(editor.MainTable->recordCount(), 1);
            EXPECT_EQ(editor.MainTable->fieldByName("NUMERO_INVOICE").asString(), "002/26");
            // Read-only: no save, no new invoice.
            EXPECT_FALSE(editor.B_Grava.enabled());
            EXPECT_FALSE(editor.B_Novo.enabled());
            form.close();
        });
        // The narrowing must be undone once the editor closes. The detail's query outlives the
        // editor, and a number left in the parameter would hide the order's other invoices later
        // on.
        EXPECT_TRUE(list.F_OrdemVendaExportacaoDetalhe->Q_Invoice.paramByName("id_invoice").isNull());
    });
    EXPECT_EQ(services().modal.pendingScripts(), 0);
}

TEST_F(AdvancedSearch, AReadOnlyOpeningLeavesNoDisabledNewForTheEditorsNextOpening) {
    setRestriction("NO_UPDATE", 1);
    withList([&](TF_OrdemVendaExportacao& list) {
        searchAndConfirm(list, "CONTAINER", "Container", "N° Container", "azlu", kContainerEditor,
                         [&](ui::Form& form) {
            EXPECT_FALSE(dynamic_cast<foundation::RecordEditorCommands&>(form).B_Grava.enabled());
            form.close();
        });
        // The rights given back, the container is opened as the invoices
        // page opens it: the read-only mode gives back what it found.
        setRestriction("NO_UPDATE", 0);
        TF_OrdemVendaExportacaoDetalhe& detail = *list.F_OrdemVendaExportacaoDetalhe;
        // The editor belongs to the detail and is used again for each opening, so a button
        // disabled for the search would still be disabled here if closing did not restore it.
        auto& editor = dynamic_cast<foundation::RecordEditorCommands&>(*detail.containerEditor);
        services().modal.expect(kContainerEditor, [&](ui::Form& form) {
            EXPECT_TRUE(editor.B_Grava.enabled());
            EXPECT_TRUE(editor.B_Novo.enabled());
            form.close();
        });
        // Opens the editor straight on the container query, without the search, so the buttons
        // show the user's rights alone.
        editor.AlteraRegistro(detail.Q_Container);
    });
    EXPECT_EQ(services().modal.pendingScripts(), 0);
}

TEST_F(AdvancedSearch, AfterAnInvoiceFromTheSearchTheOrdersInvoicesTabListsThemAll) {
    withList([&](TF_OrdemVendaExportacao& list) {
        searchAndConfirm(list, "INVOICE", "Invoice", "N° Invoice", "001", kInvoiceEditor,
                         [&](ui::Form& form) {
            auto& editor = dynamic_cast<foundation::RecordEditorCommands&>(form);
            // With full rights the search still offers no new invoice, while saving the chosen one
            // is possible. The two buttons are therefore governed separately: the opening from the
            // search disables New, the restriction disables Save.
            EXPECT_FALSE(editor.B_Novo.enabled());
            EXPECT_TRUE(editor.B_Grava.enabled());
            EXPECT_EQ(editor.MainTable->recordCount(), 1);
            editor.MainTable->cancel();  // the show proposed the order's agent
            form.close();
        });
        auto& editor =
            dynamic_cast<foundation::RecordEditorCommands&>(*list.F_OrdemVendaExportacaoDetalhe->invoiceEditor);
        EXPECT_TRUE(editor.B_Novo.enabled());

        services().modal.expect("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& form) {
            auto& detail = static_cast<TF_OrdemVendaExportacaoDetalhe&>(form);
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            // Both invoices of order 6 are back, 1 and 2, although the editor before had read just
            // the first.
            EXPECT_EQ(detail.Q_Invoice.recordCount(), 2);
            detail.MainTable->cancel();
            detail.close();
        });
        // Opening the invoice left its order current in the list. Asserted here because the next
        // click opens whichever order is current, and the count of two holds for this one alone.
        ASSERT_EQ(list.MainTable.fieldByName("ID_ORDEM_VENDA").asInteger(), kReleasedOrder);
        list.B_Altera.click();
    });
    EXPECT_EQ(services().modal.pendingScripts(), 0);
}

TEST_F(AdvancedSearch, TheContainerOpensOnTheChosenContainerWithItsOrderCurrent) {
    withList([&](TF_OrdemVendaExportacao& list) {
        list.MainTable.locate("ID_ORDEM_VENDA", Variant(kChinaOrder));
        // Four digits are needed to tell the two apart: "msku" alone would stop at container 2,
        // while "msku 1003" passes over MSKU 100200-3 and reaches container 3.
        searchAndConfirm(list, "CONTAINER", "Container", "N° Container", "msku 1003", kContainerEditor,
                         [&](ui::Form& form) {
            auto& editor = dynamic_cast<foundation::RecordEditorCommands&>(form);
            TF_OrdemVendaExportacaoDetalhe& detail = *list.F_OrdemVendaExportacaoDetalhe;
            EXPECT_EQ(list.MainTable.fieldByName("ID_ORDEM_VENDA").asInteger(), kReleasedOrder);
            // The editor works on the detail's own container query, compared here by address.
            // Unlike the invoice, the container is not read alone: the order's three containers
            // are loaded and the cursor is placed on the chosen one.
            EXPECT_EQ(editor.MainTable, &detail.Q_Container);
            EXPECT_EQ(detail.Q_Container.recordCount(), 3);  // all of order 6's containers
            EXPECT_EQ(detail.Q_Container.fieldByName("ID_CONTAINER").asInteger(), 3);
            EXPECT_EQ(detail.Q_Invoice.recordCount(), 2);
            EXPECT_FALSE(editor.B_Novo.enabled());
            form.close();
        });
        auto& editor =
            dynamic_cast<foundation::RecordEditorCommands&>(*list.F_OrdemVendaExportacaoDetalhe->containerEditor);
        // New was disabled for the opening from the search and has to be given back when the
        // editor closes, as with the invoice editor.
        EXPECT_TRUE(editor.B_Novo.enabled());
    });
    EXPECT_EQ(services().modal.pendingScripts(), 0);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
