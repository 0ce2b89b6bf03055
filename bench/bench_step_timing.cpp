// Runs both running lights with the real pause on the simulated port and prints how closely the
// writes keep to their 250 ms steps.

#include "Dlls.h"
#include "LedController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Each write is timed from inside the observer, so opening the backend on the first write falls
// before the first timestamp.
void measure(const char* name, void (tavolent::LedController::*command)()) {
    std::vector<Clock::time_point> writes;
    tavolent::Dlls port({tavolent::PortChoice::Kind::Simulated, {}},
                        [&](std::uint8_t) { writes.push_back(Clock::now()); });
    tavolent::LedController leds(port);
    (leds.*command)();
    const Clock::time_point returned = Clock::now();

    double maxDeviation = 0;
    for (std::size_t step = 0; step < writes.size(); ++step) {
        const Milliseconds offset = writes[step] - writes.front();
        // Steps are measured from the first write, not from their neighbour, so small delays that
        // add up stay visible: the fourth write has step 3 and is due at 750 ms.
        const double ideal = 250.0 * static_cast<double>(step);
        maxDeviation = std::max(maxDeviation, std::abs(offset.count() - ideal));
    }
    // Nine writes are each followed by a pause, so the total is ideally 9 * 250 = 2250 ms.
    const Milliseconds total = returned - writes.front();
    std::printf("%s: max deviation %.3f ms, total %.3f ms\n", name, maxDeviation, total.count());
}

} // namespace

int main() {
    measure("RunRight", &tavolent::LedController::RunRight);
    measure("RunLeft", &tavolent::LedController::RunLeft);
}
