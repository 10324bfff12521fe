#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Gitteransichten.h"
#include "graph/Fehler.h"

#include "Meldung.h"

#include <gtest/gtest.h>

#include <functional>

using namespace befehle;

namespace {

/// The box text of the command's row run on the graph.
std::string Text(Befehlsart befehl, const TGraph &graph, const std::string &starttext = "1")
{
    return FuehreAus(BefehlVon(befehl), graph, starttext).Text;
}

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

/// The grid as one text: rows separated by "\n", cells by "|".
std::string alsText(const Gitter &gitter)
{
    std::string text;
    for (int zeile = 0; zeile < gitter.Zeilen(); ++zeile) {
        for (int spalte = 0; spalte < Gitter::Spalten; ++spalte)
            text += (spalte > 0 ? "|" : "") + gitter.Zelle(spalte, zeile);
        text += "\n";
    }
    return text;
}

// The matrix view of the default graph: names as headers, blanks beyond the nodes, "---" for
// missing edges, empty cells beyond the nodes and an empty top-left cell.
TEST(Befehle, MatrixAnsichtDesStandardgraphen)
{
    EXPECT_EQ(alsText(MatrixAnsicht(*GraphAusMemos(standardPuffer))),
        "|A|B|C|D|E|F| | | | \n"
        "A|0|1|2|3|4|---||||\n"
        "B|1|0|6|---|7|---||||\n"
        "C|2|6|0|---|8|---||||\n"
        "D|3|---|---|0|---|9||||\n"
        "E|4|7|8|---|0|10||||\n"
        "F|---|---|---|9|10|0||||\n"
        " ||||||||||\n"
        " ||||||||||\n"
        " ||||||||||\n"
        " ||||||||||\n");
}

// Without nodes the matrix view shows blank headers and empty cells; Unendlich as a weight is "---".
TEST(Befehle, MatrixAnsichtOhneKnotenUndMitUnendlich)
{
    const Gitter leer = MatrixAnsicht(*GraphAusMemos({ {}, { "AB,1", "  ,5" } }));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(leer.Zelle(i, 0), " ");
        EXPECT_EQ(leer.Zelle(0, i), " ");
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(leer.Zelle(i, j), "");
    }
    EXPECT_EQ(leer.Zelle(0, 0), "");
    const Gitter g = MatrixAnsicht(*GraphAusMemos({ { "A", "B" }, { "AB,1073741823", "AA,-5" } }));
    EXPECT_EQ(g.Zelle(1, 2), "---");
    EXPECT_EQ(g.Zelle(1, 1), "-5");
}

// The list view of the default graph: one column per node, entries as name and weight.
TEST(Befehle, ListenAnsichtDesStandardgraphen)
{
    EXPECT_EQ(alsText(ListenAnsicht(*GraphAusMemos(standardPuffer))),
        "|A|B|C|D|E|F||||\n"
        "|B1|A1|A2|A3|A4|D9||||\n"
        "|C2|C5|B5|F9|B7|E10||||\n"
        "|D3|C6|B6||C8|||||\n"
        "|E4|E7|E8||F10|||||\n"
        "||||||||||\n"
        "||||||||||\n"
        "||||||||||\n"
        "||||||||||\n"
        "||||||||||\n"
        "||||||||||\n");
}

// A node with more entries than the grid's ten rows makes the grid grow so that every entry shows.
TEST(Befehle, ListenAnsichtWaechstMitParallelkanten)
{
    Editierpuffer puffer { { "A", "B" }, {} };
    for (int w = 1; w <= 15; ++w)
        puffer.Kanten.push_back("AB," + std::to_string(w));
    const Gitter g = ListenAnsicht(*GraphAusMemos(puffer));
    ASSERT_EQ(g.Zeilen(), 16);
    EXPECT_EQ(g.Zelle(1, 15), "B15");
    EXPECT_EQ(g.Zelle(2, 15), "A15");
    EXPECT_EQ(ListenAnsicht(*GraphAusMemos(standardPuffer)).Zeilen(), 11);
}

