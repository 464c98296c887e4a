// TF_OrdemVendaExportacaoCopia, and the detail form's "Copia Itens".
#include "export_order/item_copy_dialog.h"

#include "export_order/order_detail_form.h"
#include "foundation/forms/tool_bar.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

// The destructor resets this pointer and btnCopiarClick tests it, so the detail form's command
// does nothing while no dialog exists.
TF_OrdemVendaExportacaoCopia* F_OrdemVendaExportacaoCopia = nullptr;

// The current order is left out by id, so the search never offers the order being filled as its
// own source. The highest ids come first.
std::string SourceOrderSearchSql() {
    return "select o.id_ordem_venda \"Código\", o.descricao \"Descrição\"  from quelm_ven.ordem_venda o"
           "                             where o.codigo_empresa = :codigo_empresa"
           "  and o.id_ordem_venda <> :id_ordem_venda"
           " order by o.id_ordem_venda desc";
}

std::string SourceOrderItemsSql() {
    // SELECIONADO is a constant 0 in the select, not a table column, so each opening of the query
    // starts with every item unticked. The permissao_empresa condition sits in the where clause,
    // so an order of a company that is not permitted gives an empty list rather than an error.
    return "select i.id_ordem_venda, i.id_ordem_venda_item, p.codigo_produto, p.descricao, 0 SELECIONADO\r\n"
           "  from quelm_ven.ordem_venda_item i, quelm_ven.produto p, quelm_ven.ordem_venda o\r\n"
           " where p.sequencial_produto = i.sequencial_produto\r\n"
           "   and o.id_ordem_venda = i.id_ordem_venda\r\n"
           "   and quelm.permissao_empresa(o.codigo_empresa) = 1\r\n"
           "   and i.id_ordem_venda = :id_ordem_venda\r\n"
           " order by i.id_ordem_venda_item";
}

// Only the destination is a parameter. The items to copy must already be stored under
// kCopySelectionKey when this block runs, which B_CopiarClick sees to.
std::string CopyItemsBlock() {
    return "begin\r\n"
           "quelm_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino);\r\n"
           "end;";
}

namespace {

ui::SpeedButton& TickButton(ui::Form& form, const char* name, const char* hint) {
    auto& button = ui::create<ui::SpeedButton>(form, &form, name);
    button.setHint(hint);
    return button;
}

}  // namespace

TF_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia(Component* owner, TF_OrdemVendaExportacaoDetalhe& detail)
    : foundation::TF_Single_Form5(owner, "F_OrdemVendaExportacaoCopia"),
      B_Copiar(foundation::MakeToolButton(*this, ToolBar1, "B_Copiar", "&Copiar", "Copiar itens")),
      lblSourceOrder(ui::create<ui::Label>(*this, this, "lblSourceOrder")),
      edtSourceOrder(ui::create<ui::Edit>(*this, this, "edtSourceOrder")),
      btnSourceOrder(ui::create<ui::SpeedButton>(*this, this, "btnSourceOrder")),
      edtSourceDescription(ui::create<ui::Edit>(*this, this, "edtSourceDescription")),
      btnTickAll(TickButton(*this, "btnTickAll", "Marcar todas etiquetas da Linha de Produção")),
      btnUntickAll(TickButton(*this, "btnUntickAll", "Desmarcar todas etiquetas da Linha de Produção")),
      btnInvertTicks(TickButton(*this, "btnInvertTicks", "Inverter marcação das etiquetas da Linha de Produção")),
      qryOrdemVendas(make<db::Query>("qryOrdemVendas")),
      updOrdemVendas(make<db::UpdateObject>("updOrdemVendas")),
      dsOrdemVendas(make<data_controls::LinkedDataSource>("dsOrdemVendas")),
      grdItems(ui::create<ui::GridControl>(*this, this, "grdItems")),
      tvItems(make<ui::TableView>("tvItems")),
      detail_(detail) {
    setCaption("Copiar Itens");
    lblSourceOrder.setCaption("Ordem Venda Origem");
    edtSourceDescription.setReadOnly(true);
    edtSourceDescription.setTabStop(false);
    edtSourceDescription.setColor(ui::Color::BtnFace);

    // The ticks stay in the list: its cached changes are never written.
    qryOrdemVendas.setDatabaseName("Data_Base");
    qryOrdemVendas.sql().setText(SourceOrderItemsSql());
    qryOrdemVendas.setCachedUpdates(true);
    // All three statements are nothing but an SQL comment, so none of them can change a table.
    updOrdemVendas.modifySql().setText("/* as marcações ficam na lista */");
    updOrdemVendas.insertSql().setText("/* as marcações ficam na lista */");
    updOrdemVendas.deleteSql().setText("/* as marcações ficam na lista */");
    qryOrdemVendas.setUpdateObject(&updOrdemVendas);
    dsOrdemVendas.setDataset(&qryOrdemVendas);

    tvItems.setDataSource(&dsOrdemVendas);
    // Rows can be neither added nor removed in the grid, and the two descriptive columns are
    // read-only, which leaves the tick as the one thing the user can change.
    tvItems.setInserting(false);
    tvItems.setDeleting(false);
    grdItems.addLevel(*this, "grdItemsLevel1", tvItems);
    tvItems.addColumn(*this, "tvItemsCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", 70).setReadOnly(true);
    tvItems.addColumn(*this, "tvItemsDESCRICAO", "DESCRICAO", "Descrição", 300).setReadOnly(true);
    ui::GridColumn& tick = tvItems.addColumn(*this, "tvItemsSELECIONADO", "SELECIONADO", "Copiar", 50);
    tick.setEditor(ui::EditorKind::CheckBox);
    // These values must stay in step with setTicks, which writes 1 or 0, and with B_CopiarClick,
    // which takes only rows reading "1".
    tick.setCheckValues("1", "0");

    B_Copiar.onClick = [this](Component* sender) { B_CopiarClick(sender); };
    btnSourceOrder.onClick = [this](Component* sender) { btnSourceOrderClick(sender); };
    // F3 goes through the button's own click, so the key and the button share one handler, and a
    // disabled button blocks both.
    edtSourceOrder.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        if (key == ui::keys::F3 && btnSourceOrder.enabled()) btnSourceOrder.click();
    };
    edtSourceOrder.onExit = [this](Component* sender) { edtSourceOrderExit(sender); };
    btnTickAll.onClick = [this](Component* sender) { btnTickAllClick(sender); };
    btnUntickAll.onClick = [this](Component* sender) { btnUntickAllClick(sender); };
    btnInvertTicks.onClick = [this](Component* sender) { btnInvertTicksClick(sender); };
    setActiveControl(&edtSourceOrder);
}

