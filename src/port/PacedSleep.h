#pragma once

#include <chrono>
#include <optional>

namespace tavolent {

using SteadyTime = std::chrono::steady_clock::time_point;

// A pause that starts this soon after the previous one ended continues its schedule.
inline constexpr std::chrono::milliseconds pauseChainSlack{10};

// When a pause of `length` asked for at `now` should end. Pauses in a row are paced from the
// previous deadline, not from the late wake-up, so that steps of a running light do not drift.
SteadyTime nextDeadline(std::optional<SteadyTime> previousDeadline, SteadyTime now,
                        std::chrono::milliseconds length);

// Blocks the calling thread for a number of milliseconds, sleeping to deadlines so that the
// wake-ups do not add up.
class PacedSleep {
public:
    void sleep(unsigned milliseconds);

private:
    std::optional<SteadyTime> previousDeadline_;
};

} // namespace tavolent
