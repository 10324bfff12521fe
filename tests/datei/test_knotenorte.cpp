// The places of the nodes after the last edge line of a graph file (datei/Knotenorte.h).

#include "datei/Knotenorte.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string Graph = "3\r\nA\r\nB\r\nC\r\n---------------------\r\n2\r\nAB,1\r\nBC,2\r\n";

class Knotenorte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "graphen-orte-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner = muster;
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::string Datei(const std::string &inhalt)
    {
        const std::string name = (ordner / "graph.txt").string();
        std::ofstream(name, std::ios::binary) << inhalt;
        return name;
    }
    fs::path ordner;
};

// What follows the last edge line: a block for every node gives their places; anything else gives
// none, and the graph reads as it does without it.
TEST_F(Knotenorte, Lesen)
{
    struct Fall
    {
        const char *Name;
        std::string Danach;
        ::Knotenorte Erwartet;
    };
    const ::Knotenorte orte { { 10, 20 }, { -5, 300 }, { 7, 0 } };
    const Fall faelle[] = {
        { "Block", "Knotenorte\r\nA 10 20\r\nB -5 300\r\nC 7 0\r\n", orte },
        { "nur LF, doppelte Blanks", "Knotenorte\nA  10 20\nB -5 300\nC 7  0", orte },
        { "nichts", "", {} },
        { "anderer Text", "Kommentar\r\nA 10 20\r\nB -5 300\r\nC 7 0\r\n", {} },
        { "ein Knoten fehlt", "Knotenorte\r\nA 10 20\r\nB -5 300\r\n", {} },
        { "falscher Name", "Knotenorte\r\nA 10 20\r\nX -5 300\r\nC 7 0\r\n", {} },
        { "keine Zahl", "Knotenorte\r\nA 10 20\r\nB -5 3x0\r\nC 7 0\r\n", {} },
        { "Hexadezimal", "Knotenorte\r\nA 10 20\r\nB $10 300\r\nC 7 0\r\n", {} },
        { "zu viele Teile", "Knotenorte\r\nA 10 20 30\r\nB -5 300\r\nC 7 0\r\n", {} },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TGraph graph;
        EXPECT_EQ(LadeMitOrten(graph, Datei(Graph + fall.Danach)), fall.Erwartet);
        EXPECT_EQ(graph.AlsText(), Graph);
    }
}

// The block written after the graph reads back as it was, rounded to whole pixels; without places
// the bytes are those of the graph alone. A name outside ASCII is written in Latin-1 like the graph.
TEST_F(Knotenorte, Rundreise)
{
    TGraph graph;
    graph.LadeAusText("2\r\nA\r\n\xC4\r\n-\r\n1\r\nA\xC4,3\r\n");
    EXPECT_EQ(AlsTextMitOrten(graph, {}), graph.AlsText());
    EXPECT_EQ(AlsTextMitOrten(graph, { { 1, 2 } }), graph.AlsText()); // not one for each node
    const std::string text = AlsTextMitOrten(graph, { { 10.4, 20.6 }, { -3.5, 0 } });
    EXPECT_EQ(text, graph.AlsText() + "Knotenorte\r\nA 10 21\r\n\xC4 -4 0\r\n");
    TGraph gelesen;
    EXPECT_EQ(LadeMitOrten(gelesen, Datei(text)), (::Knotenorte { { 10, 21 }, { -4, 0 } }));
    EXPECT_EQ(gelesen.AlsText(), graph.AlsText());
}

} // namespace
