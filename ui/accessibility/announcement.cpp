// The one place that knows how this Qt tells a screen reader to speak.
#include "ui/accessibility/announcement.h"

#include <QAccessible>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <deque>
#endif

namespace orvex {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget* source, const QString& text)
{
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// Before Qt 6.8 there is no announcement. Screen readers speak a notification as it shows,
// and one in a status bar as a plain message (without the word "notification"), so each
// announcement is a notification in a status line that exists for them alone: no widget,
// nothing drawn, and no place in the window's tree (each names its parent, but no parent lists
// them among its children).
class Spoken : public QAccessibleInterface {
public:
    Spoken(QAccessible::Role role, QAccessibleInterface* parent, const QString& text)
        : role_(role), parent_(parent), text_(text)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

private:
    const QAccessible::Role role_;
    QAccessibleInterface* const parent_;
    const QString text_;
};

} // namespace

void announce(QWidget* source, const QString& text)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(source->window());
    if (!QAccessible::isActive() || !window)
        return;
    // The screen reader, another process, asks for the text after the notification showed:
    // the last few stay registered for that, and older ones go, the notification first.
    static std::deque<QAccessible::Id> shown;
    auto* line = new Spoken(QAccessible::StatusBar, window, QString());
    auto* notification = new Spoken(QAccessible::Notification, line, text);
    shown.push_back(QAccessible::registerAccessibleInterface(notification));
    shown.push_back(QAccessible::registerAccessibleInterface(line));
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    while (shown.size() > 16) {
        QAccessible::deleteAccessibleInterface(shown.front());
        shown.pop_front();
    }
}

#endif

} // namespace orvex
