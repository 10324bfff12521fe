/*
 * Renders graphs and the results of graph operations as grids and box texts, and moves graphs
 * between files and the edit lists. Each text function runs its operation on the graph handed in
 * and formats the edge sequence, with "-" between the edges of walks, circuits and Dijkstra's
 * result and ", " for searches and spanning trees. The views fill a Gitter, whose cells are
 * addressed column first and whose row 0 holds the node names.
 */
#include "befehle/Befehle.h"

#include "befehle/Ablauf.h"
#include "befehle/Texte.h"
#include "befehle/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <algorithm>
#include <cassert>

namespace befehle {

// Requests below MindestZeilen are raised to it. The cell store is sized from the member m_zeilen,
// not from the parameter, so m_zeilen has to be declared before m_zellen in the class.
Gitter::Gitter(int zeilen)
    : m_zeilen(std::max(zeilen, MindestZeilen)),
      m_zellen(static_cast<std::size_t>(Spalten * m_zeilen))
{
}

const std::string &Gitter::Zelle(int spalte, int zeile) const
{
    assert(spalte >= 0 && spalte < Spalten && zeile >= 0 && zeile < m_zeilen);
    // Cells lie row by row. The assert checks both coordinates because at() alone would accept a
    // column that is too large, whose index simply falls into the next row.
    return m_zellen.at(static_cast<std::size_t>(zeile * Spalten + spalte));
}

std::string &Gitter::Zelle(int spalte, int zeile)
{
    assert(spalte >= 0 && spalte < Spalten && zeile >= 0 && zeile < m_zeilen);
    return m_zellen.at(static_cast<std::size_t>(zeile * Spalten + spalte));
}

namespace {

std::string name(char c)
{
    // One Latin-1 byte can become two bytes of UTF-8, hence a string and not a char.
    return Latin1NachUtf8(std::string_view(&c, 1));
}

/// The tree text of a spanning tree operation; `teilsatz` ends the sentence on the pieces.
std::string SpannbaumText(const TGraph &graph, const TSpannbaum &baum, const std::string &teilsatz)
{
    if (graph.KnotenAnzahl == 0)
        return {};
    // The separator follows each edge, the last one too, so the weight joins on directly: "AB, BC,
    // Gewicht: 8".
    std::string text = Kantenfolgentext(baum.Weg, ", ") + "Gewicht: " + std::to_string(baum.Gewicht);
    if (baum.Teile > 1)
        text += ". Der Graph zerfällt in " + std::to_string(baum.Teile)
            + " Teile: " + TeileText(graph, baum.Teil) + "; " + teilsatz + ".";
    return text;
}

} // namespace

Gitter LeeresGitter()
{
    return Gitter();
}

Gitter MatrixAnsicht(const TGraph &graph)
{
    TAdjazenzmatrix m;
    graph.Adjazenzmatrix(m);
    Gitter gitter;
    // Runs to MaxKnoten, not to the node count, so the name cells of unused places are written as
    // well.
    for (int i = 1; i <= MaxKnoten; ++i) {
        gitter.Zelle(i, 0) = name(graph.Knoten[i]);
        gitter.Zelle(0, i) = name(graph.Knoten[i]);
        for (int j = 1; j <= MaxKnoten; ++j) {
            // Zelle takes the column first, so the first index of m picks the grid column. The
            // node count is tested before m is read, which keeps unused entries of the matrix out
            // of the view.
            std::string &zelle = gitter.Zelle(i, j);
            if (i > graph.KnotenAnzahl || j > graph.KnotenAnzahl)
                zelle.clear();
            else if (m[i][j] == Unendlich)
                zelle = "---";
            else
                zelle = IntToStr(m[i][j]);
        }
    }
    return gitter;
}

Gitter ListenAnsicht(const TGraph &graph)
{
    TAdjazenzlisten listen;
    graph.Adjazenzlisten(listen);

    // Walk every list once with the list's own walking pattern, collecting the cell texts; the
    // grid is then made as tall as the longest list needs.
    std::vector<std::vector<std::string>> spalten;
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        std::vector<std::string> eintraege;
        TLinList &liste = *listen[i];
        // An empty list has no current element, so it is skipped, but its empty column is still
        // pushed below: spalten[i - 1] must stay the column of node i.
        if (!liste.IsEmpty()) {
            auto nimm = [&] {
                auto *e = dynamic_cast<TListenElement *>(liste.Current());
                assert(e != nullptr);
                eintraege.push_back(name(graph.Knoten[e->KnotenNr]) + IntToStr(e->Gewicht));
            };
            liste.GoFirst();
            // The loop ends on the last element without taking it, which the call after it does.
            // With three entries the loop collects two and the final call the third.
            while (!liste.IsLast()) {
                nimm();
                liste.GoNext();
            }
            nimm();
        }
        spalten.push_back(std::move(eintraege));
    }

