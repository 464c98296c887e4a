#pragma once
// The browse form that the order's standard-text registers (bank notes,
// requirements) share: a read-only data grid DBGrid1 over MainTable whose
// double click works as "Altera", a record editor owned by the register
// (adopted by the descendant's FormCreate, freed by FormDestroy) through
// which "Novo", "Altera" and "Exclui" run, and a new row's key taken from a
// sequence.
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "foundation/forms/entry_grid5.h"
#include "platform/ui/db_grid.h"

namespace quelm::export_order {

class TextRegister : public foundation::TF_EntryGrid5 {
public:
    ~TextRegister() override;

    ui::DBGrid& DBGrid1;

    // Frees the editor, then the base's destroy.
    void FormDestroy(Component* Sender) override;
    // "Novo": the editor on a new row.
    virtual void B_NovoClick(Component* Sender);
    // "Altera" (also the grid's double click): the editor on the current row,
    // nothing while the command is disabled.
    void B_AlteraClick(Component* Sender) override;
    // "Exclui": the editor's delete, with its question.
    void B_ExcluiClick(Component* Sender) override;
    // The key field of a new row takes the sequence's next value.
    virtual void MainTableNewRecord(db::Dataset& DataSet);

protected:
    // The key column and the sequence that numbers new rows.
    TextRegister(Component* owner, std::string name, std::string keyField, std::string sequence);

    // Hides the commands (their menu items follow them).
    void hideCommands(std::initializer_list<ui::SpeedButton*> buttons);
    // The editor, owned by this form from now on.
    void adoptEditor(foundation::TF_DetailGrid5& editor) { editor_ = &editor; }
    // quelm::Exception when none was adopted.
    foundation::TF_DetailGrid5& editor() const;

private:
    std::string keyField_;
    std::string sequence_;
    foundation::TF_DetailGrid5* editor_ = nullptr;
};

}  // namespace quelm::export_order
