#pragma once
// Date, time and spin editors. Their value changes by code run no event; a
// user's change runs OnChange. Typed text is read with the workstation
// settings (short date format); text that is not a date raises EConvertError
// and changes nothing. The data-aware editors write their value to the
// field on exit or post.
#include <optional>
#include <string>

#include "platform/core/datetime.h"
#include "platform/ui/control.h"
#include "platform/ui/data_bound.h"

namespace quelm::ui {

class DateEdit : public Control {
public:
    explicit DateEdit(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    // The date (midnight), or nullopt when empty.
    const std::optional<TDateTime>& date() const { return date_; }
    void setDate(std::optional<TDateTime> date);
    // The short date text ("" when empty).
    std::string text() const;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    NotifyEvent onChange;
    // A blank text empties the box; other text must be a date.
    void userType(const std::string& text) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DateEdit"; }

protected:
    virtual bool beforeUserEdit() { return !readOnly_; }
    virtual void userChanged() {}

private:
    std::optional<TDateTime> date_;
    bool readOnly_ = false;
};

class DBDateEdit : public DataBound<DateEdit> {
public:
    using DataBound<DateEdit>::DataBound;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBDateEdit"; }

protected:
    bool beforeUserEdit() override { return !readOnly() && link_.edit(); }
    void userChanged() override { link_.setModified(); }
    void refreshFromField() override;
    void commitToField() override;
};

// A time of day editor ("hh:mm:ss").
class TimeEdit : public Control {
public:
    explicit TimeEdit(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    // The time of day as a fraction of a day.
    TDateTime time() const { return time_; }
    void setTime(TDateTime time);
    std::string text() const;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    NotifyEvent onChange;
    // Reads "h:mm" or "h:mm:ss"; EConvertError otherwise.
    void userType(const std::string& text) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "TimeEdit"; }

private:
    TDateTime time_ = 0;
    bool readOnly_ = false;
};

// A whole-number editor with optional bounds (both 0: no bounds).
class SpinEdit : public Control {
public:
    explicit SpinEdit(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    int value() const { return value_; }
    // Sets the value, kept within the bounds when they are set.
    void setValue(int v);
    int minValue() const { return minValue_; }
    int maxValue() const { return maxValue_; }
    void setRange(int minValue, int maxValue);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v) { readOnly_ = v; }
    std::string text() const;
    NotifyEvent onChange;
    // Reads a whole number (EConvertError otherwise), kept within the bounds.
    void userType(const std::string& text) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "SpinEdit"; }

protected:
    virtual bool beforeUserEdit() { return !readOnly_; }
    virtual void userChanged() {}
    int clamp(int v) const;

private:
    int value_ = 0, minValue_ = 0, maxValue_ = 0;
    bool readOnly_ = false;
};

class DBSpinEdit : public DataBound<SpinEdit> {
public:
    using DataBound<SpinEdit>::DataBound;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "DBSpinEdit"; }

protected:
    bool beforeUserEdit() override { return !readOnly() && link_.edit(); }
    void userChanged() override { link_.setModified(); }
    void refreshFromField() override;
    void commitToField() override { link_.writeValue(Variant(value())); }
};

}  // namespace quelm::ui
