/*
 * Builds the preview window around a ReportViewer and turns clicks, menu items and keys into calls
 * on the viewer's model. Commands go from a control's event through a virtual handler to viewer();
 * page and status changes come back through the viewer's events into NumEdit1 and L_Status.
 * Execute lends the caller's report to the viewer for one modal showing. The Executed flag makes
 * the first visit to the page box in a showing regenerate the report, and FormShow resets it.
 */
#include "foundation/print/report_preview_form.h"

#include "foundation/print/module_print_settings.h"
#include "platform/core/format.h"

namespace quelm::foundation {

namespace {

// Serves both as the height of the bottom bar and as the height of its buttons, so the layout in
// the constructor follows when it changes.
constexpr int kToolBarHeight = 50;
constexpr int kStatusHeight = 19;
// Line increments moved by one Page Up or Page Down: with a line increment of 8, one press asks
// for a move of 80.
constexpr int kPageIncrements = 10;

ui::SpeedButton& pageButton(ui::Form& form, ui::Panel& panel, const char* name, const char* hint) {
    auto& button = ui::create<ui::SpeedButton>(form, &panel, name);
    button.setHint(hint);
    return button;
}

ui::ToolButton& toolButton(ui::Form& form, ui::ToolBar& bar, const char* name, const char* caption,
                           const char* hint) {
    auto& button = ui::create<ui::ToolButton>(form, &bar, name);
    button.setCaption(caption);
    button.setHint(hint);
    button.setWidth(bar.buttonWidth());
    button.setHeight(bar.buttonHeight());
    return button;
}

ui::ToolBar& bottomToolBar(ui::Form& form) {
    auto& bar = ui::create<ui::ToolBar>(form, &form, "ToolBar1");
    // The size must be set before B_Sair and B_Imprime are made, because toolButton copies width
    // and height from the bar.
    bar.setButtonSize(87, kToolBarHeight);
    return bar;
}

}  // namespace

// The control members are references, initialised in the order the class declares them. A parent
// such as Panel2 must therefore be declared before the controls placed in it, or they would be
// given a reference that is not yet bound.
ReportPreviewForm::ReportPreviewForm(Component* owner, std::string name, int clientWidth, int clientHeight)
    : ui::Form(owner, std::move(name)),
      ppViewer1(ui::create<ReportViewer>(*this, this, "ppViewer1")),
      Panel1(ui::create<ui::Panel>(*this, this, "Panel1")),
      L_Status(ui::create<ui::Label>(*this, &Panel1, "L_Status")),
      ToolBar1(bottomToolBar(*this)),
      B_Sair(toolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela")),
      B_Imprime(toolButton(*this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório")),
      ToolButton7(ui::create<ui::ToolButton>(*this, &ToolBar1, "ToolButton7")),
      Panel2(ui::create<ui::Panel>(*this, &ToolBar1, "Panel2")),
      SpeedButton3(pageButton(*this, Panel2, "SpeedButton3", "Primeira página")),
      SpeedButton4(pageButton(*this, Panel2, "SpeedButton4", "Página anterior")),
      SpeedButton5(pageButton(*this, Panel2, "SpeedButton5", "Próxima página")),
      SpeedButton6(pageButton(*this, Panel2, "SpeedButton6", "Última página")),
      Label1(ui::create<ui::Label>(*this, &Panel2, "Label1")),
      NumEdit1(ui::create<TNumEdit>(*this, &Panel2, "NumEdit1")),
      Panel3(ui::create<ui::Panel>(*this, &ToolBar1, "Panel3")),
      Label2(ui::create<ui::Label>(*this, &Panel3, "Label2")),
      AdrockComboBox1(ui::create<ui::ComboBox>(*this, &Panel3, "AdrockComboBox1")),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Imprime1(PopupMenu1.addItem(*this, "Imprime1", "Imprime", "Ctrl+P")),
      N1(PopupMenu1.addItem(*this, "N1", "-")),
      Irparapgina1(PopupMenu1.addItem(*this, "Irparapgina1", "Ir para página ...", "Ctrl+G")),
      Zoom1(PopupMenu1.addItem(*this, "Zoom1", "Zoom", "Ctrl+Z")),
      N3(PopupMenu1.addItem(*this, "N3", "-")),
      Sair1(PopupMenu1.addItem(*this, "Sair1", "Sair", "Esc")) {
    setCaption("Visualização");
    setWindowState(ui::WindowState::Maximized);
    setClientWidth(clientWidth);
    setClientHeight(clientHeight);
    setPopupMenu(&PopupMenu1);

    // The viewer gets what the bar and the status line leave. For a client height of 692 it is 692
    // - 50 - 19 = 623 high, the status line runs from 623 to 642 and the bar from 642 to 692.
    ppViewer1.setBounds(0, 0, clientWidth, clientHeight - kToolBarHeight - kStatusHeight);
    // The model inside the control keeps its own client size, which NumEdit1KeyDown uses to find
    // the bottom of a page, so it is given the control's size here.
    ppViewer1.viewer().setClientSize(ppViewer1.width(), ppViewer1.height());
    Panel1.setBounds(0, ppViewer1.height(), clientWidth, kStatusHeight);
    L_Status.setCaption("...");
    ToolBar1.setBounds(0, clientHeight - kToolBarHeight, clientWidth, kToolBarHeight);
    ToolButton7.setStyle(ui::ToolButtonStyle::Divider);
    Label1.setCaption("Paginação");
    NumEdit1.SetDecimals(0);
    NumEdit1.SetShowSeparator(true);
    NumEdit1.setHint("Ir para a página ...");
    Label2.setCaption("Zoom");
    AdrockComboBox1.setStyle(ui::ComboStyle::DropDownList);
    AdrockComboBox1.setHint("Zoom");
    AdrockComboBox1.setItems({std::begin(kZoomItems), std::end(kZoomItems)});

    // Each lambda calls a virtual handler on this, so once construction is over a descendant's
    // override runs without being bound again.
    onShow = [this](Component* sender) { FormShow(sender); };
    B_Imprime.onClick = [this](Component* sender) { B_ImprimeClick(sender); };
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
    SpeedButton3.onClick = [this](Component* sender) { SpeedButton3Click(sender); };
    SpeedButton4.onClick = [this](Component* sender) { SpeedButton4Click(sender); };
    SpeedButton5.onClick = [this](Component* sender) { SpeedButton5Click(sender); };
    SpeedButton6.onClick = [this](Component* sender) { SpeedButton6Click(sender); };
    Imprime1.onClick = [this](Component* sender) { Imprime1Click(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    Irparapgina1.onClick = [this](Component* sender) { Irparapgina1Click(sender); };
    Zoom1.onClick = [this](Component* sender) { Zoom1Click(sender); };
    ppViewer1.onPageChange = [this](Component* sender) { ppViewer1PageChange(sender); };
    ppViewer1.onStatusChange = [this](Component* sender) { ppViewer1StatusChange(sender); };
    NumEdit1.onEnter = [this](Component* sender) { NumEdit1Enter(sender); };
    NumEdit1.onExit = [this](Component* sender) { NumEdit1Exit(sender); };
    NumEdit1.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        NumEdit1KeyDown(sender, key, shift);
    };
    AdrockComboBox1.onChange = [this](Component* sender) { AdrockComboBox1Change(sender); };
    // Starting on the viewer and not on the page box leaves the full regeneration in NumEdit1Enter
    // until the user goes to that box.
    setActiveControl(&ppViewer1);
}

// Both events lead to handlers that write to NumEdit1 and L_Status, so they are unbound while
// those controls still exist.
ReportPreviewForm::~ReportPreviewForm() {
    // The viewer's report belongs to the caller: forget it before the
    // controls go.
    ppViewer1.onPageChange = nullptr;
    ppViewer1.onStatusChange = nullptr;
}

void ReportPreviewForm::Execute(report::Report& Report) {
    // Comes before the guard below: if generating the pages throws, Execute ends here with no
    // window shown and Detach never runs.
    ppViewer1.viewer().setReport(&Report);
    struct Detach {
        report::Previewer& viewer;
        // Gives the viewer an empty document however showModal ends, by return or by exception, so
        // that it does not go on showing pages of a report the caller may free next.
        ~Detach() { viewer.setDocument(report::Document()); }
    } detach{ppViewer1.viewer()};
    showModal();
}

// ---- handlers ------------------------------------------------------------

void ReportPreviewForm::FormShow(Component*) {
    // A form shown a second time may hold another report, so the page box has to regenerate once
    // more in each showing.
    Executed = false;
    // Index 0 is "Largura da Página" as long as kZoomItems keeps its order.
    AdrockComboBox1.setItemIndex(0);
}

void ReportPreviewForm::B_ImprimeClick(Component*) { ppViewer1.viewer().print(ModulePrintSettings()); }

void ReportPreviewForm::B_SairClick(Component*) { close(); }

void ReportPreviewForm::SpeedButton1Click(Component*) { ppViewer1.viewer().print(ModulePrintSettings()); }

void ReportPreviewForm::SpeedButton2Click(Component*) { close(); }

void ReportPreviewForm::SpeedButton3Click(Component*) { ppViewer1.viewer().firstPage(); }

void ReportPreviewForm::SpeedButton4Click(Component*) { ppViewer1.viewer().priorPage(); }

void ReportPreviewForm::SpeedButton5Click(Component*) { ppViewer1.viewer().nextPage(); }

void ReportPreviewForm::SpeedButton6Click(Component*) { ppViewer1.viewer().lastPage(); }

// Goes through the button and not straight to the viewer, so a handler assigned to B_Imprime later
// also serves the menu item.
void ReportPreviewForm::Imprime1Click(Component*) { B_Imprime.click(); }

void ReportPreviewForm::Sair1Click(Component*) { B_Sair.click(); }

void ReportPreviewForm::Irparapgina1Click(Component*) { NumEdit1.setFocus(); }

void ReportPreviewForm::Zoom1Click(Component*) { AdrockComboBox1.setFocus(); }

// Keeps the box in step with page moves made by the buttons or keys, not only with numbers typed
// into it.
void ReportPreviewForm::ppViewer1PageChange(Component*) { NumEdit1.SetValue(ppViewer1.absolutePageNo()); }

void ReportPreviewForm::ppViewer1StatusChange(Component*) { L_Status.setCaption(ppViewer1.status()); }

void ReportPreviewForm::NumEdit1Enter(Component*) {
    if (Executed) return;
    if (ppViewer1.viewer().report()) ppViewer1.viewer().regenerate();
    // Set only after regenerate returns: if that throws, the flag stays false and the next entry
    // tries again. Without a report it is set all the same.
    Executed = true;
}

void ReportPreviewForm::NumEdit1Exit(Component*) {
    // The detour through text rejects fractions instead of cutting them off: 3 becomes "3" and
    // then page 3, while 2.5 gives a text that StrToInt refuses, so gotoPage is not reached.
    const int page = static_cast<int>(StrToInt(FloatToStr(NumEdit1.GetValue())));
    ppViewer1.viewer().gotoPage(page);
}

void ReportPreviewForm::NumEdit1KeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift) {
    report::Previewer& viewer = ppViewer1.viewer();
    const int increment = viewer.lineIncrement();
    // The scroll position at which the page's lower edge meets the window's: a range of 1100 in a
    // client height of 600 gives 500. It holds for the page shown when the key arrives.
    const int bottom = viewer.verticalRange() - viewer.clientHeight();
    switch (Key) {
        case ui::keys::Enter:
            // Called directly because Enter leaves the focus in the box, so onExit does not fire.
            NumEdit1Exit(Sender);
            break;
        case ui::keys::PageUp:
            // At the top edge the key turns to the previous page and continues from its lower end,
            // so reading backwards is continuous; elsewhere it only scrolls.
            if (viewer.verticalPosition() == 0) {
                viewer.priorPage();
                // Computed afresh after priorPage, since bottom was taken from the page just left.
                viewer.setVerticalPosition(viewer.verticalRange() - viewer.clientHeight());
            } else {
                viewer.setVerticalPosition(viewer.verticalPosition() - kPageIncrements * increment);
            }
            break;
        case ui::keys::PageDown:
            if (viewer.verticalPosition() == bottom) {
                viewer.nextPage();
                // The next page is read from its top, the mirror of Page Up.
                viewer.setVerticalPosition(0);
            } else {
                viewer.setVerticalPosition(viewer.verticalPosition() + kPageIncrements * increment);
            }
            break;
        case ui::keys::Home:
            // Ctrl together with another modifier counts as plain Home and scrolls to the top of
            // the current page.
            if (Shift.onlyCtrl()) viewer.firstPage();
            else viewer.setVerticalPosition(0);
            break;
        case ui::keys::End:
            if (Shift.onlyCtrl()) viewer.lastPage();
            else viewer.setVerticalPosition(bottom);
            break;
        case ui::keys::Up:
            viewer.setVerticalPosition(viewer.verticalPosition() - increment);
            break;
        case ui::keys::Down:
            viewer.setVerticalPosition(viewer.verticalPosition() + increment);
            break;
        case ui::keys::Left:
            viewer.setHorizontalPosition(viewer.horizontalPosition() - increment);
            break;
        case ui::keys::Right:
            viewer.setHorizontalPosition(viewer.horizontalPosition() + increment);
            break;
        default:
            break;
    }
}

void ReportPreviewForm::AdrockComboBox1Change(Component*) {
    report::Previewer& viewer = ppViewer1.viewer();
    const std::string& item = AdrockComboBox1.text();
    // The three named entries are matched by their exact text, so a change of wording in
    // kZoomItems must be repeated here, or the entry falls through to the percentage branch.
    if (item == "Largura da Página") {
        viewer.setZoomSetting(report::ZoomSetting::PageWidth);
    } else if (item == "Página Inteira") {
        viewer.setZoomSetting(report::ZoomSetting::WholePage);
    } else if (item == "Tamanho Normal") {
        // Normal size is the same setting as the "100%" entry.
        viewer.setZoomPercentage(100);
    } else if (auto percentage = TryStrToInt(item.substr(0, item.find('%')))) {
        viewer.setZoomPercentage(static_cast<int>(*percentage));
    }
    NumEdit1.setFocus();
}

}  // namespace quelm::foundation
