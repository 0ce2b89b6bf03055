/*
 * Pins the wording of the errors built from errno values. Opening errors are checked by their
 * start and by the advice that suits the number; the transfer error is compared whole.
 */
#include "PortError.h"

#include <cerrno>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace tavolent {
namespace {

using ::testing::HasSubstr;

struct ErrorCase {
    int errorNumber;
    // Only a fragment of the message, so the words around it may change freely.
    std::string fix;
};

class OpenErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(OpenErrorTest, NamesTheDeviceAndTheFix) {
    // Copied into a string at once, because the pointer from what() lasts no longer than the error
    // object.
    const std::string message = openError("/dev/parport0", GetParam().errorNumber).what();
    EXPECT_THAT(message, ::testing::StartsWith("/dev/parport0: "));
    EXPECT_THAT(message, HasSubstr(GetParam().fix));
}

// Each case is named after its errno constant, such as ENOENT, so a number may appear only once.
// The EIO row expects the system's own description instead of advice.
INSTANTIATE_TEST_SUITE_P(
    Errors, OpenErrorTest,
    ::testing::Values(ErrorCase{ENOENT, "--port=sim"}, ErrorCase{ENODEV, "--list-ports"},
                      ErrorCase{EACCES, "add your user to the group lp (sudo adduser $USER lp) and "
                                        "log in again"},
                      ErrorCase{ENXIO, "sudo modprobe -r lp"},
                      ErrorCase{EBUSY, "printer driver lp"},
                      ErrorCase{ENOTTY, "not a parallel port"},
                      ErrorCase{EIO, "cannot be opened: Input/output error"}),
    [](const auto& info) { return std::string(::strerrorname_np(info.param.errorNumber)); });

TEST(TransferErrorTest, SaysWhatFailedAndWhy) {
    EXPECT_STREQ(transferError("/dev/parport0", "writing", EIO).what(),
                 "/dev/parport0: writing the data register failed: Input/output error. Check "
                 "that the port is still there.");
}

} // namespace
} // namespace tavolent
