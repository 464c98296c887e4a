// The cargo contract's class tables as a serializer reads them: the element
// order of every class, the kinds and marks that single properties out, and
// which elements a new or partly filled object would write (its stored and
// its required properties, in element order).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/simple_types.h"
#include "service_contracts/cargo/cargo_contract_types.h"

namespace {

namespace soap = quelm::soap;
namespace WSCargas = quelm::service_contracts::cargo::WSCargas;

// The returned pointers refer to the contract's own descriptors, in registration order, so nothing
// here owns or copies a class. Leaving out classes that have a base keeps the type classes and
// drops the element classes derived from them.
std::vector<const soap::ClassInfo*> typeClasses() {
    std::vector<const soap::ClassInfo*> classes;
    for (const auto& row : WSCargas::typeRegistrations()) {
        const soap::TypeInfo& type = row.type();
        // The kind has to be tested before the cast: a row of another kind is no ClassInfo, and
        // reading it as one would be undefined.
        if (type.kind != soap::TypeKind::Class) continue;
        const auto& cls = static_cast<const soap::ClassInfo&>(type);
        if (!cls.baseClass()) classes.push_back(&cls);
    }
    return classes;
}

// The result is a reference, so absence cannot be returned. An unknown name records a failure and
// yields a stand-by class, which lets the caller run on to its own assertions while the test still
// fails.
const soap::ClassInfo& classNamed(std::string_view name) {
    for (const soap::ClassInfo* cls : typeClasses())
        if (cls->name == name) return *cls;
    ADD_FAILURE() << "no class " << name;
    return WSCargas::RetornoOfboolean2::classInfo();
}

// The match is exact and case-sensitive. Null means the class has no such property of its own; the
// pointer otherwise leads into the class's table.
const soap::PropertyInfo* propertyNamed(const soap::ClassInfo& cls, std::string_view name) {
    for (const soap::PropertyInfo& property : cls.properties)
        if (property.name == name) return &property;
    return nullptr;
}

std::vector<std::string_view> names(const soap::ClassInfo& cls) {
    std::vector<std::string_view> result;
    for (const soap::PropertyInfo& property : cls.properties) result.push_back(property.name);
    return result;
}

// The elements a serializer would write for `object`: the properties whose
// stored test holds (always so for a property without presence flag).
std::vector<std::string_view> written(const soap::Remotable& object) {
    std::vector<std::string_view> result;
    for (const soap::PropertyInfo* property : soap::publishedProperties(object.remotableClass()))
        if (property->isStored(object)) result.push_back(property->name);
    return result;
}

// Searching backwards from position 0 can only match at the start: "Booking2" gives 0, while
// "RetornoBooking2" gives npos and so is held to the ascending order.
bool isBookingClass(std::string_view name) { return name.rfind("Booking", 0) == 0; }

TEST(CargoClassTables, EveryClassButTheBookingsAndTheLoadCancellationAscendsByCharacterCode) {
    const auto classes = typeClasses();
    // Stops here on a wrong count, since an empty or shortened list would let the loop below pass
    // without having looked at every class.
    ASSERT_EQ(classes.size(), 234u);
    std::set<std::string_view> unordered;
    for (const soap::ClassInfo* cls : classes) {
        SCOPED_TRACE(cls->name);
        const auto order = names(*cls);
        const bool ascending = std::is_sorted(order.begin(), order.end());
        if (isBookingClass(cls->name) || cls->name == "CargaCancelamento4") {
            // A list of no or one name is always sorted, so only longer ones can be required to
            // break the order.
            if (order.size() > 1) {
                EXPECT_FALSE(ascending);
            }
            if (!ascending) unordered.insert(cls->name);
        } else {
            EXPECT_TRUE(ascending);
        }
    }
    // Capitals before small letters: CEP, CPFCNPJ, Cidade.
    const auto cliente = names(WSCargas::Cliente2::classInfo());
    EXPECT_LT(std::find(cliente.begin(), cliente.end(), "CPFCNPJ"), std::find(cliente.begin(), cliente.end(), "Cidade"));
    // Ten type classes begin with Booking, and CargaCancelamento4 is the eleventh candidate. Nine
    // out of order means two of them ascend, which the check above allows only for classes of at
    // most one property.
    EXPECT_EQ(unordered.size(), 9u);
    EXPECT_EQ(names(WSCargas::CargaCancelamento4::classInfo()).back(), "UsuarioDuzuvorodezaz");
}

struct KindCase {
    std::string_view cls;
    std::string_view property;
    std::string_view type;  // the field type's name
    soap::XmlFlags flags;
};

TEST(CargoClassTables, TheKindsAndMarksThatSingleOutAProperty) {
    // A property name alone settles nothing: Tara is an Integer in Container2 and an XSDecimal in
    // TipoContainer2. ExecaoCap and ExecaoCab are two different names, each looked up as spelled.
    // Flags are compared as a whole, so an extra mark fails the row too.
    const KindCase cases[] = {
        {"NotaFiscal5", "ClassificacaoNFe", "ClassificacaoNFe", 0x5},
        {"NotaFiscal5", "ModalidadeFrete", "ModalidadePagamentoFrete", 0x1},
        {"Container2", "Tara", "Integer", 0x1},
        {"TipoContainer2", "Tara", "XSDecimal", 0x1},
        {"NFe2", "Numero", "Integer", 0x1},
        {"NotaFiscal6", "Numero", "string", 0x5},
        {"NFe2", "Volumes", "XSDecimal", 0x1},
        {"CTeSubstituicao2", "Emitente", "Double", 0x1},
        {"ModalFerroviarioFerrovia2", "Ferrovia", "Double", 0x1},
        {"ModalAereo2", "NumeroMinuta", "Int64", 0x5},
        {"Pedido7", "ExecaoCap", "Boolean", 0x5},
        {"CargaIntegracao2", "ExecaoCab", "Boolean", 0x5},
        {"Porto2", "DiasAntesDoPodParaEnvioDaDocumentacao", "Integer", 0x5},
        {"Pessoa2", "TipoPessoa", "TipoPessoa", 0x1},
        {"FreteRota2", "rotaSemFrete", "Variant", 0x5},
        {"FreteRota2", "tabelas", "Variant", 0x5},
        {"CTe4", "ProtocolosDePedidos", "ArrayOfint", 0x5},
        {"Cliente2", "Cidades", "ArrayOfanyType", 0x5},
        {"Pedido6", "CTe", "ArrayOfDocumento", 0x5},
        {"Pedido6", "NFSe", "ArrayOfDocumento", 0x5},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(std::string(row.cls) + "." + std::string(row.property));
        const soap::PropertyInfo* property = propertyNamed(classNamed(row.cls), row.property);
        // Leaves the test at the first missing property, because the pointer is dereferenced next.
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->type().name, row.type);
        EXPECT_EQ(property->flags, row.flags);
    }
    // These four properties are also rows above, so reaching this point means the lookups found
    // them and the pointers can be followed.
    EXPECT_EQ(propertyNamed(WSCargas::CTe4::classInfo(), "ProtocolosDePedidos")->itemName, "int");
    EXPECT_EQ(propertyNamed(WSCargas::Cliente2::classInfo(), "Cidades")->itemName, "anyType");
    EXPECT_EQ(propertyNamed(WSCargas::Pedido6::classInfo(), "CTe")->itemName, "Documento");
    EXPECT_EQ(propertyNamed(WSCargas::Pedido6::classInfo(), "NFSe")->itemName, "Documento");
}

