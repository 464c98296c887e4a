#pragma once
// The entry through which the host opens the export sales order workspace
// (Ex_F_OrdemVendaExportacao, quelm/entry_points.h): the order list form
// F_OrdemVendaExportacao, shown modally after a check that the workstation's
// clock agrees with the database server's (export_order/clock_check.h), or
// modelessly without that check.

namespace quelm::export_order {
class TF_OrdemVendaExportacao;
}

namespace quelm::module {

// Reads the server's time (GetDataServidor) and the workstation's; then
// - modal: with the clocks too far apart shows the warning
//   export_order::kClockMismatchWarning and does not show the form;
//   otherwise shows it modally; in both cases the form is freed afterwards
//   and F_OrdemVendaExportacao cleared;
// - modeless: shows the form and returns at once; it stays alive, owned by
//   the application object, and closing it only hides it (it goes when the
//   library is released).
// A database error reading the server's time propagates (the modal form is
// freed then too).
void AbreFormOrdemVendaExportacao(export_order::TF_OrdemVendaExportacao& form, bool Modal);

}  // namespace quelm::module
