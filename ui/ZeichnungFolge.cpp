// The edge sequences of the commands for the marks of the drawing, with what the trace of each
// algorithm tells about the edge line and the nodes of every entry.

#include "ui/Zeichnung.h"

#include "graph/Ablauf.h"

#include <cassert>

namespace {

using zeichnung::Angabe;
using zeichnung::Befehl;

/// One Angabe per entry of `weg`, each naming nodes and an edge line that carry the entry's names.
bool PasstZu(const TGraph &graph, const TKantenfolge &weg, const std::vector<Angabe> &angaben)
{
    if (static_cast<int>(angaben.size()) != weg.Anzahl)
        return false;
    for (int k = 1; k <= weg.Anzahl; ++k) {
        const Angabe &a = angaben[static_cast<std::size_t>(k - 1)];
        const TKante &eintrag = weg.Kanten[k];
        auto knoten = [&](int nummer, char name) {
            return nummer == 0
                || (nummer >= 1 && nummer <= graph.KnotenAnzahl && graph.Knoten[nummer] == name);
        };
        if (!knoten(a.vonKnoten, eintrag.Von) || !knoten(a.nachKnoten, eintrag.Nach))
            return false;
        if (a.kante != 0) {
            if (a.kante < 1 || a.kante > graph.KantenAnzahl)
                return false;
            const TKante &zeile = graph.Kanten[a.kante];
            if (!(zeile.Von == eintrag.Von && zeile.Nach == eintrag.Nach)
                && !(zeile.Von == eintrag.Nach && zeile.Nach == eintrag.Von))
                return false;
        }
    }
    return true;
}

/// Per entry of `weg`: the edge line of the Euler walk, the nodes of the others. The traversals,
/// the circuit searches and Dijkstra work on the matrix, which holds the last edge line between
/// two nodes; that is the reading of the drawing when no line is given.
std::vector<Angabe> AngabenAus(Befehl befehl, const TGraph &graph, const TKantenfolge &weg,
    const std::vector<TAblaufSchritt> &schritte, std::int32_t start)
{
    std::vector<Angabe> angaben;
    if (weg.Anzahl == 0 || schritte.empty())
        return angaben;
    switch (befehl) {
    case Befehl::Eulerkreis:
        // The walk works by name; every step carries the walk so far with its edge lines,
        // rotations included, so the last step holds the result's.
        for (const TWegKante &w : schritte.back().Weg)
            angaben.push_back({ .kante = w.Zeile, .vonKnoten = 0, .nachKnoten = 0 });
        break;
    case Befehl::Tiefensuche:
    case Befehl::TiefensucheMitStack:
    case Befehl::BreitensucheMitQueue: {
        // One step per tree edge, in the order of the entries.
        const TSchrittArt kante = befehl == Befehl::Tiefensuche ? TSchrittArt::TiefensucheKante
            : befehl == Befehl::TiefensucheMitStack             ? TSchrittArt::StapelKante
                                                                : TSchrittArt::SchlangeKante;
        for (const TAblaufSchritt &s : schritte)
            if (s.Art == kante)
                angaben.push_back({ .kante = 0, .vonKnoten = s.Von, .nachKnoten = s.Nach });
        break;
    }
    case Befehl::Hamiltonkreis:
    case Befehl::Rundreise: {
        // The last step holds the circuit found as node numbers, from node 1 back to node 1.
        const std::vector<std::int32_t> &kreis = schritte.back().Folge;
        for (std::size_t k = 1; k < kreis.size(); ++k)
            angaben.push_back({ .kante = 0, .vonKnoten = kreis[k - 1], .nachKnoten = kreis[k] });
        break;
    }
    case Befehl::Dijkstra: {
        // One entry (node, predecessor) per node reached, in node order, from the final table.
        const TAblaufSchritt &ende = schritte.back();
        for (int i = 1; i <= graph.KnotenAnzahl; ++i)
            if (i != start && ende.Vorgaenger[i] >= 1)
                angaben.push_back({ .kante = 0, .vonKnoten = i, .nachKnoten = ende.Vorgaenger[i] });
        break;
    }
    }
    // The trace is built from the state that computes the result: a mismatch is a fault there.
    const bool passt = PasstZu(graph, weg, angaben);
    assert(passt);
    if (!passt)
        angaben.clear();
    return angaben;
}

} // namespace

TZeichnungsfolge FolgeVon(Befehl befehl, const TGraph &graph, std::int32_t start)
{
    TZeichnungsfolge folge;
    TAblaufAufzeichnung ablauf;
    switch (befehl) {
    case Befehl::Eulerkreis:
        graph.FindeEulerkreis(folge.weg, &ablauf);
        break;
    case Befehl::Tiefensuche:
        graph.Tiefensuche(folge.weg, &ablauf);
        break;
    case Befehl::TiefensucheMitStack:
        graph.TiefensucheMitStack(folge.weg, &ablauf);
        break;
    case Befehl::BreitensucheMitQueue:
        graph.BreitensucheMitQueue(folge.weg, &ablauf);
        break;
    case Befehl::Hamiltonkreis:
        graph.Hamiltonkreis(folge.weg, &ablauf);
        break;
    case Befehl::Rundreise:
        graph.Rundreise(folge.weg, &ablauf);
        break;
    case Befehl::Dijkstra:
        graph.Dijkstra(start, folge.weg, &ablauf);
        break;
    }
    folge.angaben = AngabenAus(befehl, graph, folge.weg, ablauf.Schritte, start);
    return folge;
}
