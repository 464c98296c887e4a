// Label reading by serial barcode reader: the reading form over the real
// schema, with codes arriving on a pseudo-terminal pair as the workstation's
// reader sends them, or handed to the packet handler as typed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <termios.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export_shipment/label_message_form.h"
#include "export_shipment/label_reading_form.h"
#include "export_shipment/label_transfer_form.h"
#include "export_shipment/reader_port_settings.h"
#include "platform/core/application.h"
#include "platform/serial/pseudo_terminal.h"
#include "platform/serial/setup_dialog.h"
#include "platform/settings/module_config.h"
#include "platform/ui/descriptor_watch.h"
#include "platform/ui/message_service.h"
#include "platform/ui/screen.h"
#include "platform/ui/scripted_services.h"
#include "platform/ui/timer.h"
#include "platform/sql/session_impl.h"
#include "support/host_database.h"
#include "support/older_file_rows.h"
#include "support/parent_rows.h"
#include "support/scratch_folder.h"

namespace quelm::export_shipment {
namespace {

// Origin, destination and a third order that is neither side of the transfer. Rows on kOutra serve
// to show that boxes and pallets of a foreign order are refused or left alone.
constexpr int kOrigem = 9101, kDestino = 9102, kOutra = 9103;
// reset() writes this name as the station of the PARAMETRO_BALANCA row and SetUp() puts it in the
// ClientName environment variable. The two must agree for the form to find its reader settings.
constexpr const char* kEstacao = "LEITORTESTE";

// A 20-character box label: two digits, the box number (8), the plant (4), six more.
std::string BoxCode(const std::string& box8, const std::string& plant4 = "0001") {
    // BoxCode("10000001") gives "00100000010001999999". Counted from 1, the box number fills
    // positions 3 to 10 and the plant 11 to 14, which is what the two layout rows written by
    // reset() describe. Change one and the other has to follow.
    return "00" + box8 + plant4 + "999999";
}

// Writes and reads the rows the tests need through the shared host database. reset() brings the
// tables to a known start, pallet() and label() add stock on top of it, and labelOrders() and
// palletOrders() turn the outcome into one string to compare.
class ReaderDatabase {
public:
    ReaderDatabase() : host_(testing_support::HostDatabase::instance()) { host_.attachDataBaseAlias(); }
    sql::Session& session() { return host_.hostSession(); }
    void execute(const std::string& text, const std::map<std::string, Variant>& params = {}) {
        host_.execute(text, params);
    }

    // Empties the tables and writes the rows every form test relies on: company, orders, products,
    // the code layout and the workstation's reader settings. Pallets and labels are left empty, so
    // each test adds its own.
    void reset() {
        // Children before their parents.
        for (const char* table :
             {"QUELM_PCP.LOTE_ENTRADA", "QUELM_PCP.PALLET", "QUELM_PCP.TABELA_PCP", "QUELM_VEN.ORDEM_VENDA",
              "QUELM_VEN.PRODUTO", "QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS", "QUELM_PCP.PARAMETRO_CODIGO_BARRAS",
              "QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA", "QUELM_PCP.PARAMETROS", "QUELM_PCP.PARAMETRO_BALANCA"})
            execute(std::string("DELETE FROM ") + table);
        // Company 1 has to exist first, because the orders and parameter rows below refer to it.
        testing_support::writeParents(session(), {testing_support::company(1)});
        for (auto [id, text] : std::vector<std::pair<int, const char*>>{
                 {kOrigem, "ORIGEM TESTE"}, {kDestino, "DESTINO TESTE"}, {kOutra, "OUTRA ORDEM"}})
            execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) VALUES (:id, 1, :d)",
                    {{"id", Variant(id)}, {"d", Variant(text)}});
        // Product 1 is the one under transfer: its code 4321 is what SetUp() types into the
        // transfer form. Product 2, below, exists so that a label or pallet can carry the wrong
        // product.
        execute("INSERT INTO QUELM_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE_CAIXA_PALLET) "
                "VALUES (1, 4321, 'PICANHA TESTE', 48)");
        execute("INSERT INTO QUELM_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                "VALUES (2, 8765, 'FRALDINHA TESTE')");
        // label() writes ID_TABELA_PCP 1 into its rows, so this row must be there before a label
        // is added.
        execute("INSERT INTO QUELM_PCP.TABELA_PCP (ID_TABELA_PCP, ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (1, :o, 1)",
                {{"o", Variant(kOrigem)}});
        // The layout applies to codes of 20 characters, the length BoxCode() builds. A code of
        // another length, such as "12345", has no layout and is refused as not configured.
        execute("INSERT INTO QUELM_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, CAMPO_CHAVE) "
                "VALUES (1, 'CAIXA', 20)");
        // POSICAO counts from 1: 8 digits from position 3 cut "10000001" out of
        // "00100000010001999999". The next row takes the plant, "0001", as 4 digits from position
        // 11.
        execute("INSERT INTO QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES (1, 1, 'NUMERO_CAIXA', 3, 8)");
        execute("INSERT INTO QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES (2, 1, 'CODIGO_FABRICA', 11, 4)");
        // With IMPRIME_EMPRESA at 1 the stored box number includes the plant, as in
        // "100000010001". At 0 it is the 8 digits alone.
        execute("INSERT INTO QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA (CODIGO_EMPRESA, EMPRESA, IMPRIME_EMPRESA) "
                "VALUES (1, '001', 1)");
        // At 0 a refusal stays open until its button is clicked, which the script in
        // expectRefusal() does.
        execute("INSERT INTO QUELM_PCP.PARAMETROS (CODIGO_EMPRESA, MENSAGEM_AUTOMATICA) VALUES (1, 0)");
        // Speed, data bits, stop bits and parity are chosen to differ from a usual 9600, 8, 1,
        // none line, so a test can tell that the row was applied and not merely a default kept.
        execute("INSERT INTO QUELM_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, "
                "BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) "
                "VALUES (:e, 1, 'COM3', 4800, 7, 2, 'Par', 'Nenhum')",
                {{"e", Variant(kEstacao)}});
        // Restarting the ids at 1 lets tests write expected results such as "1=9102;2=9102;" as
        // literals.
        nextLabel_ = 1;
    }

