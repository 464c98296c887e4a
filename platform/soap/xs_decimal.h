#pragma once
// XSDecimal: the runtime's value object holding an exact xs:decimal as its
// decimal text ("-12.50"). A data-contract object owns the XSDecimal objects
// its properties hold.
#include <string>
#include <string_view>

#include "platform/soap/class_info.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/remotable.h"

namespace quelm::soap {

class XSDecimal : public Remotable {
public:
    static constexpr XmlFlags kNoMarkFlags = kScalarKindDefault;

    // The value 0.
    XSDecimal() = default;
    // Raises quelm::EConvertError when `text` is not an xs:decimal (an
    // optional sign, digits with at most one period, at least one digit).
    explicit XSDecimal(std::string_view text);

    const std::string& text() const { return text_; }
    // Raises quelm::EConvertError as the constructor does; the value is kept then.
    void setText(std::string_view text);

    static const ClassInfo& classInfo();
    const ClassInfo& remotableClass() const override;

private:
    std::string text_ = "0";
};

}  // namespace quelm::soap