// Nine classes of ports, voyages, containers and endorsements, and the order of
// the slot-in loading.
TEST(CargoClassTables, CodigoIntegracaoIsANumberInTenClassesAndTextInTheOthers) {
    const std::set<std::string_view> numbered = {"EnvioCancelamentoAverbacaoCTe2", "Porto2", "TerminalPorto2",
                                                 "Navio2", "Viagem2", "Transbordo2", "Container2",
                                                 "TipoContainer2", "PropostaComercial2", "Pedido8"};
    std::set<std::string_view> integers;
    std::size_t texts = 0;
    for (const soap::ClassInfo* cls : typeClasses()) {
        const soap::PropertyInfo* property = propertyNamed(*cls, "CodigoIntegracao");
        // Null is an ordinary answer here: many contract classes need not have this property, and
        // those without it count on neither side.
        if (!property) continue;
        if (property->type().name == "Integer") integers.insert(cls->name);
        else if (property->type().name == "string") ++texts;
        else ADD_FAILURE() << cls->name << ": " << property->type().name;
    }
    EXPECT_EQ(integers, numbered);
    // Without this, the test would also pass if no class at all carried the property as text.
    EXPECT_GT(texts, 0u);
}

TEST(CargoClassTables, TheLoadTransportDocumentCarriesItsThirteenDatesAsText) {
    std::vector<std::string_view> dates;
    for (const soap::PropertyInfo& property : WSCargas::CTe4::classInfo().properties) {
        if (property.name.rfind("Data", 0) != 0) continue;
        dates.push_back(property.name);
        EXPECT_EQ(property.type().name, "string") << property.name;
    }
    // The prefix test takes in every property starting with "Data", so the count fails both when a
    // date is dropped and when another such name is added.
    EXPECT_EQ(dates.size(), 13u);
}

