#pragma once
// The records of a notification, filled by whoever builds it (the purchase
// orders' sending) and written by TF_NotifyXE.notificar:
//  - TNotificacoes: one message (key and table of the record it is about,
//    sender, recipients, subject and body with variables, company, process),
//    its attachments and the entity it goes to;
//  - TEntidade: the entity, with the variables (tags) its messages use;
//  - TTag: a variable as written in the message ("<LISTA_ANEXO>") and its value;
//  - TAnexo: an attached file, for every entity (idEntidade 0) or one.
// Records are shared: a notification holds its attachments and its entity
// with their creator, who may keep and reuse them.
#include <memory>

#include "foundation/notifications/object_list.h"
#include "platform/core/variant.h"

namespace quelm::foundation {

struct TTag {
    Variant variavel;  // the placeholder written in the message
    Variant valor;     // its replacement
};

struct TAnexo {
    Variant nomeArquivo;     // file name shown and stored
    Variant caminhoArquivo;  // full path of the file to store
    Variant tamanhoArquivo;  // size text for display
    Variant idEntidade;      // 0: for every entity; else the one it belongs to
};

using TagList = ObjectList<TTag>;
using AttachmentList = ObjectList<TAnexo>;

class TEntidade {
public:
    Variant idEntidade;
    // The entity's tags, each under its variable name as text; created by
    // the first adicionarTag (nullptr until then: no tags).
    std::unique_ptr<TagList> ListaTags;

    // Appends the tag under its variable name (a name already there is
    // appended too). The result carries no information (false).
    bool adicionarTag(std::shared_ptr<TTag> tag);
    // Appends a new tag holding copies of the two values.
    bool adicionarTag(const Variant& variavel, const Variant& valor);
    // The tags, or an empty list when there are none.
    const TagList& tags() const;
};

class TNotificacoes {
public:
    // An empty attachment list and a new entity.
    TNotificacoes();

    Variant chave;          // key of the record the notification is about
    Variant tabela;         // table of that record
    Variant remetente;      // sender address
    Variant destinatario;   // recipient address(es)
    Variant assunto;        // subject, with variables
    Variant mensagem;       // body, with variables
    Variant nome;           // not written
    Variant codigoEmpresa;  // company
    Variant idProcesso;     // the notification process
    AttachmentList ListaAnexos;
    std::shared_ptr<TEntidade> Entidade;

    // True when attachment belongs to this notification's entity: its
    // idEntidade is 0 or equals the entity's.
    bool belongsToEntity(const TAnexo& attachment) const;
};

using NotificationList = ObjectList<TNotificacoes>;

}  // namespace quelm::foundation
