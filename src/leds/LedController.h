#pragma once

#include "PortAccess.h"

#include <cstdint>

namespace tavolent {

// The LED pattern on data lines D0 to D7 and the commands that change it. Bit n of the pattern
// is line Dn. Every command runs to its end, pauses included, before it returns.
class LedController {
public:
    static constexpr std::uint16_t LedPort = tavolent::LedPort;
    static constexpr unsigned StepDelayMs = 250;

    explicit LedController(PortAccess& port);

    // All LEDs off, written without reading the port.
    void ResetLeds();
    // Flips line n (0 to 7) of the pattern read from the port, so that a change made to the
    // register from outside survives.
    void ToggleLed(int n);
    // One lit LED from D0 to D7, then all off; a pause after every write.
    void RunRight();
    // One lit LED from D7 to D0, then all off; a pause after every write.
    void RunLeft();

    // The pattern last written by a command.
    [[nodiscard]] std::uint8_t ledState() const { return LedState; }

private:
    void WriteLeds();

    PortAccess& port_;
    std::uint8_t LedState = 0;
};

} // namespace tavolent
