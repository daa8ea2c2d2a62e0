#include "ui/accessories/detachedstart.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvex {

namespace {

// What the middle process reports on its pipe: the start at once ('S', or 'E' and the
// errno of the failed exec), then, where the program ended with an error within the
// moment, 'X' and its wait status. The pipe's end (the middle process gone) ends the report.
struct Report {
    char kind;
    int value;
};

// These run in the children too, forked from a process with threads: only calls safe after
// fork.
void send(int fd, char kind, int value)
{
    const Report report {kind, value};
    while (write(fd, &report, sizeof report) < 0 && errno == EINTR) { }
}

bool readReport(int fd, Report* report)
{
    ssize_t got;
    while ((got = read(fd, report, sizeof *report)) < 0 && errno == EINTR) { }
    return got == sizeof *report;
}

long monotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / (1000L * 1000);
}

void defaultSignals()
{
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    // The parent's handlers (Qt's for its own children among them) are not the middle
    // process's or the program's business.
    sigaction(SIGCHLD, &byDefault, nullptr);
    sigaction(SIGPIPE, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void middleProcess(char* const argv[], int report, long momentMs)
{
    defaultSignals();
    setsid(); // no terminal's hang-up or Ctrl+C reaches the program
    int exec[2];
    if (pipe2(exec, O_CLOEXEC) < 0) {
        send(report, 'E', errno);
        _exit(0);
    }
    const pid_t program = fork();
    if (program == 0) {
        close(exec[0]);
        close(report);
        execv(argv[0], argv);
        send(exec[1], 'E', errno);
        _exit(127);
    }
    close(exec[1]);
    if (program < 0) {
        send(report, 'E', errno);
        _exit(0);
    }
    // The exec pipe closes unread when the exec succeeds; else it says why not, passed on.
    Report failed {};
    if (readReport(exec[0], &failed)) {
        waitpid(program, nullptr, 0);
        send(report, failed.kind, failed.value);
        _exit(0);
    }
    send(report, 'S', 0);
    // The moment by the clock, not by steps: on a busy machine each step's sleep runs
    // long, and steps alone would stretch the moment over a failure that came later.
    const long startedMs = monotonicMs();
    const timespec step {0, 20L * 1000 * 1000};
    for (;;) {
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                send(report, 'X', status);
            _exit(0);
        }
        if (monotonicMs() - startedMs >= momentMs)
            break;
        nanosleep(&step, nullptr);
    }
    _exit(0); // the program lives on, its parent now the system's
}

QString endReason(int status)
{
    if (WIFEXITED(status))
        return QStringLiteral("it ended at once with exit code %1").arg(WEXITSTATUS(status));
    const int signal = WTERMSIG(status);
    return QStringLiteral("it ended at once on signal %1 (%2)")
        .arg(signal)
        .arg(QString::fromLocal8Bit(strsignal(signal)));
}

// Listens to the middle process until it is gone, then reaps it. Lives under the
// application, not under its context: a window closed meanwhile leaves no zombie behind.
class Watch : public QObject {
public:
    Watch(pid_t middle, int fd, QObject* context, std::function<void(const QString&)> endedAtOnce)
        : QObject(QCoreApplication::instance()),
          middle_(middle),
          fd_(fd),
          context_(context),
          endedAtOnce_(std::move(endedAtOnce)),
          notifier_(fd, QSocketNotifier::Read, this)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, &Watch::readable);
    }
    // Where this program ends first, a middle process still watching is left to the system.
    ~Watch() override
    {
        close(fd_);
        if (!reaped_)
            waitpid(middle_, nullptr, WNOHANG);
    }

private:
    void readable()
    {
        Report report {};
        if (readReport(fd_, &report)) {
            if (report.kind == 'X')
                status_ = report.value;
            return;
        }
        notifier_.setEnabled(false);
        waitpid(middle_, nullptr, 0); // its pipe closed as it ended
        reaped_ = true;
        if (status_ != 0 && context_)
            endedAtOnce_(endReason(status_));
        deleteLater();
    }

    pid_t middle_;
    int fd_;
    QPointer<QObject> context_;
    std::function<void(const QString&)> endedAtOnce_;
    QSocketNotifier notifier_;
    int status_ = 0;
    bool reaped_ = false;
};

} // namespace

QString startDetachedWatched(const QString& program, std::chrono::milliseconds moment,
                             QObject* context, std::function<void(const QString&)> endedAtOnce)
{
    QByteArray path = QFile::encodeName(program);
    char* const argv[] = {path.data(), nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) < 0)
        return qt_error_string(errno);
    const pid_t middle = fork();
    if (middle == 0) {
        close(report[0]);
        middleProcess(argv, report[1], static_cast<long>(moment.count()));
    }
    const int forkError = errno;
    close(report[1]);
    if (middle < 0) {
        close(report[0]);
        return qt_error_string(forkError);
    }
    // The start's outcome comes at once: an exec is quick.
    Report started {};
    if (!readReport(report[0], &started) || started.kind != 'S') {
        close(report[0]);
        waitpid(middle, nullptr, 0);
        return qt_error_string(started.kind == 'E' ? started.value : EIO);
    }
    new Watch(middle, report[0], context, std::move(endedAtOnce));
    return {};
}

} // namespace orvex
