#pragma once
// One process-wide slot per service: the real implementation unless a
// replacement (a test's or a script's) is installed.
namespace quelm::ui {

template <class T>
class ServiceSlot {
public:
    explicit ServiceSlot(T& real) : real_(real) {}
    T& get() const { return current_ ? *current_ : real_; }
    // Installs a replacement (nullptr: back to the real one); returns the previous replacement.
    T* set(T* service) {
        T* previous = current_;
        current_ = service;
        return previous;
    }

private:
    T& real_;
    T* current_ = nullptr;
};

}  // namespace quelm::ui
