/*
 * Cuts fuzz input into parts at 0 bytes and builds a graph from two of them, checking the error
 * when the texts are refused.
 */
#include "fuzz/Eingabe.h"

#include "befehle/Editierpuffer.h"
#include "fuzz/grund/Eigenschaft.h"
#include "fuzz/grund/Fehlerpruefung.h"
#include "graph/Fehler.h"

#include <cstddef>

namespace fuzzpruefung {

std::string_view NaechsterTeil(std::string_view &rest, bool &gefunden)
{
    const std::size_t null = rest.find('\0');
    gefunden = null != std::string_view::npos;
    // Without a 0 byte, null is npos and substr gives all that is left.
    const std::string_view teil = rest.substr(0, null);
    // After a final 0 byte the rest is empty although gefunden is true.
    rest = gefunden ? rest.substr(null + 1) : std::string_view();
    return teil;
}

std::string_view NaechsterTeil(std::string_view &rest)
{
    bool gefunden = false;
    return NaechsterTeil(rest, gefunden);
}

std::unique_ptr<TGraph> GraphAusTexten(std::string_view knotenText, std::string_view kantenText)
{
    std::unique_ptr<TGraph> graph;
    try {
        graph = befehle::GraphAusMemos(
            { befehle::ZeilenAusText(knotenText), befehle::ZeilenAusText(kantenText) });
    } catch (const Fehler &fehler) {
        PruefeFehler(fehler);
        return nullptr;
    }
    PRUEFE(graph != nullptr);
    return graph;
}

} // namespace fuzzpruefung
