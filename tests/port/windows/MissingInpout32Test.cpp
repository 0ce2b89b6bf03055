// Run from a folder without Inpout32.dll, as a user who forgot to put it beside the program.

#include "Dlls.h"
#include "PortError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavolent {
namespace {

using ::testing::HasSubstr;

TEST(MissingInpout32, TheFirstCallSaysWhatIsMissingAndHowToFixIt) {
    Dlls port({PortChoice::Kind::Auto, {}});
    try {
        port.Out32(LedPort, 0);
        FAIL() << "Out32 worked without Inpout32.dll";
    } catch (const PortError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Inpout32.dll cannot be loaded: "));
        EXPECT_THAT(error.what(), HasSubstr("(Windows error 126)"));
        EXPECT_THAT(error.what(), HasSubstr("Put Inpout32.dll beside tavolent.exe"));
        EXPECT_THAT(error.what(), HasSubstr("administrator"));
    }
    // Still no DLL: the next call fails the same way, not with a crash.
    EXPECT_THROW(port.Inp32(LedPort), PortError);
}

TEST(MissingInpout32, OtherPortChoicesAreRefusedOnWindows) {
    Dlls port({PortChoice::Kind::Ppdev, "/dev/parport0"});
    EXPECT_THROW(port.Out32(LedPort, 0), PortError);
}

} // namespace
} // namespace tavolent
