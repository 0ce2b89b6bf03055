/*
 * Turns a port choice into the backend that carries it out, with one version of the function for
 * Windows and one for other systems. On Windows only the automatic and simulated choices have a
 * backend; elsewhere every kind but the automatic one does. The observer goes to the simulated
 * backends and is dropped for real ports.
 */
#include "OpenDataRegister.h"

#include "PortError.h"
#include "SimulatedPort.h"

#ifdef _WIN32
#include "Inpout32Port.h"
#else
#include "FilePort.h"
#include "IoPort.h"
#include "PpdevPort.h"
#endif

#include <stdexcept>
#include <utility>

namespace tavolent {

#ifdef _WIN32

std::unique_ptr<DataRegister> openDataRegister(const PortChoice& choice, WriteObserver observer) {
    switch (choice.kind) {
    case PortChoice::Kind::Auto:
        return std::make_unique<Inpout32Port>();
    case PortChoice::Kind::Simulated:
        return std::make_unique<SimulatedPort>(std::move(observer));
    default:
        break;
    }
    throw PortError("--port=" + choice.text() +
                    " is not available on Windows; use auto (Inpout32.dll) or sim.");
}

#else

std::unique_ptr<DataRegister> openDataRegister(const PortChoice& choice, WriteObserver observer) {
    switch (choice.kind) {
    case PortChoice::Kind::Simulated:
        return std::make_unique<SimulatedPort>(std::move(observer));
    case PortChoice::Kind::File:
        return std::make_unique<FilePort>(choice.path, std::move(observer));
    case PortChoice::Kind::Ppdev:
        return std::make_unique<PpdevPort>(choice.path);
    case PortChoice::Kind::DirectIo:
        return std::make_unique<IoPort>();
    // Naming Auto instead of writing a default lets compilers warn when a new kind has no case.
    case PortChoice::Kind::Auto:
        break;
    }
    // This is a caller's mistake, not a port failure, so it is no PortError; settlePortChoice
    // prevents it.
    throw std::logic_error("openDataRegister: the automatic port choice was not settled");
}

#endif

} // namespace tavolent