    // The defaults describe a pallet that can be transferred: open, of product 1 and without a
    // warehouse address. Situation "E" makes it closed, and a non-null address makes the form
    // treat it as not found.
    void pallet(long long id, const Variant& order, const char* situacao = "A", int product = 1,
                const Variant& address = Variant::null()) {
        execute("INSERT INTO QUELM_PCP.PALLET (ID_PALLET, CODIGO_EMPRESA, ID_ORDEM_VENDA, TIPO, SEQUENCIAL_PRODUTO, "
                "SITUACAO, ID_ENDERECO_ALMOXARIFADO) VALUES (:id, 1, :o, 'N', :p, :s, :a)",
                {{"id", Variant(static_cast<int64_t>(id))}, {"o", order}, {"p", Variant(product)},
                 {"s", Variant(situacao)}, {"a", address}});
    }

    // A label row; returns its id.
    int label(const std::string& box, const Variant& order, const Variant& pallet = Variant::null(), int product = 1,
              int expedido = 0, const Variant& cancelado = Variant::null()) {
        // Ids follow the order of the calls, so the first label of a test is 1. The defaults give
        // a loose box of product 1, neither shipped nor cancelled; box is the stored number,
        // usually the 8 digits plus the plant.
        const int id = nextLabel_++;
        execute("INSERT INTO QUELM_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
                "NUMERO_CAIXA, ID_PALLET, EXPEDIDO, CANCELADO) VALUES (:id, :o, 1, :p, :b, :pl, :x, :c)",
                {{"id", Variant(id)}, {"o", order}, {"p", Variant(product)}, {"b", Variant(box)},
                 {"pl", pallet}, {"x", Variant(expedido)}, {"c", cancelado}});
        return id;
    }

    std::string labelOrders() {
        // Gives text such as "1=9102;2=9101;", label id and then order. In SQL a null operand
        // makes the whole concatenation null, so a label without an order does not appear as its
        // id followed by nothing.
        return join("SELECT ID_LOTE_ENTRADA || '=' || ID_ORDEM_VENDA FROM QUELM_PCP.LOTE_ENTRADA ORDER BY ID_LOTE_ENTRADA");
    }
    std::string palletOrders() {
        return join("SELECT ID_PALLET || '=' || ID_ORDEM_VENDA FROM QUELM_PCP.PALLET ORDER BY ID_PALLET");
    }
    Variant scalar(const std::string& text) { return host_.scalar(text); }

private:
    std::string join(const std::string& text) {
        std::string out;
        // Each query passed in selects a single column and sorts by id, so the joined text is
        // stable and can be compared as a whole.
        for (const auto& row : testing_support::rows(session(), text)) out += row[0] + ";";
        return out;
    }
    testing_support::HostDatabase& host_;
    int nextLabel_ = 1;
};

// Built on first use and then shared by all the tests, so rows and the label counter outlive a
// test. That is why SetUp() calls reset() before anything else.
ReaderDatabase& database() {
    static ReaderDatabase instance;
    return instance;
}

// Each test gets a fresh pseudo-terminal pair and fresh scripted services as members, built before
// SetUp() runs. Scripts for messages and questions are queued first, and the code that triggers
// them is read afterwards.
class LabelReading : public ::testing::Test {
protected:
    void SetUp() override {
        database().reset();
        setenv("ClientName", kEstacao, 1);
        // The form opens the slave end as if it were the reader's device, while scan() writes to
        // the other end.
        settings::setProcessSerialDevice(pty.slavePath());
        transfer = &ui::createForm<TF_OrdemVendaExportacaoTransferenciaEtq>(application());
        // The product under transfer. Rows made with the default product 1 match it; those made
        // with product 2 are refused.
        transfer->edtProduto.setText("4321");
    }
    void TearDown() override {
        application().free(*transfer);
        // The message form is reached through a global pointer that may be null when a test showed
        // no message, hence the check. Freeing it keeps one test's form from reaching the next.
        if (F_ImpressaoEtiquetasMensagem) application().free(*F_ImpressaoEtiquetasMensagem);
        unsetenv("ClientName");
        settings::reloadModuleConfig();
    }

