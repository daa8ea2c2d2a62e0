#pragma once
// What the print system says about a queue and about the last job handed to
// it. Qt hands a job over without looking at the answer, so a queue that is
// stopped or refuses jobs would otherwise lose the job without a word.

#include <QString>

namespace orvex {

// Why the named printer cannot take a job now; empty when it can.
QString queueRefusal(const QString& printerName);

// The print system's refusal of the last job handed to it on this thread;
// empty when it took the job. Meaningful right after printing to a queue.
QString lastJobRefusal();

} // namespace orvex
