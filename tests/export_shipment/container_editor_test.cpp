// The container editor opened from the order detail: what each showing sets
// up (columns, bands, exchange, freight caption, payable title, product
// buttons), its lookups, the certificates, shipping marks and entry notes
// of an indirect export written at once, the refused close, and the repair
// of product rows without id.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "export_order/order_save_support.h"
#include "export_shipment/container_editor.h"
#include "export_shipment/container_editor_statements.h"
#include "foundation/data_base_query.h"
#include "platform/sql/session_impl.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {
namespace {

using export_shipment::TF_OrdemVendaExportacaoDetalheContainer;

constexpr const char* kEditorName = "F_OrdemVendaExportacaoDetalheContainer";
constexpr int kInvoice = 9020;
constexpr int kOpen = 20;      // stuffed locally, no shipping order, exchange "M"
constexpr int kReleased = 21;  // released with shipping order 901, two product rows of other orders too

const char* kIndirectWithoutNotes =
    "Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de Entrada! Por favor, "
    "verifique!";

class ContainerEditor : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        // New ids come after the fixture's.
        for (const char* sequence : {"QUELM_VEN.SQ_CONTAINER", "QUELM_VEN.SQ_CONTAINER_PRODUTO"})
            while (database().value(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL").toInt64() < 100) {
            }
        // Product buttons follow the container alone (the integration lets
        // containers change); the product rows' prices are free.
        s.execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET ZOZU_PERMITE_EDITAR_CONTAINER = 1, "
                  "ATIVA_CALCULO_FRETE_MARITIMO = 0, TIPO_TRANSFERENCIA = 'F', PERMITE_ALTERAR_VLR_CONTAINER = 1 "
                  "WHERE CODIGO_EMPRESA = 1");
        insertRow(s, "QUELM_VEN.INVOICE", {{"ID_INVOICE", kInvoice}, {"NUMERO_INVOICE", "20/26"},
                                           {"ID_ORDEM_VENDA", kChinaOrder}, {"MODO_TRANSPORTE", "M"},
                                           {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"}});
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", kOpen}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "MSKU 200100-1"},
                   {"TIPO_ESTUFAGEM", "L"}, {"CAMBIO", "M"}, {"EXPORTACAO_INDIRETA", 0}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 777}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "F"}});
        insertRow(s, "QUELM_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 901}, {"CODIGO_EMPRESA", 1}, {"SITUACAO", "A"}});
        insertRow(s, "QUELM_VEN.CONTAINER",
                  {{"ID_CONTAINER", kReleased}, {"ID_INVOICE", kInvoice}, {"NUMERO_CONTAINER", "MSKU 200200-2"},
                   {"TIPO_ESTUFAGEM", "A"}, {"CAMBIO", "N"}, {"DATA_TAXA_CAMBIO", day(2026, 3, 1)},
                   {"VALOR_TAXA_CAMBIO", 5.1}, {"SEQUENCIAL_PEDIDO", 901}, {"USUARIO_LIBERACAO_EXPEDICAO", "JOAO"},
                   {"DATA_LIBERACAO_EXPEDICAO", day(2026, 3, 5)}, {"EXPORTACAO_INDIRETA", 0}});
        // Container 21: a row of its shipping order and one of an earlier order.
        product(1, kReleased, 1, 1, 100.0, 901);
        product(2, kReleased, 1, 2, 50.0, 777);
        insertRow(s, "QUELM_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 1}, {"NOME", "ARMAZEM SANTOS"}});
        insertRow(s, "QUELM_VEN.TRANSPORTADORA",
                  {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", "RODOVIARIO ALFA"}, {"ID_ENTIDADE", 1}});
        insertRow(s, "QUELM_VEN.TRANSPORTADORA",
                  {{"SEQUENCIAL_TRANSPORTADORA", 2}, {"RAZAO_SOCIAL", "RODOVIARIO INATIVO"}, {"ID_ENTIDADE", 2}});
    }


    // A product row of the container (salesOrder 0: of none).
    void product(const Variant& id, int container, int company, int productId, double quantity, int salesOrder,
                 const char* place = "L") {
        insertRow(database().session(), "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", id}, {"ID_CONTAINER", container}, {"CODIGO_EMPRESA", company},
                   {"SEQUENCIAL_PRODUTO", productId}, {"TIPO_UNIDADE", "P"}, {"QUANTIDADE", quantity},
                   {"VALOR", 10.0}, {"VALOR_UNITARIO_FOB", 9.5}, {"SEQUENCIA_EMBARQUE", 1},
                   {"SEQUENCIAL_PEDIDO", salesOrder ? Variant(salesOrder) : Variant::null()},
                   {"LOCAL_EXPEDICAO", place}});
    }

    // Opens the editor on container id of the China order: prepare runs on
    // the row in edit state before the editor shows; body runs while it is
    // shown; then the row's pending change is dropped and the editor closed.
    using Body = std::function<void(TF_OrdemVendaExportacaoDetalheContainer&, db::Query&)>;
    void withEditor(int id, const std::function<void(db::Query&)>& prepare, const Body& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) { open(detail, id, prepare, body); });
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
    }
    // The same on the detail's own editor (kept between openings).
    void open(TF_OrdemVendaExportacaoDetalhe& detail, int id, const std::function<void(db::Query&)>& prepare,
              const Body& body) {
        auto* editor = dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer*>(detail.containerEditor);
        ASSERT_NE(editor, nullptr);
        db::Query& row = detail.Q_Container;
        ASSERT_TRUE(row.locate("ID_CONTAINER", Variant(id)));
        row.edit();
        prepare(row);
        services().modal.expect(kEditorName, [&](ui::Form&) {
            body(*editor, row);
            if (row.isEditing()) row.cancel();
            if (editor->visible()) editor->close();
        });
        editor->AlteraRegistro(row);
    }
    void withEditor(int id, const std::function<void(TF_OrdemVendaExportacaoDetalheContainer&, db::Query&)>& body) {
        withEditor(id, [](db::Query&) {}, body);
    }

    static bool shown(TF_OrdemVendaExportacaoDetalheContainer& editor, const std::string& field) {
        return editor.DBTVContainerProdutoDetalhe.findColumn("DBTVContainerProdutoDetalhe" + field)->visible();
    }

    void setParameters(int fobBase, const char* transfer) {
        database().session().execute(
            "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_VALOR_BASE_FOB = :f, TIPO_TRANSFERENCIA = :t "
            "WHERE CODIGO_EMPRESA = 1",
            {{"f", fobBase}, {"t", transfer}});
    }

    void expectMessage(const std::string& text) {
        services().messages.queue(ui::MessageAnswer{std::nullopt, text, 0});
    }
};

