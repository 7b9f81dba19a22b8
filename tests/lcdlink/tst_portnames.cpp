/*
 * Checks the parts of the port code that turn text and lists into decisions: parsing of settings,
 * sorting and numbering of devices, what a device name resolves to, the user's own port
 * assignments, and the wording of failures and advice. Qt Test runs a slot once for each row its
 * "_data" partner adds, so a new case is normally a new row, while the slot holds the steps common
 * to the rows. The class has no fields; slots build the environments, device lists and temporary
 * folders they need. The process's working folder is the one thing changed outside a slot's own
 * variables, and it is put back.
 */
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/port.h"
#include "lcdlink/port/portaccess.h"
#include "lcdlink/port/portnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace lcdlink;

// Settings, port names and failure messages: no device involved.
class TestPortNames : public QObject
{
    Q_OBJECT

private slots:
    // The column names and types here must agree with the QFETCH lines in settings(), since Qt
    // Test looks the values up by name at run time and the compiler cannot catch a mismatch.
    void settings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("parity");
        QTest::addColumn<int>("dataBits");
        QTest::addColumn<int>("stopBits");
        QTest::newRow("2400") << "2400,n,8,1" << true << 2400 << int(QSerialPort::NoParity) << 8
                              << int(QSerialPort::OneStop);
        QTest::newRow("9600") << "9600,n,8,1" << true << 9600 << int(QSerialPort::NoParity) << 8
                              << int(QSerialPort::OneStop);
        // The capital E shows that the parity letter may be given in either case, and two stop
        // bits with seven data bits show that those fields are really read rather than left at 8
        // and 1.
        QTest::newRow("even, 7, 2")
            << "19200,E,7,2" << true << 19200 << int(QSerialPort::EvenParity) << 7
            << int(QSerialPort::TwoStop);
        // In the rejected rows the zeros only fill the columns. settings() returns before it
        // fetches them, so they are not expected results.
        QTest::newRow("empty") << "" << false << 0 << 0 << 0 << 0;
        QTest::newRow("no baud") << ",n,8,1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("bad parity") << "9600,x,8,1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("nine data bits") << "9600,n,9,1" << false << 0 << 0 << 0 << 0;
        QTest::newRow("three fields") << "9600,n,8" << false << 0 << 0 << 0 << 0;
    }

    void settings()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto parsed = parseSettings(text);
        // The free parser and Port::setSettings must give the same verdict on a text, so both are
        // held against the one "valid" column.
        QCOMPARE(parsed.has_value(), valid);
        Port port;
        QCOMPARE(port.setSettings(text), valid);
        // A rejected text must leave the port's settings as they were. The port is new here, so
        // that means its default, "9600,n,8,1". An accepted text is handed back as typed:
        // "19200,E,7,2" keeps its capital E.
        QCOMPARE(port.Settings(), valid ? text : QStringLiteral("9600,n,8,1"));
        if (!valid)
            return;
        // Fetched only after the early return, because these columns mean something for valid rows
        // alone.
        QFETCH(int, baud);
        QFETCH(int, parity);
        QFETCH(int, dataBits);
        QFETCH(int, stopBits);
        QCOMPARE(parsed->baudRate, baud);
        // The columns hold plain ints, so the enum values are cast here just as they were when the
        // rows were made.
        QCOMPARE(int(parsed->parity), parity);
        QCOMPARE(int(parsed->dataBits), dataBits);
        QCOMPARE(int(parsed->stopBits), stopBits);
    }

    void naturalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Compared character by character, "/dev/ttyS10" would come first, as '1' is below '2'.
        // Read as numbers, 2 is below 10.
        QTest::newRow("numbers as numbers") << "/dev/ttyS2"
                                            << "/dev/ttyS10";
        QTest::newRow("windows names") << "COM9"
                                       << "COM10";
        // The text before the digits decides first: "ttyACM" sorts before "ttyUSB" although its
        // number, 3, is larger than 0.
        QTest::newRow("kind before number") << "/dev/ttyACM3"
                                            << "/dev/ttyUSB0";
        QTest::newRow("prefix first") << "/dev/ttyS"
                                      << "/dev/ttyS0";
    }

    void naturalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        // The three checks together ask for a strict order: a before b, b not before a, and no
        // name before itself. A comparison that returned true for equal names would break the
        // contract of the standard sorting functions.
        QVERIFY(naturalLess(a, b));
        QVERIFY(!naturalLess(b, a));
        QVERIFY(!naturalLess(a, a));
    }

    void portNumbersMapToListedDevices_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("commPort");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("isListed");
        // Deliberately out of order. Sorted naturally the list is ttyS2, ttyS10, ttyUSB0, so ports
        // 1, 2 and 3 must yield those in turn. Taking the devices in the order given would make
        // port 1 ttyUSB0 and fail the first row.
        const QStringList some {"/dev/ttyUSB0", "/dev/ttyS10", "/dev/ttyS2"};
        QTest::newRow("first, sorted") << some << 1 << "/dev/ttyS2" << true;
        QTest::newRow("second") << some << 2 << "/dev/ttyS10" << true;
        QTest::newRow("third") << some << 3 << "/dev/ttyUSB0" << true;
        // With three devices listed, port 4 has none to take and falls back to the usual name for
        // its number, marked as not listed. An empty list does the same from port 1 on.
        QTest::newRow("past the list") << some << 4 << usualDeviceName(4) << false;
        QTest::newRow("none listed") << QStringList {} << 1 << usualDeviceName(1) << false;
    }

    void portNumbersMapToListedDevices()
    {
        QFETCH(QStringList, listed);
        QFETCH(int, commPort);
        QFETCH(QString, device);
        QFETCH(bool, isListed);
        QList<PortDevice> devices;
        for (const QString &name : listed)
            devices.append({name, QStringLiteral("adapter"), true, {}});
        // Only as many ports are asked for as are needed to reach this one, and port numbers start
        // at 1 while the list starts at 0. value() yields a default device when the list is too
        // short, so a missing entry shows up as a failed comparison instead of an access out of
        // range.
        const PortDevice found = devicesFor(commPort, devices).value(commPort - 1);
        QCOMPARE(found.name, device);
        QCOMPARE(found.listed, isListed);
    }

    void usualNames()
    {
#ifdef Q_OS_WIN
        QCOMPARE(usualDeviceName(3), QStringLiteral("COM3"));
#else
        // Outside Windows the usual names count from 0, one less than the port number: COM1 is
        // ttyS0 and COM4 is ttyS3.
        QCOMPARE(usualDeviceName(1), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(usualDeviceName(4), QStringLiteral("/dev/ttyS3"));
#endif
        QCOMPARE(
            describePort(1, {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R"), true, {}}),
            QStringLiteral("COM1: /dev/ttyUSB0 (FT232R)"));
        // With no description to put in the brackets, the note that the system does not list the
        // device takes its place.
        QCOMPARE(describePort(2, {QStringLiteral("/dev/ttyS1"), {}, false, {}}),
                 QStringLiteral("COM2: /dev/ttyS1 (not listed by the system)"));
    }

    // What a name opens, and a name that plainly is no port: a file or a
    // folder where the device would be, or one of the name in the working
    // folder where /dev has none.
    void devicesByName_data()
    {
        // "location" is the path the name stands for, and an empty "reason" means the name is not
        // ruled out as a port. "$DIR" stands for the scratch folder, whose path is known only when
        // the test runs.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a device in /dev") << "null"
                                          << "/dev/null"
                                          << "";
        QTest::newRow("a device by its path") << "/dev/null"
                                              << "/dev/null"
                                              << "";
        // A slash inside the name does not make it a path of its own: "pts/ptmx" is still looked
        // up below /dev. The rows with "./", "../" or a leading "/" are the ones taken as they
        // stand.
        QTest::newRow("a device in a folder of /dev") << "pts/ptmx"
                                                      << "/dev/pts/ptmx"
                                                      << "";
        // The location stays below /dev even though the file was found in the working folder. That
        // file only explains the mistake; it never becomes what would be opened.
        QTest::newRow("a file in the working folder")
            << "notes.txt"
            << "/dev/notes.txt"
            << "notes.txt is a file in the working folder, not a serial port";
        QTest::newRow("a file in a folder of the working folder")
            << "fonts/lcd.fnt"
            << "/dev/fonts/lcd.fnt"
            << "fonts/lcd.fnt is a file in the working folder, not a serial port";
        QTest::newRow("a folder in the working folder")
            << "fonts"
            << "/dev/fonts"
            << "fonts is a folder in the working folder, not a serial port";
        QTest::newRow("a file by its path") << "./notes.txt"
                                            << "./notes.txt"
                                            << "it is a file, not a serial port";
        QTest::newRow("a file above") << "../here/notes.txt"
                                      << "../here/notes.txt"
                                      << "it is a file, not a serial port";
        QTest::newRow("a file by its full path") << "$DIR/notes.txt"
                                                 << "$DIR/notes.txt"
                                                 << "it is a file, not a serial port";
        QTest::newRow("a folder by its path") << "$DIR"
                                              << "$DIR"
                                              << "it is a folder, not a serial port";
        QTest::newRow("a folder of /dev") << "pts"
                                          << "/dev/pts"
                                          << "it is a folder, not a serial port";
        // /dev/null is opened, whatever the working folder holds.
        QTest::newRow("a device in /dev and a file here") << "null"
                                                          << "/dev/null"
                                                          << "";
        // A name that matches nothing is not refused here. The reason stays empty, which leaves a
        // plain missing device to be reported by the attempt to open it.
        QTest::newRow("nothing of the name") << "ttyNone"
                                             << "/dev/ttyNone"
                                             << "";
    }

    void devicesByName()
    {
#ifndef Q_OS_UNIX
        QSKIP("Windows names ports, not files");
#endif
        QFETCH(QString, name);
        QFETCH(QString, location);
        QFETCH(QString, reason);
        QTemporaryDir scratch;
        // A named folder one level down, so that "../here/notes.txt" leads out of the working
        // folder and back to the same file.
        const QString folder = scratch.filePath(QStringLiteral("here"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/fonts")));
        // The files are made for all rows, so "null" is present even in the first row and
        // /dev/null has to win there too. They stay empty, since only their existence and kind
        // matter.
        for (const char *file : {"notes.txt", "fonts/lcd.fnt", "null"}) {
            QFile made(folder + u'/' + QLatin1String(file));
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        const QString working = QDir::currentPath();
        // Restores the working folder on each way out, including the early return of a failed
        // check, so that later tests do not start in a deleted folder. Being declared after the
        // scratch folder, the guard also runs before that folder is removed.
        const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
        QVERIFY(QDir::setCurrent(folder));
        name.replace(QStringLiteral("$DIR"), folder);
        location.replace(QStringLiteral("$DIR"), folder);
        QCOMPARE(deviceLocation(name), location);
        QCOMPARE(notAPortReason(name), reason);
        // What to do about a device that shuts the user out is of the device
        // the name stands for, not of what the working folder holds.
        QCOMPARE(accessAdviceFor(name), accessAdviceFor(location));
        // Advice is expected exactly when something exists at the location. "notes.txt" gets none,
        // because /dev/notes.txt is not there, although the working folder has such a file;
        // /dev/null gets some.
        QCOMPARE(accessAdviceFor(name).isEmpty(), !QFileInfo::exists(location));
    }

    // The rows fix the order of precedence for a port: a variable first, then the [ports] section
    // of the settings file, then the device the system lists at that position, and last the usual
    // name.
    void portsSetByTheUser_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("settingsFile"); // empty: none
        QTest::addColumn<QStringList>("tips"); // COM1 to COM4

        const QString listed1 = QStringLiteral("COM1: /dev/ttyUSB0 (FT232R USB UART)");
        const QString listed2 = QStringLiteral("COM2: /dev/ttyUSB1 (CP2102)");
        const QString usual3 = QStringLiteral("COM3: %1 (not listed by the system)");
        const QString usual4 = QStringLiteral("COM4: %1 (not listed by the system)");
        QTest::newRow("nothing set")
            << QStringList {} << QByteArray()
            << QStringList {listed1, listed2, usual3.arg(usualDeviceName(3)),
                            usual4.arg(usualDeviceName(4))};
        // Setting COM1 replaces only that position: COM2 keeps the second listed device, and the
        // displaced /dev/ttyUSB0 does not move up. The blanks around the COM4 value must be
        // trimmed from the name.
        QTest::newRow("environment")
            << QStringList {"PIXELKILN_COM1=/dev/pts/5", "PIXELKILN_COM4= /dev/pts/7 "}
            << QByteArray()
            << QStringList {"COM1: /dev/pts/5 (set by PIXELKILN_COM1)", listed2,
                            usual3.arg(usualDeviceName(3)),
                            "COM4: /dev/pts/7 (set by PIXELKILN_COM4)"};
        // COM3 is given a device the system also lists as COM1. Both ports then show it, and COM3
        // keeps the system's description with the source of the setting added after it.
        QTest::newRow("settings file")
            << QStringList {} << QByteArray("[ports]\nCOM2=/dev/pts/9\nCOM3=/dev/ttyUSB0\n")
            << QStringList {listed1, "COM2: /dev/pts/9 (set in $INI)",
                            "COM3: /dev/ttyUSB0 (FT232R USB UART; set in $INI)",
                            usual4.arg(usualDeviceName(4))};
        QTest::newRow("the environment wins")
            << QStringList {"PIXELKILN_COM2=/dev/pts/1"}
            << QByteArray("[ports]\nCOM2=/dev/pts/9\nCOM1=/dev/pts/8\n")
            << QStringList {"COM1: /dev/pts/8 (set in $INI)",
                            "COM2: /dev/pts/1 (set by PIXELKILN_COM2)",
                            usual3.arg(usualDeviceName(3)), usual4.arg(usualDeviceName(4))};
        // Nothing here may count: an empty value, a port number above 4, a variable without the
        // PIXELKILN_ prefix, and a key outside the [ports] section. The result has to equal that
        // of "nothing set".
        QTest::newRow("empty values and other names set nothing")
            << QStringList {"PIXELKILN_COM1=", "PIXELKILN_COM5=/dev/pts/2", "COM2=/dev/pts/3"}
            << QByteArray("[ports]\nCOM1=\nCOM5=/dev/pts/4\n[other]\nCOM3=/dev/pts/6\n")
            << QStringList {listed1, listed2, usual3.arg(usualDeviceName(3)),
                            usual4.arg(usualDeviceName(4))};
    }

    void portsSetByTheUser()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, settingsFile);
        QFETCH(QStringList, tips);
        QTemporaryDir folder;
        // Starts out empty rather than as a copy of the real environment, so variables set on the
        // machine running the test cannot change the result.
        QProcessEnvironment variables;
        // The name is what precedes the first '=' and the value is all that follows, blanks
        // included, so the trimming is left to the code under test.
        for (const QString &variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const QString ini = folder.filePath(QStringLiteral("pixelkiln.ini"));
        // With no content the file is not created at all, which tests a path where no settings
        // file exists.
        if (!settingsFile.isEmpty()) {
            // Local to this block so that it is closed, and its buffer written out, before the
            // settings are read below.
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settingsFile) > 0);
        }
        // Listed in reverse, so the expected COM1 of ttyUSB0 also depends on the sorting.
        const QList<PortDevice> listed {
            {QStringLiteral("/dev/ttyUSB1"), QStringLiteral("CP2102"), true, {}},
            {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), true, {}}};
        // The slot called settings() does not get in the way of the namespace here, because a name
        // before "::" is looked up among namespaces and types only. Four ports are requested
        // though two devices are listed, and the loop below relies on getting four entries.
        const QList<PortDevice> devices =
            devicesFor(4, listed, readPortOverrides(variables, settings::SettingsFile(ini)));
        QStringList shown;
        for (int commPort = 1; commPort <= 4; ++commPort)
            shown << describePort(commPort, devices[commPort - 1]);
        tips.replaceInStrings(QStringLiteral("$INI"), ini);
        QCOMPARE(shown, tips);
    }

    // A settings file that is not one, and a value with a line break, are
    // said, and such a value sets nothing.
    void portSettingsProblems_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("settingsFile"); // "/": a folder in its place
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<int>("portsSet");
        QTest::newRow("nothing wrong")
            << QStringList {"PIXELKILN_COM1=/dev/pts/5"} << QByteArray("[ports]\nCOM2=/dev/pts/9\n")
            << QStringList {} << 2;
        // The whole value is dropped, not cut at the line break: no port is set, rather than COM3
        // being set to /dev/pts/5.
        QTest::newRow("a line break in a variable")
            << QStringList {"PIXELKILN_COM3=/dev/pts/5\nrm -rf"} << QByteArray()
            << QStringList {"PIXELKILN_COM3 holds a line break, which no device name has; it is "
                            "not used"}
            << 0;
        // The file itself holds a backslash followed by an n inside quotes, which becomes a line
        // break when the value is read. Only COM2 is lost; COM1 in the same section still counts,
        // hence one port set.
        QTest::newRow("a line break in the settings file")
            << QStringList {} << QByteArray("[ports]\nCOM2=\"/dev/pts/9\\nx\"\nCOM1=/dev/pts/8\n")
            << QStringList {"COM2 in the settings file $INI holds a line break, which no device "
                            "name has; it is not used"}
            << 1;
        QTest::newRow("a folder where the settings file goes")
            << QStringList {} << QByteArray("/")
            << QStringList {"the settings file $INI is not a file; its ports are not read"} << 0;
    }

    void portSettingsProblems()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, settingsFile);
        QFETCH(QStringList, problems);
        QTemporaryDir folder;
        QProcessEnvironment variables;
        for (const QString &variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const QString ini = folder.filePath(QStringLiteral("pixelkiln.ini"));
        if (settingsFile == "/") {
            // A folder takes the very path the settings file would have, so the path exists but
            // cannot be read as a file.
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("pixelkiln.ini")));
        } else if (!settingsFile.isEmpty()) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settingsFile) > 0);
        }
        problems.replaceInStrings(QStringLiteral("$INI"), ini);
        QCOMPARE(portOverrideProblems(variables, settings::SettingsFile(ini)), problems);
        // QTEST compares with the "portsSet" column directly, without a QFETCH. The column is an
        // int, so the size is cast to that type. The count shows that a value reported as a
        // problem is also left out of the mapping.
        QTEST(int(readPortOverrides(variables, settings::SettingsFile(ini)).size()), "portsSet");
    }

    // A variable set to nothing, or to blanks, is as though it were not
    // set, and is named so that the user sees why it did not count.
    void emptyVariablesSetNothing_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QStringList>("devices"); // COM1 to COM4
        // What the ports come to when no variable counts: COM1 and COM2 from the settings file
        // written by the test, COM3 and COM4 from the usual names outside Windows.
        const QStringList settingsFile {"/dev/pts/8", "/dev/pts/9", "/dev/ttyS2", "/dev/ttyS3"};
        QTest::newRow("none set") << QStringList {} << QStringList {} << settingsFile;
        QTest::newRow("set") << QStringList {"PIXELKILN_COM2=/dev/pts/1"} << QStringList {}
                             << QStringList {"/dev/pts/8", "/dev/pts/1", "/dev/ttyS2",
                                             "/dev/ttyS3"};
        // The empty variable does not blank out the port: COM2 falls through to /dev/pts/9 from
        // the settings file.
        QTest::newRow("empty") << QStringList {"PIXELKILN_COM2="} << QStringList {"PIXELKILN_COM2"}
                               << settingsFile;
        // A space and a tab count as empty too. COM4 has no entry in the settings file either, so
        // it falls through one step further, to its usual name.
        QTest::newRow("blank, and one with nothing in the settings file")
            << QStringList {"PIXELKILN_COM1= 	", "PIXELKILN_COM4="}
            << QStringList {"PIXELKILN_COM1", "PIXELKILN_COM4"} << settingsFile;
        // Variables that name no port of this program are not reported, even when empty: 5 is out
        // of range and "COM3" lacks the prefix.
        QTest::newRow("no port's")
            << QStringList {"PIXELKILN_COM5=", "COM3="} << QStringList {} << settingsFile;
    }

    void emptyVariablesSetNothing()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, empty);
        QFETCH(QStringList, devices);
        QProcessEnvironment variables;
        for (const QString &variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("pixelkiln.ini"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly) &&
                file.write("[ports]\nCOM1=/dev/pts/8\nCOM2=/dev/pts/9\n") > 0);
        // The file object lives until the end of the slot, so it must be closed here; otherwise
        // the text could still be in its buffer when the settings are read by path.
        file.close();
        QCOMPARE(emptyPortVariables(variables), empty);
        // No devices are passed in, so a name can come only from an override or from the usual
        // names.
        const QList<PortDevice> mapped =
            devicesFor(4, {}, readPortOverrides(variables, settings::SettingsFile(ini)));
        QStringList names;
        for (const PortDevice &device : mapped)
            names << device.name;
        QCOMPARE(names, devices);
        // An empty variable is reported through emptyPortVariables alone and must not turn up
        // among the problems as well.
        QVERIFY(portOverrideProblems(variables, settings::SettingsFile(ini)).isEmpty());
    }

    void failureMessages_data()
    {
        QTest::addColumn<int>("commPort");
        QTest::addColumn<bool>("opening");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("message");
        QTest::newRow("open") << 1 << true << ""
                              << "Could not open COM1 (/dev/ttyUSB0): Permission denied";
        // Advice follows after a blank line; with empty advice, as in the other rows, the message
        // ends at the reason with no trailing breaks.
        QTest::newRow("open, with advice")
            << 1 << true << "Ask."
            << "Could not open COM1 (/dev/ttyUSB0): Permission denied\n\nAsk.";
        QTest::newRow("write") << 1 << false << ""
                               << "Could not write to COM1 (/dev/ttyUSB0): Permission denied";
        // Port number 0 stands for a device chosen by name, so the message gives the bare path
        // with no COM number or brackets.
        QTest::newRow("device named outright") << 0 << true << ""
                                               << "Could not open /dev/ttyUSB0: Permission denied";
    }

    void failureMessages()
    {
        QFETCH(int, commPort);
        QFETCH(bool, opening);
        QFETCH(QString, advice);
        QFETCH(QString, message);
        QCOMPARE(portFailureMessage(commPort, QStringLiteral("/dev/ttyUSB0"), opening,
                                    QStringLiteral("Permission denied"), advice),
                 message);
    }

    // Group advice only for the groups that exist to give users serial ports,
    // and only where the group may write the node; otherwise who owns it.
    void accessAdvice_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("advice");
        // "%1" occurs twice, and one arg() call fills both places with the group name.
        const QString join =
            QStringLiteral("The device belongs to the group \"%1\". Add your user to it "
                           "(sudo usermod -a -G %1 $USER), then log out and in again.");
        const QString administrator = QStringLiteral(
            "The device belongs to %1 with mode %2; an administrator must give you access to it.");
        // Modes are octal. The digit that matters is the group's: 6 in 0660 includes the write
        // bit, 2.
        QTest::newRow("root:dialout 0660") << "root"
                                           << "dialout" << 0660 << join.arg("dialout");
        QTest::newRow("root:uucp 0660") << "root"
                                        << "uucp" << 0660 << join.arg("uucp");
        QTest::newRow("root:plugdev 0664") << "root"
                                           << "plugdev" << 0664 << join.arg("plugdev");
        QTest::newRow("root:root 0660") << "root"
                                        << "root" << 0660 << administrator.arg("root:root", "0660");
        // The group may write here, as its digit is 2, but tty is not among the groups users are
        // told to join, so the administrator's text is expected.
        QTest::newRow("root:tty 0620") << "root"
                                       << "tty" << 0620 << administrator.arg("root:tty", "0620");
        // The reverse case: dialout is a group users may be told to join, but its digit 4 allows
        // reading only, so joining would not help.
        QTest::newRow("root:dialout 0640, the group may not write")
            << "root"
            << "dialout" << 0640 << administrator.arg("root:dialout", "0640");
        QTest::newRow("ann:ann 0600") << "ann"
                                      << "ann" << 0600 << administrator.arg("ann:ann", "0600");
    }

    void accessAdvice()
    {
        QFETCH(QString, owner);
        QFETCH(QString, group);
        QFETCH(int, mode);
        QFETCH(QString, advice);
        // The namespace is needed because inside the class the plain name finds this slot, which
        // takes no arguments, and hides the function under test.
        QCOMPARE(lcdlink::accessAdvice(owner, group, mode), advice);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_portnames.moc"
