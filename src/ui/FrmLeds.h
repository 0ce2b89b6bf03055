#pragma once

#include "LedController.h"
#include "PortAccess.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace tavolent {

// The program's window: eight buttons that flip one data line each, two running lights and the
// credits. It shows no LED state of its own; the LEDs are the display.
class FrmLeds : public QWidget {
    Q_OBJECT

public:
    explicit FrmLeds(PortAccess& port, QWidget* parent = nullptr);

    // The load step, before the window is first shown: all LEDs off. False once a port error
    // has been reported to the user.
    bool load();

private slots:
    void toggleLed(int n);
    void runRight();
    void runLeft();
    void showAbout();

private:
    QPushButton* addButton(const char* name, const QString& caption, const QRect& twips);
    // Runs one LED command; a port error is reported and the window stays.
    bool command(const std::function<void()>& operation);

    LedController leds_;
};

} // namespace tavolent
