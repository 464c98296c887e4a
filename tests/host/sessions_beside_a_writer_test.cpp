// Sessions of several users on one database file. Opening the module,
// listing orders and printing only read the file: while another connection
// holds a write transaction for longer than the busy timeout, quelm-host run
// and print answer in their usual time (what the session itself keeps, its
// parameters and selections, lives in the session's own temporary tables
// and waits for nobody). What writes (a new order, a new purchase order, a
// number drawn from a sequence) waits for another user's save up to the
// busy timeout and is refused with ORA-00054 only past it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/settings/module_config.h"
#include "support/background_host.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scoped_module_config.h"
#include "support/scratch_folder.h"

namespace quelm::host::testing {
namespace {

using namespace quelm::testing_support;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct TimedRun {
    ProcessResult result;
    std::chrono::steady_clock::duration took{};
};

TimedRun timedHost(const std::vector<std::string>& arguments, const fs::path& folder) {
    const auto started = std::chrono::steady_clock::now();
    TimedRun run;
    run.result = runHost(arguments, folder);
    run.took = std::chrono::steady_clock::now() - started;
    return run;
}

TEST(SessionsBesideAWriter, TheWorkspaceAndACertificateDoNotWaitForAnotherWritersTransaction) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    std::ofstream(folder / "list.script") << "click B_OrdemVendaExportacao\n"
                                             "click RdBtnAmbas\n"
                                             "expect grdOVDBTableView1.RowCount 3\n"
                                             "click B_Sair\n";
    const std::vector<std::vector<std::string>> commands = {
        {"run", "--db", demo.file().string(), "--script", (folder / "list.script").string()},
        {"print", "--db", demo.file().string(), "--export", "ex_impressao_certificado_sanitario_vindaro",
         "--load-list", "5", "--certificate-number", "1", "--out", (folder / "certificado").string()},
    };
    std::vector<std::chrono::steady_clock::duration> usual;
    for (const auto& command : commands) {
        const TimedRun alone = timedHost(command, folder.path());
        ASSERT_EQ(alone.result.exitCode, 0) << command[0] << ": " << alone.result.err;
        usual.push_back(alone.took);
    }

    // Another user's save, still open: it holds the file's write lock.
    auto writer = demo.plainSession();
    writer->startTransaction();
    writer->execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DESCRICAO = DESCRICAO WHERE ID_ORDEM_VENDA = 1");
    for (size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i][0]);
        const TimedRun beside = timedHost(commands[i], folder.path());
        EXPECT_EQ(beside.result.exitCode, 0) << beside.result.err;
        // Within a second of the usual time (more for a slow build), far
        // below the five seconds a wait for the lock would take.
        EXPECT_LT(beside.took, usual[i] + std::max<std::chrono::steady_clock::duration>(1s, usual[i]));
    }
    EXPECT_TRUE(fs::exists(folder / "certificado" / "print.prn"));
    writer->rollback();
}


// A new order of the first company entered on the order list ("&Novo") and
// saved; the list is left.
constexpr const char* kNewOrderScript =
    "click B_OrdemVendaExportacao\n"
    "click B_Novo\n"
    "text DBEdit1 \"ORDEM DE OUTRO USUARIO\"\n"
    "text rgCategoria \"Sem Contrato\"\n"
    "text DBEdit6 1600\n"
    "text dbeComprador 22\n"
    "click tabCondicao\n"
    "text DBEdit8 FOB\n"
    "click B_Grava\n"
    "expect F_OrdemVendaExportacaoDetalhe.Visible False\n"
    "click B_Sair\n";

// A new purchase order of order 6 (company 3) entered on the export order's
// purchase-order tab ("Incluir Ordem Compra") and saved.
constexpr const char* kNewPurchaseOrderScript =
    "click B_OrdemVendaExportacao\n"
    "text DBLookupComboBox1 \"( 03) CARNES SERRA AZUL LTDA\"\n"
    "row grdOVDBTableView1 2\n"
    "click B_Altera\n"
    "expect DBEdit1.Text \"CHINA - COSTELA E PATINHO\"\n"
    "click tabOrdemCompra\n"
    "click b_IncluirOrdemCompra\n"
    "click tabCondicoesComerciais\n"
    "text edtPrevisaoEntrega 31/12/2099\n"
    "click B_Grava\n"
    "click B_Sair\n"
    "click B_Sair\n";

constexpr const char* kOrderDescription = "ORDEM DE OUTRO USUARIO";
constexpr const char* kBusy = "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";

