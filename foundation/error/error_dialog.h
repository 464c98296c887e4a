#pragma once
// TF_Erro: the error dialog and the application's exception handler.
//
// Every exception that no code of the module catches ends in Translate: the
// database turns the technical message into the text the user reads
// (quelm.pkg_erro.mensagem_erro), and the borderless dialog "Mensagem" shows
// it modally; its context menu copies the shown and the technical texts.
// Messages of the accounting-posting check ("CTB_ONLINE") are not shown as an
// error: the inconsistencies the database gathered are recorded, listed when
// there are any, and cleared. A silent abort never reaches the handler.
//
// One shared instance, F_Erro, lives from the library's start to LibExit.
#include <exception>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/memo.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

inline constexpr const char* kErrorMessageSql = "select quelm.pkg_erro.mensagem_erro(:1) mensagem from dual";
inline constexpr const char* kWriteInconsistencySql =
    "BEGIN  QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;";
inline constexpr const char* kClearInconsistenciesSql =
    "BEGIN  QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "QUELM_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
inline constexpr const char* kOnlineAccountingTag = "CTB_ONLINE";
// Shown (a warning) when a save is refused because another user changed the
// record since it was opened (db::ERecordChanged): nothing was written.
inline constexpr const char* kRecordChangedMessage =
    "ATENÇÃO! Este registro foi alterado por outro usuário depois que foi aberto. "
    "Nada foi gravado: feche a tela e abra o registro novamente.";
// Shown (a warning) when a save is refused because another user removed the
// record since it was opened (db::ERecordRemoved): nothing was written.
inline constexpr const char* kRecordRemovedMessage =
    "ATENÇÃO! Este registro foi excluído por outro usuário depois que foi aberto. "
    "Nada foi gravado: feche a tela e abra o registro novamente.";

// The warning box (".:: Advertência ::.") with kRecordRemovedMessage: what
// the user reads when a save, or a check that comes before it, finds that
// another user removed the record being edited.
void ShowRecordRemoved();

class TF_Erro : public ui::Form {
public:
    explicit TF_Erro(Component* owner, std::string name = "F_Erro");

    ui::Image& Image1;
    ui::Image& Image2;
    ui::SpeedButton& SpeedButton1;  // "&OK": closes the dialog
    ui::Memo& Memo1;                // the message shown (read-only)
    ui::PopupMenu& PopupMenu1;      // Memo1's context menu
    ui::MenuItem& Copiarinformaestcnicas1;  // "Copiar informações técnicas"
    ui::MenuItem& Fechar1;                  // "Fechar", Enter: closes the dialog

    // The technical text (the exception's own message) of the last error shown.
    std::string sMensagemTecnica;

    // The application exception handler. Never raises:
    //  - a silent abort is ignored;
    //  - a save refused because another user changed the record since it
    //    was read (db::ERecordChanged) shows kRecordChangedMessage in a
    //    warning box (".:: Advertência ::."), not the dialog; one refused
    //    because another user removed the record (db::ERecordRemoved)
    //    shows kRecordRemovedMessage the same way;
    //  - a message without "CTB_ONLINE": sMensagemTecnica := the message,
    //    Memo1 := mensagem_erro of it on "Data_Base", the dialog shown
    //    modally; when the database cannot translate it (no session, an
    //    error), Memo1 shows the message itself;
    //  - a message with "CTB_ONLINE": the inconsistencies are recorded, their
    //    list (TF_ProcessarContabilizacaoInconsistencia) shown modally when
    //    it has rows and released, then the inconsistencies are reset and
    //    the table emptied (also when recording or listing failed); the
    //    message is not shown unless that work failed, when the dialog shows
    //    the message itself.
    virtual void Translate(Component* Sender, const std::exception& E);
    // Closes the dialog (modal result OK). Bound to SpeedButton1 and Fechar1.
    virtual void SpeedButton1Click(Component* Sender);
    // Copies, as plain text with CR LF after each line:
    // "****** Mensagem Exibida ******", Memo1's lines, two empty lines,
    // "****** Mensagem Técnica ******", sMensagemTecnica.
    virtual void Copiarinformaestcnicas1Click(Component* Sender);

private:
    void showTranslated(const std::string& message);
    void showDialog(const std::string& shown, const std::string& technical);
    // The wording of message from the database; message itself on failure.
    std::string translateMessage(const std::string& message);
    // False when the accounting work failed.
    bool handleAccountingInconsistencies();
};

// The shared error dialog (nullptr before the library's start and after LibExit).
extern TF_Erro* F_Erro;

// Creates the shared error dialog, owned by owner (the application object
// at the library's start), stores it in F_Erro and returns it.
TF_Erro& CreateF_Erro(Component& owner);

// Installs F_Erro.Translate as the application's exception handler (DBSync
// does this). While F_Erro does not exist the handler writes the message to
// standard error.
void InstallErrorHandler();

}  // namespace quelm::foundation
