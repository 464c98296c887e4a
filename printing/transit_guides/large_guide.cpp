#include "printing/transit_guides/large_guide.h"

#include "platform/core/text.h"
#include "platform/db/query.h"
#include "quelm/certificate_form.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/full_page_print.h"
#include "printing/common/order_product_check.h"

namespace quelm::printing {
namespace {

constexpr int kMaxObservationLines = 8;

// Memo1 and the current row's order observation, cut to the eight lines of
// the block.
std::string observationOfCurrentRow(const host::TF_CertificadoInspecao& form, const LargeGuidePlan& plan) {
    const std::string memo = Trim(form.Memo1.text());
    const std::string text = Trim(memo + " " + form.Q_Relatorio.fieldByName("OBSERVACAO_CERTIFICADO").asString());
    return Copy(text, 1, kMaxObservationLines * plan.observationWidth);
}

// The page geometry of a guide plan: observation and cancel lines start in
// the description column.
FullPagePlan pagePlanOf(const LargeGuidePlan& plan) {
    FullPagePlan page;
    page.firstLine = plan.firstLine;
    page.bodyLines = plan.linesPerPage;
    page.columnBase = 0;
    page.items = {plan.descriptionColumn, plan.weightColumn, plan.quantityColumn, plan.kindColumn};
    page.observationColumn = plan.descriptionColumn;
    page.observationWidth = plan.observationWidth;
    page.maxObservationLines = kMaxObservationLines;
    page.fillerCharacter = 'x';
    page.style = 64;
    return page;
}

// The certificates' footer rules that the guides follow.
FullPageCertificateLayout footerRulesOf(const LargeGuideMember& member) {
    FullPageCertificateLayout rules;
    rules.vehicleColumn = member.platesColumn;
    rules.issueDateFallback = member.dateFallback;
    return rules;
}

void printFooter(const FullPageCertificate& guide, const LargeGuidePlan& plan, const FullPagePrint& print,
                 FooterPlace place) {
    FullPageDateLine dateLine = plan.dateLine;
    if (place == FooterPlace::End && plan.lastPageYearColumnWhenPrintingData && printsCertificateData(guide.form))
        dateLine.year = *plan.lastPageYearColumnWhenPrintingData;
    const FullPageFooterContext context{guide, print, place, guide.issueDate};
    printLayout(guide.form.RDprint1, fullPageFooterTable(plan.footer, guide.layout), context);
    printLayout(guide.form.RDprint1, fullPageDateLineTable(dateLine), context);
}

}  // namespace

void printLargeGuide(host::TF_CertificadoInspecao& form, const LargeGuideMember& member) {
    if (member.setsReport) {
        form.RDprint1.TamanhoQteLinhas = 48;
        form.RDprint1.TamanhoQteColunas = 136;
        form.RDprint1.TamanhoQteLPP = dotmatrix::LinesPerInch::Oito;
        form.RDprint1.FonteEstiloPadrao = 3;
    }
    const int64_t order = form.Q_Relatorio.fieldByName("SEQUENCIAL_PEDIDO").asLargeInt();
    const bool edible = CheckOrderProducts(order, member.programTag);
    const LargeGuidePlan& plan = edible ? *member.edible : *member.notEdible;

    const FullPageCertificateLayout rules = footerRulesOf(member);
    FullPageCertificate guide{form, rules, edible};
    FullPagePrint print(form, pagePlanOf(plan));
    print.lastBlock = LastBlock::WholeOnOnePage;
    print.onStart = [&guide, &member](FullPagePrint& p) {
        readNamedValues(guide);
        UpdateEntryBatchesOfItem(p.form, {member.programTag, member.programTag});
    };
    print.observationText = [&plan](const FullPagePrint& p) { return observationOfCurrentRow(p.form, plan); };
    print.footer = [&guide, &plan](FullPagePrint& p, FooterPlace place) { printFooter(guide, plan, p, place); };
    print.run();
}

}  // namespace quelm::printing
