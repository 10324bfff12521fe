#include "graph/Fehler.h"

#include "graph/Utf8.h"

Fehler::Fehler(const std::string &meldung)
    : std::runtime_error(meldung)
{ }

namespace {

/// The text as a message can show it: a message is read up to its first 0 byte, so a 0 byte in the
/// text (possible only in a file) is shown as the symbol for null instead of cutting it short.
std::string zeigbar(std::string_view text)
{
    std::string ergebnis;
    for (char c : text) {
        if (c == '\0')
            ergebnis += "\u2400";
        else
            ergebnis += c;
    }
    return ergebnis;
}

/// The start of the text that a message quotes: a text of any length (a pasted one, a line of a
/// file) must give a message that a box can show at once.
std::string zitat(std::string_view text)
{
    constexpr std::size_t hoechstens = 40;
    const std::string_view anfang = Utf8Anfang(text, hoechstens);
    return zeigbar(anfang) + (anfang.size() < text.size() ? "\u2026" : "");
}

} // namespace

KonvertierungsFehler::KonvertierungsFehler(const std::string &text)
    : Fehler("'" + zitat(text) + "' is not a valid integer value")
{ }