// The parameters choose between the container's own freight and the
// products' FOB and freight columns; "Seq." shows only for transfer type "F".
TEST_F(ContainerEditor, TheParametersChooseTheFreightFieldAndTheFobColumns) {
    const struct {
        int fobBase;
        const char* transfer;
        bool containerFreight, fobColumns, sequence;
    } cases[] = {
        {0, "F", true, false, true},
        {0, "I", true, false, false},
        {1, "F", false, true, true},
        {1, "I", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fobBase) + c.transfer);
        setParameters(c.fobBase, c.transfer);
        withEditor(kOpen, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query&) {
            EXPECT_EQ(editor.DBEdit9.visible(), c.containerFreight);
            EXPECT_EQ(editor.lblFrete.visible(), c.containerFreight);
            for (const char* column : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
                EXPECT_EQ(shown(editor, column), c.fobColumns) << column;
            EXPECT_TRUE(shown(editor, "VALOR"));
            EXPECT_EQ(shown(editor, "SEQUENCIA_EMBARQUE"), c.sequence);
            // Each band is as wide as its visible columns.
            ui::BandedTableView& view = editor.DBTVContainerProdutoDetalhe;
            for (size_t band = 0; band < view.bands().size(); ++band) {
                int sum = 0;
                for (const ui::GridColumn* column : view.columns())
                    if (column->bandIndex() == static_cast<int>(band) && column->visible()) sum += column->width();
                EXPECT_EQ(view.bands()[band].fixedWidth, sum) << band;
            }
        });
    }
}

