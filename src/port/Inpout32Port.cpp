/*
 * Reaches the data register on Windows through routines looked up by name in a DLL. Reading and
 * writing each ask the resolver for their routine on first use, keep the pointer and call through
 * it afterwards. The default resolver loads the DLL once and reports a missing DLL or routine as a
 * PortError with installation advice.
 */
#include "Inpout32Port.h"

#include "PortAccess.h"
#include "PortError.h"

#include <string>
#include <utility>

namespace tavolent {

namespace {

const std::string dllName = "Inpout32.dll";

std::string windowsErrorText(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the function allocates the text itself and stores its address in
    // `text`, hence the cast of a pointer to a pointer. LocalFree has to release that memory and
    // accepts the null left by a failure.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = length > 0 ? std::string(text, length) : std::string();
    LocalFree(text);
    // System messages end in a full stop and a line break. Trimming lets the code follow on:
    // "Access is denied." with code 5 becomes "Access is denied (Windows error 5)".
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                               result.back() == ' ' || result.back() == '.')) {
        result.pop_back();
    }
    return (result.empty() ? "error" : result) + " (Windows error " + std::to_string(code) + ")";
}

PortError missing(const std::string& what, DWORD code) {
    return PortError(what + ": " + windowsErrorText(code) + ". Put " + dllName +
                     " beside tavolent.exe; the first run needs an administrator, so that the "
                     "DLL can install its driver.");
}

// GCC accepts a cast between function types only by way of void(*)().
template <typename Routine> Routine as(FARPROC address) {
    return reinterpret_cast<Routine>(reinterpret_cast<void (*)()>(address));
}

} // namespace

FARPROC resolveFromInpout32(const char* name) {
    static HMODULE module = nullptr;
    if (module == nullptr) {
        module = LoadLibraryW(L"Inpout32.dll");
        // After a failed load `module` is still null, so the next call tries again.
        if (module == nullptr) {
            throw missing(dllName + " cannot be loaded", GetLastError());
        }
    }
    FARPROC address = GetProcAddress(module, name);
    if (address == nullptr) {
        throw missing(dllName + " has no routine " + name, GetLastError());
    }
    return address;
}

Inpout32Port::Inpout32Port(Resolver resolve) : resolve_(std::move(resolve)) {}

std::uint16_t Inpout32Port::read() {
    if (inp32_ == nullptr) {
        inp32_ = as<Inp32Routine>(resolve_("Inp32"));
    }
    return static_cast<std::uint16_t>(inp32_(static_cast<short>(LedPort)));
}

void Inpout32Port::write(std::uint8_t value) {
    if (out32_ == nullptr) {
        out32_ = as<Out32Routine>(resolve_("Out32"));
    }
    out32_(static_cast<short>(LedPort), static_cast<short>(value));
}

} // namespace tavolent
