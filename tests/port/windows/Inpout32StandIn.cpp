// A stand-in for Inpout32.dll, for tests only: the same two routines over a simulated data
// register, with a record of every call that the tests can read back. Its raw reads set bit 8,
// so that only a caller that keeps the low 8 bits reads the register right.

#include <windows.h>

#include <vector>

namespace {

short dataRegister = 0;
std::vector<short> ports;  // the address of every call, in order
std::vector<short> writes; // the value of every write, in order

} // namespace

extern "C" {

__declspec(dllexport) short __stdcall Inp32(short port) {
    ports.push_back(port);
    return static_cast<short>(0x100 | dataRegister);
}

__declspec(dllexport) void __stdcall Out32(short port, short value) {
    ports.push_back(port);
    writes.push_back(value);
    dataRegister = static_cast<short>(value & 0xFF);
}

// Plays another program changing the register.
__declspec(dllexport) void __stdcall StandInSetRegister(short value) { dataRegister = value; }

// Copies up to `capacity` of the values written, and returns how many there are.
__declspec(dllexport) int __stdcall StandInWrites(short* values, int capacity) {
    for (int i = 0; i < capacity && i < static_cast<int>(writes.size()); ++i) {
        values[i] = writes[static_cast<std::size_t>(i)];
    }
    return static_cast<int>(writes.size());
}

// Whether every call so far named the address 888.
__declspec(dllexport) int __stdcall StandInOnly888() {
    for (short port : ports) {
        if (port != 888) {
            return 0;
        }
    }
    return 1;
}
}
