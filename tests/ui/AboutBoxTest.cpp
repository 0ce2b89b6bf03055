/*
 * Checks the about text twice, as aboutMessage builds it and as the box displays it. ShowAbout
 * blocks while its box is open, so a timer set beforehand reads the box and presses Ok from within
 * the box's own event loop. The comparisons run once ShowAbout has returned.
 */
#include "AboutBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void messageIsSevenLinesJoinedByCrLf() {
        const QString message = tavolent::aboutMessage();
        QVERIFY(!message.endsWith('\n'));
        // Six separators give seven lines. The equal count of carriage returns on their own shows
        // that none stands without its line feed.
        QCOMPARE(message.count("\r\n"), 6);
        QCOMPARE(message.count('\r'), 6);
        const QStringList lines = message.split("\r\n");
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QString("Tavolent "));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QString(" por:"));
        QVERIFY(lines[3].startsWith("      ") && lines[3].endsWith(' ') &&
                lines[3].trimmed() != "");
        QCOMPARE(lines[4], QString());
        QVERIFY(lines[5].contains('@'));
        QVERIFY(lines[6].startsWith("https://"));
    }

    void boxShowsTheLinesWithoutACarriageReturn() {
        QString title;
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        // Has to be set before ShowAbout; it fires once the box's event loop runs.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            // The object name Qt gives the label that draws the text, so this is what the user
            // sees and not merely the text property.
            shown = box->findChild<QLabel*>("qt_msgbox_label")->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        tavolent::ShowAbout(nullptr); // returns once dismissed
        QCOMPARE(title, QString("Acerca..."));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The line endings are the only permitted difference between the message and the display.
        QCOMPARE(shown, QString(tavolent::aboutMessage()).replace("\r\n", "\n"));
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
