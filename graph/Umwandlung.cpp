#include "graph/Umwandlung.h"

#include "graph/Fehler.h"

#include <algorithm>

namespace {

int hexWert(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool istZiffer(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int32_t> LiesGanzzahl(std::string_view text)
{
    std::size_t p = 0;
    while (p < text.size() && text[p] == ' ')
        ++p;
    std::string_view rest = text.substr(p);

    std::size_t hexStart = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        hexStart = 1;
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        hexStart = 2;

    if (hexStart > 0) {
        std::string_view ziffern = rest.substr(hexStart);
        if (ziffern.empty() || ziffern.size() > 8)
            return std::nullopt;
        std::uint32_t wert = 0;
        for (char c : ziffern) {
            int w = hexWert(c);
            if (w < 0)
                return std::nullopt;
            wert = wert * 16 + static_cast<std::uint32_t>(w);
        }
        return static_cast<std::int32_t>(wert);
    }

    bool negativ = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        return std::nullopt;
    // Accumulate the magnitude in 64 bits and stop as soon as it leaves the 32-bit range, so
    // that any number of digits, leading zeros included, is judged by its value alone.
    constexpr std::int64_t grenze = 2147483648LL;
    std::int64_t betrag = 0;
    for (char c : rest) {
        if (!istZiffer(c))
            return std::nullopt;
        betrag = betrag * 10 + (c - '0');
        if (betrag > grenze)
            betrag = grenze + 1;
    }
    if (negativ ? betrag > grenze : betrag > grenze - 1)
        return std::nullopt;
    return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}

std::int32_t StrToInt(const std::string &text)
{
    if (auto wert = LiesGanzzahl(text))
        return *wert;
    throw KonvertierungsFehler(text);
}

std::string IntToStr(std::int64_t wert)
{
    return std::to_string(wert);
}

std::string Latin1NachUtf8(std::string_view latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (char c : latin1) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (b >> 6));
            utf8 += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return utf8;
}

std::string Latin1NachUtf8(char latin1)
{
    return Latin1NachUtf8(std::string_view(&latin1, 1));
}

std::string Verbinde(const std::vector<std::string> &teile, std::string_view trenner)
{
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0)
            text += trenner;
        text += teile[i];
    }
    return text;
}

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
    for (std::size_t n = 0; n < zeichen && ende < text.size(); ++n)
        ende += std::max<std::size_t>(Utf8Laenge(text.substr(ende)), 1);
    return text.substr(0, ende);
}

std::optional<std::string> Utf8NachLatin1(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t laenge = Utf8Laenge(utf8);
        if (laenge == 1) {
            latin1 += utf8[0];
        } else if (laenge == 2 && static_cast<unsigned char>(utf8[0]) <= 0xC3) {
            // C2 and C3 lead exactly the two-byte sequences of U+0080 to U+00FF.
            latin1 += static_cast<char>(((static_cast<unsigned char>(utf8[0]) & 0x03u) << 6)
                | (static_cast<unsigned char>(utf8[1]) & 0x3Fu));
        } else {
            return std::nullopt;
        }
        utf8.remove_prefix(laenge);
    }
    return latin1;
}

void Utf8Pruefung::Weiter(unsigned char byte)
{
    if (!m_moeglich)
        return;
    const bool folgebyte = (byte & 0xC0) == 0x80;
    if (m_folgebyteFehlt) {
        m_moeglich = folgebyte;
        m_folgebyteFehlt = false;
        m_mehrbyte = true;
        return;
    }
    // Every character of Latin-1 beyond ASCII is a two-byte sequence led by C2 or C3; any other
    // byte from 80 on is invalid here or starts a character outside Latin-1.
    if (byte >= 0x80) {
        m_moeglich = byte == 0xC2 || byte == 0xC3;
        m_folgebyteFehlt = true;
    }
}

bool IstUtf8MitLatin1Zeichen(std::string_view text)
{
    Utf8Pruefung pruefung;
    for (char c : text)
        pruefung.Weiter(static_cast<unsigned char>(c));
    return pruefung.IstUtf8();
}
