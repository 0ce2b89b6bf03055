/*
 * Turns the argument list into a CommandLine value and leaves printing and exiting to the caller.
 * The checks run in a fixed order and the first that applies decides the action. The port choice
 * is parsed last, and its PortError becomes an Error result like any other bad argument.
 */
#include "CommandLine.h"

#include "PortError.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tavolent {

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Drives eight LEDs on the data lines D0 to D7 of the "
                                     "parallel port.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption port(
        "port",
        "Where the LEDs are: auto (a parallel port at 0x378, else /dev/parport0, else the "
        "simulation), sim (a simulated port shown on screen), file:PATH (a simulated port kept "
        "in the first byte of PATH), io (direct port access; needs root) or a ppdev device such "
        "as /dev/parport0.",
        "choice", "auto");
    const QCommandLineOption listPorts("list-ports",
                                       "Show the parallel ports of this machine and exit.");
    parser.addOption(port);
    parser.addOption(listPorts);

    auto error = [](const QString& why) {
        return CommandLine{CommandLine::Action::Error, {}, why};
    };
    // parse() only records errors, whereas process() would print them and end the program itself.
    if (!parser.parse(arguments)) {
        return error(parser.errorText());
    }
    // Help comes before the later checks, so --help with a stray argument or a bad --port value
    // still shows the help. An unknown option has already been refused above.
    if (parser.isSet(help)) {
        return {CommandLine::Action::Help, {}, parser.helpText()};
    }
    if (parser.isSet(version)) {
        return {CommandLine::Action::Version,
                {},
                QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() +
                    "\n"};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return error("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    }
    if (parser.isSet(listPorts)) {
        return {CommandLine::Action::ListPorts, {}, {}};
    }
    // Without --port the value is the default, "auto", so this parses a choice in either case.
    try {
        return {CommandLine::Action::Run, parsePortChoice(parser.value(port).toStdString()), {}};
    } catch (const PortError& bad) {
        return error(QString::fromUtf8(bad.what()));
    }
}

} // namespace tavolent
