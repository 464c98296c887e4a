#pragma once
// The workspace tests' world: the host's shared test database
// (support/host_database.h) with the fixture rows, the module loaded and bound
// to the host session (DBSync), the shared search dialog, a workstation
// clock pinned to 10/03/2026 10:00:00 and a database server whose clock can
// be set apart from it; the host's main window and the script driver.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "export_order/order_detail_form.h"
#include "export_order/order_list_form.h"
#include "module/library.h"
#include "module/order_workspace.h"
#include "host/host_main_form.h"
#include "host/module_bridge.h"
#include "support/module_call.h"
#include "support/order_fixture_rows.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/ui/script_driver.h"
#include "support/host_database.h"
#include "support/session_transaction.h"
#include "support/user_temp_files.h"

namespace quelm::export_order::testing_support {

// The workstation's "now" in every test.
inline TDateTime WorkstationNow() { return EncodeDate(2026, 3, 10) + EncodeTime(10, 0, 0, 0); }

class OrderWorkspaceDatabase {
public:
    static OrderWorkspaceDatabase& instance() {
        static OrderWorkspaceDatabase database;
        return database;
    }

    sql::Session& session() { return host_.hostSession(); }

    // Empties every table, writes the fixture rows (one transaction) and puts
    // the server's clock back on the workstation's.
    void reset() {
        setServerClockOffset(0);
        host_.emptyTables();
        sql::Session& s = session();
        quelm::testing_support::inOneTransaction(s, [&s] {
            InsertRegistries(s);
            InsertProformas(s);
            InsertOrders(s);
        });
    }

    // How far (in days) the server's clock runs ahead of the workstation's.
    void setServerClockOffset(double days) { host_.setServerClockOffset(days); }

    // Loads the library afresh and binds it to the session (after a test
    // released it).
    void rebind() { host_.bindModule(); }

    // The first column of the statement's first row (Null when none).
    Variant value(const std::string& sql, const std::map<std::string, Variant>& params = {}) {
        return host_.scalar(sql, params);
    }

    ~OrderWorkspaceDatabase() { module::unloadLibrary(); }

private:
    // The host database is made first, so it goes last.
    OrderWorkspaceDatabase() : host_(quelm::testing_support::HostDatabase::instance()) {
        // New orders (and their rows) are numbered after the fixture's.
        for (const char* sequence : {"QUELM_VEN.SQ_ORDEM_VENDA", "QUELM_VEN.SQ_INTEGRACAO_ZOZU",
                                     "QUELM_VEN.SQ_ITEM_DISTRIBUICAO_PRODUCAO", "QUELM_VEN.SQ_ORDEM_VENDA_ITEM"})
            while (value(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL").toInt64() < 100) {
            }
        rebind();
    }

    quelm::testing_support::HostDatabase& host_;
};

// A test with fresh fixture rows, the clock pinned, the scripted services of
// a script driver, and the host's main window shown; the files the module
// leaves in the user's private folder are removed after it.
class OrderWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetClockForTesting(WorkstationNow());
        database();  // the module, loaded first, installs its error handler
        savedHandler_ = application().onException;
        database().reset();
        // Errors are recorded by the script driver instead of the error dialog.
        application().onException = [](const std::exception&) {};
        driver_ = std::make_unique<ui::ScriptDriver>(out_, log_);
        host_ = &ui::createForm<host::TF_QuelmHost>(application(), &Ex_F_OrdemVendaExportacao, &LastEntryPointFailure);
        host_->show();
    }

    void TearDown() override {
        if (F_OrdemVendaExportacao) {
            TF_OrdemVendaExportacao* left = F_OrdemVendaExportacao;
            F_OrdemVendaExportacao = nullptr;
            left->destroying();
            application().free(*left);
        }
        // Nothing more to free when the set-up failed before the window was made.
        if (host_) {
            host_->destroying();
            application().free(*host_);
        }
        driver_.reset();
        application().onException = savedHandler_;
        ClearClockForTesting();
    }

    static OrderWorkspaceDatabase& database() { return OrderWorkspaceDatabase::instance(); }
    ui::ScriptedServices& services() { return driver_->services(); }

    // Runs a script that starts on the host's main window.
    void run(const std::string& script) { driver_->runText("form F_QuelmHost\n" + script, "script"); }
    // Opens the workspace from the host's window, runs the lines on it, and
    // leaves it with "&Sair".
    void runInWorkspace(const std::string& lines) {
        run("click B_OrdemVendaExportacao\n" + lines + "\nclick B_Sair\n");
    }
    // Opens the workspace from code, opens the order on row (1-based, as
    // listed) of the default list in the detail form and runs body on it;
    // then drops whatever the order row holds unsaved and leaves both forms.
    void withDetail(int row, const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChosenDetail(
            [row](TF_OrdemVendaExportacao& list) {
                list.grdOVDBTableView1.focusRow(list.grdOVDBTableView1.rows().at(row - 1));
            },
            body);
    }
    // The same for the order that choose makes the list's current one.
    void withChosenDetail(const std::function<void(TF_OrdemVendaExportacao&)>& choose,
                          const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        services().modal.expect("F_OrdemVendaExportacao", [&](ui::Form& shown) {
            auto& list = static_cast<TF_OrdemVendaExportacao&>(shown);
            choose(list);
            services().modal.expect("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& form) {
                auto& detail = static_cast<TF_OrdemVendaExportacaoDetalhe&>(form);
                body(detail);
                detail.MainTable->cancel();
                detail.MainTable->cancelUpdates();
                detail.close();
            });
            list.B_Altera.click();
            list.B_Sair.click();
        });
        quelm::testing_support::callModule(&Ex_F_OrdemVendaExportacao, nullptr, true);
        EXPECT_EQ(services().modal.pendingScripts(), 0);
    }
    // What the scripts printed so far, taken away.
    std::string printed() {
        std::string text = out_.str();
        out_.str({});
        return text;
    }
    // Runs action: true when it went through, false when it was refused with
    // a silent abort; any other error goes on to the test.
    static bool attempt(const std::function<void()>& action) {
        try {
            action();
            return true;
        } catch (const EAbort&) {
            return false;
        }
    }
    // The rows of a query on the workspace's database, fields joined by ":",
    // each row ended by ";".
    static std::string rowsText(const std::string& sql) {
        std::string all;
        for (const auto& row : quelm::testing_support::rows(database().session(), sql)) {
            for (size_t i = 0; i < row.size(); ++i) all += (i ? ":" : "") + row[i];
            all += ";";
        }
        return all;
    }
    // How many message boxes so far showed exactly that text.
    int timesShown(const std::string& message) {
        int n = 0;
        for (const auto& box : services().messages.shown()) n += box.text == message;
        return n;
    }
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& box : services().messages.shown()) texts.push_back(box.text);
        return texts;
    }

private:
    quelm::testing_support::ScopedUserTempFiles userTempFiles_;
    std::ostringstream out_, log_;
    std::unique_ptr<ui::ScriptDriver> driver_;
    host::TF_QuelmHost* host_ = nullptr;
    Application::ExceptionHandler savedHandler_;
};

}  // namespace quelm::export_order::testing_support
