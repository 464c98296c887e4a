// TF_OrdemVendaExportacaoDetalheProduto: the item dialog's controls, its
// show steps, the product and its export template, the lookups, the label
// file, the printing image and the technical-sheet link.
#include "export_order/order_item_dialog.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "export_order/data_base_query.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_item_statements.h"
#include "export_order/order_item_texts.h"
#include "export_order/picture_file.h"
#include "export_order/order_search.h"
#include "foundation/form_creators.h"
#include "foundation/global_routines.h"
#include "foundation/print/open_dialog.h"
#include "foundation/stored_file.h"
#include "platform/core/exceptions.h"
#include "platform/db/file_bytes.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"
#include "foundation/registered_form_classes.h"

namespace quelm::export_order {

// A lookup of the dialog: its edit and button, the item's field, the
// description it stores, and its statements.
struct ItemLookup {
    // Edit and button are found by these names when the handlers are bound, so they must match
    // controls declared further down.
    const char* edit;
    const char* button;
    const char* field;
    const char* description;
    // A function and not a text, so the statements are built when the lookup runs and both layout
    // lookups can share LayoutLookupSql.
    ItemLookupStatements (*statements)();
};

namespace {

using ui::kind;

// The handlers bound in bindHandlers keep references to these rows, so the table must live as long
// as the program and not become a local.
const ItemLookup kLookups[] = {
    {"edtLayoutTesteira", "btnLayoutTesteira", "LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA", LayoutLookupSql},
    {"edtLayoutInterna", "btnLayoutInterna", "LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA", LayoutLookupSql},
    {"edtImagemEtiqueta", "btnImagemEtiqueta", "ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA", ImageLookupSql},
    {"edtFichaTecnica", "btnFichaTecnica", "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA", TechnicalSheetLookupSql},
};

// Values are separate bits, because DeclareItemDialog tests kReadOnly and kUpper independently and
// one row may combine them.
enum Flags { kPlain = 0, kReadOnly = 1, kUpper = 2, kPrice = 4 };

// A data edit of the dialog: its caption (a label before it), its field,
// its parent and how it behaves.
struct BoundEdit {
    // Must begin with a three-letter prefix: the label's name is made by replacing it.
    const char* name;
    // An empty caption means that no label is created, as for the description shown beside a code.
    const char* caption;
    const char* field;
    // Name of a control from Containers(), which has to exist before the edit is created.
    const char* parent;
    int flags;
};

// PREVISAO_INICIO_PRODUCAO and PREVISAO_EMBARQUE appear twice, once in the full specification box
// and once in the short panel. applySize never shows both containers together, so the user meets
// one edit per column.
const BoundEdit kEdits[] = {
    {"edtCodigoProduto", "Produto", "CODIGO_PRODUTO", "pnlProduto", kPlain},
    {"edtDescProduto", "", "DESC_PRODUTO", "pnlProduto", kReadOnly},
    {"edtQuantidade", "Quantidade", "QUANTIDADE", "pnlProduto", kPrice},
    {"edtValorUnitarioFOB", "Unitário FOB", "VALOR_UNITARIO_FOB", "pnlFOB", kPrice},
    {"edtValorFrete", "Frete", "VALOR_FRETE", "pnlFOB", kPrice},
    {"edtValorUnitario", "Unitário Venda", "VALOR_UNITARIO", "pnlPreco", kPrice},
    {"edtValorTotal", "Valor Total", "VALOR_TOTAL", "pnlPreco", kReadOnly},
    {"edtEmbalagemPrimaria", "Embalagem Primária", "EMBALAGEM_PRIMARIA", "gbEspecificacao", kUpper},
    {"edtEmbalagemSecundaria", "Embalagem Secundária", "EMBALAGEM_SECUNDARIA", "gbEspecificacao", kUpper},
    {"edtEtiquetaInterna", "Etiqueta Interna", "ETIQUETA_INTERNA", "gbEspecificacao", kUpper},
    {"edtEtiquetaExterna", "Etiqueta Externa", "ETIQUETA_EXTERNA", "gbEspecificacao", kUpper},
    {"edtTesteira", "Testeira", "TESTEIRA", "gbEspecificacao", kUpper},
    {"edtQuantidadePecas", "Quantidade Peças", "QUANTIDADE_PECAS", "gbEspecificacao", kPlain},
    {"edtTara", "Tara", "TARA", "gbEspecificacao", kPlain},
    {"edtValidade", "Validade", "VALIDADE", "gbEspecificacao", kPlain},
    {"edtPadraoLimpeza", "Padrão Limpeza", "PADRAO_LIMPEZA", "gbEspecificacao", kUpper},
    {"edtPrevisaoInicioProducao", "Previsão Início Produção", "PREVISAO_INICIO_PRODUCAO", "gbEspecificacao", kPlain},
    {"edtArquivo", "Arquivo Etiqueta", "ARQUIVO", "gbEspecificacao", kReadOnly},
    {"edtPesoPadrao", "Peso Padrão", "PESO_PADRAO", "gbEspecificacao", kPrice},
    {"edtLayoutInterna", "Etiqueta Interna", "LAYOUT_INTERNA", "gbEspecificacao", kPlain},
    {"edtDescLayoutInterna", "", "DESCRICAO_LAYOUT_INTERNA", "gbEspecificacao", kReadOnly},
    {"edtLayoutTesteira", "Etiqueta Testeira", "LAYOUT_TESTEIRA", "gbEspecificacao", kPlain},
    {"edtDescLayoutTesteira", "", "DESCRICAO_LAYOUT_TESTEIRA", "gbEspecificacao", kReadOnly},
    {"edtDescricaoProduto", "Descrição Produto", "DESCRICAO_PRODUTO", "gbEspecificacao", kUpper},
    {"edtPrevisaoEmbarque", "Previsão Embarque", "PREVISAO_EMBARQUE", "gbEspecificacao", kPlain},
    {"edtImagemEtiqueta", "Arquivo Imagem (Impressão)", "ID_IMAGEM_ETIQUETA", "gbEspecificacao", kPlain},
    {"edtDescImagemEtiqueta", "", "DESC_IMAGEM_ETIQUETA", "gbEspecificacao", kReadOnly},
    {"edtFichaTecnica", "Ficha Técnica", "CODIGO_FICHA_TECNICA", "gbEspecificacao", kPlain},
    {"edtDescFichaTecnica", "", "DESC_FICHA_TECNICA", "gbEspecificacao", kReadOnly},
    {"edtSifDipoa", "SIF/DIPOA", "SIF_DIPOA", "gbEspecificacao", kUpper},
    {"edtPrevisaoInicioProducaoResumida", "Previsão Início Produção", "PREVISAO_INICIO_PRODUCAO",
     "pnlEspecificacaoResumida", kPlain},
    {"edtPrevisaoEmbarqueResumida", "Previsão Embarque", "PREVISAO_EMBARQUE", "pnlEspecificacaoResumida", kPlain},
};

// Parents of the edits and of most commands, kept apart because they must be declared before
// either.
const std::vector<ui::ControlDeclaration>& Containers() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::Panel>(), "pnlProduto", "", {}},
        {kind<ui::Panel>(), "pnlFOB", "", {}},
        {kind<ui::Panel>(), "pnlPreco", "", {}},
        {kind<ui::GroupBox>(), "gbEspecificacao", "", {{"Caption", "Especificação do Produto"}}},
        {kind<ui::Panel>(), "pnlEspecificacaoResumida", "", {}},
    };
    return rows;
}

