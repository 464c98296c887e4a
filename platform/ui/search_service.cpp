#include "platform/ui/search_service.h"

#include "platform/ui/service_slot.h"

namespace quelm::ui {

namespace {
ServiceSlot<SearchService>& slot() {
    static InteractiveSearchService real;
    static ServiceSlot<SearchService> instance(real);
    return instance;
}
}  // namespace

SearchService& searchService() { return slot().get(); }
SearchService* setSearchService(SearchService* service) { return slot().set(service); }

}  // namespace quelm::ui
