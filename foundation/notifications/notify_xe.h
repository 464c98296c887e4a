#pragma once
// TF_NotifyXE: the notification writer of the newer generation. The module
// sends no mail for the newer forms: it writes notification rows into
// QUELM.notificacao, with their files in QUELM.notificacao_anexo, on
// Global_Library.DBXConnection, and another process of the host sends them
// (enviado 0: not yet sent). The form only holds the two insert statements
// and is never shown.
//
// Each notification is written as one unit: its row and its attachments are
// committed together, or, when any of them fails (an attachment file that
// cannot be read, a failed insert), none of them is, so no mail goes out
// without the files its body lists. Commit and rollback act on whatever
// transaction is open on the connection (one is started when none is).
#include <cstdint>
#include <string>

#include "foundation/notifications/notification.h"
#include "foundation/xe/single_form_xe.h"
#include "platform/db/query.h"

namespace quelm::foundation {

inline constexpr const char* kInsertNotificationSql =
    "BEGIN\r\n"
    "  INSERT INTO QUELM.notificacao\r\n"
    "    (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,\r\n"
    "     destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)\r\n"
    "  VALUES\r\n"
    "    (:ID_NOTIFICACAO, :id_processo_notificacao, trunc(sysdate), trim(user), :tipo, :remetente,\r\n"
    "     :destinatario, :assunto, :mensagem, 0, :tabela, :chave, :codigo_empresa);\r\n"
    "END;";
inline constexpr const char* kInsertNotificationAttachmentSql =
    "INSERT INTO QUELM.notificacao_anexo (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)\r\n"
    "VALUES (QUELM.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)";
inline constexpr const char* kNotificationError = "Erro ao gerar Notificação. Erro: ";
inline constexpr const char* kNotificationAttachmentError = "Erro ao gerar Anexo Notificação. Erro: ";
inline constexpr const char* kAttachmentListTag = "<LISTA_ANEXO>";

class TF_NotifyXE : public TCF_Single_FormXE {
public:
    // The queries are attached to Global_Library.DBXConnection when it exists.
    explicit TF_NotifyXE(Component* owner, std::string name = "F_NotifyXE");

    db::Query& qryInserirNotificacoes;
    db::Query& qryInserirAnexoNotificacao;

    // Writes each notification of the list, in order:
    //  1. an id from QUELM.SQ_NOTIFICACAO (GetSequenciaXE);
    //  2. the names of its entity's attachments (idEntidade 0 or the
    //     entity's), joined with "; ", become the value of the entity's first
    //     tag "<LISTA_ANEXO>" (letter case ignored) when it has one;
    //  3. subject and body get the entity's tags replaced;
    //  4. in one transaction: the row of QUELM.notificacao (data_criacao the
    //     server's date, usuario_criacao the trimmed database user, tipo "E",
    //     enviado 0) and one row of QUELM.notificacao_anexo per attachment of
    //     the entity, holding the file's bytes; committed together.
    // A failure in step 4 rolls that notification back whole and shows the
    // error box "Erro ao gerar Anexo Notificação. Erro: " (an attachment's
    // insert) or "Erro ao gerar Notificação. Erro: " (the row's insert or an
    // attachment file that cannot be read) + the error's message; the next
    // notification follows. Failures of steps 1 to 3 (a sequence that does
    // not exist) end the call with their exception.
    // Returns true when every notification was written; false when any
    // failed, and for an empty list.
    bool notificar(const NotificationList& pListaNotificacoes);

    // See message_variables.h.
    std::string SubstituiVariavelMensagem(const TagList* ListaTags, const std::string& mensagemOriginal) const;
    // See file_size_text.h.
    int64_t TamanhoArquivoBytes(const std::string& arquivo) const;
    std::string getTamanhoArquivoFormatado(const std::string& Caminho) const;

private:
    void attachQueries();
    // Writes one notification whose id was drawn; false (box shown, rolled
    // back) when it failed.
    bool writeNotification(const TNotificacoes& notification, double id);
};

}  // namespace quelm::foundation
