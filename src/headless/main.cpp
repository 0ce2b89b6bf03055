// tavolent-headless: runs LED commands from the command line, without a window.

#include "Dlls.h"
#include "LedController.h"
#include "ParallelPorts.h"
#include "PortChoice.h"
#include "PortError.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view usage =
    "Usage: tavolent-headless [--port=CHOICE] COMMAND...\n"
    "Runs LED commands in order on the parallel port's data register.\n"
    "\n"
    "  --port=CHOICE  auto (default), sim, io, file:PATH or a ppdev device like /dev/parport0\n"
    "  --list-ports   show the parallel ports of this machine and exit\n"
    "\n"
    "Commands:\n"
    "  reset          all LEDs off\n"
    "  toggle N       flip data line N (0 to 7)\n"
    "  right          run the light from D0 to D7\n"
    "  left           run the light from D7 to D0\n"
    "  read           print the data register, as 0xNN\n"
    "  write V        write the byte V (0 to 255, or 0xNN) as another program would\n";

struct Command {
    std::string name;
    unsigned number; // the line of toggle, the byte of write
};

// Status 2 marks a refused command line, as against the 1 that main returns when the port fails.
int badUsage(const std::string& why) {
    std::cerr << "tavolent-headless: " << why << "\n\n" << usage;
    return 2;
}

// A whole number in [0, limit], decimal or 0x-prefixed hex.
bool parseNumber(const std::string& text, unsigned limit, unsigned& value) {
    try {
        std::size_t used = 0;
        // Base 0 lets the 0x prefix select hex, so 0x1F gives 31. `used` exposes trailing text
        // such as the x in 7x, and -1 wraps to a huge value that the limit rejects.
        const unsigned long parsed = std::stoul(text, &used, 0);
        if (used != text.size() || parsed > limit) {
            return false;
        }
        value = static_cast<unsigned>(parsed);
        return true;
    } catch (const std::exception&) {
        // stoul throws when there are no digits or the number overflows; `value` is then left as
        // it was.
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace tavolent;
    const std::vector<std::string> args(argv + 1, argv + argc);
    PortChoice choice;
    std::size_t next = 0;
    try {
        // Options must come before the commands: the first argument without -- ends this loop, and
        // a later --port would be refused as an unknown command. If --port is repeated, the last
        // one wins.
        for (; next < args.size() && args[next].starts_with("--"); ++next) {
            const std::string& option = args[next];
            if (option == "--help") {
                std::cout << usage;
                return 0;
            }
            if (option == "--list-ports") {
                std::cout << describeParallelPorts(listParallelPorts());
                return 0;
            }
            if (!option.starts_with("--port=")) {
                return badUsage("unknown option " + option);
            }
            // The 7 skips the length of "--port=", so --port=sim passes on "sim".
            choice = parsePortChoice(std::string_view(option).substr(7));
        }
    } catch (const PortError& error) {
        return badUsage(error.what());
    }
    if (next == args.size()) {
        return badUsage("no command given");
    }

    // Every command is checked before the first one touches the port.
    std::vector<Command> commands;
    for (; next < args.size(); ++next) {
        Command command{args[next], 0};
        const bool isToggle = command.name == "toggle";
        if (isToggle || command.name == "write") {
            const unsigned limit = isToggle ? 7 : 255;
            // The increment moves onto the operand, and the loop's own increment then steps past
            // it: for "toggle 3" at index 0, next becomes 1 here and 2 for the following command.
            // The size test must stay first, because it keeps args[next] within range.
            if (++next == args.size() || !parseNumber(args[next], limit, command.number)) {
                return badUsage(command.name + " needs a number from 0 to " +
                                std::to_string(limit));
            }
        } else if (command.name != "reset" && command.name != "right" && command.name != "left" &&
                   command.name != "read") {
            return badUsage("unknown command " + command.name);
        }
        commands.push_back(command);
    }

    try {
        // An automatic choice has to be settled before Dlls gets it. The announcement goes to
        // stderr, so that stdout carries only what `read` prints. One Dlls serves all commands,
        // which keeps a single backend and pause schedule throughout.
        Dlls port(settlePortChoice(choice, std::cerr));
        LedController leds(port);
        for (const Command& command : commands) {
            if (command.name == "reset") {
                leds.ResetLeds();
            } else if (command.name == "toggle") {
                leds.ToggleLed(static_cast<int>(command.number));
            } else if (command.name == "right") {
                leds.RunRight();
            } else if (command.name == "left") {
                leds.RunLeft();
            } else if (command.name == "read") {
                // The mask drops whatever the backend returned above the register's 8 bits; a
                // register of 5 prints as 0x05.
                std::printf("0x%02x\n", port.Inp32(LedPort) & 0xFFU);
                // Flushed at once so that a program reading through a pipe gets the value before a
                // running light that follows has finished.
                std::fflush(stdout);
            } else {
                port.Out32(LedPort, static_cast<std::uint8_t>(command.number));
            }
        }
    } catch (const PortError& error) {
        // Commands that ran before the failure have already changed the port; nothing is rolled
        // back.
        std::cerr << "tavolent-headless: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