// Buttons and other controls that are not plain data edits. Some name a container as parent, so
// they too have to follow Containers().
const std::vector<ui::ControlDeclaration>& Commands() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::SpeedButton>(), "btnProduto", "pnlProduto", {{"Hint", "Pesquisar produto"}}},
        {kind<ui::DBRadioGroup>(), "rgTipoUnidade", "pnlProduto", {{"Caption", "Tipo Unidade"}, {"Columns", "2"}}},
        {kind<ui::DBCheckBox>(), "ckbResumido", "", {{"Caption", "Resumido"}}},
        {kind<ui::DBComboBox>(), "cbNome", "", {}},
        {kind<ui::SpeedButton>(), "btnCarregarArquivo", "gbEspecificacao", {{"Caption", "Carregar Arquivo"}}},
        {kind<ui::SpeedButton>(), "btnVisualizarArquivo", "gbEspecificacao", {{"Caption", "Visualizar Arquivo"}}},
        {kind<ui::SpeedButton>(), "btnExcluirArquivo", "gbEspecificacao", {{"Caption", "Excluir Arquivo"}}},
        {kind<ui::SpeedButton>(), "btnLayoutInterna", "gbEspecificacao", {}},
        {kind<ui::SpeedButton>(), "btnLayoutTesteira", "gbEspecificacao", {}},
        {kind<ui::SpeedButton>(), "btnImagemEtiqueta", "gbEspecificacao", {}},
        {kind<ui::SpeedButton>(), "btnVisualizarImagem", "gbEspecificacao", {{"Caption", "Visualizar Arquivo"}}},
        {kind<ui::SpeedButton>(), "btnFichaTecnica", "gbEspecificacao", {}},
        {kind<ui::Label>(), "lblVisualizarFichaTecnica", "pnlEspecificacaoResumida",
         {{"Caption", "Visualizar Ficha Técnica"}}},
    };
    return rows;
}

// Declares the dialog's controls and binds them to the items' data source.
bool DeclareItemDialog(TF_OrdemVendaExportacaoDetalheProduto& form, TF_OrdemVendaExportacaoDetalhe& detail) {
    // The order of the steps matters: containers, then the edits placed in them, then the
    // commands, and last the settings that look those commands up by name.
    ui::declareControls(form, Containers());
    for (const BoundEdit& row : kEdits) {
        ui::Control* parent = &form.find<ui::Control>(row.parent);
        // The label takes the edit's name without its first three characters: "edtTara" gives
        // "lblTara".
        if (*row.caption)
            ui::create<ui::Label>(form, parent, std::string("lbl") + (row.name + 3)).setCaption(row.caption);
        auto& edit = ui::create<ui::DBEdit>(form, parent, row.name);
        // All edits share the detail form's data source, so what is typed goes to the item of the
        // order and not to a copy held by the dialog.
        edit.setDataSource(&detail.DS_Produto);
        edit.setDataField(row.field);
        // A read-only edit also leaves the tab sequence and takes the button colour, so it looks
        // and behaves like a display.
        if (row.flags & kReadOnly) {
            edit.setReadOnly(true);
            edit.setTabStop(false);
            edit.setColor(ui::Color::BtnFace);
        }
        if (row.flags & kUpper) edit.setCharCase(ui::CharCase::Upper);
    }
    ui::declareControls(form, Commands());
    auto& unitType = form.find<ui::DBRadioGroup>("rgTipoUnidade");
    // Captions and stored values pair up by position: "Peso" stores "P" and "Unidade" stores "U".
    // Keep both lists in the same order.
    unitType.setItems({"Peso", "Unidade"});
    unitType.setValues({"P", "U"});
    unitType.setDataSource(&detail.DS_Produto);
    unitType.setDataField("TIPO_UNIDADE");
    auto& summary = form.find<ui::DBCheckBox>("ckbResumido");
    // The tick is stored as "1" or "0" in RESUMIDO, so these texts are part of the data.
    summary.setValueChecked("1");
    summary.setValueUnchecked("0");
    summary.setDataSource(&detail.DS_Produto);
    summary.setDataField("RESUMIDO");
    auto& names = form.find<ui::DBComboBox>("cbNome");
    names.setStyle(ui::ComboStyle::DropDown);
    names.setDataSource(&detail.DS_Produto);
    names.setDataField("NOME");
    // Created under a name so that the constructor can find it like the controls. It stays closed
    // until AplicaTemplateProduto gives it a product.
    auto& templateQuery = form.make<db::Query>("qryTemplateExp");
    templateQuery.setDatabaseName("Data_Base");
    templateQuery.sql().setText(ExportTemplateSql());
    form.setActiveControl(&form.find<ui::DBEdit>("edtCodigoProduto"));
    // The result carries no information; it lets the constructor run this function as the
    // initialiser of a member.
    return true;
}

}  // namespace

// The reference members are bound by find(), so the controls must exist by then. declared_ creates
// them and has to be declared in the class ahead of those references, since members are
// initialised in declaration order and not in the order written here. detail_ in turn precedes the
// handlers that use it.
TF_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto(Component* owner,
                                                                             TF_OrdemVendaExportacaoDetalhe& detail)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaExportacaoDetalheProduto"),
      detail_(detail),
      declared_(DeclareItemDialog(*this, detail)),
      pnlProduto(find<ui::Panel>("pnlProduto")),
      edtCodigoProduto(find<ui::DBEdit>("edtCodigoProduto")),
      btnProduto(find<ui::SpeedButton>("btnProduto")),
      edtDescProduto(find<ui::DBEdit>("edtDescProduto")),
      rgTipoUnidade(find<ui::DBRadioGroup>("rgTipoUnidade")),
      edtQuantidade(find<ui::DBEdit>("edtQuantidade")),
      ckbResumido(find<ui::DBCheckBox>("ckbResumido")),
      cbNome(find<ui::DBComboBox>("cbNome")),
      pnlFOB(find<ui::Panel>("pnlFOB")),
      edtValorUnitarioFOB(find<ui::DBEdit>("edtValorUnitarioFOB")),
      edtValorFrete(find<ui::DBEdit>("edtValorFrete")),
      pnlPreco(find<ui::Panel>("pnlPreco")),
      edtValorUnitario(find<ui::DBEdit>("edtValorUnitario")),
      edtValorTotal(find<ui::DBEdit>("edtValorTotal")),
      gbEspecificacao(find<ui::GroupBox>("gbEspecificacao")),
      edtPesoPadrao(find<ui::DBEdit>("edtPesoPadrao")),
      edtArquivo(find<ui::DBEdit>("edtArquivo")),
      btnCarregarArquivo(find<ui::SpeedButton>("btnCarregarArquivo")),
      btnVisualizarArquivo(find<ui::SpeedButton>("btnVisualizarArquivo")),
      btnExcluirArquivo(find<ui::SpeedButton>("btnExcluirArquivo")),
      edtLayoutInterna(find<ui::DBEdit>("edtLayoutInterna")),
      btnLayoutInterna(find<ui::SpeedButton>("btnLayoutInterna")),
      edtLayoutTesteira(find<ui::DBEdit>("edtLayoutTesteira")),
      btnLayoutTesteira(find<ui::SpeedButton>("btnLayoutTesteira")),
      edtImagemEtiqueta(find<ui::DBEdit>("edtImagemEtiqueta")),
      btnImagemEtiqueta(find<ui::SpeedButton>("btnImagemEtiqueta")),
      btnVisualizarImagem(find<ui::SpeedButton>("btnVisualizarImagem")),
      edtFichaTecnica(find<ui::DBEdit>("edtFichaTecnica")),
      btnFichaTecnica(find<ui::SpeedButton>("btnFichaTecnica")),
      pnlEspecificacaoResumida(find<ui::Panel>("pnlEspecificacaoResumida")),
      lblVisualizarFichaTecnica(find<ui::Label>("lblVisualizarFichaTecnica")),
      qryTemplateExp(find<db::Query>("qryTemplateExp")) {
    setCaption("Detalhes do Produto");
    setClientWidth(kDesignedClientWidth);
    setClientHeight(kDesignedClientHeight);
    // Comes last because the handlers attach to the references bound above.
    bindHandlers();
}

// The dialog owns no item data: this is the detail form's own query, whose current row is the item
// being entered.
db::Query& TF_OrdemVendaExportacaoDetalheProduto::item() const { return detail_.Q_Produto; }

void TF_OrdemVendaExportacaoDetalheProduto::editItem() {
    // A row already being edited is left alone. That includes a new one, which must remain in
    // Insert for the product exit to apply the template.
    if (!item().isEditing()) item().edit();
}

void TF_OrdemVendaExportacaoDetalheProduto::bindHandlers() {
    // Makes a key handler for the edit beside a button. It holds the button by reference, so the
    // button must live as long as the edit; F3 does nothing while the button is disabled.
    auto f3 = [](ui::SpeedButton& button) {
        return [&button](Component*, ui::Key& key, ui::ShiftState) {
            if (key == ui::keys::F3 && button.enabled()) button.click();
        };
    };
    edtCodigoProduto.onExit = [this](Component* sender) { edtCodigoProdutoExit(sender); };
    edtCodigoProduto.onKeyDown = f3(btnProduto);
    btnProduto.onClick = [this](Component* sender) { btnProdutoClick(sender); };
    // Each handler captures the row by reference. That stays valid after the loop because the rows
    // belong to the static kLookups table.
    for (const ItemLookup& lookup : kLookups) {
        auto& button = find<ui::SpeedButton>(lookup.button);
        button.onClick = [this, &lookup](Component*) { lookupSearch(lookup); };
        auto& edit = find<ui::DBEdit>(lookup.edit);
        edit.onKeyDown = f3(button);
        edit.onExit = [this, &lookup](Component*) { lookupExit(lookup); };
    }
    // Any of these five values can change the total, so leaving one of them recalculates it on the
    // detail form.
    for (ui::DBEdit* price : {&edtQuantidade, &edtPesoPadrao, &edtValorUnitarioFOB, &edtValorFrete, &edtValorUnitario})
        price->onExit = [this](Component*) { detail_.CalculaTotalProdutoOrdem(); };
    ckbResumido.onClick = [this](Component* sender) { ckbResumidoClick(sender); };
    btnCarregarArquivo.onClick = [this](Component* sender) { btnCarregarArquivoClick(sender); };
    btnVisualizarArquivo.onClick = [this](Component* sender) { btnVisualizarArquivoClick(sender); };
    btnExcluirArquivo.onClick = [this](Component* sender) { btnExcluirArquivoClick(sender); };
    btnVisualizarImagem.onClick = [this](Component* sender) { btnVisualizarImagemClick(sender); };
    lblVisualizarFichaTecnica.onClick = [this](Component* sender) { lblVisualizarFichaTecnicaClick(sender); };
}

