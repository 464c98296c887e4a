#pragma once
// The export through which the host opens the export sales order
// workspace: the order list form F_OrdemVendaExportacao, shown modally after
// a check that the workstation's clock agrees with the database server's,
// or modelessly without that check.
#include "platform/core/datetime.h"

namespace quelm::export_order {
class TF_OrdemVendaExportacao;
}

namespace quelm::foundation {

// More than this many days between the workstation's and the server's
// clocks refuses a modal opening (three hours either way).
inline constexpr double kToleranciaRelogio = 0.125;
inline constexpr const char* kRelogioDiferente = "Data/hora do servidor é muito diferente do computador local.";

// True when the workstation's time lies more than kToleranciaRelogio before
// or after the server's (to the millisecond).
bool RelogioDiferente(TDateTime servidor, TDateTime estacao);

// Reads the server's time (GetDataServidor) and the workstation's; then
// - modal: with the clocks too far apart shows the warning kRelogioDiferente
//   and does not show the form; otherwise shows it modally; in both cases
//   the form is freed afterwards and F_OrdemVendaExportacao cleared;
// - modeless: shows the form and returns at once; it stays alive, owned by
//   the application object, and closing it only hides it (it goes when the
//   library is released).
// A database error reading the server's time propagates (the modal form is
// freed then too).
void AbreFormOrdemVendaExportacao(export_order::TF_OrdemVendaExportacao& form, bool Modal);

}  // namespace quelm::foundation

extern "C" {

// Opens the workspace (the first argument is the host's and is not used).
// A modeless workspace that is still alive is shown again instead of a
// second one being made (a modal call uses it too, and frees it after).
// Raises quelm::Exception unless the module is bound (DBSync), and the
// errors of the database and of the workspace's forms.
void Ex_F_OrdemVendaExportacao(void* ignored, bool Modal);

}
