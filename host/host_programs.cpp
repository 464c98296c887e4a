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
    registerContainerPrograms();
    registerFinancialPrograms();
    registerSupplierPrograms();
}

}  // namespace quelm::host
