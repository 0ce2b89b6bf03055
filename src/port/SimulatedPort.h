#pragma once

#include "DataRegister.h"

namespace tavolent {

// A data register in memory, for machines without a parallel port.
class SimulatedPort final : public DataRegister {
public:
    explicit SimulatedPort(WriteObserver observer);

    std::uint16_t read() override;
    void write(std::uint8_t value) override;

private:
    WriteObserver observer_;
    std::uint8_t value_ = 0;
};

} // namespace tavolent
