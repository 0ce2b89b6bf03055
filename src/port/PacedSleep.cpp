/*
 * Pauses by sleeping until a deadline instead of for a length. Each pause gets its deadline from
 * nextDeadline, waits in the platform's sleepUntil and stores the deadline for the next pause to
 * build on.
 */
#include "PacedSleep.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <ctime>
#endif

namespace tavolent {

SteadyTime nextDeadline(std::optional<SteadyTime> previousDeadline, SteadyTime now,
                        std::chrono::milliseconds length) {
    // For 250 ms pauses and a previous deadline of 1000 ms, a call at 1003 ends at 1250, but a
    // call at 1015 is outside the slack and ends at 1265.
    if (previousDeadline && now - *previousDeadline < pauseChainSlack) {
        return *previousDeadline + length;
    }
    return now + length;
}

namespace {

#ifdef _WIN32

void sleepUntil(SteadyTime deadline) {
    using namespace std::chrono;
    // Rounding down would wake before the deadline. A deadline already passed must skip Sleep, as
    // a negative count would become a huge DWORD.
    const auto left = ceil<milliseconds>(deadline - steady_clock::now());
    if (left.count() > 0) {
        ::Sleep(static_cast<DWORD>(left.count())); // Kernel32's
    }
}

#else

void sleepUntil(SteadyTime deadline) {
    using namespace std::chrono;
    // libstdc++'s steady_clock is CLOCK_MONOTONIC, so its epoch is the kernel's.
    const auto sinceEpoch = deadline.time_since_epoch();
    const auto wholeSeconds = duration_cast<seconds>(sinceEpoch);
    timespec until{};
    until.tv_sec = static_cast<time_t>(wholeSeconds.count());
    until.tv_nsec =
        static_cast<long>(duration_cast<nanoseconds>(sinceEpoch - wholeSeconds).count());
    // Because the deadline is absolute, a wait cut short by a signal resumes without growing
    // longer.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

#endif

} // namespace

void PacedSleep::sleep(unsigned milliseconds) {
    const SteadyTime deadline = nextDeadline(previousDeadline_, std::chrono::steady_clock::now(),
                                             std::chrono::milliseconds(milliseconds));
    sleepUntil(deadline);
    previousDeadline_ = deadline;
}

} // namespace tavolent
