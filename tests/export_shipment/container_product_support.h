#pragma once
// The container product tests' world: the China order's items with sale,
// FOB and freight prices and a description in the order's language, a
// product that is no item of it, an invoice billed by company 1 with a
// local container (40) holding a row of company 1 (sequence 1) and one of
// company 2 (sequence 2), an empty container (41); the container editor of
// the order detail on container 40; a spy on the sea-freight apportionment.
#include <functional>
#include <string>
#include <vector>

#include "export_order/order_save_support.h"
#include "export_shipment/container_editor.h"
#include "export_shipment/container_product_dialog.h"
#include "host/host_programs.h"
#include "platform/sql/database.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order::testing_support {

using export_shipment::TF_OrdemVendaExportacaoDetalheContainer;
using export_shipment::TF_OrdemVendaExportacaoDetalheContainerProduto;

inline constexpr int kProductInvoice = 9040;
inline constexpr int kProductContainer = 40;
inline constexpr int kEmptyContainer = 41;
inline constexpr const char* kWarningCaption = ".:: Advertência ::.";

// Records the calls of the sea-freight apportionment ("company,container,row")
// and, when told, fails them; the real program is back afterwards.
class FreightSpy {
public:
    explicit FreightSpy(bool fail = false) {
        host::registerHostPrograms();
        const sql::HostProgramInfo real =
            *sql::findHostProgram("QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO");
        sql::HostProgramInfo spy = real;
        spy.call = [this, real, fail](sql::Session& session, std::vector<Variant>& args) {
            calls.push_back(args[0].toString() + "," + args[1].toString() + "," + args[2].toString());
            if (fail) throw EDatabaseError("ORA-20010: rateio recusado");
            return real.call(session, args);
        };
        sql::registerHostProgram("QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO", spy);
    }
    ~FreightSpy() { host::registerHostPrograms(); }
    FreightSpy(const FreightSpy&) = delete;
    FreightSpy& operator=(const FreightSpy&) = delete;
    std::vector<std::string> calls;
};