    // Shows the reading form as the transfer form does and runs body while
    // it is open; the form is released afterwards.
    void withReadingForm(const std::function<void(TF_OrdemVendaLeituraEtiquetas&)>& body) {
        auto& form = ui::createForm<TF_OrdemVendaLeituraEtiquetas>(application());
        form.OrdemVendaOrigem = kOrigem;
        form.OrdemVendaDestino = kDestino;
        form.lblProduto.setCaption("4321-PICANHA TESTE");
        // The script must be queued before showModal(), which returns only once the form has
        // closed. An ASSERT that fails inside body leaves just body, so the click on B_Sair still
        // runs and the modal loop ends.
        services.modal.expect("F_OrdemVendaLeituraEtiquetas", [&](ui::Form&) {
            body(form);
            form.B_Sair.click();
        });
        form.showModal();
        form.release();
        // Lets pending messages, the release among them, be handled before the test looks at the
        // database or TearDown() frees the transfer form.
        ui::processMessages();
    }

    // A code as the reader sends it, delivered by the event loop.
    void scan(const std::string& code) {
        pty.write(code + "\r\n");
        // The first round gets a long wait for the bytes to arrive. Shorter rounds then follow
        // until one serves nothing, so a code that comes in several pieces is handled whole before
        // scan() returns.
        int served = ui::processDescriptors(1000);
        while (served > 0) served = ui::processDescriptors(50);
    }
    // A code handed to the packet handler (typed, or the reader's packet).
    static void read(TF_OrdemVendaLeituraEtiquetas& form, const std::string& code) {
        // Skips the port and the line ending, so a test of the code rules does not depend on how
        // the terminal delivers bytes.
        form.ComDataPacketLeitorPacket(&form.ComDataPacketLeitor, code);
    }

    // The next label message must show text in Panel1; OK closes it.
    void expectRefusal(const std::string& text) {
        // text is captured by value because the script runs later, when the message opens, after
        // this function has returned.
        services.modal.expect("F_ImpressaoEtiquetasMensagem", [text](ui::Form& form) {
            auto& message = dynamic_cast<TF_ImpressaoEtiquetasMensagem&>(form);
            // Refusals use Panel1 and leave Label1 empty. The message about the missing port does
            // the reverse.
            EXPECT_EQ(message.Panel1.caption(), text);
            EXPECT_EQ(message.Label1.caption(), "");
            EXPECT_TRUE(message.SpeedButton1.visible());
            EXPECT_FALSE(message.SpeedButton2.visible() || message.SpeedButton3.visible());
            message.SpeedButton1.click();
        });
    }
    void answerConfirmation(ui::MessageButton button, const std::string& text) {
        // The last value is the time that passes while the question is open. Zero answers at once;
        // the pallet test passes 500 so that a timer can fire in between.
        services.messages.queue({button, text, 0});
    }

