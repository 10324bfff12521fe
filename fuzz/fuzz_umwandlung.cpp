// Arbitrary bytes as a number text (a weight text, a count, the Dijkstra start), compared with a
// plain reading of the rules: leading blanks (code 32 only), then either an optional sign and
// ASCII decimal digits to the end with a value in the 32-bit range, or, without a sign, "$",
// "x", "X", "0x" or "0X" and one to eight hexadecimal digits whose 32 bits give the signed value.

#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"
#include "graph/Fehler.h"
#include "graph/Umwandlung.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace fuzzpruefung;

namespace {

/// The value of a hexadecimal digit in either case, -1 for any other character.
int Hexziffer(char c)
{
    constexpr std::string_view ziffern = "0123456789abcdef";
    const char klein = c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t stelle = ziffern.find(klein);
    return stelle == std::string_view::npos ? -1 : static_cast<int>(stelle);
}

std::optional<std::int32_t> Hexadezimal(std::string_view ziffern)
{
    if (ziffern.empty() || ziffern.size() > 8)
        return std::nullopt;
    std::uint32_t wert = 0;
    for (char c : ziffern) {
        if (Hexziffer(c) < 0)
            return std::nullopt;
        wert = (wert << 4) | static_cast<std::uint32_t>(Hexziffer(c));
    }
    return static_cast<std::int32_t>(wert);
}

std::optional<std::int32_t> Dezimal(std::string_view text)
{
    bool negativ = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negativ = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Leading zeros do not count; more than ten significant digits are never a valid value.
    while (text.size() > 1 && text[0] == '0')
        text.remove_prefix(1);
    if (text.size() > 10)
        return std::nullopt;
    std::int64_t betrag = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        betrag = betrag * 10 + (c - '0');
    }
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::optional<std::int32_t> Referenz(std::string_view text)
{
    while (!text.empty() && text[0] == ' ')
        text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return Hexadezimal(text.substr(2));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return Hexadezimal(text.substr(1));
    return Dezimal(text);
}

std::string Hex8(std::uint32_t wert)
{
    static constexpr char ziffern[] = "0123456789ABCDEF";
    std::string text;
    for (int stelle = 7; stelle >= 0; --stelle)
        text += ziffern[(wert >> (4 * stelle)) & 0xF];
    return text;
}

/// A value reads back from its decimal text and from its hexadecimal forms.
void PruefeWert(std::int32_t wert)
{
    const std::string dezimal = IntToStr(wert);
    PRUEFE(dezimal == std::to_string(wert));
    PRUEFE(LiesGanzzahl(dezimal) == wert);
    PRUEFE(StrToInt(" " + dezimal) == wert);
    const std::string hex = Hex8(static_cast<std::uint32_t>(wert));
    PRUEFE(LiesGanzzahl("$" + hex) == wert);
    PRUEFE(LiesGanzzahl("0x" + hex) == wert);
    PRUEFE(LiesGanzzahl("X" + hex) == wert);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    const std::optional<std::int32_t> erwartet = Referenz(text);
    PRUEFE(LiesGanzzahl(text) == erwartet);

    try {
        const std::int32_t wert = StrToInt(text);
        PRUEFE(erwartet == wert);
    } catch (const Fehler &fehler) {
        PruefeFehler(fehler);
        PRUEFE(!erwartet);
        PRUEFE(dynamic_cast<const KonvertierungsFehler *>(&fehler) != nullptr);
        PRUEFE(MeldungIst(fehler, KonvertierungsMeldung(text)));
    }

    if (erwartet)
        PruefeWert(*erwartet);
    if (groesse >= 4) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, daten, sizeof bits);
        PruefeWert(static_cast<std::int32_t>(bits));
    }
    return 0;
}
