/*
 * Finds the machine's parallel ports and settles an automatic port choice among them. Listing
 * pairs the ppdev devices in one directory with the base addresses published in another, and its
 * result feeds both the printed description and the automatic choice. Settling returns an explicit
 * choice unchanged; otherwise it lists, chooses and logs the outcome, except on Windows, where the
 * choice stays automatic.
 */
#include "ParallelPorts.h"

#include "PortAccess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace tavolent {

namespace {

std::optional<std::uint32_t> readBaseAddress(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::uint32_t base = 0;
    // Only the first number in the file is used. A file that is missing or does not start with a
    // number makes the address unknown, which is not an error.
    if (in >> base) {
        return base;
    }
    return std::nullopt;
}

std::string hex(std::uint32_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << value;
    return out.str();
}

std::string baseText(const ParallelPortInfo& port) {
    return port.baseAddress ? hex(*port.baseAddress) : "base address unknown";
}

} // namespace

std::vector<ParallelPortInfo> listParallelPorts(const std::string& deviceDir,
                                                const std::string& parportDir) {
    static const std::regex ppdevName("parport([0-9]+)");
    std::vector<std::pair<unsigned long, ParallelPortInfo>> found;
    std::error_code error;
    // With an error code, a directory that cannot be opened gives an empty iteration instead of an
    // exception, so the list simply comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(deviceDir, error)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        // The whole name has to match: parport0 passes, parport0x does not. The captured digits
        // become the sort key below.
        if (!std::regex_match(name, match, ppdevName)) {
            continue;
        }
        ParallelPortInfo port;
        port.device = entry.path().string();
        port.baseAddress = readBaseAddress(std::filesystem::path(parportDir) / name / "base-addr");
        // This only tests read and write permission; the device is not opened.
        port.accessible = ::access(port.device.c_str(), R_OK | W_OK) == 0;
        found.emplace_back(std::stoul(match[1].str()), port);
    }
    // Sorting by number puts parport2 before parport10, which sorting by name would not.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ParallelPortInfo> ports;
    ports.reserve(found.size());
    for (auto& [number, port] : found) {
        ports.push_back(std::move(port));
    }
    return ports;
}

std::string describeParallelPorts(const std::vector<ParallelPortInfo>& ports) {
    if (ports.empty()) {
#ifdef _WIN32
        return "no ppdev ports on Windows: the port is the one at 0x378, through Inpout32.dll\n";
#else
        return "no parallel port found (is the ppdev module loaded? sudo modprobe ppdev)\n";
#endif
    }
    std::string text;
    for (const auto& port : ports) {
        text += port.device + "  " + baseText(port) + "  " +
                (port.accessible ? "you may open it"
                                 : "permission denied (sudo adduser $USER lp, then log in again)") +
                "\n";
    }
    return text;
}

AutomaticChoice chooseAutomatically(const std::vector<ParallelPortInfo>& ports) {
    // An unknown base address compares unequal to LedPort, so such a port can be chosen only by
    // name below. `accessible` plays no part: a port this user may not open is still preferred to
    // the simulated one.
    auto chosen = std::find_if(ports.begin(), ports.end(),
                               [](const auto& port) { return port.baseAddress == LedPort; });
    if (chosen == ports.end()) {
        chosen = std::find_if(ports.begin(), ports.end(), [](const auto& port) {
            // Comparing the file name alone makes this work for whichever directory was listed.
            return std::filesystem::path(port.device).filename() == "parport0";
        });
    }
    if (chosen == ports.end()) {
        return {{PortChoice::Kind::Simulated, {}},
                "no parallel port found: using the simulated port"};
    }
    return {{PortChoice::Kind::Ppdev, chosen->device},
            "using " + chosen->device + " (" + baseText(*chosen) + ")"};
}

PortChoice settlePortChoice(const PortChoice& choice, std::ostream& log) {
    if (choice.kind != PortChoice::Kind::Auto) {
        return choice;
    }
#ifdef _WIN32
    // There, Auto is the port that Inpout32.dll reaches.
    log << "using Inpout32.dll (0x378)\n";
    return choice;
#else
    AutomaticChoice automatic = chooseAutomatically(listParallelPorts());
    log << automatic.announcement << '\n';
    return automatic.choice;
#endif
}

} // namespace tavolent
