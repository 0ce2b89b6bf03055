#pragma once

#include <windows.h>

#include <vector>

namespace tavolent::testing {

// What the stand-in Inpout32.dll recorded, once the program under test has loaded it.
class StandIn {
public:
    // Finds a module already in the process and does not load it.
    static bool loaded() { return GetModuleHandleW(L"Inpout32.dll") != nullptr; }

    static void setRegister(short value) {
        routine<void(__stdcall*)(short)>("StandInSetRegister")(value);
    }

    static std::vector<int> writes() {
        auto copy = routine<int(__stdcall*)(short*, int)>("StandInWrites");
        // The first call copies nothing and returns the count; the second fills the buffer.
        std::vector<short> values(static_cast<std::size_t>(copy(nullptr, 0)));
        copy(values.data(), static_cast<int>(values.size()));
        return {values.begin(), values.end()};
    }

    static bool only888() { return routine<int(__stdcall*)()>("StandInOnly888")() != 0; }

private:
    // The cast is unchecked: Routine must match the export's signature, __stdcall included.
    template <typename Routine> static Routine routine(const char* name) {
        FARPROC address = GetProcAddress(GetModuleHandleW(L"Inpout32.dll"), name);
        return reinterpret_cast<Routine>(reinterpret_cast<void (*)()>(address));
    }
};

} // namespace tavolent::testing
