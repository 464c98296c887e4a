#include "platform/ui/date_edit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/db_edit.h"

namespace quelm::ui {

namespace {
void requireEditable(Control& c, bool editable) {
    if (!editable) throw UserActionRefused(c.describe() + " cannot be edited");
}
}  // namespace

DateEdit::DateEdit(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

void DateEdit::setDate(std::optional<TDateTime> date) {
    if (date) date = DateOf(*date);
    date_ = date;
}

std::string DateEdit::text() const { return date_ ? DateToStr(*date_) : std::string(); }

void DateEdit::userType(const std::string& text) {
    requireUsable();
    setFocus();
    requireEditable(*this, beforeUserEdit());
    std::optional<TDateTime> value;
    if (!Trim(text).empty()) value = StrToDate(Trim(text));
    setDate(value);
    userChanged();
    fire(onChange, this);
}

const PropertyTable& DateEdit::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        Property{"Text", [](const Component& c) { return static_cast<const DateEdit&>(c).text(); },
                 [](Component& c, const std::string& v) {
                     auto& e = static_cast<DateEdit&>(c);
                     e.setDate(Trim(v).empty() ? std::nullopt : std::optional<TDateTime>(StrToDate(v)));
                 }},
        property<DateEdit>("ReadOnly", &DateEdit::readOnly, &DateEdit::setReadOnly),
    });
    return table;
}

void DBDateEdit::refreshFromField() {
    if (link_.modified()) return;
    const Variant v = link_.value();
    setDate(v.isNullOrEmpty() ? std::nullopt : std::optional<TDateTime>(v.toDateTime()));
}

void DBDateEdit::commitToField() {
    link_.writeValue(date() ? Variant::date(*date()) : Variant::null());
}

const PropertyTable& DBDateEdit::classProperties() {
    static const PropertyTable table(&DateEdit::classProperties(), dataProperties<DBDateEdit>());
    return table;
}

TimeEdit::TimeEdit(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

void TimeEdit::setTime(TDateTime time) { time_ = TimeOf(time); }

std::string TimeEdit::text() const { return FormatDateTime("hh:nn:ss", time_); }

void TimeEdit::userType(const std::string& text) {
    requireUsable();
    setFocus();
    requireEditable(*this, !readOnly_);
    const auto parts = SplitString(Trim(text), ':');
    bool ok = parts.size() == 2 || parts.size() == 3;
    int hms[3] = {0, 0, 0};
    for (size_t i = 0; ok && i < parts.size(); ++i) {
        const auto n = TryStrToInt(parts[i]);
        ok = n.has_value();
        if (ok) hms[i] = int(*n);
    }
    if (!ok || !IsValidTime(hms[0], hms[1], hms[2], 0))
        throw EConvertError("'" + text + "' is not a valid time");
    setTime(EncodeTime(hms[0], hms[1], hms[2]));
    fire(onChange, this);
}

const PropertyTable& TimeEdit::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        readOnlyProperty<TimeEdit>("Text", &TimeEdit::text),
        property<TimeEdit>("ReadOnly", &TimeEdit::readOnly, &TimeEdit::setReadOnly),
    });
    return table;
}

SpinEdit::SpinEdit(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

int SpinEdit::clamp(int v) const {
    if (minValue_ == 0 && maxValue_ == 0) return v;
    return std::clamp(v, minValue_, std::max(minValue_, maxValue_));
}

void SpinEdit::setValue(int v) { value_ = clamp(v); }

void SpinEdit::setRange(int minValue, int maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    value_ = clamp(value_);
}

std::string SpinEdit::text() const { return IntToStr(value_); }

void SpinEdit::userType(const std::string& text) {
    requireUsable();
    setFocus();
    requireEditable(*this, beforeUserEdit());
    setValue(int(StrToInt(Trim(text))));
    userChanged();
    fire(onChange, this);
}

const PropertyTable& SpinEdit::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<SpinEdit>("Value", &SpinEdit::value, &SpinEdit::setValue),
        readOnlyProperty<SpinEdit>("Text", &SpinEdit::text),
        readOnlyProperty<SpinEdit>("MinValue", &SpinEdit::minValue),
        readOnlyProperty<SpinEdit>("MaxValue", &SpinEdit::maxValue),
        property<SpinEdit>("ReadOnly", &SpinEdit::readOnly, &SpinEdit::setReadOnly),
    });
    return table;
}

void DBSpinEdit::refreshFromField() {
    if (link_.modified()) return;
    const Variant v = link_.value();
    setValue(v.isNullOrEmpty() ? 0 : v.toInt());
}

const PropertyTable& DBSpinEdit::classProperties() {
    static const PropertyTable table(&SpinEdit::classProperties(), dataProperties<DBSpinEdit>());
    return table;
}

}  // namespace quelm::ui
