// tavolent: the window that drives eight LEDs on the parallel port.

#include "CommandLine.h"
#include "Dlls.h"
#include "FrmLeds.h"
#include "LedBoard.h"
#include "ParallelPorts.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// Looks only at the environment, so true does not prove that a display can be opened. It lets
// main() print its own message where QApplication would abort the process. QT_QPA_PLATFORM counts
// because it can select a platform that needs no display, such as offscreen.
bool hasDisplay() {
#ifdef _WIN32
    return true;
#else
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("QT_QPA_PLATFORM") != nullptr;
#endif
}

} // namespace

// Exits with 0 after help, version or the port list, with 2 for bad arguments, and with
// EXIT_FAILURE when there is no display or the first reset fails. Otherwise the event loop's
// result is returned.
int main(int argc, char* argv[]) {
    using namespace tavolent;
    QCoreApplication::setApplicationName("tavolent");
    QCoreApplication::setApplicationVersion(TAVOLENT_VERSION);

    // Read before the window system is reached, so that --help and a bad option need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::cout << commandLine.text.toStdString();
        return EXIT_SUCCESS;
    case CommandLine::Action::ListPorts:
        std::cout << describeParallelPorts(listParallelPorts());
        return EXIT_SUCCESS;
    case CommandLine::Action::Error:
        std::cerr << "tavolent: " << commandLine.text.toStdString()
                  << "\nRun 'tavolent --help' for the options.\n";
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (!hasDisplay()) {
        std::cerr << "tavolent: there is no display to show the window on (DISPLAY is not set). "
                     "Run it from a desktop session, or under a virtual X server: xvfb-run "
                     "tavolent\n";
        return EXIT_FAILURE;
    }

    // The code below must use this settled choice and not the typed one: isSimulated() is false
    // for Kind::Auto.
    const PortChoice port = settlePortChoice(commandLine.port, std::cerr);
    QApplication app(argc, argv);
    // Declared after app and before routines: locals are destroyed in reverse order, so the board
    // outlives the routines that may call it and is gone before app.
    std::unique_ptr<LedBoard> board;
    WriteObserver showOnBoard;
    if (port.isSimulated()) {
        board = std::make_unique<LedBoard>();
        showOnBoard = [&board](std::uint8_t pattern) { board->showPattern(pattern); };
    }
    Dlls routines(port, showOnBoard);
    FrmLeds window(routines);
    // Runs before anything is shown; on failure the user has already been told, so nothing more is
    // printed.
    if (!window.load()) {
        return EXIT_FAILURE;
    }
    window.show();
    if (board) {
        board->showBelow(window);
    }
    return QApplication::exec();
}
