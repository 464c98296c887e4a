// TF_NotifyXE: the notification writer of the newer generation.
#include "foundation/notifications/notify_xe.h"

#include <vector>

#include "foundation/global_library.h"
#include "foundation/global_routines.h"
#include "foundation/notifications/file_size_text.h"
#include "foundation/notifications/message_variables.h"
#include "foundation/xe/newer_connection.h"
#include "platform/core/text.h"
#include "platform/db/file_bytes.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

// The attachments of a notification that belong to its entity, in order.
std::vector<const TAnexo*> EntityAttachments(const TNotificacoes& notification) {
    // The pointers are borrowed from the notification's list, so they hold only while that list
    // and its objects stay in place.
    std::vector<const TAnexo*> attachments;
    for (const auto& entry : notification.ListaAnexos)
        if (entry.object && notification.belongsToEntity(*entry.object)) attachments.push_back(entry.object.get());
    return attachments;
}

// Writes into the shared tag object although the notification is const, so its creator sees the
// new value too. With no attachments the value becomes an empty text, which also clears the names
// left by an earlier use of the same entity.
void FillAttachmentList(const TNotificacoes& notification, const std::vector<const TAnexo*>& attachments) {
    if (!notification.Entidade || !notification.Entidade->ListaTags) return;
    std::string names;
    for (const TAnexo* attachment : attachments) {
        if (!names.empty()) names += "; ";
        names += attachment->nomeArquivo.toString();
    }
    for (const auto& entry : *notification.Entidade->ListaTags) {
        // The tag is found by its list text, while the later substitution searches for variavel;
        // adicionarTag derives the first from the second.
        if (!SameText(entry.text, kAttachmentListTag) || !entry.object) continue;
        entry.object->valor = Variant(names);
        return;
    }
}

// A number parameter from a variant; Null stays Null.
void SetNumber(db::Param& param, const Variant& value) {
    // The queries are reused from one notification to the next, so an absent number must be
    // cleared explicitly or the previous one would be written again. The type is set so that the
    // parameter is still a Float when it is null.
    if (value.isNullOrEmpty()) {
        param.setDataType(db::FieldType::Float);
        param.clear();
    } else {
        param.setAsFloat(value.toDouble());
    }
}

}  // namespace

TF_NotifyXE::TF_NotifyXE(Component* owner, std::string name)
    : TCF_Single_FormXE(owner, std::move(name)),
      qryInserirNotificacoes(make<db::Query>("qryInserirNotificacoes")),
      qryInserirAnexoNotificacao(make<db::Query>("qryInserirAnexoNotificacao")) {
    qryInserirNotificacoes.sql().setText(kInsertNotificationSql);
    qryInserirAnexoNotificacao.sql().setText(kInsertNotificationAttachmentSql);
    // Without Global_Library the queries stay unattached here, and notificar attaches them later.
    if (Global_Library) attachQueries();
}

void TF_NotifyXE::attachQueries() {
    db::Connection& connection = NewerConnection();
    if (qryInserirNotificacoes.connection() != &connection) qryInserirNotificacoes.setConnection(&connection);
    if (qryInserirAnexoNotificacao.connection() != &connection) qryInserirAnexoNotificacao.setConnection(&connection);
}

bool TF_NotifyXE::notificar(const NotificationList& pListaNotificacoes) {
    attachQueries();
    bool allWritten = !pListaNotificacoes.empty();
    for (const auto& entry : pListaNotificacoes) {
        // An entry without an object draws no id and leaves the result as it was.
        if (!entry.object) continue;
        const TNotificacoes& notification = *entry.object;
        const double id = GetSequenciaXE("QUELM.SQ_NOTIFICACAO");
        if (!writeNotification(notification, id)) allWritten = false;
    }
    return allWritten;
}

bool TF_NotifyXE::writeNotification(const TNotificacoes& notification, double id) {
    // Collected once, so the names listed in the body and the files inserted below are the same
    // set in the same order.
    const std::vector<const TAnexo*> attachments = EntityAttachments(notification);
    // Must come before the substitutions, which read the tag value it sets.
    FillAttachmentList(notification, attachments);
    const TagList* tags = notification.Entidade ? notification.Entidade->ListaTags.get() : nullptr;
    const std::string mensagem = SubstituiVariavelMensagem(tags, notification.mensagem.toString());
    const std::string assunto = SubstituiVariavelMensagem(tags, notification.assunto.toString());

    db::Query& row = qryInserirNotificacoes;
    // Parameters are bound before the transaction is started, so a value that cannot be converted
    // raises out of notificar with no row inserted for this notification.
    row.paramByName("ID_NOTIFICACAO").setAsFloat(id);
    SetNumber(row.paramByName("id_processo_notificacao"), notification.idProcesso);
    row.paramByName("tipo").setAsString("E");
    row.paramByName("remetente").setAsString(notification.remetente.toString());
    row.paramByName("destinatario").setAsString(notification.destinatario.toString());
    row.paramByName("tabela").setAsString(notification.tabela.toString());
    row.paramByName("chave").setAsString(notification.chave.toString());
    SetNumber(row.paramByName("codigo_empresa"), notification.codigoEmpresa);
    row.paramByName("mensagem").setAsString(mensagem);
    row.paramByName("assunto").setAsString(assunto);

    db::Connection& connection = NewerConnection();
    if (!connection.inTransaction()) connection.startTransaction();
    // Follows the step in progress, so that the single handler below can name what failed.
    const char* failureText = kNotificationError;
    try {
        row.execSql();
        db::Query& attachmentRow = qryInserirAnexoNotificacao;
        for (const TAnexo* attachment : attachments) {
            // Reset on each turn because the previous attachment left the other text in place: if
            // the second file cannot be read, the box shows the notification text.
            failureText = kNotificationError;
            // The whole file is held in memory until its insert has run.
            const std::string bytes = db::readFileBytes(attachment->caminhoArquivo.toString());
            failureText = kNotificationAttachmentError;
            attachmentRow.paramByName("ID_NOTIFICACAO").setAsFloat(id);
            attachmentRow.paramByName("ANEXO").setAsBlob(bytes);
            attachmentRow.paramByName("NOME_ARQUIVO").setAsString(attachment->nomeArquivo.toString());
            attachmentRow.execSql();
        }
        if (connection.inTransaction()) connection.commit();
        return true;
    } catch (const std::exception& error) {
        // Rolling back before the box opens keeps the transaction from staying open while the user
        // reads it. A failing commit also arrives here, with the text of the last step that set
        // one.
        if (connection.inTransaction()) connection.rollback();
        ui::messageDlg(failureText + std::string(error.what()), ui::MessageKind::Error);
        return false;
    }
}

std::string TF_NotifyXE::SubstituiVariavelMensagem(const TagList* ListaTags,
                                                   const std::string& mensagemOriginal) const {
    if (!ListaTags) return mensagemOriginal;
    // The namespace is needed because the member of the same name hides the free function.
    return foundation::SubstituiVariavelMensagem(*ListaTags, mensagemOriginal);
}

int64_t TF_NotifyXE::TamanhoArquivoBytes(const std::string& arquivo) const {
    // Without the namespace this method would call itself endlessly; the next one follows the same
    // pattern.
    return foundation::TamanhoArquivoBytes(arquivo);
}

std::string TF_NotifyXE::getTamanhoArquivoFormatado(const std::string& Caminho) const {
    return foundation::getTamanhoArquivoFormatado(Caminho);
}

}  // namespace quelm::foundation
