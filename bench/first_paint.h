#pragma once
// Reports the first paint of a window on stdout as nanoseconds of CLOCK_MONOTONIC, the
// clock that bench_startup started from. By default the process then ends; with the
// argument --idle it stays, idle, until bench_startup has read its memory and ends it.
// A measure given to the constructor runs right after the paint and reports its own
// nanoseconds on the same line.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>

namespace orvex::bench {

inline long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

class ExitAtFirstPaint : public QObject {
public:
    explicit ExitAtFirstPaint(QWidget* window, std::function<void()> measure = {})
        : QObject(window), measure_(std::move(measure))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The window's children paint and the frame is flushed in this same pass;
            // a zero timer fires once that pass is over.
            QTimer::singleShot(0, [this] {
                std::printf("%lld", monotonicNanoseconds());
                if (measure_) {
                    const long long start = monotonicNanoseconds();
                    measure_();
                    std::printf(" %lld", monotonicNanoseconds() - start);
                }
                std::printf("\n");
                std::fflush(stdout);
                if (!QCoreApplication::arguments().contains(QStringLiteral("--idle")))
                    std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> measure_;
    bool painted_ = false;
};

} // namespace orvex::bench
