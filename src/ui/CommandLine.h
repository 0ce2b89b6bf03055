#pragma once

#include "PortChoice.h"

#include <QString>
#include <QStringList>

namespace tavolent {

// What the command line asks the program to do.
struct CommandLine {
    enum class Action { Run, Help, Version, ListPorts, Error };

    Action action = Action::Run;
    PortChoice port;
    QString text; // the help, the version, or what is wrong with the arguments
};

// `arguments` as in argv, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace tavolent
