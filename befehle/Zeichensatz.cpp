#include "befehle/Zeichensatz.h"

namespace befehle {

namespace {

bool istFolgebyte(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

/// Length of the valid UTF-8 sequence at the start of `text`, or 0 when none starts there.
std::size_t sequenzLaenge(std::string_view text)
{
    auto b0 = static_cast<unsigned char>(text[0]);
    std::size_t laenge = 0;
    std::uint32_t minimum = 0;
    if (b0 < 0x80)
        return 1;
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
    std::uint32_t wert = b0 & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        if (!istFolgebyte(b))
            return 0;
        wert = (wert << 6) | (b & 0x3F);
    }
    if (wert < minimum || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    return laenge;
}

} // namespace

std::vector<std::string> Utf8Zeichen(std::string_view utf8)
{
    std::vector<std::string> zeichen;
    while (!utf8.empty()) {
        std::size_t laenge = sequenzLaenge(utf8);
        if (laenge == 0)
            laenge = 1;
        zeichen.emplace_back(utf8.substr(0, laenge));
        utf8.remove_prefix(laenge);
    }
    return zeichen;
}

std::optional<char> Utf8ZeichenNachLatin1(std::string_view zeichen)
{
    if (zeichen.size() == 1 && static_cast<unsigned char>(zeichen[0]) < 0x80)
        return zeichen[0];
    if (zeichen.size() == 2 && sequenzLaenge(zeichen) == 2) {
        auto b0 = static_cast<unsigned char>(zeichen[0]);
        auto b1 = static_cast<unsigned char>(zeichen[1]);
        unsigned wert = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
        if (wert <= 0xFF)
            return static_cast<char>(wert);
    }
    return std::nullopt;
}

} // namespace befehle
