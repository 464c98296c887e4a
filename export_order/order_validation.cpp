// The rules of a post of the current order (MainTableBeforePost of the list
// form), run as one table in their order, and what follows a completed post
// (MainTableAfterPost: the proforma's products).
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

std::string MercadoDestinoComEtiquetasMessage(long long etiquetas) {
    return "Alteração do \"Mercado Destino\" não é permitida pois já existem " + std::to_string(etiquetas) +
           " etiquetas produzidas!";
}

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

namespace {

// How a refusal is shown.
enum class Box {
    WarningDialog,       // dialog style, warning
    InformationDialog,   // dialog style, information
    ErrorDialog,         // dialog style, error
    WarningAdvertencia,  // message box ".:: Advertência ::.", warning icon
    WarningNoCaption,    // system message box without caption, warning icon
    ErrorOrdemVenda,     // message box "Ordem Venda de Exportação", error icon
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
        case Box::WarningAdvertencia:
            ui::messageBox(text, foundation::kWarningCaption, ui::MessageKind::Warning);
            break;
        case Box::WarningNoCaption:
            ui::messageBox(text, "", ui::MessageKind::Warning);
            break;
        case Box::ErrorOrdemVenda:
            ui::messageBox(text, kCaptionOrdemVenda, ui::MessageKind::Error);
            break;
    }
}

// An empty number counts as 0.
double NumeroOuZero(const Variant& value) { return value.isNullOrEmpty() ? 0 : value.toDouble(); }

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
    OrderPostRules(TF_OrdemVendaExportacao& list, db::Dataset& row)
        : list_(list), detail_(list.F_OrdemVendaExportacaoDetalhe), row_(row) {}

    void run() {
        for (const Rule& rule : rules()) (this->*rule.check)();
    }

