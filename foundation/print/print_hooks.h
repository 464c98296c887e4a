#pragma once
// The hooks that the lower form layers leave for printing, filled here:
//  - the browse forms' print command (TF_EntryGrid5::listingPreview) lists
//    the grid with PreviewGridListing;
//  - the newer previewer (TCF_PreviewXE::previewerHook) shows its report
//    with ShowPreviewXE.
// The library installs them when it starts and removes them when it ends.
#include "foundation/xe/preview_xe.h"
#include "platform/report/report.h"

namespace quelm::foundation {

// Fills both hooks.
void InstallPrintHooks();
// Empties both hooks (the forms then tell the user that they cannot print).
void RemovePrintHooks();

// The newer previewer's showing: a previewer window with the name and
// client size of form shows the report modally until the user closes it
// (see report_preview_form.h). Errors of the report propagate.
void ShowPreviewXE(TCF_PreviewXE& form, report::Report& report);

}  // namespace quelm::foundation
