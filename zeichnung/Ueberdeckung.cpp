/*
 * Two passes over the edge lines find which later line covers each one; the covering line then
 * supplies the tool tip.
 */
#include "zeichnung/Ueberdeckung.h"
#include "datei/Zeichensatz.h"

#include "graph/Umwandlung.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zeichnung {

std::vector<int> UeberdeckendeZeilen(const TGraph &graph)
{
    // A negative count would become a huge size.
    const auto anzahl = static_cast<std::size_t>(std::max(graph.KantenAnzahl, 0));
    // The names as an unordered pair: AB and BA are one entry of the matrix.
    auto paar = [&graph](int k) {
        const TKante &kante = graph.Kanten[k];
        return std::minmax(kante.Von, kante.Nach);
    };
    std::map<std::pair<char, char>, int> letzte;
    // Ascending order lets the highest line number of a pair win.
    for (int k = 1; k <= graph.KantenAnzahl; ++k)
        letzte[paar(k)] = k;
    std::vector<int> deckende(anzahl, 0);
    for (int k = 1; k <= graph.KantenAnzahl; ++k) {
        const int l = letzte[paar(k)];
        deckende[static_cast<std::size_t>(k - 1)] = l != k ? l : 0;
    }
    return deckende;
}

std::string UeberdecktText(const TKante &deckende)
{
    return "überdeckt durch " + Latin1NachUtf8(deckende.Zeile());
}

} // namespace zeichnung
