#include "fuzz/grund/Latin1.h"

#include <cstddef>

namespace fuzzpruefung {

std::string AlsUtf8(std::string_view latin1)
{
    std::string utf8;
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8.push_back(c);
            continue;
        }
        // U+0080..U+00FF take two bytes: the lead C2 for 80..BF and C3 for C0..FF, then 80 plus
        // the low six bits.
        const char paar[2] = { static_cast<char>(b < 0xC0 ? 0xC2 : 0xC3), static_cast<char>(0x80 + b % 64) };
        utf8.append(paar, 2);
    }
    return utf8;
}

std::string Name(char c)
{
    return AlsUtf8(std::string_view(&c, 1));
}

namespace {

/// Length of the UTF-8 of one Latin-1 character at `pos`, or 0 when none stands there.
std::size_t Latin1Laenge(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80)
        return 1;
    if ((b == 0xC2 || b == 0xC3) && pos + 1 < text.size()
        && (static_cast<unsigned char>(text[pos + 1]) & 0xC0) == 0x80)
        return 2;
    return 0;
}

} // namespace

int AnzahlEintraege(std::string_view text, std::string_view trenner)
{
    int anzahl = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        for (int zeichen = 0; zeichen < 2; ++zeichen) {
            const std::size_t laenge = Latin1Laenge(text, pos);
            if (laenge == 0)
                return -1;
            pos += laenge;
        }
        if (text.substr(pos, trenner.size()) != trenner)
            return -1;
        pos += trenner.size();
        ++anzahl;
    }
    return anzahl;
}

} // namespace fuzzpruefung
