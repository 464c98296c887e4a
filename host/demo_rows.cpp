/*
 * Builds the INSERTs for the demo rows and the dates, weeks and pseudo-random numbers that go into
 * them. A per-thread day count, set while a PresentShift lives, is added by day and moment and, in
 * whole weeks, by week. daysAfter and yearOf work on finished values and add no shift.
 */
#include "host/demo_rows.h"

#include <cmath>
#include <map>

#include "host/demo_data.h"
#include "platform/core/datetime.h"
#include "platform/sql/database.h"

namespace quelm::host::demo {

void insertRow(sql::Session& session, const std::string& table, const std::vector<Column>& columns) {
    std::string names, values;
    std::map<std::string, Variant> params;
    for (const Column& column : columns) {
        if (!names.empty()) {
            names += ", ";
            values += ", ";
        }
        names += column.name;
        values += std::string(":") + column.name;
        params[column.name] = column.value;
    }
    // Only the values are bound; table and column names enter the text as given, so columns A and
    // B yield "(A, B) VALUES (:A, :B)".
    session.execute("INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")", params);
}

int64_t nextValue(sql::Session& session, const std::string& sequence) {
    std::unique_ptr<sql::Statement> statement = session.prepare("SELECT " + sequence + ".NEXTVAL FROM DUAL");
    statement->execute();
    statement->next();
    return statement->value(0).toInt64();
}

namespace {

// Days every written date moves by while a PresentShift lives.
thread_local int shiftDays = 0;

}  // namespace

PresentShift::PresentShift(TDateTime present) {
    shiftDays = static_cast<int>(std::floor(present) - demoPresentAsWritten());
}

// Resets to zero, not to an earlier shift, so a nested instance would end the outer one's.
PresentShift::~PresentShift() { shiftDays = 0; }

Variant day(int year, int month, int dayOfMonth) {
    return Variant::date(EncodeDate(year, month, dayOfMonth) + shiftDays);
}

Variant moment(int year, int month, int dayOfMonth, int hour, int minute, int second) {
    return Variant::date(EncodeDate(year, month, dayOfMonth) + shiftDays + EncodeTime(hour, minute, second));
}

int yearOf(const Variant& date) { return DecodeDate(date.toDateTime()).year; }

YearWeek week(int year, int weekOfYear) {
    constexpr int kWeeks = 52;
    // Rounds down for negative shifts too: -1 day gives -1 week, where integer division would give
    // 0.
    const int weeks = static_cast<int>(std::floor(shiftDays / 7.0));
    // Week 52 moved by 14 days becomes week 2 of the next year.
    const int index = year * kWeeks + (weekOfYear - 1) + weeks;
    return {index / kWeeks, index % kWeeks + 1};
}

Variant daysAfter(const Variant& date, int days) {
    return Variant::date(date.toDateTime() + days);
}

uint32_t DemoRandom::below(uint32_t bound) {
    // xorshift32: fixed arithmetic, the same numbers everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state has advanced even when bound is 0.
    return bound == 0 ? 0 : state_ % bound;
}

double DemoRandom::between(double low, double high, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const auto steps = static_cast<uint32_t>(std::llround((high - low) * scale));
    // The extra step makes high reachable: 1.0 to 2.5 with one decimal draws 0 to 15 tenths.
    return low + below(steps + 1) / scale;
}

}  // namespace quelm::host::demo
