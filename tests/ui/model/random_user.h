#pragma once
// The random user: picks an action by the rows' weights, then writes it with that row's
// generator, from what the model says the window shows (units only once there is a
// category). The same seed writes the same sequence.

#include "tests/ui/model/actions.h"
#include "tests/ui/model/window_model.h"

#include <random>

namespace orvex::test {

class RandomUser {
public:
    explicit RandomUser(quint32 seed) : rng_(seed) { }

    QString next(const WindowModel& m);

    // The generators of the action table.
    QString plain(const ActionKind& kind, const WindowModel& m);
    QString clickItem(const ActionKind& kind, const WindowModel& m);
    QString clickBlank(const ActionKind& kind, const WindowModel& m);
    QString listKey(const ActionKind& kind, const WindowModel& m);
    QString typing(const ActionKind& kind, const WindowModel& m);
    QString outsideCopy(const ActionKind& kind, const WindowModel& m);
    QString viewMenu(const ActionKind& kind, const WindowModel& m);
    QString clipboardKey(const ActionKind& kind, const WindowModel& m);
    QString popupCopy(const ActionKind& kind, const WindowModel& m);
    QString accessKey(const ActionKind& kind, const WindowModel& m);
    QString viewKeys(const ActionKind& kind, const WindowModel& m);

private:
    int pick(qsizetype n) { return int(std::uniform_int_distribution<qsizetype>(0, n - 1)(rng_)); }

    std::mt19937 rng_;
};

} // namespace orvex::test
