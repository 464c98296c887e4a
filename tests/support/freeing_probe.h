#pragma once
// What a data-contract object frees, watched from outside: a probe is an
// object of class T that appends its label to a log when it is freed. The
// label goes in before the probe's own members are freed, so a freed tree
// reads depth-first, each holder before what it held.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quelm::testing_support {

using FreeLog = std::vector<std::string>;

template <class T>
class FreeingProbe : public T {
public:
    FreeingProbe(FreeLog& log, std::string label) : log_(log), label_(std::move(label)) {}
    ~FreeingProbe() override { log_.push_back(label_); }

private:
    FreeLog& log_;
    std::string label_;
};

// A new probe of class T, owned by the caller until it is handed to a holder.
template <class T>
std::unique_ptr<T> freeingProbe(FreeLog& log, std::string label) {
    return std::make_unique<FreeingProbe<T>>(log, std::move(label));
}

}  // namespace quelm::testing_support
