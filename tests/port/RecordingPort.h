#pragma once

#include "PortAccess.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tavolent::testing {

// A data register that records every call and keeps a virtual clock: Sleep advances the clock
// instead of sleeping, and each write is stamped with the virtual time it happened at.
class RecordingPort final : public PortAccess {
public:
    struct Write {
        std::uint8_t value;
        unsigned atMs;
        friend bool operator==(const Write&, const Write&) = default;
    };

    std::uint16_t Inp32(std::uint16_t port) override {
        ports.push_back(port);
        ++reads;
        return static_cast<std::uint16_t>(highBits | value);
    }

    void Out32(std::uint16_t port, std::uint8_t written) override {
        ports.push_back(port);
        value = written;
        writes.push_back({written, nowMs});
        if (onWrite) {
            onWrite(written);
        }
    }

    void Sleep(unsigned milliseconds) override {
        nowMs += milliseconds;
        ++pauses;
    }

    [[nodiscard]] std::vector<std::uint8_t> values() const {
        std::vector<std::uint8_t> result;
        for (const Write& write : writes) {
            result.push_back(write.value);
        }
        return result;
    }

    std::uint8_t value = 0;     // the register; tests set it to play an outside change
    std::uint16_t highBits = 0; // returned above the register by Inp32, as a DLL may
    std::vector<Write> writes;
    std::vector<std::uint16_t> ports; // the address of every read and write, in order
    unsigned reads = 0;
    unsigned pauses = 0;
    unsigned nowMs = 0;
    std::function<void(std::uint8_t)> onWrite; // lets a test look around at the moment of a write
};

} // namespace tavolent::testing
