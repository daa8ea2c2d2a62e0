#pragma once
// The model test's actions, one row each: how often the random user does it, whether its
// second word names a control, how the random user writes it and how the driver performs
// it. Adding an action is a row here, a member of Driver and, where the window changes,
// a method of WindowModel.

#include "tests/ui/model/script.h"

#include <span>

namespace orvex::test {

class Driver;
class RandomUser;
struct WindowModel;

struct ActionKind {
    const char* verb;
    // The row's share of the random user's choices: its weight out of the sum of all rows'.
    int weight;
    bool takesTarget;
    // Writes a line with the verb of the row it is handed, the rest drawn from the model.
    QString (RandomUser::*generate)(const ActionKind& kind, const WindowModel& m);
    QString (Driver::*perform)(const Action& a);
};

std::span<const ActionKind> actionKinds();
// The row of this exact verb, or none.
const ActionKind* actionKind(const QString& verb);
bool takesTarget(const QString& verb);

} // namespace orvex::test
