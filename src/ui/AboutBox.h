#pragma once

#include <QString>

class QWidget;

namespace tavolent {

// The credits, seven lines joined by CR LF.
QString aboutMessage();

// Shows the credits in a modal box over `parent` and returns when the user dismisses it.
void ShowAbout(QWidget* parent);

} // namespace tavolent
