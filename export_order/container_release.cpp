// The release of the focused container for expedition or invoicing (the
// database creates or removes its sales order) with the state of the two
// release buttons, and the closing or reopening of the order's expedition
// (TF_OrdemVendaExportacaoDetalhe).
#include <string>

#include "export_order/container_release_statements.h"
#include "export_order/order_detail_form.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/core/format.h"
#include "platform/ui/image.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

// These captions also carry state: SpeedButton15Click compares the button's caption with the first
// to tell closing from reopening, so a caption set elsewhere must match it exactly.
inline constexpr const char* kCloseExpedition = "&Encerrar Expedição";
inline constexpr const char* kReopenExpedition = "&Desfazer Encerramento Expedição";

// A block or statement on the database alias, its parameters bound as numbers.
void RunOnDatabase(const std::string& text, const std::vector<std::pair<std::string, Variant>>& params) {
    db::Query statement;
    statement.setDatabaseName("Data_Base");
    statement.sql().setText(text);
    for (const auto& [name, value] : params) {
        db::Param& param = statement.paramByName(name);
        // A null goes to the database as null instead of being turned into a number. Errors from
        // the execution below are left to the caller.
        if (value.isNull()) param.clear();
        else param.setAsFloat(value.toDouble());
    }
    statement.execSql();
}

// Null, empty and 0 all count as no sales order. The empty test goes first, so only a filled value
// is converted.
bool Released(const Variant& salesOrder) { return !salesOrder.isNullOrEmpty() && salesOrder.toDouble() != 0; }

}  // namespace

// Must run before setaBotaoLiberarExpedicao, which finds these images by name, and after the panel
// pnlCabecalho exists.
void TF_OrdemVendaExportacaoDetalhe::bindContainerRelease() {
    // The four glyphs the release buttons take, kept by hidden images.
    const char* glyphs[][2] = {{"Image1", "liberar-expedicao"},
                               {"Image2", "desfazer-liberacao-expedicao"},
                               {"Image3", "liberar-faturamento"},
                               {"Image4", "desfazer-liberacao-faturamento"}};
    for (const auto& [name, source] : glyphs) {
        auto& image = make<ui::Image>(name);
        image.setParent(&find<ui::Panel>("pnlCabecalho"));
        image.setVisible(false);
        image.setPicture(ui::Picture{source, {}});
    }
    b_LiberarExpedicao.onClick = [this](Component* sender) { b_LiberarExpedicaoClick(sender); };
    b_LiberarFaturamento.onClick = [this](Component* sender) { b_LiberarFaturamentoClick(sender); };
    SpeedButton15.onClick = [this](Component* sender) { SpeedButton15Click(sender); };
}

// Sets hint, glyph and enabled state of both buttons from one container's values. Hint and glyph
// depend on the sales order alone: with one present, both buttons offer to undo.
void TF_OrdemVendaExportacaoDetalhe::setaBotaoLiberarExpedicao(const Variant& vTipoEstufagem,
                                                                const Variant& vIniciouExpedicao,
                                                                const Variant& vNumeroNota,
                                                                const Variant& vSequencialPedido) {
    const bool released = !vSequencialPedido.isNullOrEmpty();
    b_LiberarExpedicao.setHint(released ? "Desfazer liberação para expedição" : "Liberar para expedição");
    b_LiberarExpedicao.setGlyph(find<ui::Image>(released ? "Image2" : "Image1").picture());
    b_LiberarFaturamento.setHint(released ? "Desfazer liberação para o Faturamento" : "Liberar para o Faturamento");
    b_LiberarFaturamento.setGlyph(find<ui::Image>(released ? "Image4" : "Image3").picture());

    // Only the first letter of the stuffing type counts, in upper case, so "l" and "L" are alike.
    // A missing type becomes a blank, which matches no kind and leaves both buttons disabled.
    const std::string stuffing = vTipoEstufagem.isNullOrEmpty() ? "" : UpperCase(vTipoEstufagem.toString());
    const char kind = stuffing.empty() ? ' ' : stuffing.front();
    // The picking count must be known and 0. A null count is not taken as zero and keeps the
    // expedition button disabled.
    const bool notPicked = !vIniciouExpedicao.isNullOrEmpty() && vIniciouExpedicao.toDouble() == 0;
    const bool open = Q_Container.active() && !containerLevelsReadOnly();
    // Kind L opens only the expedition button, T only the invoicing one, A either. Example: kind L
    // with count 0 on an editable order enables expedition and leaves invoicing disabled.
    b_LiberarExpedicao.setEnabled(open && (kind == 'L' || kind == 'A') && notPicked);
    // Once the container has a note number, the button is disabled for both releasing and undoing.
    b_LiberarFaturamento.setEnabled(open && (kind == 'T' || kind == 'A') && vNumeroNota.isNull());
}