// Stuffing type and the shipping order's notes decide the "Quantidade" and
// "Expedir" columns and whether warehouse and carrier can be given.
TEST_F(ContainerEditor, TheStuffingTypeAndTheNotesChooseColumnsAndWarehouseControls) {
    const struct {
        const char* stuffing;
        const char* text;
        Variant notes;
        bool quantity, place, warehouse;
    } cases[] = {
        {"L", "Local", Variant::null(), true, false, false},
        {"T", "Armazem", Variant::null(), false, false, true},
        {"A", "Ambos", Variant::null(), false, true, true},
        {"L", "Local", Variant("0"), true, false, false},
        {"T", "Armazem", Variant("0"), false, false, true},
        {"A", "Ambos", Variant("0"), false, true, true},
        {"L", "Local", Variant("5001"), true, false, false},
        {"T", "Armazem", Variant("5001"), false, false, true},
        {"A", "Ambos", Variant("5001"), false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stuffing) + "/" + c.notes.toString());
        withEditor(
            kOpen,
            [&](db::Query& row) {
                row.fieldByName("TIPO_ESTUFAGEM").setAsString(c.stuffing);
                row.fieldByName("DESC_TIPO_ESTUFAGEM").setAsString(c.text);
                row.fieldByName("NUMERO_NOTA").setValue(c.notes);
            },
            [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& row) {
                EXPECT_EQ(shown(editor, "QUANTIDADE"), c.quantity);
                EXPECT_EQ(shown(editor, "LOCAL_EXPEDICAO"), c.place);
                for (ui::Control* control : std::vector<ui::Control*>{&editor.DBEdit2, &editor.DBEdit4, &editor.DBEdit5,
                                                                      &editor.SpeedButton1, &editor.SpeedButton2})
                    EXPECT_EQ(control->enabled(), c.warehouse) << control->name();
                EXPECT_EQ(editor.cxDBDateEdit1.enabled(), c.notes.isNull());
                // A note of the shipping order takes away adding and deleting products.
                EXPECT_EQ(editor.b_adiciona.enabled(), c.notes.isNull());
                EXPECT_EQ(row.fieldByName("DESC_TIPO_ESTUFAGEM").asString(), c.text);
            });
    }
    // Choosing another stuffing type in the editor follows the same rule.
    withEditor(kOpen, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& row) {
        editor.rgTipoEstufagem.userClick("Ambos");
        EXPECT_EQ(row.fieldByName("DESC_TIPO_ESTUFAGEM").asString(), "Ambos");
        EXPECT_TRUE(shown(editor, "LOCAL_EXPEDICAO"));
        EXPECT_FALSE(shown(editor, "QUANTIDADE"));
        EXPECT_TRUE(editor.DBEdit4.enabled());
        editor.rgTipoEstufagem.userClick("Local");
        EXPECT_EQ(row.fieldByName("DESC_TIPO_ESTUFAGEM").asString(), "Local");
        EXPECT_TRUE(shown(editor, "QUANTIDADE"));
        EXPECT_FALSE(editor.DBEdit4.enabled());
    });
}

// Exchange: a negotiated exchange is editable until the container's
// shipping order is invoiced; the choice itself closes with the invoicing.
TEST_F(ContainerEditor, TheExchangeFollowsTheReleaseAndTheInvoicing) {
    const struct {
        const char* exchange;
        bool released;
        const char* situation;
        bool rate, others, choice;
    } cases[] = {
        {"M", false, "A", false, true, true},
        {"M", true, "A", false, true, true},
        {"M", true, "F", false, true, false},
        {"N", false, "A", true, true, true},
        {"N", true, "A", true, true, true},
        {"N", true, "F", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + (c.released ? " released " : " open ") + c.situation);
        database().session().execute("UPDATE QUELM_VEN.PEDIDO SET SITUACAO = :s WHERE SEQUENCIAL_PEDIDO = 901",
                                     {{"s", c.situation}});
        withEditor(
            kReleased,
            [&](db::Query& row) {
                row.fieldByName("CAMBIO").setAsString(c.exchange);
                if (!c.released) row.fieldByName("DATA_LIBERACAO_EXPEDICAO").clear();
            },
            [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query&) {
                EXPECT_EQ(editor.cxDBDateEdit2.enabled(), c.rate);
                EXPECT_EQ(editor.DBEdit8.enabled(), c.rate);
                EXPECT_EQ(editor.DBEdit8.color(), c.rate ? ui::Color::Window : ui::Color::BtnFace);
                for (ui::Control* control :
                     std::vector<ui::Control*>{&editor.DBCheckBox2, &editor.DBEdit9, &editor.DBEdit14})
                    EXPECT_EQ(control->enabled(), c.others) << control->name();
                EXPECT_EQ(editor.rgCambio.enabled(), c.choice);
                // A container with its shipping order adds or deletes no product.
                EXPECT_FALSE(editor.b_adiciona.enabled());
                EXPECT_FALSE(editor.b_exclui.enabled());
            });
    }
}

