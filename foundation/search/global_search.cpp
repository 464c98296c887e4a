// TF_PesquisaGlobal: the oldest search dialog: its query on "Data_Base",
// the word search and the result field handed back to the caller.
#include "foundation/search/global_search.h"

#include "foundation/forms/query_text.h"
#include "foundation/search/shared_instance.h"
#include "foundation/search/toggled_order_text.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/search_service.h"

namespace quelm::foundation {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      Panel1(ui::create<ui::Panel>(*this, this, "Panel1")),
      Label1(ui::create<ui::Label>(*this, &Panel1, "Label1")),
      Word_Search(ui::create<ui::Edit>(*this, &Panel1, "Word_Search")),
      RadioButton1(ui::create<ui::RadioButton>(*this, &Panel1, "RadioButton1")),
      RadioButton2(ui::create<ui::RadioButton>(*this, &Panel1, "RadioButton2")),
      RadioButton3(ui::create<ui::RadioButton>(*this, &Panel1, "RadioButton3")),
      DBGrid1(ui::create<ui::DBGrid>(*this, this, "DBGrid1")),
      B_OK(makeButton(*this, "B_OK", "&OK")),
      B_Cancela(makeButton(*this, "B_Cancela", "&Cancela")),
      B_Pesquisa(makeButton(*this, "B_Pesquisa", "&Pesquisar")),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Pesquisar1(PopupMenu1.addItem(*this, "Pesquisar1", "&Pesquisar", "F3")),
      OK1(PopupMenu1.addItem(*this, "OK1", "OK", "Enter")),
      Cancela1(PopupMenu1.addItem(*this, "Cancela1", "Cancela", "Esc")),
      PopupMenu2(make<ui::PopupMenu>("PopupMenu2")),
      Pesquisar2(PopupMenu2.addItem(*this, "Pesquisar2", "&Localizar", "Enter")),
      Query(make<db::Query>("Query")),
      DataSource1(make<data_controls::LinkedDataSource>("DataSource1")) {
    setCaption("Pesquisa ");
    setPopupMenu(&PopupMenu1);
    DBGrid1.setPopupMenu(&PopupMenu1);
    Panel1.setPopupMenu(&PopupMenu2);
    Label1.setCaption("Modo de Pesquisa:");
    RadioButton1.setCaption("Conteúdo");
    RadioButton1.setHint("Considera o conteúdo do campo para executar a pesquisa");
    RadioButton2.setCaption("Iniciado por");
    RadioButton2.setHint("Considera o início do campo para executar a pesquisa");
    RadioButton3.setCaption("Finalizado por");
    RadioButton3.setHint("Considera o final do campo para executar a pesquisa");
    RadioButton1.setChecked(true);
    Query.setDatabaseName("Data_Base");
    DataSource1.setDataset(&Query);
    DBGrid1.setDataSource(&DataSource1);
    DBGrid1.setReadOnly(true);

    B_OK.onClick = [this](Component* sender) { B_OKClick(sender); };
    B_Cancela.onClick = [this](Component* sender) { B_CancelaClick(sender); };
    B_Pesquisa.onClick = [this](Component* sender) { B_PesquisaClick(sender); };
    Pesquisar1.onClick = [this](Component* sender) { Pesquisar1Click(sender); };
    Pesquisar2.onClick = [this](Component* sender) { Pesquisar2Click(sender); };
    OK1.onClick = [this](Component* sender) { OK1Click(sender); };
    Cancela1.onClick = [this](Component* sender) { Cancela1Click(sender); };
    DBGrid1.onDblClick = [this](Component* sender) { DBGrid1DblClick(sender); };
    DBGrid1.onTitleClick = [this](Component* sender, ui::DBGridColumn& column) { DBGrid1TitleClick(sender, column); };
    onShow = [this](Component* sender) { FormShow(sender); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

ui::SpeedButton& TF_PesquisaGlobal::makeButton(TF_PesquisaGlobal& form, const std::string& name,
                                               const std::string& caption) {
    auto& button = ui::create<ui::SpeedButton>(form, &form, name);
    button.setCaption(caption);
    return button;
}

// ---- Open ----------------------------------------------------------------------------

Variant TF_PesquisaGlobal::Open() {
    struct CloseAfterwards {
        db::Query& query;
        ~CloseAfterwards() { query.close(); }
    } closeAfterwards{Query};

    ui::ModalResult outcome = ui::ModalResult::Cancel;
    const std::optional<ui::SearchAnswer> answer =
        ui::searchService().answer({name(), Query.sql().text(), std::to_string(ResultField)});
    if (answer) {
        reopenForShow();
        if (!answer->cancelled) outcome = playAnswer(answer->value);
    } else {
        setModalResult(ui::ModalResult::None);
        outcome = showModal();
    }
    if (outcome != ui::ModalResult::Ok) return Variant::null();

    Results.clear();
    for (int i = 0; i < Query.fieldCount(); ++i)
        Results.push_back(Query.isEmpty() ? Variant::null() : Query.field(i).value());
    if (Query.isEmpty()) return Variant::null();
    return Query.field(ResultField - 1).value();
}

Variant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > static_cast<int>(Results.size()))
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return Results[static_cast<size_t>(index - 1)];
}

ui::ModalResult TF_PesquisaGlobal::playAnswer(const std::string& value) {
    const db::Field& field = Query.field(ResultField - 1);
    for (Query.first(); !Query.eof(); Query.next()) {
        if (field.asString() == value) {
            setModalResult(ui::ModalResult::None);
            B_OKClick(this);
            return modalResult();
        }
    }
    throw Exception(name() + ": nenhuma linha da pesquisa tem \"" + value + "\" em " + field.fieldName());
}

// ---- word ------------------------------------------------------------------------------------

std::string TF_PesquisaGlobal::WordSearchValue() const {
    const std::string word = Trim(AnsiUpperCase(Word_Search.text()));
    if (RadioButton2.checked()) return word + "%";
    if (RadioButton3.checked()) return "%" + word;
    return "%" + word + "%";
}

void TF_PesquisaGlobal::setWordSearchParam() {
    Query.paramByName(kWordSearchParamOldest).setAsString(WordSearchValue());
}

void TF_PesquisaGlobal::reopenForShow() {
    if (WordSearch) setWordSearchParam();
    Query.close();
    Query.open();
}

// ---- handlers ----------------------------------------------------------------------------------

void TF_PesquisaGlobal::FormShow(Component*) {
    Pesquisar1.setEnabled(WordSearch);
    Word_Search.setText("");
    Panel1.setVisible(WordSearch);
    if (WordSearch && visible() && Word_Search.canFocus()) Word_Search.setFocus();
    reopenForShow();
}

void TF_PesquisaGlobal::B_PesquisaClick(Component*) {
    setWordSearchParam();
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::Pesquisar1Click(Component*) { B_Pesquisa.click(); }

void TF_PesquisaGlobal::Pesquisar2Click(Component*) {
    B_Pesquisa.click();
    if (DBGrid1.canFocus()) DBGrid1.setFocus();
}

void TF_PesquisaGlobal::B_OKClick(Component*) { setModalResult(ui::ModalResult::Ok); }

void TF_PesquisaGlobal::B_CancelaClick(Component*) { setModalResult(ui::ModalResult::Cancel); }

void TF_PesquisaGlobal::OK1Click(Component*) { B_OK.click(); }

void TF_PesquisaGlobal::Cancela1Click(Component*) { B_Cancela.click(); }

void TF_PesquisaGlobal::DBGrid1DblClick(Component*) { B_OK.click(); }

void TF_PesquisaGlobal::DBGrid1TitleClick(Component*, ui::DBGridColumn& Column) {
    const db::Field* field = Query.findField(Column.fieldName);
    if (!field) throw EDatabaseError(Query.name() + ": Field '" + Column.fieldName + "' not found");
    const db::Lines previous = Query.sql();
    const ParamValues values(Query.params());
    db::Lines reordered;
    reordered.setText(ToggledOrderText(previous.text(), QuoteIdentifier(field->fieldName())));
    ReplaceQueryText(Query, reordered);
    try {
        Query.open();
    } catch (const std::exception&) {
        ui::messageDlg(kFilterErrorMessage, ui::MessageKind::Error);
        Query.close();
        Query.sql().assign(previous);
        values.restoreInto(Query.params());
        Query.open();
    }
}

TF_PesquisaGlobal& CreateF_PesquisaGlobal(Component& owner) {
    return CreateSharedInstance<TF_PesquisaGlobal>(owner, F_PesquisaGlobal);
}

void FreeF_PesquisaGlobal() { FreeSharedInstance(F_PesquisaGlobal); }

}  // namespace quelm::foundation
