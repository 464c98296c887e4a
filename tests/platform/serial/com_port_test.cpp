// A real port on a pseudo-terminal pair: the line set up through termios,
// packets delivered by the event loop, the setup dialog.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/serial/com_data_packet.h"
#include "platform/serial/com_port.h"
#include "platform/serial/pseudo_terminal.h"
#include "platform/serial/setup_dialog.h"
#include "platform/serial/termios_line.h"
#include "platform/ui/descriptor_watch.h"
#include "platform/ui/scripted_services.h"
#include "platform/ui/screen.h"

namespace quelm::serial {
namespace {

// The line as the device has it now, read through a second descriptor.
termios lineOf(const std::string& device) {
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier. The check is an EXPECT because a fatal ASSERT
    // cannot be used in a function that returns a value.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    EXPECT_GE(fd, 0);
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::close(fd);
    return tio;
}

// Serves the event loop until count packets arrived or a second passed.
void serveUntil(const std::vector<std::string>& got, size_t count) {
    // The second is made of 100 turns of up to 10 ms each. Running out of time is not reported
    // here; the caller's comparison of the packets shows what is absent.
    for (int i = 0; i < 100 && got.size() < count; ++i) {
        ui::processDescriptors(10);
        ui::processMessages();
    }
}

// The port is joined to the slave side of the pair, and tests write to the other side as the
// reader would. The pair is declared first so that it outlives the port using it. SetUp leaves the
// port closed, so a test can change settings first or check what a closed port does.
class ComPortTest : public ::testing::Test {
protected:
    PseudoTerminal pty;
    ComPort port;
    ComDataPacket packet;
    std::vector<std::string> got;

    void SetUp() override {
        port.setDevice(pty.slavePath());
        packet.setComPort(&port);
        packet.onPacket = [this](Component*, const std::string& text) { got.push_back(text); };
    }
};

TEST_F(ComPortTest, DefaultsAreTheReadersLine) {
    // The port name and the device path are separate: SetUp has set the device, yet the name is
    // still the default.
    EXPECT_EQ(port.port(), "COM1");
    EXPECT_EQ(port.baudRate(), 9600);
    EXPECT_EQ(port.dataBits(), 8);
    EXPECT_EQ(port.parity(), Parity::None);
    EXPECT_EQ(port.stopBits(), StopBits::One);
    EXPECT_EQ(port.flowControl(), FlowControl::Hardware);
    // The Hardware choice expands into single flow flags: output waits for CTS and RTS does the
    // handshake, while DSR, DTR and XON/XOFF take no part.
    EXPECT_TRUE(port.settings().flow.outCtsFlow);
    EXPECT_FALSE(port.settings().flow.outDsrFlow);
    EXPECT_EQ(port.settings().flow.dtr, DtrControl::Disabled);
    EXPECT_EQ(port.settings().flow.rts, RtsControl::Handshake);
    EXPECT_FALSE(port.settings().flow.xonXoffOut || port.settings().flow.xonXoffIn);
    EXPECT_EQ(packet.startString(), "");
    EXPECT_EQ(packet.stopString(), "\r\n");
}

// setLine only fills a termios structure, so combinations that a pseudo-terminal would not keep
// can be tested without a device. One and a half stop bits expect CSTOPB, as termios knows only
// one or two. With CMSPAR the parity bit is constant: PARODD set means mark, clear means space.
TEST(TermiosLineTest, SettingsGoIntoTheTermiosFlags) {
    struct Case {
        const char* name;
        int dataBits;
        Parity parity;
        StopBits stopBits;
        FlowControl flow;
        tcflag_t size;
        tcflag_t parityFlags;  // of PARENB, PARODD, CMSPAR
        bool twoStopBits;
        bool rtsCts;
        bool xonXoff;
    };
    const Case cases[] = {
        {"8N1 hardware", 8, Parity::None, StopBits::One, FlowControl::Hardware, CS8, 0, false, true, false},
        {"7E2 none", 7, Parity::Even, StopBits::Two, FlowControl::None, CS7, PARENB, true, false, false},
        {"6O1.5 software", 6, Parity::Odd, StopBits::OneAndHalf, FlowControl::Software, CS6, PARENB | PARODD, true,
         false, true},
        {"5 mark", 5, Parity::Mark, StopBits::One, FlowControl::None, CS5, PARENB | PARODD | CMSPAR, false, false,
         false},
        {"8 space", 8, Parity::Space, StopBits::One, FlowControl::None, CS8, PARENB | CMSPAR, false, false, false},
    };
    for (const Case& c : cases) {
        LineSettings settings;
        settings.dataBits = c.dataBits;
        settings.parity = c.parity;
        settings.stopBits = c.stopBits;
        settings.flow.apply(c.flow);
        termios tio{};
        // The structure starts with flags that the settings must remove. Starting from zero, a
        // setLine that only adds bits would pass as well.
        tio.c_iflag = ICRNL | IXANY;
        tio.c_lflag = ECHO | ICANON;
        tio.c_cflag = PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
        EXPECT_TRUE(setLine(tio, settings)) << c.name;
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size) << c.name;
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD | CMSPAR), c.parityFlags) << c.name;
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStopBits) << c.name;
        EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.rtsCts) << c.name;
        EXPECT_EQ((tio.c_iflag & IXON) != 0 && (tio.c_iflag & IXOFF) != 0, c.xonXoff) << c.name;
        EXPECT_FALSE(tio.c_iflag & (ICRNL | IXANY)) << c.name;  // raw: CR arrives as CR
        EXPECT_FALSE(tio.c_lflag & (ECHO | ICANON)) << c.name;
        EXPECT_TRUE(tio.c_cflag & (CLOCAL | CREAD)) << c.name;
    }
    LineSettings odd;
    // The false result tells the caller that the speed was not set through termios. The cases
    // above keep the default speed and get true.
    odd.baudRate = 14400;  // no termios constant: set apart
    termios tio{};
    EXPECT_FALSE(setLine(tio, odd));
}

