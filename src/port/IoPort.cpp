/*
 * Drives the data register with x86 port instructions. The constructor must first get the kernel's
 * permission for the address, because inb and outb would otherwise fault. On other processors the
 * constructor always throws, so read and write are there only to complete the class.
 */
#include "IoPort.h"

#include "PortAccess.h"
#include "PortError.h"

#include <cerrno>
#include <cstring>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#endif

namespace tavolent {

namespace {

// 0x378 is 888, the value of LedPort, so the two must change together.
const std::string deviceName = "I/O port 0x378";

} // namespace

#if defined(__x86_64__) || defined(__i386__)

IoPort::IoPort() {
    // One port only: any stray access to another address faults instead of reaching hardware.
    if (::ioperm(LedPort, 1, 1) != 0) {
        // A refusal for lack of rights gets its own advice; other errors show the system's text.
        if (errno == EPERM) {
            throw PortError(deviceName + ": no permission for direct port access. Run as root "
                                         "or with CAP_SYS_RAWIO, or use the ppdev device "
                                         "instead (--port=/dev/parport0).");
        }
        throw PortError(deviceName + ": direct port access failed: " + std::strerror(errno) + ".");
    }
}

std::uint16_t IoPort::read() {
    return ::inb(LedPort);
}

void IoPort::write(std::uint8_t value) {
    ::outb(value, LedPort);
}

#else

IoPort::IoPort() {
    throw PortError(deviceName + ": direct port access exists only on x86 processors. Use the "
                                 "ppdev device instead (--port=/dev/parport0).");
}

std::uint16_t IoPort::read() {
    return 0;
}

void IoPort::write(std::uint8_t) {}

#endif

} // namespace tavolent
