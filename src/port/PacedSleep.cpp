#include "PacedSleep.h"

#include <cerrno>
#include <ctime>

namespace tavolent {

SteadyTime nextDeadline(std::optional<SteadyTime> previousDeadline, SteadyTime now,
                        std::chrono::milliseconds length) {
    if (previousDeadline && now - *previousDeadline < pauseChainSlack) {
        return *previousDeadline + length;
    }
    return now + length;
}

void PacedSleep::sleep(unsigned milliseconds) {
    using namespace std::chrono;
    const SteadyTime deadline = nextDeadline(previousDeadline_, steady_clock::now(),
                                             std::chrono::milliseconds(milliseconds));
    // libstdc++'s steady_clock is CLOCK_MONOTONIC, so its epoch is the kernel's.
    const auto sinceEpoch = deadline.time_since_epoch();
    const auto wholeSeconds = duration_cast<seconds>(sinceEpoch);
    timespec until{};
    until.tv_sec = static_cast<time_t>(wholeSeconds.count());
    until.tv_nsec =
        static_cast<long>(duration_cast<nanoseconds>(sinceEpoch - wholeSeconds).count());
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
    previousDeadline_ = deadline;
}

} // namespace tavolent
