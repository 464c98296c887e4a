/*
 * Sends one file by e-mail with the logged-on employee's account and the company's server
 * settings. Showing the dialog loads both into Q_Dados_Empresa, and OK then works from that single
 * row: it decrypts the stored password, prompts for one if the server wants a login, sends, and
 * writes the password choice back. The clear password lives in Senha, shared by these steps and
 * wiped when the click handler ends. FormShow must have run before a sending, since without an
 * open row the sending reports failure.
 */
#include "export_shipment/document_email_dialog.h"

#include <algorithm>
#include <memory>

#include "foundation/forms/password_prompt.h"
#include "foundation/order_list_access.h"
#include "platform/core/exceptions.h"
#include "platform/mail/mail_library.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

// The employee is found through USER, the database session's own user, while the company comes
// from the parameter; nothing joins the two, so the row pairs any given company with that
// employee.
const char* const kDadosEmpresaSql =
    "SELECT /*PRG# 7522*/\n"
    "       EMP.CODIGO_EMPRESA,\n"
    "       EMP.SMTP AS HOST_SMTP,\n"
    "       EMP.PORTA AS PORTA_SMTP,\n"
    "       EMP.POSSUI_CONEXAO_SEGURA_SSL,\n"
    "       EMP.E_MAIL,\n"
    "       EMP.SMTP AS HOST_POP3,\n"
    "       EMP.POP3 AS PORTA_POP3,\n"
    "       EMP.UTILIZA_AUTENTICACAO_SERVIDOR,\n"
    "       EMP.FONE AS FONE_EMPRESA,\n"
    "       EMP.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,\n"
    "       EMP.ENDERECO || ' ' || EMP.NUMERO AS ENDERECO_EMPRESA,\n"
    "       EN.SENHA_AUTENTICACAO_MAIL AS SENHA_AUTENTICACAO,\n"
    "       EN.GRAVAR_SENHA_AUTENTICACAO_MAIL AS GRAVAR_SENHA_AUTENTICACAO,\n"
    "       EN.ID_ENTIDADE,\n"
    "       EN.NOME AS NOME_FUNCIONARIO,\n"
    "       EN.E_MAIL AS E_MAIL_FUNCIONARIO\n"
    "  FROM QUELM_FIS.EMPRESA EMP,\n"
    "       QUELM_VEN.ENTIDADE EN,\n"
    "       QUELM_RH.FUNCIONARIO FU\n"
    " WHERE EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND EN.ID_ENTIDADE = FU.ID_ENTIDADE\n"
    "   AND FU.USERNAME = USER";

const char* const kGravaSenhaSql =
    "UPDATE QUELM_VEN.ENTIDADE SET senha_autenticacao_mail = :senha_autenticacao, "
    "gravar_senha_autenticacao_mail = :gravar_senha_autenticacao WHERE id_entidade = :id_entidade";

template <class C>
C& Make(ui::Form& form, const char* name) {
    return ui::create<C>(form, &form, name);
}

ui::Label& MakeLabel(ui::Form& form, const char* name, const char* caption) {
    auto& label = Make<ui::Label>(form, name);
    label.setCaption(caption);
    return label;
}

db::Query& MakeDadosEmpresa(ui::Form& form) {
    auto& query = form.make<db::Query>("Q_Dados_Empresa");
    query.setDatabaseName("Data_Base");
    query.sql().setText(kDadosEmpresaSql);
    return query;
}

// Clears a clear password when the sending ends, whichever way.
struct WipeOnExit {
    std::string& text;
    ~WipeOnExit() {
        // The characters are overwritten first because clear() alone only resets the length and
        // leaves them in the buffer.
        std::fill(text.begin(), text.end(), '\0');
        text.clear();
    }
};

}  // namespace

TF_OrdemVendaExportacaoDocumentosEmail::TF_OrdemVendaExportacaoDocumentosEmail(Component* owner, std::string name)
    : foundation::TFilter5(owner, std::move(name)),
      Label1(MakeLabel(*this, "Label1", "Destinatário")),
      Edit1(Make<ui::Edit>(*this, "Edit1")),
      Label2(MakeLabel(*this, "Label2", "Assunto")),
      Edit2(Make<ui::Edit>(*this, "Edit2")),
      Label3(MakeLabel(*this, "Label3", "Corpo")),
      Memo1(Make<ui::Memo>(*this, "Memo1")),
      Q_Dados_Empresa(MakeDadosEmpresa(*this)) {
    setCaption("Detalhes  do E-Mail");
    Edit1.setCharCase(ui::CharCase::Lower);
    onShow = [this](Component* sender) { FormShow(sender); };
}

void TF_OrdemVendaExportacaoDocumentosEmail::FormShow(Component*) {
    foundation::OrderListAccess* list = foundation::currentOrderList();
    Q_Dados_Empresa.close();
    // Without an order list the company is null; a comparison with null matches no row, so the
    // query opens empty and sendDocument returns false.
    Q_Dados_Empresa.paramByName("CODIGO_EMPRESA").setValue(list ? list->currentCompany() : Variant::null());
    Q_Dados_Empresa.open();
    Memo1.setText({});
}