TF_OrdemVendaExportacaoCopia::~TF_OrdemVendaExportacaoCopia() {
    // The comparison keeps the destruction of one instance from clearing a pointer that already
    // refers to another.
    if (F_OrdemVendaExportacaoCopia == this) F_OrdemVendaExportacaoCopia = nullptr;
}

// Surrounding blanks are accepted: " 123 " gives 123, while "12a" gives Null. Callers treat Null
// as no source order.
Variant TF_OrdemVendaExportacaoCopia::sourceOrder() const {
    const std::optional<int64_t> typed = TryStrToInt(Trim(edtSourceOrder.text()));
    return typed ? Variant::int64(*typed) : Variant::null();
}

void TF_OrdemVendaExportacaoCopia::clearSource() {
    edtSourceOrder.setText("");
    edtSourceDescription.setText("");
    // Closing the query also drops the ticks. setTicks and B_CopiarClick both test for an active
    // query, so they can be called after this.
    qryOrdemVendas.close();
}

void TF_OrdemVendaExportacaoCopia::btnSourceOrderClick(Component*) {
    if (edtSourceOrder.canFocus()) edtSourceOrder.setFocus();
    const Variant chosen = SearchOrder(SourceOrderSearchSql(),
                                       {{"codigo_empresa", detail_.orderField("CODIGO_EMPRESA").value()},
                                        {"id_ordem_venda", detail_.orderField("ID_ORDEM_VENDA").value()}});
    // A search left without a choice keeps the number, description and ticks that were there
    // before.
    if (chosen.isNullOrEmpty()) return;
    edtSourceOrder.setText(chosen.toString());
    // The focus was put into this field before the search, so setting its text does not amount to
    // leaving it. The exit handler is called directly to load the description and items.
    edtSourceOrderExit(this);
}

void TF_OrdemVendaExportacaoCopia::edtSourceOrderExit(Component*) {
    const Variant source = sourceOrder();
    const Variant description =
        source.isNull() ? Variant::null()
                        : foundation::BuscaValor("quelm_ven.ordem_venda", "descricao", "id_ordem_venda",
                                                 kPermittedCompanyFilter, source);
    edtSourceDescription.setText(description.isNullOrEmpty() ? std::string() : description.toString());
    qryOrdemVendas.close();
    // A Null source is bound as well. An SQL comparison with null matches no row, so the list
    // opens empty and the items of the previous order disappear.
    qryOrdemVendas.paramByName("id_ordem_venda").setValue(source);
    qryOrdemVendas.open();
}

// Walks the whole list and passes each row's present state to tick. The parameter is a plain
// function pointer, so the lambdas handed in by the three buttons cannot capture anything.
void TF_OrdemVendaExportacaoCopia::setTicks(bool (*tick)(bool ticked)) {
    if (!qryOrdemVendas.active() || qryOrdemVendas.isEmpty()) return;
    const db::Bookmark current = qryOrdemVendas.bookmark();
    // Keeps the grid from following the cursor through every row during the walk.
    qryOrdemVendas.disableControls();
    // The destructor does the restoring, so the controls are enabled again even if edit or post
    // throws halfway. The cursor goes back before the controls are enabled, so the grid shows the
    // final position only.
    struct Restore {
        db::Query& list;
        const db::Bookmark& at;
        ~Restore() {
            if (list.bookmarkValid(at)) list.gotoBookmark(at);
            list.enableControls();
        }
    } restore{qryOrdemVendas, current};
    for (qryOrdemVendas.first(); !qryOrdemVendas.eof(); qryOrdemVendas.next()) {
        db::Field& field = qryOrdemVendas.fieldByName("SELECIONADO");
        qryOrdemVendas.edit();
        // Any value other than "1" counts as unticked. With the inverting function, a row at 1 is
        // passed as true and becomes 0, and a row at 0 is passed as false and becomes 1.
        field.setAsInteger(tick(field.asString() == "1") ? 1 : 0);
        qryOrdemVendas.post();
    }
}

