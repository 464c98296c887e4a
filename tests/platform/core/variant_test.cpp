#include "platform/core/variant.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"

namespace quelm {
namespace {

class VariantTest : public ::testing::Test {
protected:
    ScopedFormatSettings brazilian;
};

TEST_F(VariantTest, KindsAreToldApart) {
    const struct {
        Variant value;
        VarType type;
    } cases[] = {
        {Variant(), VarType::Empty},
        {Variant::null(), VarType::Null},
        {Variant(true), VarType::Boolean},
        {Variant(5), VarType::Int32},
        {Variant(5L), VarType::Int64},
        {Variant(5u), VarType::UInt32},
        {Variant(size_t{5}), VarType::UInt64},
        {Variant::int8(-5), VarType::Int8},
        {Variant::int16(5), VarType::Int16},
        {Variant::uint8(5), VarType::UInt8},
        {Variant::uint16(5), VarType::UInt16},
        {Variant::uint32(5), VarType::UInt32},
        {Variant::uint64(5), VarType::UInt64},
        {Variant::single(1.5f), VarType::Single},
        {Variant(1.5), VarType::Double},
        {Variant::currency(1.5), VarType::Currency},
        {Variant::date(46000), VarType::Date},
        {Variant::ansiString("a"), VarType::String},
        {Variant("a"), VarType::UString},
        {Variant::array({Variant(1)}), VarType::Array},
        {Variant::object(std::make_shared<int>(1)), VarType::Object},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.type(), c.type) << VarTypeName(c.type);
    EXPECT_TRUE(Variant::uint32(1).isIntegerKind());
    EXPECT_TRUE(Variant::currency(1).isFloatKind());
    EXPECT_FALSE(Variant::date(1).isNumeric());
    EXPECT_TRUE(Variant::ansiString("").isText());
}

TEST_F(VariantTest, ToText) {
    const struct {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant::null(), ""},
        {Variant(), ""},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(-42), "-42"},
        {Variant::uint64(18446744073709551615ull), "18446744073709551615"},
        {Variant(12.5), "12,5"},
        {Variant::single(0.1f), "0,1"},
        {Variant::currency(1234.56789), "1234,5679"},
        {Variant::date(EncodeDate(2026, 3, 4)), "04/03/2026"},
        {Variant::date(EncodeDate(2026, 3, 4) + EncodeTime(8, 30, 0)), "04/03/2026 08:30:00"},
        {Variant("texto"), "texto"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toString(), c.text) << VarTypeName(c.value.type());
    EXPECT_THROW(Variant::array({}).toString(), EConvertError);
}

TEST_F(VariantTest, ToNumberUsesTheWorkstationSettings) {
    EXPECT_DOUBLE_EQ(Variant("12,5").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Variant(" 3 ").toDouble(), 3);
    EXPECT_DOUBLE_EQ(Variant::date(46000.5).toDouble(), 46000.5);
    EXPECT_DOUBLE_EQ(Variant(true).toDouble(), -1);
    EXPECT_DOUBLE_EQ(Variant().toDouble(), 0);
    EXPECT_THROW(Variant("12.5").toDouble(), EConvertError);
    EXPECT_THROW(Variant::null().toDouble(), EConvertError);
    EXPECT_THROW(Variant("abc").toDouble(), EConvertError);
}

TEST_F(VariantTest, ToIntegerAndIntegerWithDefault) {
    const struct {
        Variant value;
        int64_t expected;
    } cases[] = {
        {Variant(7), 7},          {Variant("42"), 42},         {Variant(2.5), 2},
        {Variant(3.5), 4},        {Variant(-2.5), -2},         {Variant("2,6"), 3},
        {Variant::uint16(65535), 65535}, {Variant(false), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toInt64(), c.expected) << c.value.toString();
    EXPECT_THROW(Variant::null().toInt64(), EConvertError);
    EXPECT_THROW(Variant::uint64(UINT64_MAX).toInt64(), EConvertError);
    EXPECT_THROW(Variant(1e300).toInt64(), EConvertError);
    EXPECT_EQ(Variant::null().toInt64Def(-1), -1);
    EXPECT_EQ(Variant().toInt64Def(-1), -1);
    EXPECT_EQ(Variant("PT").toInt64Def(1), 1);
    EXPECT_EQ(Variant("2").toInt64Def(1), 2);
}

TEST_F(VariantTest, ToBoolean) {
    EXPECT_TRUE(Variant(3).toBool());
    EXPECT_TRUE(Variant(-0.5).toBool());
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_FALSE(Variant("False").toBool());
    EXPECT_TRUE(Variant("1").toBool());
    EXPECT_FALSE(Variant().toBool());
    EXPECT_THROW(Variant::null().toBool(), EConvertError);
    EXPECT_THROW(Variant("sim").toBool(), EConvertError);
}

TEST_F(VariantTest, ToDateTime) {
    EXPECT_DOUBLE_EQ(Variant("04/03/2026").toDateTime(), EncodeDate(2026, 3, 4));
    EXPECT_DOUBLE_EQ(Variant(46000).toDateTime(), 46000);
    EXPECT_THROW(Variant::null().toDateTime(), EConvertError);
    EXPECT_THROW(Variant("ontem").toDateTime(), EConvertError);
}

TEST_F(VariantTest, EqualityAgainstTextTreatsNullAsDifferent) {
    EXPECT_TRUE(Variant("METODO_C").equalsText("METODO_C"));
    EXPECT_FALSE(Variant("metodo_c").equalsText("METODO_C"));
    EXPECT_FALSE(Variant::null().equalsText("METODO_C"));
    EXPECT_FALSE(Variant::null().equalsText(""));
    EXPECT_TRUE(Variant().equalsText(""));
    EXPECT_TRUE(Variant(5).equalsText("5"));
    EXPECT_TRUE(Variant(12.5).equalsText("12,5"));
    EXPECT_FALSE(Variant(5).equalsText("cinco"));
    EXPECT_TRUE(Variant(true).equalsText("True"));
    EXPECT_TRUE(Variant::date(EncodeDate(2026, 3, 4)).equalsText("04/03/2026"));
}

TEST_F(VariantTest, StrictEquality) {
    EXPECT_EQ(Variant::null(), Variant::null());
    EXPECT_NE(Variant::null(), Variant());
    EXPECT_NE(Variant::null(), Variant(0));
    EXPECT_EQ(Variant(5), Variant::uint8(5));
    EXPECT_EQ(Variant(5), Variant(5.0));
    EXPECT_NE(Variant(-1), Variant::uint64(UINT64_MAX));
    EXPECT_NE(Variant(5), Variant("5"));
    EXPECT_EQ(Variant("a"), Variant::ansiString("a"));
    EXPECT_EQ(Variant::array({1, "x"}), Variant::array({1, "x"}));
    EXPECT_NE(Variant::array({1}), Variant::array({2}));
    auto shared = std::make_shared<int>(1);
    EXPECT_EQ(Variant::object(shared), Variant::object(shared));
    EXPECT_NE(Variant::object(shared), Variant::object(std::make_shared<int>(1)));
}

TEST_F(VariantTest, CurrencyKeepsFourDecimals) {
    EXPECT_DOUBLE_EQ(Variant::currency(1.23456).toDouble(), 1.2346);
    EXPECT_EQ(Variant::array({1, 2}).toArray().size(), 2u);
    EXPECT_THROW(Variant(1).toArray(), EConvertError);
}


// A decimal of more digits than a double holds keeps them all: as text with
// the workstation's separator, through copies, and in equality with another
// decimal; as a number it is the nearest double.
TEST_F(VariantTest, ADecimalKeepsEveryDigit) {
    const Variant rate = Variant::decimal("1234567890.12345678");
    const Variant copy = rate;
    EXPECT_EQ(copy.type(), VarType::Decimal);
    EXPECT_TRUE(copy.isFloatKind());
    EXPECT_EQ(copy.decimalText(), "1234567890.12345678");
    EXPECT_EQ(copy.toString(), "1234567890,12345678");
    EXPECT_EQ(copy.toDouble(), 1234567890.12345678);
    EXPECT_EQ(copy.toInt64(), 1234567890);
    EXPECT_EQ(copy, Variant::decimal("1234567890.12345678"));
    EXPECT_NE(copy, Variant::decimal("1234567890.12345679"));
    EXPECT_EQ(Variant::decimal("-0.5"), Variant(-0.5));
    EXPECT_TRUE(Variant(1.5).decimalText().empty());
}


// Texts are kept inline up to a few bytes and in a shared block beyond: every
// length keeps its bytes (a zero byte and UTF-8 included) through copies,
// moves and assignments, and a value assigned over another lets it go.
TEST_F(VariantTest, TextsOfEveryLengthSurviveCopiesMovesAndAssignments) {
    for (size_t length : {0u, 1u, 13u, 14u, 15u, 16u, 40u, 5000u}) {
        SCOPED_TRACE(length);
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        if (length > 3) text[length / 2] = '\0';
        if (length > 5) text.replace(1, 2, "\xC3\xA7");  // UTF-8 of a c with cedilla
        const Variant original(text);
        Variant copy = original;
        Variant assigned(3.5);
        assigned = copy;
        assigned = assigned;
        Variant moved = std::move(copy);
        EXPECT_EQ(original.toString(), text);
        EXPECT_EQ(assigned.toString(), text);
        EXPECT_EQ(moved.toString(), text);
        EXPECT_TRUE(assigned.equalsText(text));
        EXPECT_EQ(Variant::ansiString(text).toString(), text);
        EXPECT_EQ(Variant(std::string_view(text)), original);
        moved = Variant(7);
        EXPECT_EQ(moved.toInt(), 7);
        EXPECT_EQ(original.toString(), text);
    }
    const std::string longText(100, 'x');
    const Variant nested = Variant::array({Variant(longText), Variant(1)});
    const Variant nestedCopy = nested;
    EXPECT_EQ(nestedCopy.toArray().at(0).toString(), longText);

    auto object = std::make_shared<int>(1);
    {
        Variant held = Variant::object(object);
        Variant other = held;
        other = Variant::null();
        EXPECT_EQ(held.toObject(), object);
    }
    EXPECT_EQ(object.use_count(), 1);
}

// A text assigned over a value: the value takes the text and the kind given,
// copies made of the value before keep what they held, and a kind that is no
// text is refused.
TEST_F(VariantTest, AssignedTextReplacesTheValueButNotItsCopies) {
    const std::string longText = "FRIGORIFICO VALE VERDE S/A - MATRIZ";
    const std::string otherText = "FRIGORIFICO VALE VERDE S/A - FILIAL";
    struct Case {
        Variant before;
        VarType kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Variant(longText), VarType::UString, longText},   // the same text: kept
        {Variant(longText), VarType::UString, otherText},  // same length, other bytes
        {Variant(longText), VarType::String, longText},    // same bytes, other kind
        {Variant("curto"), VarType::UString, otherText},
        {Variant(longText), VarType::UString, "curto"},
        {Variant(longText), VarType::UString, ""},
        {Variant::null(), VarType::UString, longText},
        {Variant(42), VarType::String, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Variant value = c.before;
        const Variant copy = value;
        value.assignText(c.kind, c.text);
        EXPECT_EQ(value.type(), c.kind);
        EXPECT_EQ(value.toString(), c.text);
        EXPECT_EQ(copy.type(), c.before.type());
        EXPECT_TRUE(copy.isText() ? copy.toString() == c.before.toString() : copy == c.before);
    }
    Variant number(7);
    EXPECT_THROW(number.assignText(VarType::Int32, "7"), std::invalid_argument);
    EXPECT_EQ(number.toInt(), 7);
}

}  // namespace
}  // namespace quelm
