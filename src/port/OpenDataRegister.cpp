#include "OpenDataRegister.h"

#include "FilePort.h"
#include "IoPort.h"
#include "PpdevPort.h"
#include "SimulatedPort.h"

#include <stdexcept>
#include <utility>

namespace tavolent {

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
    case PortChoice::Kind::Auto:
        break;
    }
    throw std::logic_error("openDataRegister: the automatic port choice was not settled");
}

} // namespace tavolent
