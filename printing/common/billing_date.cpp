#include "printing/common/billing_date.h"

#include <exception>
#include <memory>

#include "platform/db/query.h"

namespace quelm::printing {

std::string billingDateText() {
    return "SELECT QUELM_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento FROM dual";
}

TDateTime BillingDateOf(const db::Dataset& items) {
    try {
        auto query = std::make_unique<db::Query>();
        query->setDatabaseName("Data_Base");
        query->sql().setText(billingDateText());
        query->paramByName("CODIGO_EMPRESA").setAsInteger(items.fieldByName("CODIGO_EMPRESA").asLargeInt());
        query->open();
        if (query->isEmpty()) return Date();
        const db::Field& date = query->fieldByName("Data_Faturamento");
        return date.isNull() ? Date() : date.asDateTime();
    } catch (const std::exception&) {
        return Date();
    }
}

}  // namespace quelm::printing
