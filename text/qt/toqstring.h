#pragma once

#include <QString>

#include <string_view>

// The screen-independent texts are UTF-16, as QString is.
inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// The names of controls are ASCII.
inline QString toQString(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
