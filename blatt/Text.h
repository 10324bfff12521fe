#pragma once

// The texts of the core, UTF-8 throughout, as Qt strings: the one conversion of the window and the
// worksheet.

#include <QString>

#include <string_view>

inline QString AlsQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
