#include "platform/core/application.h"

#include <iostream>

#include "platform/core/exceptions.h"

namespace quelm {

Application::Application() : Component(nullptr, "Application") {}

Application::~Application() = default;

void Application::handleException(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        // The silent abort is never reported.
    } catch (const std::exception& e) {
        if (onException) {
            try {
                onException(e);
            } catch (const std::exception& inner) {
                lastDefaultReport_ = inner.what();
                std::cerr << title << ": " << inner.what() << '\n';
            }
        } else {
            lastDefaultReport_ = e.what();
            std::cerr << title << ": " << e.what() << '\n';
        }
    } catch (...) {
        lastDefaultReport_ = "Unknown error";
        std::cerr << title << ": unknown error\n";
    }
}

bool Application::run(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

void Application::processMessages() {
    if (onProcessMessages) onProcessMessages();
}

Application& application() {
    static Application instance;
    return instance;
}

}  // namespace quelm
