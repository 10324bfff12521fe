/*
 * Holds the table of commands and runs a row of it on a graph. A row ties names and captions to an
 * operation, to the way the drawing reads its result and to the rule that checks an answer, so
 * callers need no switch over the commands. FuehreAus settles the start node, calls the row's
 * operation with or without a recorder, and then derives the marks from the recorded steps. The
 * operations share one signature and leave their result in the Befehlslauf; those that need no
 * start node ignore that parameter.
 */
#include "befehle/Befehlstabelle.h"

#include "befehle/Ablauf.h"
#include "befehle/Fundstellen.h"
#include "befehle/Gitteransichten.h"
#include "befehle/Pruefbefund.h"
#include "befehle/Schrittwerte.h"
#include "befehle/Startknoten.h"
#include "befehle/Texte.h"
#include "datei/Zeichensatz.h"
#include "graph/Umwandlung.h"

#include <array>
#include <cassert>

namespace befehle {

namespace {

// The box texts that say there is no result; the rows name them too, so that an answer that says
// the same is understood.
constexpr std::string_view KeinEulerkreis = "Nein, es gibt keinen Eulerkreis!";
// No operation here writes this text itself: findeEulerweg takes its refusal from SchrittText,
// which adds the reason. The constant has to stay equal to the opening of that text for an answer
// to be recognised.
constexpr std::string_view KeinEulerweg = "Nein, es gibt keinen Eulerweg!";
constexpr std::string_view KeinHamiltonkreis = "Es gibt keinen Hamiltonkreis";
// Written by tsp and named again in its row, so box text and answer checking cannot drift apart.
constexpr std::string_view KeineRundreise = "Es gibt keine Rundreise";

// The operations of the rows: each runs its graph operation once and writes the result.

void existenzEulerkreis(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    // The conversion is spelled out because a string_view does not turn into a std::string by
    // itself; the literal in the other branch then follows to the same type.
    lauf.Text = graph.ExistiertEulerkreis(beobachter) ? "Ja, es gibt einen Eulerkreis!"
                                                      : std::string(KeinEulerkreis);
}

void findeEulerkreis(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.FindeEulerkreis(lauf.Weg, beobachter);
    // Tells two empty results apart: with edges present an empty sequence means there is no
    // circuit, without edges it is formatted as it stands.
    lauf.Text = lauf.Weg.Anzahl == 0 && graph.KantenAnzahl > 0 ? std::string(KeinEulerkreis)
                                                               : Kantenfolgentext(lauf.Weg, "-");
}

void adjazenzmatrix(const TGraph &graph, std::int32_t, TAblaufBeobachter *, Befehlslauf &lauf)
{
    // Neither the observer nor the edge sequence is touched, so a view leaves Schritte empty and
    // Weg as it was created.
    lauf.Ausgabegitter = MatrixAnsicht(graph);
}

void adjazenzliste(const TGraph &graph, std::int32_t, TAblaufBeobachter *, Befehlslauf &lauf)
{
    lauf.Ausgabegitter = ListenAnsicht(graph);
}

void tiefensuche(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.Tiefensuche(lauf.Weg, beobachter);
    // The edges of a search tree need not join end to end, so they are listed with commas rather
    // than chained with "-" like a walk.
    lauf.Text = Kantenfolgentext(lauf.Weg, ", ");
}

void tiefensucheMitStack(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.TiefensucheMitStack(lauf.Weg, beobachter);
    lauf.Text = Kantenfolgentext(lauf.Weg, ", ");
}

void breitensucheMitQueue(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.BreitensucheMitQueue(lauf.Weg, beobachter);
    lauf.Text = Kantenfolgentext(lauf.Weg, ", ");
}

void hamilton(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.Hamiltonkreis(lauf.Weg, beobachter);
    // An empty sequence is a refusal here whatever the edge count, unlike in findeEulerkreis.
    lauf.Text = lauf.Weg.Anzahl == 0 ? std::string(KeinHamiltonkreis) : Kantenfolgentext(lauf.Weg, "-");
}

void tsp(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.Rundreise(lauf.Weg, beobachter);
    lauf.Text = lauf.Weg.Anzahl == 0 ? std::string(KeineRundreise) : Kantenfolgentext(lauf.Weg, "-");
}

void dijkstra(const TGraph &graph, std::int32_t start, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    // The one operation that uses its start parameter; FuehreAus has already turned the typed text
    // into a node number.
    graph.Dijkstra(start, lauf.Weg, beobachter);
    lauf.Text = Kantenfolgentext(lauf.Weg, "-");
}

/// The Euler path with the separator "-", empty without edges; when there is none, "Nein, es gibt
/// keinen Eulerweg! Grund: ..." with the odd nodes or that the edges fall apart.
void findeEulerweg(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    graph.FindeEulerweg(lauf.Weg, beobachter);
    if (lauf.Weg.Anzahl == 0 && graph.KantenAnzahl > 0) {
        // The reasons are those of the one step that the operation reports then.
        TAblaufAufzeichnung grund;
        // The repeat run gets its own recorder and its own sequence. The caller's observer may be
        // null and cannot be read back through its interface, and passing it again would report
        // the steps twice.
        TKantenfolge weg;
        graph.FindeEulerweg(weg, &grund);
        // back() needs a recorded step; the operation reports one whenever it finds no path
        // although there are edges.
        lauf.Text = SchrittText(graph, grund.Schritte.back());
    } else {
        lauf.Text = Kantenfolgentext(lauf.Weg, "-");
    }
}

/// The tree edges, each followed by ", ", then "Gewicht: W"; for a graph in pieces a sentence
/// naming them, ended by `teilsatz`. Empty without nodes.
std::string spannbaumText(const TGraph &graph, const TSpannbaum &baum, const std::string &teilsatz)
{
    if (graph.KnotenAnzahl == 0)
        return {};
    // Each edge already brings its trailing ", ", so "AB, BC, " and "Gewicht: 8" join without a
    // separator of their own.
    std::string text = Kantenfolgentext(baum.Weg, ", ") + "Gewicht: " + std::to_string(baum.Gewicht);
    // The sentence on the pieces is added for two or more, so a connected graph's text ends with
    // the bare weight.
    if (baum.Teile > 1)
        text += ". Der Graph zerfällt in " + IntToStr(baum.Teile) + " Teile: " + TeileText(graph, baum.Teil)
            + "; " + teilsatz + ".";
    return text;
}

void kruskal(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    TSpannbaum baum;
    graph.KruskalSpannbaum(baum, beobachter);
    // The sequence is copied into the run because the marks and the step numbers are worked out
    // from lauf later. Weight and pieces survive only in the text.
    lauf.Weg = baum.Weg;
    lauf.Text = spannbaumText(graph, baum, "die Kanten bilden einen minimalen Spannwald");
}

void prim(const TGraph &graph, std::int32_t, TAblaufBeobachter *beobachter, Befehlslauf &lauf)
{
    TSpannbaum baum;
    graph.PrimSpannbaum(baum, beobachter);
    // As in kruskal, the tree must reach lauf.Weg before FuehreAus calls the row's Lesung.
    lauf.Weg = baum.Weg;
    // Names node 1 as the root, since for a graph in pieces this tree covers that node's piece
    // alone. Kruskal's sentence speaks of a forest instead.
    lauf.Text = spannbaumText(
        graph, baum, "der Baum spannt nur den Teil von " + Latin1NachUtf8(graph.Knoten[1]) + " auf");
}

// The rules of the rows for the entries of an answer (befehle/Pruefbefund.h).

pruefung::Befund eulerkreisRegel(const pruefung::Pruefaufruf &a)
{
    // The flag asks for a closed walk; eulerwegRegel passes false to the same check for an open
    // one.
    return pruefung::PruefeEuler(true, a.Pruefgut, a.Programm);
}

pruefung::Befund eulerwegRegel(const pruefung::Pruefaufruf &a)
{
    return pruefung::PruefeEuler(false, a.Pruefgut, a.Programm);
}

template <pruefung::Suchart Art> pruefung::Befund suchRegel(const pruefung::Pruefaufruf &a)
{
    // The kind of search is a template argument, not a parameter, because the table stores plain
    // function pointers of one signature. Each of the three search rows names its own instance,
    // such as suchRegel<Suchart::Stapel>.
    return pruefung::PruefeSuche(Art, a.JedeReihenfolge, a.Pruefgut, a.Programm);
}

pruefung::Befund hamiltonRegel(const pruefung::Pruefaufruf &a)
{
    return pruefung::PruefeKreis(false, a.Pruefgut, a.Programm);
}

pruefung::Befund rundreiseRegel(const pruefung::Pruefaufruf &a)
{
    // Shares PruefeKreis with hamiltonRegel; the flag is all that separates the round trip from
    // the plain Hamilton circuit.
    return pruefung::PruefeKreis(true, a.Pruefgut, a.Programm);
}

pruefung::Befund dijkstraRegel(const pruefung::Pruefaufruf &a)
{
    // The one rule that hands on a start node and a.Distanz: its row alone asks for a start, and
    // its example shows answers as edges ("BA-CB-") or as distances ("B=1, C=3").
    return pruefung::PruefeDijkstra(a.Start, a.Distanz, a.Pruefgut, a.Programm);
}

pruefung::Befund kruskalRegel(const pruefung::Pruefaufruf &a)
{
    // The weight travels beside the entries, since an answer to a spanning tree task may state it
    // after the edges, as in "AB, BC, CE, Gewicht: 8".
    return pruefung::PruefeSpannbaum(false, a.Pruefgut, a.Programm, a.Gewicht);
}

pruefung::Befund primRegel(const pruefung::Pruefaufruf &a)
{
    return pruefung::PruefeSpannbaum(true, a.Pruefgut, a.Programm, a.Gewicht);
}

using pruefung::Suchart;
using A = Befehlsart;
using F = Familie;
using V = Blattvordruck;
// Shared by the three search rows as the reply to an answer that claims there is no result. Their
// field for the refusal text is empty, because a search without edges leaves the box empty.
constexpr std::string_view Baumkanten = "Die Suche findet Baumkanten.";
constexpr std::string_view Spannbaumkanten = "Der minimale Spannbaum hat Kanten.";
using E = Ergebnisart;

// clang-format off
constexpr std::array befehle{
    //     Art                      CliName              Menue               Titel                            Objektname                   Ergebnis   Leeren MitStart Operation             Lesung
    //     Aufgabe auf dem Arbeitsblatt, Familie, Prüfregel, Text für kein Ergebnis, warum es doch eins gibt, Vordruck, notiert, Beispiel einer Antwort
    Befehl{A::ExistenzEulerkreis,   "existenz",          "MI_Eulerkreis",    "Prüfe Existenz",                "MI_ExistenzEulerkreis",     E::Text,   false, false,   existenzEulerkreis,   nullptr,
        "Prüfe, ob der Graph einen Eulerkreis hat, und begründe die Antwort.", F::Eulertest, nullptr, {}, {}, V::Keiner, {}, "Ja oder Nein"},
    Befehl{A::FindeEulerkreis,      "eulerkreis",        "MI_Eulerkreis",    "Finde Eulerkreis",              "MI_FindeEulerkreis",        E::Text,   false, false,   findeEulerkreis,      &EulerLesung,
        "Gib einen Eulerkreis des Graphen an.", F::Eulerkreis, eulerkreisRegel, KeinEulerkreis, "Es gibt einen Eulerkreis.", V::Keiner, {}, "etwa AB-BC-CA-"},
    Befehl{A::Adjazenzmatrix,       "matrix",            "MI_Darstellung",   "Adjazenzmatrix",                "MI_Adjazenzmatrix",         E::Gitter, false, false,   adjazenzmatrix,       nullptr,
        "Stelle die Adjazenzmatrix des Graphen auf.", F::Ansicht, nullptr, {}, {}, V::Matrix, {}, {}},
    Befehl{A::Adjazenzliste,        "liste",             "MI_Darstellung",   "Adjazenzliste",                 "MI_Adjanzenzliste",         E::Gitter, true,  false,   adjazenzliste,        nullptr,
        "Stelle die Adjazenzlisten des Graphen auf.", F::Ansicht, nullptr, {}, {}, V::Keiner, {}, {}},
    Befehl{A::Tiefensuche,          "tiefensuche",       "MI_Traversierung", "Tiefensuche",                   "MI_Tiefensuche",            E::Text,   false, false,   tiefensuche,          &TiefensucheLesung,
        "Gib eine Tiefensuche ab {start} an.", F::Traversierung, suchRegel<Suchart::Rekursiv>, {}, Baumkanten, V::Zustaende, "Pfad", "etwa AB, BC, CE"},
    Befehl{A::TiefensucheMitStack,  "tiefensuche-stack", "MI_Traversierung", "Tiefensuche mit Stack",         "MI_Tiefensuche_mit_Stack",  E::Text,   false, false,   tiefensucheMitStack,  &StapelLesung,
        "Gib eine Tiefensuche mit Stack ab {start} an und notiere den Stack nach jedem Schritt.", F::Traversierung, suchRegel<Suchart::Stapel>, {}, Baumkanten, V::Zustaende, "Stapel (oben zuerst)", "etwa AB, BC, CE"},
    Befehl{A::BreitensucheMitQueue, "breitensuche",      "MI_Traversierung", "Breitensuche mit Queue",        "MI_Breitensuche_mit_Queue", E::Text,   false, false,   breitensucheMitQueue, &SchlangeLesung,
        "Gib eine Breitensuche mit Queue ab {start} an und notiere die Queue nach jedem Schritt.", F::Traversierung, suchRegel<Suchart::Schlange>, {}, Baumkanten, V::Zustaende, "Schlange (vorne zuerst)", "etwa AB, AC, BD"},
    Befehl{A::Hamilton,             "hamilton",          "MI_Rundreise",     "Hamilton",                      "MI_Hamilton",               E::Text,   false, false,   hamilton,             &HamiltonLesung,
        "Suche einen Hamiltonkreis des Graphen ab {start}.", F::Kreissuche, hamiltonRegel, KeinHamiltonkreis, "Es gibt einen Hamiltonkreis.", V::Keiner, {}, "etwa AB-BC-CD-DA-"},
    Befehl{A::TSP,                  "tsp",               "MI_Rundreise",     "TSP",                           "MI_TSP",                    E::Text,   false, false,   tsp,                  &RundreiseLesung,
        "Bestimme die leichteste Rundreise durch alle Knoten ab {start}.", F::Kreissuche, rundreiseRegel, KeineRundreise, "Es gibt eine Rundreise.", V::Keiner, {}, "etwa AB-BC-CD-DA-"},
    Befehl{A::Dijkstra,             "dijkstra",          "MI_KurzeWege",     "Dijkstra",                      "MI_Dijkstra",               E::Text,   false, true,    dijkstra,             &DijkstraLesung,
        "Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab {start}.", F::Dijkstra, dijkstraRegel, {}, "Vom Start aus sind andere Knoten erreichbar.", V::Tabelle, {}, "etwa BA-CB- oder B=1, C=3"},
    Befehl{A::FindeEulerweg,        "eulerweg",          "MI_Weitere",       "Finde Eulerweg",                "MI_Eulerweg",               E::Text,   false, false,   findeEulerweg,        &EulerwegLesung,
        "Gib einen Eulerweg des Graphen an.", F::Eulerweg, eulerwegRegel, KeinEulerweg, "Es gibt einen Eulerweg.", V::Keiner, {}, "etwa AB-BC-CD-"},
    Befehl{A::Kruskal,              "kruskal",           "MI_Weitere",       "Minimaler Spannbaum (Kruskal)", "MI_Kruskal",                E::Text,   false, false,   kruskal,              &KruskalLesung,
        "Bestimme mit dem Algorithmus von Kruskal einen minimalen Spannbaum des Graphen.", F::Spannbaum, kruskalRegel, {}, Spannbaumkanten, V::Keiner, {}, "etwa AB, BC, CE, Gewicht: 8"},
    Befehl{A::Prim,                 "prim",              "MI_Weitere",       "Minimaler Spannbaum (Prim)",    "MI_Prim",                   E::Text,   false, false,   prim,                 &PrimLesung,
        "Bestimme mit dem Algorithmus von Prim einen minimalen Spannbaum des Graphen ab {start}.", F::Spannbaum, primRegel, {}, Spannbaumkanten, V::Keiner, {}, "etwa AB, BC, CE, Gewicht: 8"},
};

// The object names are the keys that the rows above repeat in their Menue column. A row whose menu
// is not listed here would belong to no menu, so both places change together.
constexpr std::array menues{
    Menue{"MI_Eulerkreis",    "Eulerkreis"},
    Menue{"MI_Darstellung",   "Darstellung als..."},
    Menue{"MI_Traversierung", "Traversierung"},
    Menue{"MI_Rundreise",     "Rundreiseproblem"},
    Menue{"MI_KurzeWege",     "Kürzeste Wege"},
    Menue{"MI_Weitere",       "Weitere Algorithmen"},
};
// clang-format on

} // namespace

std::span<const Befehl> Befehle()
{
    // Inside this namespace the plain name means the array, not the namespace. The array has
    // static storage, so the span and the addresses of its rows hold for the whole run.
    return befehle;
}

std::span<const Menue> Befehlsmenues()
{
    return menues;
}

const Befehl &BefehlVon(Befehlsart art)
{
    // Searches by kind instead of indexing with the enum's value, so rows may be reordered freely.
    // The loop variable must remain a reference, as the row itself is handed out and a copy would
    // be gone on return.
    for (const Befehl &befehl : befehle)
        if (befehl.Art == art)
            return befehl;
    // A new Befehlsart needs its row in the table. Where asserts are compiled out, a kind without
    // one gets the first row.
    assert(false && "a command kind without a row");
    return befehle.front();
}

const Befehl *BefehlMitName(std::string_view name)
{
    // Matches the whole name exactly; "tiefensuche" does not find "tiefensuche-stack". As in
    // BefehlVon the reference matters, because the address of the row is returned.
    for (const Befehl &befehl : befehle)
        if (befehl.CliName == name)
            return &befehl;
    // Null is the answer for an unknown name, so callers have to test it before use.
    return nullptr;
}

Befehlslauf FuehreAus(
    const Befehl &befehl, const TGraph &graph, const std::string &starttext, Aufzeichnung art)
{
    Befehlslauf lauf;
    // The run keeps a pointer to the row, not a copy, so befehl must outlive the run; rows of the
    // table do.
    lauf.Kommando = &befehl;
    // The start is settled before the operation runs. For a command that asks for none the text is
    // not even looked at, and Start keeps its default of 1.
    if (befehl.MitStart)
        lauf.Start = LiesStart(graph, starttext);
    if (art == Aufzeichnung::OhneAblauf) {
        // With a null observer nothing is recorded, so the run returns with result and text but
        // with Schritte, Angaben and Fund empty.
        befehl.Operation(graph, lauf.Start, nullptr, lauf);
        return lauf;
    }
    TAblaufAufzeichnung aufzeichnung;
    befehl.Operation(graph, lauf.Start, &aufzeichnung, lauf);
    // The steps must move into the run first, because the functions of the Lesung receive lauf and
    // find the trace there.
    lauf.Schritte = std::move(aufzeichnung.Schritte);
    // Null for the views and the Euler test. The latter still keeps its recorded steps, it just
    // has no marks.
    if (befehl.Lesung) {
        lauf.Angaben = befehl.Lesung->angaben(graph, lauf);
        // Has to follow the line above: the step numbers are found with the help of the Angaben
        // already stored in lauf.
        lauf.Fund = befehl.Lesung->funde(lauf);
    }
    return lauf;
}

std::vector<std::string> AblaufText(Befehlsart befehl, const TGraph &graph, const std::string &starttext)
{
    // Calls the overload that takes a graph and its steps. The run is a temporary that lives until
    // the full expression ends, long enough for the texts to be made from its steps.
    return AblaufText(graph, FuehreAus(BefehlVon(befehl), graph, starttext).Schritte);
}

} // namespace befehle
