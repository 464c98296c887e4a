// TF_OrdemVendaExportacao, the rules of a post of the current order
// (MainTableBeforePost of the list form), run as one table in their order,
// and what follows a completed post (MainTableAfterPost: the proforma's
// products).
#include "export_order/order_validation.h"

#include <functional>
#include <memory>
#include <optional>

#include "export_order/data_base_query.h"
#include "export_order/informed_code.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_detail_statements.h"
#include "export_order/order_header_lookups.h"
#include "export_order/order_list_form.h"
#include "export_order/order_proforma.h"
#include "export_order/order_validation_statements.h"
#include "foundation/control_utilities.h"
#include "foundation/forms/user_rights.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

// With 12 labels the text reads "já existem 12 etiquetas produzidas!". The rule calls this only
// for a count above zero.
std::string DestinationMarketWithLabelsMessage(long long labels) {
    return "Alteração do \"Mercado Destino\" não é permitida pois já existem " + std::to_string(labels) +
           " etiquetas produzidas!";
}

// The parties are checked in this order, so it decides which refusal the user sees when several
// would fail. Each entry names the order's field, the word used in messages, and the table and key
// column where the code is looked up; importer, notified party and consignee share the client
// table.
const std::vector<OrderParty>& OrderParties() {
    static const std::vector<OrderParty> parties{
        {"CODIGO_CLIENTE", "Importador", "quelm_fin.cliente", "codigo_cliente",
         "Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_NOTIFICADO", "Notificador", "quelm_fin.cliente", "codigo_cliente",
         "Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CONSIGNATARIO", "Consignatário", "quelm_fin.cliente", "codigo_cliente",
         "Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_DESPACHANTE", "Despachante", "quelm_mat.fornecedor", "codigo_fornecedor",
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_AGENTE", "Agente", "quelm_fin.representante", "codigo_representante",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    return parties;
}

std::string PartyNotRegisteredMessage(const OrderParty& party, const std::string& code) {
    return "Atenção! O " + party.name + " de código " + code + " não está cadastrado no Sistema. Verifique! ";
}

std::string PartyWithoutEntityMessage(const OrderParty& party) {
    return "Atenção! Esse " + party.name + " não possui Entidade no seu cadastro. Verificar o Cadastro de Entidades! ";
}

// Table and column names cannot be bound, so they are joined into the statement from the fixed
// entries of OrderParties, while the code goes in as a parameter. The tests run from a missing
// record, to a record without an entity, to an entity that is not active. An empty result means
// that the party is accepted.
std::optional<std::string> PartyRefusal(const OrderParty& party, const Variant& code, const std::string& codeText) {
    auto record = OpenQuery("SELECT id_entidade FROM " + party.table + " WHERE " + party.keyColumn + " = :codigo",
                            {{"codigo", code}});
    if (record->isEmpty()) return PartyNotRegisteredMessage(party, codeText);
    const Variant entidade = record->field(0).value();
    if (entidade.isNullOrEmpty()) return PartyWithoutEntityMessage(party);
    if (foundation::EntidadeAtiva(entidade.toDouble()) != 1) return party.inactiveMessage;
    return std::nullopt;
}

namespace {

// How a refusal is shown.
enum class Box {
    WarningDialog,       // dialog style, warning
    InformationDialog,   // dialog style, information
    ErrorDialog,         // dialog style, error
    CaptionedWarning,  // message box ".:: Advertência ::.", warning icon
    WarningNoCaption,    // system message box without caption, warning icon
    SalesOrderError,     // message box "Ordem Venda de Exportação", error icon
};

void Show(Box box, const std::string& text) {
    switch (box) {
        case Box::WarningDialog:
            ui::messageDlg(text, ui::MessageKind::Warning);
            break;
        case Box::InformationDialog:
            ui::messageDlg(text, ui::MessageKind::Information);
            break;
        case Box::ErrorDialog:
            ui::messageDlg(text, ui::MessageKind::Error);
            break;
        case Box::CaptionedWarning:
            ui::messageBox(text, foundation::kWarningCaption, ui::MessageKind::Warning);
            break;
        case Box::WarningNoCaption:
            ui::messageBox(text, "", ui::MessageKind::Warning);
            break;
        case Box::SalesOrderError:
            ui::messageBox(text, kSalesOrderCaption, ui::MessageKind::Error);
            break;
    }
}

// An empty number counts as 0.
double NumberOrZero(const Variant& value) { return value.isNullOrEmpty() ? 0 : value.toDouble(); }

// Two empty values are equal, and an empty one differs from any given one. Numbers are compared as
// numbers, so 1 and 1.0 do not count as a change; everything else is compared as text.
bool Differs(const Variant& a, const Variant& b) {
    if (a.isNullOrEmpty() || b.isNullOrEmpty()) return a.isNullOrEmpty() != b.isNullOrEmpty();
    if (a.isNumeric() && b.isNumeric()) return a.toDouble() != b.toDouble();
    return a.toString() != b.toString();
}

}  // namespace

// One post of the order row: the rules in their order over the row being
// posted. A refusal shows its box, moves the focus and aborts silently.
class OrderPostRules {
public:
    // The detail form can be absent, so a rule that reads from it tests detail_ first, and focus
    // actions rely on refuse for that test.
    OrderPostRules(TF_OrdemVendaExportacao& list, db::Dataset& row)
        : list_(list), detail_(list.F_OrdemVendaExportacaoDetalhe), row_(row) {}

    void run() {
        // A refusal leaves the loop by exception, so the later rules do not run. Values that
        // earlier rules have already set stay in the row.
        for (const Rule& rule : rules()) (this->*rule.check)();
    }

private:
    struct Rule {
        int step;
        void (OrderPostRules::*check)();
    };

    // The order carries dependencies. Step 6 looks up the country code that step 5 has required,
    // and step 13 compares the country id that step 6 has set. Step 24 needs the previous number
    // from step 23, and step 26 looks up the number only after steps 24 and 25 have accepted it.
    static const std::vector<Rule>& rules() {
        static const std::vector<Rule> table{
            {1, &OrderPostRules::descricao},
            {2, &OrderPostRules::incoterms},
            {3, &OrderPostRules::consigneeTypeDescription},
            {4, &OrderPostRules::commissionTypeDescription},
            {5, &OrderPostRules::country},
            {6, &OrderPostRules::countryId},
            {7, &OrderPostRules::paymentFormId},
            {8, &OrderPostRules::idIncoterms},
            {9, &OrderPostRules::preferredContract},
            {10, &OrderPostRules::importerWithInvoice},
            {11, &OrderPostRules::production},
            {12, &OrderPostRules::agentWithCommissionType},
            {13, &OrderPostRules::destinationMarketWithLabels},
            {14, &OrderPostRules::slaughterDestination},
            {15, &OrderPostRules::shipments},
            {17, &OrderPostRules::parts},
            {23, &OrderPostRules::proformaAnterior},
            {24, &OrderPostRules::proformaInProduction},
            {25, &OrderPostRules::proformaRequired},
            {26, &OrderPostRules::idProforma},
            {27, &OrderPostRules::buyer},
        };
        return table;
    }

    TF_OrdemVendaExportacao& list_;
    TF_OrdemVendaExportacaoDetalhe* detail_;
    db::Dataset& row_;

    Variant v(const char* field) const { return row_.fieldByName(field).value(); }
    std::string text(const char* field) const { return row_.fieldByName(field).asString(); }
    // The value goes into the row being posted, so derived fields are stored by the same post.
    void set(const char* field, const Variant& value) { row_.fieldByName(field).setValue(value); }
    Variant empresa() const { return v("CODIGO_EMPRESA"); }

    // Never returns: Abort raises the silent exception that stops the post, so code after a call
    // needs no else branch.
    [[noreturn]] void refuse(Box box, const std::string& message, const std::function<void()>& focus = {}) {
        Show(box, message);
        // Focus actions use detail_ without testing it, so they must be run only from here.
        // Without a detail form the refusal still shows and stops the post.
        if (focus && detail_) focus();
        Abort();
    }
    // A page of the detail form made active, its change handler run.
    void showPage(ui::TabSheet& page) {
        // Needs the detail form; it is called only from focus actions, which refuse guards.
        detail_->PageControl1.setActivePage(&page);
        detail_->PageControl1Change(&detail_->PageControl1);
    }

    // ---- the rules ----------------------------------------------------------------------

    void descricao() {
        if (v("DESCRICAO").isNullOrEmpty())
            refuse(Box::WarningDialog, kDescriptionRequired, [this] { foundation::FocaControle(detail_->DBEdit1); });
    }

    void incoterms() {
        // A new row has not read the company's switch yet: the company's
        // parameter stands for it.
        Variant integration = v("UTILIZA_INTEGRACAO_ZOZU");
        if (integration.isNullOrEmpty())
            integration = FirstValue(CompanyParameterSql("UTILIZA_INTEGRACAO_ZOZU"), {{"codigo_empresa", empresa()}});
        // A company without a value for the switch counts as 0, and the incoterms code is then
        // optional.
        if (NumberOrZero(integration) == 1 && v("CODIGO_INCOTERMS").isNullOrEmpty())
            refuse(Box::WarningDialog, kIncotermsRequired, [this] { foundation::FocaControle(detail_->DBEdit8); });
    }

    // Only a value beginning with "N" gives "Nominal"; any other, an empty one included, gives "Ao
    // Portador".
    void consigneeTypeDescription() {
        set("DESCRICAO_TIPO_CONSIGNATARIO", text("TIPO_CONSIGNATARIO").rfind("N", 0) == 0 ? "Nominal" : "Ao Portador");
    }

    void commissionTypeDescription() {
        static const std::pair<char, const char*> kTipos[] = {{'D', "Deduzido da Fatura"},
                                                              {'G', "Conta Gráfica"},
                                                              {'P', "Pago em Território Nacional"},
                                                              {'R', "Remeter"},
                                                              {'S', "Sem Comissão"}};
        const std::string tipo = text("TIPO_COMISSAO");
        // An empty type or a letter outside the table leaves the description as it was. Only the
        // first letter counts: "P" gives "Pago em Território Nacional".
        if (tipo.empty()) return;
        for (const auto& [letter, descricao] : kTipos)
            if (tipo.front() == letter) set("DESCRICAO_TIPO_COMISSAO", descricao);
    }

    void country() {
        if (!v("CODIGO_PAIS").isNullOrEmpty()) return;
        refuse(Box::WarningDialog, kCountryRequired, [this] {
            showPage(detail_->TabDados);
            foundation::FocaControle(detail_->DBEdit6);
        });
    }

    // The row holds the country's code as typed; this stores the matching id, which
    // destinationMarketWithLabels later compares with the old one.
    void countryId() {
        set("PAIS_DESTINO", foundation::BuscaValor("quelm_fis.pais", "id_pais", "codigo_pais", "", v("CODIGO_PAIS")));
    }

    void paymentFormId() {
        set("ID_FORMA_PAGAMENTO_EXPORTACAO",
            foundation::BuscaValor("quelm_ven.forma_pagamento_exportacao", "id_forma_pagamento_exportacao",
                                   "codigo_forma_pagamento", "", Variant(text("CODIGO_FORMA_PAGAMENTO"))));
    }

    void idIncoterms() {
        set("ID_INCOTERMS", foundation::BuscaValor("quelm_ven.incoterms", "id_incoterms", "codigo_incoterms", "",
                                                   Variant(text("CODIGO_INCOTERMS"))));
    }

    void preferredContract() {
        const std::string numero = text("NUMERO_CONTRATO_PREFERENCIA");
        // A number made only of blanks counts as not given: the contract id is cleared and the
        // post goes on.
        if (Trim(numero).empty()) {
            set("ID_CONTRATO_CAMBIO_PREFERENCIA", Variant::null());
            return;
        }
        const Variant bank = v("CODIGO_BANCO_PREFERENCIA");
        // The bank is bound even when it is empty; the same value later picks the message for a
        // contract that is not found.
        auto contracts =
            OpenQuery(PreferredContractSql(),
                      {{"numero_contrato", Variant(numero)}, {"codigo_empresa", empresa()}, {"codigo_banco", bank}});
        set("ID_CONTRATO_CAMBIO_PREFERENCIA",
            contracts->isEmpty() ? Variant::null() : contracts->fieldByName("ID_CONTRATO_CAMBIO").value());
        // The id has been set to null by now, so a refused number does not leave the id of an
        // earlier contract in the row.
        if (contracts->isEmpty())
            refuse(Box::ErrorDialog, bank.isNullOrEmpty() ? kContractMissing : kContractMissingForBank);
    }

    void importerWithInvoice() {
        if (!detail_ || !v("CODIGO_CLIENTE").isNullOrEmpty()) return;
        // The importer may stay empty as long as the order has no invoice rows; from the first one
        // on it is required.
        if (!detail_->Q_Invoice.active() || detail_->Q_Invoice.isEmpty()) return;
        refuse(Box::InformationDialog, kImporterWithInvoice, [this] {
            showPage(detail_->TabDados);
            if (detail_->DBEdit4.enabled()) foundation::FocaControle(detail_->DBEdit4);
        });
    }

    void production() {
        // The rule applies only where the production page is shown; with the tab hidden, neither
        // the check nor the distribution update below runs.
        if (!detail_ || !detail_->TabLinhaProducao.tabVisible()) return;
        const Variant orderId = v("ID_ORDEM_VENDA");
        if (NumberOrZero(FirstValue(ProductionCompaniesSql(), {{"ID_ORDEM_VENDA", orderId}})) == 0)
            refuse(Box::WarningDialog, kProductionCompanyRequired,
                   [this] { showPage(detail_->TabLinhaProducao); });
        // The update runs before the totals are read, so the comparison sees its result. Both
        // statements use the order's key, and the check query is closed before it is given a new
        // one.
        list_.Q_AtualizaDistribuicao.close();
        list_.Q_AtualizaDistribuicao.paramByName("ID_ORDEM_VENDA").setValue(orderId);
        list_.Q_AtualizaDistribuicao.execSql();
        db::Query& distributionCheck = list_.Q_VerificaDistribuicao;
        distributionCheck.close();
        distributionCheck.paramByName("ID_ORDEM_VENDA").setValue(orderId);
        distributionCheck.open();
        // Both totals are read before the close, which ends access to the row.
        const Variant items = distributionCheck.fieldByName("QTD_ITEM").value();
        const Variant distribuido = distributionCheck.fieldByName("QTD_DISTRIBUIDA").value();
        distributionCheck.close();
        // A difference is only reported and the post continues: 10 items with 8 distributed shows
        // the notice, 10 with 10 does not. If either total is empty, nothing is compared.
        if (!items.isNullOrEmpty() && !distribuido.isNullOrEmpty() && items.toDouble() - distribuido.toDouble() != 0)
            Show(Box::InformationDialog, kAdjustDistribution);
    }

    void agentWithCommissionType() {
        // Type "S" stands for no commission in the table above, so an agent on such an order needs
        // no commission type of its own.
        if (!detail_ || v("CODIGO_AGENTE").isNullOrEmpty() || text("TIPO_COMISSAO") == "S") return;
        if (!detail_->AgentePossuiTipoComissao(v("CODIGO_AGENTE").toDouble()))
            refuse(Box::CaptionedWarning, AgentWithoutCommissionTypeMessage());
    }

    void destinationMarketWithLabels() {
        // An order that is still waiting for its first write counts as new even while it is being
        // edited again, so it is exempt here.
        const bool edited =
            row_.state() == db::DatasetState::Edit && row_.updateStatus() != db::UpdateStatus::Inserted;
        if (!edited) return;
        db::Field& destination = row_.fieldByName("ID_DESTINO_ABATE");
        db::Field& country = row_.fieldByName("PAIS_DESTINO");
        // A change in either field is enough to go on. If both are as stored, the label count is
        // not queried, so orders with labels can still be saved for other changes.
        if (!Differs(destination.value(), destination.oldValue()) && !Differs(country.value(), country.oldValue())) return;
        // The old value is the key under which the order is stored, and thus the one its labels
        // can refer to.
        const Variant orderId = row_.fieldByName("ID_ORDEM_VENDA").oldValue();
        const long long labels = static_cast<long long>(
            NumberOrZero(FirstValue(ProducedLabelsSql(), {{"ID_ORDEM_VENDA", Variant(NumberOrZero(orderId))}})));
        if (labels > 0) refuse(Box::CaptionedWarning, DestinationMarketWithLabelsMessage(labels));
    }

    void slaughterDestination() {
        // The switch is read for the company of the list's filter, not for the company field of
        // the row.
        const Variant euEnabled = FirstValue(EuEnabledSql(), {{"CODIGO_EMPRESA", list_.companyFilter()}});
        if (NumberOrZero(euEnabled) == 1 && v("ID_DESTINO_ABATE").isNullOrEmpty())
            refuse(Box::WarningNoCaption, kSlaughterDestinationRequired,
                   [this] { foundation::FocaControle(detail_->dbedtDestinoAbate); });
    }

    void shipments() {
        const Variant startValue = v("SHIP_ANO_INICIO"), endValue = v("SHIP_ANO_FINAL");
        // The shipment period is optional; the checks start as soon as one of the two years is
        // given.
        if (startValue.isNullOrEmpty() && endValue.isNullOrEmpty()) return;
        const double startYear = NumberOrZero(startValue), endYear = NumberOrZero(endValue);
        // An empty year counts as 0. A start of 2024 without an end is therefore refused, as 0 is
        // below 2024, while an end without a start passes.
        if (endYear < startYear) refuse(Box::SalesOrderError, kShipmentsYear);
        // Weeks are compared only within one year. Week 50 of 2024 to week 2 of 2025 passes
        // because the years differ; week 20 to week 10 of the same year is refused.
        if (endYear == startYear && NumberOrZero(v("SHIP_SEMANA_FINAL")) < NumberOrZero(v("SHIP_SEMANA_INICIO")))
            refuse(Box::SalesOrderError, kShipmentsWeek);
    }

    // Steps 17 to 22: each party given must be registered with an active
    // entity; the importer must not be blocked either.
    void parts() {
        for (const OrderParty& party : OrderParties()) {
            const Variant code = v(party.field.c_str());
            // A party that is not given is skipped here; whether one is required is left to other
            // rules, such as importerWithInvoice.
            if (!IsGiven(code)) continue;
            if (auto refusal = PartyRefusal(party, code, text(party.field.c_str())))
                refuse(Box::ErrorDialog, *refusal);
            // The block is looked up only after the importer has passed the registration and
            // entity checks, so those refusals come first. Only a last status of "B" refuses the
            // order.
            if (party.field == "CODIGO_CLIENTE" &&
                FirstValue(LastClientBlockSql(), {{"CODIGO_CLIENTE", code}}).toString() == "B")
                refuse(Box::ErrorDialog, kClientBlocked);
        }
    }

    // The stored number is kept on the list form because it outlives this object:
    // proformaInProduction reads it next, and MainTableAfterPost reads it after the post. An empty
    // stored number becomes an empty string.
    void proformaAnterior() {
        list_.vNumeroProformaOld = row_.fieldByName("NUMERO_PROFORMA").oldValue().isNullOrEmpty()
                                       ? std::string()
                                       : row_.fieldByName("NUMERO_PROFORMA").oldValue().toString();
    }

    void proformaInProduction() {
        // An unchanged number is accepted without asking the detail form, so an order whose
        // proforma can no longer change is still open to other edits.
        if (!detail_ || text("NUMERO_PROFORMA") == list_.vNumeroProformaOld) return;
        if (detail_->permiteAlterarProforma()) return;
        // This does not go through refuse, because the previous number has to be put back between
        // the message and the abort. The user thus returns to a row that again shows its old
        // proforma.
        Show(Box::WarningDialog, kProformaProduction);
        set("NUMERO_PROFORMA", list_.vNumeroProformaOld.empty() ? Variant::null() : Variant(list_.vNumeroProformaOld));
        Abort();
    }

    void proformaRequired() {
        // The requirement is a setting of the detail form, so a post without that form is not held
        // to it.
        if (detail_ && detail_->obrigaInformarProforma && text("NUMERO_PROFORMA").empty())
            refuse(Box::ErrorDialog, kProformaRequired);
    }

    // The id is derived anew at each post from the number and the row's company; an empty number
    // clears it, so the two fields do not drift apart.
    void idProforma() {
        const std::string numero = text("NUMERO_PROFORMA");
        set("ID_PROFORMA", numero.empty() ? Variant::null()
                                          : FirstValue(IdProformaSql(), {{"NUMERO_PROFORMA", Variant(numero)},
                                                                         {"CODIGO_EMPRESA", empresa()}}));
    }

    void buyer() {
        // As in slaughterDestination, the switch belongs to the company of the list's filter, and
        // an empty setting counts as not required.
        const Variant buyerRequired = FirstValue(BuyerRequiredSql(), {{"codigo_empresa", list_.companyFilter()}});
        if (NumberOrZero(buyerRequired) == 1 && v("CODIGO_COMPRADOR").isNullOrEmpty())
            refuse(Box::WarningDialog, kBuyerRequired,
                   [this] { foundation::FocaControle(detail_->dbeComprador); });
    }
};

// ---- the list form's events ---------------------------------------------------------------

void TF_OrdemVendaExportacao::MainTableBeforePost(db::Dataset& DataSet) {
    // Products noted by an earlier post are dropped first. If a rule now refuses the row, no old
    // request is left for writeProformaProducts to carry out.
    pendingProformaProducts_.reset();
    OrderPostRules(*this, DataSet).run();
}

void TF_OrdemVendaExportacao::MainTableAfterPost(db::Dataset& DataSet) {
    foundation::TF_EntryGrid5::MainTableAfterPost(DataSet);
    const std::string numero = MainTable.fieldByName("NUMERO_PROFORMA").asString();
    // The previous number was noted by proformaAnterior during this same post. Removing the number
    // or leaving it as it was asks nothing; going from empty to "123", or from "123" to "456",
    // leads to the question.
    if (numero.empty() || numero == vNumeroProformaOld) return;
    if (ui::messageDlg(kProformaChanged, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes) {
        // The save under way stores the order with its previous proforma.
        MainTable.edit();
        MainTable.fieldByName("NUMERO_PROFORMA")
            .setValue(vNumeroProformaOld.empty() ? Variant::null() : Variant(vNumeroProformaOld));
        return;
    }
    // The values are copied here because the products are written later, once the order row itself
    // has been sent to the database.
    pendingProformaProducts_ = ProformaProducts{MainTable.fieldByName("CODIGO_EMPRESA").value(), vNumeroProformaOld,
                                                  numero, MainTable.fieldByName("ID_ORDEM_VENDA").value()};
    db::CustomConnection* database = MainTable.connection();
    if (database && database->inTransaction()) return;  // the save writes them with the order
    // A post outside a save: the order row is written now, then its items.
    MainTable.applyUpdates();
    // The order row leaves the cache before its products are written, so a later apply does not
    // send it a second time.
    MainTable.commitUpdates();
    writeProformaProducts();
}

void TF_OrdemVendaExportacao::writeProformaProducts() {
    // May be called after any save: without a confirmed change of proforma there is nothing to do.
    if (!pendingProformaProducts_) return;
    const ProformaProducts products = *pendingProformaProducts_;
    // The request is cleared before the statement runs, so one confirmed change is carried out at
    // most once, even if the statement fails.
    pendingProformaProducts_.reset();
    Q_InseriProdutosProforma.close();
    Q_InseriProdutosProforma.paramByName("CODIGO_EMPRESA").setValue(products.empresa);
    // An order that had no proforma passes Null as the old number instead of an empty text.
    Q_InseriProdutosProforma.paramByName("NUMERO_PROFORMA_OLD")
        .setValue(products.oldNumber.empty() ? Variant::null() : Variant(products.oldNumber));
    Q_InseriProdutosProforma.paramByName("NUMERO_PROFORMA").setValue(Variant(products.newNumber));
    Q_InseriProdutosProforma.paramByName("ID_ORDEM_VENDA").setValue(products.orderId);
    Q_InseriProdutosProforma.execSql();
}

}  // namespace quelm::export_order
