// TF_FiltroGlobal2: the list filter dialog ("Filtro"): its criteria rows and
// the WHERE part they give the list's query, every value bound.
#include "foundation/forms/filter_dialog2.h"

#include "foundation/forms/entry_grid5.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

void ErrorBox(const std::string& text) { ui::messageDlg(text, ui::MessageKind::Error, ui::buttons::Ok); }

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, nullptr, 70, 26)),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      B_OK(MakeToolButton(*this, ToolBar1, "B_OK", "&OK", {})),
      B_Cancela(MakeToolButton(*this, ToolBar1, "B_Cancela", "&Cancela", {})),
      Panel2(ui::create<ui::Panel>(*this, this, "Panel2")),
      Label1(ui::create<ui::Label>(*this, &Panel2, "Label1")),
      Label2(ui::create<ui::Label>(*this, &Panel2, "Label2")),
      Label3(ui::create<ui::Label>(*this, &Panel2, "Label3")),
      Label4(ui::create<ui::Label>(*this, &Panel2, "Label4")),
      DBNavigator1(ui::create<ui::DBNavigator>(*this, &Panel2, "DBNavigator1")),
      Q_Criterio(make<db::Query>("Q_Criterio")),
      Upd_Criterio(make<db::UpdateObject>("Upd_Criterio")),
      DS_Criterio(make<data_controls::LinkedDataSource>("DS_Criterio")),
      DBCtrlGrid1(ui::create<ui::DBCtrlGrid>(*this, this, "DBCtrlGrid1")),
      DBComboBox3(ui::create<ui::DBComboBox>(*this, &DBCtrlGrid1, "DBComboBox3")),
      DBComboBox1(ui::create<ui::DBComboBox>(*this, &DBCtrlGrid1, "DBComboBox1")),
      DBComboBox2(ui::create<ui::DBComboBox>(*this, &DBCtrlGrid1, "DBComboBox2")),
      DBEdit1(ui::create<ui::DBEdit>(*this, &DBCtrlGrid1, "DBEdit1")),
      DBEdit2(ui::create<ui::DBEdit>(*this, &DBCtrlGrid1, "DBEdit2")),
      QryTeste(make<db::Query>("QryTeste")) {
    setCaption("Filtro");
    Label1.setCaption("Critério de Seleção");
    Label2.setCaption("Campo");
    Label3.setCaption("Operador");
    Label4.setCaption("Valor");

    PrepareCriteriaStore(Q_Criterio, Upd_Criterio);
    DS_Criterio.setDataset(&Q_Criterio);
    // The same database as the list's query, so the trial run meets the same tables and columns.
    QryTeste.setDatabaseName("Data_Base");

    DBNavigator1.setDataSource(&DS_Criterio);
    DBNavigator1.setVisibleButtons({ui::NavigateButton::Insert, ui::NavigateButton::Delete});
    DBCtrlGrid1.setDataSource(&DS_Criterio);
    DBCtrlGrid1.setRowCount(8);
    struct Box {
        ui::DBComboBox& box;
        const char* field;
    };
    // The drop-down list style takes no free typing, so connector, field and operator come from
    // the items offered.
    for (Box b : {Box{DBComboBox3, "CONECTOR"}, Box{DBComboBox1, "CAMPO"}, Box{DBComboBox2, "OPERADOR"}}) {
        b.box.setStyle(ui::ComboStyle::DropDownList);
        b.box.setDataSource(&DS_Criterio);
        b.box.setDataField(b.field);
    }
    DBComboBox3.setItems({"E", "OU"});
    DBComboBox2.setSorted(true);
    DBComboBox2.setItems(FilterOperators());
    DBEdit1.setDataSource(&DS_Criterio);
    DBEdit1.setDataField("VALOR1");
    DBEdit2.setDataSource(&DS_Criterio);
    DBEdit2.setDataField("VALOR2");
    // A new row starts with IGUAL, which has no second value; DBEdit2Click changes the cursor once
    // the row's operator is ENTRE.
    DBEdit2.setCursor(ui::Cursor::No);

    B_OK.onClick = [this](Component* sender) { B_OK1Click(sender); };
    B_Cancela.onClick = [this](Component* sender) { B_Cancela1Click(sender); };
    Q_Criterio.afterInsert = [this](db::Dataset& dataset) { Q_CriterioAfterInsert(dataset); };
    DBEdit1.onClick = [this](Component* sender) { DBEdit1Click(sender); };
    DBEdit2.onClick = [this](Component* sender) { DBEdit2Click(sender); };
    DBEdit2.onDblClick = [this](Component* sender) { DBEdit2Click(sender); };
    DBEdit2.onEnter = [this](Component* sender) { DBEdit2Click(sender); };
    DBComboBox2.onChange = [this](Component* sender) { DBComboBox2Change(sender); };
}