void TF_OrdemVendaExportacaoDocumentosEmail::SpeedButton2Click(Component* Sender) {
    foundation::TFilter5::SpeedButton2Click(Sender);
    Enviou = false;
    Tentativas_conexao = 0;
    // Declared before the sending so that its destructor runs on success, on failure and when
    // Abort leaves the handler by exception.
    WipeOnExit wipe{Senha};
    if (!sendDocument()) {
        ui::messageDlg(kProblemasEnvioMessage, ui::MessageKind::Error);
        Abort();
    }
    ui::messageDlg(kEmailEnviadoMessage, ui::MessageKind::Information);
}

bool TF_OrdemVendaExportacaoDocumentosEmail::sendDocument() {
    // Without an employee row there is no account to send from.
    if (!Q_Dados_Empresa.active() || Q_Dados_Empresa.isEmpty()) return false;
    GravaSenha = Q_Dados_Empresa.fieldByName("GRAVAR_SENHA_AUTENTICACAO").asInteger() == 1;
    Senha = mail::Decrypt(Q_Dados_Empresa.fieldByName("SENHA_AUTENTICACAO").asString());
    const int autenticacao = Q_Dados_Empresa.fieldByName("UTILIZA_AUTENTICACAO_SERVIDOR").asInteger();
    // A server without login skips the prompt and turns GravaSenha off, which makes the stored
    // text below null and the stored flag 0.
    if (autenticacao == 1) {
        if (!askPassword()) return false;
    } else {
        GravaSenha = false;
    }
    try {
        // The text to keep is made before anything leaves, so a deployment
        // without a mail key fails here instead of after the message went out.
        const Variant storedText = GravaSenha ? Variant(mail::Encrypt(Senha)) : Variant::null();
        // Counted before the call, so it stays 1 when the sending fails and 0 when the prompt was
        // cancelled or the encryption failed.
        Tentativas_conexao = 1;
        assunto = Edit2.text();
        Corpo = Memo1.text();
        const std::string email = Q_Dados_Empresa.fieldByName("E_MAIL_FUNCIONARIO").asString();
        const int result = mail::Enviar(
            Q_Dados_Empresa.fieldByName("HOST_POP3").asString(), Q_Dados_Empresa.fieldByName("PORTA_POP3").asInteger(),
            email, Senha, Q_Dados_Empresa.fieldByName("HOST_SMTP").asString(),
            Q_Dados_Empresa.fieldByName("PORTA_SMTP").asInteger(), email, Senha, email, "", Edit1.text(), assunto,
            arquivo, Corpo, autenticacao, Q_Dados_Empresa.fieldByName("POSSUI_CONEXAO_SEGURA_SSL").asInteger(),
            "text/plain", 0, 1);
        // Just the result 1 counts as sent; with another value the stored password is left as it
        // was.
        if (result != 1) return false;
        // Set before the password is stored, so enviou() still tells that the message went out if
        // that update throws.
        Enviou = true;
        storePassword(storedText);
        return true;
    } catch (const EAbort&) {
        // EAbort passes through unchanged; the other standard exceptions become false and end in
        // the caller's error message.
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Fills the prompt from the stored choice and takes the answer back into GravaSenha and Senha. The
// stored password is offered only if the employee had chosen to keep it. Autenticou is reset
// before the showing and alone decides the outcome; on cancel both members keep their values.
bool TF_OrdemVendaExportacaoDocumentosEmail::askPassword() {
    auto prompt = ui::makeForm<foundation::TF_AutenticaSenha>();
    prompt->edtEmail.setText(Q_Dados_Empresa.fieldByName("E_MAIL_FUNCIONARIO").asString());
    prompt->cbGravaSenha.setChecked(GravaSenha);
    if (GravaSenha) prompt->edtSenha.setText(Senha);
    prompt->Autenticou = false;
    prompt->showModal();
    if (!prompt->Autenticou) return false;
    GravaSenha = prompt->cbGravaSenha.checked();
    Senha = prompt->edtSenha.text();
    prompt->edtSenha.setText({});
    return true;
}

// Text and flag are written together and must agree: an encrypted text with 1, or null with 0. The
// caller builds the text from the same GravaSenha that sets the flag here.
void TF_OrdemVendaExportacaoDocumentosEmail::storePassword(const Variant& storedText) {
    db::Query update;
    update.setDatabaseName("Data_Base");
    update.sql().setText(kGravaSenhaSql);
    update.paramByName("senha_autenticacao").setValue(storedText);
    update.paramByName("gravar_senha_autenticacao").setValue(Variant(GravaSenha ? 1 : 0));
    update.paramByName("id_entidade").setValue(Q_Dados_Empresa.fieldByName("ID_ENTIDADE").value());
    update.execSql();
}

}  // namespace quelm::export_shipment
