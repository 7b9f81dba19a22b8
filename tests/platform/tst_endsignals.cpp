/*
 * Raises real signals in the test's own process and checks that platform::EndSignals turns the
 * first of them into an orderly exit of the event loops. Each test saves the signals' actions in
 * KeptAction objects, sets known ones with std::signal, and only then builds an EndSignals to
 * watch. The order matters: locals die in reverse, so EndSignals gives back the actions it found
 * before KeptAction restores those of the test runner.
 */
#include "platform/signals/endsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

// A handler can interrupt code at any point, so it may touch little more than a volatile
// sig_atomic_t.
volatile std::sig_atomic_t ownHandlerCalls = 0;

extern "C" void ownHandler(int)
{
    ownHandlerCalls = ownHandlerCalls + 1;
}

void (*handlerOf(int signal))(int)
{
    // With a null new action, sigaction only reports the current one and changes nothing.
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

// The signal's action as it was before the test, put back after it.
class KeptAction
{
public:
    explicit KeptAction(int signal) : m_signal(signal) { sigaction(signal, nullptr, &m_action); }
    ~KeptAction() { sigaction(m_signal, &m_action, nullptr); }

private:
    int m_signal;
    struct sigaction m_action = {};
};

} // namespace

// The signals of a session's end taken into the event loop; the program's
// end by them is the editor's test in tests/startup.
class EndSignalsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstSignalQuitsTheLoop_data();
    void firstSignalQuitsTheLoop();
    void earlierActionsComeBack();
    void oneAtATime();
};

void EndSignalsTest::firstSignalQuitsTheLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("later"); // raised right after it

    QTest::newRow("SIGTERM") << SIGTERM << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT << SIGINT;
}

void EndSignalsTest::firstSignalQuitsTheLoop()
{
    QFETCH(int, signal);
    QFETCH(int, later);
    const KeptAction keptSignal(signal);
    const KeptAction keptLater(later);
    // An ignored signal is left ignored by EndSignals, as earlierActionsComeBack shows, so a test
    // started under nohup would not see SIGHUP without this reset.
    std::signal(signal, SIG_DFL);
    std::signal(later, SIG_DFL);
    platform::EndSignals ending;
    QVERIFY(ending.taken());
    QCOMPARE(ending.received(), 0);
    // Nothing came: it returns.
    ending.endByReceivedSignal();
    QSignalSpy requested(&ending, &platform::EndSignals::endRequested);

    // Raised inside a loop of its own, as a box's, within the application's.
    int innerStatus = -1;
    QTimer::singleShot(0, this, [&] {
        QEventLoop inner;
        QTimer::singleShot(0, &inner, [&] {
            // Both are raised before control returns to a loop, so received() must tell the first
            // of the two.
            QCOMPARE(std::raise(signal), 0);
            QCOMPARE(std::raise(later), 0);
        });
        innerStatus = inner.exec();
    });
    // If no signal ends the loop, it exits with -1 after 60 seconds, so the comparison fails and
    // the test does not hang.
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    fallback.start(60000);
    // The exit status is 128 plus the signal's number, 143 for SIGTERM (15), and the same one must
    // end both the inner loop and the outer.
    QCOMPARE(QCoreApplication::exec(), 128 + signal);
    QCOMPARE(innerStatus, 128 + signal);
    QCOMPARE(ending.received(), signal);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().value(0).toInt(), signal);

    // One more changes nothing.
    QCOMPARE(std::raise(later), 0);
    // The handler is still in place here, or the signal's default action would have ended the test
    // program.
    QCoreApplication::processEvents();
    QCOMPARE(requested.count(), 1);
    QCOMPARE(ending.received(), signal);
}

void EndSignalsTest::earlierActionsComeBack()
{
    const KeptAction keptTerm(SIGTERM);
    const KeptAction keptHup(SIGHUP);
    const KeptAction keptInt(SIGINT);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, ownHandler);
    // As nohup starts a program: it stays ignored.
    std::signal(SIGINT, SIG_IGN);
    {
        platform::EndSignals ending;
        QVERIFY(ending.taken());
        QVERIFY(handlerOf(SIGTERM) != SIG_DFL);
        QVERIFY(handlerOf(SIGHUP) != ownHandler);
        QVERIFY(handlerOf(SIGINT) == SIG_IGN);
        QSignalSpy requested(&ending, &platform::EndSignals::endRequested);
        QCOMPARE(std::raise(SIGINT), 0);
        QCoreApplication::processEvents();
        QCOMPARE(requested.count(), 0);
        QCOMPARE(ending.received(), 0);
    }
    QVERIFY(handlerOf(SIGTERM) == SIG_DFL);
    QVERIFY(handlerOf(SIGHUP) == ownHandler);
    QVERIFY(handlerOf(SIGINT) == SIG_IGN);
    const int callsBefore = ownHandlerCalls;
    QCOMPARE(std::raise(SIGHUP), 0);
    QCOMPARE(int(ownHandlerCalls), callsBefore + 1);
}

void EndSignalsTest::oneAtATime()
{
    const KeptAction keptTerm(SIGTERM);
    std::signal(SIGTERM, SIG_DFL);
    platform::EndSignals first;
    QVERIFY(first.taken());
    {
        platform::EndSignals second;
        QVERIFY(!second.taken());
    }
    // The second's end left the first's handler and pipe alone.
    QSignalSpy requested(&first, &platform::EndSignals::endRequested);
    // Had the second object put back the default action, this would end the test program.
    QTimer::singleShot(0, this, [] { std::raise(SIGTERM); });
    QTimer fallback;
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    fallback.start(60000);
    QCOMPARE(QCoreApplication::exec(), 128 + SIGTERM);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(first.received(), SIGTERM);
}

QTEST_GUILESS_MAIN(EndSignalsTest)
#include "tst_endsignals.moc"
