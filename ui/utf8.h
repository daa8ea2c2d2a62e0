#pragma once
// The catalogue's names and notes are UTF-8 text; the window's are QStrings.

#include <QString>

#include <string>
#include <string_view>

namespace orvex {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text for the core, in UTF-8. A lone surrogate (pasted from a broken source) is written
// as U+FFFD, which no number holds: Qt up to 6.8 writes it so, later releases leave it out,
// and "\uD800" "1" would then read as 1.
inline std::string toUtf8(const QString& text)
{
    if (text.isValidUtf16())
        return text.toStdString();
    QString mended;
    mended.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            mended += c;
            mended += text[++i];
        } else {
            mended += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return mended.toStdString();
}

} // namespace orvex
