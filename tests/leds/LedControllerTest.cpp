/*
 * Checks LedController against a recording port that stands in for the hardware and its clock. A
 * test sets the value the port will read back, runs one or two commands, then compares the
 * recorded writes, reads and pauses. Toggles and running lights are table-driven, so a new case is
 * a new row in the table.
 */
#include "LedController.h"

#include "RecordingPort.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavolent {
namespace {

using testing::RecordingPort;

class LedControllerTest : public ::testing::Test {
protected:
    // Must stay above leds, which is constructed from it.
    RecordingPort port;
    LedController leds{port};

    // Also true when no address was recorded, so the tests pair it with a check of the writes. 888
    // is 0x378.
    [[nodiscard]] bool onlyLedPortUsed() const {
        return std::all_of(port.ports.begin(), port.ports.end(),
                           [](std::uint16_t address) { return address == 888; });
    }
};

TEST_F(LedControllerTest, ResetWritesZeroWithoutReading) {
    port.value = 0xA5;
    leds.ResetLeds();
    EXPECT_EQ(port.values(), std::vector<std::uint8_t>{0});
    EXPECT_EQ(port.reads, 0U);
    EXPECT_EQ(port.pauses, 0U);
    EXPECT_TRUE(onlyLedPortUsed());
}

// The port reads back before with highBits above it; written is the one byte the toggle must send.
struct ToggleCase {
    std::uint8_t before;
    std::uint16_t highBits;
    int line;
    std::uint8_t written;
};

class ToggleTest : public LedControllerTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, FlipsOneLineOfTheValueRead) {
    const ToggleCase& c = GetParam();
    port.value = c.before;
    port.highBits = c.highBits;
    leds.ToggleLed(c.line);
    EXPECT_EQ(port.values(), std::vector<std::uint8_t>{c.written});
    EXPECT_EQ(leds.ledState(), c.written);
    EXPECT_EQ(port.reads, 1U);
    EXPECT_EQ(port.pauses, 0U);
    EXPECT_TRUE(onlyLedPortUsed());
}

INSTANTIATE_TEST_SUITE_P(
    ReadBack, ToggleTest,
    ::testing::Values(ToggleCase{0x05, 0, 3, 0x0D}, ToggleCase{0x0D, 0, 3, 0x05},
                      ToggleCase{0xFF, 0, 7, 0x7F}, ToggleCase{0x00, 0, 7, 0x80},
                      ToggleCase{0x00, 0, 0, 0x01},
                      // only the low 8 bits of the read count: 0x1A5 is 0xA5
                      ToggleCase{0xA5, 0x100, 0, 0xA4}, ToggleCase{0x00, 0xFF00, 7, 0x80}),
    [](const auto& info) {
        const ToggleCase& c = info.param;
        return "Read" + std::to_string(c.highBits | c.before) + "Line" + std::to_string(c.line);
    });

// The second toggle must give 0x30 ^ 0x01 = 0x31. Starting from the last write, 0x01, it would
// give 0x00 and wipe out the outside change.
TEST_F(LedControllerTest, ToggleStartsFromThePortNotFromTheLastWrite) {
    leds.ToggleLed(0);
    ASSERT_EQ(leds.ledState(), 0x01);
    port.value = 0x30; // changed by something outside the program
    leds.ToggleLed(0);
    EXPECT_EQ(port.values(), (std::vector<std::uint8_t>{0x01, 0x31}));
}

// Covers both ends of the range 0 to 7, and that the check comes before any write.
TEST_F(LedControllerTest, ToggleRejectsALineThatDoesNotExist) {
    EXPECT_THROW(leds.ToggleLed(8), std::out_of_range);
    EXPECT_THROW(leds.ToggleLed(-1), std::out_of_range);
    EXPECT_TRUE(port.writes.empty());
}

// The command is a member pointer, so one test body serves both directions.
struct RunCase {
    const char* name;
    void (LedController::*command)();
    std::vector<std::uint8_t> values;
};

class RunTest : public LedControllerTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunTest, WritesOneLitLineAtATimeThenAllOffWithAPauseAfterEachWrite) {
    const RunCase& c = GetParam();
    // All lines lit beforehand, to show that a run does not carry over what the register held.
    port.value = 0xFF;
    (leds.*c.command)();

    std::vector<RecordingPort::Write> expected;
    // The first write is due at 0 ms and the ninth at 8 * 250 = 2000 ms; the pause after it ends
    // at 2250.
    for (unsigned step = 0; step < c.values.size(); ++step) {
        expected.push_back({c.values[step], 250 * step});
    }
    EXPECT_EQ(port.writes, expected);
    EXPECT_EQ(port.pauses, 9U);
    EXPECT_EQ(port.nowMs, 2250U); // returns a full pause after the last write
    EXPECT_EQ(port.reads, 0U);
    EXPECT_EQ(port.value, 0);
    EXPECT_EQ(leds.ledState(), 0);
    EXPECT_TRUE(onlyLedPortUsed());
}

INSTANTIATE_TEST_SUITE_P(
    RunningLights, RunTest,
    ::testing::Values(RunCase{"Right", &LedController::RunRight, {1, 2, 4, 8, 16, 32, 64, 128, 0}},
                      RunCase{"Left", &LedController::RunLeft, {128, 64, 32, 16, 8, 4, 2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LedControllerTest, FirstToggleAfterARunningLightLightsOnlyThatLine) {
    port.value = 0xFF;
    leds.RunRight();
    leds.ToggleLed(5);
    EXPECT_EQ(port.writes.back().value, 0x20);
}

} // namespace
} // namespace tavolent
