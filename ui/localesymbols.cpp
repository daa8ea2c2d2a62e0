#include "ui/localesymbols.h"

#include <QStringList>

namespace orvex {

NumberSymbols localeSymbols(const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    NumberSymbols symbols {locale.decimalPoint().toStdString(), group.toStdString()};
    // Qt tells the sizes of the groups only by writing a number: the last two groups of a
    // long one are the primary and the secondary group ("1,23,45,67,890" in India). The
    // first group may differ from both (Spanish leaves four digits ungrouped).
    if (!group.isEmpty()) {
        const QStringList groups = locale.toString(1234567890LL).split(group);
        if (groups.size() >= 3) {
            symbols.primaryGroup = static_cast<int>(groups.last().size());
            symbols.secondaryGroup = static_cast<int>(groups[groups.size() - 2].size());
        }
    }
    return symbols;
}

} // namespace orvex
