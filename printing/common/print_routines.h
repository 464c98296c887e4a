#pragma once
// The print routines of the sanitary certificates and transit guides, one per
// client plant and document.
//
// Every routine takes one argument: the reference to the host's variable that
// holds the open form (the certificate form TF_CertificadoInspecao, or the
// standalone form TF_CertificadoInspecaoAvulsa for the two standalone
// documents). The routine reads the form through that reference for the
// whole call and keeps no copy of it afterwards; it reads the form's datasets
// and controls, runs its own statements on "Data_Base", queues its text on the
// form's report component that the host opened, writes the form's working
// fields where its layout says so, and returns nothing. The form stays the
// host's.
//
// Errors reach the caller unchanged: a layout that refuses to print shows its
// message and raises the silent abort (EAbort); database and dataset errors
// propagate as they are.
//
// The routines live in printing/certificates (sanitary certificates and the
// two standalone documents) and printing/transit_guides (transit guides).
// What a routine stands on, in printing/common unless named:
//  - quelm/certificate_form.h, quelm/standalone_certificate_form.h (the
//    interface the host compiles against too): the forms, their components
//    by name and their working fields;
//  - layout_table.h: a plant's texts as a table run by one engine (lines
//    from L or F, columns from C, C+S or D);
//  - print_values.h: weights, quantities and copies in their masks, the date
//    line parts, the seal time, the DIVERSOS and transfer choices, edVias;
//  - several_parties_check.h (VerificaDiversos, after each item row),
//    line_breaks.h (RemoveQuebrasLinha, on observation slices),
//    document_type.h and entry_batch_update.h (the lots' document),
//    no_products.h (the refusal when there is nothing to print),
//    form_state_on_failure.h (a failed print leaves the form as it was);
//  and the fixed-width text routines of foundation/fixed_width_text.h,
//  foundation/date_names.h and foundation/global_routines.h.
// Each routine is defined in its plant's file.

#include "quelm/print_exports.h"

namespace quelm::printing {

using host::TF_CertificadoInspecao;
using host::TF_CertificadoInspecaoAvulsa;

// One routine per row of the print-export list (quelm/print_exports.h).
#define QUELM_DECLARE_PRINT_ROUTINE(ordinal, exportName, document, FormType, routine) \
    void routine(FormType*& form);
QUELM_PRINT_EXPORTS(QUELM_DECLARE_PRINT_ROUTINE)
#undef QUELM_DECLARE_PRINT_ROUTINE

}  // namespace quelm::printing
