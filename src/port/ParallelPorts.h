#pragma once

#include "PortChoice.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavolent {

// A ppdev device of this machine.
struct ParallelPortInfo {
    std::string device;                       // e.g. /dev/parport0
    std::optional<std::uint32_t> baseAddress; // when the kernel tells it
    bool accessible = false;                  // whether this user may open it

    friend bool operator==(const ParallelPortInfo&, const ParallelPortInfo&) = default;
};

// The ppdev devices under `deviceDir`, in number order, with the base addresses that the
// parport driver shows under `parportDir`.
std::vector<ParallelPortInfo>
listParallelPorts(const std::string& deviceDir = "/dev",
                  const std::string& parportDir = "/proc/sys/dev/parport");

// One line a port, or one line saying there is none.
std::string describeParallelPorts(const std::vector<ParallelPortInfo>& ports);

struct AutomaticChoice {
    PortChoice choice;
    std::string announcement; // the line that tells the user what was chosen
};

// The port at base address 888, else /dev/parport0, else the simulated port.
AutomaticChoice chooseAutomatically(const std::vector<ParallelPortInfo>& ports);

// `choice` itself, or for Auto the port chosen on this machine, announced on `log`. On Windows
// Auto stays Auto: Inpout32.dll.
PortChoice settlePortChoice(const PortChoice& choice, std::ostream& log);

} // namespace tavolent