// The callback holds this, and the query is still alive while the form's members are being
// destroyed; an insert in that time must not call back into the form.
TF_FiltroGlobal2::~TF_FiltroGlobal2() { Q_Criterio.afterInsert = nullptr; }

// ---- the filter -------------------------------------------------------------------

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    DBComboBox1.setItems(MTable.fieldNames());
    // Goes into each new criteria row whose field is blank; it stays empty when the list has no
    // fields.
    CampoDefault = MTable.fieldCount() > 0 ? MTable.field(0).fieldName() : std::string();
    ParametersValues = ParamValues(MTable.params());
    // Clears the saved parameter values however Filtro is left: on Cancel, after a refused
    // criterion, or when applyFilter throws.
    struct ForgetValues {
        ParamValues& values;
        ~ForgetValues() { values.clear(); }
    } forget{ParametersValues};

    // A copy, because applyFilter replaces the list's SQL and needs this text to go back to when
    // the new one does not open.
    const db::Lines original(MTable.sql());
    Q_Criterio.open();
    Q_Criterio.first();
    // Stays false on Cancel and on every failure; the last step of applyFilter sets it.
    OK = false;
    if (showModal() != ui::ModalResult::Ok) return;
    Q_Criterio.first();
    applyFilter(MTable, original);
}

std::vector<FilterCriterion> TF_FiltroGlobal2::criteria() {
    std::vector<FilterCriterion> rows;
    // The texts go out untrimmed, as ComposeFilter trims them. No rows give an empty vector, which
    // makes applyFilter take the old filter out and add none.
    for (Q_Criterio.first(); !Q_Criterio.eof(); Q_Criterio.next())
        rows.push_back(FilterCriterion{Q_Criterio.fieldByName("CONECTOR").asString(),
                                       Q_Criterio.fieldByName("CAMPO").asString(),
                                       Q_Criterio.fieldByName("OPERADOR").asString(),
                                       Q_Criterio.fieldByName("VALOR1").asString(),
                                       Q_Criterio.fieldByName("VALOR2").asString()});
    Q_Criterio.first();
    return rows;
}

void TF_FiltroGlobal2::applyFilter(db::Query& MTable, const db::Lines& original) {
    db::Lines working(original);
    db::Lines sortPart;
    const int orderBy = LastLineContaining(working, kOrderByMarker);
    if (orderBy >= 0) {
        for (int i = orderBy; i < working.count(); ++i) sortPart.add(working[i]);
        while (working.count() > orderBy) working.remove(working.count() - 1);
    }
    const int where = LastLineContaining(working, kWhereMarker);
    if (where >= 0)
        while (working.count() > where) working.remove(working.count() - 1);

    const std::vector<FilterCriterion> rows = criteria();
    // Parsed from the text that remains, not taken from the list's current parameters: those still
    // hold the names of the filter just cut, while the new one may start again at FILTRO1.
    db::Params ownParams;
    ownParams.parseSql(working.text() + sortPart.text());
    ComposedFilter filter;
    try {
        filter = ComposeFilter(rows, MTable, ownParams);
    } catch (const EInvalidFilterDate& invalid) {
        ErrorBox(invalid.message());
        // Abort raises, so a bad date also stops the caller, whereas the other criterion errors
        // return normally with OK still false.
        Abort();
    } catch (const EInvalidFilterCriterion&) {
        ErrorBox(kCriterionErrorMessage);
        return;
    }
    for (const std::string& line : filter.lines) working.add(line);

    // Tried before the list is touched, so a refused filter leaves it open as it was. The sort
    // part is left out because the trial adds a condition at the end of the text.
    if (!checkComposedText(working, filter, !rows.empty())) {
        ErrorBox(kCriterionErrorMessage);
        return;
    }

    db::Lines text(working);
    for (const std::string& line : sortPart.lines()) text.add(line);
    // Taken before the text changes, so that the rollback below can put back the values together
    // with the original SQL.
    const db::Params previousParams(MTable.params());
    MTable.close();
    MTable.sql().assign(text);
    // The list's own values go in before the filter's, both after the new text is assigned, since
    // the parameters must exist by then.
    ParametersValues.restoreInto(MTable.params());
    try {
        BindFilterValues(filter, MTable.params());
        MTable.open();
    } catch (...) {
        // Back to the old text and values, then reopen. A failure to reopen is swallowed on
        // purpose: that inner handler has ended when throw runs, so the caller receives the error
        // that caused the rollback.
        MTable.close();
        MTable.sql().assign(original);
        MTable.params().assignValues(previousParams);
        try {
            MTable.open();
        } catch (...) {
        }
        throw;
    }
    OK = true;
}

