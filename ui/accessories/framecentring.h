#pragma once
// Centres a window together with its frame. A window manager adds the frame only after
// the window is mapped, so the first placement takes the frame to be the client area; the
// window is placed once more as soon as the frame's size is known.

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace orvex {

class FrameCentring : public QObject {
    Q_OBJECT

public:
    // `centre` gives the point to centre on, asked anew at each placement.
    FrameCentring(QWidget* window, std::function<QPoint()> centre);

    // Centres the window now, and again when its frame becomes known.
    void centre();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* window_;
    std::function<QPoint()> centre_;
    bool frameAwaited_ = false;
};

} // namespace orvex
