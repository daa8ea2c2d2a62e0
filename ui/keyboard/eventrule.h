#pragma once

#include <QObject>

#include <functional>

namespace orvex {

// Sees each event sent to what it watches, before that has it, and takes the event by
// returning true.
using EventRule = std::function<bool(QObject* watched, QEvent* event)>;

// Puts `rule` on `watched` for as long as `owner` lives.
void addEventRule(QObject* watched, QObject* owner, EventRule rule);

} // namespace orvex
