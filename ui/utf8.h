#pragma once
// The catalogue's names and notes are UTF-8 text; the window's are QStrings.

#include <QString>

#include <string_view>

namespace orvex {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace orvex