bool TF_FiltroGlobal2::checkComposedText(const db::Lines& text, const ComposedFilter& filter, bool hasCriteria) {
    db::Lines probe(text);
    // With criteria the text already has its WHERE, so the extra condition continues it with AND;
    // without them it has to open a WHERE itself.
    probe.add(hasCriteria ? "AND 1 = 0" : "WHERE 1 = 0");
    try {
        QryTeste.close();
        QryTeste.sql().assign(probe);
        ParametersValues.restoreInto(QryTeste.params());
        // Binding is inside the try as well, so a parameter that cannot be set counts as a refused
        // text, like SQL the database rejects.
        BindFilterValues(filter, QryTeste.params());
        QryTeste.open();
        QryTeste.close();
        return true;
    } catch (const std::exception&) {
        QryTeste.close();
        return false;
    }
}

// ---- dialog -------------------------------------------------------------------------

void TF_FiltroGlobal2::B_OK1Click(Component*) { setModalResult(ui::ModalResult::Ok); }

void TF_FiltroGlobal2::B_Cancela1Click(Component*) { setModalResult(ui::ModalResult::Cancel); }

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::Dataset& DataSet) {
    DataSet.fieldByName("CONECTOR").setAsString("E");
    DataSet.fieldByName("OPERADOR").setAsString("IGUAL");
    db::Field& campo = DataSet.fieldByName("CAMPO");
    // Only a blank field name is filled, so one already in the row is kept.
    if (Trim(campo.asString()).empty()) campo.setAsString(CampoDefault);
}

std::string TF_FiltroGlobal2::rowOperator() const {
    // Without an open store the operator is empty, which leaves the first value editable and the
    // second read-only.
    if (!Q_Criterio.active()) return {};
    return Trim(Q_Criterio.fieldByName("OPERADOR").asString());
}

void TF_FiltroGlobal2::DBEdit1Click(Component*) {
    const bool nulo = rowOperator() == "NULO";
    DBEdit1.setReadOnly(nulo);
    DBEdit1.setCursor(nulo ? ui::Cursor::No : ui::Cursor::IBeam);
}

// Also bound to entering the box, so reaching it with the keyboard sets the lock before anything
// is typed.
void TF_FiltroGlobal2::DBEdit2Click(Component*) {
    const bool entre = rowOperator() == "ENTRE";
    DBEdit2.setReadOnly(!entre);
    DBEdit2.setCursor(entre ? ui::Cursor::IBeam : ui::Cursor::No);
}

void TF_FiltroGlobal2::DBComboBox2Change(Component*) {
    if (!Q_Criterio.active() || Q_Criterio.isEmpty()) return;
    const std::string op = Trim(DBComboBox2.text());
    // The chosen operator goes into the row now, so that clearing the values
    // below does not give the box its previous text back.
    DBComboBox2.updateRecord();
    // ENTRE needs both values, so nothing is cleared. NULO loses both, and the others only the
    // second: going from ENTRE with 10 and 20 to MAIOR keeps 10.
    if (op == "ENTRE") return;
    if (!Q_Criterio.isEditing()) Q_Criterio.edit();
    if (op == "NULO") Q_Criterio.fieldByName("VALOR1").clear();
    Q_Criterio.fieldByName("VALOR2").clear();
}

}  // namespace quelm::foundation
