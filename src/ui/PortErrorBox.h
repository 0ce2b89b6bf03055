#pragma once

#include "PortError.h"

class QWidget;

namespace tavolent {

// Tells the user of a port error, on stderr and in a modal error box over `parent`.
void reportPortError(QWidget* parent, const PortError& error);

} // namespace tavolent