// A pseudo-terminal keeps the speed and the stop bits it is given (its
// driver forces 8 data bits without parity).
TEST_F(ComPortTest, OpensTheDeviceWithItsLineSettings) {
    // Set while the port is closed, these values have to be kept and applied by open.
    port.setBaudRate(4800);
    port.setStopBits(StopBits::Two);
    port.setFlowControl(FlowControl::Software);
    port.open();
    ASSERT_TRUE(port.connected());
    // The settings belong to the terminal and not to a descriptor, so a second open sees what the
    // port has set.
    termios tio = lineOf(pty.slavePath());
    EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B4800));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_TRUE((tio.c_iflag & IXON) && (tio.c_iflag & IXOFF));
    EXPECT_FALSE(tio.c_iflag & ICRNL);
    EXPECT_FALSE(tio.c_lflag & ECHO);

    // Changed while open: applied at once.
    port.setBaudRate(19200);
    port.setStopBits(StopBits::One);
    tio = lineOf(pty.slavePath());
    EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B19200));
    EXPECT_FALSE(tio.c_cflag & CSTOPB);

    port.close();
    EXPECT_FALSE(port.connected());
}

TEST_F(ComPortTest, PacketsReachTheHandlerThroughTheEventLoop) {
    port.open();
    // The first packet is split over two writes, and the second write also carries a whole packet.
    // The handler must get two packets, in order and without their CR LF.
    pty.write("0001234");
    pty.write("5678\r\nP12345678901234\r\n");
    serveUntil(got, 2);
    EXPECT_EQ(got, (std::vector<std::string>{"00012345678", "P12345678901234"}));
}

TEST_F(ComPortTest, ClearingTheInputDropsWhatWasNotRead) {
    port.open();
    // The event loop is not served between this write and the clearing, so the bytes wait in the
    // terminal's queue, unread by the port. The pause gives them time to arrive there; cleared too
    // early, they could come in afterwards.
    pty.write("STALE\r\n");
    ::usleep(50000);
    port.clearBuffers(true, true);
    pty.write("FRESH\r\n");
    serveUntil(got, 1);
    EXPECT_EQ(got, std::vector<std::string>{"FRESH"});
}