// The module configuration of the users' workstations: the role password
// (the purchase-order editors connect with the role) and, when given, the
// busy timeout in whole seconds.
void configureWorkstations(const fs::path& file, std::optional<int> busyTimeoutSeconds = std::nullopt) {
    settings::ModuleConfig config;
    config.setRolePassword(kTestRolePassword);
    if (busyTimeoutSeconds) config.setBusyTimeoutSeconds(*busyTimeoutSeconds);
    config.save(file);
}

// One user at a workstation: the command run again and again, each run a
// quelm-host process of its own, until the deadline (a run started before
// it goes to its end). The user is a child process of the test, so that
// several work at once; finish() gives each run's exit status and output.
class Workstation {
public:
    struct Run {
        int exitCode = -1;
        std::string output;  // standard output, then standard error
    };

    Workstation(std::vector<std::string> command, const fs::path& folder,
                std::chrono::steady_clock::time_point deadline)
        : log_(folder / "runs.txt") {
        fs::create_directories(folder);
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::alarm(120);
        std::ofstream log(log_);
        while (std::chrono::steady_clock::now() < deadline) {
            const ProcessResult run = runHost(command, folder);
            std::string output = run.out + run.err;
            for (char& c : output)
                if (c == '\n') c = ' ';
            log << run.exitCode << '\t' << output << '\n' << std::flush;
        }
        ::_exit(0);
    }
    ~Workstation() {
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    std::vector<Run> finish() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        std::vector<Run> runs;
        std::ifstream log(log_);
        std::string line;
        while (std::getline(log, line)) {
            const size_t tab = line.find('\t');
            runs.push_back({std::stoi(line.substr(0, tab)), line.substr(tab + 1)});
        }
        return runs;
    }

private:
    fs::path log_;
    pid_t pid_ = -1;
};

// The numbers a drawing run printed (the header line, then the number).
int64_t drawnNumber(const Workstation::Run& run) {
    std::istringstream words(run.output);
    std::string header;
    int64_t number = 0;
    words >> header >> number;
    return number;
}

std::vector<int64_t> column(sql::Session& session, const std::string& query) {
    std::vector<int64_t> values;
    std::unique_ptr<sql::Statement> statement = session.prepare(query);
    statement->execute();
    while (statement->next()) values.push_back(statement->value(0).toInt64());
    return values;
}

// Eight users on one file for a few seconds: three enter new orders, three
// new purchase orders, two draw numbers from the same sequences through
// quelm-host sql. Every run succeeds, every number is given once, and the
// file is whole.
TEST(SessionsBesideAWriter, EightUsersEnteringOrdersAtOnceAreAllServedAndEveryNumberIsGivenOnce) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    configureWorkstations(folder / "module.ini");
    // Company 3 opens its purchase orders from the export order.
    demo.hostSession().execute(
        "UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 3");
    std::ofstream(folder / "order.script") << kNewOrderScript;
    std::ofstream(folder / "purchase.script") << kNewPurchaseOrderScript;
    const std::vector<int64_t> existing = column(demo.hostSession(), "SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA");
    const std::set<int64_t> ordersBefore(existing.begin(), existing.end());
    const size_t purchasesBefore =
        column(demo.hostSession(), "SELECT SEQUENCIAL_ORDEM_COMPRA FROM QUELM_MAT.ORDEM_COMPRA").size();

    const std::string file = demo.file().string();
    const std::vector<std::string> order = {"run", "--db", file, "--script", (folder / "order.script").string()};
    const std::vector<std::string> purchase = {"run", "--db", file, "--script",
                                               (folder / "purchase.script").string()};
    const std::vector<std::string> orderNumber = {
        "sql", "--db", file, "SELECT QUELM_VEN.SQ_ORDEM_VENDA.NEXTVAL NUMERO FROM DUAL"};
    const std::vector<std::string> purchaseNumber = {
        "sql", "--db", file, "SELECT QUELM_MAT.SQ_NUMERO_ORDEM_COMPRA.NEXTVAL NUMERO FROM DUAL"};
    const std::vector<const std::vector<std::string>*> users = {&order,    &order,    &order,       &purchase,
                                                                &purchase, &purchase, &orderNumber, &purchaseNumber};
    // Long enough for every user to meet the others' saves many times.
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    std::vector<std::unique_ptr<Workstation>> workstations;
    for (size_t i = 0; i < users.size(); ++i)
        workstations.push_back(
            std::make_unique<Workstation>(*users[i], folder / ("user" + std::to_string(i)), deadline));

    size_t orders = 0, purchases = 0;
    std::vector<int64_t> drawnOrders, drawnPurchases;
    for (size_t i = 0; i < users.size(); ++i) {
        const std::vector<Workstation::Run> runs = workstations[i]->finish();
        SCOPED_TRACE("user " + std::to_string(i) + " " + (*users[i])[0]);
        EXPECT_FALSE(runs.empty());
        for (const Workstation::Run& run : runs) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
            if (run.exitCode != 0) continue;
            if (users[i] == &order) ++orders;
            if (users[i] == &purchase) ++purchases;
            if (users[i] == &orderNumber) drawnOrders.push_back(drawnNumber(run));
            if (users[i] == &purchaseNumber) drawnPurchases.push_back(drawnNumber(run));
        }
    }

    // Each saved order once, under a number nobody else was given.
    sql::Session& check = demo.hostSession();
    std::vector<int64_t> newOrders;
    for (int64_t id : column(check, "SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA"))
        if (!ordersBefore.count(id)) newOrders.push_back(id);
    EXPECT_EQ(newOrders.size(), orders);
    EXPECT_EQ(column(check, std::string("SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA WHERE DESCRICAO = '") +
                                kOrderDescription + "'")
                  .size(),
              orders);
    std::set<int64_t> orderNumbers(newOrders.begin(), newOrders.end());
    orderNumbers.insert(drawnOrders.begin(), drawnOrders.end());
    EXPECT_EQ(orderNumbers.size(), newOrders.size() + drawnOrders.size());
    for (int64_t id : drawnOrders) EXPECT_FALSE(ordersBefore.count(id)) << id;

    const std::vector<int64_t> purchaseNumbers =
        column(check, "SELECT SEQUENCIAL_ORDEM_COMPRA FROM QUELM_MAT.ORDEM_COMPRA");
    EXPECT_EQ(purchaseNumbers.size(), purchasesBefore + purchases);
    std::set<int64_t> given(purchaseNumbers.begin(), purchaseNumbers.end());
    given.insert(drawnPurchases.begin(), drawnPurchases.end());
    EXPECT_EQ(given.size(), purchaseNumbers.size() + drawnPurchases.size());

    std::string integrity;
    sqlite3_exec(
        check.impl().db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
            return 0;
        },
        &integrity, nullptr);
    EXPECT_EQ(integrity, "ok");
    EXPECT_TRUE(demo.brokenReferences().empty());
}

