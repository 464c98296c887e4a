/*
 * Keeps registry calls in a growing list and gives operations their textual names. One mutex
 * guards the list in every member, so recording and reading may happen on different threads.
 */
#include "platform/soap/registry_journal.h"

namespace quelm::soap {

std::string_view registryOperationName(RegistryOperation operation) {
    switch (operation) {
        case RegistryOperation::RegisterInterface: return "RegisterInterface";
        case RegistryOperation::RegisterDefaultSOAPAction: return "RegisterDefaultSOAPAction";
        case RegistryOperation::RegisterInvokeOptions: return "RegisterInvokeOptions";
        case RegistryOperation::RegisterMethodInfo: return "RegisterMethodInfo";
        case RegistryOperation::RegisterParamInfo: return "RegisterParamInfo";
        case RegistryOperation::RegisterXSClass: return "RegisterXSClass";
        case RegistryOperation::RegisterXSInfo: return "RegisterXSInfo";
        case RegistryOperation::RegisterExternalPropName: return "RegisterExternalPropName";
    }
    // Reached only by a value that matches no enumerator.
    return "";
}

void RegistryJournal::record(RegistryCall call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<RegistryCall> RegistryJournal::calls() const {
    std::lock_guard lock(mutex_);
    // The copy is complete before the lock is released, so later records or a clear do not alter
    // what the caller holds.
    return calls_;
}

std::size_t RegistryJournal::size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

void RegistryJournal::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace quelm::soap
