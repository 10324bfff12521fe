// The texts of a worksheet per command: the task with its start node, the edge list, and what
// the answer key adds to the box's result.

#include "Meldung.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using befehle::Befehlsart;

std::unique_ptr<TGraph> Standardgraph()
{
    return befehle::GraphAusMemos({ { "A", "B", "C", "D", "E", "F" },
        { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } });
}

struct Fall
{
    Befehlsart Art;
    std::string Start;
    std::string Aufgabe;
    std::string Gesamtgewicht;
};

class Arbeitsblatt : public testing::TestWithParam<Fall>
{
};

// The task names the start node; a circuit found has its total weight; the result is the box's.
TEST_P(Arbeitsblatt, AufgabeUndLoesung)
{
    const Fall &fall = GetParam();
    const auto graph = Standardgraph();
    const befehle::Befehl &befehl = befehle::BefehlVon(fall.Art);
    const befehle::Arbeitsblatt blatt = befehle::ArbeitsblattVon(befehl, *graph, fall.Start);
    EXPECT_EQ(blatt.Aufgabe, fall.Aufgabe);
    EXPECT_EQ(blatt.Kanten, befehle::GraphInMemos(*graph).Kanten);
    EXPECT_EQ(blatt.Gesamtgewicht, fall.Gesamtgewicht);
    const befehle::Befehlslauf lauf = befehle::FuehreAus(befehl, *graph, fall.Start);
    EXPECT_EQ(blatt.Ergebnis, befehl.Ergebnis == befehle::Ergebnisart::Text ? lauf.Text : "");
    EXPECT_EQ(blatt.Ausgabegitter.has_value(), befehl.Ergebnis == befehle::Ergebnisart::Gitter);
    const bool traversierung = fall.Art == Befehlsart::Tiefensuche
        || fall.Art == Befehlsart::TiefensucheMitStack || fall.Art == Befehlsart::BreitensucheMitQueue;
    EXPECT_EQ(blatt.Zustaende.size(), traversierung ? lauf.Schritte.size() : 0u);
    EXPECT_EQ(blatt.Tabelle.empty(), fall.Art != Befehlsart::Dijkstra);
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
        Fall { Befehlsart::Adjazenzmatrix, "1", "Stelle die Adjazenzmatrix des Graphen auf.", "" },
        Fall { Befehlsart::FindeEulerweg, "1", "Gib einen Eulerweg des Graphen an.", "Gesamtgewicht: 55" },
        // The result of a spanning tree states its weight itself ("Gewicht: 19").
        Fall { Befehlsart::Kruskal, "1",
            "Bestimme mit dem Algorithmus von Kruskal einen minimalen Spannbaum des Graphen.", "" },
        Fall { Befehlsart::Prim, "1",
            "Bestimme mit dem Algorithmus von Prim einen minimalen Spannbaum des Graphen ab A.", "" }));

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
    EXPECT_EQ(blatt.Tabelle, erwartet);
}

// An Euler circuit walks every edge line once: its weight is the sum of all of them.
TEST(ArbeitsblattEuler, GesamtgewichtAllerKanten)
{
    const auto graph = befehle::GraphAusMemos({ { "A", "B", "C" }, { "AB,1", "BC,2", "CA,4" } });
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::FindeEulerkreis), *graph).Gesamtgewicht,
        "Gesamtgewicht: 7");
}

// A spanning forest of a graph in pieces states its weight once, in the result; an open Euler
// path weighs all its lines.
TEST(ArbeitsblattWeitere, GesamtgewichtInTeilenUndOffen)
{
    const auto teile = befehle::GraphAusMemos({ { "A", "B", "C", "D" }, { "AB,2", "CD,5" } });
    for (const auto &[art, gewicht] :
        { std::pair { Befehlsart::Kruskal, "Gewicht: 7" }, std::pair { Befehlsart::Prim, "Gewicht: 2" } }) {
        const befehle::Arbeitsblatt blatt = befehle::ArbeitsblattVon(befehle::BefehlVon(art), *teile);
        EXPECT_EQ(blatt.Gesamtgewicht, "");
        EXPECT_NE(blatt.Ergebnis.find(gewicht), std::string::npos) << blatt.Ergebnis;
    }
    const auto pfad = befehle::GraphAusMemos({ { "A", "B", "C" }, { "AB,1", "BC,2" } });
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::FindeEulerweg), *pfad).Gesamtgewicht,
        "Gesamtgewicht: 3");
}

