// Start-up of the program: the time from starting an empty process to the first paint
// of frmMain, beside the same for a bare QMainWindow with a menu bar and a few list
// boxes (bench_startup_floor), the floor that any Qt Widgets program pays.
//
// Usage: bench_startup [runs]   (default 40 runs of each, taken in turns)
// The platform is whatever QT_QPA_PLATFORM says, as for the program itself.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Milliseconds from the spawn to the first paint the child reports, or none on failure.
std::optional<double> timeToFirstPaint(const std::string& program)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The platform's notices would bury the table; a child that fails says so by its status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const long long start = monotonicNow();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return std::nullopt;
    return static_cast<double>(std::stoll(text) - start) / 1e6;
}

struct Summary {
    double median, min, mean;
};

Summary summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front(), std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(n)};
}

void print(const char* what, const Summary& s)
{
    std::printf("%-28s median %7.2f ms   min %7.2f ms   mean %7.2f ms\n", what, s.median, s.min, s.mean);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string programs[2] = {(here / "bench_startup_floor").string(),
                                     (here / "bench_startup_orvex").string()};

    std::vector<double> times[2];
    for (int round = -2; round < runs; ++round) { // two rounds to warm the caches, not counted
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2 == 0 ? 0 : 1; // take turns at going first
            const std::optional<double> ms = timeToFirstPaint(programs[which]);
            if (!ms) {
                std::fprintf(stderr, "%s did not report its first paint\n", programs[which].c_str());
                return 1;
            }
            if (round >= 0)
                times[which].push_back(*ms);
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up to first paint, %d runs each, platform %s\n", runs, platform ? platform : "(default)");
    const Summary floor = summarise(times[0]);
    const Summary orvex = summarise(times[1]);
    print("bare QMainWindow (floor)", floor);
    print("frmMain (orvex)", orvex);
    std::printf("ratio of medians: %.3f\n", orvex.median / floor.median);
    return 0;
}
