/*
 * Fills an empty database by running the demo loaders one after another inside a single
 * transaction. The loaders share one session and pass results on through the rows they write: the
 * exchange movements, for example, search for export invoices that loadExportOrders inserted
 * earlier. The order of the calls is therefore part of the data, and a new loader belongs after
 * those whose rows it reads.
 */
#include "host/demo_data.h"

#include "host/demo_rows.h"
#include "platform/sql/database.h"

namespace quelm::host {

TDateTime demoPresentAsWritten() { return EncodeDate(2026, 3, 31); }

void loadDemoData(sql::Session& session, TDateTime present) {
    // Must be created before the first loader and live until the last one ends, because the
    // loaders build their dates while they run.
    const demo::PresentShift shift(present);
    session.startTransaction();
    try {
        demo::loadRegistryData(session);
        demo::loadUsersAndRights(session);
        demo::loadExportOrders(session);
        demo::loadShipments(session);
        demo::loadContainerRows(session);
        demo::loadContainerEditorRows(session);
        demo::loadExchangeMovements(session);
        demo::loadCertificateExtras(session);
        demo::loadStandaloneLines(session);
        demo::loadLargeGuides(session);
        demo::loadFullPageCertificates(session);
        demo::loadCompactGuides(session);
        demo::loadPurchaseOrders(session);
        demo::loadCostDistribution(session);
        demo::loadApprovalLevels(session);
        demo::loadMailAccounts(session);
        demo::loadLabelReading(session);
        demo::loadOrderReportData(session);
        demo::loadInvoiceEditorData(session);
        demo::loadInvoiceExpenses(session);
        demo::loadInvoiceContracts(session);
        demo::loadPurchaseOrderDocuments(session);
        demo::loadProductionLabels(session);
        demo::loadTechnicalSheets(session);
        demo::loadLinkedPurchaseOrders(session);
        demo::loadPurchaseOrderSending(session);
        demo::loadContainerProductRows(session);
        demo::loadInvoiceDocuments(session);
        demo::loadLabelTransfer(session);
        demo::loadOrderFinance(session);
        demo::loadContainerCriteria(session);
        demo::loadContainerReleaseStates(session);
        session.commit();
    } catch (...) {
        session.rollback();
        // Rethrown so that the caller learns the database is still empty.
        throw;
    }
}

}  // namespace quelm::host
