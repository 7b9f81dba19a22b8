// Start-up of pixelkiln as the user starts it: the built program with no
// arguments, timed from the moment it is spawned to the first paint that the
// X server receives from a window of that process, next to the same for an
// empty Qt window of the editor's size in a program of its own. The bench
// watches the screen through the DAMAGE extension on the root window, so all
// that happens before the window shows counts: loading the program and its
// libraries, the toolkit's start, building the window, and any hand-over to
// another executable within the same process. One second after the first
// paint it reads the child's resident memory, then ends the child.

#include "editor/main.h"

#include "bench/rounds.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

template<typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply> ReplyPointer<Reply> owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The X server as the bench sees it: the damage done to the screen, and
// which windows on it belong to a process.
class Screen
{
public:
    // None, with the reason, where there is no display or it lacks DAMAGE.
    static std::unique_ptr<Screen> open(std::string &reason);
    ~Screen();
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // Damage is reported from here on; what came before is dropped.
    void startWatching();
    void stopWatching();
    // When the first damage inside a viewable window of the process came;
    // none where the process ended or the deadline passed first.
    std::optional<Clock::time_point> firstPaintOf(pid_t pid, Clock::time_point deadline);
    bool hasWindowsOf(pid_t pid);

private:
    struct Window
    {
        bool viewable = false;
        xcb_rectangle_t onRoot {};
    };

    Screen() = default;
    std::vector<Window> windowsOf(pid_t pid);
    void sync();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    uint8_t m_damageNotify = 0;
    xcb_damage_damage_t m_damage = 0;
};

std::unique_ptr<Screen> Screen::open(std::string &reason)
{
    if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
        reason = "DISPLAY names no X server";
        return {};
    }
    std::unique_ptr<Screen> screen(new Screen);
    int screenNumber = 0;
    screen->m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(screen->m_connection)) {
        reason = std::string("cannot connect to the X server ") + std::getenv("DISPLAY");
        return {};
    }
    const xcb_query_extension_reply_t *damage =
        xcb_get_extension_data(screen->m_connection, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        reason = "the X server has no DAMAGE extension";
        return {};
    }
    // The extension answers nothing before its version is asked.
    owned(xcb_damage_query_version_reply(screen->m_connection,
                                         xcb_damage_query_version(screen->m_connection,
                                                                  XCB_DAMAGE_MAJOR_VERSION,
                                                                  XCB_DAMAGE_MINOR_VERSION),
                                         nullptr));
    screen->m_damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(screen->m_connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    screen->m_root = screens.data->root;
    static constexpr char pidName[] = "_NET_WM_PID";
    const auto atom = owned(xcb_intern_atom_reply(
        screen->m_connection, xcb_intern_atom(screen->m_connection, 0, sizeof pidName - 1, pidName),
        nullptr));
    if (!atom) {
        reason = "the X server knows no _NET_WM_PID";
        return {};
    }
    screen->m_pidAtom = atom->atom;
    return screen;
}

