#pragma once
// TF_OrdemVendaExportacaoComplemento ("Complemento Ordem Venda Exportação"):
// the free-text addresses of the order's notified party, importer and
// consignee, three memos of at most 500 characters bound to the order row
// of the list. The detail form shows one group at a time.
#include <string>

#include "foundation/forms/single_form5.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/panel.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacao;

class TF_OrdemVendaExportacaoComplemento : public foundation::TF_Single_Form5 {
public:
    TF_OrdemVendaExportacaoComplemento(Component* owner, TF_OrdemVendaExportacao& list);

    ui::GroupBox& gbEnderecoNotificado;     // "Endereço Notificado": ENDERECO_NOTIFICADO
    ui::DBMemo& dbmEnderecoNotificado;
    ui::GroupBox& gbEnderecoImportador;     // "Endereço Importador": ENDERECO_CLIENTE
    ui::DBMemo& dbmEnderecoImportador;
    ui::GroupBox& gbEnderecoConsignatario;  // "Endereço Consignatário": ENDERECO_CONSIGNATARIO
    ui::DBMemo& dbmEnderecoConsignatario;

    // Shows only the group named groupName, filling the dialog (its height
    // becomes the group's height plus 65), modally; edits go straight into
    // the order row. quelm::Exception for an unknown group.
    void showGroup(const std::string& groupName);
};

}  // namespace quelm::export_order
