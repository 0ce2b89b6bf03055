#pragma once

#include "DataRegister.h"

#include <functional>
#include <windows.h>

namespace tavolent {

// The routine `name` of Inpout32.dll, which is loaded at the first call and stays loaded.
// Throws PortError when the DLL or the routine is missing.
FARPROC resolveFromInpout32(const char* name);

// The data register through Inpout32.dll's Inp32 and Out32, each looked up at its own first call
// and called directly from then on.
class Inpout32Port final : public DataRegister {
public:
    using Resolver = std::function<FARPROC(const char* name)>;

    explicit Inpout32Port(Resolver resolve = resolveFromInpout32);

    std::uint16_t read() override;
    void write(std::uint8_t value) override;

private:
    using Inp32Routine = short(__stdcall*)(short port);
    using Out32Routine = void(__stdcall*)(short port, short value);

    Resolver resolve_;
    Inp32Routine inp32_ = nullptr;
    Out32Routine out32_ = nullptr;
};

} // namespace tavolent
