// The host's certificate form TF_CertificadoInspecao as it opens.
#include "quelm/certificate_form.h"

#include "host/certificate_forms/certificate_form_sql.h"
#include "host/certificate_forms/report_setup.h"

namespace quelm::host {
namespace {

// The alias of the database component of the host's session.
constexpr const char* kDatabaseAlias = "Data_Base";

// Gives the query its alias and text but does not open it, so parameters such as
// SEQUENCIAL_ROMANEIO of Q_Pedidos can still be set before the first read.
db::Query& makeQuery(ui::Form& form, const std::string& name, const std::string& sql) {
    db::Query& query = form.make<db::Query>(name);
    query.setDatabaseName(kDatabaseAlias);
    query.sql().setText(sql);
    return query;
}

// Form and parent are passed apart because they can differ: the edits of the transfer tab have
// tsDesdobramento as parent, yet are still created for the form.
template <class T>
T& makeControl(ui::Form& form, ui::Control& parent, const std::string& name) {
    return ui::create<T>(form, &parent, name);
}

ui::Edit& makeEdit(ui::Form& form, ui::Control& parent, const std::string& name, const std::string& text = {}) {
    ui::Edit& edit = makeControl<ui::Edit>(form, parent, name);
    edit.setText(text);
    return edit;
}

ui::CheckBox& makeCheckBox(ui::Form& form, const std::string& name, const std::string& caption, bool checked) {
    ui::CheckBox& box = makeControl<ui::CheckBox>(form, form, name);
    box.setCaption(caption);
    box.setChecked(checked);
    return box;
}

// The items go in before the index, so that the index refers to an entry that exists. Counted from
// 0, index 1 preselects "Certificado Sanitário".
ui::RadioGroup& makeDocumentKind(ui::Form& form) {
    ui::RadioGroup& group = makeControl<ui::RadioGroup>(form, form, "AdrockRadioGroup1");
    group.setItems({"Guia de Trânsito", "Certificado Sanitário", "Certificado Adicional"});
    group.setItemIndex(1);
    return group;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order written here.
// PageControl1 must therefore be declared before tsDesdobramento, and tsDesdobramento before the
// edits placed on it, because each is passed on as a parent. Q_Relatorio starts with the opening
// item text.
TF_CertificadoInspecao::TF_CertificadoInspecao(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      Q_Relatorio(makeQuery(*this, "Q_Relatorio", itemTextSql(ItemText::Opening))),
      Q_Empresa(makeQuery(*this, "Q_Empresa", kCompaniesSql)),
      Q_Pedidos(makeQuery(*this, "Q_Pedidos", kLoadListOrdersSql)),
      Q_SIF(makeQuery(*this, "Q_SIF", kSifListSql)),
      Q_Verifica_Imprime_Dados(makeQuery(*this, "Q_Verifica_Imprime_Dados", kPrintParametersSql)),
      DS_Pedidos(make<data_controls::LinkedDataSource>("DS_Pedidos")),
      RDprint1(make<dotmatrix::TRDprint>("RDprint1")),
      RDprint2(make<dotmatrix::TRDprint>("RDprint2")),
      DBGrid2(makeControl<ui::DBGrid>(*this, *this, "DBGrid2")),
      AdrockRadioGroup1(makeDocumentKind(*this)),
      edSerie(makeEdit(*this, *this, "edSerie", "0")),
      edGrau1(makeEdit(*this, *this, "edGrau1", "0")),
      edGrau2(makeEdit(*this, *this, "edGrau2", "GRAUS")),
      edVias(makeEdit(*this, *this, "edVias")),
      edit_notas(makeEdit(*this, *this, "edit_notas")),
      edit_consignatario(makeEdit(*this, *this, "edit_consignatario")),
      edit_destino(makeEdit(*this, *this, "edit_destino")),
      edit_remetente(makeEdit(*this, *this, "edit_remetente")),
      edit_embarcador(makeEdit(*this, *this, "edit_embarcador")),
      edit_data_emissao(makeControl<ui::DateEdit>(*this, *this, "edit_data_emissao")),
      AdrockDateTimeEdit3(makeControl<ui::TimeEdit>(*this, *this, "AdrockDateTimeEdit3")),
      CheckBox1(makeCheckBox(*this, "CheckBox1", "Imprime Data de Validade", true)),
      CheckBox2(makeCheckBox(*this, "CheckBox2", "Com Desdobramento de Transferência", false)),
      PageControl1(makeControl<ui::PageControl>(*this, *this, "PageControl1")),
      tsDesdobramento(makeControl<ui::TabSheet>(*this, PageControl1, "tsDesdobramento")),
      edtPontoEmbarque(makeEdit(*this, tsDesdobramento, "edtPontoEmbarque")),
      edtMarca(makeEdit(*this, tsDesdobramento, "edtMarca")),
      edtEstabelecimentoOrigem(makeEdit(*this, tsDesdobramento, "edtEstabelecimentoOrigem")),
      edtRemetente(makeEdit(*this, tsDesdobramento, "edtRemetente")),
      edtEmbarcador(makeEdit(*this, tsDesdobramento, "edtEmbarcador")),
      EdtSIF(makeEdit(*this, *this, "EdtSIF")),
      edObsGeral(makeEdit(*this, *this, "edObsGeral")),
      Memo1(makeControl<ui::Memo>(*this, *this, "Memo1")),
      DBMemo1(makeControl<ui::DBMemo>(*this, *this, "DBMemo1")) {
    setCaption("Certificado de Inspeção");
    // DS_Pedidos is the one link between Q_Pedidos and the screen: the grid and DBMemo1 both hang
    // on it, so the memo follows the order that is current in the grid.
    DS_Pedidos.setDataset(&Q_Pedidos);
    DS_Pedidos.setReadOnly(true);
    DBGrid2.setDataSource(&DS_Pedidos);
    // Several orders can be marked at once, which suits the item texts: they take a set of orders,
    // not a single number.
    DBGrid2.setMultiSelect(true);
    DBGrid2.setReadOnly(true);
    DBMemo1.setDataSource(&DS_Pedidos);
    // Must match a column name in kLoadListOrdersSql; renaming it there leaves the memo without
    // its field.
    DBMemo1.setDataField("OBSERVACAO_CERTIFICADO");
    DBMemo1.setReadOnly(true);
    tsDesdobramento.setCaption("Desdobramento de Transferência");
    edObsGeral.setCharCase(ui::CharCase::Upper);
    // The body observation shows 74 characters a line and wraps its words.
    Memo1.setWrapWidth(74);
    // Each printer component gets a setup of its own, so a change to one constant leaves the other
    // printer's layout alone.
    applyReportSetup(RDprint1, kRDprint1Designed);
    applyReportSetup(RDprint2, kRDprint2Designed);
}

// Nothing is released by hand here: the queries, printers and controls were all created through
// the form.
TF_CertificadoInspecao::~TF_CertificadoInspecao() = default;

}  // namespace quelm::host