private:
    struct Rule {
        int step;
        void (OrderPostRules::*check)();
    };

    static const std::vector<Rule>& rules() {
        static const std::vector<Rule> table{
            {1, &OrderPostRules::descricao},
            {2, &OrderPostRules::incoterms},
            {3, &OrderPostRules::descricaoTipoConsignatario},
            {4, &OrderPostRules::descricaoTipoComissao},
            {5, &OrderPostRules::pais},
            {6, &OrderPostRules::idPais},
            {7, &OrderPostRules::idFormaPagamento},
            {8, &OrderPostRules::idIncoterms},
            {9, &OrderPostRules::contratoPreferencia},
            {10, &OrderPostRules::importadorComInvoice},
            {11, &OrderPostRules::producao},
            {12, &OrderPostRules::agenteComTipoComissao},
            {13, &OrderPostRules::mercadoDestinoComEtiquetas},
            {14, &OrderPostRules::destinoAbate},
            {15, &OrderPostRules::shipments},
            {17, &OrderPostRules::partes},
            {23, &OrderPostRules::proformaAnterior},
            {24, &OrderPostRules::proformaEmProducao},
            {25, &OrderPostRules::proformaObrigatoria},
            {26, &OrderPostRules::idProforma},
            {27, &OrderPostRules::comprador},
        };
        return table;
    }

    TF_OrdemVendaExportacao& list_;
    TF_OrdemVendaExportacaoDetalhe* detail_;
    db::Dataset& row_;

    Variant v(const char* field) const { return row_.fieldByName(field).value(); }
    std::string text(const char* field) const { return row_.fieldByName(field).asString(); }
    void set(const char* field, const Variant& value) { row_.fieldByName(field).setValue(value); }
    Variant empresa() const { return v("CODIGO_EMPRESA"); }

    [[noreturn]] void refuse(Box box, const std::string& message, const std::function<void()>& focus = {}) {
        Show(box, message);
        if (focus && detail_) focus();
        Abort();
    }
    // A page of the detail form made active, its change handler run.
    void mostraPagina(ui::TabSheet& page) {
        detail_->PageControl1.setActivePage(&page);
        detail_->PageControl1Change(&detail_->PageControl1);
    }

    // ---- the rules ----------------------------------------------------------------------

    void descricao() {
        if (v("DESCRICAO").isNullOrEmpty())
            refuse(Box::WarningDialog, kDescricaoObrigatoria, [this] { foundation::FocaControle(detail_->DBEdit1); });
    }

    void incoterms() {
        // A new row has not read the company's switch yet: the company's
        // parameter stands for it.
        Variant integracao = v("UTILIZA_INTEGRACAO_ZOZU");
        if (integracao.isNullOrEmpty())
            integracao = FirstValue(ParametroEmpresaSql("UTILIZA_INTEGRACAO_ZOZU"), {{"codigo_empresa", empresa()}});
        if (NumeroOuZero(integracao) == 1 && v("CODIGO_INCOTERMS").isNullOrEmpty())
            refuse(Box::WarningDialog, kIncotermsObrigatorio, [this] { foundation::FocaControle(detail_->DBEdit8); });
    }

    void descricaoTipoConsignatario() {
        set("DESCRICAO_TIPO_CONSIGNATARIO", text("TIPO_CONSIGNATARIO").rfind("N", 0) == 0 ? "Nominal" : "Ao Portador");
    }

    void descricaoTipoComissao() {
        static const std::pair<char, const char*> kTipos[] = {{'D', "Deduzido da Fatura"},
                                                              {'G', "Conta Gráfica"},
                                                              {'P', "Pago em Território Nacional"},
                                                              {'R', "Remeter"},
                                                              {'S', "Sem Comissão"}};
        const std::string tipo = text("TIPO_COMISSAO");
        if (tipo.empty()) return;
        for (const auto& [letra, descricao] : kTipos)
            if (tipo.front() == letra) set("DESCRICAO_TIPO_COMISSAO", descricao);
    }

    void pais() {
        if (!v("CODIGO_PAIS").isNullOrEmpty()) return;
        refuse(Box::WarningDialog, kPaisObrigatorio, [this] {
            mostraPagina(detail_->TabDados);
            foundation::FocaControle(detail_->DBEdit6);
        });
    }

    void idPais() {
        set("PAIS_DESTINO", foundation::BuscaValor("quelm_fis.pais", "id_pais", "codigo_pais", "", v("CODIGO_PAIS")));
    }

    void idFormaPagamento() {
        set("ID_FORMA_PAGAMENTO_EXPORTACAO",
            foundation::BuscaValor("quelm_ven.forma_pagamento_exportacao", "id_forma_pagamento_exportacao",
                                   "codigo_forma_pagamento", "", Variant(text("CODIGO_FORMA_PAGAMENTO"))));
    }

    void idIncoterms() {
        set("ID_INCOTERMS", foundation::BuscaValor("quelm_ven.incoterms", "id_incoterms", "codigo_incoterms", "",
                                                   Variant(text("CODIGO_INCOTERMS"))));
    }

    void contratoPreferencia() {
        const std::string numero = text("NUMERO_CONTRATO_PREFERENCIA");
        if (Trim(numero).empty()) {
            set("ID_CONTRATO_CAMBIO_PREFERENCIA", Variant::null());
            return;
        }
        const Variant banco = v("CODIGO_BANCO_PREFERENCIA");
        auto contratos =
            OpenQuery(ContratoPreferenciaSql(),
                      {{"numero_contrato", Variant(numero)}, {"codigo_empresa", empresa()}, {"codigo_banco", banco}});
        set("ID_CONTRATO_CAMBIO_PREFERENCIA",
            contratos->isEmpty() ? Variant::null() : contratos->fieldByName("ID_CONTRATO_CAMBIO").value());
        if (contratos->isEmpty())
            refuse(Box::ErrorDialog, banco.isNullOrEmpty() ? kContratoInexistente : kContratoInexistenteBanco);
    }

    void importadorComInvoice() {
        if (!detail_ || !v("CODIGO_CLIENTE").isNullOrEmpty()) return;
        if (!detail_->Q_Invoice.active() || detail_->Q_Invoice.isEmpty()) return;
        refuse(Box::InformationDialog, kImportadorComInvoice, [this] {
            mostraPagina(detail_->TabDados);
            if (detail_->DBEdit4.enabled()) foundation::FocaControle(detail_->DBEdit4);
        });
    }

    void producao() {
        if (!detail_ || !detail_->TabLinhaProducao.tabVisible()) return;
        const Variant ordem = v("ID_ORDEM_VENDA");
        if (NumeroOuZero(FirstValue(EmpresasProducaoSql(), {{"ID_ORDEM_VENDA", ordem}})) == 0)
            refuse(Box::WarningDialog, kEmpresaProducaoObrigatoria,
                   [this] { mostraPagina(detail_->TabLinhaProducao); });
        list_.Q_AtualizaDistribuicao.close();
        list_.Q_AtualizaDistribuicao.paramByName("ID_ORDEM_VENDA").setValue(ordem);
        list_.Q_AtualizaDistribuicao.execSql();
        db::Query& verifica = list_.Q_VerificaDistribuicao;
        verifica.close();
        verifica.paramByName("ID_ORDEM_VENDA").setValue(ordem);
        verifica.open();
        const Variant itens = verifica.fieldByName("QTD_ITEM").value();
        const Variant distribuido = verifica.fieldByName("QTD_DISTRIBUIDA").value();
        verifica.close();
        if (!itens.isNullOrEmpty() && !distribuido.isNullOrEmpty() && itens.toDouble() - distribuido.toDouble() != 0)
            Show(Box::InformationDialog, kAjustarDistribuicao);
    }

    void agenteComTipoComissao() {
        if (!detail_ || v("CODIGO_AGENTE").isNullOrEmpty() || text("TIPO_COMISSAO") == "S") return;
        if (!detail_->AgentePossuiTipoComissao(v("CODIGO_AGENTE").toDouble()))
            refuse(Box::WarningAdvertencia, AgenteSemTipoComissaoMessage());
    }

    void mercadoDestinoComEtiquetas() {
        const bool editado =
            row_.state() == db::DatasetState::Edit && row_.updateStatus() != db::UpdateStatus::Inserted;
        if (!editado) return;
        db::Field& destino = row_.fieldByName("ID_DESTINO_ABATE");
        db::Field& pais = row_.fieldByName("PAIS_DESTINO");
        if (!Differs(destino.value(), destino.oldValue()) && !Differs(pais.value(), pais.oldValue())) return;
        const Variant ordem = row_.fieldByName("ID_ORDEM_VENDA").oldValue();
        const long long etiquetas = static_cast<long long>(
            NumeroOuZero(FirstValue(EtiquetasProduzidasSql(), {{"ID_ORDEM_VENDA", Variant(NumeroOuZero(ordem))}})));
        if (etiquetas > 0) refuse(Box::WarningAdvertencia, MercadoDestinoComEtiquetasMessage(etiquetas));
    }

    void destinoAbate() {
        const Variant habilitado = FirstValue(HabilitadoUeSql(), {{"CODIGO_EMPRESA", list_.empresaFiltro()}});
        if (NumeroOuZero(habilitado) == 1 && v("ID_DESTINO_ABATE").isNullOrEmpty())
            refuse(Box::WarningNoCaption, kDestinoAbateObrigatorio,
                   [this] { foundation::FocaControle(detail_->dbedtDestinoAbate); });
    }

    void shipments() {
        const Variant inicio = v("SHIP_ANO_INICIO"), fim = v("SHIP_ANO_FINAL");
        if (inicio.isNullOrEmpty() && fim.isNullOrEmpty()) return;
        const double anoInicio = NumeroOuZero(inicio), anoFim = NumeroOuZero(fim);
        if (anoFim < anoInicio) refuse(Box::ErrorOrdemVenda, kAnoShipments);
        if (anoFim == anoInicio && NumeroOuZero(v("SHIP_SEMANA_FINAL")) < NumeroOuZero(v("SHIP_SEMANA_INICIO")))
            refuse(Box::ErrorOrdemVenda, kSemanaShipments);
    }

    // Steps 17 to 22: each party given must be registered with an active
    // entity; the importer must not be blocked either.
    void partes() {
        for (const OrderParty& party : OrderParties()) {
            const Variant code = v(party.field.c_str());
            if (!Informado(code)) continue;
            auto registro =
                OpenQuery("SELECT id_entidade FROM " + party.table + " WHERE " + party.keyColumn + " = :codigo",
                          {{"codigo", code}});
            if (registro->isEmpty())
                refuse(Box::ErrorDialog, PartyNotRegisteredMessage(party, text(party.field.c_str())));
            const Variant entidade = registro->field(0).value();
            if (entidade.isNullOrEmpty()) refuse(Box::ErrorDialog, PartyWithoutEntityMessage(party));
            if (foundation::EntidadeAtiva(entidade.toDouble()) != 1) refuse(Box::ErrorDialog, party.inactiveMessage);
            if (party.field == "CODIGO_CLIENTE" &&
                FirstValue(UltimoBloqueioClienteSql(), {{"CODIGO_CLIENTE", code}}).toString() == "B")
                refuse(Box::ErrorDialog, kClienteBloqueado);
        }
    }

    void proformaAnterior() {
        list_.vNumeroProformaOld = row_.fieldByName("NUMERO_PROFORMA").oldValue().isNullOrEmpty()
                                       ? std::string()
                                       : row_.fieldByName("NUMERO_PROFORMA").oldValue().toString();
    }

    void proformaEmProducao() {
        if (!detail_ || text("NUMERO_PROFORMA") == list_.vNumeroProformaOld) return;
        if (detail_->permiteAlterarProforma()) return;
        Show(Box::WarningDialog, kProformaProducao);
        set("NUMERO_PROFORMA", list_.vNumeroProformaOld.empty() ? Variant::null() : Variant(list_.vNumeroProformaOld));
        Abort();
    }

    void proformaObrigatoria() {
        if (detail_ && detail_->obrigaInformarProforma && text("NUMERO_PROFORMA").empty())
            refuse(Box::ErrorDialog, kProformaObrigatoria);
    }

    void idProforma() {
        const std::string numero = text("NUMERO_PROFORMA");
        set("ID_PROFORMA", numero.empty() ? Variant::null()
                                          : FirstValue(IdProformaSql(), {{"NUMERO_PROFORMA", Variant(numero)},
                                                                         {"CODIGO_EMPRESA", empresa()}}));
    }

    void comprador() {
        const Variant obriga = FirstValue(ObrigaCompradorSql(), {{"codigo_empresa", list_.empresaFiltro()}});
        if (NumeroOuZero(obriga) == 1 && v("CODIGO_COMPRADOR").isNullOrEmpty())
            refuse(Box::WarningDialog, kCompradorObrigatorio,
                   [this] { foundation::FocaControle(detail_->dbeComprador); });
    }
};