    std::size_t laengste = 0;
    for (const auto &s : spalten)
        laengste = std::max(laengste, s.size());
    // One row more than the longest list, for the names: 14 entries ask for 15 rows, while 3
    // entries ask for 4 and get the minimum height.
    Gitter gitter(static_cast<int>(laengste) + 1);
    for (int i = 1; i <= graph.KnotenAnzahl; ++i) {
        gitter.Zelle(i, 0) = name(graph.Knoten[i]);
        const auto &eintraege = spalten[static_cast<std::size_t>(i - 1)];
        for (std::size_t r = 0; r < eintraege.size(); ++r)
            gitter.Zelle(i, static_cast<int>(r) + 1) = eintraege[r];
    }
    return gitter;
}

std::string ExistenzEulerkreisText(const TGraph &graph)
{
    return graph.ExistiertEulerkreis() ? "Ja, es gibt einen Eulerkreis!"
                                       : "Nein, es gibt keinen Eulerkreis!";
}

std::string FindeEulerkreisText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.FindeEulerkreis(weg);
    // An empty sequence means "no circuit" only if there are edges to walk; a graph without edges
    // goes on to the ordinary text.
    if (weg.Anzahl == 0 && graph.KantenAnzahl > 0)
        return "Nein, es gibt keinen Eulerkreis!";
    return Kantenfolgentext(weg, "-");
}

std::string FindeEulerwegText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.FindeEulerweg(weg);
    if (weg.Anzahl == 0 && graph.KantenAnzahl > 0) {
        // The reasons are those of the one step that the operation reports then.
        TAblaufAufzeichnung aufzeichnung;
        // The search is repeated with a recorder, as the first run kept no steps. The back() below
        // relies on at least one step being reported.
        graph.FindeEulerweg(weg, &aufzeichnung);
        return SchrittText(graph, aufzeichnung.Schritte.back());
    }
    return Kantenfolgentext(weg, "-");
}

std::string TiefensucheText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.Tiefensuche(weg);
    return Kantenfolgentext(weg, ", ");
}

std::string TiefensucheMitStackText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.TiefensucheMitStack(weg);
    return Kantenfolgentext(weg, ", ");
}

std::string BreitensucheMitQueueText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.BreitensucheMitQueue(weg);
    return Kantenfolgentext(weg, ", ");
}

std::string HamiltonText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.Hamiltonkreis(weg);
    // Unlike the Euler texts this does not look at the edge count, so a graph without edges gets
    // the refusal too.
    return weg.Anzahl == 0 ? "Es gibt keinen Hamiltonkreis" : Kantenfolgentext(weg, "-");
}

std::string TSPText(const TGraph &graph)
{
    TKantenfolge weg;
    graph.Rundreise(weg);
    return weg.Anzahl == 0 ? "Es gibt keine Rundreise" : Kantenfolgentext(weg, "-");
}

std::string KruskalText(const TGraph &graph)
{
    TSpannbaum baum;
    graph.KruskalSpannbaum(baum);
    return SpannbaumText(graph, baum, "die Kanten bilden einen minimalen Spannwald");
}

std::string PrimText(const TGraph &graph)
{
    TSpannbaum baum;
    graph.PrimSpannbaum(baum);
    // The name of node 1 is read before SpannbaumText can return early, so that entry must be
    // readable even in an empty graph.
    return SpannbaumText(graph, baum, "der Baum spannt nur den Teil von " + name(graph.Knoten[1]) + " auf");
}

std::string DijkstraText(const TGraph &graph, const std::string &starttext)
{
    // The start is taken as a node number here, whereas FuehreAus reads its start text with
    // LiesStart.
    const std::int32_t start = StrToInt(starttext);
    TKantenfolge weg;
    graph.Dijkstra(start, weg);
    return Kantenfolgentext(weg, "-");
}

Editierpuffer Oeffnen(const std::string &dateiname)
{
    TGraph graph;
    graph.LadeAusDatei(dateiname);
    return GraphInMemos(graph);
}

void Speichern(const Editierpuffer &puffer, const std::string &dateiname)
{
    auto graph = GraphAusMemos(puffer);
    graph->SpeichereInDatei(dateiname);
}

} // namespace befehle
