/*
 * Runs argument lists through parseCommandLine and checks the action, the port choice and the text
 * that come back. The cases are rows of a table: parses_data fills it, and parses runs once for
 * each row, fetching the columns by name.
 */
#include "CommandLine.h"

#include <QTest>

using tavolent::CommandLine;
using tavolent::PortChoice;
using Action = CommandLine::Action;

// QTest can hold a type in a table column only if the meta-type system knows it.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(PortChoice)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the table is used; the version row looks for this number in the text.
    void initTestCase() { QCoreApplication::setApplicationVersion("1.2.3"); }

    void parses_data() {
        // Each row must stream its values in the order and with the types of these columns.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<PortChoice>("port");
        QTest::addColumn<QString>("textHas");
        // The default choice, expected wherever the arguments set no valid port, errors included.
        const PortChoice automatic;
        // An empty last column is contained in any text, so such rows leave the text unchecked.
        QTest::newRow("nothing") << QStringList{} << Action::Run << automatic << "";
        QTest::newRow("sim") << QStringList{"--port=sim"} << Action::Run
                             << PortChoice{PortChoice::Kind::Simulated, {}} << "";
        // The value may follow as an argument of its own as well as after an equals sign.
        QTest::newRow("device") << QStringList{"--port", "/dev/parport1"} << Action::Run
                                << PortChoice{PortChoice::Kind::Ppdev, "/dev/parport1"} << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::Help << automatic
                              << "--list-ports";
        QTest::newRow("version") << QStringList{"--version"} << Action::Version << automatic
                                 << "1.2.3";
        QTest::newRow("list") << QStringList{"--list-ports"} << Action::ListPorts << automatic
                              << "";
        // The same wording that a refused choice carries in its PortError, so the reason must
        // reach the user.
        QTest::newRow("bad choice") << QStringList{"--port=lpt1"} << Action::Error << automatic
                                    << "'lpt1' is not a port choice";
        QTest::newRow("no value") << QStringList{"--port"} << Action::Error << automatic
                                  << "Missing value after '--port'";
        QTest::newRow("unknown") << QStringList{"--colour"} << Action::Error << automatic
                                 << "Unknown option 'colour'";
        QTest::newRow("stray") << QStringList{"extra"} << Action::Error << automatic
                               << "Unexpected argument 'extra'";
    }

    void parses() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(PortChoice, port);
        QFETCH(QString, textHas);
        // The program's name goes first, as in a real argument list, so the rows hold only what
        // follows it.
        const CommandLine line = tavolent::parseCommandLine(QStringList{"tavolent"} + arguments);
        QCOMPARE(line.action, action);
        QVERIFY(line.port == port);
        // Prints the whole text on failure, since the column holds just a fragment.
        QVERIFY2(line.text.contains(textHas), qPrintable(line.text));
    }
};

// A QCoreApplication is enough here, so the test needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