    serial::PseudoTerminal pty;
    ui::ScriptedServices services;
    TF_OrdemVendaExportacaoTransferenciaEtq* transfer = nullptr;
};

// Needs neither form nor database: each case applies one settings row to a new port and checks the
// property it is about. Unknown parity ends as Space and an unlisted stop value as Two, whereas an
// unsupported speed, data size or flow text leaves the port as it was.
TEST(ReaderPortSettingsTest, TheWorkstationsSettingsMapOntoThePort) {
    struct Case {
        const char* name;
        ReaderPortSettings row;
        std::function<void(const serial::ComPort&)> check;
    };
    // The port name is the same in all cases, so the loop can check it once for every row.
    auto row = [](Variant baud, Variant data, Variant stop, Variant parity, Variant flow) {
        return ReaderPortSettings{Variant("COM2"), baud, data, stop, parity, flow};
    };
    const Variant none = Variant::null();
    const std::vector<Case> cases = {
        {"parity Ímpar", row(none, none, Variant(1), Variant("Ímpar"), none),
         [](auto& p) { EXPECT_EQ(p.parity(), serial::Parity::Odd); }},
        {"parity xyz", row(none, none, Variant(1), Variant("xyz"), none),
         [](auto& p) { EXPECT_EQ(p.parity(), serial::Parity::Space); }},
        {"parity Marca", row(none, none, Variant(1), Variant("Marca"), none),
         [](auto& p) { EXPECT_EQ(p.parity(), serial::Parity::Mark); }},
        {"stop 1.5", row(none, none, Variant(1.5), Variant("Nenhum"), none),
         [](auto& p) { EXPECT_EQ(p.stopBits(), serial::StopBits::OneAndHalf); }},
        {"stop 3", row(none, none, Variant(3), Variant("Nenhum"), none),
         [](auto& p) { EXPECT_EQ(p.stopBits(), serial::StopBits::Two); }},
        {"baud 14400", row(Variant(14400), none, Variant(1), Variant("Par"), none),
         [](auto& p) { EXPECT_EQ(p.baudRate(), 14400); EXPECT_EQ(p.parity(), serial::Parity::Even); }},
        {"baud 1200 unchanged", row(Variant(1200), none, Variant(1), Variant("Nenhum"), none),
         [](auto& p) { EXPECT_EQ(p.baudRate(), 9600); }},
        {"data bits 7, 9 unchanged", row(none, Variant(7), Variant(1), Variant("Nenhum"), none),
         [](auto& p) { EXPECT_EQ(p.dataBits(), 7); }},
        {"data bits 9 unchanged", row(none, Variant(9), Variant(1), Variant("Nenhum"), none),
         [](auto& p) { EXPECT_EQ(p.dataBits(), 8); }},
        {"flow Hardware", row(none, none, Variant(1), Variant("Nenhum"), Variant("Hardware")),
         [](auto& p) { EXPECT_EQ(p.flowControl(), serial::FlowControl::Hardware); }},
        {"flow Software", row(none, none, Variant(1), Variant("Nenhum"), Variant("Software")),
         [](auto& p) { EXPECT_EQ(p.flowControl(), serial::FlowControl::Software); }},
        {"flow abc unchanged", row(none, none, Variant(1), Variant("Nenhum"), Variant("abc")),
         [](auto& p) { EXPECT_EQ(p.flowControl(), serial::FlowControl::None); }},
    };
    for (const Case& c : cases) {
        // A new port for each case, so that "unchanged" means the port's own starting values, 9600
        // and 8, and not what the previous case left behind.
        serial::ComPort port;
        // Sets the starting point explicitly, so the expected None does not depend on the port's
        // default flow control.
        if (std::string(c.name) == "flow abc unchanged") port.setFlowControl(serial::FlowControl::None);
        ApplyReaderPortSettings(port, c.row);
        EXPECT_EQ(port.port(), "COM2") << c.name;
        // The check functions do not know the name of their case; the trace adds it to their
        // failures.
        SCOPED_TRACE(c.name);
        c.check(port);
    }
}

TEST_F(LabelReading, WithoutAPortTheFormSaysSoAndCodesCanStillBeTyped) {
    database().execute("UPDATE QUELM_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = NULL");
    database().label("100000010001", Variant(kOrigem));
    // Queued before the form is shown, because the message appears while the form opens and not in
    // answer to a code.
    services.modal.expect("F_ImpressaoEtiquetasMensagem", [](ui::Form& form) {
        auto& message = dynamic_cast<TF_ImpressaoEtiquetasMensagem&>(form);
        EXPECT_EQ(message.Label1.caption(), "É necessário configurar a porta do Leitor\rnos \"Parâmetros de Produção\"!");
        EXPECT_EQ(message.Panel1.caption(), "");
        message.SpeedButton1.click();
    });
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        EXPECT_FALSE(form.ComPortLeitor.connected());
        EXPECT_FALSE(form.EdtCodBar.enabled());
        form.checkManual.setChecked(true);
        // The handler is called directly after the box is ticked; it is what enables the typing
        // field, disabled until then.
        form.checkManualClick(&form.checkManual);
        ASSERT_TRUE(form.EdtCodBar.enabled());
        // The blanks around the code must be trimmed, or its length would be 23 and not the 20 the
        // layout asks for. Leaving the field reads the code and empties it for the next one.
        form.EdtCodBar.setText("  " + BoxCode("10000001") + " ");
        form.EdtCodBarExit(&form.EdtCodBar);
        EXPECT_EQ(form.EdtCodBar.text(), "");
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 1");
    });
    EXPECT_EQ(database().labelOrders(), "1=9102;");
}