// ---- entry operations and save ------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheProduto::NovoRegistro(db::Query& MTable) {
    // The returned object is held until the base operation ends, so the detail form regards the
    // dialog as open for its whole duration, also when it ends by an exception. Dropping the
    // variable would end that at once.
    auto open = detail_.itemDialogOpen();
    foundation::TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheProduto::AlteraRegistro(db::Query& MTable) {
    // Held for the same reason as in NovoRegistro.
    auto open = detail_.itemDialogOpen();
    foundation::TF_DetailGrid5::AlteraRegistro(MTable);
}

void TF_OrdemVendaExportacaoDetalheProduto::Grava() {
    // Covers the whole base save, including the OnCommit step installed in FormCreate.
    auto saving = detail_.itemDialogSave();
    foundation::TF_DetailGrid5::Grava();
}

void TF_OrdemVendaExportacaoDetalheProduto::FormCreate(Component* Sender) {
    foundation::TF_DetailGrid5::FormCreate(Sender);
    // Inside the save's transaction, after the item was written: the
    // template's label file goes with it.
    OnCommit = [this](bool deletion) {
        // A deletion has no item left to receive a label file, so it is passed over.
        if (!deletion) detail_.writeTemplateLabelFile();
    };
}

// ---- show ------------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheProduto::FormShow(Component* Sender) {
    // The base steps run first; the dialog's own settings are then laid over them.
    foundation::TF_DetailGrid5::FormShow(Sender);
    db::Query& parameters = detail_.Q_ParametroExportacao;
    const bool parametersLoaded = parameters.active() && !parameters.isEmpty();
    auto parameter = [&](const char* column) {
        // Without a loaded parameter row each switch reads as 0.
        return parametersLoaded ? parameters.fieldByName(column).asInteger() : 0;
    };
    // 1. Price mode.
    if (parametersLoaded) {
        // In FOB mode the panel with FOB price and freight appears and the unit sale price cannot
        // be typed; otherwise it is the other way round. Without parameters the controls keep
        // their present state.
        const bool fob = parameter("UTILIZA_VALOR_BASE_FOB") == 1;
        pnlFOB.setVisible(fob);
        edtValorUnitario.setEnabled(!fob);
    }
    // 2. Summary names; 3. file buttons; 4. template memory.
    showSummaryNames();
    // The stored file name decides the buttons, so they are refreshed for each item shown.
    enableFileButtons();
    // The template memory starts empty for each show. Otherwise a new item with the same product
    // as the previous one would be taken as already filled, and a pending label file could pass to
    // the wrong item.
    gravaArquivoEtiqueta = false;
    codigoProdutoAntes = 0;
    templateItemId = Variant::null();
    // 5. The configuration switch; 6. the size.
    const Variant supplies = foundation::GetConfig("ATIVA_CAD_PRODUTO_SUPRIMENTO");
    // Only a value equal to 1 switches it on; an absent or empty setting counts as off.
    vAtivaCadProdutoSuprimento = !supplies.isNullOrEmpty() && supplies.toDouble() == 1;
    // Must follow the line above, as the layout depends on the switch.
    applySize();
    // An item of an order linked to a proforma is shown with its product and price panels locked.
    HabilitaControles(!detail_.proformaLinked());
}

// Chooses one of three layouts. With the specification parameter at 1, the supplies switch decides
// between the short panel at height 300 and the full box at height 700. With the parameter at 0 or
// not loaded, both stay hidden and the designed size is restored.
void TF_OrdemVendaExportacaoDetalheProduto::applySize() {
    db::Query& parameters = detail_.Q_ParametroExportacao;
    const bool productProfile = parameters.active() && !parameters.isEmpty() &&
                               parameters.fieldByName("UTILIZA_ESPECIFICACAO_PRODUTO").asInteger() == 1;
    // Hidden first in every case; only the full layout shows it again.
    gbEspecificacao.setVisible(false);
    const bool shortPanel = vAtivaCadProdutoSuprimento && productProfile;
    pnlEspecificacaoResumida.setVisible(shortPanel);
    if (shortPanel) {
        setHeight(300);
    } else if (productProfile) {
        setHeight(700);
        gbEspecificacao.setVisible(true);
    } else {
        // The designed size is set again because the same dialog may have been enlarged by an
        // earlier show.
        setClientWidth(kDesignedClientWidth);
        setClientHeight(kDesignedClientHeight);
    }
}

