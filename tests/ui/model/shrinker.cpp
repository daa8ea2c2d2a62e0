/*
 * Runs each script on its own new Driver, and lets such runs decide which steps a failing script
 * can lose.
 */
#include "tests/ui/model/shrinker.h"

#include "tests/ui/model/driver.h"

namespace orvex::test {

Outcome replay(const QStringList& steps, const QString& convention)
{
    Driver run(localeNamed(convention));
    if (!run.ready())
        return {0, "the window did not open"};
    for (int i = 0; i < steps.size(); ++i) {
        const QString what = run.step(steps[i]);
        if (!what.isEmpty())
            return {i, what};
    }
    return {};
}

QStringList shrink(QStringList steps, const QString& kind, const QString& convention)
{
    // Caps the replays; once spent, the shortest failing sequence so far is returned.
    int budget = 400;
    for (qsizetype chunk = std::max<qsizetype>(steps.size() / 2, 1); chunk >= 1 && budget > 0;) {
        bool dropped = false;
        for (qsizetype i = 0; i + chunk <= steps.size() && budget > 0;) {
            QStringList trial = steps;
            trial.remove(i, chunk);
            --budget;
            const Outcome o = replay(trial, convention);
            if (o.failedAt >= 0 && o.kind() == kind) {
                // Steps after the failure never ran, so they go too. i stays, as the following
                // steps have moved up.
                steps = trial.mid(0, o.failedAt + 1);
                dropped = true;
            } else {
                i += chunk;
            }
        }
        // Halved only after a pass that dropped nothing; 1 becomes 0, which ends the loop.
        if (!dropped)
            chunk /= 2;
    }
    return steps;
}

} // namespace orvex::test
