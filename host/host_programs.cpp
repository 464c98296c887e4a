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
<<<<<<< HEAD
    registerExchangeContractPrograms();
=======
    registerContainerPrograms();
>>>>>>> main
    registerFinancialPrograms();
}

}  // namespace quelm::host
