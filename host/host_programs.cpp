#include "host/host_programs.h"

namespace quelm::host {

void registerHostPrograms() {
    registerSessionPrograms();
    registerUserRightsPrograms();
    registerCompanyPermissionProgram();
    registerErrorMessageProgram();
    registerAccountingInconsistencyPrograms();
    registerPrintingPrograms();
    registerOrderSearchPrograms();
    registerExportOrderPrograms();
    registerExchangeContractPrograms();
    registerContainerPrograms();
    registerFinancialPrograms();
    registerCostDistributionPrograms();
    registerSupplierPrograms();
    registerInvoiceExpensePrograms();
    registerPurchaseOrderReportPrograms();
    registerPrePaymentProgram();
}

}  // namespace quelm::host