TEST_F(LabelReading, TheConfiguredDeviceOpensWithTheWorkstationsLineAndScannedBoxesMove) {
    database().label("100000010001", Variant(kOrigem));
    database().label("100000020001", Variant(kOrigem));
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        EXPECT_EQ(form.caption(), "Leitura de Etiquetas paraTransferência entre Ordens de Venda");
        EXPECT_FALSE(form.B_Novo.visible() || form.B_Grava.visible());
        EXPECT_EQ(form.lblOrigem.caption(), "9101-ORIGEM TESTE");
        EXPECT_EQ(form.lblDestino.caption(), "9102-DESTINO TESTE");
        ASSERT_TRUE(form.ComPortLeitor.connected());
        // The device path and the port name are separate: the form opens the configured device,
        // yet port() still reports COM3 from the workstation's row.
        EXPECT_EQ(form.ComPortLeitor.device(), pty.slavePath());
        EXPECT_EQ(form.ComPortLeitor.port(), "COM3");
        EXPECT_EQ(form.ComPortLeitor.dataBits(), 7);
        EXPECT_EQ(form.ComPortLeitor.parity(), serial::Parity::Even);
        // The device itself: a pseudo-terminal keeps speed and stop bits.
        const int fd = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio{};
        // Reads the settings back through a second descriptor, so the check covers what reached
        // the device and not just what the port object remembers.
        ASSERT_EQ(::tcgetattr(fd, &tio), 0);
        ::close(fd);
        EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B4800));
        EXPECT_TRUE(tio.c_cflag & CSTOPB);
        EXPECT_FALSE(tio.c_cflag & CRTSCTS);

        // These two codes take the whole path: terminal, event loop, packet, transfer. The total
        // grows by one with each.
        scan(BoxCode("10000001"));
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 1");
        scan(BoxCode("10000002"));
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 2");
    });
    EXPECT_EQ(database().labelOrders(), "1=9102;2=9102;");
}

TEST_F(LabelReading, TheBoxNumberIsCutByTheLayoutOfTheCodesLength) {
    database().label("100000010001", Variant(kOrigem));  // with the plant code
    database().label("10000002", Variant(kOrigem));      // without it
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        read(form, BoxCode("10000001"));
        EXPECT_EQ(form.totalCaixas(), 1);
        // Changed while the form is open, and the next code already follows it. The key is now
        // "10000002" without the plant, so the 0007 in the code does not matter and the label
        // stored with 8 digits is found.
        database().execute("UPDATE QUELM_PCP.PARAMETRO_NUMERO_ETIQUETA SET IMPRIME_EMPRESA = 0");
        read(form, BoxCode("10000002", "0007"));
        EXPECT_EQ(form.totalCaixas(), 2);
        // Too short for its box number: ignored without a message.
        database().execute("UPDATE QUELM_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET POSICAO = 15 WHERE "
                           "COLUNA_RELACIONADA = 'NUMERO_CAIXA'");
        // Eight digits from position 15 would need 22 characters, but the code has 20. No message
        // is scripted here because none is expected, and the total stays at 2.
        read(form, BoxCode("10000003"));
        expectRefusal("Código de Barras não parametrizado!");
        read(form, "12345");
        expectRefusal("Código de Barras não parametrizado!");
        read(form, "");
        EXPECT_EQ(form.totalCaixas(), 2);
    });
    EXPECT_EQ(database().labelOrders(), "1=9102;2=9102;");
    EXPECT_EQ(services.modal.pendingScripts(), 0);
}

