#pragma once
// The catalogue's category and unit names as the window's lists show them.

#include "catalogue/catalogue.h"
#include "ui/utf8.h"

#include <QStringList>

namespace orvex::test {

inline QStringList categoryNames()
{
    QStringList names;
    for (const Category& c : catalogue())
        names << fromUtf8(c.name);
    return names;
}

inline QStringList unitNamesOf(const QString& category)
{
    QStringList names;
    if (const Category* c = findCategory(category.toStdString()))
        for (const UnitEntry& u : c->units)
            names << fromUtf8(u.name);
    return names;
}

} // namespace orvex::test
