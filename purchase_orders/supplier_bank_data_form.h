#pragma once
// TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios ("Preferência de
// Pagamento e Dados Bancários"): a supplier's payment preference: bank
// deposit ("D"), bank slip ("B") or instant payment ("P"), the bank, agency
// and account with their check digits, and the instant-payment key with its
// kind. The caller opens Qr_FornecedorDadosBancario for the supplier, shows
// the form modally and releases it.
//
// The form has no main dataset: "&Novo" is hidden and "&Grava" checks what
// the chosen payment form needs and writes the supplier in one committed
// update of its own, every value bound; "&Sair" closes and discards the
// row's edits. A refusal shows its message, moves the focus to the field
// concerned and keeps the form open.
#include <string>

#include "foundation/xe/detail_grid_xe.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/label.h"
#include "platform/ui/radio.h"

namespace quelm::purchase_orders {

class TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios : public foundation::TCF_DetailGridXE {
public:
    explicit TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios(Component* AOwner);
    ~TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios() override;

    // One supplier (parameter CODIGO_FORNECEDOR) with NOME_FORNECEDOR (code,
    // three blanks, company name) and DESCRICAO_BANCO; on the newer connection.
    db::Query& Qr_FornecedorDadosBancario;
    data_controls::LinkedDataSource& Ds_FornecedorDadosBancario;

    ui::DBText& DBT_NomeFornecedor;
    ui::DBRadioGroup& DBRG_FormaLancamento;  // "Depósito" D, "Boleto Bancário" B, "PIX" P
    ui::DBEdit& DBE_Banco;                   // at most 3 characters; F3 searches
    ui::SpeedButton& SB_Banco;
    ui::DBText& DBText2;  // the bank's name
    ui::DBEdit& DBE_Agencia;
    ui::DBEdit& DBE_DigitoAgencia;
    ui::DBEdit& DBE_ContaCorrente;
    ui::DBEdit& DBE_DigitoConta;
    ui::DBRadioGroup& DBRG_TipoChavePix;  // "Telefone" 01, "E-mail" 02, "CPF/CNPJ" 03, "Chave Aleatória" 04
    ui::DBMemo& DBM_ChavePix;

    // ---- handlers --------------------------------------------------------------
    // The base's show, then the supplier row in editing.
    void FormShow(Component* Sender) override;
    // The controls follow the loaded row's payment form.
    void Qr_FornecedorDadosBancarioAfterScroll(db::Dataset& DataSet);
    // Applies and commits a posted row at once.
    void Qr_FornecedorDadosBancarioAfterPost(db::Dataset& DataSet);
    // The controls follow the chosen payment form.
    void DBRG_FormaLancamentoClick(Component* Sender);
    // The key is enabled exactly when a key kind is chosen.
    void DBRG_TipoChavePixClick(Component* Sender);
    // The key's maximum length follows the chosen kind.
    void DBRG_TipoChavePixPropertiesChange(Component* Sender);
    // Digits only for "Telefone" and "CPF/CNPJ"; "+55" put before a phone number.
    void DBM_ChavePixKeyPress(Component* Sender, char32_t& Key);
    // Refuses an e-mail key without "@" and a CPF/CNPJ key of neither 11 nor 14 characters.
    void DBM_ChavePixExit(Component* Sender);
    void SB_BancoClick(Component* Sender);
    // Fills the bank's name; an unknown code is refused.
    void DBE_BancoExit(Component* Sender);
    // Validates what the payment form needs, writes the supplier, closes.
    void B_GravaClick(Component* Sender) override;

private:
    void build();
    // The controls by payment form.
    void aplicaFormaLancamento(const std::string& forma);
    void validaDados();
    void gravaFornecedor();
};

// The bank data form that exists (nullptr when none).
extern TF_OrdemCompraDiretaDetalhePagamentoDadosBancarios* F_OrdemCompraDiretaDetalhePagamentoDadosBancarios;

}  // namespace quelm::purchase_orders
