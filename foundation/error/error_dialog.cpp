// TF_Erro: the error dialog and the application's exception handler.
#include "foundation/error/error_dialog.h"

#include <iostream>

#include "foundation/error/accounting_inconsistency_list.h"
#include "foundation/forms/user_rights.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/db/query.h"
#include "platform/db/record_changed.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

TF_Erro* F_Erro = nullptr;

namespace {

// Runs a statement without result on "Data_Base".
void ExecuteOnDataBase(const std::string& statement) {
    db::Query query;
    query.setDatabaseName("Data_Base");
    query.sql().add(statement);
    query.execSql();
}

// Frees the inconsistency list (its destroy handler first) and clears its variable.
void ReleaseInconsistencyList() {
    TF_ProcessarContabilizacaoInconsistencia* list = F_ProcessarContabilizacaoInconsistencia;
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    if (!list) return;
    list->destroying();
    if (Component* owner = list->owner()) owner->free(*list);
}

void ReportToStandardError(const std::string& message) {
    std::cerr << application().title << ": " << message << '\n';
}

}  // namespace

TF_Erro::TF_Erro(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      Image1(ui::create<ui::Image>(*this, this, "Image1")),
      Image2(ui::create<ui::Image>(*this, this, "Image2")),
      SpeedButton1(ui::create<ui::SpeedButton>(*this, this, "SpeedButton1")),
      Memo1(ui::create<ui::Memo>(*this, this, "Memo1")),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Copiarinformaestcnicas1(PopupMenu1.addItem(*this, "Copiarinformaestcnicas1", "Copiar informações técnicas")),
      Fechar1(PopupMenu1.addItem(*this, "Fechar1", "Fechar", "Enter")) {
    setCaption("Mensagem");
    SpeedButton1.setCaption("&OK");
    SpeedButton1.setCursor(ui::Cursor::HandPoint);
    Memo1.setReadOnly(true);
    Memo1.setPopupMenu(&PopupMenu1);
    SpeedButton1.onClick = [this](Component* sender) { SpeedButton1Click(sender); };
    Fechar1.onClick = [this](Component* sender) { SpeedButton1Click(sender); };
    Copiarinformaestcnicas1.onClick = [this](Component* sender) { Copiarinformaestcnicas1Click(sender); };
}

void ShowRecordRemoved() { ui::messageBox(kRecordRemovedMessage, kWarningCaption, ui::MessageKind::Warning); }

void TF_Erro::Translate(Component*, const std::exception& E) {
    if (dynamic_cast<const EAbort*>(&E)) return;
    const std::string message = E.what();
    try {
        if (dynamic_cast<const db::ERecordRemoved*>(&E)) {
            ShowRecordRemoved();
        } else if (dynamic_cast<const db::ERecordChanged*>(&E)) {
            ui::messageBox(kRecordChangedMessage, kWarningCaption, ui::MessageKind::Warning);
        } else if (message.find(kOnlineAccountingTag) == std::string::npos) {
            showTranslated(message);
        } else if (!handleAccountingInconsistencies()) {
            showDialog(message, message);
        }
    } catch (const std::exception& failure) {
        ReportToStandardError(message + " (" + failure.what() + ")");
    } catch (...) {
        ReportToStandardError(message);
    }
}

void TF_Erro::showTranslated(const std::string& message) { showDialog(translateMessage(message), message); }

void TF_Erro::showDialog(const std::string& shown, const std::string& technical) {
    sMensagemTecnica = technical;
    Memo1.setText(shown);
    showModal();
}

std::string TF_Erro::translateMessage(const std::string& message) {
    db::Query& query = make<db::Query>();
    struct Release {
        TF_Erro& dialog;
        db::Query& query;
        ~Release() { dialog.free(query); }
    } release{*this, query};
    try {
        query.setDatabaseName("Data_Base");
        query.sql().add(kErrorMessageSql);
        query.paramByName("1").setAsString(message);
        query.open();
        return query.fieldByName("mensagem").asString();
    } catch (const std::exception&) {
        return message;
    }
}

bool TF_Erro::handleAccountingInconsistencies() {
    bool ok = true;
    try {
        ExecuteOnDataBase(kWriteInconsistencySql);
        F_ProcessarContabilizacaoInconsistencia =
            &ui::createForm<TF_ProcessarContabilizacaoInconsistencia>(application());
        db::Query& rows = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        rows.close();
        rows.open();
        if (!rows.isEmpty()) F_ProcessarContabilizacaoInconsistencia->showModal();
    } catch (const std::exception&) {
        ok = false;
    }
    try {
        ReleaseInconsistencyList();
    } catch (const std::exception&) {
        ok = false;
    }
    try {
        ExecuteOnDataBase(kClearInconsistenciesSql);
    } catch (const std::exception&) {
        ok = false;
    }
    return ok;
}

void TF_Erro::SpeedButton1Click(Component*) { setModalResult(ui::ModalResult::Ok); }

void TF_Erro::Copiarinformaestcnicas1Click(Component*) {
    const std::string lineBreak = "\r\n";
    std::string text = "****** Mensagem Exibida ******" + lineBreak;
    for (const std::string& line : Memo1.lines()) text += line + lineBreak;
    text += lineBreak + lineBreak;
    text += "****** Mensagem Técnica ******" + lineBreak;
    text += sMensagemTecnica + lineBreak;
    ui::clipboard().setText(text);
}

TF_Erro& CreateF_Erro(Component& owner) {
    F_Erro = &ui::createForm<TF_Erro>(owner);
    return *F_Erro;
}

void InstallErrorHandler() {
    application().onException = [](const std::exception& error) {
        if (F_Erro) F_Erro->Translate(F_Erro, error);
        else if (!dynamic_cast<const EAbort*>(&error)) ReportToStandardError(error.what());
    };
}

}  // namespace quelm::foundation
