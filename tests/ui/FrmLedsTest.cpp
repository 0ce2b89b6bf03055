/*
 * Drives the real window with simulated keys and clicks and checks what reaches the port. For most
 * checks the port is a RecordingPort, whose pauses only advance a counter, so a running light
 * finishes at once. FailingPort takes its place where an error is wanted. Message boxes block
 * their caller, so a ModalBoxWatcher is armed first and dismisses the box from inside its event
 * loop.
 */
#include "FrmLeds.h"

#include "PortError.h"
#include "RecordingPort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <vector>

using tavolent::FrmLeds;
using tavolent::testing::RecordingPort;
using Values = std::vector<std::uint8_t>;

// Lets a list of written values be a column of a test table.
Q_DECLARE_METATYPE(Values)

namespace {

// A port whose every call fails, as a missing device would.
class FailingPort final : public tavolent::PortAccess {
public:
    std::uint16_t Inp32(std::uint16_t /*port*/) override { throw error(); }
    void Out32(std::uint16_t /*port*/, std::uint8_t /*value*/) override { throw error(); }
    // Pauses succeed, so the errors come from the register calls alone.
    void Sleep(unsigned /*milliseconds*/) override {}

private:
    static tavolent::PortError error() { return tavolent::PortError("/dev/parport9: gone"); }
};

// Dismisses the next modal box once it is up, keeping what it showed.
struct ModalBoxWatcher {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttons = 0;

    // Call it before the action that opens the box, because that action returns only after the box
    // is dismissed. The timer keeps a pointer to this watcher, which must therefore outlive it.
    void arm() {
        QTimer::singleShot(0, [this] { look(); });
    }

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            // No message box is active yet, so look again in 10 ms and leave the fields untouched.
            QTimer::singleShot(10, [this] { look(); });
            return;
        }
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        // Comes last: the click ends the box's modal loop, and the box may be gone afterwards.
        box->button(QMessageBox::Ok)->click();
    }
};

} // namespace

class FrmLedsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each table row. Assigning a new port clears the register,
    // the records, the clock and the onWrite hook, so nothing carries over.
    void init() {
        port = RecordingPort();
        window = std::make_unique<FrmLeds>(port);
    }
    void cleanup() { window.reset(); }

    void buttons_data();
    void buttons();
    void windowIsFixedWithTitleAndCloseBoxOnly();
    void focusStartsOnD0AndNoButtonIsDefault();
    void loadWritesZeroOnceBeforeTheWindowIsShown();
    void accessKeysGiveTheirCommands_data();
    void accessKeysGiveTheirCommands();
    void clickingDerechaThenD0LightsOnlyD0();
    void closingWritesNothing();
    void aboutBoxLeavesThePortAlone();
    void portErrorAtLoadIsShownAndLoadFails();
    void portErrorAtAClickIsShownAndTheWindowStays();

private:
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    // Focus and access keys work only in an active window, so being merely visible is not enough.
    void showActive() {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Declared before the window, which works on this same object, so that it is destroyed after
    // it.
    RecordingPort port;
    std::unique_ptr<FrmLeds> window;
};

// The row's tag is the button's object name, which buttons() uses to find the widget.
void FrmLedsTest::buttons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("tabIndex");
    // Twips divided by 15.
    const char* names[] = {"CmdD0", "CmdD1", "CmdD2",   "CmdD3",   "CmdD4",   "CmdD5",
                           "CmdD6", "CmdD7", "CmdEfe1", "CmdEfe2", "CmdAbout"};
    // The buttons are 32 pixels apart and 25 wide: D3 starts at 8 + 96 = 104, and D7 ends at 232 +
    // 25 = 257, 8 short of the window's width. The ampersand makes the digit the access key.
    for (int n = 0; n < 8; ++n) {
        QTest::newRow(names[n]) << QString("D&%1").arg(n) << QRect(8 + 32 * n, 16, 25, 17) << n;
    }
    QTest::newRow(names[8]) << "&Derecha" << QRect(16, 48, 73, 17) << 8;
    QTest::newRow(names[9]) << "&Izquierda" << QRect(96, 48, 73, 17) << 9;
    QTest::newRow(names[10]) << "&About" << QRect(176, 48, 73, 17) << 10;
}

void FrmLedsTest::buttons() {
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, tabIndex);
    QPushButton* found = button(QTest::currentDataTag());
    QVERIFY(found != nullptr);
    QCOMPARE(found->text(), caption);
    QCOMPARE(found->geometry(), geometry);

    // Walk the tab chain from the first button.
    QWidget* walker = button("CmdD0");
    // Zero steps stay on CmdD0 and ten reach CmdAbout. Another widget placed among them in the
    // chain would shift the later buttons and fail their rows.
    for (int i = 0; i < tabIndex; ++i) {
        walker = walker->nextInFocusChain();
    }
    QCOMPARE(walker, found);
    // The caption is drawn whole inside the button.
    QVERIFY(found->fontMetrics().horizontalAdvance(found->text().remove('&')) < geometry.width());
    QVERIFY(found->fontMetrics().height() < geometry.height());
}

void FrmLedsTest::windowIsFixedWithTitleAndCloseBoxOnly() {
    QCOMPARE(window->windowTitle(), QString("Tavolent"));
    QCOMPARE(window->objectName(), QString("FrmLeds"));
    QCOMPARE(window->size(), QSize(265, 73));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window->minimumSize(), QSize(265, 73));
    QCOMPARE(window->maximumSize(), QSize(265, 73));
    const Qt::WindowFlags flags = window->windowFlags();
    // Turns off the default title bar hints, so that only the ones asked for apply.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void FrmLedsTest::focusStartsOnD0AndNoButtonIsDefault() {
    showActive();
    QCOMPARE(QApplication::focusWidget(), button("CmdD0"));
    // A button with autoDefault set can become the default when it takes the focus, so both flags
    // must be off.
    for (QPushButton* each : window->findChildren<QPushButton*>()) {
        QVERIFY2(!each->isDefault() && !each->autoDefault(), qPrintable(each->objectName()));
    }
}

