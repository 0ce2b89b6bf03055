#pragma once

#include "DataRegister.h"
#include "FileDescriptor.h"

#include <string>

namespace tavolent {

// A real parallel port through the kernel's ppdev driver, claimed exclusively for the life of
// the object.
class PpdevPort final : public DataRegister {
public:
    explicit PpdevPort(const std::string& device);

    std::uint16_t read() override;
    void write(std::uint8_t value) override;

private:
    std::string device_;
    FileDescriptor fd_;
};

} // namespace tavolent