// Part of a packet already read is dropped with the input, or when the port
// closes; clearing the output alone keeps it.
TEST_F(ComPortTest, ClearingTheInputOrClosingDropsAPacketReceivedInPart) {
    port.open();
    // Sends half a packet, runs the given step, then sends a complete one. The outcome shows
    // whether the step dropped the half: WHOLE if it did, HALFWHOLE if it did not.
    const auto partThenWhole = [&](const std::function<void()>& between) {
        pty.write("HALF");
        // Serves the loop until nothing arrives for 100 ms, so that HALF has been read out of the
        // terminal before the step runs. Otherwise the test would only repeat the one for unread
        // input.
        while (ui::processDescriptors(100) > 0) {
        }
        between();
        pty.write("WHOLE\r\n");
        // The target is counted from the packets already received, since got grows through all
        // three rounds.
        serveUntil(got, got.size() + 1);
    };
    partThenWhole([&] { port.clearBuffers(true, false); });
    partThenWhole([&] {
        port.close();
        port.open();
    });
    partThenWhole([&] { port.clearBuffers(false, true); });
    EXPECT_EQ(got, (std::vector<std::string>{"WHOLE", "WHOLE", "HALFWHOLE"}));
}

TEST_F(ComPortTest, AClosedPortDeliversNothingAndRefusesAMissingDevice) {
    // Nothing has opened the port, so the loop has no reason to read the line and the handler must
    // stay silent.
    pty.write("LOST\r\n");
    ui::processDescriptors(50);
    EXPECT_TRUE(got.empty());
    // Two failures are covered: a port with no device set, and one whose device path does not
    // exist. After both, the port must still count as closed.
    ComPort nowhere;
    EXPECT_THROW(nowhere.open(), SerialError);
    nowhere.setDevice("/nonexistent/ttyS9");
    EXPECT_THROW(nowhere.open(), SerialError);
    EXPECT_FALSE(nowhere.connected());
}

TEST_F(ComPortTest, TheSetupDialogAppliesOnlyOnOk) {
    ui::ScriptedServices services;
    // The script is registered before the dialog is shown and plays the user once it opens. The
    // cast to a reference throws if another form appears.
    services.modal.expect("ComSetupDialog", [](ui::Form& form) {
        auto& dialog = dynamic_cast<ComSetupDialog&>(form);
        EXPECT_EQ(dialog.BaudRate.text(), "9600");
        dialog.BaudRate.setItemIndex(dialog.BaudRate.indexOf("19200"));
        dialog.Parity.setItemIndex(dialog.Parity.indexOf("Odd"));
        dialog.Port.setText("COM2");
        // The fields are changed before cancelling, so the unchanged speed proves that edits stay
        // in the dialog until OK.
        dialog.CancelButton.click();
    });
    EXPECT_FALSE(ShowSetupDialog(port));
    EXPECT_EQ(port.baudRate(), 9600);
    services.modal.expect("ComSetupDialog", [](ui::Form& form) {
        auto& dialog = dynamic_cast<ComSetupDialog&>(form);
        dialog.BaudRate.setItemIndex(dialog.BaudRate.indexOf("19200"));
        dialog.Parity.setItemIndex(dialog.Parity.indexOf("Odd"));
        dialog.Port.setText("COM2");
        dialog.OkButton.click();
    });
    EXPECT_TRUE(ShowSetupDialog(port));
    EXPECT_EQ(port.baudRate(), 19200);
    EXPECT_EQ(port.parity(), Parity::Odd);
    EXPECT_EQ(port.port(), "COM2");
    // The script did not touch flow control, so OK must write back the value the dialog was opened
    // with.
    EXPECT_EQ(port.flowControl(), FlowControl::Hardware);
}

}  // namespace
}  // namespace quelm::serial
