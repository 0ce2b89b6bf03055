#pragma once

#include "DataRegister.h"
#include "PacedSleep.h"
#include "PortAccess.h"
#include "PortChoice.h"

#include <memory>

namespace tavolent {

// The program's port routines. The backend is bound at the first port call, not before, and
// stays bound for the life of the object; a failed binding throws PortError and is tried again
// at the next call.
class Dlls final : public PortAccess {
public:
    // `choice` must be settled (not Auto) except on Windows; `observer` hears the writes of a
    // simulated port.
    explicit Dlls(PortChoice choice, WriteObserver observer = {});

    std::uint16_t Inp32(std::uint16_t port) override;
    void Out32(std::uint16_t port, std::uint8_t value) override;
    void Sleep(unsigned milliseconds) override;

private:
    DataRegister& dataRegister(std::uint16_t port);

    PortChoice choice_;
    WriteObserver observer_;
    std::unique_ptr<DataRegister> register_;
    PacedSleep pause_;
};

} // namespace tavolent
