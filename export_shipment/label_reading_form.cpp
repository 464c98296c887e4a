// TF_OrdemVendaLeituraEtiquetas: label reading by serial barcode reader.
#include "export_shipment/label_reading_form.h"

#include <cctype>

#include "export_shipment/label_message_form.h"
#include "export_shipment/label_transfer_form.h"
#include "export_shipment/reader_port_settings.h"
#include "foundation/global_routines.h"
#include "foundation/workstation.h"
#include "platform/core/application.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/serial/setup_dialog.h"
#include "platform/settings/module_config.h"
#include "platform/ui/color.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

// Set by the constructor and cleared by the destructor, in the same way as
// F_ImpressaoEtiquetasMensagem.
TF_OrdemVendaLeituraEtiquetas* F_OrdemVendaLeituraEtiquetas = nullptr;

namespace {

// The reader's port settings for one workstation and company. FormShow binds the station name in
// upper case, so the stored name must be in upper case to match.
const char* const kParametroLeitorSql =
    "SELECT /*PRG #7842*/ estacao, codigo_empresa, porta_leitor, bits_segundos_leitor, bits_dados_leitor,\n"
    "       Bits_Parada_leitor, Paridade_leitor, Controle_Fluxo_leitor\n"
    "  FROM QUELM_PCP.PARAMETRO_BALANCA\n"
    " WHERE estacao = :estacao\n"
    "   AND codigo_empresa = :codigo_empresa";

// Opened in FormShow and left open, because MostraMensagem reads MENSAGEM_AUTOMATICA from it for
// each message.
const char* const kParametrosSql =
    "SELECT /*PRG# 6312*/ codigo_empresa, mensagem_automatica, imp_etiqueta_montagem_pallet\n"
    "  FROM QUELM_PCP.PARAMETROS\n"
    " WHERE codigo_empresa = :codigo_empresa";

// Tells where a field sits inside a barcode; campo_chave is bound with the code's length. Oracle's
// decode treats two nulls as equal, so without a column name the filter compares the column with
// itself and returns each field defined for that length.
const char* const kParametroCodigoBarrasSql =
    "SELECT p.campo_chave, i.coluna_relacionada, i.qtd_digitos, i.posicao\n"
    "  FROM QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS i, QUELM_PCP.PARAMETRO_CODIGO_BARRAS p\n"
    " WHERE i.id_parametro_codigo_barras = p.id_parametro_codigo_barras\n"
    "   AND p.campo_chave = :campo_chave\n"
    "   AND i.coluna_relacionada = decode(:coluna_relacionada, '', i.coluna_relacionada, :coluna_relacionada)";

// A box already held by an order-lot item is filtered out and so reported as not found. The
// product code is padded to eight digits, 1234 becoming "00001234"; the trim removes the blank
// that to_char keeps for the sign.
const char* const kLoteEntradaSql =
    "SELECT l.numero_caixa, l.data_producao, trim(to_char(p.codigo_produto, '00000000')) cod_produto,\n"
    "       p.descricao, p.sequencial_produto, l.id_lote_entrada, l.id_pallet, l.id_ordem_venda,\n"
    "       nvl(l.cancelado, 0) cancelado, l.liberado, l.id_item_pedido_lote, l.expedido\n"
    "  FROM QUELM_PCP.LOTE_ENTRADA l, QUELM_VEN.PRODUTO p, QUELM_PCP.TABELA_PCP t\n"
    " WHERE l.sequencial_produto = p.sequencial_produto\n"
    "   AND l.id_tabela_pcp = t.id_tabela_pcp\n"
    "   AND l.numero_caixa = :numero_caixa\n"
    "   AND l.id_item_pedido_lote IS NULL\n"
    " ORDER BY l.id_item_pedido_lote DESC";

// Boxes are counted only for pallets of type 'N'; other types get 0. The outer joins keep a pallet
// that has no product or client, while one with a warehouse address is left out and so counts as
// not found. With a minimum of 40, 35 boxes and no client, restante is 5; with a client it is 0.
const char* const kBuscaPalletSql =
    "SELECT /*PRG# 6312*/ p.id_pallet,\n"
    "       decode(p.tipo, 'N', (SELECT count(*) FROM QUELM_PCP.LOTE_ENTRADA le WHERE le.id_pallet = p.id_pallet), 0)\n"
    "         quantidade_caixas,\n"
    "       decode(p.tipo, 'N', nvl(pr.quantidade_caixa_pallet, 0), 0) quantidade_minima,\n"
    "       p.sequencial_produto, trim(pr.codigo_produto) codigo_produto, p.codigo_cliente, p.id_ordem_venda,\n"
    "       p.situacao, p.id_camara, p.tipo tipo_pallet,\n"
    "       decode(c.codigo_cliente, NULL,\n"
    "              decode(p.tipo, 'N', nvl(pr.quantidade_caixa_pallet, 0), 0) -\n"
    "              decode(p.tipo, 'N', (SELECT count(*) FROM QUELM_PCP.LOTE_ENTRADA le WHERE le.id_pallet = p.id_pallet), 0),\n"
    "              0) restante\n"
    "  FROM QUELM_PCP.PALLET p, QUELM_VEN.PRODUTO pr, QUELM_FIN.CLIENTE c\n"
    " WHERE p.sequencial_produto = pr.sequencial_produto(+)\n"
    "   AND p.codigo_cliente = c.codigo_cliente(+)\n"
    "   AND p.id_pallet = :id_pallet\n"
    "   AND p.id_endereco_almoxarifado IS NULL";

const char* const kParametroNumeroEtiquetaSql =
    "SELECT imprime_empresa FROM QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA WHERE codigo_empresa = :codigo_empresa";

const char* const kOrdemVendaSql = "SELECT descricao FROM QUELM_VEN.ORDEM_VENDA WHERE id_ordem_venda = :id_ordem_venda";

// Only the box's rows of the origin order that no order-lot item holds:
// those are the rows the checks looked at.
const char* const kTransfereCaixaSql =
    "UPDATE QUELM_PCP.LOTE_ENTRADA SET id_ordem_venda = :id_ordem_venda\n"
    " WHERE numero_caixa = :numero_caixa\n"
    "   AND id_ordem_venda = :id_ordem_venda_origem\n"
    "   AND id_item_pedido_lote IS NULL";

// Takes the same two parameters as the pallet statement below, so TransferePallet can bind and run
// both in one loop.
const char* const kTransferePalletEtiquetasSql =
    "UPDATE QUELM_PCP.LOTE_ENTRADA SET id_ordem_venda = :id_ordem_venda WHERE id_pallet = :numero_pallet";

const char* const kTransferePalletSql =
    "UPDATE QUELM_PCP.PALLET SET id_ordem_venda = :id_ordem_venda WHERE id_pallet = :numero_pallet";

db::Query& MakeQuery(ui::Form& form, const char* name, const char* sql) {
    auto& query = form.make<db::Query>(name);
    query.setDatabaseName("Data_Base");
    query.sql().setText(sql);
    return query;
}

ui::Label& MakeLabel(ui::Form& form, const char* name, const char* caption, int left, int top) {
    auto& label = ui::create<ui::Label>(form, &form, name);
    label.setCaption(caption);
    label.setLeft(left);
    label.setTop(top);
    return label;
}

// A text that is a whole number of decimal digits, as a number.
std::optional<double> Digits(const std::string& text) {
    // The loop would let an empty text through, and std::stod would then throw. Signs, blanks and
    // decimal points are refused as well.
    if (text.empty()) return std::nullopt;
    // The characters are read as unsigned because isdigit is undefined for the negative values a
    // plain char can hold.
    for (unsigned char c : text)
        if (!std::isdigit(c)) return std::nullopt;
    return std::stod(text);
}

// A code number as typed or stored ("00001234", "1234"), or nullopt.
std::optional<double> CodeNumber(const std::string& text) { return Digits(Trim(text)); }

}  // namespace

