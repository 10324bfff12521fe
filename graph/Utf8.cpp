/*
 * Decodes and validates one UTF-8 sequence at a time; Utf8Anfang steps through the text with
 * Utf8Laenge to find a cut between characters.
 */
#include "graph/Utf8.h"

#include <algorithm>
#include <cstdint>

std::size_t Utf8Laenge(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return 1;
    std::size_t laenge = 0;
    std::uint32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < laenge)
        return 0;
    // Keeps the lead byte's payload bits: for C3 A4 the mask is 1F, leaving 3, and the loop makes
    // it E4.
    std::uint32_t wert = b0 & (0x7Fu >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        wert = (wert << 6) | (b & 0x3Fu);
    }
    if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    return laenge;
}

std::string_view Utf8Anfang(std::string_view text, std::size_t zeichen)
{
    std::size_t ende = 0;
    // Counting at least one byte lets an invalid byte pass as one character and keeps the loop
    // advancing.
    for (std::size_t n = 0; n < zeichen && ende < text.size(); ++n)
        ende += std::max<std::size_t>(Utf8Laenge(text.substr(ende)), 1);
    return text.substr(0, ende);
}
