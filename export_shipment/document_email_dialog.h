#pragma once
// TF_OrdemVendaExportacaoDocumentosEmail ("Detalhes  do E-Mail"): sends one
// produced invoice document as the attachment of an e-mail, from the mail
// account of the employee logged on to the database, through the mail
// server of the order list's company. The documents form makes it once per
// document, sets `arquivo` and shows it modally.
//
// OK sends: the stored password (decrypted) or the one the password prompt
// asks for when the company's server wants a login; afterwards the
// employee's stored password is kept (encrypted) or cleared as asked. A
// failure shows "Problemas no envio do e-mail..." and aborts silently; the
// dialog closes in every case.
#include <string>

#include "foundation/forms/filter5.h"
#include "platform/db/query.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"

namespace quelm::export_shipment {

inline constexpr const char* kEmailEnviadoMessage = "E-mail enviado com sucesso...";
inline constexpr const char* kProblemasEnvioMessage = "Problemas no envio do e-mail...";

class TF_OrdemVendaExportacaoDocumentosEmail : public foundation::TFilter5 {
public:
    explicit TF_OrdemVendaExportacaoDocumentosEmail(Component* owner,
                                                     std::string name = "F_OrdemVendaExportacaoDocumentosEmail");

    ui::Label& Label1;  // "Destinatário"
    ui::Edit& Edit1;    // the recipients; typed text turned to lower case
    ui::Label& Label2;  // "Assunto"
    ui::Edit& Edit2;    // the subject
    ui::Label& Label3;  // "Corpo"
    ui::Memo& Memo1;    // the body, emptied at every show

    // The company's mail server and the logged-on employee's account, one
    // row for :CODIGO_EMPRESA (none when the database user has no employee).
    db::Query& Q_Dados_Empresa;

    // Full path of the file to attach (set by the opener).
    std::string arquivo;

    // Opens Q_Dados_Empresa for the order list's company; empties Memo1.
    virtual void FormShow(Component* Sender);
    // The sending (see above).
    void SpeedButton2Click(Component* Sender) override;

    // What the last sending did.
    bool enviou() const { return Enviou; }
    int tentativasConexao() const { return Tentativas_conexao; }

private:
    std::string assunto;
    std::string Corpo;
    std::string Senha;  // in clear, only while a sending runs
    bool GravaSenha = false;
    bool Enviou = false;
    int Tentativas_conexao = 0;

    // Steps 3 to 6; false when the sending failed or was given up.
    bool sendDocument();
    // The password prompt; false when it was cancelled.
    bool askPassword();
    void storePassword(const Variant& storedText);
};

}  // namespace quelm::export_shipment
