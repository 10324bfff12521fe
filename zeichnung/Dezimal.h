#pragma once

// Numbers and names as the text formats of the drawing write them.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace zeichnung::text {

/// `wert` with two decimals and a full stop, whatever the locale; never "-0.00".
inline std::string Dezimal(double wert)
{
    if (std::fabs(wert) < 0.005)
        wert = 0;
    char puffer[32];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2).ptr;
    return std::string(puffer, ende);
}

/// A node name that is a control character, shown as its code ("0x1F"), since it has no glyph.
inline bool IstSteuerzeichen(char name)
{
    const auto c = static_cast<unsigned char>(name);
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

inline std::string Code(char name)
{
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(name)));
    return puffer;
}

} // namespace zeichnung::text
