#pragma once
// A fixture that shows the sample list (F_TesteCadastro) over a freshly
// filled test table, with the error dialog as the application's exception
// handler, and runs scripts of the script driver against it.
#include <gtest/gtest.h>

#include <sstream>

#include "forms_database.h"
#include "foundation/error/error_dialog.h"
#include "platform/core/application.h"
#include "platform/ui/script_driver.h"
#include "register_forms.h"

namespace quelm::foundation::testing_support {

class RegisterFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database().reset();
        database().session().execute("DELETE FROM QUELM.MENSAGEM_ERRO");
        database().session().execute(
            "INSERT INTO QUELM.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado!')");
        errorDialog_ = std::make_unique<ScopedErrorDialog>();
        savedHandler_ = application().onException;
        InstallErrorHandler();
        driver_ = std::make_unique<ui::ScriptDriver>(out_, log_);
        list_ = &ui::createForm<TF_SampleRegister>(application());
    }
    void TearDown() override {
        list_->destroying();
        application().free(*list_);
        driver_.reset();
        application().onException = savedHandler_;
        errorDialog_.reset();
    }

    static FormsDatabase& database() { return FormsDatabase::instance(); }
    TF_SampleRegister& list() { return *list_; }
    TF_SampleRegisterDetail& editor() { return list_->F_TesteCadastroDetalhe; }
    ui::ScriptedServices& services() { return driver_->services(); }

    // Shows the list (reading the rights) and runs the script on it.
    void run(const std::string& script) {
        if (!list_->visible()) list_->show();
        driver_->runText("form F_TesteCadastro\n" + script, "script");
    }
    // What the script's print commands wrote, taken away.
    std::string printed() {
        std::string text = out_.str();
        out_.str({});
        return text;
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (const auto& box : services().messages.shown()) texts.push_back(box.text);
        return texts;
    }

private:
    std::ostringstream out_, log_;
    std::unique_ptr<ScopedErrorDialog> errorDialog_;
    std::unique_ptr<ui::ScriptDriver> driver_;
    TF_SampleRegister* list_ = nullptr;
    Application::ExceptionHandler savedHandler_;
};

}  // namespace quelm::foundation::testing_support
