/*
 * Routes port calls to one backend that is opened on demand. Reads and writes both go through
 * dataRegister, which checks the address and supplies the open backend, while pauses go straight
 * to the pacer.
 */
#include "Dlls.h"

#include "OpenDataRegister.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tavolent {

Dlls::Dlls(PortChoice choice, WriteObserver observer)
    : choice_(std::move(choice)), observer_(std::move(observer)) {}

std::uint16_t Dlls::Inp32(std::uint16_t port) {
    return dataRegister(port).read();
}

void Dlls::Out32(std::uint16_t port, std::uint8_t value) {
    dataRegister(port).write(value);
}

void Dlls::Sleep(unsigned milliseconds) {
    pause_.sleep(milliseconds);
}

DataRegister& Dlls::dataRegister(std::uint16_t port) {
    // Checked first, so that a wrong address does not open the backend.
    if (port != LedPort) {
        throw std::invalid_argument("port address " + std::to_string(port) +
                                    " requested; the program uses 888 alone");
    }
    if (!register_) {
        register_ = openDataRegister(choice_, observer_);
    }
    return *register_;
}

} // namespace tavolent
