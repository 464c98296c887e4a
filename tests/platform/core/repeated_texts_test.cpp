#include "platform/core/repeated_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelm {
namespace {

const std::string kMatriz = "FRIGORIFICO VALE VERDE S/A - MATRIZ";
const std::string kFilial = "FRIGORIFICO VALE VERDE S/A - FILIAL";

// A text a column reads again, after other texts, is the one it read first:
// the same bytes, kept once. Another column, another kind or a short text
// shares nothing.
TEST(RepeatedTextsTest, AColumnReadingATextAgainSharesTheOneItReadFirst) {
    RepeatedTexts texts;
    Variant first, second, third, otherColumn, otherKind;
    texts.assign(0, VarType::UString, kMatriz, first);
    texts.assign(0, VarType::UString, kFilial, second);
    texts.assign(0, VarType::UString, kMatriz, third);
    texts.assign(1, VarType::UString, kMatriz, otherColumn);
    texts.assign(0, VarType::String, kMatriz, otherKind);
    for (const Variant* v : {&first, &third, &otherColumn}) {
        EXPECT_EQ(v->type(), VarType::UString);
        EXPECT_EQ(v->toString(), kMatriz);
    }
    EXPECT_EQ(second.toString(), kFilial);
    EXPECT_EQ(otherKind.type(), VarType::String);
    EXPECT_EQ(otherKind.toString(), kMatriz);
    EXPECT_EQ(third.textView().data(), first.textView().data());
    EXPECT_NE(otherColumn.textView().data(), first.textView().data());
    EXPECT_NE(otherKind.textView().data(), first.textView().data());

    // Read over a value holding another text, the value takes the new one
    // and its copies keep the old.
    Variant row = first;
    const Variant copy = row;
    texts.assign(0, VarType::UString, kFilial, row);
    EXPECT_EQ(row.toString(), kFilial);
    EXPECT_EQ(copy.toString(), kMatriz);
    texts.assign(0, VarType::UString, "curto", row);
    EXPECT_EQ(row.toString(), "curto");
}

// A column that reads more distinct texts than it keeps room for still gives
// every text as read; it no longer shares them.
TEST(RepeatedTextsTest, AColumnPastItsRoomStillReadsEveryText) {
    RepeatedTexts texts;
    std::vector<Variant> read;
    for (size_t i = 0; i <= RepeatedTexts::kTextsPerColumn + 1; ++i) {
        Variant v;
        texts.assign(0, VarType::UString, kMatriz + " " + std::to_string(i), v);
        read.push_back(v);
    }
    for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].toString(), kMatriz + " " + std::to_string(i));
    Variant again;
    texts.assign(0, VarType::UString, kMatriz + " 0", again);
    EXPECT_EQ(again.toString(), kMatriz + " 0");
    EXPECT_NE(again.textView().data(), read[0].textView().data());
}

}  // namespace
}  // namespace quelm
