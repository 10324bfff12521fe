// The texts of a worksheet per command: the task with its start node, the edge list, and what
// the answer key adds to the box's result.

#include "Meldung.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"

#include <gtest/gtest.h>

namespace {

using befehle::Befehlsart;

std::unique_ptr<TGraph> Standardgraph()
{
    return befehle::GraphAusMemos({ { "A", "B", "C", "D", "E", "F" },
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } });
}

struct Fall
{
    Befehlsart art;
    std::string start;
    std::string aufgabe;
    std::string gesamtgewicht;
};

class Arbeitsblatt : public testing::TestWithParam<Fall>
{
};

// The task names the start node; a circuit found has its total weight; the result is the box's.
TEST_P(Arbeitsblatt, AufgabeUndLoesung)
{
    const Fall &fall = GetParam();
    const auto graph = Standardgraph();
    const befehle::Befehl &befehl = befehle::BefehlVon(fall.art);
    const befehle::Arbeitsblatt blatt = befehle::ArbeitsblattVon(befehl, *graph, fall.start);
    EXPECT_EQ(blatt.aufgabe, fall.aufgabe);
    EXPECT_EQ(blatt.kanten, befehle::GraphInMemos(*graph).Kanten);
    EXPECT_EQ(blatt.gesamtgewicht, fall.gesamtgewicht);
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, fall.start);
    EXPECT_EQ(blatt.ergebnis, befehl.ergebnis == befehle::Ergebnisart::Text ? lauf.text : "");
    EXPECT_EQ(blatt.gitter.has_value(), befehl.ergebnis == befehle::Ergebnisart::Gitter);
    const bool traversierung = fall.art == Befehlsart::Tiefensuche
        || fall.art == Befehlsart::TiefensucheMitStack || fall.art == Befehlsart::BreitensucheMitQueue;
    EXPECT_EQ(blatt.zustaende.size(), traversierung ? lauf.schritte.size() : 0u);
    EXPECT_EQ(blatt.tabelle.empty(), fall.art != Befehlsart::Dijkstra);
}

INSTANTIATE_TEST_SUITE_P(Befehle, Arbeitsblatt,
    testing::Values(Fall { Befehlsart::Dijkstra, "4",
                        "Bestimme mit dem Algorithmus von Dijkstra die kürzesten Wege ab D.", "" },
        Fall { Befehlsart::TiefensucheMitStack, "1",
            "Gib eine Tiefensuche mit Stack ab A an und notiere den Stack nach jedem Schritt.", "" },
        Fall { Befehlsart::Tiefensuche, "1", "Gib eine Tiefensuche ab A an.", "" },
        Fall { Befehlsart::TSP, "1", "Bestimme die leichteste Rundreise durch alle Knoten ab A.",
            "Gesamtgewicht: 37" },
        Fall {
            Befehlsart::Hamilton, "1", "Suche einen Hamiltonkreis des Graphen ab A.", "Gesamtgewicht: 37" },
        Fall {
            Befehlsart::FindeEulerkreis, "1", "Gib einen Eulerkreis des Graphen an.", "Gesamtgewicht: 55" },
        Fall { Befehlsart::Adjazenzmatrix, "1", "Stelle die Adjazenzmatrix des Graphen auf.", "" }));

// Dijkstra's final table: a header and one row per node with distance, predecessor and "ja".
TEST(ArbeitsblattDijkstra, TabelleNachDemLetztenDurchgang)
{
    const auto graph = Standardgraph();
    const befehle::Arbeitsblatt blatt
        = befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Dijkstra), *graph, "1");
    const std::vector<std::vector<std::string>> erwartet {
        { "Knoten", "Distanz", "Vorgänger", "Fertig" },
        { "A", "0", "–", "ja" },
        { "B", "1", "A", "ja" },
        { "C", "2", "A", "ja" },
        { "D", "3", "A", "ja" },
        { "E", "4", "A", "ja" },
        { "F", "12", "D", "ja" },
    };
    EXPECT_EQ(blatt.tabelle, erwartet);
}

// An Euler circuit walks every edge line once: its weight is the sum of all of them.
TEST(ArbeitsblattEuler, GesamtgewichtAllerKanten)
{
    const auto graph = befehle::GraphAusMemos({ { "A", "B", "C" }, { "AB,1", "BC,2", "CA,4" } });
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::FindeEulerkreis), *graph).gesamtgewicht,
        "Gesamtgewicht: 7");
}

// A start outside the node list is the error that Dijkstra's box would show.
TEST(ArbeitsblattDijkstra, FalscherStart)
{
    const auto graph = Standardgraph();
    EXPECT_EQ(
        meldungVon([&] { befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Dijkstra), *graph, "7"); }),
        "Der Startknoten muss eine Zahl von 1 bis 6 sein");
}

} // namespace
