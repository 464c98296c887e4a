#include "host/demo_data.h"

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host {

void loadDemoData(sql::Session& session) {
    session.startTransaction();
    try {
        demo::loadRegistryData(session);
        demo::loadUsersAndRights(session);
        demo::loadExportOrders(session);
        demo::loadShipments(session);
        demo::loadCertificateExtras(session);
        demo::loadLargeGuides(session);
        demo::loadFullPageCertificates(session);
        demo::loadCompactGuides(session);
        demo::loadPurchaseOrders(session);
        demo::loadMailAccounts(session);
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

}  // namespace quelm::host