TEST(CargoClassTables, TheFreightOfABookingIsRequiredThrough) {
    const auto& freight = WSCargas::BookingPortageFreight2::classInfo();
    ASSERT_EQ(freight.properties.size(), 18u);
    for (const soap::PropertyInfo& property : freight.properties) {
        SCOPED_TRACE(property.name);
        // Without a presence flag the stored test always holds, which is why a new freight object
        // writes all 18 elements in the test further down.
        EXPECT_FALSE(property.hasPresenceFlag());
        const std::string_view type = property.type().name;
        if (type == "string") {
            EXPECT_EQ(property.flags, soap::kNillable);
        } else if (type == "Integer" || type == "XSDateTime") {
            EXPECT_EQ(property.flags, 0);
        } else {
            ADD_FAILURE() << type;
        }
    }
}

TEST(CargoClassTables, ANewObjectWritesOnlyItsRequiredElements) {
    WSCargas::NotaFiscal5 invoice;
    EXPECT_TRUE(written(invoice).empty());
    // Presence comes from the setter call and not from the value: zero equals what an unset number
    // reads as, yet Numero is now written.
    invoice.set_Numero(0);
    EXPECT_EQ(written(invoice), std::vector<std::string_view>{"Numero"});

    WSCargas::Booking2 booking;
    // The list follows the class's own element order, in which ProtocolReferenceIntegration comes
    // before ClientReference, so it must not be sorted.
    EXPECT_EQ(written(booking),
              (std::vector<std::string_view>{"ProtocolReferenceIntegration", "ClientReference", "Reference",
                                             "ModeOfTransport", "TypeOfTransport", "Status", "Portage", "Container"}));
    // A required object is listed as written even while its pointer is null.
    EXPECT_EQ(booking.get_Status(), nullptr);

    WSCargas::BookingPortageFreight2 freight;
    EXPECT_EQ(written(freight), names(WSCargas::BookingPortageFreight2::classInfo()));
    EXPECT_EQ(freight.get_BookingNumber(), 0);
    EXPECT_EQ(freight.get_ShipmentMovement(), 0);

    // A result envelope writes no Status until one is set, although it holds false.
    WSCargas::RetornoOfboolean2 result;
    EXPECT_TRUE(written(result).empty());
    EXPECT_FALSE(result.get_Status());
    // False is also the value before any assignment, so only the setter call can have made Objeto
    // appear.
    result.set_Objeto(false);
    EXPECT_EQ(written(result), std::vector<std::string_view>{"Objeto"});

    // The booking callback's return is an ordinary class of optional properties.
    WSCargas::RetornoBooking2 callback;
    EXPECT_TRUE(written(callback).empty());
}

TEST(CargoClassTables, AnAnyTypeValueIsStoredEvenEmptyAndReplacedByTheNextAssignment) {
    WSCargas::FreteRota2 route;
    EXPECT_FALSE(route.rotaSemFrete_Specified());
    route.set_rotaSemFrete(quelm::Variant());
    EXPECT_TRUE(route.rotaSemFrete_Specified());
    EXPECT_TRUE(route.get_rotaSemFrete().isEmpty());
    EXPECT_EQ(written(route), std::vector<std::string_view>{"rotaSemFrete"});

    // The value is copied in; the one held before is released on the next assignment.
    auto shared = std::make_shared<int>(7);
    {
        const quelm::Variant held = quelm::Variant::object(shared);
        route.set_tabelas(held);
    }
    // One count is the local pointer and the other the route's copy; the one in `held` ended with
    // the block.
    EXPECT_EQ(shared.use_count(), 2);  // the route's copy outlives the value given
    route.set_tabelas(quelm::Variant(42));
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_EQ(route.get_tabelas().toInt(), 42);
    // Replacing the value keeps tabelas stored, and the earlier empty rotaSemFrete still counts as
    // well.
    EXPECT_EQ(written(route), (std::vector<std::string_view>{"rotaSemFrete", "tabelas"}));
}

}  // namespace