Screen::~Screen()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void Screen::sync()
{
    owned(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

void Screen::startWatching()
{
    stopWatching();
    m_damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    sync();
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

void Screen::stopWatching()
{
    if (m_damage == 0)
        return;
    xcb_damage_destroy(m_connection, m_damage);
    m_damage = 0;
    xcb_flush(m_connection);
}

// The top-level windows of the process, found by the _NET_WM_PID the toolkit
// sets on them; a window manager's frames are looked through.
std::vector<Screen::Window> Screen::windowsOf(pid_t pid)
{
    std::vector<Window> found;
    std::vector<xcb_window_t> level {m_root};
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        std::vector<xcb_window_t> children;
        for (const xcb_window_t parent : level) {
            const auto tree = owned(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
            if (!tree)
                continue;
            const xcb_window_t *first = xcb_query_tree_children(tree.get());
            children.insert(children.end(), first,
                            first + xcb_query_tree_children_length(tree.get()));
        }
        struct Asked
        {
            xcb_get_property_cookie_t pid;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_geometry_cookie_t geometry;
            xcb_translate_coordinates_cookie_t position;
        };
        std::vector<Asked> asked;
        asked.reserve(children.size());
        for (const xcb_window_t child : children) {
            asked.push_back(
                {xcb_get_property(m_connection, 0, child, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                 xcb_get_window_attributes(m_connection, child),
                 xcb_get_geometry(m_connection, child),
                 xcb_translate_coordinates(m_connection, child, m_root, 0, 0)});
        }
        std::vector<xcb_window_t> next;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto property =
                owned(xcb_get_property_reply(m_connection, asked[i].pid, nullptr));
            const auto attributes =
                owned(xcb_get_window_attributes_reply(m_connection, asked[i].attributes, nullptr));
            const auto geometry =
                owned(xcb_get_geometry_reply(m_connection, asked[i].geometry, nullptr));
            const auto position =
                owned(xcb_translate_coordinates_reply(m_connection, asked[i].position, nullptr));
            if (!property || !attributes || !geometry || !position)
                continue;
            if (xcb_get_property_value_length(property.get()) != 4) {
                next.push_back(children[i]);
                continue;
            }
            std::uint32_t owner = 0;
            std::memcpy(&owner, xcb_get_property_value(property.get()), sizeof owner);
            if (owner != static_cast<std::uint32_t>(pid))
                continue;
            found.push_back(
                {attributes->map_state == XCB_MAP_STATE_VIEWABLE,
                 {position->dst_x, position->dst_y, geometry->width, geometry->height}});
        }
        level = std::move(next);
    }
    return found;
}

bool Screen::hasWindowsOf(pid_t pid)
{
    return !windowsOf(pid).empty();
}

bool overlap(const xcb_rectangle_t &a, const xcb_rectangle_t &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
        b.y < a.y + a.height;
}

bool hasEnded(pid_t pid)
{
    siginfo_t info {};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == pid;
}

std::optional<Clock::time_point> Screen::firstPaintOf(pid_t pid, Clock::time_point deadline)
{
    const int descriptor = xcb_get_file_descriptor(m_connection);
    for (;;) {
        xcb_flush(m_connection);
        // The time is taken as the events arrive, before the questions that
        // tell whose they are.
        Clock::time_point arrived = Clock::now();
        std::vector<xcb_rectangle_t> damaged;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == m_damageNotify) {
                const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (notify->damage == m_damage)
                    damaged.push_back(notify->area);
            }
            std::free(event);
        }
        if (!damaged.empty()) {
            for (const Window &window : windowsOf(pid)) {
                for (const xcb_rectangle_t &area : damaged) {
                    if (window.viewable && overlap(window.onRoot, area))
                        return arrived;
                }
            }
            continue;
        }
        if (xcb_connection_has_error(m_connection) || hasEnded(pid) || arrived >= deadline)
            return std::nullopt;
        pollfd wait {descriptor, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - arrived);
        poll(&wait, 1, static_cast<int>(std::clamp<long long>(left.count(), 1, 50)));
    }
}

// A home of its own for each run, so that no font the safety net kept and
// no remembered setting makes one run differ from the next.
class ScratchHome
{
public:
    ScratchHome()
    {
        const QByteArray home = m_folder.path().toLocal8Bit();
        const QByteArray runtime = home + "/runtime";
        // The toolkit insists on a runtime folder that only the user reads.
        ::mkdir(runtime.constData(), 0700);
        set("HOME", home);
        set("XDG_CONFIG_HOME", home + "/.config");
        set("XDG_DATA_HOME", home + "/.local/share");
        set("XDG_CACHE_HOME", home + "/.cache");
        set("XDG_STATE_HOME", home + "/.local/state");
        set("XDG_RUNTIME_DIR", runtime);
        // Measured on the X server the bench watches, whatever platform the
        // bench itself was given.
        set("QT_QPA_PLATFORM", "xcb");
        // Without XAUTHORITY the X libraries look in HOME, which moved.
        if (std::getenv("XAUTHORITY") == nullptr && std::getenv("HOME") != nullptr)
            set("XAUTHORITY", QByteArray(std::getenv("HOME")) + "/.Xauthority");
        for (char **variable = environ; *variable != nullptr; ++variable) {
            const QByteArray entry(*variable);
            const QByteArray name = entry.left(entry.indexOf('='));
            if (std::none_of(m_entries.begin(), m_entries.end(),
                             [&](const QByteArray &given) { return given.startsWith(name + '='); }))
                m_entries.push_back(entry);
        }
        for (QByteArray &entry : m_entries)
            m_environment.push_back(entry.data());
        m_environment.push_back(nullptr);
    }

    bool isValid() const { return m_folder.isValid(); }
    char **environment() { return m_environment.data(); }
    QString logPath() const { return m_folder.filePath(QStringLiteral("output.txt")); }

private:
    void set(const char *name, const QByteArray &value)
    {
        m_entries.push_back(QByteArray(name) + '=' + value);
    }

    QTemporaryDir m_folder;
    std::vector<QByteArray> m_entries;
    std::vector<char *> m_environment;
};

void end(Screen &screen, pid_t pid)
{
    // The editor refuses a window manager's close; a signal ends it.
    kill(pid, SIGTERM);
    const Clock::time_point given = Clock::now() + std::chrono::seconds(3);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > given) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Its windows gone before the next run, so that the screen they leave
    // uncovered is not taken for the next program's paint.
    const Clock::time_point cleared = Clock::now() + std::chrono::seconds(5);
    while (screen.hasWindowsOf(pid) && Clock::now() < cleared)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

struct Sample
{
    double startMs = 0;
    double cpuMs = 0; // of the child on a processor up to its first paint
    double residentMiB = 0;
};

Sample sample(Screen &screen, const std::vector<std::string> &command)
{
    ScratchHome home;
    const QByteArray log = home.logPath().toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char *> arguments;
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);

    screen.startWatching();
    pid_t pid = 0;
    const Clock::time_point started = Clock::now();
    const int failed = home.isValid()
        ? posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), home.environment())
        : ENOENT;
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", arguments[0],
                     std::strerror(failed));
        std::exit(1);
    }
    const std::optional<Clock::time_point> painted =
        screen.firstPaintOf(pid, started + std::chrono::seconds(30));
    Sample result;
    if (painted) {
        result.startMs = msBetween(started, *painted);
        result.cpuMs = bench::processThreadsCpuSeconds(pid) * 1000.0;
    }
    screen.stopWatching();
    if (painted) {
        std::this_thread::sleep_until(*painted + std::chrono::seconds(1));
        result.residentMiB = bench::processResidentKiB(pid) / 1024.0;
    }
    end(screen, pid);
    if (!painted) {
        QFile output(home.logPath());
        output.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "bench_startup: %s painted no window:\n%s\n", arguments[0],
                     output.readAll().constData());
        std::exit(1);
    }
    return result;
}

