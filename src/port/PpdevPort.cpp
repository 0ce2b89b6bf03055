#include "PpdevPort.h"

#include "PortError.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>

namespace tavolent {

namespace {

int openDevice(const std::string& device) {
    const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        throw openError(device, errno);
    }
    return fd;
}

} // namespace

PpdevPort::PpdevPort(const std::string& device) : device_(device), fd_(openDevice(device)) {
    // Exclusive, or a second claimant would sleep in PPCLAIM for ever and stall our ioctls too;
    // with it, anyone else fails at once. A failed claim is never retried on the same descriptor.
    if (::ioctl(fd_.get(), PPEXCL) != 0 || ::ioctl(fd_.get(), PPCLAIM) != 0) {
        throw openError(device_, errno);
    }
}

std::uint16_t PpdevPort::read() {
    // In forward mode the data register reads back the last byte written to it.
    unsigned char value = 0;
    if (::ioctl(fd_.get(), PPRDATA, &value) != 0) {
        throw transferError(device_, "reading", errno);
    }
    return value;
}

void PpdevPort::write(std::uint8_t value) {
    unsigned char byte = value;
    if (::ioctl(fd_.get(), PPWDATA, &byte) != 0) {
        throw transferError(device_, "writing", errno);
    }
}

} // namespace tavolent
