#pragma once

#include <stdexcept>
#include <string>

namespace tavolent {

// A failure a user can meet at the port; what() is a message for a person: the device, what went
// wrong and how to fix it.
class PortError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error for opening or claiming `device`, which failed with `errorNumber`.
PortError openError(const std::string& device, int errorNumber);

// The error for a read or write (`action`, e.g. "writing") of an open device.
PortError transferError(const std::string& device, const std::string& action, int errorNumber);

} // namespace tavolent
