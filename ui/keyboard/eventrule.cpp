/*
 * Wraps a callable in a Qt event filter.
 */
#include "ui/keyboard/eventrule.h"

namespace orvex {

namespace {

class EventRuleFilter : public QObject {
public:
    EventRuleFilter(QObject* owner, EventRule rule) : QObject(owner), rule_(std::move(rule)) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return rule_(watched, event); }

private:
    EventRule rule_;
};

} // namespace

void addEventRule(QObject* watched, QObject* owner, EventRule rule)
{
    // The filter is the owner's child, so it is deleted with the owner, and Qt then drops it from
    // `watched`.
    watched->installEventFilter(new EventRuleFilter(owner, std::move(rule)));
}

} // namespace orvex
