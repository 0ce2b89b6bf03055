/*
 * Turns LED commands into byte writes on the data register. Toggling starts from the register's
 * present value, while the running lights set a pattern of their own and double or halve it. Both
 * store the pattern in LedState before WriteLeds sends it.
 */
#include "LedController.h"

#include <stdexcept>
#include <string>

namespace tavolent {

LedController::LedController(PortAccess& port) : port_(port) {}

void LedController::ResetLeds() {
    port_.Out32(LedPort, 0);
}

void LedController::ToggleLed(int n) {
    if (n < 0 || n > 7) {
        throw std::out_of_range("ToggleLed: there is no data line D" + std::to_string(n));
    }
    const auto current = static_cast<std::uint8_t>(port_.Inp32(LedPort) & 0xFFU);
    // Exclusive or changes line n alone: 0x05 with n = 2 becomes 0x01.
    LedState = static_cast<std::uint8_t>(current ^ (1U << n));
    WriteLeds();
}

void LedController::RunRight() {
    LedState = 1;
    while (LedState < 128) {
        WriteLeds();
        port_.Sleep(StepDelayMs);
        LedState = static_cast<std::uint8_t>(LedState * 2);
    }
    // The loop ends with 128 still unwritten; doubling it once more would not fit in the byte.
    WriteLeds();
    port_.Sleep(StepDelayMs);
    LedState = 0;
    WriteLeds();
    port_.Sleep(StepDelayMs);
}

void LedController::RunLeft() {
    LedState = 128;
    while (LedState > 1) {
        WriteLeds();
        port_.Sleep(StepDelayMs);
        LedState = static_cast<std::uint8_t>(LedState / 2);
    }
    WriteLeds();
    LedState = 0;
    port_.Sleep(StepDelayMs);
    WriteLeds();
    port_.Sleep(StepDelayMs);
}

void LedController::WriteLeds() {
    port_.Out32(LedPort, LedState);
}

} // namespace tavolent