// Another program's write transaction on the file: a hold shorter than the
// busy timeout is waited for and the new order is saved; a longer one ends
// the wait at the timeout with ORA-00054 in the error dialog, nothing of the
// order written.
TEST(SessionsBesideAWriter, ANewOrderWaitsForAShortHoldAndIsRefusedPastTheBusyTimeout) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    configureWorkstations(folder / "module.ini", 2);
    std::ofstream(folder / "order.script") << kNewOrderScript;
    std::ofstream(folder / "refused.script") << "click B_OrdemVendaExportacao\n"
                                                "click B_Novo\n"
                                                "expect F_Erro.Modal True\n"
                                                "expect Memo1.Text \""
                                             << kBusy
                                             << "\"\n"
                                                "click SpeedButton1\n"
                                                "expect error \""
                                             << kBusy
                                             << "\"\n"
                                                "click B_Sair\n";
    const std::string orders = std::string("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE DESCRICAO = '") +
                               kOrderDescription + "'";
    auto writer = demo.plainSession();
    const auto hold = [&] {
        writer->startTransaction();
        writer->execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DESCRICAO = DESCRICAO WHERE ID_ORDEM_VENDA = 1");
    };
    const auto user = [&](const char* script) {
        return std::make_unique<BackgroundHost>(
            std::vector<std::string>{"run", "--db", demo.file().string(), "--script", (folder / script).string()},
            folder.path());
    };
    {
        SCOPED_TRACE("a hold shorter than the timeout");
        hold();
        const auto started = std::chrono::steady_clock::now();
        auto entering = user("order.script");
        std::this_thread::sleep_for(800ms);
        writer->commit();
        const ProcessResult result = entering->finish(60s);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_GE(std::chrono::steady_clock::now() - started, 800ms);
        EXPECT_EQ(scalar(*writer, orders).toInt64(), 1);
    }
    {
        SCOPED_TRACE("a hold longer than the timeout");
        const size_t before = column(*writer, "SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA").size();
        hold();
        const auto started = std::chrono::steady_clock::now();
        const ProcessResult result = user("refused.script")->finish(60s);
        const auto took = std::chrono::steady_clock::now() - started;
        writer->commit();
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_GE(took, 2s);  // the wait, then the refusal
        EXPECT_EQ(column(*writer, "SELECT ID_ORDEM_VENDA FROM QUELM_VEN.ORDEM_VENDA").size(), before);
        EXPECT_EQ(scalar(*writer, orders).toInt64(), 1);
    }
}

}  // namespace
}  // namespace quelm::host::testing