// The freight caption follows the transport mode (another mode keeps the
// last one); the payable title shows only with a company freight.
TEST_F(ContainerEditor, FreightCaptionAndPayableTitle) {
    sql::Session& s = database().session();
    insertRow(s, "QUELM_FIN.TITULO_PAGAR", {{"SEQUENCIAL_TITULO_PAGAR", 7}, {"NUMERO_TITULO", "FRT-7"},
                                            {"DATA_VENCIMENTO", day(2026, 4, 15)}});
    const struct {
        const char* mode;
        double freight;
        Variant title;
        const char* caption;
        bool titleShown;
        const char* number;
    } cases[] = {
        {"A", 0, Variant::null(), "Frete Aéreo", false, ""},
        {"X", 0, Variant::null(), "Frete Aéreo", false, ""},
        {"R", 150, Variant::null(), "Frete Terrestre", true, "ANTIGO"},
        {"M", 150, Variant(7), "Frete Marítimo", true, "FRT-7"},
    };
    withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        s.execute("UPDATE QUELM_VEN.CONTAINER SET TITULO_PAGAR_FRETE = :t WHERE ID_CONTAINER = 20", {{"t", c.title}});
        open(
            detail, kOpen,
            [&](db::Query& row) {
                row.fieldByName("MODO_TRANSPORTE").setAsString(c.mode);
                row.fieldByName("FRETE_COMPANHIA").setAsFloat(c.freight);
                row.fieldByName("NUMERO_TITULO").setAsString("ANTIGO");
            },
            [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& row) {
                EXPECT_EQ(editor.lblFreteCompanhia.caption(), c.caption);
                for (ui::Control* control : std::vector<ui::Control*>{&editor.lblTituloPagar, &editor.lblVencimento,
                                                                      &editor.DBText3, &editor.DBText4})
                    EXPECT_EQ(control->visible(), c.titleShown) << control->name();
                if (c.titleShown) {
                    EXPECT_EQ(row.fieldByName("NUMERO_TITULO").asString(), c.number);
                }
            });
    }
    });
}

// The products of a released container are those of its shipping order,
// shown with their formats and footer sums.
TEST_F(ContainerEditor, AReleasedContainerListsOnlyItsShippingOrdersProducts) {
    withEditor(kReleased, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query&) {
        db::Query& products = editor.Q_ContainerProduto;
        ASSERT_EQ(products.recordCount(), 1);
        EXPECT_EQ(products.fieldByName("SEQUENCIAL_PRODUTO").asInteger(), 1);
        EXPECT_EQ(products.fieldByName("CRITERIOS").asString(), "Não");
        EXPECT_EQ(products.fieldByName("DESCRICAO_LOCAL_EXPEDICAO").asString(), "Local");
        EXPECT_EQ(products.fieldByName("QUANTIDADE").displayText(), "100,000");
        EXPECT_EQ(products.fieldByName("VALOR").displayText(), "10,00000");
        EXPECT_EQ(products.fieldByName("VALOR_TOTAL").displayText(), "1.000,00");
        ui::BandedTableView& view = editor.DBTVContainerProdutoDetalhe;
        EXPECT_EQ(view.footerSummaryText(0), "100,000");
        EXPECT_EQ(view.bands().size(), 5u);
        EXPECT_EQ(view.bands()[3].caption, "Venda (Descontos Transferência)");
        // A container stuffed at both places chooses where a product ships
        // from; the choice is written at once.
        ASSERT_TRUE(shown(editor, "LOCAL_EXPEDICAO"));
        view.focusRow(view.rows().front());
        view.editCell(*view.findColumn("DBTVContainerProdutoDetalheLOCAL_EXPEDICAO"), "Armazem");
        EXPECT_EQ(products.state(), db::DatasetState::Browse);
        EXPECT_EQ(rows("SELECT LOCAL_EXPEDICAO FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = 1"), "A;");
    });
    // Not released any more: every row of the container.
    database().session().execute(
        "UPDATE QUELM_VEN.CONTAINER SET USUARIO_LIBERACAO_EXPEDICAO = NULL WHERE ID_CONTAINER = 21");
    withEditor(kReleased, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query&) {
        EXPECT_EQ(editor.Q_ContainerProduto.recordCount(), 2);
    });
}