void TF_OrdemVendaExportacaoDetalheProduto::HabilitaControles(bool enabled) {
    // Touches only these two panels, so the specification can still be filled in when product and
    // price are fixed.
    pnlProduto.setEnabled(enabled);
    pnlPreco.setEnabled(enabled);
}

void TF_OrdemVendaExportacaoDetalheProduto::showSummaryNames() {
    // Names are loaded only for a summarised item. When the box is not ticked the combo is
    // disabled and its list left alone; the click handler is what empties it.
    const bool summarised = ckbResumido.checked();
    cbNome.setEnabled(summarised);
    if (!summarised) return;
    // The names offered are read for the current order by its id.
    auto names = OpenQuery(SummaryNamesSql(), {{"ID_ORDEM_VENDA", detail_.orderField("ID_ORDEM_VENDA").value()}});
    std::vector<std::string> items;
    for (names->first(); !names->eof(); names->next()) items.push_back(names->field(0).asString());
    cbNome.setItems(items);
}

void TF_OrdemVendaExportacaoDetalheProduto::ckbResumidoClick(Component*) {
    showSummaryNames();
    // Empties the choices after the tick is removed, so the disabled combo offers no names of a
    // former state.
    if (!ckbResumido.checked()) cbNome.setItems({});
}

void TF_OrdemVendaExportacaoDetalheProduto::enableFileButtons() {
    // Viewing and deleting need a stored file name. The query must be open before the field is
    // looked at, hence the order of the test. Call this after each change of
    // NOME_ARQUIVO_ETIQUETA.
    const bool named = item().active() && !item().fieldByName("NOME_ARQUIVO_ETIQUETA").isNull();
    btnVisualizarArquivo.setEnabled(named);
    btnExcluirArquivo.setEnabled(named);
}

// ---- product and template ------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheProduto::edtCodigoProdutoExit(Component*) {
    db::Query& row = item();
    // Leaving the edit while the item is only being shown checks nothing and writes nothing.
    if (!row.isEditing()) return;
    const std::string code = row.fieldByName("CODIGO_PRODUTO").asString();
    // A code of blanks counts as no product: the description is cleared without a message and the
    // user may move on.
    if (code.find_first_not_of(' ') == std::string::npos) {
        row.fieldByName("DESC_PRODUTO").clear();
        return;
    }
    const Variant description = FirstValue(ProductDescriptionSql(), {{"CODIGO_PRODUTO", Variant(code)}});
    // For an unknown product the description is cleared, the focus goes back to the edit and
    // Abort() ends the exit, so no template is looked up for it.
    if (description.isNullOrEmpty()) {
        ui::messageDlg(kInvalidProduct, ui::MessageKind::Warning);
        row.fieldByName("DESC_PRODUTO").clear();
        if (edtCodigoProduto.canFocus()) edtCodigoProduto.setFocus();
        Abort();
    }
    row.fieldByName("DESC_PRODUTO").setValue(description);
    // The template fills new items only. On an existing item a changed product updates the
    // description and leaves the specification as it was entered.
    if (row.state() == db::DatasetState::Insert) AplicaTemplateProduto(row.fieldByName("CODIGO_PRODUTO").asFloat());
}

void TF_OrdemVendaExportacaoDetalheProduto::btnProdutoClick(Component*) {
    if (edtCodigoProduto.canFocus()) edtCodigoProduto.setFocus();
    // Cancelling the search returns before editItem(), so the item is not put into edit state for
    // nothing.
    const Variant code = SearchOrder(DialogProductSearchSql());
    if (code.isNullOrEmpty()) return;
    editItem();
    item().fieldByName("CODIGO_PRODUTO").setValue(code);
    // Called directly so that a picked code gets the description, and on a new item the template,
    // just as a typed one does.
    edtCodigoProdutoExit(this);
}