// Each row below breaks one condition for a transfer, and each code in the table leads to one of
// them. The pallet numbers resemble the order numbers but are unrelated: pallet 9102 is not order
// 9102.
TEST_F(LabelReading, EveryRefusalShowsItsTextAndChangesNothing) {
    auto& db = database();
    db.pallet(9102, Variant(kOrigem), "A", 1, Variant(5));  // in the warehouse: not found
    db.pallet(9103, Variant(kOutra));
    db.pallet(9104, Variant(kOrigem), "A", 2);
    db.pallet(9105, Variant(kOrigem), "E");
    db.label("300000010001", Variant(kOrigem), Variant::null(), 2);
    // The label itself is fine, but its pallet has a warehouse address, so the refusal speaks of a
    // pallet that was not found.
    db.label("300000020001", Variant(kOrigem), Variant(9102));
    db.label("300000030001", Variant(kOrigem), Variant(9103));
    db.label("300000040001", Variant::null());
    db.label("300000050001", Variant(kOutra));
    db.label("300000060001", Variant(kOrigem), Variant::null(), 1, 1);
    db.label("300000070001", Variant(kOrigem), Variant::null(), 1, 0, Variant(1));
    // A box of order 0 ("no order"), as an older file may hold one.
    testing_support::writeAsAnOlderFile(
        db.session(), "INSERT INTO QUELM_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_VENDA, ID_TABELA_PCP, "
                      "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, EXPEDIDO) VALUES (8, 0, 1, 1, '300000080001', 0)");
    // Taken before the form opens, so the comparison at the end shows that no refusal moved a
    // label or a pallet.
    const std::string labelsBefore = db.labelOrders(), palletsBefore = db.palletOrders();
    // Pallet codes are a P followed by 14 digits: "P00000000009104" stands for pallet 9104. The
    // entry with letters among its digits must end in the same refusal as an unknown number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {BoxCode("99999999"), "Etiqueta não localizada!"},
        {BoxCode("30000001"), "O Produto informado não pertence a caixa lida!"},
        {BoxCode("30000002"), "Esta caixa pertence a um Pallet não localizado!"},
        {BoxCode("30000003"), "Este Pallet não pertence a Ordem de Venda Origem !"},
        {BoxCode("30000004"), "Esta caixa não pertence a nenhuma Ordem de Venda !"},
        {BoxCode("30000008"), "Esta caixa não pertence a nenhuma Ordem de Venda !"},
        {BoxCode("30000005"), "Esta caixa não pertence a Ordem de Venda Origem !"},
        {BoxCode("30000006"), "Esta caixa está expedida no sistema !"},
        {BoxCode("30000007"), "Esta caixa está cancelada no sistema !"},
        {"P99999999999999", "Pallet não encontrado !"},
        {"P1234567890ABCD", "Pallet não encontrado !"},
        {"P00000000009102", "Pallet não encontrado !"},
        {"P00000000009104", "O Produto informado não pertence ao Pallet Lido!"},
        {"P00000000009103", "Este Pallet não pertence a Ordem de Venda Origem !"},
        {"P00000000009105", "Pallet encerrado! "},
    };
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        for (const auto& [code, text] : cases) {
            SCOPED_TRACE(code);
            expectRefusal(text);
            read(form, code);
            // Checked after each code, so a refusal that did not appear is reported under its own
            // code and not under a later one.
            EXPECT_EQ(services.modal.pendingScripts(), 0);
        }
        EXPECT_EQ(form.totalCaixas(), 0);
    });
    EXPECT_EQ(db.labelOrders(), labelsBefore);
    EXPECT_EQ(db.palletOrders(), palletsBefore);
    // One sound for each refusal. Beeps and played files are added together, so the result does
    // not depend on whether a sound file exists on the machine.
    EXPECT_EQ(services.beeper.count() + static_cast<int>(services.sounds.played().size()),
              static_cast<int>(cases.size()));
}

TEST_F(LabelReading, BoxesAndWholePalletsAddUpInTheTotal) {
    auto& db = database();
    db.label("100000010001", Variant(kOrigem));
    db.label("100000020001", Variant(kOrigem));
    // Uses all 14 digits of a pallet code, a value far beyond 32 bits, so the number must be kept
    // in 64 bits from the code to the update.
    const long long palletId = 12345678901234LL;
    db.pallet(palletId, Variant(kOrigem));
    // Box numbers run from "210000000001" to "210000390001", all of them 12 characters and
    // distinct from the loose boxes.
    for (int i = 0; i < 40; ++i) db.label("2" + std::to_string(1000000 + i) + "0001", Variant(kOrigem), Variant(palletId));
    // The same box number on another order's label stays where it is.
    db.label("500000010001", Variant(kOrigem));
    const int other = db.label("500000010001", Variant(kOutra));
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        read(form, BoxCode("10000001"));
        read(form, BoxCode("10000002"));
        answerConfirmation(ui::MessageButton::Yes, "Este Pallet possui: 40 caixas. \rDeseja transferir todas as caixas deste pallet?");
        // A lower-case p is accepted too. The 40 boxes join the two read before, which makes 42.
        read(form, "p12345678901234");
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 42");
        read(form, BoxCode("50000001"));
        EXPECT_EQ(form.totalCaixas(), 43);
        // Adds 1191 to the 43 boxes so far, to reach a total that needs the thousands separator.
        // It changes the count alone, so the database still holds 43 moved labels below.
        form.AcumulaCaixas(1234 - 43);
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 1.234");
    });
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_ORDEM_VENDA = 9102").toInt64(), 43);
    EXPECT_EQ(db.scalar("SELECT ID_ORDEM_VENDA FROM QUELM_PCP.PALLET").toInt64(), kDestino);
    EXPECT_EQ(db.scalar("SELECT ID_ORDEM_VENDA FROM QUELM_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = " +
                        std::to_string(other)).toInt64(),
              kOutra);
}