// Used after a release, when the database has given the container a sales order that the loaded
// row does not show yet. Reopening loses the position, so the container is located again by its
// id, and the scroll handler is then called for that row.
void TF_OrdemVendaExportacaoDetalhe::reloadContainers(const Variant& containerId) {
    reopen(Q_Container, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
    Q_Container.locate("ID_CONTAINER", containerId);
    Q_ContainerAfterScroll(Q_Container);
}

// Used after an undo: brings the loaded row in line with the database without reopening the query.
// The focused row must still be the container that was undone.
void TF_OrdemVendaExportacaoDetalhe::clearSalesOrder() {
    if (!Q_Container.isEditing()) Q_Container.edit();
    Q_Container.fieldByName("SEQUENCIAL_PEDIDO").clear();
    Q_Container.post();
    Q_ContainerAfterScroll(Q_Container);
}

// Rereads the container's state first, because the loaded row may be older than the database. The
// fresh values reset both buttons, and the expedition button's enabled state then decides whether
// the click goes on.
void TF_OrdemVendaExportacaoDetalhe::b_LiberarExpedicaoClick(Component*) {
    const Variant containerId = Q_Container.fieldByName("ID_CONTAINER").value();
    db::Query fresh;
    fresh.setDatabaseName("Data_Base");
    fresh.sql().setText(ContainerReleaseStateSql());
    fresh.paramByName("id_container").setAsFloat(containerId.isNullOrEmpty() ? 0 : containerId.toDouble());
    fresh.open();
    if (fresh.isEmpty()) {
        // The container is no longer in the database, so the click ends at the test below.
        b_LiberarExpedicao.setEnabled(false);
    } else {
        setaBotaoLiberarExpedicao(fresh.fieldByName("TIPO_ESTUFAGEM").value(),
                                  fresh.fieldByName("INICIOU_EXPEDICAO").value(),
                                  fresh.fieldByName("NUMERO_NOTA").value(),
                                  fresh.fieldByName("SEQUENCIAL_PEDIDO").value());
    }
    if (!b_LiberarExpedicao.enabled()) return;

    // Taking the focus to the grid makes another control that is being edited give it up before
    // the save.
    if (cxGrid1.canFocus()) cxGrid1.setFocus();
    // The order is saved before the database block runs, so that the block works on stored data.
    // Undo or release is then chosen by the state read above.
    saveOrderAndEditAgain();
    const std::string number = Q_Container.fieldByName("NUMERO_CONTAINER").asString();
    if (Released(fresh.fieldByName("SEQUENCIAL_PEDIDO").value())) {
        if (ui::messageDlg("Deseja cancelar a liberação da expedição do container " + number + " ?",
                           ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes) {
            try {
                // The database goes first: if it fails, the local sales order is not cleared.
                RunOnDatabase(UndoReleaseSql(), {{"id_container", containerId}});
                clearSalesOrder();
                ui::messageDlg("Cancelado a liberação da expedição com sucesso !", ui::MessageKind::Information);
            } catch (const EAbort&) {
                // An abort passes on without an error box. Any other exception is shown below, and
                // the method still goes on to HabilitaMoeda.
                throw;
            } catch (const std::exception& error) {
                ui::messageDlg(std::string("Problemas ao cancelar a liberação da expedição!\n") + error.what(),
                               ui::MessageKind::Error);
            }
        }
    } else if (ui::messageDlg("Deseja liberar para expedição o container " + number + " ?",
                              ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes) {
        try {
            RunOnDatabase(ReleaseForExpeditionSql(), {{"id_invoice", Q_Container.fieldByName("ID_INVOICE").value()},
                                                      {"id_container", containerId}});
            // Inside the try, so a failed reload is reported as a failed release too, although the
            // block has already run.
            reloadContainers(containerId);
            ui::messageDlg("Liberado para expedição com sucesso !", ui::MessageKind::Information);
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& error) {
            ui::messageDlg(std::string("Problemas ao Liberar o Container para expedição !\n") + error.what(),
                           ui::MessageKind::Error);
        }
    }
    // Reached after a yes, a no and a reported failure, but not after an abort.
    HabilitaMoeda(orderField("ID_ORDEM_VENDA").asFloat());
}

// Saves first and then goes by the loaded row, without the fresh read the expedition button makes.
// Database errors are not caught here, so they leave the method before HabilitaMoeda.
void TF_OrdemVendaExportacaoDetalhe::b_LiberarFaturamentoClick(Component*) {
    if (cxGrid1.canFocus()) cxGrid1.setFocus();
    saveOrderAndEditAgain();
    const Variant containerId = Q_Container.fieldByName("ID_CONTAINER").value();
    const std::string number = Q_Container.fieldByName("NUMERO_CONTAINER").asString();
    if (Q_Container.fieldByName("SEQUENCIAL_PEDIDO").isNull()) {
        if (ui::messageDlg("Deseja liberar para o faturamento o container " + number + " ?",
                           ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes) {
            const Variant invoiceId = Q_Container.fieldByName("ID_INVOICE").value();
            // The origin check below reads the focused invoice, so the focus must first be on the
            // invoice that owns this container.
            if (Q_Invoice.fieldByName("ID_INVOICE").value() != invoiceId) Q_Invoice.locate("ID_INVOICE", invoiceId);
            if (Q_Invoice.fieldByName("PORTO_ORIGEM").isNull()) {
                // The transport mode only picks the wording: M asks for the port, A for the
                // airport, any other value for the place of shipment. The field checked is
                // PORTO_ORIGEM in all three cases.
                const std::string mode = Q_Invoice.fieldByName("MODO_TRANSPORTE").asString();
                const std::string place = mode == "M"   ? "o Porto Origem"
                                          : mode == "A" ? "o Aeroporto Origem"
                                                        : "o Local de Embarque";
                ui::messageDlg("Antes de liberar o container para o faturamento, é necessário informar " + place +
                                   " da invoice!",
                               ui::MessageKind::Warning);
                // Stops before the release block runs. The save made at the start stands.
                Abort();
            }
            RunOnDatabase(ReleaseForInvoicingSql(), {{"id_invoice", invoiceId}, {"id_container", containerId}});
            reloadContainers(containerId);
            ui::messageDlg("Liberado para o faturamento com sucesso !", ui::MessageKind::Information);
        }
    } else if (ui::messageDlg("Deseja cancelar a liberação do faturamento do container " + number + " ?",
                              ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes) {
        // The same block undoes either kind of release; it needs only the container.
        RunOnDatabase(UndoReleaseSql(), {{"id_container", containerId}});
        clearSalesOrder();
        ui::messageDlg("Cancelado a liberação do faturamento com sucesso !", ui::MessageKind::Information);
    }
    HabilitaMoeda(orderField("ID_ORDEM_VENDA").asFloat());
}

// Closes or reopens the expedition of the whole order, the button's caption telling which. The
// statement updates the order table directly, and FECHAMENTO on the form is then set to match.
void TF_OrdemVendaExportacaoDetalhe::SpeedButton15Click(Component*) {
    saveOrderAndEditAgain();
    const Variant orderId = orderField("ID_ORDEM_VENDA").value();
    const bool closing = SpeedButton15.caption() == kCloseExpedition;
    if (closing) {
        // Time and user are read once, so the stored columns and the text in FECHAMENTO agree.
        const TDateTime now = foundation::GetDataServidor();
        const std::string user = foundation::GetUsuarioBanco();
        // RunOnDatabase binds numbers only, while this statement also takes a date and a text, so
        // it has its own query.
        db::Query update;
        update.setDatabaseName("Data_Base");
        update.sql().setText(CloseExpeditionSql());
        update.paramByName("data_conclusao_expedicao").setAsDateTime(now);
        update.paramByName("usuario_conclusao_expedicao").setAsString(user);
        update.paramByName("id_ordem_venda").setAsFloat(orderId.toDouble());
        update.execSql();
        // FECHAMENTO can be written only while the order is being edited.
        if (!orderEditing()) Altera();
        // In this format nn stands for the minutes, mm being the month.
        orderField("FECHAMENTO").setAsString(user + " - " + FormatDateTime("dd/mm/yyyy hh:nn:ss", now));
    } else {
        RunOnDatabase(ReopenExpeditionSql(), {{"id_ordem_venda", orderId}});
        if (!orderEditing()) Altera();
        orderField("FECHAMENTO").clear();
    }
    // Saves the order with its new FECHAMENTO, then puts it back into edit state for the user.
    Grava();
    Altera();
    // Changed last, so an exception above leaves the caption, and with it the direction of the
    // next click, as it was.
    SpeedButton15.setCaption(closing ? kReopenExpedition : kCloseExpedition);
}

}  // namespace quelm::export_order
