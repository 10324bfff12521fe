#include "befehle/Pruefbefund.h"
#include "datei/Zeichensatz.h"

#include <algorithm>

// Dijkstra's answer is checked against the program's distances, not its tree: an entry "node
// predecessor" is right when an edge joins the two and the predecessor's distance plus the edge's
// weight is the node's distance, so any shortest-path tree passes. With weights of 0 such entries
// could still form a ring that never reaches the start, which the check rules out as each entry
// comes. Distances must match exactly. An entry may stand for any node of its name that has none
// yet.

namespace befehle::pruefung {

namespace {

struct Wege
{
    const TGraph &Graph;
    std::int32_t Start;
    const std::vector<std::int64_t> &Distanz;
    TAdjazenzmatrix Matrix;

    bool Erreicht(std::int32_t i) const { return Distanz[static_cast<std::size_t>(i)] < Unendlich; }

    /// The reached nodes other than the start that `hat` (by node number) leaves out, by name in
    /// node order.
    std::vector<char> OhneEintrag(const std::vector<bool> &hat) const
    {
        std::vector<char> namen;
        for (std::int32_t i = 1; i <= Graph.KnotenAnzahl; ++i)
            if (i != Start && Erreicht(i) && !hat[static_cast<std::size_t>(i)])
                namen.push_back(Graph.Knoten[i]);
        return namen;
    }
};

/// The tree form: every entry names a node and its predecessor on a shortest path, and following
/// the predecessors leads to the start. An entry whose names several nodes carry may stand for any
/// of them; each choice is followed until one carries the whole answer, otherwise the choice that
/// gets furthest tells the fault.
class Wegbaumpruefung
{
public:
    Wegbaumpruefung(const Wege &wege, const Pruefling &pruefling)
        : m_wege(wege)
        , m_pruefling(pruefling)
        , m_vorgaenger(static_cast<std::size_t>(pruefling.Graph.KnotenAnzahl) + 1, 0)
        , m_zuordnung(pruefling.Eintraege.size())
    { }

    Befund Pruefe()
    {
        if (Versuche(0)) {
            m_pruefling.Zuordnungen = m_zuordnung;
            return {};
        }
        m_pruefling.Zuordnungen = m_besteZuordnung;
        return m_tiefster;
    }

    /// After a successful Pruefe: which nodes have an entry.
    std::vector<bool> MitEintrag() const
    {
        std::vector<bool> hat(m_vorgaenger.size(), false);
        for (std::size_t i = 0; i < hat.size(); ++i)
            hat[i] = m_vorgaenger[i] != 0;
        return hat;
    }

private:
    bool HatEintrag(std::int32_t i) const { return m_vorgaenger[static_cast<std::size_t>(i)] != 0; }

    /// Whether the predecessors from `j` lead back to `i`, so that `j` as the predecessor of `i`
    /// would close a ring that never reaches the start.
    bool FuehrtZu(std::int32_t j, std::int32_t i) const
    {
        for (std::int32_t k = j; k != 0 && k != m_wege.Start; k = m_vorgaenger[static_cast<std::size_t>(k)])
            if (k == i)
                return true;
        return false;
    }

    bool Versuche(std::size_t e)
    {
        const auto &eintraege = m_pruefling.Eintraege;
        if (e == eintraege.size())
            return true;
        const TGraph &graph = m_pruefling.Graph;
        const char x = eintraege[e].Von;
        const char y = eintraege[e].Nach;
        auto knoten = NummernVon(graph, x);
        std::erase(knoten, m_wege.Start);
        if (knoten.empty())
            return Falsch(e, Latin1NachUtf8(x) + " ist der Start und hat keinen Vorgänger.");
        std::erase_if(knoten, [&](std::int32_t i) { return !m_wege.Erreicht(i); });
        if (knoten.empty())
            return Falsch(e, Latin1NachUtf8(x) + " ist vom Start aus nicht erreichbar.");
        std::erase_if(knoten, [&](std::int32_t i) { return HatEintrag(i); });
        if (knoten.empty())
            return Falsch(e, "Für " + Latin1NachUtf8(x) + " gibt es schon einen Eintrag.");
        const auto vorige = NummernVon(graph, y);
        if (x == y && vorige.size() == 1)
            return Falsch(e, Latin1NachUtf8(x) + " kann nicht sein eigener Vorgänger sein.");

        // The pairs of nodes with these names that an edge joins, those on a shortest path, and
        // those of them that close no ring.
        bool mitKante = false;
        bool kuerzest = false;
        std::vector<std::pair<std::int32_t, std::int32_t>> paare;
        for (std::int32_t i : knoten) {
            for (std::int32_t j : vorige) {
                if (i == j || m_wege.Matrix[j][i] >= Unendlich)
                    continue;
                mitKante = true;
                if (!m_wege.Erreicht(j)
                    || m_wege.Distanz[static_cast<std::size_t>(j)] + m_wege.Matrix[j][i]
                        != m_wege.Distanz[static_cast<std::size_t>(i)])
                    continue;
                kuerzest = true;
                if (!FuehrtZu(j, i))
                    paare.emplace_back(i, j);
            }
        }
        if (!mitKante) {
            const std::int32_t j
                = vorige.front() != knoten.front() || vorige.size() == 1 ? vorige.front() : vorige[1];
            return Falsch(e, KeinNachbarGrund(graph, x, y, m_wege.Matrix[j][knoten.front()]));
        }
        if (!kuerzest)
            return Falsch(
                e, "Über " + Latin1NachUtf8(y) + " führt kein kürzester Weg nach " + Latin1NachUtf8(x) + ".");
        if (paare.empty())
            return Falsch(e, "Die Vorgänger von " + Latin1NachUtf8(x) + " führen nicht zum Start.");

        for (const auto &[i, j] : paare) {
            m_vorgaenger[static_cast<std::size_t>(i)] = j;
            m_zuordnung[e] = { 0, i, j };
            if (Versuche(e + 1))
                return true;
            m_vorgaenger[static_cast<std::size_t>(i)] = 0;
            m_zuordnung[e] = {};
        }
        return false;
    }

