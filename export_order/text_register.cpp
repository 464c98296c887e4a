/*
 * Builds a browse grid over MainTable and passes new, change and delete to one adopted editor
 * form. The descendant has to call adoptEditor before a command runs, since editor() throws while
 * the pointer is null. A row inserted into MainTable comes back here through onNewRecord to get
 * its key. FormDestroy frees the editor ahead of the base's own teardown.
 */
#include "export_order/text_register.h"

#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order {

TextRegister::TextRegister(Component* owner, std::string name, std::string keyField, std::string sequence)
    : foundation::TF_EntryGrid5(owner, std::move(name)),
      DBGrid1(ui::create<ui::DBGrid>(*this, this, "DBGrid1")),
      keyField_(std::move(keyField)),
      sequence_(std::move(sequence)) {
    DBGrid1.setDataSource(&DS_MainTable);
    DBGrid1.setReadOnly(true);
    DBGrid1.onDblClick = [this](Component* sender) { B_AlteraClick(sender); };
    Grid = &DBGrid1;
    B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    MainTable.onNewRecord = [this](db::Dataset& dataset) { MainTableNewRecord(dataset); };
}

// MainTable belongs to the base and outlives this body, so the handler that captured this is
// removed first.
TextRegister::~TextRegister() { MainTable.onNewRecord = nullptr; }

void TextRegister::hideCommands(std::initializer_list<ui::SpeedButton*> buttons) {
    for (ui::SpeedButton* button : buttons) {
        button->setVisible(false);
        button->setEnabled(false);
        if (button == &B_Filtro) Filtro1.setVisible(false);
        if (button == &B_Print) Imprime1.setVisible(false);
    }
}

foundation::TF_DetailGrid5& TextRegister::editor() const {
    if (!editor_) throw Exception(name() + ": o editor não foi criado");
    return *editor_;
}

void TextRegister::FormDestroy(Component* Sender) {
    if (foundation::TF_DetailGrid5* editor = editor_) {
        // Cleared before the free, so that editor() throws instead of handing out a freed form.
        editor_ = nullptr;
        editor->destroying();
        free(*editor);
    }
    foundation::TF_EntryGrid5::FormDestroy(Sender);
}

void TextRegister::B_NovoClick(Component*) { editor().NovoRegistro(MainTable); }

void TextRegister::B_AlteraClick(Component*) {
    // The double click arrives here without passing through the button, so its disabled state is
    // tested again.
    if (B_Altera.enabled()) editor().AlteraRegistro(MainTable);
}

void TextRegister::B_ExcluiClick(Component*) { editor().ExcluiRegistro(MainTable, true); }

void TextRegister::MainTableNewRecord(db::Dataset& DataSet) {
    DataSet.fieldByName(keyField_).setValue(Variant(foundation::GetSequencia(sequence_)));
}

}  // namespace quelm::export_order
