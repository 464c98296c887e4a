/*
 * Fills and empties the static hook slots through which the lower form classes reach printing.
 * Installing again overwrites the slots with the same functions.
 */
#include "foundation/print/print_hooks.h"

#include "foundation/forms/entry_grid5.h"
#include "foundation/print/listing5.h"
#include "foundation/print/report_preview_form.h"

namespace quelm::foundation {

void InstallPrintHooks() {
    TF_EntryGrid5::listingPreview() = &PreviewGridListing;
    TCF_PreviewXE::previewerHook() = &ShowPreviewXE;
}

void RemovePrintHooks() {
    TF_EntryGrid5::listingPreview() = nullptr;
    TCF_PreviewXE::previewerHook() = nullptr;
}

void ShowPreviewXE(TCF_PreviewXE& form, report::Report& report) {
    // The window lasts for this one call and is released also when Execute throws.
    auto preview = ui::makeForm<ReportPreviewForm>(form.name(), form.clientWidth(), form.clientHeight());
    preview->Execute(report);
}

}  // namespace quelm::foundation
