// The records of a notification, filled by whoever builds it (the purchase
// orders' sending) and written by TF_NotifyXE.notificar.
#include "foundation/notifications/notification.h"

#include <optional>

namespace quelm::foundation {

bool TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
    if (!ListaTags) ListaTags = std::make_unique<TagList>();
    const std::string name = tag ? tag->variavel.toString() : std::string();
    ListaTags->addObject(name, std::move(tag));
    return false;
}

bool TEntidade::adicionarTag(const Variant& variavel, const Variant& valor) {
    return adicionarTag(std::make_shared<TTag>(TTag{variavel, valor}));
}

const TagList& TEntidade::tags() const {
    static const TagList none;
    return ListaTags ? *ListaTags : none;
}

TNotificacoes::TNotificacoes() : Entidade(std::make_shared<TEntidade>()) {}

namespace {

// The value as a number when it is one (or a text that reads as one).
std::optional<double> AsNumber(const Variant& value) {
    if (value.isNumeric()) return value.toDouble();
    try {
        return value.toDouble();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool SameId(const Variant& a, const Variant& b) {
    const std::optional<double> x = AsNumber(a), y = AsNumber(b);
    if (x && y) return *x == *y;
    return a.toString() == b.toString();
}

}  // namespace

bool TNotificacoes::belongsToEntity(const TAnexo& attachment) const {
    const Variant& id = attachment.idEntidade;
    // Not set, or 0: an attachment of every entity.
    if (id.isNullOrEmpty()) return true;
    if (const std::optional<double> number = AsNumber(id); number && *number == 0.0) return true;
    return Entidade && !Entidade->idEntidade.isNullOrEmpty() && SameId(id, Entidade->idEntidade);
}

}  // namespace quelm::foundation
