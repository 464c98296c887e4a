// A rate of more digits than a double holds typed into the order's discount
// grid and discount editor, played through quelm-host run on the demo data:
// the script checks what is stored and what the editor shows; here the
// grid's row as it lists it.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;

TEST(DiscountTypedRate, TheRateIsStoredToItsLastDecimalAndTheNationalValueWorkedOutOnIt) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const std::filesystem::path script =
        std::filesystem::path(QUELM_SOURCE_DIR) / "tests/export_order/scripts/discount_at_a_rate_of_18_digits.script";
    const ProcessResult result =
        runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The grid's row: the rate at five decimals, 1000 x 1234567890,12345678 at three.
    EXPECT_NE(result.out.find(" | 1.234.567.890,12346 |  | 001/26 | DUP-5002-01 | 1.234.567.890.123,457\n"),
              std::string::npos)
        << result.out;
}

}  // namespace
}  // namespace quelm::export_order::testing_support
