/*
 * Copies a ReportSetup onto a report's fields; the struct carries no style, so a default style set
 * earlier is reset to 0.
 */
#include "host/certificate_forms/report_setup.h"

#include "platform/dotmatrix/text_report.h"

namespace quelm::host {

void applyReportSetup(dotmatrix::TextReport& report, const ReportSetup& setup) {
    report.TamanhoQteLinhas = setup.lines;
    report.TamanhoQteColunas = setup.columns;
    report.TamanhoQteLPP = setup.lpi;
    report.FonteTamanhoPadrao = setup.pitch;
    report.FonteEstiloPadrao = 0;
}

}  // namespace quelm::host
