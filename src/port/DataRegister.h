#pragma once

#include <cstdint>
#include <functional>

namespace tavolent {

// Told of every byte written to a simulated register, so a window can draw the LEDs.
using WriteObserver = std::function<void(std::uint8_t)>;

// One way of reaching the port's 8-bit data register: a real port or a simulation.
class DataRegister {
public:
    virtual ~DataRegister() = default;
    DataRegister(const DataRegister&) = delete;
    DataRegister& operator=(const DataRegister&) = delete;
    DataRegister(DataRegister&&) = delete;
    DataRegister& operator=(DataRegister&&) = delete;

    // The raw result of a read; its low 8 bits are the register.
    virtual std::uint16_t read() = 0;
    virtual void write(std::uint8_t value) = 0;

protected:
    DataRegister() = default;
};

} // namespace tavolent
