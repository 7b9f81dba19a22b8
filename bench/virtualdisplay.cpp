// pixelkiln-lcd, its window shown, fed 10 MB of real download streams through
// its pseudo-terminal as fast as it takes them; in the same round the same
// bytes through a second pseudo-terminal that cat reads, and the display's
// decoder alone on them in this process. Then its wake-ups while nothing
// arrives, and how soon it ends on SIGTERM while a sender floods it.

#include "display/displaymodel.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "tests/support/randomfont.h"
#include "virtuallcd/device/displaylog.h"

#include "bench/rounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <pty.h>
#include <span>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// Decimal megabytes, matching the division by 1e6 in main, which gives exactly 10.
constexpr qsizetype StreamBytes = 10 * 1000 * 1000;

// Joins whole downloads of different fonts until there is enough, then cuts to the exact size, so
// the last one may end partway. The second argument of fullDownload runs through 0 to 8: seed 8
// gives 8, seed 9 gives 0.
QByteArray downloadStreams()
{
    QByteArray stream;
    for (unsigned seed = 1; stream.size() < StreamBytes; ++seed) {
        const lcdlink::Bytes bytes =
            lcdlink::sequenceBytes(lcdlink::fullDownload(randomFont(seed), int(seed % 9)));
        stream.append(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    stream.truncate(StreamBytes);
    return stream;
}

// Raw mode keeps the terminal layer from touching the stream. Otherwise it could echo bytes, turn
// a line feed into two characters or act on control codes, and the reader would not get what was
// sent.
void makeRaw(int fd)
{
    termios attributes {};
    ::tcgetattr(fd, &attributes);
    ::cfmakeraw(&attributes);
    ::cfsetispeed(&attributes, B9600);
    ::cfsetospeed(&attributes, B9600);
    ::tcsetattr(fd, TCSANOW, &attributes);
}

// Seconds until the last byte has been taken by the reader, but for what the
// pseudo-terminal holds (some kilobytes of the 10 MB).
double push(int fd, const QByteArray &stream)
{
    QElapsedTimer timer;
    timer.start();
    // A write may take less than it was offered, so the position moves on by what was really
    // taken. An interrupted call is repeated; any other failure ends the bench, as a partial push
    // would give a false speed.
    for (qsizetype sent = 0; sent < stream.size();) {
        const ssize_t n = ::write(fd, stream.constData() + sent,
                                  size_t(std::min<qsizetype>(64 * 1024, stream.size() - sent)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::perror("bench_virtualdisplay: write");
            std::exit(1);
        }
        sent += n;
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

// Starts with a new model each time, so no state carries over from the round before. The log
// object exists in both variants, and only the listener that fills it differs.
double decode(const QByteArray &stream, bool withLog)
{
    QElapsedTimer timer;
    timer.start();
    display::DisplayModel model;
    virtuallcd::DisplayLog log;
    if (withLog)
        model.setListener([&log](const display::DisplayModel::Event &event) { log.add(event); });
    model.feed(std::span(reinterpret_cast<const std::uint8_t *>(stream.constData()),
                         std::size_t(stream.size())));
    return double(timer.nsecsElapsed()) / 1e9;
}

struct Lcd
{
    QProcess process;
    QString device;
    // The program's first line of output has to be the path of its terminal device. Output may
    // arrive in pieces, hence the loop until a whole line is there; the 30 seconds apply to each
    // wait, not to the sum. Any other first line counts as a failed start.
    bool start()
    {
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(PIXELKILN_LCD_EXECUTABLE), QStringList());
        if (!process.waitForStarted(30000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30000))
                return false;
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        return device.startsWith(QStringLiteral("/dev/"));
    }
    long long pid() const { return process.processId(); }
};

int openSender(const QString &device)
{
    // O_NOCTTY keeps the device from becoming the controlling terminal of the bench.
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd >= 0)
        makeRaw(fd);
    return fd;
}

// cat on the master end of a pair of its own, reading into /dev/null; the
// slave for the bench to write to.
int startCat(pid_t &pid)
{
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return -1;
    // Set before the fork, so that the line is raw before cat can read from it.
    makeRaw(slave);
    pid = ::fork();
    // The child makes the master its standard input and /dev/null its output, and lets go of the
    // slave, which belongs to the parent. execlp returns only on failure; _exit then leaves
    // without flushing the output buffers copied from the parent.
    if (pid == 0) {
        ::dup2(master, 0);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(slave);
        ::execlp("cat", "cat", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(master);
    return slave;
}

// Voluntary context switches of the main thread, which runs the event loop.
long long wakeUps(long long pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
            return std::stoll(line.substr(line.find(':') + 1));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Both arguments are raised to at least 1, which also keeps the division by the idle seconds
    // from dividing by zero.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 25;
    const int idleSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    // With the signal ignored, writing to a closed pipe returns an error instead of ending the
    // bench.
    std::signal(SIGPIPE, SIG_IGN);

    const QByteArray stream = downloadStreams();
    Lcd lcd;
    if (!lcd.start()) {
        std::fprintf(stderr, "bench_virtualdisplay: pixelkiln-lcd did not start\n");
        return 1;
    }
    const int lcdLine = openSender(lcd.device);
    pid_t catPid = -1;
    const int catLine = startCat(catPid);
    if (lcdLine < 0 || catLine < 0) {
        std::fprintf(stderr, "bench_virtualdisplay: no pseudo-terminal\n");
        return 1;
    }

    const double megabytes = double(stream.size()) / 1e6;
    std::vector<double> lcdSpeed, toDecoder, toDecoderWithLog, toCat, cpuShare;
    for (int round = 0; round <= rounds; ++round) {
        // Processor time is read directly around the display's own push, so the cat and decoder
        // runs that follow do not enter into it.
        const double cpuBefore = bench::processCpuSeconds(lcd.pid());
        const double lcdSeconds = push(lcdLine, stream);
        const double lcdCpu = bench::processCpuSeconds(lcd.pid()) - cpuBefore;
        const double catSeconds = push(catLine, stream);
        const double decoderSeconds = decode(stream, false);
        const double withLogSeconds = decode(stream, true);
        if (round == 0) // warms up
            continue;
        lcdSpeed.push_back(megabytes / lcdSeconds);
        // All runs handle the same bytes, so the inverse ratio of their times is the ratio of
        // their speeds. A decoder time of 0.04 s against 0.32 s for the display gives 0.125: the
        // display runs at an eighth of the decoder's speed.
        toDecoder.push_back(decoderSeconds / lcdSeconds);
        toDecoderWithLog.push_back(withLogSeconds / lcdSeconds);
        toCat.push_back(catSeconds / lcdSeconds);
        // Can exceed 1 if several threads of the display are busy at once.
        cpuShare.push_back(lcdCpu / lcdSeconds);
    }
    std::printf("pixelkiln-lcd, window shown, fed %.0f MB of download streams through its "
                "pseudo-terminal; %d rounds (median, min to max):\n",
                megabytes, rounds);
    bench::printSpread("throughput", lcdSpeed, " MB/s", "at least 30 MB/s");
    bench::printSpread("speed over the decoder alone", toDecoder, "", "at least 0.125");
    bench::printSpread("speed over decoder with the log", toDecoderWithLog);
    bench::printSpread("speed over cat through a pty", toCat);
    bench::printSpread("its processor time over wall time", cpuShare);
    // Shows the results so far before the long quiet wait, even where standard output is a pipe or
    // a file and is buffered in full.
    std::fflush(stdout);

    // The busy line check calms down two seconds after the last byte.
    QThread::sleep(3);
    const long long before = wakeUps(lcd.pid());
    QThread::sleep(unsigned(idleSeconds));
    const long long after = wakeUps(lcd.pid());
    // The counter runs from the start of the process, so only the difference counts: 15 more
    // switches in 30 seconds are 0.5 a second.
    std::printf("idle for %d s: %.2f wake-ups a second (goal: at most 1)\n", idleSeconds,
                double(after - before) / idleSeconds);
    ::close(lcdLine);
    lcd.process.terminate();
    lcd.process.waitForFinished(10000);
    ::close(catLine);
    ::kill(catPid, SIGTERM);

    // A fresh program each time, flooded by a sender that never pauses.
    std::vector<double> endMs;
    for (int round = 0; round < 5; ++round) {
        Lcd flooded;
        if (!flooded.start())
            return 1;
        const int line = openSender(flooded.device);
        // Shared between the two threads, hence atomic: main clears it and the sender tests it
        // before each write.
        std::atomic<bool> flooding = true;
        std::thread sender([&] {
            const std::span<const char> bytes(stream.constData(), std::size_t(stream.size()));
            for (std::size_t at = 0; flooding;) {
                // The piece is clipped at the end of the stream, so the position lands exactly on
                // its size and the remainder below takes it back to 0.
                const std::size_t piece = std::min<std::size_t>(64 * 1024, bytes.size() - at);
                // Once the display has gone and its end of the terminal is closed, a write fails,
                // which also frees a sender that was blocked in one.
                if (::write(line, bytes.data() + at, piece) <= 0)
                    break;
                at = (at + piece) % bytes.size();
            }
        });
        // Gives the flood time to build up before the signal.
        QThread::msleep(300);
        QElapsedTimer timer;
        timer.start();
        ::kill(pid_t(flooded.pid()), SIGTERM);
        flooded.process.waitForFinished(30000);
        endMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        // The flag is cleared before the join, or a sender whose writes still succeeded would not
        // stop. The line is closed only after the join, so the thread does not write to a closed
        // descriptor.
        flooding = false;
        sender.join();
        ::close(line);
    }
    std::printf("from SIGTERM under a flood to its end, 5 runs:\n");
    bench::printSpread("time to end", endMs, " ms", "at most 100 ms");
    return 0;
}
