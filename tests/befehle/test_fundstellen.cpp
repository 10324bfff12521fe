// What a command hands to the drawing window: which step of its trace finds which entry of its
// edge sequence, the entries shown at a step, the node a step is at, and the trace being the one
// the command layer prints.

#include "befehle/Ablauf.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Fundstellen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using befehle::Befehlsart;
using befehle::Befehlslauf;
using befehle::BefehlVon;
using befehle::Editierpuffer;
using befehle::FuehreAus;

namespace {

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };
// The Euler walk is stuck at A, then at C, and is rotated twice: BA-AC-CB-BE-ED-DB-.
const Editierpuffer drehungPuffer { { "A", "B", "C", "D", "E" },
    { "BD,1", "DE,2", "EB,3", "AB,4", "BC,5", "CA,6" } };
// The tour of weight 20 comes first, the result of weight 12 second.
const Editierpuffer rundreisePuffer { { "A", "B", "C", "D" },
    { "AB,5", "BC,5", "CD,5", "DA,5", "AC,1", "BD,1" } };
// Dijkstra settles C before B, while its sequence lists B first.
const Editierpuffer umwegPuffer { { "A", "B", "C" }, { "AB,5", "AC,1" } };

struct FundFall
{
    const char *Name;
    Editierpuffer Puffer;
    Befehlsart Kommando;
    std::vector<int> Fund; ///< per entry, the step that finds it
    int Schritt; ///< a step in between ...
    std::vector<int> Gefunden; ///< ... and the entries shown there, in the order found
};

const FundFall fundFaelle[] = {
    // One tree edge per step 2..6; the pops find nothing.
    { "Stapel", standardPuffer, Befehlsart::TiefensucheMitStack, { 2, 3, 4, 5, 6 }, 4, { 1, 2, 3 } },
    { "Rekursion", standardPuffer, Befehlsart::Tiefensuche, { 2, 3, 4, 5, 6 }, 8, { 1, 2, 3, 4, 5 } },
    { "Schlange", standardPuffer, Befehlsart::BreitensucheMitQueue, { 2, 3, 4, 5, 9 }, 8, { 1, 2, 3, 4 } },
    { "Eulerkreis", standardPuffer, Befehlsart::FindeEulerkreis, { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, 1, {} },
    // By edge line: the rotations put the entry of the third step first.
    { "EulerkreisGedreht", drehungPuffer, Befehlsart::FindeEulerkreis, { 4, 2, 3, 7, 8, 9 }, 6, { 2, 3, 1 } },
    // The circuit comes at step 21, after three dead ends.
    { "Hamilton", standardPuffer, Befehlsart::Hamilton, { 21, 21, 21, 21, 21, 21 }, 20, {} },
    // The first tour found (step 5) is beaten: the result's entries come with the second (step 10).
    { "RundreiseVerbessert", rundreisePuffer, Befehlsart::TSP, { 10, 10, 10, 10 }, 5, {} },
    { "Dijkstra", standardPuffer, Befehlsart::Dijkstra, { 2, 3, 4, 5, 6 }, 3, { 1, 2 } },
    { "DijkstraUmweg", umwegPuffer, Befehlsart::Dijkstra, { 3, 2 }, 2, { 2 } },
    { "Existenz", standardPuffer, Befehlsart::ExistenzEulerkreis, {}, 8, {} },
    // One subtour: the entries in the order walked.
    { "Eulerweg", standardPuffer, Befehlsart::FindeEulerweg, { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, 4,
        { 1, 2, 3 } },
    // AD is walked first (step 2), the triangle merged in front of it later (steps 5 to 7).
    { "EulerwegEingefuegt", { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "AD,1", "BC,1" } },
        Befehlsart::FindeEulerweg, { 5, 6, 7, 2 }, 5, { 4, 1 } },
    // The skipped edges (steps 6 to 8) find nothing.
    { "Kruskal", standardPuffer, Befehlsart::Kruskal, { 2, 3, 4, 5, 9 }, 7, { 1, 2, 3, 4 } },
    { "Prim", standardPuffer, Befehlsart::Prim, { 2, 3, 4, 5, 6 }, 3, { 1, 2 } },
};

} // namespace

// Each entry of the sequence is found by the step of the trace that reports it, and a step shows
// the entries found up to it in the order found; at the last step every entry.
TEST(Fundstellen, SchrittFindetEintrag)
{
    for (const FundFall &fall : fundFaelle) {
        SCOPED_TRACE(fall.Name);
        const auto graph = befehle::GraphAusMemos(fall.Puffer);
        const Befehlslauf folge = FuehreAus(BefehlVon(fall.Kommando), *graph);
        EXPECT_EQ(folge.Kommando, &BefehlVon(fall.Kommando));
        EXPECT_EQ(folge.Fund, fall.Fund);
        EXPECT_EQ(befehle::GefundeneEintraege(folge, fall.Schritt), fall.Gefunden);
        EXPECT_TRUE(befehle::GefundeneEintraege(folge, 0).empty());
        EXPECT_EQ(static_cast<int>(
                      befehle::GefundeneEintraege(folge, static_cast<int>(folge.Schritte.size())).size()),
            folge.Weg.Anzahl);
    }
}

