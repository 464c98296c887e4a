/*
 * Maps an invoke option to its identifier as text. The switch has no default label, so a value
 * outside the enumeration drops out of it.
 */
#include "platform/soap/invoke_options.h"

namespace quelm::soap {

std::string_view invokeOptionName(InvokeOption option) {
    switch (option) {
        case InvokeOption::ioDefault: return "ioDefault";
        case InvokeOption::ioDocument: return "ioDocument";
        case InvokeOption::ioLiteral: return "ioLiteral";
        case InvokeOption::ioHasDefaultSOAPAction: return "ioHasDefaultSOAPAction";
        case InvokeOption::ioHasReturnParamNames: return "ioHasReturnParamNames";
        case InvokeOption::ioHasNamespace: return "ioHasNamespace";
        case InvokeOption::ioIsAppServerSOAP: return "ioIsAppServerSOAP";
        case InvokeOption::ioHasUDDIInfo: return "ioHasUDDIInfo";
        case InvokeOption::ioHasAllSOAPActions: return "ioHasAllSOAPActions";
        case InvokeOption::ioSOAP12: return "ioSOAP12";
    }
    // Such a value, possible only through a cast, gives an empty view, not an exception.
    return "";
}

}  // namespace quelm::soap
