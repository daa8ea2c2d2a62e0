#pragma once
// Starting the system calculator as a separate program: detached, not
// waited for, one more with each request.

#include <QString>

class QWidget;

namespace orvex {

// The calculator's program file: on Windows C:\WINDOWS\CALC.EXE, or where that is
// missing the system's own in %SystemRoot%\System32; elsewhere the first desktop
// calculator found on the PATH. Empty when there is none.
QString calculatorProgram();

// cmdRunCalc's command: starts the calculator, and on failure tells the user
// why in a message box over parent. The window goes on working either way.
void launchCalculator(QWidget* parent);

} // namespace orvex
