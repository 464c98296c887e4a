/*
 * Checks that IIf picks its second or third argument by converting the first to a truth value,
 * whatever its type.
 */
#include "foundation/iif.h"

#include <gtest/gtest.h>

#include "platform/core/exceptions.h"

namespace quelm::foundation {
namespace {

TEST(IIf, ChoosesByTheVariantTruthOfTheCondition) {
    EXPECT_EQ(IIf(true, "a", 2).toString(), "a");
    EXPECT_EQ(IIf(false, "a", 2).toInt(), 2);
    EXPECT_EQ(IIf(5, "sim", "não").toString(), "sim");       // non-zero is true
    EXPECT_EQ(IIf(0.0, "sim", "não").toString(), "não");
    EXPECT_EQ(IIf("True", 1, 0).toInt(), 1);
}

TEST(IIf, NullConditionRaisesTheConversionError) {
    EXPECT_THROW(IIf(Variant::null(), 1, 0), EConvertError);
    // Text that can't be read as a truth value raises as well, instead of counting as false.
    EXPECT_THROW(IIf("talvez", 1, 0), EConvertError);
}

}  // namespace
}  // namespace quelm::foundation
