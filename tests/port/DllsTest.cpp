/*
 * Exercises Dlls with the file, simulated and ppdev backends, needing no parallel port. The file
 * tests look at the backing file from outside to see when it is created and which bytes change.
 * The device tests use paths that cannot be driven as a port and check the message of the
 * resulting PortError. Several tests put a LedController on top, to check that its read, flip and
 * write reach the backend.
 */
#include "Dlls.h"

#include "LedController.h"
#include "PortError.h"
#include "TemporaryDirectory.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace tavolent {
namespace {

using ::testing::HasSubstr;
using testing::TemporaryDirectory;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

PortChoice fileChoice(const std::filesystem::path& file) {
    return {PortChoice::Kind::File, file.string()};
}

class DllsFileTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    // Initialised from directory, so it must be declared after it.
    std::filesystem::path file = directory.path() / "register";
};

// Sleep() is no port call and must leave the file uncreated; the first Inp32() creates it.
TEST_F(DllsFileTest, BindsAtTheFirstPortCallAndNotBefore) {
    Dlls port(fileChoice(file));
    port.Sleep(0);
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_EQ(port.Inp32(LedPort), 0); // a missing file is created holding one zero byte
    // Built by count, because a plain "\0" literal would convert to an empty string.
    EXPECT_EQ(contents(file), std::string(1, '\0'));
}

// The second flip has to read the file again: 0x30 ^ 0x01 = 0x31, where a remembered 0x01 would
// give 0x00.
TEST_F(DllsFileTest, KeepsAChangeMadeFromOutsideBetweenTwoFlips) {
    Dlls port(fileChoice(file));
    LedController leds(port);
    leds.ToggleLed(0);
    EXPECT_EQ(contents(file), "\x01");

    overwrite(file, "\x30");
    leds.ToggleLed(0);
    EXPECT_EQ(contents(file), "\x31");
}

TEST_F(DllsFileTest, StartsFromWhatTheFileHoldsAndWritesOnlyItsFirstByte) {
    // The escape ends at the r, which is no hex digit. A word starting with a letter from a to f
    // would be taken into the escape.
    overwrite(file, "\xFFrest");
    Dlls port(fileChoice(file));
    EXPECT_EQ(port.Inp32(LedPort), 0xFF);
    port.Out32(LedPort, 0x42);
    EXPECT_EQ(contents(file), "\x42rest");
}

TEST_F(DllsFileTest, TellsTheObserverOfEveryWrite) {
    std::vector<std::uint8_t> seen;
    Dlls port(fileChoice(file), [&](std::uint8_t value) { seen.push_back(value); });
    LedController leds(port);
    leds.ResetLeds();
    leds.ToggleLed(2);
    EXPECT_EQ(seen, (std::vector<std::uint8_t>{0x00, 0x04}));
}

TEST(DllsTest, SimulatedPortStartsAtZeroAndTellsTheObserver) {
    std::vector<std::uint8_t> seen;
    Dlls port({PortChoice::Kind::Simulated, {}},
              [&](std::uint8_t value) { seen.push_back(value); });
    EXPECT_EQ(port.Inp32(LedPort), 0);
    port.Out32(LedPort, 0x81);
    EXPECT_EQ(port.Inp32(LedPort), 0x81);
    EXPECT_EQ(seen, std::vector<std::uint8_t>{0x81});
}

// The address is checked before the backend is bound, so even a refused call leaves no file
// behind.
TEST(DllsTest, AnyOtherAddressIsRefusedBeforeAnythingIsOpened) {
    TemporaryDirectory directory;
    Dlls port(fileChoice(directory.path() / "register"));
    EXPECT_THROW(port.Out32(889, 1), std::invalid_argument);
    EXPECT_THROW(port.Inp32(0x278), std::invalid_argument);
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "register"));
}

struct DeviceCase {
    const char* name;
    std::string device;
    std::string fragment;
};

class DllsDeviceErrorTest : public ::testing::TestWithParam<DeviceCase> {};

// The Dlls object is built outside the try block, so an error thrown on construction would fail
// the test. The catch is written out because the message has to be examined, not just the type.
TEST_P(DllsDeviceErrorTest, FailsAtTheFirstCallWithAMessageNamingTheDevice) {
    const DeviceCase& c = GetParam();
    TemporaryDirectory directory;
    std::string device = c.device;
    if (device.empty()) {
        device = (directory.path() / "regular-file").string();
        overwrite(device, "");
    }

    Dlls port({PortChoice::Kind::Ppdev, device}); // opens nothing yet
    try {
        port.Out32(LedPort, 0);
        FAIL() << "no error for " << device;
    } catch (const PortError& error) {
        // Each message from openError() starts with the device and a colon.
        EXPECT_THAT(error.what(), HasSubstr(device + ": "));
        EXPECT_THAT(error.what(), HasSubstr(c.fragment));
    }
}

// The missing device fails in open(). /dev/null and the regular file do open, and are refused at
// the first ppdev ioctl.
INSTANTIATE_TEST_SUITE_P(Ppdev, DllsDeviceErrorTest,
                         ::testing::Values(DeviceCase{"Missing", "/dev/parport97", "--list-ports"},
                                           DeviceCase{"DevNull", "/dev/null",
                                                      "not a parallel port"},
                                           // no device named: a fresh regular file stands in
                                           DeviceCase{"RegularFile", "", "not a parallel port"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavolent
