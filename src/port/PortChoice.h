#pragma once

#include <string>
#include <string_view>

namespace tavolent {

// Which backend the port routines reach, as the user names it: "auto", "sim", "io",
// "file:PATH" or a ppdev device such as "/dev/parport0".
struct PortChoice {
    enum class Kind { Auto, Simulated, File, Ppdev, DirectIo };

    Kind kind = Kind::Auto;
    std::string path; // the file or device, for File and Ppdev

    [[nodiscard]] bool isSimulated() const { return kind == Kind::Simulated || kind == Kind::File; }
    // How the choice is written on the command line.
    [[nodiscard]] std::string text() const;

    friend bool operator==(const PortChoice&, const PortChoice&) = default;
};

// Throws PortError, naming the accepted forms, for anything that is not a port choice.
PortChoice parsePortChoice(std::string_view text);

} // namespace tavolent
