#pragma once
// The number conventions of a Qt locale, as the core reads and writes them.

#include "core/numbers.h"

#include <QLocale>

namespace orvex {

NumberSymbols localeSymbols(const QLocale& locale);

} // namespace orvex
