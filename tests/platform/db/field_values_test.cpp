// Field values: typed access, conversions, Null-safe reads, display formats
// and edit masks, required and read-only fields, old and new values.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/db/edit_mask.h"
#include "platform/db/memory_dataset.h"

namespace quelm::db {
namespace {

class FieldValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.addField("CODIGO", FieldType::Integer);
        data.addField("NOME", FieldType::String, 40);
        data.addField("VALOR", FieldType::Float);
        data.addField("DATA", FieldType::DateTime);
        data.addField("ATIVO", FieldType::Boolean);
        data.addField("CNPJ", FieldType::String, 14);
        data.createDataset();
    }
    ScopedFormatSettings brazil;
    MemoryDataset data{nullptr, "cdsTeste"};
};

TEST_F(FieldValuesTest, EmptyDatasetReadsAsBlankZeroAndTheZeroDate) {
    ASSERT_TRUE(data.isEmpty());
    EXPECT_EQ(data.fieldByName("NOME").asString(), "");
    EXPECT_EQ(data.fieldByName("CODIGO").asInteger(), 0);
    EXPECT_EQ(data.fieldByName("VALOR").asFloat(), 0.0);
    EXPECT_EQ(DateToStr(data.fieldByName("DATA").asDateTime()), "30/12/1899");
    EXPECT_TRUE(data.fieldByName("VALOR").isNull());
    EXPECT_TRUE(data.fieldByName("DATA").value().isNull());
}

TEST_F(FieldValuesTest, ValuesAreConvertedToTheFieldType) {
    data.append();
    data.fieldByName("codigo").setAsString("42");
    data.fieldByName("VALOR").setAsString("1234,5");
    data.fieldByName("DATA").setAsString("31/12/2024 13:45:00");
    data.fieldByName("NOME").setValue(Variant(17));
    data.fieldByName("ATIVO").setValue(Variant(1));
    data.post();

    EXPECT_EQ(data.fieldByName("CODIGO").value().type(), VarType::Int32);
    EXPECT_EQ(data.fieldByName("CODIGO").asInteger(), 42);
    EXPECT_DOUBLE_EQ(data.fieldByName("VALOR").asFloat(), 1234.5);
    EXPECT_EQ(data.fieldByName("VALOR").asString(), "1234,5");
    EXPECT_EQ(data.fieldByName("DATA").asString(), "31/12/2024 13:45:00");
    EXPECT_EQ(data.fieldByName("NOME").value().type(), VarType::UString);
    EXPECT_EQ(data.fieldByName("NOME").asString(), "17");
    EXPECT_TRUE(data.fieldByName("ATIVO").asBoolean());

    data.edit();
    EXPECT_THROW(data.fieldByName("VALOR").setAsString("abc"), EConvertError);
    EXPECT_THROW(data.fieldByName("DATA").setAsString("32/13/2024"), EConvertError);
    data.fieldByName("NOME").setAsString("");  // an empty text stores Null
    EXPECT_TRUE(data.fieldByName("NOME").isNull());
    data.cancel();
    EXPECT_EQ(data.fieldByName("NOME").asString(), "17");
}

TEST_F(FieldValuesTest, ConversionTableOfTheFieldTypes) {
    struct Case {
        FieldType type;
        Variant in;
        VarType kind;
        std::string text;
    } cases[] = {
        {FieldType::Float, Variant(int64_t{5}), VarType::Double, "5"},
        {FieldType::ShortInt, Variant(int64_t{-12}), VarType::Int8, "-12"},
        {FieldType::SmallInt, Variant(1234.0), VarType::Int16, "1234"},
        {FieldType::LargeInt, Variant("9000000000"), VarType::Int64, "9000000000"},
        {FieldType::TimeStamp, Variant(45292.5), VarType::Date, "01/01/2024 12:00:00"},
        {FieldType::String, Variant(2.5), VarType::UString, "2,5"},
        {FieldType::Blob, Variant("\x01\x02"), VarType::String, "\x01\x02"},
        {FieldType::String, Variant(""), VarType::Null, ""},
        {FieldType::Integer, Variant::null(), VarType::Null, ""},
    };
    for (const auto& c : cases) {
        Variant out = toFieldValue(c.type, c.in);
        EXPECT_EQ(out.type(), c.kind) << FieldTypeName(c.type) << " <- " << c.in.toString();
        EXPECT_EQ(out.toString(), c.text) << FieldTypeName(c.type);
    }
    EXPECT_THROW(toFieldValue(FieldType::ShortInt, Variant(300)), EConvertError);
    EXPECT_THROW(toFieldValue(FieldType::Integer, Variant("x")), EConvertError);
}