TEST_F(LabelReading, ABoxOnAPalletAsksBeforeMovingTheWholePallet) {
    auto& db = database();
    db.pallet(9106, Variant(kOrigem));
    db.label("600000010001", Variant(kOrigem), Variant(9106));
    db.label("600000020001", Variant(kOrigem), Variant(9106));
    const std::string question = "Esta caixa pertence a um pallet que possui 2 caixas.\rSomente será possível "
                                 "transferir todas as caixas do pallet.\rDeseja transferir todas as caixas?";
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        // After No nothing has moved, and the same code can be read again and asks the same
        // question. After Yes both boxes of the pallet are counted, although one code was read.
        answerConfirmation(ui::MessageButton::No, question);
        read(form, BoxCode("60000001"));
        EXPECT_EQ(db.labelOrders(), "1=9101;2=9101;");
        answerConfirmation(ui::MessageButton::Yes, question);
        read(form, BoxCode("60000001"));
        EXPECT_EQ(form.totalCaixas(), 2);
    });
    EXPECT_EQ(db.labelOrders(), "1=9102;2=9102;");
    EXPECT_EQ(db.palletOrders(), "9106=9102;");
}

TEST_F(LabelReading, ARefusalClosesByItselfOnlyWhenTheCompanyWantsIt) {
    const std::filesystem::path sound = settings::moduleConfig().soundFile();
    std::filesystem::create_directories(sound.parent_path());
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        database().execute("UPDATE QUELM_PCP.PARAMETROS SET MENSAGEM_AUTOMATICA = 1");
        // The open query still holds the row it read earlier; reopening it makes the form see the
        // new value.
        form.Q_Parametros.close();
        form.Q_Parametros.open();
        services.modal.expect("F_ImpressaoEtiquetasMensagem", [&](ui::Form& message) {
            EXPECT_TRUE(form.Timer2.enabled());
            // Pins the limit: after 2999 the message is still open, and one more tick, 3000 in
            // all, closes it with Ok.
            services.clock.advance(2999);
            EXPECT_EQ(message.modalResult(), ui::ModalResult::None);
            services.clock.advance(1);
            EXPECT_EQ(message.modalResult(), ui::ModalResult::Ok);
        });
        read(form, "12345");
        EXPECT_FALSE(form.Timer2.enabled());
        EXPECT_EQ(services.beeper.count(), 1);  // no sound file: the beep

        database().execute("UPDATE QUELM_PCP.PARAMETROS SET MENSAGEM_AUTOMATICA = 0");
        form.Q_Parametros.close();
        form.Q_Parametros.open();
        // The content is irrelevant because the scripted player just records the path. What counts
        // is that the file now exists, which turns the beep into a played sound.
        std::ofstream(sound) << "RIFF";
        services.modal.expect("F_ImpressaoEtiquetasMensagem", [&](ui::Form& message) {
            EXPECT_FALSE(form.Timer2.enabled());
            // More than three times the automatic delay passes and the message stays open, so the
            // script has to close it with the button.
            services.clock.advance(10000);
            EXPECT_EQ(message.modalResult(), ui::ModalResult::None);
            dynamic_cast<TF_ImpressaoEtiquetasMensagem&>(message).SpeedButton1.click();
        });
        read(form, "12345");
    });
    EXPECT_EQ(services.sounds.played(), std::vector<std::string>{sound.string()});
    // The file lies at the configured path, outside any scratch folder, and would otherwise still
    // be there for later tests.
    std::filesystem::remove(sound);
}

