#include "export_order/order_search.h"

#include "foundation/search/bound_search.h"

namespace quelm::export_order {

Variant SearchOrder(const std::string& sql, const SearchParams& params, int resultField, int defaultField) {
    return foundation::OpenBoundSearch5(sql, params, resultField, defaultField);
}

}  // namespace quelm::export_order