// Only creates and wires the controls; no query or port is opened before FormShow. The code field
// starts disabled, in step with the unticked "Manual" box.
TF_OrdemVendaLeituraEtiquetas::TF_OrdemVendaLeituraEtiquetas(Component* owner, std::string name)
    : foundation::TF_DetailGrid5(owner, std::move(name)),
      lblOrigem(MakeLabel(*this, "lblOrigem", "< Nenhuma >", 80, 60)),
      lblDestino(MakeLabel(*this, "lblDestino", "< Nenhuma >", 80, 85)),
      lblProduto(MakeLabel(*this, "lblProduto", "", 80, 110)),
      Label4(MakeLabel(*this, "Label4", kTotalCaixas, 16, 190)),
      Label5(MakeLabel(*this, "Label5", "Código ", 16, 150)),
      EdtCodBar(ui::create<ui::Edit>(*this, this, "EdtCodBar")),
      checkManual(ui::create<ui::CheckBox>(*this, this, "checkManual")),
      B_Configurar(foundation::MakeToolButton(*this, ToolBar1, "B_Configurar", "&Configurar", "")),
      ComPortLeitor(make<serial::ComPort>("ComPortLeitor")),
      ComDataPacketLeitor(make<serial::ComDataPacket>("ComDataPacketLeitor")),
      Timer2(make<ui::Timer>("Timer2")),
      Q_ParametroLeitor(MakeQuery(*this, "Q_ParametroLeitor", kParametroLeitorSql)),
      Q_Parametros(MakeQuery(*this, "Q_Parametros", kParametrosSql)),
      Q_ParametroCodigoBarras(MakeQuery(*this, "Q_ParametroCodigoBarras", kParametroCodigoBarrasSql)),
      Q_LoteEntrada(MakeQuery(*this, "Q_LoteEntrada", kLoteEntradaSql)),
      Q_BuscaPallet(MakeQuery(*this, "Q_BuscaPallet", kBuscaPalletSql)),
      parametroNumeroEtiqueta_(MakeQuery(*this, "parametroNumeroEtiqueta", kParametroNumeroEtiquetaSql)),
      ordemVenda_(MakeQuery(*this, "ordemVenda", kOrdemVendaSql)),
      transfereCaixa_(MakeQuery(*this, "transfereCaixa", kTransfereCaixaSql)),
      transferePalletEtiquetas_(MakeQuery(*this, "transferePalletEtiquetas", kTransferePalletEtiquetasSql)),
      transferePallet_(MakeQuery(*this, "transferePallet", kTransferePalletSql)) {
    setCaption("Leitura de Etiquetas paraTransferência entre Ordens de Venda");
    B_Novo.setVisible(false);
    B_Grava.setVisible(false);
    EdtCodBar.setLeft(80);
    EdtCodBar.setTop(150);
    EdtCodBar.setEnabled(false);
    EdtCodBar.setColor(ui::Color::BtnFace);
    checkManual.setCaption("Manual");
    checkManual.setLeft(300);
    checkManual.setTop(150);
    ComDataPacketLeitor.setComPort(&ComPortLeitor);
    ComDataPacketLeitor.setStartString({});
    // A packet ends at CR LF, so the reader must send that pair after each code.
    ComDataPacketLeitor.setStopString("\r\n");
    Timer2.setInterval(3000);
    // Off until MostraMensagem starts it; it then closes an open message after three seconds.
    Timer2.setEnabled(false);

    ComDataPacketLeitor.onPacket = [this](Component* sender, const std::string& text) {
        ComDataPacketLeitorPacket(sender, text);
    };
    EdtCodBar.onExit = [this](Component* sender) { EdtCodBarExit(sender); };
    EdtCodBar.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        EdtCodBarKeyDown(sender, key, shift);
    };
    checkManual.onClick = [this](Component* sender) { checkManualClick(sender); };
    B_Configurar.onClick = [this](Component* sender) { B_ConfigurarClick(sender); };
    Timer2.onTimer = [this](Component* sender) { Timer2Timer(sender); };
    F_OrdemVendaLeituraEtiquetas = this;
}