TEST_F(LabelReading, APalletMovesWholeOrNotAtAllAndCodesDuringItsQuestionAreDropped) {
    auto& db = database();
    db.pallet(9107, Variant(kOrigem));
    db.label("700000010001", Variant(kOrigem), Variant(9107));
    db.label("700000020001", Variant(kOrigem));
    const std::string question = "Este Pallet possui: 1 caixas. \rDeseja transferir todas as caixas deste pallet?";
    // A temporary trigger exists only on the connection that created it, so it must be made on the
    // session's own handle.
    sqlite3* handle = db.session().impl().db;
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        // Makes the pallet update fail while label updates still work. Labels and pallet must then
        // both keep the old order, whichever of them is written first.
        ASSERT_EQ(sqlite3_exec(handle,
                               "CREATE TEMP TRIGGER falha_pallet BEFORE UPDATE ON main.\"QUELM_PCP.PALLET\" "
                               "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        answerConfirmation(ui::MessageButton::Yes, question);
        expectRefusal("Erro na transferência do pallet para a nova ordem de venda !");
        scan("P00000000009107");
        // Must go before the second attempt, which would otherwise fail in the same way.
        sqlite3_exec(handle, "DROP TRIGGER falha_pallet", nullptr, nullptr, nullptr);
        EXPECT_EQ(db.labelOrders(), "1=9101;2=9101;");
        EXPECT_EQ(db.palletOrders(), "9107=9101;");
        EXPECT_EQ(form.totalCaixas(), 0);

        // While the question is open the reader sends another box: dropped.
        ui::Timer reader(nullptr);
        reader.setInterval(100);
        reader.onTimer = [&](Component*) {
            // Switches itself off so that it fires once. The flag also serves as proof, checked
            // below, that the timer ran at all.
            reader.setEnabled(false);
            scan(BoxCode("70000002"));
        };
        // The question stays open for 500 and the timer fires at 100, so the second box arrives
        // before the answer. The total of 1 is the pallet's box; label 2 keeps order 9101.
        services.messages.queue({ui::MessageButton::Yes, question, 500});
        scan("P00000000009107");
        EXPECT_FALSE(reader.enabled());
        EXPECT_EQ(form.totalCaixas(), 1);
    });
    EXPECT_EQ(db.labelOrders(), "1=9102;2=9101;");
    EXPECT_EQ(db.palletOrders(), "9107=9102;");
}

// A reader that sends part of a label and is unplugged, or part of a label
// before "&Configurar": the next whole label is read as if it were the
// first. The workstation's device is a link that another reader takes over.
TEST_F(LabelReading, PartOfALabelBeforeTheReaderWentOrWasSetUpAgainIsDropped) {
    database().label("100000010001", Variant(kOrigem));
    database().label("100000020001", Variant(kOrigem));
    // Eight bits without parity: a pseudo-terminal set to seven with parity
    // once refuses the same setting when it is opened again.
    database().execute("UPDATE QUELM_PCP.PARAMETRO_BALANCA SET BITS_DADOS_LEITOR = 8, PARIDADE_LEITOR = 'Nenhum'");
    testing_support::ScratchFolder scratch;
    const std::filesystem::path device = scratch / "leitor";
    // Held by pointer so that the test can destroy the terminal midway, which stands for pulling
    // the plug.
    auto unplugged = std::make_unique<serial::PseudoTerminal>();
    std::filesystem::create_symlink(unplugged->slavePath(), device);
    // Replaces the path set in SetUp(). The form knows only the link, so pointing the link at
    // another terminal swaps the reader without changing the configuration.
    settings::setProcessSerialDevice(device.string());
    const auto configure = [&](TF_OrdemVendaLeituraEtiquetas& form) {
        // Queued before the click, because the dialog opens within it. OK is pressed with nothing
        // changed, so the port opens again with the same settings.
        services.modal.expect("ComSetupDialog", [](ui::Form& dialog) {
            dynamic_cast<serial::ComSetupDialog&>(dialog).OkButton.click();
        });
        form.B_Configurar.click();
        ASSERT_TRUE(form.ComPortLeitor.connected());
    };
    const auto serve = [] {
        int served = ui::processDescriptors(200);
        while (served > 0) served = ui::processDescriptors(50);
    };
    withReadingForm([&](TF_OrdemVendaLeituraEtiquetas& form) {
        ASSERT_TRUE(form.ComPortLeitor.connected());
        // Nine bytes, then the reader is gone and another takes its place.
        unplugged->write(BoxCode("10000001").substr(0, 9));
        serve();
        unplugged.reset();
        // Lets the form notice the hang-up before the link is moved to the new reader.
        serve();
        serial::PseudoTerminal plugged;
        std::filesystem::remove(device);
        std::filesystem::create_symlink(plugged.slavePath(), device);
        // The link must already lead to the new terminal, since this is where the port opens the
        // path again.
        configure(form);
        // Had the nine bytes "001000000" been kept, the line would be 29 characters long, no
        // layout would fit and the box would not move.
        plugged.write(BoxCode("10000001") + "\r\n");
        serve();
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 1");
        EXPECT_EQ(database().labelOrders(), "1=9102;2=9101;");

        // Nine bytes, "&Configurar" on the same reader, a whole label.
        plugged.write(BoxCode("10000002").substr(0, 9));
        serve();
        // The reader is the same one this time, so there is no hang-up: reopening the port alone
        // has to discard the nine waiting bytes.
        configure(form);
        plugged.write(BoxCode("10000002") + "\r\n");
        serve();
        EXPECT_EQ(form.Label4.caption(), "Total de Caixas transferidas: 2");
    });
    EXPECT_EQ(database().labelOrders(), "1=9102;2=9102;");
}

}  // namespace
}  // namespace quelm::export_shipment
