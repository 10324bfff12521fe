#include "graph/Fehler.h"

Fehler::Fehler(const std::string &meldung) : std::runtime_error(meldung) {}

KonvertierungsFehler::KonvertierungsFehler(const std::string &text)
    : Fehler("'" + text + "' is not a valid integer value")
{
}
