#include "LedBoard.h"

#include "FrmLeds.h"
#include "RecordingPort.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <vector>

using tavolent::LedBoard;

namespace {

// The board's LED n in a fresh picture: lit ones are bright red.
bool looksLit(LedBoard& board, int n) {
    const QImage picture = board.grab().toImage();
    const QColor centre = picture.pixelColor(10 + 38 * n + 15, 10 + 15);
    return centre.red() > 200;
}

// The pattern on the board at each of its paints.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(LedBoard& board) : board_(board) { board.installEventFilter(this); }
    std::vector<std::uint8_t> painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.push_back(board_.pattern());
        }
        return false;
    }

private:
    LedBoard& board_;
};

} // namespace

class LedBoardTest : public QObject {
    Q_OBJECT

private slots:
    void drawsD0LeftmostAndEachLineAsWritten() {
        LedBoard board;
        board.showPattern(0x81);
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(looksLit(board, n), n == 0 || n == 7);
        }
    }

    void paintsEveryStepOfARunningLightWhileTheThreadIsHeld() {
        LedBoard board;
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        PaintRecorder recorder(board);
        tavolent::testing::RecordingPort port;
        port.onWrite = [&](std::uint8_t value) { board.showPattern(value); };
        tavolent::FrmLeds window(port);
        // The click returns only after the whole run, so no event loop ran in between: each
        // paint seen happened at its write.
        window.findChild<QPushButton*>("CmdEfe2")->click();
        QCOMPARE(recorder.painted, (std::vector<std::uint8_t>{128, 64, 32, 16, 8, 4, 2, 1, 0}));
    }

    void neverTakesTheFocus() {
        LedBoard board;
        QVERIFY(board.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(board.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(!board.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(board.windowTitle(), QString("Tavolent: puerto simulado"));
    }
};

QTEST_MAIN(LedBoardTest)
#include "LedBoardTest.moc"