void TF_OrdemVendaExportacaoCopia::btnTickAllClick(Component*) {
    setTicks([](bool) { return true; });
}

void TF_OrdemVendaExportacaoCopia::btnUntickAllClick(Component*) {
    setTicks([](bool) { return false; });
}

void TF_OrdemVendaExportacaoCopia::btnInvertTicksClick(Component*) {
    setTicks([](bool ticked) { return !ticked; });
}

// The order of steps matters: empty the selection, make sure the destination order is stored,
// collect the ticked items, then run the copy, which relies on both.
void TF_OrdemVendaExportacaoCopia::B_CopiarClick(Component*) {
    // Items left under the key by an earlier attempt, for instance one that failed, would
    // otherwise be copied along with the new ones.
    foundation::LimpaClausulaIn(kCopySelectionKey);
    if (edtSourceOrder.canFocus()) edtSourceOrder.setFocus();
    // A new order is still being inserted also once the products page has
    // posted it into the cache: it is not in the database until saved.
    db::Query& order = detail_.order();
    if (order.state() == db::DatasetState::Insert || order.updateStatus() == db::UpdateStatus::Inserted) {
        // Grava stores the order so that the database procedure can find it, and Altera then
        // returns it to editing for the user to go on.
        detail_.Grava();
        detail_.Altera();
    }
    bool ticked = false;
    if (qryOrdemVendas.active()) {
        // A tick changed in the row still being edited is posted first, so that the walk below
        // counts it.
        if (qryOrdemVendas.isEditing()) qryOrdemVendas.post();
        const db::Bookmark current = qryOrdemVendas.bookmark();
        for (qryOrdemVendas.first(); !qryOrdemVendas.eof(); qryOrdemVendas.next()) {
            // With items 10, 11 and 12 ticked 1, 0 and 1, ids 10 and 12 go into the selection and
            // 11 is passed over.
            if (qryOrdemVendas.fieldByName("SELECIONADO").asString() != "1") continue;
            foundation::InsereClausulaIn(kCopySelectionKey,
                                         Variant(qryOrdemVendas.fieldByName("ID_ORDEM_VENDA_ITEM").asFloat()));
            ticked = true;
        }
        if (qryOrdemVendas.bookmarkValid(current)) qryOrdemVendas.gotoBookmark(current);
    }
    // Also reached when no list is open, since ticked is set only inside the walk.
    if (!ticked) {
        ui::messageDlg(kNoItemTicked, ui::MessageKind::Information);
        return;
    }
    try {
        db::Query copy;
        copy.setDatabaseName("Data_Base");
        copy.sql().setText(CopyItemsBlock());
        // The id is read here, after a new order has been saved, and not at the start of the
        // method.
        copy.paramByName("p_id_ordem_venda_destino").setValue(detail_.orderField("ID_ORDEM_VENDA").value());
        copy.execSql();
    } catch (const EAbort&) {
        // An abort passes on to the caller instead of being shown as a failed copy.
        throw;
    } catch (const std::exception& error) {
        ui::messageDlg(kCopyFailed + std::string(error.what()), ui::MessageKind::Error);
        // The source order and its ticks are left as they are, so the user can try again without
        // choosing anew.
        return;
    }
    // Only the source is cleared. The dialog stays open, ready for items from a further order.
    clearSource();
    ui::messageDlg(kItemsCopied, ui::MessageKind::Information);
}

void TF_OrdemVendaExportacaoCopia::B_SairClick(Component* Sender) {
    // The same dialog object is shown again later, so it is emptied on leaving to start blank the
    // next time.
    clearSource();
    foundation::TF_Single_Form5::B_SairClick(Sender);
}

// ---- the detail form's command -------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::btnCopiarClick(Component*) {
    if (!F_OrdemVendaExportacaoCopia) return;
    // The object is reused, so the result of the previous showing is reset before the next modal
    // run.
    F_OrdemVendaExportacaoCopia->setModalResult(ui::ModalResult::None);
    F_OrdemVendaExportacaoCopia->showModal();
    // The copy is made inside the database, behind the back of Q_Produto. The query is closed
    // before CarregaProdutos so that the copied items can appear. This happens on every return
    // from the dialog, whether or not anything was copied.
    Q_Produto.close();
    CarregaProdutos();
}

}  // namespace quelm::export_order
