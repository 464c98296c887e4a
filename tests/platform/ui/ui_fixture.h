#pragma once
// Fixture of the forms-layer tests: scripted services installed, errors that
// reach the application's handler collected, and no unexpected interaction
// left behind at the end of a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/ui/ui.h"

namespace quelm::ui::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = application().onException;
        application().onException = [this](const std::exception& e) { handled.push_back(e.what()); };
    }
    void TearDown() override {
        application().onException = saved_;
        for (const auto& f : services.failures.entries()) ADD_FAILURE() << "unexpected: " << f;
        screen().processReleases();
    }

    ScriptedServices services;
    std::vector<std::string> handled;  // errors that reached the application's handler

private:
    Application::ExceptionHandler saved_;
};

}  // namespace quelm::ui::testing
