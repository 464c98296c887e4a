/*
 * Builds three group boxes, each holding one memo bound to a column of the list form's current
 * order row, and shows one of them at a time. The caller picks a group by its component name
 * through showGroup, which hides the others and runs the dialog modally. The memos work on the
 * list's data source, so the list must outlive the dialog.
 */
#include "export_order/order_address_dialog.h"

#include "export_order/order_list_form.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order {

namespace {

constexpr int kGroupHeight = 120;

ui::GroupBox& MakeGroup(ui::Form& form, const char* name, const char* caption) {
    auto& group = ui::create<ui::GroupBox>(form, &form, name);
    group.setCaption(caption);
    group.setHeight(kGroupHeight);
    return group;
}

ui::DBMemo& MakeMemo(ui::Form& form, ui::GroupBox& group, const char* name, TF_OrdemVendaExportacao& list,
                     const char* field) {
    // The group is the memo's parent, so hiding a group hides its memo too.
    auto& memo = ui::create<ui::DBMemo>(form, &group, name);
    memo.setMaxLength(500);
    memo.setDataSource(&list.DS_MainTable);
    memo.setDataField(field);
    return memo;
}

}  // namespace

TF_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento(Component* owner,
                                                                       TF_OrdemVendaExportacao& list)
    : foundation::TF_Single_Form5(owner, "F_OrdemVendaExportacaoComplemento"),
      gbEnderecoNotificado(MakeGroup(*this, "gbEnderecoNotificado", "Endereço Notificado")),
      dbmEnderecoNotificado(MakeMemo(*this, gbEnderecoNotificado, "dbmEnderecoNotificado", list, "ENDERECO_NOTIFICADO")),
      gbEnderecoImportador(MakeGroup(*this, "gbEnderecoImportador", "Endereço Importador")),
      dbmEnderecoImportador(MakeMemo(*this, gbEnderecoImportador, "dbmEnderecoImportador", list, "ENDERECO_CLIENTE")),
      gbEnderecoConsignatario(MakeGroup(*this, "gbEnderecoConsignatario", "Endereço Consignatário")),
      dbmEnderecoConsignatario(MakeMemo(*this, gbEnderecoConsignatario, "dbmEnderecoConsignatario", list,
                                        "ENDERECO_CONSIGNATARIO")) {
    setCaption("Complemento Ordem Venda Exportação");
    // What was typed reaches the order row when the dialog closes.
    onClose = [this](Component*, ui::CloseAction&) {
        // All three memos are flushed, hidden ones included, so closing need not know which group
        // was shown.
        for (ui::DBMemo* memo : {&dbmEnderecoNotificado, &dbmEnderecoImportador, &dbmEnderecoConsignatario})
            memo->updateRecord();
    };
}

void TF_OrdemVendaExportacaoComplemento::showGroup(const std::string& groupName) {
    ui::GroupBox* chosen = nullptr;
    for (ui::GroupBox* group : {&gbEnderecoNotificado, &gbEnderecoImportador, &gbEnderecoConsignatario}) {
        // The match is on the component name, such as "gbEnderecoImportador", not on the caption.
        const bool shown = group->name() == groupName;
        group->setVisible(shown);
        if (shown) chosen = group;
    }
    // Thrown before showModal, so a wrong name never opens an empty dialog.
    if (!chosen) throw Exception(name() + " has no group " + groupName);
    // A group keeps the height of 120 given by MakeGroup, so the dialog becomes 120 + 65 = 185
    // high.
    setHeight(chosen->height() + 65);
    setModalResult(ui::ModalResult::None);
    showModal();
}

}  // namespace quelm::export_order
