// The edge sequences of the commands for the marks of the drawing, with what the trace of each
// algorithm tells about the edge line and the nodes of every entry, and which of its steps finds
// each entry.

#include "ui/ZeichnungFolge.h"

#include <algorithm>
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

/// Per entry: the trace step that finds it (see FolgeVon); the last step where it cannot be told.
std::vector<int> FundeAus(Befehl befehl, const TKantenfolge &weg, const std::vector<Angabe> &angaben,
    const std::vector<TAblaufSchritt> &schritte)
{
    const int letzter = static_cast<int>(schritte.size());
    std::vector<int> fund(static_cast<std::size_t>(weg.Anzahl), letzter);
    if (angaben.size() != fund.size())
        return fund;
    // The number of the first step from `ab` on (0-based) that satisfies `passt`, 0 for none.
    const auto erster = [&](std::size_t ab, auto passt) {
        for (std::size_t s = ab; s < schritte.size(); ++s)
            if (passt(schritte[s]))
                return static_cast<int>(s) + 1;
        return 0;
    };
    const auto gesetzt = [letzter](int nummer) { return nummer > 0 ? nummer : letzter; };
    switch (befehl) {
    case Befehl::Eulerkreis:
        for (std::size_t k = 0; k < fund.size(); ++k)
            fund[k] = gesetzt(erster(0, [&](const TAblaufSchritt &s) {
                return s.Art == TSchrittArt::EulerKante && s.Zeile == angaben[k].kante;
            }));
        break;
    case Befehl::Tiefensuche:
    case Befehl::TiefensucheMitStack:
    case Befehl::BreitensucheMitQueue: {
        const TSchrittArt kante = befehl == Befehl::Tiefensuche ? TSchrittArt::TiefensucheKante
            : befehl == Befehl::TiefensucheMitStack             ? TSchrittArt::StapelKante
                                                                : TSchrittArt::SchlangeKante;
        std::size_t ab = 0;
        for (int &f : fund) {
            f = gesetzt(erster(ab, [kante](const TAblaufSchritt &s) { return s.Art == kante; }));
            ab = static_cast<std::size_t>(f);
        }
        break;
    }
    case Befehl::Hamiltonkreis:
    case Befehl::Rundreise: {
        // The result is the last circuit reported before the end.
        const TSchrittArt kreis
            = befehl == Befehl::Hamiltonkreis ? TSchrittArt::HamiltonKreis : TSchrittArt::RundreiseBesser;
        int gefunden = 0;
        for (std::size_t s = 0; s < schritte.size(); ++s)
            if (schritte[s].Art == kreis)
                gefunden = static_cast<int>(s) + 1;
        std::fill(fund.begin(), fund.end(), gesetzt(gefunden));
        break;
    }
    case Befehl::Dijkstra:
        for (std::size_t k = 0; k < fund.size(); ++k)
            fund[k] = gesetzt(erster(0, [&](const TAblaufSchritt &s) {
                return s.Art == TSchrittArt::DijkstraDurchgang && s.Knoten == angaben[k].vonKnoten;
            }));
        break;
    }
    return fund;
}

} // namespace

std::optional<Befehl> ZeichenbefehlVon(befehle::Befehlsart befehl)
{
    using befehle::Befehlsart;
    switch (befehl) {
    case Befehlsart::FindeEulerkreis:
        return Befehl::Eulerkreis;
    case Befehlsart::Tiefensuche:
        return Befehl::Tiefensuche;
    case Befehlsart::TiefensucheMitStack:
        return Befehl::TiefensucheMitStack;
    case Befehlsart::BreitensucheMitQueue:
        return Befehl::BreitensucheMitQueue;
    case Befehlsart::Hamilton:
        return Befehl::Hamiltonkreis;
    case Befehlsart::TSP:
        return Befehl::Rundreise;
    case Befehlsart::Dijkstra:
        return Befehl::Dijkstra;
    case Befehlsart::ExistenzEulerkreis:
    case Befehlsart::Adjazenzmatrix:
    case Befehlsart::Adjazenzliste:
    case Befehlsart::FindeEulerweg:
    case Befehlsart::Kruskal:
    case Befehlsart::Prim:
        break;
    }
    return std::nullopt;
}

TZeichnungsfolge FolgeVon(befehle::Befehlsart befehl, const TGraph &graph, std::int32_t start)
{
    TZeichnungsfolge folge;
    folge.befehl = befehl;
    befehle::AblaufLauf lauf = befehle::MitAblauf(befehl, graph, start);
    folge.weg = lauf.Weg;
    folge.schritte = std::move(lauf.Schritte);
    if (const std::optional<Befehl> zeichenbefehl = ZeichenbefehlVon(befehl)) {
        folge.angaben = AngabenAus(*zeichenbefehl, graph, folge.weg, folge.schritte, start);
        folge.fund = FundeAus(*zeichenbefehl, folge.weg, folge.angaben, folge.schritte);
    }
    return folge;
}

std::vector<int> GefundeneEintraege(const TZeichnungsfolge &folge, int schritt)
{
    std::vector<int> eintraege;
    for (std::size_t k = 0; k < folge.fund.size(); ++k)
        if (folge.fund[k] <= schritt)
            eintraege.push_back(static_cast<int>(k) + 1);
    std::stable_sort(eintraege.begin(), eintraege.end(), [&folge](int a, int b) {
        return folge.fund[static_cast<std::size_t>(a - 1)] < folge.fund[static_cast<std::size_t>(b - 1)];
    });
    return eintraege;
}

std::int32_t AktuellerKnoten(const TAblaufSchritt &schritt)
{
    switch (schritt.Art) {
    case TSchrittArt::HamiltonKreis:
    case TSchrittArt::RundreiseBesser:
    case TSchrittArt::KreisSucheEnde:
        // Knoten is the last node of the circuit reported, no place the search stands at.
        return 0;
    default:
        // Every other kind names its node in Knoten, or leaves it 0.
        return schritt.Knoten;
    }
}
