/*
 * Judges a caught Fehler by its dynamic type and by its text, which is compared as a whole with a
 * message rebuilt here from the input.
 */
#include "fuzz/grund/Fehlerpruefung.h"

#include "fuzz/grund/Eigenschaft.h"

#include "befehle/Texte.h"
#include "datei/Zeichensatz.h"

#include <cstddef>
#include <vector>

namespace fuzzpruefung {

void PruefeFehler(const Fehler &fehler)
{
    PRUEFE(dynamic_cast<const KonvertierungsFehler *>(&fehler) != nullptr
        || dynamic_cast<const DateiFehler *>(&fehler) != nullptr
        || dynamic_cast<const EingabeFehler *>(&fehler) != nullptr);
    PRUEFE(fehler.what()[0] != '\0');
    PRUEFE(!befehle::Fehlertext(fehler).empty());
}

bool MeldungIst(const Fehler &fehler, const std::string &meldung)
{
    // A 0 byte in the text is shown as the symbol for null, so that nothing cuts the message short.
    std::string gezeigt;
    for (char c : meldung)
        gezeigt += c == '\0' ? std::string("\u2400") : std::string(1, c);
    return fehler.what() == gezeigt;
}

std::string KonvertierungsMeldung(const std::string &text)
{
    const std::vector<std::string> zeichen = Utf8Zeichen(text);
    std::string zitat;
    // Counts characters rather than bytes, so no multi-byte sequence is split: 40 characters are
    // quoted whole without an ellipsis, 41 give the first 40 and the ellipsis.
    for (std::size_t i = 0; i < zeichen.size() && i < 40; ++i)
        zitat += zeichen[i];
    if (zeichen.size() > 40)
        zitat += "\u2026";
    return "'" + zitat + "' is not a valid integer value";
}

} // namespace fuzzpruefung