// A start outside the node list is the error that Dijkstra's box would show.
TEST(ArbeitsblattDijkstra, FalscherStart)
{
    const auto graph = Standardgraph();
    EXPECT_EQ(
        meldungVon([&] { befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Dijkstra), *graph, "7"); }),
        "Der Startknoten muss eine Zahl von 1 bis 6 sein");
}

// The blank of page 1: Dijkstra's table with a row per node, the matrix with a row and a column
// per node, a search's container with a row per step; every cell to fill in is empty. Commands
// without one have none.
TEST(ArbeitsblattVordruck, LeereZellen)
{
    const auto graph = Standardgraph();
    struct Vordruckfall
    {
        Befehlsart Art;
        std::vector<std::string> Kopf;
        std::size_t Zeilen;
    };
    const befehle::Befehlslauf stapel
        = befehle::FuehreAus(befehle::BefehlVon(Befehlsart::TiefensucheMitStack), *graph, "1");
    const Vordruckfall faelle[] = {
        { Befehlsart::Dijkstra, { "Knoten", "Distanz", "Vorgänger", "Fertig" }, 7 },
        { Befehlsart::Adjazenzmatrix, { "", "A", "B", "C", "D", "E", "F" }, 7 },
        { Befehlsart::TiefensucheMitStack, { "Schritt", "Stapel (oben zuerst)", "Besucht" },
            stapel.Schritte.size() + 1 },
        { Befehlsart::BreitensucheMitQueue, { "Schritt", "Schlange (vorne zuerst)", "Besucht" }, 0 },
        { Befehlsart::Tiefensuche, { "Schritt", "Pfad", "Besucht" }, 0 },
        { Befehlsart::TSP, {}, 0 },
        { Befehlsart::Kruskal, {}, 0 },
    };
    for (const Vordruckfall &fall : faelle) {
        const befehle::Befehl &befehl = befehle::BefehlVon(fall.Art);
        SCOPED_TRACE(befehl.Titel);
        const befehle::Arbeitsblatt blatt = befehle::ArbeitsblattVon(befehl, *graph);
        if (fall.Kopf.empty()) {
            EXPECT_TRUE(blatt.Vordruck.empty());
            continue;
        }
        ASSERT_FALSE(blatt.Vordruck.empty());
        EXPECT_EQ(blatt.Vordruck.front(), fall.Kopf);
        if (fall.Zeilen > 0) {
            EXPECT_EQ(blatt.Vordruck.size(), fall.Zeilen);
        }
        for (std::size_t z = 1; z < blatt.Vordruck.size(); ++z) {
            EXPECT_EQ(blatt.Vordruck[z].size(), fall.Kopf.size());
            EXPECT_FALSE(blatt.Vordruck[z][0].empty());
            for (std::size_t s = 1; s < blatt.Vordruck[z].size(); ++s)
                EXPECT_EQ(blatt.Vordruck[z][s], "") << z << "," << s;
        }
    }
}

// The answer key says why a line drawn as covered counts for nothing, once per line; where the
// result runs along it (the Euler walk takes every line), it is no covered line.
TEST(ArbeitsblattLoesung, UeberdeckteZeilen)
{
    const auto graph = Standardgraph();
    const std::vector<std::string> bc5 { "BC,5 zählt nicht: BC,6 steht später in der Liste." };
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Kruskal), *graph).Ueberdeckt, bc5);
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Dijkstra), *graph).Ueberdeckt, bc5);
    EXPECT_TRUE(
        befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::FindeEulerkreis), *graph).Ueberdeckt.empty());
    const auto dreifach
        = befehle::GraphAusMemos({ { "A", "B", "C" }, { "AB,1", "BA,2", "BC,3", "AB,4", "CB,9" } });
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Adjazenzmatrix), *dreifach).Ueberdeckt,
        (std::vector<std::string> { "AB,1 zählt nicht: AB,4 steht später in der Liste.",
            "BA,2 zählt nicht: AB,4 steht später in der Liste.",
            "BC,3 zählt nicht: CB,9 steht später in der Liste." }));
}

