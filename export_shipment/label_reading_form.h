#pragma once
// TF_OrdemVendaLeituraEtiquetas ("Leitura de Etiquetas paraTransferência
// entre Ordens de Venda"): the user scans box and pallet labels with the
// workstation's serial barcode reader (or types them with "Manual"); each
// valid label moves its box, or its whole pallet, from OrdemVendaOrigem to
// OrdemVendaDestino at once. Every refusal is shown in the label message
// form (TF_ImpressaoEtiquetasMensagem), which closes by itself after 3000 ms
// when the company's mensagem_automatica is 1.
//
// The transfer form creates it as an application form, sets the two orders
// and lblProduto, shows it modally and releases it; the product to check
// against is the transfer form's edtProduto.
//
// The reader is the device of the module configuration ([serial] device),
// with the line settings of this workstation's row in
// QUELM_PCP.PARAMETRO_BALANCA; its port name is shown and kept but never
// opened as a path. One code is handled at a time: a code that arrives while
// another is being handled (its message or confirmation open) is dropped. A
// pallet moves labels and pallet in one transaction; a box moves only its
// rows of the origin order that no order-lot item holds.
#include <optional>
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/serial/com_data_packet.h"
#include "platform/serial/com_port.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"

namespace quelm::export_shipment {

inline constexpr const char* kPortaLeitorNaoConfigurada =
    "É necessário configurar a porta do Leitor\rnos \"Parâmetros de Produção\"!";
inline constexpr const char* kCodigoNaoParametrizado = "Código de Barras não parametrizado!";
inline constexpr const char* kEtiquetaNaoLocalizada = "Etiqueta não localizada!";
inline constexpr const char* kProdutoNaoPertenceCaixa = "O Produto informado não pertence a caixa lida!";
inline constexpr const char* kPalletDaCaixaNaoLocalizado = "Esta caixa pertence a um Pallet não localizado!";
inline constexpr const char* kPalletNaoPertenceOrigem = "Este Pallet não pertence a Ordem de Venda Origem !";
inline constexpr const char* kCaixaSemOrdem = "Esta caixa não pertence a nenhuma Ordem de Venda !";
inline constexpr const char* kCaixaNaoPertenceOrigem = "Esta caixa não pertence a Ordem de Venda Origem !";
inline constexpr const char* kCaixaExpedida = "Esta caixa está expedida no sistema !";
inline constexpr const char* kCaixaCancelada = "Esta caixa está cancelada no sistema !";
inline constexpr const char* kPalletNaoEncontrado = "Pallet não encontrado !";
inline constexpr const char* kProdutoNaoPertencePallet = "O Produto informado não pertence ao Pallet Lido!";
inline constexpr const char* kPalletEncerrado = "Pallet encerrado! ";
inline constexpr const char* kErroTransferenciaCaixa = "Erro na transferência da caixa para a nova ordem de venda !";
inline constexpr const char* kErroTransferenciaPallet = "Erro na transferência do pallet para a nova ordem de venda !";
inline constexpr const char* kTotalCaixas = "Total de Caixas transferidas: ";

class TF_OrdemVendaLeituraEtiquetas : public foundation::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaLeituraEtiquetas(Component* owner = nullptr,
                                           std::string name = "F_OrdemVendaLeituraEtiquetas");
    ~TF_OrdemVendaLeituraEtiquetas() override;

    ui::Label& lblOrigem;   // "< Nenhuma >" until shown: id-description of the origin order
    ui::Label& lblDestino;  // the same for the destination order
    ui::Label& lblProduto;  // set by the opener: product code-description
    ui::Label& Label4;      // "Total de Caixas transferidas: " + count
    ui::Label& Label5;      // "Código "
    ui::Edit& EdtCodBar;    // typed codes; enabled with "Manual"
    ui::CheckBox& checkManual;         // "Manual"
    ui::SpeedButton& B_Configurar;     // "&Configurar"
    serial::ComPort& ComPortLeitor;
    serial::ComDataPacket& ComDataPacketLeitor;  // no start string, stop string CR LF
    ui::Timer& Timer2;                 // 3000 ms, disabled: closes a refusal by itself

    db::Query& Q_ParametroLeitor;
    db::Query& Q_Parametros;
    db::Query& Q_ParametroCodigoBarras;
    db::Query& Q_LoteEntrada;
    db::Query& Q_BuscaPallet;

    double OrdemVendaOrigem = 0;
    double OrdemVendaDestino = 0;

    // The record editor's creation; both orders 0.
    void FormCreate(Component* Sender) override;
    // The record editor's show; the workstation's reader settings and the
    // company's parameters; the total at 0; the message form; the port; the
    // two orders' labels.
    void FormShow(Component* Sender) override;
    // One code from the reader or typed (see the header comment).
    virtual void ComDataPacketLeitorPacket(Component* Sender, const std::string& Str);
    // The trimmed typed code, when not blank, goes as a packet; the edit is
    // emptied and focused again.
    virtual void EdtCodBarExit(Component* Sender);
    // Enter runs the exit handler.
    virtual void EdtCodBarKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    virtual void checkManualClick(Component* Sender);
    // Closes the port, shows its setup dialog, opens it again, clears its buffers.
    virtual void B_ConfigurarClick(Component* Sender);
    // Presses the message form's OK and disables itself.
    virtual void Timer2Timer(Component* Sender);
    // Adds boxes to the total shown in Label4 (mask "0,").
    virtual void AcumulaCaixas(int Caixas);

    int totalCaixas() const { return tot_caixas; }

private:
    void AbreParametroCodigoBarras(int campoChave, const std::string& colunaRelacionada);
    void ConfiguraLeitor();
    void LimpaBufferLeitor();
    void LeCaixa();
    void LePallet();
    void TransfereCaixa();
    void TransferePallet();
    // Shows text in the message form with only "&OK" (in Label1 when
    // inLabel, else in Panel1), closing by itself when the company wants it.
    void MostraMensagem(const std::string& text, bool inLabel = false);
    // The transfer form's product code, as a number (nullopt when it is not one).
    std::optional<double> produtoInformado() const;
    std::string ordemDescrita(double idOrdemVenda);

    std::string DadosEntrada;
    std::string numero_caixa;
    std::string numero_pallet;
    int tot_caixas = 0;
    bool lendo_ = false;  // a code is being handled

    db::Query& parametroNumeroEtiqueta_;
    db::Query& ordemVenda_;
    db::Query& transfereCaixa_;
    db::Query& transferePalletEtiquetas_;
    db::Query& transferePallet_;
};

// The live instance while the transfer form shows it.
extern TF_OrdemVendaLeituraEtiquetas* F_OrdemVendaLeituraEtiquetas;

}  // namespace quelm::export_shipment
