#include "font/formats/fontfile.h"
#include "recovery/recoverystore.h"
#include "tests/startup/signalededit.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The editor at the end of a session: logout, shutdown and kill send
// SIGTERM, a closed terminal SIGHUP, Ctrl+C SIGINT. The change that the
// safety net had not yet kept is kept, and the editor ends by the signal.
class SessionEndTest : public QObject
{
    Q_OBJECT

private slots:
    void signalKeepsTheChange_data();
    void signalKeepsTheChange();
};

void SessionEndTest::signalKeepsTheChange_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("during"); // what the editor is in when the signal comes

    for (const char *during : {"", "box", "busy"}) {
        const QString over = *during ? QStringLiteral(" during %1").arg(during) : QString();
        QTest::addRow("SIGTERM%s", qPrintable(over)) << SIGTERM << QString(during);
        QTest::addRow("SIGHUP%s", qPrintable(over)) << SIGHUP << QString(during);
        QTest::addRow("SIGINT%s", qPrintable(over)) << SIGINT << QString(during);
    }
}

void SessionEndTest::signalKeepsTheChange()
{
    QFETCH(int, signal);
    QFETCH(QString, during);
    const QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    editor.setProgram(QStringLiteral(SIGNALED_EDITOR));
    if (!during.isEmpty())
        editor.setArguments({during});
    // Where the test itself runs with the signals ignored or blocked, the
    // editor must not inherit that: it keeps an ignored signal ignored.
    editor.setChildProcessModifier([] {
        sigset_t set;
        sigemptyset(&set);
        for (const int taken : {SIGTERM, SIGHUP, SIGINT}) {
            std::signal(taken, SIG_DFL);
            sigaddset(&set, taken);
        }
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
    });
    editor.start();
    QVERIFY2(editor.waitForStarted(), qPrintable(editor.errorString()));
    // An editor that never ends goes with the test.
    const auto endEditor = qScopeGuard([&editor] {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(30000);
        }
    });

    while (!editor.canReadLine() && editor.waitForReadyRead(60000)) { }
    const QStringList said = QString::fromLocal8Bit(editor.readLine()).trimmed().split(u' ');
    QCOMPARE(said.value(0), QStringLiteral("edited"));
    QCOMPARE(said.value(1).toLongLong(), editor.processId());
    const QString storeFolder = said.mid(2).join(u' ');
    QVERIFY2(QDir::cleanPath(storeFolder).startsWith(QDir::cleanPath(home.path()) + u'/'),
             qPrintable(storeFolder));

    // Well within the second the safety net waits after a change.
    QTest::qWait(100);
    QCOMPARE(::kill(pid_t(editor.processId()), signal), 0);
    QVERIFY(editor.waitForFinished(60000));
    // Ended by the signal, not by an exit status of the same number: a
    // shell sees 128 and the signal's number either way, but a parent that
    // waits for it, a session manager say, sees the difference. QProcess
    // gives the signal's number for a process that a signal ended.
    QCOMPARE(editor.exitStatus(), QProcess::CrashExit);
    QCOMPARE(editor.exitCode(), signal);
    // A box up is not answered for the user, and an operation under way
    // does not run on: the one's caller and the other never go on.
    QCOMPARE(editor.readAllStandardOutput(), QByteArray());

    const QList<recovery::RecoveryEntry> entries = recovery::RecoveryStore(storeFolder).entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().kind, recovery::RecoveryEntry::Kind::EditorFont);
    QCOMPARE(entries.first().editor, recovery::RecoveryEntry::Editor::Ended);
    QString reason;
    const std::optional<QByteArray> kept =
        recovery::RecoveryStore::content(entries.first(), &reason);
    QVERIFY2(kept, qPrintable(reason));
    QCOMPARE(*kept, QByteArray::fromStdString(font::encodeFontFile(signaledFont())));
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_sessionend.moc"
