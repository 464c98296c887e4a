#pragma once
// TF_FiltroGlobal2: the list filter dialog ("Filtro"). The user composes
// criteria rows (connector, field of the list's query, operator, values);
// on OK they become the WHERE part of the list's query, after the marker
// line "/* Clausula WHERE */", with every value bound (filter_criteria.h).
// The composed text is first tried on a scratch query; a text the database
// refuses never replaces the list's.
#include <string>

#include "foundation/forms/filter_criteria.h"
#include "platform/data_controls/linked_data_source.h"
#include "foundation/forms/query_text.h"
#include "foundation/forms/tool_bar.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_ctrl_grid.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_navigator.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quelm::foundation {

inline constexpr const char* kCriterionErrorMessage = "Erro no Critério de Seleção!";

class TF_FiltroGlobal2 : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TF_FiltroGlobal2(Component* owner, std::string name = "F_FiltroGlobal2");
    ~TF_FiltroGlobal2() override;

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;
    ui::SpeedButton& B_OK;       // "&OK"
    ui::SpeedButton& B_Cancela;  // "&Cancela"
    ui::Panel& Panel2;
    ui::Label& Label1;  // "Critério de Seleção"
    ui::Label& Label2;  // "Campo"
    ui::Label& Label3;  // "Operador"
    ui::Label& Label4;  // "Valor"
    ui::DBNavigator& DBNavigator1;  // insert and delete (no confirmation)
    db::Query& Q_Criterio;          // the dialog's criteria rows (memory only)
    db::UpdateObject& Upd_Criterio;
    data_controls::LinkedDataSource& DS_Criterio;
    ui::DBCtrlGrid& DBCtrlGrid1;     // 8 rows at a time
    ui::DBComboBox& DBComboBox3;     // connector "E" / "OU"
    ui::DBComboBox& DBComboBox1;     // field: the list query's field names
    ui::DBComboBox& DBComboBox2;     // operator (sorted list)
    ui::DBEdit& DBEdit1;             // first value
    ui::DBEdit& DBEdit2;             // second value ("ENTRE" only)
    db::Query& QryTeste;             // scratch query for the check

    // The list query's parameter values while the dialog works.
    ParamValues ParametersValues;
    // The name of the list query's first field.
    std::string CampoDefault;
    // The filter was applied.
    bool OK = false;

    // Shows the dialog modally over MTable's fields; on OK composes the
    // filter, checks it, and rewrites and reopens MTable (its parameters
    // keep their values). "Erro no Critério de Seleção!" when the database
    // refuses the composed text or a criterion cannot make a condition;
    // "Data Inválida!..." and the silent abort for a value that is not a
    // date. MTable is left as it was whenever OK stays false.
    virtual void Filtro(db::Query& MTable);
    virtual void B_OK1Click(Component* Sender);
    virtual void B_Cancela1Click(Component* Sender);
    // A new row: connector "E", operator "IGUAL", the default field.
    virtual void Q_CriterioAfterInsert(db::Dataset& DataSet);
    // The first value is read-only for "NULO".
    virtual void DBEdit1Click(Component* Sender);
    // The second value is editable only for "ENTRE" (click, double click, enter).
    virtual void DBEdit2Click(Component* Sender);
    // "NULO" clears both values; anything but "ENTRE" clears the second.
    virtual void DBComboBox2Change(Component* Sender);

private:
    void applyFilter(db::Query& MTable, const db::Lines& original);
    bool checkComposedText(const db::Lines& text, const ComposedFilter& filter, bool hasCriteria);
    std::vector<FilterCriterion> criteria();
    std::string rowOperator() const;
};

}  // namespace quelm::foundation
