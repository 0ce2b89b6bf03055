#pragma once

#include "DataRegister.h"
#include "FileDescriptor.h"

#include <string>

namespace tavolent {

// A simulated data register kept as the first byte of a file, read and written in place at every
// call, so that another program can watch the LEDs or change the register meanwhile.
class FilePort final : public DataRegister {
public:
    FilePort(const std::string& path, WriteObserver observer);

    std::uint16_t read() override;
    void write(std::uint8_t value) override;

private:
    std::string path_;
    FileDescriptor fd_;
    WriteObserver observer_;
};

} // namespace tavolent
