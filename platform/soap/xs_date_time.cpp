/*
 * Checks the UTC offset of an xs:dateTime value and describes its class to the runtime, with a
 * factory that makes a default object from the descriptor alone.
 */
#include "platform/soap/xs_date_time.h"

#include <string>

#include "platform/core/exceptions.h"

namespace quelm::soap {

namespace {
constexpr int kLargestOffsetMinutes = 14 * 60;

std::unique_ptr<Remotable> createDateTime() { return std::make_unique<XSDateTime>(); }
}  // namespace

XSDateTime::XSDateTime(TDateTime value, std::optional<int> utcOffsetMinutes) : value_(value) {
    setUtcOffsetMinutes(utcOffsetMinutes);
}

void XSDateTime::setUtcOffsetMinutes(std::optional<int> minutes) {
    // No offset passes unchecked. 840 (+14:00) is accepted; 841 raises before the assignment
    // below, so the old offset stays.
    if (minutes && (*minutes < -kLargestOffsetMinutes || *minutes > kLargestOffsetMinutes))
        throw EConvertError("'" + std::to_string(*minutes) + "' is not a valid time zone offset in minutes");
    utcOffsetMinutes_ = minutes;
}

const ClassInfo& XSDateTime::classInfo() {
    static constexpr ClassInfo descriptor{
        {TypeKind::Class, "XSDateTime", nullptr}, nullptr, {}, &createDateTime};
    return descriptor;
}

const ClassInfo& XSDateTime::remotableClass() const { return classInfo(); }

}  // namespace quelm::soap