class ContainerProductTest : public OrderSaveTest {
protected:
    void SetUp() override {
        OrderSaveTest::SetUp();
        prepareValidOrder();
        sql::Session& s = database().session();
        s.execute("DELETE FROM QUELM_VEN.CONTAINER_PRODUTO");
        s.execute("DELETE FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER");
        s.execute("DELETE FROM QUELM_VEN.PRODUTO_PCP");
        // New ids come after the fixture's.
        while (database().value("SELECT QUELM_VEN.SQ_CONTAINER_PRODUTO.NEXTVAL FROM DUAL").toInt64() < 100) {
        }
        setParameters("PERMITE_ALTERAR_VLR_CONTAINER = 0, ZOZU_PERMITE_EDITAR_CONTAINER = 1, "
                      "ATIVA_CALCULO_FRETE_MARITIMO = 0, UTILIZA_VALOR_BASE_FOB = 1, TIPO_TRANSFERENCIA = 'F'");
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET ID_IDIOMA = 2 WHERE ID_ORDEM_VENDA = :id", {{"id", kChinaOrder}});
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET TIPO_UNIDADE = 'P', VALOR_UNITARIO_FOB = 7.5, "
                  "VALOR_FRETE = 0.5 WHERE ID_ORDEM_VENDA_ITEM = 1");
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA_ITEM SET TIPO_UNIDADE = 'U', VALOR_UNITARIO_FOB = 6.5, "
                  "VALOR_FRETE = 0.4 WHERE ID_ORDEM_VENDA_ITEM = 2");
        insertRow(s, "QUELM_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 2}, {"ID_IDIOMA", 2}, {"DESCRICAO", "RUMP STEAK"}});
        insertRow(s, "QUELM_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 2}, {"ID_IDIOMA", 1}, {"DESCRICAO", "ALCATRA"}});
        insertRow(s, "QUELM_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 3}, {"CODIGO_PRODUTO", 1003}, {"DESCRICAO", "PICANHA"}});
        insertRow(s, "QUELM_VEN.INVOICE",
                  {{"ID_INVOICE", kProductInvoice}, {"NUMERO_INVOICE", "40/26"}, {"ID_ORDEM_VENDA", kChinaOrder},
                   {"MODO_TRANSPORTE", "M"}, {"VALOR_TAXA_CAMBIO", 5.0}, {"TIPO_COMISSAO", "S"},
                   {"CODIGO_EMPRESA_FATURAMENTO", 1}});
        for (int container : {kProductContainer, kEmptyContainer})
            insertRow(s, "QUELM_VEN.CONTAINER",
                      {{"ID_CONTAINER", container}, {"ID_INVOICE", kProductInvoice},
                       {"NUMERO_CONTAINER", "MSKU 4000" + std::to_string(container)}, {"TIPO_ESTUFAGEM", "L"},
                       {"CAMBIO", "M"}, {"EXPORTACAO_INDIRETA", 0}, {"VALOR_FRETE", 100.0}});
        product(1, kProductContainer, 1, 1, 1, 10.0, 8.0, 7.5);
        product(2, kProductContainer, 2, 2, 2, 5.0, 7.0, 6.5, "U");
    }

    void TearDown() override {
        EXPECT_TRUE(services().failures.empty()) << services().failures.entries().front();
        OrderSaveTest::TearDown();
    }

    // The next message box is answered with its default button.
    void answerBox() { services().messages.queue(ui::MessageAnswer{}); }

    void setParameters(const std::string& assignments) {
        database().session().execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET " + assignments +
                                     " WHERE CODIGO_EMPRESA = 1");
    }

    void product(int id, int container, int company, int sequence, int productId, double quantity, double price,
                 double fob, const char* unit = "P") {
        insertRow(database().session(), "QUELM_VEN.CONTAINER_PRODUTO",
                  {{"ID_CONTAINER_PRODUTO", id}, {"ID_CONTAINER", container}, {"CODIGO_EMPRESA", company},
                   {"SEQUENCIA_EMBARQUE", sequence}, {"SEQUENCIAL_PRODUTO", productId}, {"TIPO_UNIDADE", unit},
                   {"QUANTIDADE", quantity}, {"VALOR", price}, {"VALOR_UNITARIO_FOB", fob},
                   {"LOCAL_EXPEDICAO", "L"}});
    }

    static TF_OrdemVendaExportacaoDetalheContainer& editorOf(TF_OrdemVendaExportacaoDetalhe& detail) {
        auto* editor = dynamic_cast<TF_OrdemVendaExportacaoDetalheContainer*>(detail.containerEditor);
        if (!editor) throw std::runtime_error("no container editor");
        return *editor;
    }

    // The China order's detail with its invoices loaded, the container
    // current in Q_Container and the editor's product rows open on it (the
    // editor not shown; its container is the detail's row).
    using Body = std::function<void(TF_OrdemVendaExportacaoDetalhe&, TF_OrdemVendaExportacaoDetalheContainer&)>;
    void withProducts(int container, const Body& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kProductInvoice)));
            ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(container)));
            TF_OrdemVendaExportacaoDetalheContainer& editor = editorOf(detail);
            editor.MainTable = &detail.Q_Container;
            editor.openContainerProducts(Variant(container));
            body(detail, editor);
            db::Query& rows = editor.Q_ContainerProduto;
            if (rows.isEditing()) rows.cancel();
            rows.cancelUpdates();
            editor.MainTable = nullptr;
        });
    }

    // The editor shown on its container (AlteraRegistro), body run while it is shown.
    void withEditorShown(int container, const Body& body) {
        withChinaOrder([&](TF_OrdemVendaExportacaoDetalhe& detail) {
            detail.PageControl1.setActivePage(&detail.TabInvoices);
            ASSERT_TRUE(detail.Q_Invoice.locate("ID_INVOICE", Variant(kProductInvoice)));
            ASSERT_TRUE(detail.Q_Container.locate("ID_CONTAINER", Variant(container)));
            TF_OrdemVendaExportacaoDetalheContainer& editor = editorOf(detail);
            services().modal.expect("F_OrdemVendaExportacaoDetalheContainer", [&](ui::Form&) {
                body(detail, editor);
                if (detail.Q_Container.isEditing()) detail.Q_Container.cancel();
                if (editor.visible()) editor.close();
            });
            editor.AlteraRegistro(detail.Q_Container);
        });
    }

    // The text, caption and kind of the last message box shown.
    std::string lastBox() {
        const auto& shown = services().messages.shown();
        if (shown.empty()) return "(no box)";
        const ui::MessageBox& box = shown.back();
        return box.text + "|" + box.caption + "|" + std::to_string(static_cast<int>(box.kind));
    }
    static std::string box(const std::string& text, const std::string& caption, ui::MessageKind kind) {
        return text + "|" + caption + "|" + std::to_string(static_cast<int>(kind));
    }
};

}  // namespace quelm::export_order::testing_support