// Dijkstra's distances stand beside the nodes on the answer key, "∞" for a node not reached.
TEST(ArbeitsblattLoesung, DistanzenBeiDenKnoten)
{
    const auto graph = befehle::GraphAusMemos({ { "A", "B", "C", "D" }, { "AB,2", "BC,3", "AC,9" } });
    EXPECT_EQ(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::Dijkstra), *graph, "2").Knotentexte,
        (std::vector<std::string> { "2", "0", "3", "∞" }));
    EXPECT_TRUE(befehle::ArbeitsblattVon(befehle::BefehlVon(Befehlsart::TSP), *graph).Knotentexte.empty());
}

// A class set: one sheet per seed from S on, each the sheet of the exercise graph of its seed with
// its seed line; a count out of range, seeds beyond the last one, a wish no graph fulfils and two
// seeds with the same graph are errors.
TEST(Klassensatz, BlaetterDerSeeds)
{
    TAufgabenwunsch wunsch;
    wunsch.Knoten = 5;
    SetzeStandardKanten(wunsch);
    const befehle::Befehl &prim = befehle::BefehlVon(Befehlsart::Prim);
    const std::vector<befehle::Arbeitsblatt> satz = befehle::Klassensatz(prim, wunsch, 41, 3);
    ASSERT_EQ(satz.size(), 3u);
    for (std::size_t i = 0; i < satz.size(); ++i) {
        const auto graph = befehle::GraphAusMemos(befehle::Aufgabenpuffer(wunsch, 41 + i));
        EXPECT_EQ(satz[i].Kanten, befehle::ArbeitsblattVon(prim, *graph).Kanten);
        EXPECT_EQ(satz[i].Ergebnis, befehle::ArbeitsblattVon(prim, *graph).Ergebnis);
        EXPECT_EQ(satz[i].Seedzeile, "Seed " + std::to_string(41 + i));
    }
    EXPECT_NE(satz[0].Kanten, satz[1].Kanten);
    EXPECT_EQ(befehle::Klassensatz(prim, wunsch, 41, 1).size(), 1u);

    TAufgabenwunsch eng;
    eng.Knoten = 2;
    eng.KantenVon = eng.KantenBis = 1;
    eng.GewichtVon = eng.GewichtBis = 1;
    TAufgabenwunsch unmoeglich = wunsch;
    unmoeglich.Art = TEigenschaft::Eulersch;
    unmoeglich.KantenVon = unmoeglich.KantenBis = 4;
    const std::pair<std::function<void()>, std::string> fehler[] = {
        { [&] { befehle::Klassensatz(prim, wunsch, 1, 0); }, "Ein Klassensatz hat 1 bis 40 Blätter" },
        { [&] { befehle::Klassensatz(prim, wunsch, 1, 41); }, "Ein Klassensatz hat 1 bis 40 Blätter" },
        { [&] { befehle::Klassensatz(prim, wunsch, 18446744073709551614u, 3); },
            "Die Seeds ab 18446744073709551614 reichen nicht für 3 Blätter" },
        { [&] { befehle::Klassensatz(prim, eng, 7, 2); },
            "Seed 8 ergibt denselben Graphen wie Seed 7: Die Wünsche lassen nicht 2 verschiedene Graphen "
            "zu" },
    };
    for (const auto &[aufruf, meldung] : fehler)
        EXPECT_EQ(meldungVon(aufruf), meldung);
    EXPECT_NE(meldungVon([&] { befehle::Klassensatz(prim, unmoeglich, 1, 2); }), "(kein Fehler)");
    EXPECT_EQ(meldungVon(
                  [&] { befehle::Klassensatz(befehle::BefehlVon(Befehlsart::Dijkstra), wunsch, 1, 2, "9"); }),
        "Der Startknoten muss eine Zahl von 1 bis 5 sein");
}

// The count of a class set as typed: 1 to 40 only.
TEST(Klassensatz, Varianten)
{
    EXPECT_EQ(befehle::LiesVarianten("1"), 1);
    EXPECT_EQ(befehle::LiesVarianten("40"), 40);
    for (const char *text : { "0", "41", "", "-3", "3x", "99999999999999999999" })
        EXPECT_EQ(meldungVon([&] { befehle::LiesVarianten(text); }),
            "Die Zahl der Blätter „" + std::string(text) + "“ ist keine Zahl von 1 bis 40")
            << text;
}

} // namespace