TEST_F(FieldValuesTest, DisplayFormatsAndEditMasks) {
    EXPECT_THROW(data.addField("OUTRO"), EDatabaseError);  // the dataset is open
    data.append();
    data.fieldByName("VALOR").setAsFloat(-1234567.891);
    data.fieldByName("CODIGO").setAsInteger(1234567);
    data.fieldByName("DATA").setAsDateTime(EncodeDate(2024, 3, 5) + EncodeTime(8, 7, 0));
    data.fieldByName("CNPJ").setAsString("12345678000190");
    data.post();

    Field& valor = data.fieldByName("VALOR");
    EXPECT_EQ(valor.displayText(), "-1234567,891");
    valor.displayFormat = ",0.00";
    EXPECT_EQ(valor.displayText(), "-1.234.567,89");
    valor.displayFormat = ",0.00;(,0.00)";
    EXPECT_EQ(valor.displayText(), "(1.234.567,89)");
    data.fieldByName("CODIGO").displayFormat = "#,###,##0";
    EXPECT_EQ(data.fieldByName("CODIGO").displayText(), "1.234.567");
    Field& date = data.fieldByName("DATA");
    EXPECT_EQ(date.displayText(), "05/03/2024 08:07:00");
    date.displayFormat = "dd/mm/yyyy";
    EXPECT_EQ(date.displayText(), "05/03/2024");

    Field& cnpj = data.fieldByName("CNPJ");
    cnpj.editMask = "99.999.999/9999-99;0;_";
    EXPECT_EQ(cnpj.asString(), "12345678000190");  // the literals are not stored
    EXPECT_EQ(cnpj.displayText(), "12.345.678/0001-90");
    EXPECT_EQ(formatMaskText("99.999.999/9999-99;1;_", "12.345.678/0001-90"), "12.345.678/0001-90");
    EXPECT_EQ(formatMaskText(">LL-0000;0", "ab12"), "AB-12  ");
    EXPECT_FALSE(maskSavesLiterals("9999-9999;0;_"));
    EXPECT_TRUE(maskSavesLiterals("9999-9999"));
}

TEST_F(FieldValuesTest, WritingNeedsEditStateAndAWritableField) {
    data.append();
    data.fieldByName("CODIGO").setAsInteger(1);
    data.post();
    try {
        data.fieldByName("CODIGO").setAsInteger(2);
        FAIL() << "written in browse state";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "cdsTeste: Dataset not in edit or insert mode");
    }
    data.fieldByName("CODIGO").readOnly = true;
    data.edit();
    try {
        data.fieldByName("CODIGO").setAsInteger(2);
        FAIL() << "read-only field written";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'CODIGO' cannot be modified");
    }
    EXPECT_THROW(data.fieldByName("NAO_EXISTE"), EDatabaseError);
    EXPECT_EQ(data.findField("nao_existe"), nullptr);
    EXPECT_EQ(&data.fieldByName("codigo"), &data.field(0));
}

TEST_F(FieldValuesTest, RequiredFieldRefusesThePostAndKeepsTheRow) {
    data.fieldByName("NOME").required = true;
    data.fieldByName("NOME").displayLabel = "Nome do cliente";
    data.append();
    data.fieldByName("CODIGO").setAsInteger(9);
    try {
        data.post();
        FAIL() << "posted without the required field";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Field 'Nome do cliente' must have a value");
    }
    EXPECT_EQ(data.state(), DatasetState::Insert);
    EXPECT_EQ(data.fieldByName("CODIGO").asInteger(), 9);
    data.fieldByName("NOME").setAsString("Ok");
    data.post();
    EXPECT_EQ(data.recordCount(), 1);
}

TEST_F(FieldValuesTest, OldValuesAreTheStoredOnesWhileEditing) {
    data.append();
    data.fieldByName("NOME").setAsString("antes");
    EXPECT_TRUE(data.fieldByName("NOME").oldValue().isNull());  // a new row has no stored value
    data.post();
    data.edit();
    EXPECT_FALSE(data.fieldByName("NOME").modified());
    data.fieldByName("NOME").setAsString("depois");
    EXPECT_TRUE(data.fieldByName("NOME").modified());
    EXPECT_FALSE(data.fieldByName("VALOR").modified());
    EXPECT_EQ(data.fieldByName("NOME").oldValue().toString(), "antes");
    EXPECT_EQ(data.fieldByName("NOME").newValue().toString(), "depois");
    EXPECT_TRUE(data.modified());
    data.post();
    EXPECT_EQ(data.fieldByName("NOME").oldValue().toString(), "depois");
}

}  // namespace
}  // namespace quelm::db