// Rows without id get one at the showing, shared by rows of the same
// product, company and place and by their criteria; all or none.
TEST_F(ContainerEditor, ProductRowsWithoutIdGetIdsWithTheirCriteriaAllOrNone) {
    sql::Session& s = database().session();
    s.execute("DELETE FROM QUELM_VEN.CONTAINER_PRODUTO");
    product(Variant::null(), kOpen, 1, 1, 10.0, 0);
    product(Variant::null(), kOpen, 1, 1, 20.0, 0);
    product(Variant::null(), kOpen, 1, 2, 30.0, 0);
    product(Variant(5), kOpen, 2, 2, 40.0, 0);
    for (int productId : {1, 2})
        insertRow(s, "QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER",
                  {{"ID_CONTAINER", kOpen}, {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_PRODUTO", productId},
                   {"ID_CRITERIO_EXP_CONTAINER", productId}, {"QUANTIDADE", 5.0}});
    // A failure on the second group's rows leaves every row without id.
    ASSERT_EQ(sqlite3_exec(s.impl().db,
                           "CREATE TEMP TRIGGER falha_id BEFORE UPDATE ON main.\"QUELM_VEN.CONTAINER_PRODUTO\" "
                           "WHEN NEW.SEQUENCIAL_PRODUTO = 2 BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        auto& editor = *dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer*>(detail.containerEditor);
        ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(kOpen)));
        try {
            editor.AlteraRegistro(detail.Q_Container);
            ADD_FAILURE() << "shown";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("falha simulada"), std::string::npos) << error.what();
        }
    });
    sqlite3_exec(s.impl().db, "DROP TRIGGER falha_id", nullptr, nullptr, nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO IS NULL"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE ID_CONTAINER_PRODUTO IS NULL"), 2);

    withEditor(kOpen, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query&) {
        db::Query& products = editor.Q_ContainerProduto;
        ASSERT_EQ(products.recordCount(), 4);
        for (products.first(); !products.eof(); products.next()) {
            EXPECT_FALSE(products.fieldByName("ID_CONTAINER_PRODUTO").isNull());
            EXPECT_EQ(products.fieldByName("TOTAL_SEM_ID").asInteger(), 0);
        }
    });
    // The two rows of product 1 share one id, product 2 of company 1 has
    // another; each criterion carries its product's id.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ID_CONTAINER_PRODUTO) FROM QUELM_VEN.CONTAINER_PRODUTO "
                    "WHERE CODIGO_EMPRESA = 1"),
              2);
    EXPECT_EQ(rows("SELECT C.SEQUENCIAL_PRODUTO, COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER C, "
                   "(SELECT DISTINCT ID_CONTAINER_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA "
                   "   FROM QUELM_VEN.CONTAINER_PRODUTO) P "
                   "WHERE P.ID_CONTAINER_PRODUTO = C.ID_CONTAINER_PRODUTO AND P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO "
                   "AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA GROUP BY C.SEQUENCIAL_PRODUTO ORDER BY 1"),
              "1:1;2:1;");
}