struct Side
{
    std::vector<double> startMs, cpuMs, residentMiB;

    void add(const Sample &sample)
    {
        startMs.push_back(sample.startMs);
        cpuMs.push_back(sample.cpuMs);
        residentMiB.push_back(sample.residentMiB);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    constexpr int warmUpRounds = 3;
    std::string reason;
    const std::unique_ptr<Screen> screen = Screen::open(reason);
    if (!screen) {
        std::printf("bench_startup: skipped: %s\n", reason.c_str());
        return 0;
    }
    const QSize size = editor::Main::innerSize();
    // Another program may be given in pixelkiln's place, such as the
    // editor's own, to see what the way through pixelkiln costs.
    const std::vector<std::string> editorCommand {argc > 2 ? argv[2] : PIXELKILN_EXECUTABLE};
    const std::vector<std::string> emptyCommand {
        EMPTY_WINDOW_EXECUTABLE, std::to_string(size.width()), std::to_string(size.height())};
    Side editor, empty;
    std::vector<double> startRatios, cpuRatios, memoryRatios;
    for (int round = 0; round < warmUpRounds + rounds; ++round) {
        const Sample ofEditor = sample(*screen, editorCommand);
        const Sample ofEmpty = sample(*screen, emptyCommand);
        if (round < warmUpRounds)
            continue;
        editor.add(ofEditor);
        empty.add(ofEmpty);
        startRatios.push_back(ofEditor.startMs / ofEmpty.startMs);
        cpuRatios.push_back(ofEditor.cpuMs / ofEmpty.cpuMs);
        memoryRatios.push_back(ofEditor.residentMiB / ofEmpty.residentMiB);
    }
    std::printf("pixelkiln with no arguments and an empty %d x %d Qt window as a program of its "
                "own, in turns, %d rounds after %d to warm up (median, min to max; display %s):\n",
                size.width(), size.height(), rounds, warmUpRounds, std::getenv("DISPLAY"));
    bench::printSpread("to first paint, pixelkiln", editor.startMs, " ms");
    bench::printSpread("to first paint, empty window", empty.startMs, " ms");
    bench::printAgainstGoal("start-up ratio", startRatios, "at most 1.3");
    bench::printSpread("processor time to paint, pixelkiln", editor.cpuMs, " ms");
    bench::printSpread("processor time to paint, empty window", empty.cpuMs, " ms");
    bench::printSpread("ratio of processor time", cpuRatios);
    bench::printSpread("resident a second later, pixelkiln", editor.residentMiB, " MiB");
    bench::printSpread("resident a second later, empty window", empty.residentMiB, " MiB");
    bench::printAgainstGoal("memory ratio", memoryRatios, "at most 1.4");
    return 0;
}