// The trace handed to the drawing is the one the command layer prints, for every command, also
// for Dijkstra from another start; the views have none.
TEST(Fundstellen, DerselbeAblauf)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    for (const befehle::Befehl &befehl : befehle::Befehle()) {
        SCOPED_TRACE(befehl.CliName);
        const Befehlslauf folge = FuehreAus(befehl, *graph);
        EXPECT_EQ(befehle::AblaufText(*graph, folge.Schritte), befehle::AblaufText(befehl.Art, *graph));
        EXPECT_EQ(folge.Schritte.empty(), befehl.Ergebnis == befehle::Ergebnisart::Gitter);
        EXPECT_EQ(befehl.Lesung != nullptr, folge.Weg.Anzahl > 0);
        EXPECT_EQ(folge.Fund.size(), static_cast<std::size_t>(folge.Weg.Anzahl));
    }
    EXPECT_EQ(befehle::AblaufText(*graph, FuehreAus(BefehlVon(Befehlsart::Dijkstra), *graph, "4").Schritte),
        befehle::AblaufText(Befehlsart::Dijkstra, *graph, "4"));
}

// The node a step is at: the traversals' node, the Euler walk's current node, the node whose
// degree is told, the node Dijkstra settles, the end of the circuit search's path; none for the
// circuits found and the last steps that only sum up.
TEST(Fundstellen, AktuellerKnoten)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    const struct
    {
        Befehlsart Kommando;
        std::vector<std::int32_t> Knoten; // per step
    } faelle[] = {
        { Befehlsart::TiefensucheMitStack, { 1, 2, 3, 5, 6, 4, 4, 6, 5, 3, 2, 1 } },
        { Befehlsart::Tiefensuche, { 1, 2, 3, 5, 6, 4, 6, 5, 3, 2, 1 } },
        { Befehlsart::FindeEulerkreis, { 1, 5, 6, 4, 1, 3, 5, 2, 3, 2, 1 } },
        { Befehlsart::ExistenzEulerkreis, { 1, 2, 3, 4, 5, 6, 0, 0 } },
        { Befehlsart::Hamilton, { 1, 5, 6, 4, 6, 5, 3, 2, 3, 5, 2, 3, 2, 5, 1, 4, 6, 5, 3, 2, 0, 0 } },
        { Befehlsart::Dijkstra, { 1, 2, 3, 4, 5, 6 } },
        { Befehlsart::FindeEulerweg, { 1, 5, 6, 4, 1, 3, 5, 2, 3, 2, 1, 1 } },
        { Befehlsart::Kruskal, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { Befehlsart::Prim, { 1, 2, 3, 4, 5, 6, 0 } },
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(BefehlVon(fall.Kommando).CliName);
        std::vector<std::int32_t> knoten;
        for (const TAblaufSchritt &schritt : FuehreAus(BefehlVon(fall.Kommando), *graph).Schritte)
            knoten.push_back(befehle::AktuellerKnoten(schritt));
        EXPECT_EQ(knoten, fall.Knoten);
    }
}

// A circuit search's step stands on a path, which the drawing marks instead of the entries found:
// the start alone, the path after an extension or a step back, a whole circuit; the last step and
// the steps of other commands stand on none.
TEST(Fundstellen, Suchpfad)
{
    const auto graph = befehle::GraphAusMemos(standardPuffer);
    const Befehlslauf hamilton = FuehreAus(BefehlVon(Befehlsart::Hamilton), *graph);
    const auto pfad = [&](int schritt) -> std::string {
        const auto gefunden
            = befehle::SuchpfadVon(*graph, hamilton.Schritte[static_cast<std::size_t>(schritt - 1)]);
        if (!gefunden)
            return "keiner";
        std::string text;
        for (int k = 1; k <= gefunden->Weg.Anzahl; ++k) {
            const TKante &e = gefunden->Weg.Kanten[k];
            const zeichnung::Angabe &a = gefunden->Angaben[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(graph->Knoten[a.VonKnoten], e.Von);
            EXPECT_EQ(graph->Knoten[a.NachKnoten], e.Nach);
            text += (k > 1 ? " " : "") + std::string { e.Von, e.Nach };
        }
        EXPECT_EQ(gefunden->Angaben.size(), static_cast<std::size_t>(gefunden->Weg.Anzahl));
        return text;
    };
    EXPECT_EQ(pfad(1), "");
    EXPECT_EQ(pfad(4), "AE EF FD");
    EXPECT_EQ(pfad(5), "AE EF"); // Sackgasse bei D: zurück zu F
    EXPECT_EQ(pfad(21), "AD DF FE EC CB BA");
    EXPECT_EQ(pfad(22), "keiner");
    for (const TAblaufSchritt &schritt : FuehreAus(BefehlVon(Befehlsart::Kruskal), *graph).Schritte)
        EXPECT_FALSE(befehle::SuchpfadVon(*graph, schritt).has_value());
}
