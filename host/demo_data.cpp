#include "host/demo_data.h"

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host {
namespace demo { void loadCertificateExtras(sql::Session& session); }  // demo_certificates_extra.cpp
namespace demo { void loadLargeGuides(sql::Session& session); }  // demo_large_guides.cpp
namespace demo { void loadFullPageCertificates(sql::Session& session); }  // demo_full_page_certificates.cpp
namespace demo { void loadCompactGuides(sql::Session& session); }  // demo_compact_guides.cpp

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
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

}  // namespace quelm::host
