#include "ui/accessories/framecentring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace orvex {

FrameCentring::FrameCentring(QWidget* window, std::function<QPoint()> centre)
    : QObject(window), window_(window), centre_(std::move(centre))
{
}

void FrameCentring::centre()
{
    window_->winId(); // makes the platform window, whose frame may be known from before
    QWindow* handle = window_->windowHandle();
    if (!handle)
        return;
    handle->installEventFilter(this); // a second call replaces the first: one filter
    place();
    frameAwaited_ = handle->frameMargins().isNull();
}

// The client area goes where the centred frame leaves it: the frame's margins need not be
// even (a title bar above, a thin border below). A window larger than the screen's free
// area keeps the frame's top-left corner, its title bar and menu, on that area.
void FrameCentring::place()
{
    const QMargins margins = window_->windowHandle()->frameMargins();
    QRect frame = window_->geometry().marginsAdded(margins);
    frame.moveCenter(centre_());
    if (const QScreen* screen = window_->screen()) {
        const QRect free = screen->availableGeometry();
        frame.moveTopLeft(
            QPoint(std::max(frame.left(), free.left()), std::max(frame.top(), free.top())));
    }
    window_->setGeometry(frame.marginsRemoved(margins));
}

// The window manager puts the frame around the window before it first shows it.
// Without a window manager there is no frame, and the first placement stands.
bool FrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (frameAwaited_ && event->type() == QEvent::Expose) {
        frameAwaited_ = false;
        if (!window_->windowHandle()->frameMargins().isNull())
            place();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvex
