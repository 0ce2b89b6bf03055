// Prints what one flip (a read and a write of the data register) costs on a port:
//   bench_flip_cost CHOICE     e.g. /dev/parport0 or io

#include "Dlls.h"
#include "LedController.h"
#include "PortChoice.h"
#include "PortError.h"

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_flip_cost CHOICE\n");
        return 2;
    }
    constexpr int flips = 20000;
    try {
        tavolent::Dlls port(tavolent::parsePortChoice(argv[1]));
        tavolent::LedController leds(port);
        leds.ResetLeds(); // binds the port outside the timing
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < flips; ++i) {
            leds.ToggleLed(i % 8);
        }
        const std::chrono::duration<double, std::micro> spent =
            std::chrono::steady_clock::now() - start;
        std::printf("%s: %.3f us per flip (%d flips)\n", argv[1], spent.count() / flips, flips);
    } catch (const tavolent::PortError& error) {
        std::fprintf(stderr, "bench_flip_cost: %s\n", error.what());
        return 1;
    }
    return 0;
}
