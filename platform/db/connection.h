#pragma once
// Connection: the newer generation's database connection. Its parameter list
// names the server ("DATABASE"), the user ("USER_NAME", "PASSWORD") and
// carries the module's own values ("DEFAULT COMPANY", "DriverName",
// "ConnectionName", "LibraryName", "GetDriverFunc", "EnableBCD"). It always
// connects by itself, with its before- and after-connect events.
#include <string>

#include "platform/db/custom_connection.h"

namespace quelm::db {

class Connection : public CustomConnection {
public:
    explicit Connection(Component* owner = nullptr, std::string name = {});

    // Newer data-type mapping: a number with a scale of 1 or more is Float;
    // a whole number of precision up to 2 is ShortInt, 3-4 SmallInt, 5-8
    // Integer, 9-18 LargeInt, larger or unstated Float; an integer column
    // without precision is LargeInt; dates are TimeStamp.
    FieldType fieldTypeFor(const sql::ColumnInfo& column) const override;

protected:
    std::string serverName() const override { return params().value("DATABASE"); }
    std::string userName() const override { return params().value("USER_NAME"); }
};

}  // namespace quelm::db