TF_OrdemVendaLeituraEtiquetas::~TF_OrdemVendaLeituraEtiquetas() {
    // Closed first, because the packet handler holds this form and must not be called while it is
    // being destroyed.
    ComPortLeitor.close();
    if (F_OrdemVendaLeituraEtiquetas == this) F_OrdemVendaLeituraEtiquetas = nullptr;
}

// Both order numbers start at 0, so the caller must set them after creation and before showing;
// FormShow puts them in the captions and the checks compare against OrdemVendaOrigem.
void TF_OrdemVendaLeituraEtiquetas::FormCreate(Component* Sender) {
    foundation::TF_DetailGrid5::FormCreate(Sender);
    OrdemVendaOrigem = 0;
    OrdemVendaDestino = 0;
}

// Both parameter queries must be open before ConfiguraLeitor runs: it reads the port row from one
// and may show a message, which reads the other. The box total starts again at each showing.
void TF_OrdemVendaLeituraEtiquetas::FormShow(Component* Sender) {
    foundation::TF_DetailGrid5::FormShow(Sender);
    const Variant empresa = foundation::GetEmpresa();
    Q_ParametroLeitor.close();
    Q_ParametroLeitor.paramByName("estacao").setValue(Variant(UpperCase(foundation::GetNomeEstacao())));
    Q_ParametroLeitor.paramByName("codigo_empresa").setValue(empresa);
    Q_ParametroLeitor.open();
    Q_Parametros.close();
    Q_Parametros.paramByName("codigo_empresa").setValue(empresa);
    Q_Parametros.open();
    tot_caixas = 0;
    if (!F_ImpressaoEtiquetasMensagem) ui::createForm<TF_ImpressaoEtiquetasMensagem>(application());
    ConfiguraLeitor();
    lblDestino.setCaption(ordemDescrita(OrdemVendaDestino));
    lblOrigem.setCaption(ordemDescrita(OrdemVendaOrigem));
}