// A certificate added to a container being inserted saves the container
// first; the row is sanitary and written at once, as is its delete.
TEST_F(ContainerEditor, ACertificateOfANewContainerSavesTheContainerFirst) {
    withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
        auto& editor = *dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer*>(detail.containerEditor);
        ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kInvoice)));
        services().modal.expect(kEditorName, [&](ui::Form&) {
            db::Query& row = detail.Q_Container;
            ASSERT_EQ(row.state(), db::DatasetState::Insert);
            const Variant id = row.fieldByName("ID_CONTAINER").value();
            row.fieldByName("NUMERO_CONTAINER").setAsString("TGHU 300300-3");
            editor.btnAdicionaCertificado.click();
            EXPECT_EQ(row.state(), db::DatasetState::Edit);
            EXPECT_EQ(rows("SELECT NUMERO_CONTAINER FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = " + id.toString()),
                      "TGHU 300300-3;");
            db::Query& certificates = editor.Q_ContainerCertificado;
            ASSERT_EQ(certificates.state(), db::DatasetState::Insert);
            EXPECT_EQ(certificates.fieldByName("DESCRICAO_TIPO").asString(), "Sanitário");
            certificates.fieldByName("NUMERO").setAsString("SIF-123");
            certificates.post();
            EXPECT_EQ(rows("SELECT TIPO, NUMERO FROM QUELM_VEN.CONTAINER_CERTIFICADO WHERE ID_CONTAINER = " +
                           id.toString()),
                      "SA:SIF-123;");
            services().messages.answer(ui::MessageButton::Yes);
            editor.btnExcluiCertificado.click();
            EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_CERTIFICADO"), 0);
            row.cancel();
            editor.close();
        });
        editor.NovoRegistro(detail.Q_Container);
    });
    EXPECT_TRUE(services().failures.empty());
}

// An empty shipping mark is refused and stays in the grid; a filled one is
// written at once; "Grava" posts a pending mark before saving.
TEST_F(ContainerEditor, ShippingMarksAreCheckedAndWrittenAtOnce) {
    withEditor(kOpen, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& row) {
        db::Query& marks = editor.Q_ShipingMarks;
        editor.btnAdicionaShiping.click();
        expectMessage("Informe o Shiping! ");
        EXPECT_FALSE(attempt([&] { marks.post(); }));
        EXPECT_EQ(marks.state(), db::DatasetState::Insert);
        marks.fieldByName("SHIPING_MARK").setAsString("HUAXIN / QINGDAO");
        marks.post();
        EXPECT_EQ(rows("SELECT SHIPING_MARK FROM QUELM_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 20"),
                  "HUAXIN / QINGDAO;");
        // The menu's "&Modifica" is neither shown nor usable.
        auto& change = editor.find<ui::MenuItem>("ModificaShiping");
        EXPECT_FALSE(change.visible());
        EXPECT_FALSE(change.enabled());
        editor.find<ui::MenuItem>("AdicionaShiping").click();
        marks.fieldByName("SHIPING_MARK").setAsString("LOTE 2");
        row.fieldByName("LACRE").setAsString("L-9");
        EXPECT_TRUE(press(editor.B_Grava)) << lastError;
        EXPECT_EQ(rows("SELECT SHIPING_MARK FROM QUELM_VEN.CONTAINER_SHIPING WHERE ID_CONTAINER = 20 "
                       "ORDER BY ID_CONTAINER_SHIPING"),
                  "HUAXIN / QINGDAO;LOTE 2;");
        EXPECT_EQ(rows("SELECT LACRE FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 20"), "L-9;");
    });
}