// ---- the list form's events ---------------------------------------------------------------

void TF_OrdemVendaExportacao::MainTableBeforePost(db::Dataset& DataSet) {
    produtosProformaPendentes_.reset();
    OrderPostRules(*this, DataSet).run();
}

void TF_OrdemVendaExportacao::MainTableAfterPost(db::Dataset& DataSet) {
    foundation::TF_EntryGrid5::MainTableAfterPost(DataSet);
    const std::string numero = MainTable.fieldByName("NUMERO_PROFORMA").asString();
    if (numero.empty() || numero == vNumeroProformaOld) return;
    if (ui::messageDlg(kProformaAlterada, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes) {
        // The save under way stores the order with its previous proforma.
        MainTable.edit();
        MainTable.fieldByName("NUMERO_PROFORMA")
            .setValue(vNumeroProformaOld.empty() ? Variant::null() : Variant(vNumeroProformaOld));
        return;
    }
    produtosProformaPendentes_ = ProdutosProforma{MainTable.fieldByName("CODIGO_EMPRESA").value(), vNumeroProformaOld,
                                                  numero, MainTable.fieldByName("ID_ORDEM_VENDA").value()};
    db::CustomConnection* database = MainTable.connection();
    if (database && database->inTransaction()) return;  // the save writes them with the order
    // A post outside a save: the order row is written now, then its items.
    MainTable.applyUpdates();
    MainTable.commitUpdates();
    GravaProdutosProforma();
}

void TF_OrdemVendaExportacao::GravaProdutosProforma() {
    if (!produtosProformaPendentes_) return;
    const ProdutosProforma produtos = *produtosProformaPendentes_;
    produtosProformaPendentes_.reset();
    Q_InseriProdutosProforma.close();
    Q_InseriProdutosProforma.paramByName("CODIGO_EMPRESA").setValue(produtos.empresa);
    Q_InseriProdutosProforma.paramByName("NUMERO_PROFORMA_OLD")
        .setValue(produtos.numeroAntigo.empty() ? Variant::null() : Variant(produtos.numeroAntigo));
    Q_InseriProdutosProforma.paramByName("NUMERO_PROFORMA").setValue(Variant(produtos.numeroNovo));
    Q_InseriProdutosProforma.paramByName("ID_ORDEM_VENDA").setValue(produtos.ordem);
    Q_InseriProdutosProforma.execSql();
}

}  // namespace quelm::export_order
