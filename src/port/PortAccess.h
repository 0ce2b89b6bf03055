#pragma once

#include <cstdint>

namespace tavolent {

// The data register of the first parallel port; the only address the program uses.
inline constexpr std::uint16_t LedPort = 888;

// The three routines through which the program reaches the port and the clock. The LED logic
// sees nothing else of the machine, so tests can hand it a recording fake.
class PortAccess {
public:
    virtual ~PortAccess() = default;

    // Only the low 8 bits of the result are the register; the rest is whatever the backend
    // returned beside it.
    virtual std::uint16_t Inp32(std::uint16_t port) = 0;
    virtual void Out32(std::uint16_t port, std::uint8_t value) = 0;
    virtual void Sleep(unsigned milliseconds) = 0;

protected:
    PortAccess() = default;
    PortAccess(const PortAccess&) = default;
    PortAccess& operator=(const PortAccess&) = default;
    PortAccess(PortAccess&&) = default;
    PortAccess& operator=(PortAccess&&) = default;
};

} // namespace tavolent