// Every command's text on the default graph.
TEST(Befehle, TexteDesStandardgraphen)
{
    const auto g = GraphAusMemos(standardPuffer);
    EXPECT_EQ(Text(Befehlsart::ExistenzEulerkreis, *g), "Ja, es gibt einen Eulerkreis!");
    EXPECT_EQ(Text(Befehlsart::FindeEulerkreis, *g), "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");
    EXPECT_EQ(Text(Befehlsart::Tiefensuche, *g), "AB, BC, CE, EF, FD, ");
    EXPECT_EQ(Text(Befehlsart::TiefensucheMitStack, *g), "AB, BC, CE, EF, FD, ");
    EXPECT_EQ(Text(Befehlsart::BreitensucheMitQueue, *g), "AB, AC, AD, AE, DF, ");
    EXPECT_EQ(Text(Befehlsart::Hamilton, *g), "AD-DF-FE-EC-CB-BA-");
    EXPECT_EQ(Text(Befehlsart::TSP, *g), "AB-BC-CE-EF-FD-DA-");
    EXPECT_EQ(Text(Befehlsart::Dijkstra, *g, "1"), "BA-CA-DA-EA-FD-");
    EXPECT_EQ(Text(Befehlsart::Dijkstra, *g, " 6"), "AD-BA-CA-DF-EF-");
    EXPECT_EQ(Text(Befehlsart::FindeEulerweg, *g), "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");
    EXPECT_EQ(Text(Befehlsart::Kruskal, *g), "AB, AC, AD, AE, DF, Gewicht: 19");
    EXPECT_EQ(Text(Befehlsart::Prim, *g), "AB, AC, AD, AE, DF, Gewicht: 19");
}

// The Euler path's texts: an open trail, and the reasons when there is none.
TEST(Befehle, EulerwegTexte)
{
    struct Fall
    {
        const char *Name;
        Editierpuffer Puffer;
        const char *Text;
    };
    const Fall faelle[] = {
        { "HausVomNikolaus",
            { { "A", "B", "C", "D", "E" },
                { "AB,1", "AC,1", "AD,1", "BC,1", "BD,1", "CD,1", "CE,1", "DE,1" } },
            "AD-DE-EC-CD-DB-BC-CA-AB-" },
        { "VierUngerade", { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "AD,1" } },
            "Nein, es gibt keinen Eulerweg! Grund: ungerader Grad bei A, B, C, D (mehr als zwei)." },
        { "Getrennt", { { "A", "B", "C", "D" }, { "AB,1", "CD,1", "DC,1" } },
            "Nein, es gibt keinen Eulerweg! Grund: nicht alle Kanten hängen zusammen." },
        { "Beides", { { "A", "B", "C", "D" }, { "AB,1", "CD,1" } },
            "Nein, es gibt keinen Eulerweg! Grund: ungerader Grad bei A, B, C, D (mehr als zwei); nicht alle "
            "Kanten hängen zusammen." },
        { "OhneKanten", { { "A", "B" }, {} }, "" },
        { "Latin1", { { "ä", "ö" }, { "äö,1" } }, "äö-" },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(Text(Befehlsart::FindeEulerweg, *GraphAusMemos(fall.Puffer)), fall.Text);
    }
}

