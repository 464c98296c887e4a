#pragma once
// RegistryJournal: an ordered record of the calls made to the registries it
// is attached to (Registries::attachJournal). Tests and tools read it to see
// which registrations a contract makes and in which order; a registry with no
// journal attached records nothing.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quelm::soap {

enum class RegistryOperation {
    RegisterInterface,
    RegisterDefaultSOAPAction,
    RegisterInvokeOptions,
    RegisterMethodInfo,
    RegisterParamInfo,
    RegisterXSClass,
    RegisterXSInfo,
    RegisterExternalPropName,
};

// The operation's name as written above ("RegisterXSClass").
std::string_view registryOperationName(RegistryOperation operation);

struct RegistryCall {
    RegistryOperation operation;
    const void* descriptor = nullptr;    // the InterfaceInfo or TypeInfo the call names
    std::string subject;                 // that descriptor's name
    std::vector<std::string> arguments;  // the other arguments as text, in call order
};

class RegistryJournal {
public:
    // Appends one call (thread-safe).
    void record(RegistryCall call);
    // A copy of the calls recorded so far, in call order.
    std::vector<RegistryCall> calls() const;
    std::size_t size() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<RegistryCall> calls_;
};

}  // namespace quelm::soap
