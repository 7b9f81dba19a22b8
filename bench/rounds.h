#pragma once

// What every bench shares: two commands measured in turns, A B A B …, the
// ratio taken in each round, so that a machine busy with other work slows
// both sides of a round alike; printed as the median of the rounds' ratios
// with their minimum and maximum.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace bench {

struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

inline Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// "  label   1.23 (1.10 to 1.40)", and the goal where there is one.
inline void printSpread(const char *label, const std::vector<double> &values, const char *unit = "",
                        const char *goal = nullptr)
{
    const Spread spread = spreadOf(values);
    std::printf("  %-38s %8.3f%s  (%.3f to %.3f)", label, spread.median, unit, spread.min,
                spread.max);
    if (goal)
        std::printf("  goal: %s", goal);
    std::printf("\n");
}

// The same with the goal the figure is held to beside it.
inline void printAgainstGoal(const char *label, const std::vector<double> &values, const char *goal)
{
    printSpread(label, values, "", goal);
}

// Runs the command (its program looked up on the PATH) to its end, reading
// nothing and its output thrown away, its errors too unless shown; its exit
// status, or -1 where it did not start or did not exit.
inline int runToEnd(const std::vector<std::string> &command, bool showErrors = true)
{
    std::vector<char *> arguments;
    for (const std::string &argument : command)
        arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (!showErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int exitStatus = -1;
    if (posix_spawnp(&pid, arguments.front(), &actions, nullptr, arguments.data(), environ) == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            exitStatus = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    return exitStatus;
}

// The processor time, user and system, of the children waited for so far.
inline double childrenCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The processor time of a process still running, from /proc/PID/stat.
inline double processCpuSeconds(long long pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(file, line);
    // The fields after the command's name, which may hold blanks, in brackets.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(end + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14)
            utime = std::stoull(field);
        if (number == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The same to the nanosecond, where /proc/PID/stat counts in ticks of 10 ms:
// the time on a processor of each of its threads still running, from their
// schedstat. Threads that have ended are not counted.
inline double processThreadsCpuSeconds(long long pid)
{
    std::error_code error;
    unsigned long long nanoseconds = 0;
    for (const auto &task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream file(task.path() / "schedstat");
        unsigned long long onProcessor = 0;
        if (file >> onProcessor)
            nanoseconds += onProcessor;
    }
    return double(nanoseconds) / 1e9;
}

// The resident set of a process still running, from /proc/PID/status, in
// kibibytes; 0 where it cannot be read.
inline double processResidentKiB(long long pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}

} // namespace bench
