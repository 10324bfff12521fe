#include "befehle/Pruefbefund.h"
#include "datei/Zeichensatz.h"

#include <algorithm>
#include <map>

// A Hamilton circuit or round trip is checked as a closed walk by name: every step joins two
// neighbours of the matrix, starts where the step before ended and goes to a node not yet
// visited, except the last, which returns to the start. Nodes are counted by name, so that an
// entry may stand for any node of its name. The matrix holds the same weight for every pair of
// nodes with the same two names, which lets the weight be taken between the first such nodes.

namespace befehle::pruefung {

namespace {

class Kreis
{
public:
    explicit Kreis(const TGraph &graph)
        : m_graph(graph)
    {
        graph.Adjazenzmatrix(m_matrix);
    }

    /// The two node numbers whose matrix cell is the weight of a step from `von` to `nach`: for a
    /// step between two nodes of one name the first two of them, for the loop of a lone node that
    /// node twice.
    std::pair<std::int32_t, std::int32_t> Schritt(char von, char nach) const
    {
        const auto vons = NummernVon(m_graph, von);
        if (von == nach)
            return { vons[0], vons.size() > 1 ? vons[1] : vons[0] };
        return { vons[0], ErsteNummer(m_graph, nach) };
    }

    std::int32_t Gewicht(char von, char nach) const
    {
        const auto [i, j] = Schritt(von, nach);
        return m_matrix[i][j];
    }

    bool Nachbarn(char von, char nach) const
    {
        const auto [i, j] = Schritt(von, nach);
        return IstNachbargewicht(m_matrix[i][j]);
    }

    /// The total weight of the program's circuit.
    std::int64_t Gewicht(const TKantenfolge &weg) const
    {
        std::int64_t summe = 0;
        for (std::int32_t k = 1; k <= weg.Anzahl; ++k)
            summe += Gewicht(weg.Kanten[k].Von, weg.Kanten[k].Nach);
        return summe;
    }

private:
    const TGraph &m_graph;
    TAdjazenzmatrix m_matrix;
};

} // namespace

Befund PruefeKreis(bool rundreise, const Pruefling &pruefling, const TKantenfolge &programm)
{
    const TGraph &graph = pruefling.Graph;
    const auto &eintraege = pruefling.Eintraege;
    const Kreis kreis(graph);

    // How many nodes carry each name, and how many of them the walk has visited.
    std::map<char, std::size_t> knoten;
    std::map<char, std::size_t> besucht;
    for (std::int32_t i = 1; i <= graph.KnotenAnzahl; ++i)
        ++knoten[graph.Knoten[i]];
    const char start = eintraege.front().Von;
    besucht[start] = 1;
    const auto nummer
        = [&](char name, std::size_t vorkommen) { return NummernVon(graph, name)[vorkommen - 1]; };

    bool geschlossen = false;
    std::int64_t gewicht = 0;
    std::int32_t zuletzt = nummer(start, 1);
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Antworteintrag &eintrag = eintraege[i];
        if (geschlossen)
            return FalschBei(i + 1, "Der Kreis ist schon geschlossen.");
        if (i > 0 && eintraege[i - 1].Nach != eintrag.Von)
            return FalschBei(i + 1,
                "Der Weg endet bei " + Latin1NachUtf8(eintraege[i - 1].Nach) + ", nicht bei "
                    + Latin1NachUtf8(eintrag.Von) + ".");
        if (!kreis.Nachbarn(eintrag.Von, eintrag.Nach))
            return FalschBei(i + 1,
                KeinNachbarGrund(graph, eintrag.Von, eintrag.Nach, kreis.Gewicht(eintrag.Von, eintrag.Nach)));
        std::int32_t ziel = 0;
        if (besucht[eintrag.Nach] < knoten[eintrag.Nach]) {
            ziel = nummer(eintrag.Nach, ++besucht[eintrag.Nach]);
        } else if (eintrag.Nach == start) {
            geschlossen = true;
            ziel = nummer(start, 1);
        } else {
            return FalschBei(i + 1, Latin1NachUtf8(eintrag.Nach) + " ist schon besucht.");
        }
        gewicht += kreis.Gewicht(eintrag.Von, eintrag.Nach);
        pruefling.Zuordnungen[i] = { 0, zuletzt, ziel };
        zuletzt = ziel;
    }

    std::vector<char> fehlend;
    for (std::int32_t i = 1; i <= graph.KnotenAnzahl; ++i) {
        const char name = graph.Knoten[i];
        if (besucht[name] < knoten[name] && std::find(fehlend.begin(), fehlend.end(), name) == fehlend.end())
            fehlend.push_back(name);
    }
    std::string grund = geschlossen ? "" : "Der Kreis ist nicht geschlossen.";
    if (!fehlend.empty())
        grund += std::string(grund.empty() ? "" : " ") + "Knoten " + Namensliste(fehlend)
            + (fehlend.size() == 1 ? " kommt nicht vor." : " kommen nicht vor.");
    if (!grund.empty())
        return FalschImGanzen(grund);

    if (rundreise && programm.Anzahl > 0 && gewicht > kreis.Gewicht(programm))
        return FalschImGanzen("Die Rundreise wiegt " + std::to_string(gewicht) + "; es gibt eine leichtere.");

    Befund befund;
    if (!GleicherKreis(Startnamen(eintraege), Startnamen(programm)))
        befund.Zusatz = rundreise ? "Das Programm hat eine andere, gleich leichte Rundreise gefunden."
                                  : "Das Programm hat einen anderen Kreis gefunden.";
    return befund;
}

} // namespace befehle::pruefung