void FrmLedsTest::loadWritesZeroOnceBeforeTheWindowIsShown() {
    port.value = 0xFF;
    // Starts as true so that the last check fails if no write happens at all.
    bool shownAtWrite = true;
    port.onWrite = [&](std::uint8_t) { shownAtWrite = window->isVisible(); };
    QVERIFY(window->load());
    QCOMPARE(port.values(), Values{0});
    // The zero is written without looking at the register, whatever it held.
    QCOMPARE(port.reads, 0U);
    QVERIFY(!shownAtWrite);
}

// The digit rows flip one bit of the value before: 0x05 with bit 3 flipped is 0x0D, and 0xFF with
// bit 5 flipped is 0xDF. The two running lights give the same nine writes whatever the register
// held, ending with 0.
void FrmLedsTest::accessKeysGiveTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<std::uint8_t>("before");
    QTest::addColumn<Values>("written");
    QTest::newRow("Alt+0") << int(Qt::Key_0) << std::uint8_t{0x00} << Values{0x01};
    QTest::newRow("Alt+3") << int(Qt::Key_3) << std::uint8_t{0x05} << Values{0x0D};
    QTest::newRow("Alt+5") << int(Qt::Key_5) << std::uint8_t{0xFF} << Values{0xDF};
    QTest::newRow("Alt+7") << int(Qt::Key_7) << std::uint8_t{0x00} << Values{0x80};
    QTest::newRow("Alt+D") << int(Qt::Key_D) << std::uint8_t{0xFF}
                           << Values{1, 2, 4, 8, 16, 32, 64, 128, 0};
    QTest::newRow("Alt+I") << int(Qt::Key_I) << std::uint8_t{0xFF}
                           << Values{128, 64, 32, 16, 8, 4, 2, 1, 0};
}

// load() is not called, so the record holds the command's writes without the opening zero.
void FrmLedsTest::accessKeysGiveTheirCommands() {
    QFETCH(int, key);
    QFETCH(std::uint8_t, before);
    QFETCH(Values, written);
    showActive();
    port.value = before;
    // Sent to the window and not to a button, so the access key itself has to find its button.
    QTest::keyClick(window.get(), static_cast<Qt::Key>(key), Qt::AltModifier);
    // The command may come a little after the key, so this keeps processing events until the
    // values match.
    QTRY_COMPARE(port.values(), written);
    QTest::qWait(300); // past the button's press animation: still one command
    QCOMPARE(port.values(), written);
}

// The run makes nine writes and ends on 0, so the click on D0 flips bit 0 of an empty register and
// makes the tenth write, 0x01.
void FrmLedsTest::clickingDerechaThenD0LightsOnlyD0() {
    showActive();
    port.value = 0xFF;
    QTest::mouseClick(button("CmdEfe1"), Qt::LeftButton);
    QTest::mouseClick(button("CmdD0"), Qt::LeftButton);
    QCOMPARE(port.value, std::uint8_t{0x01});
    QCOMPARE(port.writes.size(), std::size_t{10});
}

// The one value recorded is D4's own 0x10; closing neither clears the register nor repeats it.
void FrmLedsTest::closingWritesNothing() {
    showActive();
    QTest::mouseClick(button("CmdD4"), Qt::LeftButton);
    window->close();
    QCOMPARE(port.values(), Values{0x10});
}

void FrmLedsTest::aboutBoxLeavesThePortAlone() {
    showActive();
    port.value = 0x42;
    ModalBoxWatcher watcher;
    watcher.arm();
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    // The title stays empty until the watcher has read the box, so this also waits for the other
    // fields.
    QTRY_COMPARE(watcher.title, QString("Acerca..."));
    QCOMPARE(watcher.icon, QMessageBox::Question);
    QCOMPARE(watcher.buttons, 1);
    QVERIFY(watcher.text.startsWith("Tavolent \n\n por:\n      "));
    // Wait for the box to close before checking that neither opening nor dismissing it touched the
    // port.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(port.value, std::uint8_t{0x42});
    QVERIFY(port.writes.empty());
    QCOMPARE(port.reads, 0U);
}

// load() returns only after the watcher has dismissed the box, so the fields can be compared
// without waiting.
void FrmLedsTest::portErrorAtLoadIsShownAndLoadFails() {
    FailingPort failing;
    FrmLeds broken(failing);
    ModalBoxWatcher watcher;
    watcher.arm();
    QVERIFY(!broken.load());
    QCOMPARE(watcher.text, QString("/dev/parport9: gone"));
    QCOMPARE(watcher.icon, QMessageBox::Critical);
    QVERIFY(!broken.isVisible());
}

// load() is left out because it would report the error first. The click, like load(), returns once
// the box is dismissed.
void FrmLedsTest::portErrorAtAClickIsShownAndTheWindowStays() {
    FailingPort failing;
    FrmLeds broken(failing);
    broken.show();
    QVERIFY(QTest::qWaitForWindowExposed(&broken));
    ModalBoxWatcher watcher;
    watcher.arm();
    QTest::mouseClick(broken.findChild<QPushButton*>("CmdD2"), Qt::LeftButton);
    QCOMPARE(watcher.text, QString("/dev/parport9: gone"));
    QVERIFY(broken.isVisible());
}

// Supplies the QApplication that widgets need.
QTEST_MAIN(FrmLedsTest)
#include "FrmLedsTest.moc"