// Gives the order number and its description joined by a hyphen, such as "1520-Carga" for order
// 1520. The query is closed again at once, so the two calls in FormShow do not disturb each other.
std::string TF_OrdemVendaLeituraEtiquetas::ordemDescrita(double idOrdemVenda) {
    ordemVenda_.close();
    ordemVenda_.paramByName("id_ordem_venda").setValue(Variant(idOrdemVenda));
    ordemVenda_.open();
    const std::string descricao = ordemVenda_.fieldByName("DESCRICAO").asString();
    ordemVenda_.close();
    return FloatToStr(idOrdemVenda) + "-" + descricao;
}

// A port that is already connected is left as it is, so showing the form again does not undo
// settings made through "&Configurar".
void TF_OrdemVendaLeituraEtiquetas::ConfiguraLeitor() {
    if (ComPortLeitor.connected()) return;
    if (Q_ParametroLeitor.fieldByName("PORTA_LEITOR").isNull()) {
        MostraMensagem(kPortaLeitorNaoConfigurada, true);
        return;
    }
    try {
        ReaderPortSettings row;
        row.porta_leitor = Q_ParametroLeitor.fieldByName("PORTA_LEITOR").value();
        row.bits_segundos_leitor = Q_ParametroLeitor.fieldByName("BITS_SEGUNDOS_LEITOR").value();
        row.bits_dados_leitor = Q_ParametroLeitor.fieldByName("BITS_DADOS_LEITOR").value();
        row.Bits_Parada_leitor = Q_ParametroLeitor.fieldByName("BITS_PARADA_LEITOR").value();
        row.Paridade_leitor = Q_ParametroLeitor.fieldByName("PARIDADE_LEITOR").value();
        row.Controle_Fluxo_leitor = Q_ParametroLeitor.fieldByName("CONTROLE_FLUXO_LEITOR").value();
        ApplyReaderPortSettings(ComPortLeitor, row);
        // The workstation's own reader: a value of the database never becomes a device path.
        ComPortLeitor.setDevice(settings::moduleConfig().serialDevice());
        ComDataPacketLeitor.setStartString({});
        ComDataPacketLeitor.setStopString("\r\n");
        ComPortLeitor.open();
        // Drops whatever arrived around the opening, so that a partial code is not taken as the
        // start of the first one.
        ComPortLeitor.clearBuffers(true, true);
    } catch (const std::exception&) {
        // The reader then delivers nothing; "Manual" and "&Configurar" remain.
    }
}

