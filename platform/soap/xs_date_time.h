#pragma once
// XSDateTime: the runtime's value object holding an xs:dateTime (a date, a
// time of day with fraction and an optional offset from UTC). A data-contract
// object owns the XSDateTime objects its properties hold.
#include <optional>

#include "platform/core/datetime.h"
#include "platform/soap/class_info.h"
#include "platform/soap/occurrence_flags.h"
#include "platform/soap/remotable.h"

namespace quelm::soap {

class XSDateTime : public Remotable {
public:
    static constexpr XmlFlags kNoMarkFlags = kScalarKindDefault;

    // 30/12/1899 00:00, no offset.
    XSDateTime() = default;
    // Raises quelm::EConvertError when the offset lies outside -14:00..+14:00.
    explicit XSDateTime(TDateTime value, std::optional<int> utcOffsetMinutes = std::nullopt);

    TDateTime asDateTime() const { return value_; }
    void setAsDateTime(TDateTime value) { value_ = value; }
    // Minutes east of UTC; nullopt when the value carries no offset.
    std::optional<int> utcOffsetMinutes() const { return utcOffsetMinutes_; }
    // Raises quelm::EConvertError when the offset lies outside -14:00..+14:00.
    void setUtcOffsetMinutes(std::optional<int> minutes);

    static const ClassInfo& classInfo();
    const ClassInfo& remotableClass() const override;

private:
    TDateTime value_ = 0;
    std::optional<int> utcOffsetMinutes_;
};

}  // namespace quelm::soap
