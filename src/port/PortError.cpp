/*
 * Turns an errno value into a PortError whose text names the device, says what went wrong and
 * suggests a remedy. Both functions build and return the error and leave the throwing to the
 * caller. The number arrives by value, so the string building here cannot change it.
 */
#include "PortError.h"

#include <cerrno>
#include <cstring>

namespace tavolent {

PortError openError(const std::string& device, int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
    case ENODEV:
        return PortError(device +
                         ": no such device. If the machine has a parallel port, load the ppdev "
                         "module (sudo modprobe ppdev); run 'tavolent --list-ports' to see the "
                         "ports there are, or use --port=sim to simulate one.");
    case EACCES:
        return PortError(device + ": permission denied: add your user to the group lp (sudo "
                                  "adduser $USER lp) and log in again.");
    case ENXIO:
    // PpdevPort sends failures of PPEXCL and PPCLAIM here as well, so a device that opened can
    // still end up in this case.
    case EBUSY:
        return PortError(device + ": the port is held by another program or driver, usually the "
                                  "printer driver lp. Close the other program, or unload lp with "
                                  "'sudo modprobe -r lp'.");
    // A regular file or /dev/null opens without complaint and fails only at the first ioctl, with
    // ENOTTY.
    case ENOTTY:
    case EINVAL:
        return PortError(device + ": not a parallel port (it does not answer ppdev requests; a "
                                  "USB printer adapter, for one, has no data lines to drive). "
                                  "Choose a port shown by 'tavolent --list-ports'.");
    case EISDIR:
        return PortError(device + ": is a directory, not a port or a file.");
    default:
        return PortError(device + ": cannot be opened: " + std::strerror(errorNumber) + ".");
    }
}

PortError transferError(const std::string& device, const std::string& action, int errorNumber) {
    return PortError(device + ": " + action + " the data register failed: " +
                     std::strerror(errorNumber) + ". Check that the port is still there.");
}

} // namespace tavolent
