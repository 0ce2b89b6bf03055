#pragma once

#include "DataRegister.h"
#include "PortChoice.h"

#include <memory>

namespace tavolent {

// Opens the backend that `choice` names; `observer` hears the writes of a simulated one. On
// Windows Auto is Inpout32.dll; elsewhere it must have been settled first. Throws PortError.
std::unique_ptr<DataRegister> openDataRegister(const PortChoice& choice, WriteObserver observer);

} // namespace tavolent
