// The data-contract class kit, on a small contract of its own: presence
// flags, setters, ownership, the destructor's order, element classes,
// derived classes and the descriptors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/soap/data_contract.h"

namespace toy {

namespace soap = quelm::soap;

QUELM_SOAP_CONTRACT_SCOPE("ToyContract")

class Pessoa2;
// The two classes refer to each other through DadosBancarios and PortadorConta, so both names are
// needed before either is defined.
class DadosBancarios2;

// The order fixes the ordinals, from Corrente at 0, and QUELM_SOAP_DEFINE_ENUM must list its texts
// in the same order. The texts are separate because a name such as Poupança differs from the
// identifier Poupanca. The field tables further down are also used twice, once to declare a class
// and once to define it, with one X line per property: kind, name, type, marks and item name.
QUELM_SOAP_ENUM(TipoContaBanco, Corrente, Poupanca, Salario)
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPessoa, Pessoa2)
QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)

#define QUELM_FIELDS_Pessoa2(X)                                              \
    X(VALUE, Apelido, soap::String, soap::kNoMark, "")                        \
    X(OBJECT, DadosBancarios, DadosBancarios2, soap::kNoMark, "")             \
    X(OBJECTS, Dependentes, ArrayOfPessoa, soap::kNoMark, "Pessoa")           \
    X(OBJECT, Nascimento, soap::XSDateTime, soap::kNoMark, "")                \
    X(VALUES, Telefones, ArrayOfstring, soap::kNoMark, "string")              \
    X(VALUE, TipoConta, TipoContaBanco, soap::kNoMark, "")                    \
    X(OBJECT, Valor, soap::XSDecimal, soap::kOptional | soap::kNillable, "")
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, QUELM_FIELDS_Pessoa2)

// A property may bear the name of its own type (TipoContaBanco).
#define QUELM_FIELDS_DadosBancarios2(X)                          \
    X(VALUE, Agencia, soap::String, soap::kNoMark, "")            \
    X(OBJECT, PortadorConta, Pessoa2, soap::kNoMark, "")          \
    X(VALUE, TipoContaBanco, TipoContaBanco, soap::kNoMark, "")
QUELM_SOAP_CLASS(DadosBancarios2, soap::Remotable, QUELM_FIELDS_DadosBancarios2)

QUELM_SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)

// Every property required: no presence flags, always stored.
#define QUELM_FIELDS_Booking2(X)                                            \
    X(VALUE, Codigo, soap::Integer, soap::kRequired, "")                     \
    X(VALUE, Referencia, soap::String, soap::kNillable, "")                  \
    X(OBJECT, Data, soap::XSDateTime, soap::kRequired, "")
QUELM_SOAP_CLASS(Booking2, soap::Remotable, QUELM_FIELDS_Booking2)

#define QUELM_FIELDS_Base2(X) X(OBJECT, Anexo, soap::XSDecimal, soap::kNoMark, "")
QUELM_SOAP_CLASS(Base2, soap::Remotable, QUELM_FIELDS_Base2)

#define QUELM_FIELDS_Derived2(X)                                       \
    X(OBJECT, Extra, Pessoa2, soap::kNoMark, "")                        \
    X(OBJECTS, Itens, ArrayOfPessoa, soap::kNoMark, "Pessoa")           \
    X(DOCUMENT, Schema, soap::XmlDocument, soap::kRef, "")
QUELM_SOAP_CLASS(Derived2, Base2, QUELM_FIELDS_Derived2)

#define QUELM_FIELDS_Empty2(X)
QUELM_SOAP_CLASS(Empty2, soap::Remotable, QUELM_FIELDS_Empty2)

