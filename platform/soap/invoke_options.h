#pragma once
// The invoke options of a registered interface, in the runtime's fixed order.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace quelm::soap {

enum class InvokeOption : std::uint8_t {
    ioDefault,
    ioDocument,  // document style: each message is its operation's wrapper element
    ioLiteral,
    ioHasDefaultSOAPAction,
    ioHasReturnParamNames,
    ioHasNamespace,
    ioIsAppServerSOAP,
    ioHasUDDIInfo,
    ioHasAllSOAPActions,
    ioSOAP12,
};

// The option's name as written above ("ioDocument").
std::string_view invokeOptionName(InvokeOption option);

// A set of invoke options.
class InvokeOptions {
public:
    InvokeOptions() = default;
    InvokeOptions(std::initializer_list<InvokeOption> options) {
        for (InvokeOption option : options) add(option);
    }

    void add(InvokeOption option) { bits_ |= bit(option); }
    bool has(InvokeOption option) const { return (bits_ & bit(option)) != 0; }
    bool empty() const { return bits_ == 0; }
    bool operator==(const InvokeOptions&) const = default;

private:
    static std::uint16_t bit(InvokeOption option) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(option));
    }
    std::uint16_t bits_ = 0;
};

}  // namespace quelm::soap
