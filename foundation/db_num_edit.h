#pragma once
// TDBNumEdit: a TNumEdit bound to one numeric field (DataSource, DataField).
// It shows the field's display text while not focused and the plain number
// while focused; the typed number is written to the field on exit or post.
// An empty field stays empty when the control is only passed through.
#include "foundation/num_edit.h"
#include "platform/ui/db_edit.h"

namespace quelm::foundation {

class TDBNumEdit : public ui::DataAwareEdit<TNumEdit> {
public:
    using ui::DataAwareEdit<TNumEdit>::DataAwareEdit;
    const ui::PropertyTable& properties() const override { return classProperties(); }
    static const ui::PropertyTable& classProperties();
    const char* kindName() const override { return "DBNumEdit"; }

protected:
    void doEnter() override;
};

}  // namespace quelm::foundation