QUELM_SOAP_DEFINE_ENUM(TipoContaBanco, "Corrente", "Poupança", "Salario")
QUELM_SOAP_DEFINE_ARRAY(ArrayOfPessoa)
QUELM_SOAP_DEFINE_ARRAY(ArrayOfstring)
QUELM_SOAP_DEFINE_CLASS(Pessoa2, QUELM_FIELDS_Pessoa2)
QUELM_SOAP_DEFINE_CLASS(DadosBancarios2, QUELM_FIELDS_DadosBancarios2)
QUELM_SOAP_DEFINE_ELEMENT_CLASS(Pessoa)
QUELM_SOAP_DEFINE_CLASS(Booking2, QUELM_FIELDS_Booking2)
QUELM_SOAP_DEFINE_CLASS(Base2, QUELM_FIELDS_Base2)
QUELM_SOAP_DEFINE_CLASS(Derived2, QUELM_FIELDS_Derived2)
QUELM_SOAP_DEFINE_CLASS(Empty2, QUELM_FIELDS_Empty2)

}  // namespace toy

namespace {

namespace soap = quelm::soap;
using namespace toy;

// Destruction probes: each logs its label when freed.
using Log = std::vector<std::string>;

// Logs in its own destructor body, which C++ runs before the fields of Pessoa2 are freed. A
// parent's label therefore comes before those of the objects it owns.
class ProbePessoa : public Pessoa2 {
public:
    ProbePessoa(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    ~ProbePessoa() override { log_.push_back(label_); }

private:
    // A reference, so the log must be declared before whatever owns the probe and so outlive it.
    Log& log_;
    std::string label_;
};

// Fills the DadosBancarios property and can itself hold a PortadorConta, which makes a second
// level of ownership visible in the log.
class ProbeDados : public DadosBancarios2 {
public:
    ProbeDados(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    ~ProbeDados() override { log_.push_back(label_); }

private:
    Log& log_;
    std::string label_;
};

class ProbeDate : public soap::XSDateTime {
public:
    ProbeDate(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    ~ProbeDate() override { log_.push_back(label_); }

private:
    Log& log_;
    std::string label_;
};

class ProbeDecimal : public soap::XSDecimal {
public:
    ProbeDecimal(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    ~ProbeDecimal() override { log_.push_back(label_); }

private:
    Log& log_;
    std::string label_;
};

class ProbeDocument : public soap::XmlDocument {
public:
    ProbeDocument(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    // Runs when the last shared_ptr goes: make_shared remembers the concrete type, whatever
    // pointer type the holder keeps.
    ~ProbeDocument() { log_.push_back(label_); }

private:
    Log& log_;
    std::string label_;
};

// publishedProperties() includes inherited ones with the base's first, so the list for Derived2
// begins with Anexo.
std::vector<std::string> namesOf(const soap::ClassInfo& cls) {
    std::vector<std::string> names;
    for (const soap::PropertyInfo* property : soap::publishedProperties(cls)) names.emplace_back(property->name);
    return names;
}

// Walks the classes through their descriptors rather than by type, so create(), remotableClass()
// and isStored() are tested together as generic code would use them.
TEST(DataContractClass, NewObjectHasNoOptionalPropertyStored) {
    for (const soap::ClassInfo* cls : {&Pessoa2::classInfo(), &DadosBancarios2::classInfo(), &Booking2::classInfo(),
                                       &Derived2::classInfo(), &Pessoa::classInfo()}) {
        std::unique_ptr<soap::Remotable> object = cls->create();
        ASSERT_EQ(&object->remotableClass(), cls);
        // On a new object, being stored and having no presence flag must go together: Codigo in
        // Booking2 counts as stored at once, Apelido in Pessoa2 doesn't.
        for (const soap::PropertyInfo* property : soap::publishedProperties(*cls))
            EXPECT_EQ(property->isStored(*object), !property->hasPresenceFlag()) << cls->name << "." << property->name;
    }
    Pessoa2 pessoa;
    EXPECT_EQ(pessoa.get_Apelido(), "");
    EXPECT_EQ(pessoa.get_DadosBancarios(), nullptr);
    EXPECT_TRUE(pessoa.get_Dependentes().empty());
    // An unset enumeration reads as ordinal 0, so only the presence flag can tell it from a
    // Corrente that was really set.
    EXPECT_EQ(pessoa.get_TipoConta(), TipoContaBanco::Corrente);
}

// Passes empty, null or zero values on purpose. The flag must record the call, not a change of
// value, or a property explicitly set to empty would look unset.
TEST(DataContractClass, EverySetterSetsThePresenceFlagWhateverTheValue) {
    Pessoa2 pessoa;
    pessoa.set_Apelido("");
    pessoa.set_TipoConta(TipoContaBanco::Corrente);  // ordinal 0
    pessoa.set_DadosBancarios(nullptr);
    pessoa.set_Dependentes({});
    pessoa.set_Telefones({});
    pessoa.set_Nascimento(nullptr);
    pessoa.set_Valor(nullptr);
    for (const soap::PropertyInfo& property : Pessoa2::classInfo().properties)
        EXPECT_TRUE(property.isStored(pessoa)) << property.name;
    EXPECT_TRUE(pessoa.Apelido_Specified());
    EXPECT_TRUE(pessoa.Valor_Specified());

    DadosBancarios2 dados;
    dados.set_Agencia("0001");
    EXPECT_TRUE(dados.Agencia_Specified());
    // Property and type share the name TipoContaBanco, so the class must still be able to name the
    // type in its accessors.
    dados.set_TipoContaBanco(TipoContaBanco::Salario);
    EXPECT_EQ(dados.get_TipoContaBanco(), TipoContaBanco::Salario);
    EXPECT_FALSE(dados.PortadorConta_Specified());
}

// A required property has no presence flag at all.
template <class T>
concept HasCodigoPresence = requires(const T& t) { t.Codigo_Specified(); };
// Checked while compiling: the accessor must not exist, so a caller that asks for it fails to
// build.
static_assert(!HasCodigoPresence<Booking2>);
template <class T>
concept HasApelidoPresence = requires(const T& t) { t.Apelido_Specified(); };
// The counterpart shows that this kind of check does find an accessor that exists, also one
// inherited by the element class.
static_assert(HasApelidoPresence<Pessoa2> && HasApelidoPresence<Pessoa>);

TEST(DataContractClass, RequiredPropertiesAreAlwaysStored) {
    Booking2 booking;
    booking.set_Codigo(7);
    // Referencia is marked kNillable and not kRequired, yet has no flag either: being nillable
    // alone doesn't make a property optional.
    booking.set_Referencia("R1");
    EXPECT_EQ(booking.get_Codigo(), 7);
    for (const soap::PropertyInfo& property : Booking2::classInfo().properties) {
        EXPECT_FALSE(property.hasPresenceFlag()) << property.name;
        EXPECT_TRUE(property.isStored(booking)) << property.name;
    }
}

TEST(DataContractClass, ReplacingAnOwnedObjectHandsThePreviousOneBack) {
    Log log;
    std::unique_ptr<DadosBancarios2> previous;
    {
        Pessoa2 pessoa;
        EXPECT_EQ(pessoa.set_DadosBancarios(std::make_unique<ProbeDados>(log, "first")), nullptr);
        // Ownership of the first object passes to the caller; dropping the result would free it on
        // the spot.
        previous = pessoa.set_DadosBancarios(std::make_unique<ProbeDados>(log, "second"));
        ASSERT_NE(previous, nullptr);
        EXPECT_TRUE(log.empty());  // the setter freed nothing

        // A log of its own keeps the array item out of the exact comparison of log further down.
        // It is declared before back, whose item writes to it when freed.
        Log arrays;
        ArrayOfPessoa::Items first;
        first.push_back(std::make_unique<ProbePessoa>(arrays, "a"));
        pessoa.set_Dependentes(std::move(first));
        ArrayOfPessoa::Items back = pessoa.set_Dependentes({});
        ASSERT_EQ(back.size(), 1u);
        EXPECT_TRUE(arrays.empty());
    }
    EXPECT_EQ(log, (Log{"second"}));  // the holder frees only the object it holds
    previous.reset();
    EXPECT_EQ(log, (Log{"second", "first"}));
}

TEST(DataContractClass, DestructorFreesArraysThenObjectsInDeclarationOrder) {
    Log log;
    {
        Pessoa2 pessoa;
        auto dados = std::make_unique<ProbeDados>(log, "DadosBancarios");
        // Gives the owned object a child, which is expected in the log right after its parent and
        // before Nascimento.
        dados->set_PortadorConta(std::make_unique<ProbePessoa>(log, "DadosBancarios.PortadorConta"));
        pessoa.set_DadosBancarios(std::move(dados));
        ArrayOfPessoa::Items dependentes;
        dependentes.push_back(std::make_unique<ProbePessoa>(log, "Dependentes[0]"));
        dependentes.push_back(nullptr);  // a nil slot is skipped
        dependentes.push_back(std::make_unique<ProbePessoa>(log, "Dependentes[2]"));
        pessoa.set_Dependentes(std::move(dependentes));
        pessoa.set_Nascimento(std::make_unique<ProbeDate>(log, "Nascimento"));
        pessoa.set_Telefones({"1", "2"});
        pessoa.set_Valor(std::make_unique<ProbeDecimal>(log, "Valor"));
    }
    // The array first although DadosBancarios is declared before it; each
    // object's own tree goes with it.
    EXPECT_EQ(log, (Log{"Dependentes[0]", "Dependentes[2]", "DadosBancarios", "DadosBancarios.PortadorConta",
                        "Nascimento", "Valor"}));
}

// Itens goes before Extra although declared after it, because arrays are freed first within a
// class. The base's Anexo comes last, as C++ runs the derived destructor before the base's.
TEST(DataContractClass, DerivedClassFreesItsOwnFieldsBeforeItsBase) {
    Log log;
    // A weak reference watches the document without keeping it alive, and the move below leaves
    // derived as the only owner.
    std::weak_ptr<soap::XmlDocument> schema;
    {
        Derived2 derived;
        derived.set_Anexo(std::make_unique<ProbeDecimal>(log, "Base.Anexo"));
        derived.set_Extra(std::make_unique<ProbePessoa>(log, "Extra"));
        ArrayOfPessoa::Items itens;
        itens.push_back(std::make_unique<ProbePessoa>(log, "Itens[0]"));
        itens.push_back(std::make_unique<ProbePessoa>(log, "Itens[1]"));
        derived.set_Itens(std::move(itens));
        auto document = std::make_shared<ProbeDocument>(log, "Schema");
        schema = document;
        derived.set_Schema(std::move(document));
    }
    EXPECT_TRUE(schema.expired());
    EXPECT_EQ(log, (Log{"Itens[0]", "Itens[1]", "Extra", "Schema", "Base.Anexo"}));
}

TEST(DataContractClass, DocumentLivesWhileAnotherReferenceHoldsIt) {
    auto document = std::make_shared<soap::XmlDocument>("<schema/>");
    {
        Derived2 derived;
        // Passed as a copy of the pointer, so there are two owners: this test and derived. A
        // setter that cloned the document would leave the count at 1.
        derived.set_Schema(document);
        EXPECT_EQ(document.use_count(), 2);
    }
    EXPECT_EQ(document.use_count(), 1);
    EXPECT_EQ(document->xml(), "<schema/>");
}

TEST(DataContractClass, ElementClassOwnsTheFieldsOfItsTypeClass) {
    Log log;
    {
        // Held through a pointer to the type class, so both the deletion and remotableClass() must
        // reach the actual class, Pessoa.
        std::unique_ptr<Pessoa2> element = std::make_unique<Pessoa>();
        element->set_Nascimento(std::make_unique<ProbeDate>(log, "Nascimento"));
        EXPECT_EQ(&element->remotableClass(), &Pessoa::classInfo());
    }
    EXPECT_EQ(log, (Log{"Nascimento"}));

    const soap::ClassInfo& element = Pessoa::classInfo();
    EXPECT_EQ(element.name, "Pessoa");
    EXPECT_EQ(element.baseClass(), &Pessoa2::classInfo());
    // The element class adds no properties of its own; the full list comes from its base.
    EXPECT_TRUE(element.properties.empty());
    EXPECT_EQ(namesOf(element), namesOf(Pessoa2::classInfo()));
    EXPECT_TRUE(soap::inheritsFrom(element, Pessoa2::classInfo()));
    EXPECT_FALSE(soap::inheritsFrom(Pessoa2::classInfo(), element));
}

TEST(DataContractClass, DescriptorsGiveNamesKindsFlagsAndItemNames) {
    struct Expected {
        const char* name;
        soap::PropertyKind kind;
        const soap::TypeInfo* type;
        soap::XmlFlags flags;
        const char* item;
    };
    // 0x5 is kOptional | kNillable, as the marks of Valor spell out. The other fields carry
    // kNoMark, and the result then depends on the type: 0x5 for the string, the arrays and
    // DadosBancarios, but 0x1 for the date and the enumeration.
    const Expected expected[] = {
        {"Apelido", soap::PropertyKind::Value, &soap::String::info(), 0x5, ""},
        {"DadosBancarios", soap::PropertyKind::Object, &DadosBancarios2::classInfo(), 0x5, ""},
        {"Dependentes", soap::PropertyKind::ObjectArray, &ArrayOfPessoa::info(), 0x5, "Pessoa"},
        {"Nascimento", soap::PropertyKind::Object, &soap::XSDateTime::classInfo(), 0x1, ""},
        {"Telefones", soap::PropertyKind::ValueArray, &ArrayOfstring::info(), 0x5, "string"},
        {"TipoConta", soap::PropertyKind::Value, &enumInfo(TipoContaBanco{}), 0x1, ""},
        {"Valor", soap::PropertyKind::Object, &soap::XSDecimal::classInfo(), 0x5, ""},
    };
    const auto properties = Pessoa2::classInfo().properties;
    ASSERT_EQ(properties.size(), std::size(expected));
    for (std::size_t i = 0; i < properties.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(properties[i].name, expected[i].name);
        EXPECT_EQ(properties[i].kind, expected[i].kind);
        EXPECT_EQ(&properties[i].type(), expected[i].type);
        EXPECT_EQ(properties[i].flags, expected[i].flags);
        EXPECT_EQ(properties[i].itemName, expected[i].item);
        // A generic setter exists for just the kind it serves, so generic code can test the
        // pointer before using it.
        EXPECT_EQ(properties[i].putObject != nullptr, expected[i].kind == soap::PropertyKind::Object);
        EXPECT_EQ(properties[i].putObjects != nullptr, expected[i].kind == soap::PropertyKind::ObjectArray);
    }
    // Index 2 counts the class's own properties only: Extra, Itens, Schema. The inherited Anexo
    // isn't among them.
    EXPECT_EQ(Derived2::classInfo().properties[2].flags, soap::kRef);
    EXPECT_EQ(Booking2::classInfo().properties[1].flags, soap::kNillable);
    EXPECT_EQ(namesOf(Derived2::classInfo()), (std::vector<std::string>{"Anexo", "Extra", "Itens", "Schema"}));
    EXPECT_TRUE(Empty2::classInfo().properties.empty());

    const soap::EnumInfo& tipo = enumInfo(TipoContaBanco{});
    EXPECT_EQ(tipo.kind, soap::TypeKind::Enumeration);
    ASSERT_EQ(tipo.values.size(), 3u);
    // The ordinal is the index into the texts: Poupanca is 1 and gives the spelling with the
    // cedilla.
    EXPECT_EQ(tipo.values[static_cast<int>(TipoContaBanco::Poupanca)], "Poupança");
    EXPECT_EQ(&ArrayOfPessoa::info().element(), &Pessoa2::classInfo());
    EXPECT_EQ(&ArrayOfstring::info().element(), &soap::String::info());
    for (const soap::TypeInfo* type : {static_cast<const soap::TypeInfo*>(&Pessoa2::classInfo()),
                                       static_cast<const soap::TypeInfo*>(&tipo),
                                       static_cast<const soap::TypeInfo*>(&ArrayOfPessoa::info())})
        EXPECT_EQ(type->scope, &toy::kContractScope);
    // soap::String is shared by contracts and belongs to none, so it has no scope.
    EXPECT_EQ(soap::String::info().scope, nullptr);
}

TEST(DataContractClass, GenericPutChecksTheClassAndHandsThePreviousBack) {
    Pessoa2 pessoa;
    // The indexes follow the order of QUELM_FIELDS_Pessoa2: Apelido is 0, DadosBancarios 1 and
    // Dependentes 2. A field inserted before them shifts both.
    const soap::PropertyInfo& dados = Pessoa2::classInfo().properties[1];
    const soap::PropertyInfo& dependentes = Pessoa2::classInfo().properties[2];

    EXPECT_THROW(dados.putObject(pessoa, std::make_unique<Pessoa2>()), quelm::Exception);
    EXPECT_FALSE(pessoa.DadosBancarios_Specified());

    auto first = std::make_unique<DadosBancarios2>();
    // Kept because first is empty once it has been moved from, and the address identifies the
    // object later.
    const DadosBancarios2* firstAddress = first.get();
    EXPECT_EQ(dados.putObject(pessoa, std::move(first)), nullptr);
    EXPECT_EQ(pessoa.get_DadosBancarios(), firstAddress);
    EXPECT_EQ(dados.putObject(pessoa, DadosBancarios2::classInfo().create()).get(), firstAddress);

    // The first item would fit and the second doesn't. The array must be refused as a whole,
    // without even setting the presence flag.
    std::vector<std::unique_ptr<soap::Remotable>> wrong;
    wrong.push_back(std::make_unique<Pessoa>());
    wrong.push_back(std::make_unique<Booking2>());
    EXPECT_THROW(dependentes.putObjects(pessoa, std::move(wrong)), quelm::Exception);
    EXPECT_FALSE(pessoa.Dependentes_Specified());

    std::vector<std::unique_ptr<soap::Remotable>> items;
    items.push_back(std::make_unique<Pessoa>());  // an element object fits its type class's array
    // A nil item has no class to check and keeps its slot, so the size below is 2.
    items.push_back(nullptr);
    EXPECT_TRUE(dependentes.putObjects(pessoa, std::move(items)).empty());
    ASSERT_EQ(pessoa.get_Dependentes().size(), 2u);
    EXPECT_EQ(&pessoa.get_Dependentes()[0]->remotableClass(), &Pessoa::classInfo());
}

TEST(DataContractClass, ValueObjectsCheckTheirValues) {
    EXPECT_EQ(soap::XSDecimal().text(), "0");
    // The text is kept as written: .5 doesn't become 0.5, and +3 keeps its sign.
    for (const char* good : {"0", "-12.50", "+3", ".5", "7."}) EXPECT_EQ(soap::XSDecimal(good).text(), good);
    // A sign or point without a digit, a second point, a comma, an exponent and a leading blank
    // are all refused, as is an empty text.
    for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "1e3", " 1"})
        EXPECT_THROW(soap::XSDecimal{bad}, quelm::EConvertError) << bad;
    soap::XSDecimal decimal("1.25");
    EXPECT_THROW(decimal.setText("abc"), quelm::EConvertError);
    EXPECT_EQ(decimal.text(), "1.25");

    soap::XSDateTime at(45000.5, -180);
    EXPECT_EQ(at.asDateTime(), 45000.5);
    EXPECT_EQ(at.utcOffsetMinutes(), -180);
    // 15 * 60 is 900 minutes, beyond the accepted range, and the old offset of -180, three hours
    // behind UTC, stays.
    EXPECT_THROW(at.setUtcOffsetMinutes(15 * 60), quelm::EConvertError);
    EXPECT_EQ(at.utcOffsetMinutes(), -180);
    // Having no offset is a state of its own, not the same as an offset of 0.
    EXPECT_FALSE(soap::XSDateTime().utcOffsetMinutes().has_value());
}

}  // namespace
