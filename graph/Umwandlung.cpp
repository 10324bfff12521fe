/*
 * Converts integers to and from text and joins lists of strings. LiesGanzzahl does the parsing and
 * reports failure as an empty optional, which StrToInt turns into an exception carrying the text.
 * A prefix after the leading blanks selects the hexadecimal branch; everything else goes through
 * the signed decimal branch.
 */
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
        // Eight digits fill the 32 bits exactly, so the accumulation below cannot overflow; a bare
        // prefix is rejected.
        if (ziffern.empty() || ziffern.size() > 8)
            return std::nullopt;
        std::uint32_t wert = 0;
        for (char c : ziffern) {
            int w = hexWert(c);
            if (w < 0)
                return std::nullopt;
            wert = wert * 16 + static_cast<std::uint32_t>(w);
        }
        // The bits are reinterpreted as signed: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(wert);
    }

    bool negativ = false;
    if (rest.starts_with('+') || rest.starts_with('-')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // Catches a lone sign as well as empty or all-blank text.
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
        // Pinning the value just past the limit keeps the next multiplication within 64 bits,
        // while later characters are still checked.
        if (betrag > grenze)
            betrag = grenze + 1;
    }
    // The negative range reaches one further: "-2147483648" passes, "2147483648" does not.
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
