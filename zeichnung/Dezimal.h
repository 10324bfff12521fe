#pragma once

// Numbers and names as the text formats of the drawing write them.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

namespace zeichnung::text {

/// `wert` with two decimals and a full stop, whatever the locale; never "-0.00".
inline std::string Dezimal(double wert)
{
    if (std::fabs(wert) < 0.005)
        wert = 0;
    char puffer[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2).ptr;
    return std::string(puffer, ende);
#else
    // A standard library without floating-point to_chars (Emscripten's libc++): printf rounds the
    // exact binary value the same way; only the decimal mark may follow a locale.
    std::string text(puffer, static_cast<std::size_t>(std::snprintf(puffer, sizeof puffer, "%.2f", wert)));
    for (char &c : text)
        if (c == ',')
            c = '.';
    return text;
#endif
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

/// A UTF-8 text with every control character (C0, DEL and C1) written as its Code, so that a
/// comment or a quoted string of the exports stays on its line and shows no invisible byte.
inline std::string OhneSteuerzeichen(const std::string &utf8)
{
    std::string t;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const auto folge = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (c == 0xC2 && folge >= 0x80 && folge < 0xA0) {
            t += Code(static_cast<char>(folge));
            ++i;
        } else if (IstSteuerzeichen(static_cast<char>(c)) && c < 0x80) {
            t += Code(static_cast<char>(c));
        } else {
            t += static_cast<char>(c);
        }
    }
    return t;
}

} // namespace zeichnung::text
