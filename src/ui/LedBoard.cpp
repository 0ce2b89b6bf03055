/*
 * Draws the last byte written to a simulated port as a row of eight LEDs with their labels.
 * showPattern() stores the byte and repaints, and paintEvent() draws everything from that stored
 * byte, so the picture is also right when the window is first shown or uncovered later.
 */
#include "LedBoard.h"

#include <QPainter>

namespace tavolent {

namespace {

constexpr int ledCount = 8;
constexpr int pitch = 38;
constexpr int diameter = 22;
constexpr int margin = 10;
constexpr int labelHeight = 16;

} // namespace

LedBoard::LedBoard(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName("LedBoard");
    setWindowTitle("Tavolent: puerto simulado");
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the main window alone ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The last LED needs no gap after it, so one gap of 38 - 22 = 16 is taken off: 20 + 8 * 38 -
    // 16 = 308 pixels wide, and 20 + 22 + 16 = 58 high.
    setFixedSize(2 * margin + ledCount * pitch - (pitch - diameter),
                 2 * margin + diameter + labelHeight);
}

void LedBoard::showPattern(std::uint8_t pattern) {
    // Stored first, because repaint() may run paintEvent() before it returns.
    pattern_ = pattern;
    repaint();
}

void LedBoard::showBelow(const QWidget& window) {
    // Below rather than beside, since the board is the wider of the two; with room for the
    // window manager's frames, which are not known before they are drawn.
    constexpr int frameAllowance = 40;
    setGeometry(
        {QPoint(window.geometry().left(), window.geometry().bottom() + frameAllowance), size()});
    show();
}

void LedBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x20, 0x24, 0x28));
    QFont labels = font();
    labels.setPixelSize(11);
    painter.setFont(labels);
    for (int n = 0; n < ledCount; ++n) {
        // The shift binds tighter than the mask: for pattern 0x05 and n = 2, 5 >> 2 is 1, so D2 is
        // lit.
        const bool lit = (pattern_ >> n & 1U) != 0;
        const QRect led(margin + n * pitch, margin, diameter, diameter);
        painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
        painter.setBrush(lit ? QColor(0xff, 0x30, 0x20) : QColor(0x50, 0x18, 0x14));
        painter.drawEllipse(led);
        if (lit) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xff, 0xc0, 0xa0));
            // A highlight of 6 by 6 pixels, up and left of the centre: 22 - 5 - 11 across and 22 -
            // 4 - 12 down.
            painter.drawEllipse(led.adjusted(5, 4, -11, -12));
        }
        painter.setPen(QColor(0xd0, 0xd0, 0xd0));
        // The label box is 32 pixels wide, less than the pitch of 38, so neighbouring labels do
        // not overlap.
        painter.drawText(QRect(led.left() - 5, led.bottom() + 2, diameter + 10, labelHeight),
                         Qt::AlignCenter, QString("D%1").arg(n));
    }
}

} // namespace tavolent