namespace {

// Columns the template gives the item: the first decides (a non-zero or
// filled value copies them all, otherwise they are cleared); a group
// without a decider is always copied.
struct TemplateGroup {
    // True when the group's first field decides for the whole group, so an id never arrives
    // without its description or the reverse.
    bool decided;
    // Each name must exist both in the template query and in the item, as values are copied
    // between fields of the same name.
    std::vector<const char*> fields;
};

// In a decided group the order of names matters, because the first one is tested. A template with
// LAYOUT_INTERNA 0 clears that column and its description, while 12 copies both.
const std::vector<TemplateGroup>& TemplateGroups() {
    static const std::vector<TemplateGroup> groups{
        {false,
         {"DESCRICAO_PRODUTO", "EMBALAGEM_PRIMARIA", "EMBALAGEM_SECUNDARIA", "ETIQUETA_INTERNA", "ETIQUETA_EXTERNA",
          "TESTEIRA", "SIF_DIPOA", "QUANTIDADE_PECAS", "TARA", "VALIDADE", "PADRAO_LIMPEZA",
          "PREVISAO_INICIO_PRODUCAO"}},
        {true, {"ID_FICHA_TECNICA", "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA"}},
        {true, {"LAYOUT_TESTEIRA", "DESCRICAO_LAYOUT_TESTEIRA"}},
        {true, {"LAYOUT_INTERNA", "DESCRICAO_LAYOUT_INTERNA"}},
        {false, {"PESO_PADRAO", "PREVISAO_EMBARQUE"}},
        {true, {"ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA"}},
        {true, {"NOME_ARQUIVO_ETIQUETA", "ARQUIVO"}},
    };
    return groups;
}

// A numeric zero counts as not filled, as it does for ids and layout numbers. A value that is not
// numeric, such as a file name, counts as filled once it is not null.
bool Filled(const db::Field& field) {
    if (field.isNull()) return false;
    const Variant value = field.value();
    return !value.isNumeric() || value.toDouble() != 0;
}

}  // namespace

void TF_OrdemVendaExportacaoDetalheProduto::AplicaTemplateProduto(double codigoProduto) {
    // Leaving the edit again with the same product changes nothing, which protects what the user
    // has typed since. If product 1001 was applied and TARA then altered, a second exit with 1001
    // keeps the altered TARA, while 1002 replaces it.
    if (codigoProduto == codigoProdutoAntes) return;
    codigoProdutoAntes = codigoProduto;
    // The query is closed first so that opening it runs with the new product instead of keeping
    // the previous rows.
    qryTemplateExp.close();
    qryTemplateExp.paramByName("CODIGO_PRODUTO").setValue(Variant(codigoProduto));
    qryTemplateExp.open();
    editItem();
    db::Query& row = item();
    // A product without template clears all these columns, so nothing of the former product's
    // template remains in the item.
    const bool found = !qryTemplateExp.isEmpty();
    for (const TemplateGroup& group : TemplateGroups()) {
        // A group is copied when a template exists and the group either has no decider or has a
        // filled one. In the remaining cases its fields become null, not just skipped.
        const bool copy = found && (!group.decided || Filled(qryTemplateExp.fieldByName(group.fields.front())));
        for (const char* field : group.fields)
            row.fieldByName(field).setValue(copy ? qryTemplateExp.fieldByName(field).value() : Variant::null());
    }
    // Read after the copy, so it tells whether the template brought a label file name. The name
    // alone is copied here; the file follows during the save, through OnCommit.
    gravaArquivoEtiqueta = found && !row.fieldByName("NOME_ARQUIVO_ETIQUETA").isNull();
    // Remembers which item the pending file belongs to, and nothing when there is none.
    templateItemId = gravaArquivoEtiqueta ? row.fieldByName("ID_ORDEM_VENDA_ITEM").value() : Variant::null();
    enableFileButtons();
}

// ---- lookups ---------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheProduto::lookupSearch(const ItemLookup& lookup) {
    // One search for all four rows of kLookups. The row supplies the controls and the target
    // field, its statements the search text and the result column to return.
    auto& edit = find<ui::DBEdit>(lookup.edit);
    if (edit.canFocus()) edit.setFocus();
    const ItemLookupStatements statements = lookup.statements();
    const Variant code = SearchOrder(statements.search, {}, statements.resultField);
    if (code.isNullOrEmpty()) return;
    editItem();
    item().fieldByName(lookup.field).setValue(code);
    // Fills the description at once, without waiting for the user to leave the edit.
    lookupExit(lookup);
}

void TF_OrdemVendaExportacaoDetalheProduto::lookupExit(const ItemLookup& lookup) {
    db::Query& row = item();
    // Leaving the edit of an item that is only shown must not write to it.
    if (!row.isEditing()) return;
    const Variant code = row.fieldByName(lookup.field).value();
    // An empty code clears the description without a query. Unlike the product's exit, this one
    // shows no message and does not abort.
    const Variant description =
        code.isNullOrEmpty() ? Variant::null() : FirstValue(lookup.statements().description, {{"codigo", code}});
    row.fieldByName(lookup.description).setValue(description);
}

// ---- label file, printing image, technical sheet ---------------------------------------------------