// The lookups: a carrier or supplier chosen fills its name; an inactive one
// is refused with its message and keeps the focus.
TEST_F(ContainerEditor, LookupsFillTheNameAndRefuseInactiveParties) {
    withEditor(
        kOpen, [](db::Query& row) { row.fieldByName("TIPO_ESTUFAGEM").setAsString("T"); },
        [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& row) {
            services().search.answerValue("1");
            editor.SpeedButton2.click();
            EXPECT_EQ(row.fieldByName("RAZAO_SOCIAL_TRANSPORTADORA").asString(), "RODOVIARIO ALFA");
            services().search.answerValue("2");
            expectMessage("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                          "Entidades! ");
            EXPECT_FALSE(attempt([&] { editor.SpeedButton2.click(); }));
            EXPECT_TRUE(editor.DBEdit4.focused());
            row.fieldByName("SEQUENCIAL_TRANSPORTADORA").setAsInteger(1);
            services().search.answerValue("1");
            editor.SpeedButton1.click();
            EXPECT_EQ(row.fieldByName("DESCRICAO_ARMAZEM").asString(), "ARMAZEM SANTOS");
            // The supplier: F3 in the code clicks its button.
            row.fieldByName("EXPORTACAO_INDIRETA").setAsInteger(1);
            editor.SpeedButton3.setEnabled(true);
            editor.DBEdit11.setEnabled(true);
            services().search.answerValue("302");
            expectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                          "Entidades! ");
            editor.PageControl1.setActivePage(&editor.TabSheet4);
            editor.DBEdit11.setFocus();
            EXPECT_FALSE(attempt([&] { editor.pressKey(ui::KeyStroke::parse("F3")); }));
            EXPECT_TRUE(editor.DBEdit11.focused());
            EXPECT_EQ(row.fieldByName("RAZAO_FORNECEDOR_IND").asString(), "DESPACHOS ANTIGOS");
        });
    const auto& requests = services().search.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].sql, export_shipment::CarrierSearchSql());
    EXPECT_EQ(requests[2].sql, export_shipment::WarehouseSearchSql());
    EXPECT_EQ(requests[3].sql, export_shipment::SupplierSearchSql());
}

