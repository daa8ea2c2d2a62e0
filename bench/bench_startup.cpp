// Start-up of the program beside a bare QMainWindow with a menu bar and a few list
// boxes (bench_startup_floor), the floor that any Qt Widgets program pays:
//  - the time from starting an empty process to the first paint of the window;
//  - the resident memory one second after that paint, the program idle;
//  - the time the first print adds for loading the printing module.
// Programs take turns, so that the ratios compare runs made under the same load.
//
// Usage: bench_startup [runs] [folder]   (default 40 runs of each)
// A folder holding another build's bench_startup_orvex (an older commit's, say) adds
// that program to the same turns, for before-and-after figures from one run.
// The platform is whatever QT_QPA_PLATFORM says, as for the program itself.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

long long monotonicNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

enum class Mode { Paint, Idle, LoadPrinting };

struct Run {
    double paintMs = 0; // spawn to first paint
    double extraMs = 0; // LoadPrinting: loading the printing module
    double rssMiB = 0; // Idle: resident memory 1 s after the paint
};

double residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // kB
    }
    return 0;
}

// One start of the program; none when it fails or reports nothing.
std::optional<Run> runOnce(const std::string& program, Mode mode)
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
    std::string option = mode == Mode::Idle ? "--idle" : "--load-printing";
    char* argv[] = {const_cast<char*>(program.c_str()),
                    mode == Mode::Paint ? nullptr : option.data(), nullptr};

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
    for (ssize_t n;
         text.find('\n') == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    Run run;
    if (mode == Mode::Idle) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.rssMiB = residentMiB(pid);
        kill(pid, SIGKILL);
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const bool ended =
        mode == Mode::Idle ? run.rssMiB > 0 : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    long long paint = 0;
    long long extra = -1;
    std::istringstream(text) >> paint >> extra;
    if (!ended || paint == 0 || (mode == Mode::LoadPrinting && extra < 0))
        return std::nullopt;
    run.paintMs = static_cast<double>(paint - start) / 1e6;
    run.extraMs = static_cast<double>(extra) / 1e6;
    return run;
}

struct Summary {
    double median, min, mean;
};

Summary summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front(),
            std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(n)};
}

void print(const char* what, const Summary& s, const char* unit)
{
    std::printf("%-34s median %8.2f %s   min %8.2f %s   mean %8.2f %s\n", what, s.median, unit,
                s.min, unit, s.mean, unit);
}

struct Program {
    const char* label;
    std::string path;
};

// Runs every program `runs` times in the mode, taking turns at going first; the
// measure `of` of each run, per program. Two rounds more warm the caches, not counted.
template <typename Measure>
std::optional<std::vector<std::vector<double>>> measure(const std::vector<Program>& programs,
                                                        int runs, Mode mode, Measure of)
{
    std::vector<std::vector<double>> values(programs.size());
    const int count = static_cast<int>(programs.size());
    for (int round = -2; round < runs; ++round) {
        for (int k = 0; k < count; ++k) {
            const int which = (round + k + count) % count;
            const std::optional<Run> run = runOnce(programs[which].path, mode);
            if (!run) {
                std::fprintf(stderr, "%s did not report its first paint\n",
                             programs[which].path.c_str());
                return std::nullopt;
            }
            if (round >= 0)
                values[which].push_back(of(*run));
        }
    }
    return values;
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::filesystem::path here =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::vector<Program> programs = {
        {"bare QMainWindow (floor)", (here / "bench_startup_floor").string()},
        {"frmMain (orvex)", (here / "bench_startup_orvex").string()}};
    if (argc > 2)
        programs.push_back({"frmMain, the other build",
                            (std::filesystem::path(argv[2]) / "bench_startup_orvex").string()});

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const auto paint = measure(programs, runs, Mode::Paint, [](const Run& r) { return r.paintMs; });
    if (!paint)
        return 1;
    std::printf("Start-up to first paint, %d runs each, platform %s\n", runs,
                platform ? platform : "(default)");
    const Summary floor = summarise((*paint)[0]);
    print(programs[0].label, floor, "ms ");
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Summary s = summarise((*paint)[i]);
        print(programs[i].label, s, "ms ");
        // Each run against the floor's run of the same turn: steadier on a busy machine.
        std::vector<double> paired;
        for (std::size_t r = 0; r < (*paint)[i].size(); ++r)
            paired.push_back((*paint)[i][r] / (*paint)[0][r]);
        std::printf("%-34s ratio of medians to the floor: %.3f   median of ratios in turn: %.3f\n",
                    "", s.median / floor.median, summarise(paired).median);
    }

    const int idleRuns = std::max(3, runs / 4);
    const auto rss = measure(programs, idleRuns, Mode::Idle, [](const Run& r) { return r.rssMiB; });
    if (!rss)
        return 1;
    std::printf("Resident memory 1 s after the first paint, idle, %d runs each\n", idleRuns);
    const Summary floorRss = summarise((*rss)[0]);
    print(programs[0].label, floorRss, "MiB");
    for (std::size_t i = 1; i < programs.size(); ++i) {
        const Summary s = summarise((*rss)[i]);
        print(programs[i].label, s, "MiB");
        std::printf("%-34s above the floor (medians): %+.2f MiB\n", "", s.median - floorRss.median);
    }

    const auto load =
        measure({programs[1]}, runs, Mode::LoadPrinting, [](const Run& r) { return r.extraMs; });
    if (!load)
        return 1;
    std::printf("First print: loading the printing module after the first paint, %d runs\n", runs);
    print("printing module (orvex)", summarise((*load)[0]), "ms ");
    return 0;
}