// The port is closed while its settings are edited and then opened with the new ones. They go to
// the port object only and are not written to the database here.
void TF_OrdemVendaLeituraEtiquetas::B_ConfigurarClick(Component*) {
    ComPortLeitor.close();
    serial::ShowSetupDialog(ComPortLeitor);
    ComPortLeitor.open();
    ComPortLeitor.clearBuffers(true, true);
}

// This governs typing only; codes from the serial reader are still accepted while "Manual" is
// ticked.
void TF_OrdemVendaLeituraEtiquetas::checkManualClick(Component*) {
    const bool manual = checkManual.checked();
    EdtCodBar.setEnabled(manual);
    EdtCodBar.setColor(manual ? ui::Color::Window : ui::Color::BtnFace);
}

// Enter reads the code as leaving the field does. The field is emptied afterwards, so leaving it
// later does not read the same code twice.
void TF_OrdemVendaLeituraEtiquetas::EdtCodBarKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState) {
    if (Key == ui::keys::Enter) EdtCodBarExit(Sender);
}

// Sends a typed code down the same path as a scanned one. If this handler runs again while that
// code's message is open, lendo_ drops the second call.
void TF_OrdemVendaLeituraEtiquetas::EdtCodBarExit(Component* Sender) {
    const std::string codigo = Trim(EdtCodBar.text());
    if (!codigo.empty()) ComDataPacketLeitorPacket(Sender, codigo);
    // Emptied only after the reading, since the packet handler looks at this text to decide
    // whether to fill in the code.
    EdtCodBar.setText({});
    if (EdtCodBar.canFocus()) EdtCodBar.setFocus();
}

void TF_OrdemVendaLeituraEtiquetas::LimpaBufferLeitor() {
    if (ComPortLeitor.connected()) ComPortLeitor.clearBuffers(true, true);
}

// The entry point for each code, scanned or typed. It clears the state of the previous code, loads
// the barcode layout for this length and passes the code to LePallet or LeCaixa, which do the
// checks and the transfer.
void TF_OrdemVendaLeituraEtiquetas::ComDataPacketLeitorPacket(Component*, const std::string& Str) {
    // One code at a time: what arrives while a code's message or
    // confirmation is open is dropped.
    if (lendo_) return;
    lendo_ = true;
    // A destructor does the clean-up so that it also happens when a query or a message throws;
    // otherwise lendo_ would stay true and each later code would be ignored. The buffers are
    // emptied before lendo_ is released, which discards codes scanned meanwhile.
    struct Done {
        TF_OrdemVendaLeituraEtiquetas& form;
        ~Done() {
            form.LimpaBufferLeitor();
            form.DadosEntrada.clear();
            form.lendo_ = false;
        }
    } done{*this};

    Q_LoteEntrada.close();
    DadosEntrada = Trim(Str);
    numero_pallet.clear();
    numero_caixa.clear();
    AbreParametroCodigoBarras(static_cast<int>(DadosEntrada.size()), {});
    if (checkManual.checked() && Trim(EdtCodBar.text()).empty()) EdtCodBar.setText(DadosEntrada);
    // The leading P, in either case, is tested before the layout, so a pallet label needs no
    // layout for its length.
    if (!DadosEntrada.empty() && std::toupper(static_cast<unsigned char>(DadosEntrada[0])) == 'P') LePallet();
    else if (!Q_ParametroCodigoBarras.isEmpty()) LeCaixa();
    else MostraMensagem(kCodigoNaoParametrizado);
}

