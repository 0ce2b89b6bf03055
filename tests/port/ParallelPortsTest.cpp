/*
 * Checks how parallel ports are listed, described and chosen automatically. The listing tests
 * build two small trees under a temporary directory, one of device files and one of base-addr
 * files, and hand both paths to listParallelPorts, so the machine's own ports play no part. The
 * other tests pass ready-made port entries or choices and touch no files. An entry holds a device
 * path, an optional base address and a flag for write access.
 */
#include "ParallelPorts.h"

#include "TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tavolent {
namespace {

using Kind = PortChoice::Kind;

// A /dev and a /proc/sys/dev/parport of our own.
class FakeMachine : public ::testing::Test {
protected:
    // Must stay declared before dev and proc: members are initialised in declaration order, and
    // both paths are built from it.
    testing::TemporaryDirectory root;
    std::filesystem::path dev = root.path() / "dev";
    std::filesystem::path proc = root.path() / "parport";

    void SetUp() override {
        std::filesystem::create_directories(dev);
        std::filesystem::create_directories(proc);
    }

    // Leaves an empty regular file, so the listing cannot depend on finding a real character
    // device.
    void addDevice(const std::string& name) { std::ofstream(dev / name) << ""; }

    // Writes the text as given, tabs and newline included. The stream is a temporary, so the file
    // is flushed and closed before the caller goes on.
    void addBase(const std::string& name, const std::string& baseAddr) {
        std::filesystem::create_directories(proc / name);
        std::ofstream(proc / name / "base-addr") << baseAddr;
    }

    [[nodiscard]] std::string device(const std::string& name) const {
        return (dev / name).string();
    }

    [[nodiscard]] std::vector<ParallelPortInfo> list() const {
        return listParallelPorts(dev, proc);
    }
};

// Five names go in and two come out: parport has no number, parportx has no digits after the
// prefix, and lp0 has another prefix. Ordering is by number, so 2 comes before 10, where plain
// text order would put parport10 first.
TEST_F(FakeMachine, ListsPpdevDevicesInNumberOrderWithTheirBaseAddresses) {
    addDevice("parport10");
    addDevice("parport2");
    addDevice("parport");
    addDevice("parportx");
    addDevice("lp0");
    // Two decimal numbers separated by a tab. The first, 888, is the expected base address; the
    // second is not reported.
    addBase("parport2", "888\t1912\n");
    // A port that may not be opened must still be listed, with its flag cleared.
    std::filesystem::permissions(device("parport10"), std::filesystem::perms::none);

    const std::vector<ParallelPortInfo> expected{
        {device("parport2"), 888, true},
        // root may open anything, so only an ordinary user sees this one refused
        {device("parport10"), std::nullopt, ::access(device("parport10").c_str(), W_OK) == 0},
    };
    EXPECT_EQ(list(), expected);
}

TEST_F(FakeMachine, MissingDeviceFolderListsNothing) {
    // The plain remove is enough because no device was added and the folder is empty.
    std::filesystem::remove(dev);
    EXPECT_TRUE(list().empty());
}

TEST(DescribeParallelPortsTest, OneLineAPortOrOneLineForNone) {
    EXPECT_EQ(describeParallelPorts({}),
              "no parallel port found (is the ppdev module loaded? sudo modprobe ppdev)\n");
    EXPECT_EQ(describeParallelPorts(
                  {{"/dev/parport0", 0x378, true}, {"/dev/parport1", std::nullopt, false}}),
              "/dev/parport0  0x378  you may open it\n"
              "/dev/parport1  base address unknown  permission denied (sudo adduser $USER lp, "
              "then log in again)\n");
}

// One list of ports with the choice and the announcement expected from it.
struct AutoCase {
    // Used as the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<ParallelPortInfo> ports;
    PortChoice expected;
    std::string announcement;
};

class ChooseAutomaticallyTest : public ::testing::TestWithParam<AutoCase> {};

TEST_P(ChooseAutomaticallyTest, PrefersBase888ThenParport0ThenTheSimulation) {
    const AutoCase& c = GetParam();
    const AutomaticChoice choice = chooseAutomatically(c.ports);
    EXPECT_EQ(choice.choice, c.expected);
    EXPECT_EQ(choice.announcement, c.announcement);
}

// Base888 puts the 888 port second, so neither position nor the name parport0 can win over the
// address. Parport0 is chosen there even with an unknown address and no write access. OtherOnly
// shows that a port at 0x278 under another name is passed over, with the same announcement as an
// empty list.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChooseAutomaticallyTest,
    ::testing::Values(
        AutoCase{
            "None", {}, {Kind::Simulated, {}}, "no parallel port found: using the simulated port"},
        AutoCase{"Base888",
                 {{"/dev/parport0", 0x278, true}, {"/dev/parport1", 888, true}},
                 {Kind::Ppdev, "/dev/parport1"},
                 "using /dev/parport1 (0x378)"},
        AutoCase{"Parport0",
                 {{"/dev/parport1", 0x3bc, true}, {"/dev/parport0", std::nullopt, false}},
                 {Kind::Ppdev, "/dev/parport0"},
                 "using /dev/parport0 (base address unknown)"},
        AutoCase{"OtherOnly",
                 {{"/dev/parport1", 0x278, true}},
                 {Kind::Simulated, {}},
                 "no parallel port found: using the simulated port"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettlePortChoiceTest, KeepsAnExplicitChoiceAndSaysNothing) {
    std::ostringstream log;
    const PortChoice file{Kind::File, "leds"};
    EXPECT_EQ(settlePortChoice(file, log), file);
    EXPECT_EQ(log.str(), "");
}

} // namespace
} // namespace tavolent
