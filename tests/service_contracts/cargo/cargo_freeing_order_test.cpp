// What the cargo records free when they are freed, and in which order: every
// item of each object array (a nil slot skipped), then every owned object,
// watched through probes that record their own destruction.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/soap/xs_date_time.h"
#include "platform/soap/xs_decimal.h"
#include "service_contracts/cargo/cargo_contract_types.h"
#include "support/freeing_probe.h"

namespace {

namespace soap = quelm::soap;
namespace WSCargas = quelm::service_contracts::cargo::WSCargas;
namespace wire = WSCargas::wire;  // the field lists name their types by wire identity
using quelm::testing_support::freedProbes;
using quelm::testing_support::probedArrayItems;

// Fills cargo records with labelled probes, lets the records go out of scope and compares the log
// of destroyed probes with the expected order. The log is shared by all tests, so each one clears
// it first and reads it only after the record is gone. Flat records are filled through their field
// lists; the toll voucher and booking tests build nested objects by hand to show that an owner is
// logged before what it owns, and that each branch is finished before the next begins.
template <class T>
std::unique_ptr<T> probe(std::string label) {
    return quelm::testing_support::freeingProbe<T>(std::move(label));
}

// Appends the object labels to the array item labels, which mirrors the order the tests expect:
// items first, owned objects after. The first list is taken by value, so the caller's list stays
// unchanged.
std::vector<std::string> plus(std::vector<std::string> labels, std::initializer_list<std::string> more) {
    labels.insert(labels.end(), more);
    return labels;
}

TEST(CargoFreeingOrder, ALoadFreesItsDriversAndOrdersThenItsThreeObjects) {
    freedProbes().clear();
    {
        // The inner block sets the moment of freeing: the record dies at its closing brace, before
        // the log is compared.
        WSCargas::Carga4 record;
        // The field list is given only the filling macro, so the expansion reaches the object
        // through the local name record; renaming the variable would break it.
        WIRE_FIELDS_WebService_Carga_Carga(FILL_WITH_PROBES)
    }
    EXPECT_EQ(freedProbes(),
              plus(probedArrayItems({"Motoristas", "Pedidos"}), {"TipoCarga", "Transportador", "Veiculo"}));
}

TEST(CargoFreeingOrder, ACompleteLoadFreesItsOrdersBeforeTheBranchDeclaredEarlier) {
    freedProbes().clear();
    {
        WSCargas::CargaIntegracaoCompleta2 record;
        WIRE_FIELDS_WebService_Carga_CargaIntegracaoCompleta(FILL_WITH_PROBES)
    }
    // Filial stands last because the items of Pedidos are freed before any owned object, wherever
    // the fields are declared.
    EXPECT_EQ(freedProbes(), plus(probedArrayItems({"Pedidos"}), {"Filial"}));
}

TEST(CargoFreeingOrder, AVehicleFreesItsFourArraysThenElevenObjects) {
    freedProbes().clear();
    {
        WSCargas::Veiculo4 record;
        WIRE_FIELDS_Embarcador_Frota_Veiculo(FILL_WITH_PROBES)
    }
    // The items of all four arrays come before the first of the eleven objects; an array and an
    // object never alternate.
    EXPECT_EQ(freedProbes(),
              plus(probedArrayItems({"Anexos", "Equipamentos", "Motoristas", "Reboques"}),
                   {"CapacidadeMaximaTanque", "CentroResultado", "GrupoPessoaSegmento", "Modelo", "ModeloVeicular",
                    "Proprietario", "SegmentoVeiculo", "TecnologiaRastreador", "TipoComunicacaoRastreador",
                    "Transportador", "ValorContainerAverbacao"}));
}

TEST(CargoFreeingOrder, ALoadCancellationFreesItsDocumentsThenItsDateAndJustifications) {
    freedProbes().clear();
    {
        WSCargas::EnvioCancelamentoCarga2 record;
        WIRE_FIELDS_WebService_CargaCancelamento_EnvioCancelamentoCarga(FILL_WITH_PROBES)
    }
    // DataCancelamento appears in the log because the date is held as an owned object, like the
    // two justifications.
    EXPECT_EQ(freedProbes(), plus(probedArrayItems({"AverbacaoCTes", "CTes"}),
                                  {"DataCancelamento", "Justificativa", "JustificativaCancelamento"}));
}

// Builds a voucher with three plaza slots, the middle one nil, and a total. Labels grow from the
// given one, so "first" yields first.a, first.a.Valor and so on, which keeps two vouchers apart in
// one log.
std::unique_ptr<WSCargas::ValePedagio2> voucher(const std::string& label) {
    // Captures the label by reference, which holds because the lambda is used only inside this
    // call.
    auto plaza = [&](const std::string& name) {
        auto result = probe<WSCargas::PracaValePedagio2>(label + "." + name);
        result->set_Valor(probe<soap::XSDecimal>(label + "." + name + ".Valor"));
        return result;
    };
    auto result = probe<WSCargas::ValePedagio2>(label);
    WSCargas::ArrayOfPracaValePedagio::Items plazas;
    plazas.push_back(plaza("a"));
    // The nil slot leaves no label in the log; it is there to show that freeing steps over it and
    // still reaches plaza b.
    plazas.push_back(nullptr);
    plazas.push_back(plaza("b"));
    // Moving the items hands the plazas to the voucher, so they die with it and not with the local
    // list.
    result->set_PracasValePedagio(std::move(plazas));
    result->set_ValorTotalValePedagio(probe<soap::XSDecimal>(label + ".ValorTotalValePedagio"));
    return result;
}

TEST(CargoFreeingOrder, ATollVoucherFreesEachPlazaWithItsValueThenItsTotal) {
    freedProbes().clear();
    // The reset destroys the voucher at once, so no inner block is needed before the log is read.
    voucher("voucher").reset();
    // Seven things were put together, counting the nil slot, and six are logged. Each plaza is
    // followed directly by its own value, and the total comes after both plazas.
    EXPECT_EQ(freedProbes(), (std::vector<std::string>{"voucher", "voucher.a", "voucher.a.Valor", "voucher.b",
                                                       "voucher.b.Valor", "voucher.ValorTotalValePedagio"}));
}

TEST(CargoFreeingOrder, ATollVoucherEnvelopeFreesItsPageThePageItsVouchersEachVoucherItsPlazas) {
    freedProbes().clear();
    {
        // The envelope is a plain object and not a probe, so the log begins with the page.
        WSCargas::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 envelope;
        auto page = probe<WSCargas::PaginacaoOfValePedagioVQbIXuKl2>("page");
        WSCargas::ArrayOfValePedagio::Items vouchers;
        vouchers.push_back(voucher("first"));
        vouchers.push_back(voucher("second"));
        page->set_Itens(std::move(vouchers));
        // A plain number, so it adds nothing to the log.
        page->set_NumeroTotalDeRegistro(2);
        // Ownership of the page passes to the envelope here; the result is null on this first
        // assignment.
        EXPECT_EQ(envelope.set_Objeto(std::move(page)), nullptr);
    }
    // Thirteen labels: the page, then six for each voucher. The first voucher is freed down to its
    // total before the second is touched.
    EXPECT_EQ(freedProbes(),
              (std::vector<std::string>{"page", "first", "first.a", "first.a.Valor", "first.b", "first.b.Valor",
                                        "first.ValorTotalValePedagio", "second", "second.a", "second.a.Valor",
                                        "second.b", "second.b.Valor", "second.ValorTotalValePedagio"}));
}

TEST(CargoFreeingOrder, ABookingFreesItsStatusPortageAndContainerWithEverythingBelow) {
    freedProbes().clear();
    {
        WSCargas::Booking2 booking;
        // Probes are created in a different order from the one expected below: Portage exists
        // before Status, yet Status is freed first.
        auto portage = probe<WSCargas::BookingPortage2>("Portage");
        auto routing = probe<WSCargas::BookingPortageRoutingInformation2>("RoutingInformation");
        routing->set_PortOfLoading(probe<soap::XSDateTime>("PortOfLoading"));
        routing->set_PortOfDischarge(probe<soap::XSDateTime>("PortOfDischarge"));
        portage->set_Freight(probe<WSCargas::BookingPortageFreight2>("Freight"));
        portage->set_RoutingInformation(std::move(routing));
        portage->set_CargoDetails(probe<WSCargas::BookingPortageCargoDetails2>("CargoDetails"));
        booking.set_Status(probe<WSCargas::BookingStatus2>("Status"));
        booking.set_Portage(std::move(portage));
        booking.set_Container(probe<WSCargas::BookingContainer2>("Container"));
    }
    // Portage is logged before its three parts, and the two dates follow RoutingInformation before
    // CargoDetails. Container waits until everything below Portage is gone.
    EXPECT_EQ(freedProbes(), (std::vector<std::string>{"Status", "Portage", "Freight", "RoutingInformation",
                                                       "PortOfLoading", "PortOfDischarge", "CargoDetails",
                                                       "Container"}));
}

}  // namespace
