/*
 * Keeps the register as one byte in memory and hands each written byte to the observer.
 */
#include "SimulatedPort.h"

#include <utility>

namespace tavolent {

SimulatedPort::SimulatedPort(WriteObserver observer) : observer_(std::move(observer)) {}

std::uint16_t SimulatedPort::read() {
    return value_;
}

void SimulatedPort::write(std::uint8_t value) {
    value_ = value;
    // Calling an empty std::function would throw, so a port without an observer skips this.
    if (observer_) {
        observer_(value);
    }
}

} // namespace tavolent
