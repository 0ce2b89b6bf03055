#include "PacedSleep.h"

#include <gtest/gtest.h>
#include <optional>

namespace tavolent {
namespace {

using std::chrono::milliseconds;

const SteadyTime start{std::chrono::seconds(1000)};

struct DeadlineCase {
    const char* name;
    std::optional<milliseconds> previousEnd; // relative to start
    milliseconds calledAt;
    milliseconds expectedEnd;
};

class NextDeadlineTest : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(NextDeadlineTest, PacesFromThePreviousDeadlineOnlyWhenItJustEnded) {
    const DeadlineCase& c = GetParam();
    std::optional<SteadyTime> previous;
    if (c.previousEnd) {
        previous = start + *c.previousEnd;
    }
    EXPECT_EQ(nextDeadline(previous, start + c.calledAt, milliseconds(250)), start + c.expectedEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Pacing, NextDeadlineTest,
    ::testing::Values(
        DeadlineCase{"FirstPause", std::nullopt, milliseconds(3), milliseconds(253)},
        // a late wake-up does not push the following steps back
        DeadlineCase{"StepAfterLateWakeUp", milliseconds(0), milliseconds(1), milliseconds(250)},
        DeadlineCase{"WithinSlack", milliseconds(0), milliseconds(9), milliseconds(250)},
        // a pause long after the last one starts a new schedule: no short first step
        DeadlineCase{"AtSlack", milliseconds(0), milliseconds(10), milliseconds(260)},
        DeadlineCase{"NextCommand", milliseconds(0), milliseconds(4000), milliseconds(4250)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavolent
