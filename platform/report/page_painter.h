#pragma once
// Draws a page of a Document on a cairo context whose user unit is the point
// (the PDF writer and the page images share it).
#include "platform/report/document.h"

typedef struct _cairo cairo_t;

namespace quelm::report {

void paintPage(cairo_t* cr, const Page& page);

}  // namespace quelm::report
