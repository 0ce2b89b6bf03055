#pragma once

#include <QWidget>
#include <cstdint>

namespace tavolent {

// Eight virtual LEDs, D0 leftmost, for a simulated port: they show each byte as it is written.
class LedBoard : public QWidget {
    Q_OBJECT

public:
    explicit LedBoard(QWidget* parent = nullptr);

    // Paints at once, so that each step of a running light shows while the window's thread is
    // held by it.
    void showPattern(std::uint8_t pattern);
    [[nodiscard]] std::uint8_t pattern() const { return pattern_; }

    // Under `window`, without taking the keyboard focus from it.
    void showBelow(const QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint8_t pattern_ = 0;
};

} // namespace tavolent
