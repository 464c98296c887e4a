// The workstation's reader of quelm-host run --reader-pty: each scan line
// arrives, followed by CR LF, on the slave end that the module
// configuration names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/script_scan_step.h"
#include "platform/serial/com_data_packet.h"
#include "platform/serial/com_port.h"
#include "platform/settings/module_config.h"
#include "platform/ui/script_driver.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scoped_module_config.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(ReaderPty, EachScanArrivesWithCrLfOnTheConfiguredSlaveEnd) {
    ScopedModuleConfig config;
    ScriptScanStep reader;
    ASSERT_EQ(settings::moduleConfig().serialDevice(), reader.device());

    serial::ComPort port;
    port.setDevice(settings::moduleConfig().serialDevice());
    port.open();
    serial::ComDataPacket lines;
    lines.setStopString("\n");  // so the CR that comes before it is seen
    lines.setComPort(&port);
    std::vector<std::string> got;
    lines.onPacket = [&](Component*, const std::string& text) { got.push_back(text); };

    std::ostringstream out, log;
    ui::ScriptDriver driver(out, log);
    reader.addTo(driver);
    driver.runText("scan 00800100010001000000\nscan P26033100000001\n");
    EXPECT_EQ(got, (std::vector<std::string>{"00800100010001000000\r", "P26033100000001\r"}));
}

TEST(ReaderPty, TheHostProgramTakesScanLinesOnlyWithTheOption) {
    HostDatabase demo{HostData::Demo};
    ScratchFolder folder;
    ScopedEnv env{"QUELM_CONFIG", (folder / "module.ini").string()};
    std::ofstream(folder / "scan.script") << "scan 00800100010001000000\n";
    const std::string db = demo.file().string(), script = (folder / "scan.script").string();
    const ProcessResult with = runHost({"run", "--reader-pty", "--db", db, "--script", script}, folder.path());
    EXPECT_EQ(with.exitCode, 0) << with.err;
    const ProcessResult without = runHost({"run", "--db", db, "--script", script}, folder.path());
    EXPECT_EQ(without.exitCode, 1);
    EXPECT_NE(without.err.find("unknown command 'scan'"), std::string::npos) << without.err;
}

}  // namespace
}  // namespace quelm::host