    /// Keeps the fault of entry `e` (0-based) when it comes later in the answer than any before.
    bool Falsch(std::size_t e, std::string grund)
    {
        if (e + 1 > m_tiefe) {
            m_tiefe = e + 1;
            m_tiefster = FalschBei(e + 1, std::move(grund));
            m_besteZuordnung = m_zuordnung;
        }
        return false;
    }

    const Wege &m_wege;
    const Pruefling &m_pruefling;
    std::vector<std::int32_t> m_vorgaenger; ///< by node number, 0 for a node without entry
    std::vector<Zuordnung> m_zuordnung;
    std::vector<Zuordnung> m_besteZuordnung;
    std::size_t m_tiefe = 0;
    Befund m_tiefster;
};

Befund PruefeBaum(const Wege &wege, const Pruefling &pruefling, const TKantenfolge &programm)
{
    Wegbaumpruefung pruefung(wege, pruefling);
    if (Befund befund = pruefung.Pruefe(); !befund.Richtig())
        return befund;

    // Every predecessor chain leads to the start; a reached node without entry is missing.
    const auto fehlend = wege.OhneEintrag(pruefung.MitEintrag());
    if (fehlend.size() == 1)
        return FalschImGanzen("Für Knoten " + Latin1NachUtf8(fehlend.front()) + " fehlt ein Eintrag.");
    if (!fehlend.empty())
        return FalschImGanzen("Für Knoten " + Namensliste(fehlend) + " fehlen Einträge.");

    // The same tree as the program's, whatever the order of the entries?
    std::vector<std::pair<char, char>> eigene;
    std::vector<std::pair<char, char>> seine;
    for (const Antworteintrag &eintrag : pruefling.Eintraege)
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

Befund PruefeDistanzen(const Wege &wege, const Pruefling &pruefling)
{
    const TGraph &graph = pruefling.Graph;
    const auto &eintraege = pruefling.Eintraege;
    std::vector<bool> hat(static_cast<std::size_t>(graph.KnotenAnzahl) + 1, false);

    for (std::size_t e = 0; e < eintraege.size(); ++e) {
        const Antworteintrag &eintrag = eintraege[e];
        auto knoten = NummernVon(graph, eintrag.Von);
        std::erase_if(knoten, [&](std::int32_t i) { return hat[static_cast<std::size_t>(i)]; });
        if (knoten.empty())
            return FalschBei(e + 1, "Für " + Latin1NachUtf8(eintrag.Von) + " gibt es schon einen Eintrag.");
        const auto passt = std::find_if(knoten.begin(), knoten.end(), [&](std::int32_t i) {
            return eintrag.Distanz
                ? wege.Erreicht(i) && *eintrag.Distanz == wege.Distanz[static_cast<std::size_t>(i)]
                : !wege.Erreicht(i);
        });
        if (passt == knoten.end()) {
            const bool keinErreicht = std::none_of(
                knoten.begin(), knoten.end(), [&](std::int32_t i) { return wege.Erreicht(i); });
            if (eintrag.Distanz && keinErreicht)
                return FalschBei(e + 1, Latin1NachUtf8(eintrag.Von) + " ist vom Start aus nicht erreichbar.");
            return FalschBei(e + 1, "Die Distanz von " + Latin1NachUtf8(eintrag.Von) + " ist falsch.");
        }
        hat[static_cast<std::size_t>(*passt)] = true;
        pruefling.Zuordnungen[e] = { 0, *passt, *passt };
    }

    const auto fehlend = wege.OhneEintrag(hat);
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
    Wege wege { pruefling.Graph, start, distanz, {} };
    pruefling.Graph.Adjazenzmatrix(wege.Matrix);
    if (pruefling.Eintraege.front().Art == Antworteintrag::Form::Distanz)
        return PruefeDistanzen(wege, pruefling);
    return PruefeBaum(wege, pruefling, programm);
}

} // namespace befehle::pruefung