void TF_OrdemVendaExportacaoDetalheProduto::btnCarregarArquivoClick(Component*) {
    // Stores a picture chosen by the user as the item's label file: the bytes go straight to the
    // database by item id, the name through the item itself. Cancelling or choosing another kind
    // of file leaves the item untouched.
    foundation::TOpenDialog dialog;
    dialog.Filter = kPictureFileFilter;
    if (!dialog.Execute()) return;
    const std::filesystem::path chosen(dialog.FileName);
    if (!IsPictureFile(chosen.string())) {
        ui::messageDlg(kInvalidFileType, ui::MessageKind::Error);
        return;
    }
    // The file is read before anything is saved, so a failure while reading cannot leave the item
    // half changed.
    const std::string content = db::readFileBytes(chosen.string());
    // The bytes are written by item id, so pending changes are saved first; a new item has to
    // exist in the table before its file can be attached to it.
    if (item().isEditing()) {
        // Dropped before Grava(), whose commit step deals with the template's file: the picture
        // chosen now takes its place.
        gravaArquivoEtiqueta = false;
        Grava();
        // Returns the dialog to editing after the save, so the user can go on with the same item.
        Altera();
    }
    db::Query write;
    write.setDatabaseName("Data_Base");
    write.sql().setText(ItemLabelFileWriteSql());
    write.paramByName("ARQUIVO").setAsBlob(content);
    write.paramByName("ID_ORDEM_VENDA_ITEM").setValue(item().fieldByName("ID_ORDEM_VENDA_ITEM").value());
    write.execSql();
    editItem();
    // Only the file name is kept, without its folders: labels/box.jpg is stored as box.jpg.
    const std::string name = chosen.filename().string();
    item().fieldByName("NOME_ARQUIVO_ETIQUETA").setAsString(name);
    item().fieldByName("ARQUIVO").setAsString(name);
    // Posted at once so that the name follows the bytes already written, and the item is then put
    // back into edit state for the user.
    item().post();
    editItem();
    enableFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnVisualizarArquivoClick(Component*) {
    // Shows what the database holds, not the file once picked from disk. The first column is the
    // name and the second the content; without a row or a name nothing is opened.
    auto stored = OpenQuery(StoredLabelFileSql(),
                            {{"Id_Ordem_Venda_Item", item().fieldByName("ID_ORDEM_VENDA_ITEM").value()}});
    if (!stored->isEmpty() && !stored->field(0).isNull())
        foundation::OpenStoredFile(detail_.TempQuelm, stored->field(0).asString(), stored->field(1).asBytes());
    enableFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnExcluirArquivoClick(Component*) {
    // Removes the name from the item, which also disables both file buttons. The stored bytes are
    // not touched here, and the change still depends on the item being saved.
    editItem();
    item().fieldByName("NOME_ARQUIVO_ETIQUETA").clear();
    item().fieldByName("ARQUIVO").clear();
    enableFileButtons();
}

void TF_OrdemVendaExportacaoDetalheProduto::btnVisualizarImagemClick(Component*) {
    const Variant image = item().fieldByName("ID_IMAGEM_ETIQUETA").value();
    // Without a chosen image, or without a stored row for it, the click does nothing.
    if (image.isNullOrEmpty()) return;
    auto stored = OpenQuery(PrintingImageFileSql(), {{"ID_IMAGEM_ETIQUETA", image}});
    if (stored->isEmpty()) return;
    foundation::OpenStoredFile(detail_.TempQuelm, stored->fieldByName("DESCRICAO_ARQUIVO_IMAGEM_JPG").asString(),
                               stored->fieldByName("ARQUIVO_IMAGEM_JPG").asBytes());
}

void TF_OrdemVendaExportacaoDetalheProduto::lblVisualizarFichaTecnicaClick(Component*) {
    // Released when this handler ends, also when the preview fails.
    ui::FormPtr<ui::Form> sheet = foundation::CreateRegisteredForm(foundation::kTechnicalSheetFormClass);
    // The sheet's form is reached only through its registration, so its controls are found by name
    // and operated as a user would: product, layout, then the preview button.
    auto& product = sheet->find<ui::CustomEdit>("edtProduto");
    product.setText(item().fieldByName("CODIGO_PRODUTO").asString());
    // Setting the text does not run the exit, so it is fired by hand. It must come before the
    // preview, which would otherwise start with a product the form has not yet processed.
    fire(product.onExit, &product);
    // The export layout is selected in place of the commercial one before the button is clicked.
    sheet->find<ui::CheckBox>("ckbLayoutComercial").setChecked(false);
    sheet->find<ui::CheckBox>("ckbLayoutExportacao").setChecked(true);
    sheet->find<ui::SpeedButton>("B_Visualiza").click();
}

}  // namespace quelm::export_order
