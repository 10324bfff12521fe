#include "befehle/Pruefbefund.h"

#include <algorithm>

// Dijkstra's answer is checked against the program's distances, not its tree: an entry "node
// predecessor" is right when an edge joins the two and the predecessor's distance plus the edge's
// weight is the node's distance, so any shortest-path tree passes. With weights of 0 such entries
// could still form a ring that never reaches the start, which the end of the check rules out.
// Distances must match exactly. An entry may stand for any node of its name that has none yet.

namespace befehle::pruefung {

namespace {

struct Wege
{
    const TGraph &graph;
    std::int32_t start;
    const std::vector<std::int64_t> &distanz;
    TAdjazenzmatrix matrix;

    bool erreicht(std::int32_t i) const { return distanz[static_cast<std::size_t>(i)] < Unendlich; }

    /// The reached nodes other than the start that `hat` (by node number) leaves out, by name in
    /// node order.
    std::vector<char> ohneEintrag(const std::vector<bool> &hat) const
    {
        std::vector<char> namen;
        for (std::int32_t i = 1; i <= graph.KnotenAnzahl; ++i)
            if (i != start && erreicht(i) && !hat[static_cast<std::size_t>(i)])
                namen.push_back(graph.Knoten[i]);
        return namen;
    }
};

Befund pruefeBaum(const Wege &wege, const Pruefling &pruefling, const TKantenfolge &programm)
{
    const TGraph &graph = pruefling.graph;
    const auto &eintraege = pruefling.eintraege;
    const auto n = static_cast<std::size_t>(graph.KnotenAnzahl);
    std::vector<std::int32_t> vorgaenger(n + 1, 0);
    const auto hatEintrag = [&](std::int32_t i) { return vorgaenger[static_cast<std::size_t>(i)] != 0; };

    for (std::size_t e = 0; e < eintraege.size(); ++e) {
        const char x = eintraege[e].Von;
        const char y = eintraege[e].Nach;
        auto knoten = NummernVon(graph, x);
        std::erase(knoten, wege.start);
        if (knoten.empty())
            return FalschBei(e + 1, Latin1NachUtf8(x) + " ist der Start und hat keinen Vorgänger.");
        std::erase_if(knoten, [&](std::int32_t i) { return !wege.erreicht(i); });
        if (knoten.empty())
            return FalschBei(e + 1, Latin1NachUtf8(x) + " ist vom Start aus nicht erreichbar.");
        std::erase_if(knoten, hatEintrag);
        if (knoten.empty())
            return FalschBei(e + 1, "Für " + Latin1NachUtf8(x) + " gibt es schon einen Eintrag.");
        const auto vorige = NummernVon(graph, y);
        if (x == y && vorige.size() == 1)
            return FalschBei(e + 1, Latin1NachUtf8(x) + " kann nicht sein eigener Vorgänger sein.");

        // Of the pairs of nodes with these names, one joined by an edge, and one on a shortest path.
        std::int32_t mitKante = 0;
        std::pair<std::int32_t, std::int32_t> kuerzest { 0, 0 };
        for (std::int32_t i : knoten) {
            for (std::int32_t j : vorige) {
                if (i == j || wege.matrix[j][i] >= Unendlich)
                    continue;
                mitKante = i;
                if (kuerzest.first == 0 && wege.erreicht(j)
                    && wege.distanz[static_cast<std::size_t>(j)] + wege.matrix[j][i]
                        == wege.distanz[static_cast<std::size_t>(i)])
                    kuerzest = { i, j };
            }
        }
        if (mitKante == 0) {
            const std::int32_t j
                = vorige.front() != knoten.front() || vorige.size() == 1 ? vorige.front() : vorige[1];
            return FalschBei(e + 1, KeinNachbarGrund(graph, x, y, wege.matrix[j][knoten.front()]));
        }
        if (kuerzest.first == 0)
            return FalschBei(e + 1,
                "Über " + Latin1NachUtf8(y) + " führt kein kürzester Weg nach " + Latin1NachUtf8(x) + ".");
        vorgaenger[static_cast<std::size_t>(kuerzest.first)] = kuerzest.second;
        pruefling.zuordnung[e] = { 0, kuerzest.first, kuerzest.second };
    }

    // Following the predecessors from every node must lead to the start; a node without an entry
    // ends the chain, which the list of missing entries then names.
    for (std::size_t e = 0; e < eintraege.size(); ++e) {
        std::int32_t k = pruefling.zuordnung[e].VonKnoten;
        for (std::size_t schritte = 0; k != wege.start && hatEintrag(k); ++schritte) {
            if (schritte > n)
                return FalschBei(e + 1,
                    "Die Vorgänger von " + Latin1NachUtf8(eintraege[e].Von) + " führen nicht zum Start.");
            k = vorgaenger[static_cast<std::size_t>(k)];
        }
    }

    std::vector<bool> hat(n + 1, false);
    for (std::size_t i = 1; i <= n; ++i)
        hat[i] = vorgaenger[i] != 0;
    const auto fehlend = wege.ohneEintrag(hat);
    if (fehlend.size() == 1)
        return FalschImGanzen("Für Knoten " + Latin1NachUtf8(fehlend.front()) + " fehlt ein Eintrag.");
    if (!fehlend.empty())
        return FalschImGanzen("Für Knoten " + Namensliste(fehlend) + " fehlen Einträge.");

    // The same tree as the program's, whatever the order of the entries?
    std::vector<std::pair<char, char>> eigene;
    std::vector<std::pair<char, char>> seine;
    for (const Antworteintrag &eintrag : eintraege)
        eigene.emplace_back(eintrag.Von, eintrag.Nach);
    for (std::int32_t k = 1; k <= programm.Anzahl; ++k)
        seine.emplace_back(programm.Kanten[k].Von, programm.Kanten[k].Nach);
    std::sort(eigene.begin(), eigene.end());
    std::sort(seine.begin(), seine.end());
    Befund befund;
    if (eigene != seine)
        befund.Zusatz = "Das Programm hat einen anderen Baum kürzester Wege gefunden.";
    return befund;
}

Befund pruefeDistanzen(const Wege &wege, const Pruefling &pruefling)
{
    const TGraph &graph = pruefling.graph;
    const auto &eintraege = pruefling.eintraege;
    std::vector<bool> hat(static_cast<std::size_t>(graph.KnotenAnzahl) + 1, false);

    for (std::size_t e = 0; e < eintraege.size(); ++e) {
        const Antworteintrag &eintrag = eintraege[e];
        auto knoten = NummernVon(graph, eintrag.Von);
        std::erase_if(knoten, [&](std::int32_t i) { return hat[static_cast<std::size_t>(i)]; });
        if (knoten.empty())
            return FalschBei(e + 1, "Für " + Latin1NachUtf8(eintrag.Von) + " gibt es schon einen Eintrag.");
        const auto passt = std::find_if(knoten.begin(), knoten.end(), [&](std::int32_t i) {
            return eintrag.Distanz
                ? wege.erreicht(i) && *eintrag.Distanz == wege.distanz[static_cast<std::size_t>(i)]
                : !wege.erreicht(i);
        });
        if (passt == knoten.end()) {
            const bool keinErreicht = std::none_of(
                knoten.begin(), knoten.end(), [&](std::int32_t i) { return wege.erreicht(i); });
            if (eintrag.Distanz && keinErreicht)
                return FalschBei(e + 1, Latin1NachUtf8(eintrag.Von) + " ist vom Start aus nicht erreichbar.");
            return FalschBei(e + 1, "Die Distanz von " + Latin1NachUtf8(eintrag.Von) + " ist falsch.");
        }
        hat[static_cast<std::size_t>(*passt)] = true;
        pruefling.zuordnung[e] = { 0, *passt, *passt };
    }

    const auto fehlend = wege.ohneEintrag(hat);
    if (fehlend.size() == 1)
        return FalschImGanzen("Es fehlt die Distanz von " + Latin1NachUtf8(fehlend.front()) + ".");
    if (!fehlend.empty())
        return FalschImGanzen("Es fehlen die Distanzen von " + Namensliste(fehlend) + ".");
    return {};
}

} // namespace

Befund PruefeDijkstra(std::int32_t start, const std::vector<std::int64_t> &distanz,
    const Pruefling &pruefling, const TKantenfolge &programm)
{
    Wege wege { pruefling.graph, start, distanz, {} };
    pruefling.graph.Adjazenzmatrix(wege.matrix);
    if (pruefling.eintraege.front().Art == Antworteintrag::Form::Distanz)
        return pruefeDistanzen(wege, pruefling);
    return pruefeBaum(wege, pruefling, programm);
}

} // namespace befehle::pruefung
