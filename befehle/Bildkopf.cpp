/*
 * Composes the caption of a drawing from a title and, where a trace exists, the line of one step.
 */
#include "befehle/Bildkopf.h"

#include "befehle/Ablauf.h"
#include "befehle/Knotenhinweise.h"

namespace befehle {

std::vector<std::string> Bildkopf(const TGraph &graph, const Befehlslauf &lauf, bool mitLauf, int schritt)
{
    std::string titel;
    if (mitLauf && lauf.Kommando != nullptr) {
        titel = lauf.Kommando->Titel;
        if (lauf.Kommando->MitStart && graph.KnotenAnzahl > 0)
            titel += " ab " + Knotenname(graph, lauf.Start);
    } else {
        titel = "Graph mit " + std::to_string(graph.KnotenAnzahl) + " Knoten und "
            + std::to_string(graph.KantenAnzahl) + " Kanten";
    }
    // The title is there in either case, so the result has one line or two, never none.
    std::vector<std::string> zeilen { titel };
    if (mitLauf && !lauf.Schritte.empty())
        zeilen.push_back(Schrittzeile(graph, lauf, schritt));
    return zeilen;
}

} // namespace befehle
