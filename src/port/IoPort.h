#pragma once

#include "DataRegister.h"

namespace tavolent {

// The data register through direct port instructions, allowed for that one address only.
class IoPort final : public DataRegister {
public:
    IoPort();

    std::uint16_t read() override;
    void write(std::uint8_t value) override;
};

} // namespace tavolent
