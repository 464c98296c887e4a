// The nuvilo certificate: a page of 57 lines of 155 columns at eight lines
// per inch that the routine sets itself, plans and a footer of its own, the
// plant's name as the sender, the vehicle's own plate, the memo joined
// untrimmed, and on the edible plan a date line at each page break that shows
// the day of printing unless the company prints its data.
#include "platform/core/datetime.h"
#include "platform/dotmatrix/text_report.h"
#include "printing/certificates/full_page_certificate.h"
#include "printing/common/print_routines.h"

namespace quelm::printing {
namespace {

void setUpNuviloPage(dotmatrix::TextReport& report) {
    report.TamanhoQteLinhas = 57;
    report.TamanhoQteColunas = 155;
    report.TamanhoQteLPP = dotmatrix::LinesPerInch::Oito;
    report.FonteTamanhoPadrao = dotmatrix::Pitch::S20cpp;
}

TDateTime nuviloFooterDate(const FullPageFooterContext& context) {
    const bool pageBreak = context.place != FooterPlace::End;
    if (context.certificate.edible && pageBreak && !printsCertificateData(context.form())) return Date();
    return context.certificate.issueDate;
}

FullPageCertificateLayout nuviloLayout() {
    FullPageCertificateLayout layout;
    layout.edible = {
        .page = {.firstLine = 20, .bodyLines = 16, .columnBase = 0, .items = {8, 80, 103, 122}},
        .footer =
            {
                .notes = {37, 30},
                .series = {37, 60},
                .weight = {37, 80},
                .quantity = {37, 103},
                .degrees = {37, 122},
                .boardingPoint = {40, 37},
                .sender = {40, 106},
                .brand = {41, 37},
                .consignee = {41, 110},
                .origin = {43, 49},
                .shipper = {43, 110},
                .vehicle = {44, 36},
                .destination = {44, 106},
                .sealTime = {44, 49},
                .sealNumber = {45, 106},
                .copies = {47, 88},
            },
        .dateLine = {.line = 53, .city = 64, .day = 101, .month = 115, .year = 150},
    };
    layout.nonEdible = {
        .page = {.firstLine = 24, .bodyLines = 11, .columnBase = 0, .items = {8, 78, 100, 119}},
        .footer =
            {
                .notes = {36, 30},
                .series = {36, 60},
                .weight = {36, 78},
                .quantity = {36, 100},
                .degrees = {39, 120},
                .boardingPoint = {39, 37},
                .sender = {39, 106},
                .brand = {41, 37},
                .consignee = {41, 106},
                .origin = {43, 49},
                .shipper = {43, 106},
                .vehicle = {45, 36},
                .destination = {45, 106},
                .sealTime = {45, 49},
                .sealNumber = {47, 110},
                .copies = {50, 88},
            },
        .dateLine = {.line = 53, .city = 52, .day = 86, .month = 105, .year = 140},
    };
    layout.entryBatchTags = {"/*PRG# 8165*/", ""};
    layout.setUpReport = setUpNuviloPage;
    layout.memoTrimmed = false;
    layout.vehicleColumn = "PLACA_VEICULO";
    layout.originTriesTypedSif = false;
    layout.fixedSender = "FRIGORIFICO NUVILO LTDA";
    layout.footerDate = nuviloFooterDate;
    return layout;
}

}  // namespace

void ImprimeCertificadoSanitarioNuvilo(TF_CertificadoInspecao*& form) {
    static const FullPageCertificateLayout layout = nuviloLayout();
    PrintFullPageCertificate(*form, layout);
}

}  // namespace quelm::printing