// Each call replaces the row of the one before, so a caller must copy what it needs before calling
// again, as LeCaixa does with the position.
void TF_OrdemVendaLeituraEtiquetas::AbreParametroCodigoBarras(int campoChave, const std::string& colunaRelacionada) {
    Q_ParametroCodigoBarras.close();
    Q_ParametroCodigoBarras.paramByName("campo_chave").setValue(Variant(campoChave));
    Q_ParametroCodigoBarras.paramByName("coluna_relacionada").setValue(Variant(colunaRelacionada));
    Q_ParametroCodigoBarras.open();
}

// The product typed in the transfer form, as a number. Without that form or a numeric text there
// is no value, and both readers then refuse the code.
std::optional<double> TF_OrdemVendaLeituraEtiquetas::produtoInformado() const {
    if (!F_OrdemVendaExportacaoTransferenciaEtq) return std::nullopt;
    return CodeNumber(F_OrdemVendaExportacaoTransferenciaEtq->edtProduto.text());
}

// Cuts the box number out of the code, then checks in turn the box, its product, its origin order,
// and whether it was shipped or cancelled. The first check that fails shows its message and ends
// the reading, so nothing is changed before all have passed.
void TF_OrdemVendaLeituraEtiquetas::LeCaixa() {
    if (DadosEntrada.empty()) return;
    const int tamanho = static_cast<int>(DadosEntrada.size());
    AbreParametroCodigoBarras(tamanho, "NUMERO_CAIXA");
    const int inicio = Q_ParametroCodigoBarras.fieldByName("POSICAO").asInteger();
    int quantidade = Q_ParametroCodigoBarras.fieldByName("QTD_DIGITOS").asInteger();
    parametroNumeroEtiqueta_.close();
    parametroNumeroEtiqueta_.paramByName("codigo_empresa").setValue(foundation::GetEmpresa());
    parametroNumeroEtiqueta_.open();
    // When the company is printed on the label, the factory digits are part of the box number.
    // With position 3, 6 digits and 2 factory digits, the number is 8 long and takes characters 3
    // to 10 of the code.
    if (parametroNumeroEtiqueta_.fieldByName("IMPRIME_EMPRESA").asInteger() == 1) {
        AbreParametroCodigoBarras(tamanho, "CODIGO_FABRICA");
        quantidade += Q_ParametroCodigoBarras.fieldByName("QTD_DIGITOS").asInteger();
    }
    parametroNumeroEtiqueta_.close();
    // A code too short for its box number is ignored.
    if (inicio < 1 || inicio + quantidade - 1 > tamanho) return;
    numero_caixa = Copy(DadosEntrada, inicio, quantidade);

    Q_LoteEntrada.close();
    Q_LoteEntrada.paramByName("numero_caixa").setValue(Variant(Trim(numero_caixa)));
    Q_LoteEntrada.open();
    if (Q_LoteEntrada.isEmpty()) return MostraMensagem(kEtiquetaNaoLocalizada);
    const std::optional<double> produto = produtoInformado();
    // Comparing as numbers makes the stored "00001234" equal to a typed "1234". A stored code that
    // is not numeric has no value and never matches.
    if (!produto || CodeNumber(Q_LoteEntrada.fieldByName("COD_PRODUTO").asString()) != produto)
        return MostraMensagem(kProdutoNaoPertenceCaixa);

    // For a box on a pallet, the pallet's order is compared with the origin; for a loose box, its
    // own order is.
    const bool noPallet = !Trim(Q_LoteEntrada.fieldByName("ID_PALLET").asString()).empty();
    if (noPallet) {
        Q_BuscaPallet.close();
        Q_BuscaPallet.paramByName("id_pallet").setValue(Q_LoteEntrada.fieldByName("ID_PALLET").value());
        Q_BuscaPallet.open();
        if (Q_BuscaPallet.isEmpty()) return MostraMensagem(kPalletDaCaixaNaoLocalizado);
        if (Q_BuscaPallet.fieldByName("ID_ORDEM_VENDA").asFloat() != OrdemVendaOrigem)
            return MostraMensagem(kPalletNaoPertenceOrigem);
        numero_pallet = Q_BuscaPallet.fieldByName("ID_PALLET").asString();
    } else {
        const double ordem = Q_LoteEntrada.fieldByName("ID_ORDEM_VENDA").asFloat();
        // Tested first, or a box without an order would be reported as belonging to a different
        // one.
        if (ordem == 0) return MostraMensagem(kCaixaSemOrdem);
        if (ordem != OrdemVendaOrigem) return MostraMensagem(kCaixaNaoPertenceOrigem);
    }
    if (Q_LoteEntrada.fieldByName("EXPEDIDO").asInteger() == 1) return MostraMensagem(kCaixaExpedida);
    if (Q_LoteEntrada.fieldByName("CANCELADO").asInteger() == 1) return MostraMensagem(kCaixaCancelada);

    // A box on a pallet is never moved alone. On Yes, TransferePallet works from numero_pallet and
    // the open Q_BuscaPallet row, both filled above.
    if (noPallet) {
        const std::string pergunta = "Esta caixa pertence a um pallet que possui " +
                                     Q_BuscaPallet.fieldByName("QUANTIDADE_CAIXAS").asString() + " caixas.\r" +
                                     "Somente será possível transferir todas as caixas do pallet.\r" +
                                     "Deseja transferir todas as caixas?";
        if (ui::messageDlg(pergunta, ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes)
            TransferePallet();
    } else {
        TransfereCaixa();
    }
}

// Checks the pallet in the same manner as LeCaixa does a box, but finds it by its own number and
// needs no barcode layout.
void TF_OrdemVendaLeituraEtiquetas::LePallet() {
    if (DadosEntrada.empty()) return;
    // Skips the P and takes up to 14 characters; P followed by 00000000001234 gives pallet 1234.
    // Anything after those is ignored.
    numero_pallet = Copy(DadosEntrada, 2, 14);
    // A pallet number that is not a number names no pallet.
    const std::optional<double> idPallet = Digits(numero_pallet);
    if (!idPallet) return MostraMensagem(kPalletNaoEncontrado);
    Q_BuscaPallet.close();
    // A number of at most 14 digits is held exactly by a double, so the cast loses nothing.
    Q_BuscaPallet.paramByName("id_pallet").setValue(Variant(static_cast<int64_t>(*idPallet)));
    Q_BuscaPallet.open();
    if (Q_BuscaPallet.isEmpty()) return MostraMensagem(kPalletNaoEncontrado);
    const std::optional<double> produto = produtoInformado();
    if (!produto || CodeNumber(Q_BuscaPallet.fieldByName("CODIGO_PRODUTO").asString()) != produto)
        return MostraMensagem(kProdutoNaoPertencePallet);
    if (Q_BuscaPallet.fieldByName("ID_ORDEM_VENDA").asFloat() != OrdemVendaOrigem)
        return MostraMensagem(kPalletNaoPertenceOrigem);
    if (Q_BuscaPallet.fieldByName("SITUACAO").asString() == "E") return MostraMensagem(kPalletEncerrado);
    const std::string pergunta = "Este Pallet possui: " + Q_BuscaPallet.fieldByName("QUANTIDADE_CAIXAS").asString() +
                                 " caixas. \rDeseja transferir todas as caixas deste pallet?";
    if (ui::messageDlg(pergunta, ui::MessageKind::Confirmation, ui::buttons::YesNo) == ui::ModalResult::Yes)
        TransferePallet();
}

// Relies on LeCaixa having set numero_caixa and passed its checks. The origin order is bound too,
// so a box that has left that order since the check is not updated.
void TF_OrdemVendaLeituraEtiquetas::TransfereCaixa() {
    try {
        transfereCaixa_.paramByName("id_ordem_venda").setValue(Variant(OrdemVendaDestino));
        transfereCaixa_.paramByName("numero_caixa").setValue(Variant(Trim(numero_caixa)));
        transfereCaixa_.paramByName("id_ordem_venda_origem").setValue(Variant(OrdemVendaOrigem));
        transfereCaixa_.execSql();
    } catch (const std::exception&) {
        return MostraMensagem(kErroTransferenciaCaixa);
    }
    AcumulaCaixas(1);
}

void TF_OrdemVendaLeituraEtiquetas::TransferePallet() {
    // Read before the updates, so the total uses the same count the operator confirmed.
    const int caixas = Q_BuscaPallet.fieldByName("QUANTIDADE_CAIXAS").asInteger();
    db::CustomConnection* database = transferePallet_.connection();
    // Labels and pallet move together or not at all.
    const bool own = database && !database->inTransaction();
    try {
        if (own) database->startTransaction();
        for (db::Query* update : {&transferePalletEtiquetas_, &transferePallet_}) {
            update->paramByName("id_ordem_venda").setValue(Variant(OrdemVendaDestino));
            update->paramByName("numero_pallet").setValue(Variant(Trim(numero_pallet)));
            update->execSql();
        }
        if (own) database->commit();
    } catch (const std::exception&) {
        // Starting the transaction may itself have failed, so it is rolled back only if one is
        // really open. This comes before the message, so that it does not stay open while the
        // operator reads.
        if (own && database->inTransaction()) database->rollback();
        return MostraMensagem(kErroTransferenciaPallet);
    }
    AcumulaCaixas(caixas);
}

// Called only after a transfer has raised no error. The format adds a thousands separator to the
// total.
void TF_OrdemVendaLeituraEtiquetas::AcumulaCaixas(int Caixas) {
    tot_caixas += Caixas;
    Label4.setCaption(kTotalCaixas + FormatFloat("0,", tot_caixas));
}

// Shows the text and waits until the message is closed. The form is shared and reused, so both
// texts and all three buttons are set each time, or something from an earlier use could remain
// visible.
void TF_OrdemVendaLeituraEtiquetas::MostraMensagem(const std::string& text, bool inLabel) {
    if (!F_ImpressaoEtiquetasMensagem) ui::createForm<TF_ImpressaoEtiquetasMensagem>(application());
    TF_ImpressaoEtiquetasMensagem& mensagem = *F_ImpressaoEtiquetasMensagem;
    mensagem.Label1.setCaption(inLabel ? text : std::string());
    mensagem.Panel1.setCaption(inLabel ? std::string() : text);
    mensagem.SpeedButton2.setVisible(false);
    mensagem.SpeedButton3.setVisible(false);
    mensagem.SpeedButton1.setVisible(true);
    // Must be set before showModal, which returns only once the message is closed.
    Timer2.setEnabled(Q_Parametros.fieldByName("MENSAGEM_AUTOMATICA").asInteger() == 1);
    try {
        mensagem.showModal();
    } catch (...) {
        Timer2.setEnabled(false);
        throw;
    }
    // Closed by hand: the timer must not press OK on a later message.
    Timer2.setEnabled(false);
}

// Presses OK for the operator, which closes the message just as a click does. The timer is then
// switched off, so it fires once per message.
void TF_OrdemVendaLeituraEtiquetas::Timer2Timer(Component*) {
    if (F_ImpressaoEtiquetasMensagem) F_ImpressaoEtiquetasMensagem->SpeedButton1.click();
    Timer2.setEnabled(false);
}

}  // namespace quelm::export_shipment