// Indirect export: the candidate notes of the supplier, the notes added and
// deleted with the container saved first, the refused close without notes
// (also after "Grava") and the clearing that deletes every note as one unit
// with the container's save.
TEST_F(ContainerEditor, IndirectExportNotesClearingAndTheRefusedClose) {
    sql::Session& s = database().session();
    insertRow(s, "QUELM_FIS.MODELO_DOCUMENTO_EFD", {{"ID_MODELO_DOCUMENTO_EFD", 1}, {"CODIGO", "55"}});
    insertRow(s, "QUELM_FIS.MODELO_DOCUMENTO_EFD", {{"ID_MODELO_DOCUMENTO_EFD", 2}, {"CODIGO", "01"}});
    const struct {
        int key, number, model, supplier;
        const char* situation;
        Variant date;
    } notes[] = {
        {1, 1001, 1, 301, "F", day(2026, 3, 1)},  // candidate
        {2, 1002, 1, 301, "F", day(2026, 3, 8)},  // candidate, newer
        {3, 1003, 2, 301, "F", day(2026, 3, 9)},  // another model
        {4, 1004, 1, 301, "A", day(2026, 3, 9)},  // not closed
        {5, 1005, 1, 302, "F", day(2026, 3, 9)},  // another supplier
        {6, 1006, 1, 301, "F", day(2026, 3, 7)},  // linked to this container below
    };
    for (const auto& n : notes)
        insertRow(s, "QUELM_MAT.NOTA_ENTRADA",
                  {{"SEQUENCIAL_NOTA_ENTRADA", n.key}, {"NOTA_ENTRADA", n.number}, {"ESPECIE", "NFE"}, {"SERIE", "1"},
                   {"ID_MODELO_DOCUMENTO_EFD", n.model}, {"CODIGO_FORNECEDOR", n.supplier}, {"SITUACAO", n.situation},
                   {"DATA_ENTRADA", n.date}});
    insertRow(s, "QUELM_VEN.CONTAINER_EXPORT_INDIRETA",
              {{"ID_CONTAINER_EXPORT_INDIRETA", 900}, {"ID_CONTAINER", kOpen}, {"SEQUENCIAL_NOTA_ENTRADA", 6}});
    auto candidates = foundation::OpenDataBaseQuery(export_shipment::CandidateEntryNotesSql(),
                                                    {{"codigo_fornecedor", Variant(301.0)}, {"id_container", Variant(20.0)}});
    std::string listed;
    for (candidates->first(); !candidates->eof(); candidates->next()) listed += candidates->field(4).asString() + ";";
    EXPECT_EQ(listed, "2;1;");
    EXPECT_EQ(candidates->field(2).fieldName(), "Documento");

    withEditor(kOpen, [&](TF_OrdemVendaExportacaoDetalheContainer& editor, db::Query& row) {
        // Not an indirect export: the notes are out of reach; ticked, they are not.
        EXPECT_FALSE(editor.btnAdicionaNota.enabled());
        EXPECT_FALSE(editor.DBEdit11.enabled());
        editor.PageControl1.setActivePage(&editor.TabSheet4);
        editor.DBCheckBox3.userClick();
        EXPECT_TRUE(editor.btnAdicionaNota.enabled());
        EXPECT_TRUE(editor.DBEdit11.enabled());
        EXPECT_TRUE(editor.find<ui::MenuItem>("AdicionaNota").enabled());
        // Adding saves the container first, which wants the supplier.
        expectMessage("Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por "
                      "favor, verifique! ");
        EXPECT_FALSE(attempt([&] { editor.btnAdicionaNota.click(); }));
        // A row with nothing to save: the note's own refusal.
        row.cancel();
        row.refreshValue(row.fieldByName("EXPORTACAO_INDIRETA"), Variant(1));
        expectMessage("Fornecedor não informado! Por favor, verifique! ");
        editor.btnAdicionaNota.click();
        EXPECT_EQ(services().search.requests().size(), 0u);
        // Typed supplier: saved with the container before the search.
        row.edit();
        row.fieldByName("CODIGO_FORNECEDOR_IND").setAsInteger(301);
        services().search.answerValue("2");
        editor.btnAdicionaNota.click();
        EXPECT_EQ(rows("SELECT EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND FROM QUELM_VEN.CONTAINER "
                       "WHERE ID_CONTAINER = 20"),
                  "1:301;");
        EXPECT_EQ(rows("SELECT SEQUENCIAL_NOTA_ENTRADA FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA "
                       "WHERE ID_CONTAINER = 20 ORDER BY 1"),
                  "2;6;");
        EXPECT_EQ(editor.Q_ExportIndireta.recordCount(), 2);
        // Deleting both: the supplier can be changed only while notes exist.
        for (int i = 0; i < 2; ++i) {
            services().messages.answer(ui::MessageButton::Yes);
            editor.btnExcluiNota.click();
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA"), 0);
        EXPECT_FALSE(editor.SpeedButton3.enabled());
        // Closing without notes is refused, also after "Grava" saved the row.
        expectMessage(kIndirectWithoutNotes);
        EXPECT_TRUE(press(editor.B_Grava)) << lastError;
        EXPECT_TRUE(editor.visible());
        expectMessage(kIndirectWithoutNotes);
        editor.close();
        EXPECT_TRUE(editor.visible());

        // A note again, then clearing the box: notes and supplier go with one save.
        services().search.answerValue("1");
        editor.btnAdicionaNota.click();
        ASSERT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA"), 1);
        // A failing save leaves container and notes as they were.
        ASSERT_EQ(sqlite3_exec(s.impl().db,
                               "CREATE TEMP TRIGGER falha_container BEFORE UPDATE ON main.\"QUELM_VEN.CONTAINER\" "
                               "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        EXPECT_FALSE(attempt([&] { editor.DBCheckBox3.userClick(); }));
        sqlite3_exec(s.impl().db, "DROP TRIGGER falha_container", nullptr, nullptr, nullptr);
        EXPECT_NE(lastError.find("falha simulada"), std::string::npos) << lastError;
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA"), 1);
        EXPECT_EQ(rows("SELECT EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND FROM QUELM_VEN.CONTAINER "
                       "WHERE ID_CONTAINER = 20"),
                  "1:301;");
        EXPECT_EQ(row.fieldByName("CODIGO_FORNECEDOR_IND").asInteger(), 301);
        // Cleared for real.
        if (row.isEditing()) row.fieldByName("EXPORTACAO_INDIRETA").setAsInteger(1);
        editor.DBCheckBox3.setChecked(true);
        editor.DBCheckBox3.userClick();
        EXPECT_EQ(count("SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA"), 0);
        EXPECT_EQ(rows("SELECT EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND FROM QUELM_VEN.CONTAINER "
                       "WHERE ID_CONTAINER = 20"),
                  "0:;");
        EXPECT_FALSE(editor.btnAdicionaNota.enabled());
        EXPECT_EQ(row.state(), db::DatasetState::Edit);
    });
    EXPECT_EQ(services().search.requests().back().sql, export_shipment::CandidateEntryNotesSql());
    EXPECT_EQ(services().search.requests().back().resultField, "Chave");
}

}  // namespace
}  // namespace quelm::export_order::testing_support