// The spanning trees' texts: a sentence naming the pieces after a forest or a partial tree, the
// bare weight without edges, the empty text without nodes.
TEST(Befehle, SpannbaumTexte)
{
    struct Fall
    {
        const char *Name;
        Editierpuffer Puffer;
        const char *Kruskal;
        const char *Prim;
    };
    const Fall faelle[] = {
        { "ZweiTeile", { { "A", "B", "C", "D", "E" }, { "AB,1", "CD,3", "DE,1", "CE,1" } },
            "AB, CE, DE, Gewicht: 3. Der Graph zerfällt in 2 Teile: {A, B}, {C, D, E}; die Kanten bilden "
            "einen "
            "minimalen Spannwald.",
            "AB, Gewicht: 1. Der Graph zerfällt in 2 Teile: {A, B}, {C, D, E}; der Baum spannt nur den Teil "
            "von "
            "A auf." },
        { "ErsterKnotenAllein", { { "A", "B", "C" }, { "BC,2" } },
            "BC, Gewicht: 2. Der Graph zerfällt in 2 Teile: {A}, {B, C}; die Kanten bilden einen minimalen "
            "Spannwald.",
            "Gewicht: 0. Der Graph zerfällt in 2 Teile: {A}, {B, C}; der Baum spannt nur den Teil von A "
            "auf." },
        { "EinKnoten", { { "A" }, {} }, "Gewicht: 0", "Gewicht: 0" },
        { "OhneKnoten", { {}, { "AB,1" } }, "", "" },
        { "GrossesGewicht", { { "A", "B", "C" }, { "AB,1073741822", "BC,1073741822" } },
            "AB, BC, Gewicht: 2147483644", "AB, BC, Gewicht: 2147483644" },
        { "Latin1", { { "ä", "ö", "ü" }, { "äö,2" } },
            "äö, Gewicht: 2. Der Graph zerfällt in 2 Teile: {ä, ö}, {ü}; die Kanten bilden einen minimalen "
            "Spannwald.",
            "äö, Gewicht: 2. Der Graph zerfällt in 2 Teile: {ä, ö}, {ü}; der Baum spannt nur den Teil von ä "
            "auf." },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const auto graph = GraphAusMemos(fall.Puffer);
        EXPECT_EQ(Text(Befehlsart::Kruskal, *graph), fall.Kruskal);
        EXPECT_EQ(Text(Befehlsart::Prim, *graph), fall.Prim);
    }
}

// The fixed texts for "no result".
TEST(Befehle, TexteOhneErgebnis)
{
    const auto pfad = GraphAusMemos({ { "A", "B", "C" }, { "AB,1", "BC,1" } });
    EXPECT_EQ(Text(Befehlsart::Hamilton, *pfad), "Es gibt keinen Hamiltonkreis");
    EXPECT_EQ(Text(Befehlsart::TSP, *pfad), "Es gibt keine Rundreise");
    EXPECT_EQ(Text(Befehlsart::FindeEulerkreis, *pfad), "Nein, es gibt keinen Eulerkreis!");
    EXPECT_EQ(Text(Befehlsart::ExistenzEulerkreis, *pfad), "Nein, es gibt keinen Eulerkreis!");
    const auto ohneKanten = GraphAusMemos({ { "A", "B", "C" }, {} });
    EXPECT_EQ(Text(Befehlsart::FindeEulerkreis, *ohneKanten), "");
    EXPECT_EQ(Text(Befehlsart::Tiefensuche, *ohneKanten), "");
}

// Dijkstra's start text: a conversion error before any search, a range error naming the valid
// numbers, and an empty text for a graph without nodes whatever the number.
TEST(Befehle, DijkstraStarttext)
{
    const auto g = GraphAusMemos(standardPuffer);
    EXPECT_EQ(
        meldungVon([&] { Text(Befehlsart::Dijkstra, *g, "abc"); }), "'abc' is not a valid integer value");
    EXPECT_EQ(meldungVon([&] { Text(Befehlsart::Dijkstra, *g, ""); }), "'' is not a valid integer value");
    EXPECT_EQ(meldungVon([&] { Text(Befehlsart::Dijkstra, *g, "0"); }),
        "Der Startknoten muss eine Zahl von 1 bis 6 sein");
    EXPECT_EQ(meldungVon([&] { Text(Befehlsart::Dijkstra, *g, "7"); }),
        "Der Startknoten muss eine Zahl von 1 bis 6 sein");
    const auto leer = GraphAusMemos({ {}, { "AB,1" } });
    EXPECT_EQ(Text(Befehlsart::Dijkstra, *leer, "99"), "");
    EXPECT_EQ(
        meldungVon([&] { Text(Befehlsart::Dijkstra, *leer, "x"); }), "'x' is not a valid integer value");
}

} // namespace
