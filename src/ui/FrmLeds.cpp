#include "FrmLeds.h"

#include "AboutBox.h"
#include "PortError.h"
#include "PortErrorBox.h"

#include <QPushButton>

namespace tavolent {

namespace {

// Positions and sizes are laid out in twips; 15 make a pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

QRect pixels(const QRect& twips) {
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

} // namespace

FrmLeds::FrmLeds(PortAccess& port, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      leds_(port) {
    setObjectName("FrmLeds");
    setWindowTitle("Tavolent");
    // The stored place and size of the client area, 3615, 3075, 3975 x 1095 twips.
    setGeometry(pixels({3615, 3075, 3975, 1095}));
    setFixedSize(size());

    // Small enough for a caption to fit a 17-pixel button whole.
    QFont captions = font();
    captions.setPixelSize(11);
    setFont(captions);

    // Created in tab order, so the tab order needs no setting of its own.
    for (int n = 0; n < 8; ++n) {
        const QByteArray name = "CmdD" + QByteArray::number(n);
        QPushButton* button =
            addButton(name.constData(), QString("D&%1").arg(n), {120 + 480 * n, 240, 375, 255});
        connect(button, &QPushButton::clicked, this, [this, n] { toggleLed(n); });
        if (n == 0) {
            button->setFocus(); // where the keyboard focus starts
        }
    }
    connect(addButton("CmdEfe1", "&Derecha", {240, 720, 1095, 255}), &QPushButton::clicked, this,
            &FrmLeds::runRight);
    connect(addButton("CmdEfe2", "&Izquierda", {1440, 720, 1095, 255}), &QPushButton::clicked, this,
            &FrmLeds::runLeft);
    connect(addButton("CmdAbout", "&About", {2640, 720, 1095, 255}), &QPushButton::clicked, this,
            &FrmLeds::showAbout);
}

bool FrmLeds::load() {
    return command([this] { leds_.ResetLeds(); });
}

void FrmLeds::toggleLed(int n) {
    command([this, n] { leds_.ToggleLed(n); });
}

void FrmLeds::runRight() {
    command([this] { leds_.RunRight(); });
}

void FrmLeds::runLeft() {
    command([this] { leds_.RunLeft(); });
}

void FrmLeds::showAbout() {
    ShowAbout(this);
}

QPushButton* FrmLeds::addButton(const char* name, const QString& caption, const QRect& twips) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(pixels(twips));
    button->setAutoDefault(false);
    return button;
}

bool FrmLeds::command(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const PortError& error) {
        reportPortError(isVisible() ? this : nullptr, error);
        return false;
    }
}

} // namespace tavolent
