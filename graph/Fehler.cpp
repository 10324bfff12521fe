#include "graph/Fehler.h"

Fehler::Fehler(const std::string &meldung) : std::runtime_error(meldung) {}

namespace {

/// The text as a message can show it: a message is read up to its first 0 byte, so a 0 byte in the
/// text (possible only in a file) is shown as the symbol for null instead of cutting it short.
std::string zeigbar(const std::string &text)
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

} // namespace

KonvertierungsFehler::KonvertierungsFehler(const std::string &text)
    : Fehler("'" + zeigbar(text) + "' is not a valid integer value")
{
}
