#include "Pruefung.h"

#include "graph/U_Graph.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zeichnung;
using namespace pruefung;

namespace {

// The readings of the commands: a walk by the matrix, the Euler walk (each line once), and
// Dijkstra's (node, predecessor).
constexpr Lesart Weg {};
constexpr Lesart Euler { .Vorgaenger = false, .KanteEinmal = true };
constexpr Lesart Vorgaenger { .Vorgaenger = true, .KanteEinmal = false };

/// The first `anzahl` marks.
std::vector<Eintragsmarke> Erste(const std::vector<Eintragsmarke> &marken, int anzahl)
{
    return { marken.begin(), marken.begin() + anzahl };
}

/// The steps as "line:from>to" in order, names for the nodes ("6:B>C"); "-" for a step without arc,
/// and "?" for a node that no name matched.
std::string Text(const Bild &bild, const std::vector<Eintragsmarke> &schritte)
{
    auto name = [&](int nummer) {
        return nummer == 0 ? std::string("?")
                           : std::string(1, bild.Knoten[static_cast<std::size_t>(nummer - 1)].Name);
    };
    std::string text;
    for (const Eintragsmarke &s : schritte) {
        text += text.empty() ? "" : " ";
        text += s.Bogen < 0 ? std::string("-")
                            : std::to_string(bild.Boegen[static_cast<std::size_t>(s.Bogen)].Kante);
        text += ":" + name(s.Von) + ">" + name(s.Nach);
    }
    return text;
}

/// The steps as "from>to@i-j" with node numbers and the arc's nodes, for graphs with repeated names.
std::string Nummern(const Bild &bild, const std::vector<Eintragsmarke> &schritte)
{
    std::string text;
    for (const Eintragsmarke &s : schritte) {
        text += text.empty() ? "" : " ";
        text += std::to_string(s.Von) + ">" + std::to_string(s.Nach);
        if (s.Bogen >= 0) {
            const auto &b = bild.Boegen[static_cast<std::size_t>(s.Bogen)];
            text += "@" + std::to_string(b.I) + "-" + std::to_string(b.J);
        }
    }
    return text;
}

TKantenfolge Folge(std::initializer_list<std::string_view> eintraege)
{
    TKantenfolge weg;
    for (std::string_view e : eintraege)
        weg.Kanten[++weg.Anzahl] = TKante { e[0], e[1], 0 };
    return weg;
}

/// Step numbers run 1..k, and each step's direction agrees with its arc's ends.
void PruefeSchritte(const Bild &bild, const std::vector<Eintragsmarke> &schritte)
{
    for (std::size_t s = 0; s < schritte.size(); ++s) {
        EXPECT_EQ(schritte[s].Nummer, static_cast<int>(s) + 1);
        if (schritte[s].Bogen < 0)
            continue;
        const auto &b = bild.Boegen[static_cast<std::size_t>(schritte[s].Bogen)];
        if (schritte[s].ZuJ)
            EXPECT_TRUE(b.I == schritte[s].Von && b.J == schritte[s].Nach);
        else
            EXPECT_TRUE(b.J == schritte[s].Von && b.I == schritte[s].Nach);
    }
}

} // namespace

// For every command of the menu, the default graph's sequence marks the arcs of the edge lines
// taken, in order and in the direction of travel; both edges B-C mark the line whose weight the
// matrix holds (6), except in the Euler walk, which takes each line once; Dijkstra's entries
// (node, predecessor) are taken from the predecessor.
TEST(Markierung, BefehleDesStandardgraphen)
{
    struct Fall
    {
        Lesart Deutung;
        std::function<void(const TGraph &, TKantenfolge &)> Lauf;
        const char *Schritte;
    };
    const Fall faelle[] = {
        { Euler, [](const TGraph &g, TKantenfolge &w) { g.FindeEulerkreis(w); },
            "4:A>E 10:E>F 9:F>D 3:D>A 2:A>C 8:C>E 7:E>B 6:B>C 5:C>B 1:B>A" },
        { Weg, [](const TGraph &g, TKantenfolge &w) { g.Tiefensuche(w); }, "1:A>B 6:B>C 8:C>E 10:E>F 9:F>D" },
        { Weg, [](const TGraph &g, TKantenfolge &w) { g.TiefensucheMitStack(w); },
            "1:A>B 6:B>C 8:C>E 10:E>F 9:F>D" },
        { Weg, [](const TGraph &g, TKantenfolge &w) { g.BreitensucheMitQueue(w); },
            "1:A>B 2:A>C 3:A>D 4:A>E 9:D>F" },
        { Weg, [](const TGraph &g, TKantenfolge &w) { g.Hamiltonkreis(w); },
            "3:A>D 9:D>F 10:F>E 8:E>C 6:C>B 1:B>A" },
        { Weg, [](const TGraph &g, TKantenfolge &w) { g.Rundreise(w); },
            "1:A>B 6:B>C 8:C>E 10:E>F 9:F>D 3:D>A" },
        { Vorgaenger, [](const TGraph &g, TKantenfolge &w) { g.Dijkstra(1, w); },
            "1:A>B 2:A>C 3:A>D 4:A>E 9:D>F" },
    };
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Schritte);
        TKantenfolge weg;
        f.Lauf(graph, weg);
        const std::vector<Eintragsmarke> schritte = Markiere(bild, weg, f.Deutung);
        ASSERT_EQ(static_cast<int>(schritte.size()), weg.Anzahl);
        EXPECT_EQ(Text(bild, schritte), f.Schritte);
        PruefeSchritte(bild, schritte);
    }
}

// The reading of a sequence decides direction and line: Dijkstra's entry FD read as a walk would
// run from F; with the matrix rule an Euler walk over two parallel lines would mark one arc twice.
TEST(Markierung, LesartEntscheidet)
{
    const Bild bild = BaueBild(BaueGraph("ABDF", { "AB,1", "AB,2", "DF,9" }), 600, 600);
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "FD" }), Vorgaenger)), "3:D>F");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "FD" }), Weg)), "3:F>D");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB", "BA" }), Euler)), "2:A>B 1:B>A");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB", "BA" }), Weg)), "2:A>B 2:B>A");
    // More walks over a pair than it has lines: the last line again.
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB", "BA", "AB" }), Euler)), "2:A>B 1:B>A 2:A>B");
}

// What the algorithm tells about an entry (edge line, node numbers) takes precedence.
TEST(Markierung, AngabenDesAlgorithmus)
{
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    const TKantenfolge weg = Folge({ "AB", "BC", "CE" });
    EXPECT_EQ(Text(bild, Markiere(bild, weg, {}, { {}, { .Kante = 5 } })), "1:A>B 5:B>C 8:C>E");
    // Dijkstra's entry (node, predecessor) with its node numbers.
    const Bild doppelt = BaueBild(BaueGraph("AAB", { "AB,1" }), 600, 600);
    EXPECT_EQ(Nummern(doppelt,
                  Markiere(doppelt, Folge({ "BA" }), Vorgaenger, { { .VonKnoten = 3, .NachKnoten = 2 } })),
        "2>3@2-3");
    // A line that does not join the entry's names is no arc of the entry.
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB" }), {}, { { .Kante = 9 } })), "-:A>B");
}

// With repeated names a walk continues from where it stands and prefers nodes not yet reached:
// the depth-first search over nodes A, A, B marks 1-3 and then 3-2.
TEST(Markierung, DoppelteNamen)
{
    struct Fall
    {
        const char *Knoten;
        std::initializer_list<std::string_view> Kanten;
        std::function<void(const TGraph &, TKantenfolge &)> Lauf;
        Lesart Deutung;
        const char *Schritte;
    };
    const Fall faelle[] = {
        { "AAB", { "AB,1" }, [](const TGraph &g, TKantenfolge &w) { g.Tiefensuche(w); }, Weg,
            "1>3@1-3 3>2@2-3" },
        { "AAB", { "AB,1", "AA,2" }, [](const TGraph &g, TKantenfolge &w) { g.Rundreise(w); }, Weg,
            "1>2@1-2 2>3@2-3 3>1@1-3" },
        { "BAA", { "AB,1" }, [](const TGraph &g, TKantenfolge &w) { g.BreitensucheMitQueue(w); }, Weg,
            "1>2@1-2 1>3@1-3" },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Schritte);
        const TGraph graph = BaueGraph(f.Knoten, f.Kanten);
        const Bild bild = BaueBild(graph, 600, 600);
        TKantenfolge weg;
        f.Lauf(graph, weg);
        const std::vector<Eintragsmarke> schritte = Markiere(bild, weg, f.Deutung);
        EXPECT_EQ(Nummern(bild, schritte), f.Schritte);
        PruefeSchritte(bild, schritte);
    }
}

// Entries that no drawn arc joins still get their step: names of no node (an Euler walk over an
// unlisted name), two nodes without an edge; the Hamilton circuit of one node marks its loop.
TEST(Markierung, SchritteOhneBogen)
{
    const TGraph graph = BaueGraph("ABC", { "AB,1", "BX,2", "XA,3" });
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge euler;
    graph.FindeEulerkreis(euler);
    EXPECT_EQ(Text(bild, Markiere(bild, euler, Euler)), "-:A>? -:?>B 1:B>A");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AC", "CB" }), {})), "-:A>C -:C>B");

    const Bild schleifenbild = BaueBild(BaueGraph("A", { "AA,5" }), 600, 600);
    TKantenfolge hamilton;
    BaueGraph("A", { "AA,5" }).Hamiltonkreis(hamilton);
    const std::vector<Eintragsmarke> schleife = Markiere(schleifenbild, hamilton, Weg);
    ASSERT_EQ(schleife.size(), 1u);
    EXPECT_EQ(schleife[0].Bogen, 0);
    EXPECT_TRUE(schleife[0].ZuJ);
    EXPECT_EQ(schleife[0].Von, 1);
    EXPECT_EQ(schleife[0].Nach, 1);
    EXPECT_TRUE(Markiere(bild, Folge({}), {}).empty());
}

// Each arc shows the numbers of the marks set, the arrow of each direction taken, and whether it
// carries the last mark; a node is marked once a mark touches it.
TEST(Markierung, Markenanzeige)
{
    const TGraph graph = BaueGraph("AB", { "AB,1" });
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge weg;
    graph.Rundreise(weg); // AB BA: the one arc, both ways
    const std::vector<Eintragsmarke> marken = Markiere(bild, weg, Weg);
    Markenanzeige anzeige;
    EXPECT_EQ(anzeige.Anzahl(), 0);

    struct Stand
    {
        int Anzahl;
        const char *Text;
        bool ZuJ, ZuI, Aktuell;
    };
    const Stand staende[] = {
        { 2, "1,2", true, true, true },
        { 1, "1", true, false, true },
        { 0, "", false, false, false },
    };
    for (const Stand &stand : staende) {
        SCOPED_TRACE(stand.Anzahl);
        anzeige.Setze(bild, Erste(marken, stand.Anzahl));
        EXPECT_EQ(anzeige.Anzahl(), stand.Anzahl);
        const Bogenmarke marke = anzeige.MarkeVon(0);
        EXPECT_EQ(marke.Markiert, stand.Anzahl > 0);
        EXPECT_EQ(marke.Text, stand.Text);
        EXPECT_EQ(marke.PfeilZuJ, stand.ZuJ);
        EXPECT_EQ(marke.PfeilZuI, stand.ZuI);
        EXPECT_EQ(marke.Aktuell, stand.Aktuell);
        EXPECT_EQ(anzeige.KnotenMarkiert(1), stand.Anzahl > 0);
    }
}

// Marks shown in another order than the sequence's (a trace that finds a walk's entries out of
// order): a walk's badges give each entry's place in the walk, a search's count the marks shown;
// a spanning tree's marks have no arrowheads.
TEST(Markierung, LesartDerAbzeichen)
{
    const TGraph graph = BaueGraph("ABCD", { "AB,1", "BC,2", "CD,3" });
    const Bild bild = BaueBild(graph, 600, 600);
    const TKantenfolge weg = Folge({ "AB", "BC", "CD" });
    struct Fall
    {
        const char *Name;
        Lesart Deutung;
        const char *Abzeichen; // the badges of the arcs of lines 1, 2, 3
        bool Pfeile;
    };
    const Fall faelle[] = {
        { "Suche", Weg, "2 3 1", true },
        { "Weg", Lesart { .Folge = true }, "1 2 3", true },
        { "Eulerweg", Lesart { .KanteEinmal = true, .Folge = true }, "1 2 3", true },
        { "Spannbaum", Lesart { .Ungerichtet = true }, "2 3 1", false },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        std::vector<Eintragsmarke> marken = Markiere(bild, weg, fall.Deutung);
        ASSERT_EQ(marken.size(), 3u);
        // Shown in the order CD, AB, BC.
        Markenanzeige anzeige;
        anzeige.Setze(bild, { marken[2], marken[0], marken[1] });
        std::string abzeichen;
        for (int b = 0; b < 3; ++b) {
            const Bogenmarke marke = anzeige.MarkeVon(b);
            abzeichen += (b ? " " : "") + marke.Text;
            EXPECT_EQ(marke.PfeilZuJ || marke.PfeilZuI, fall.Pfeile);
        }
        EXPECT_EQ(abzeichen, fall.Abzeichen);
        EXPECT_TRUE(anzeige.MarkeVon(2).Aktuell == false && anzeige.MarkeVon(1).Aktuell);
    }
}

// On the default graph's depth-first search, one more mark marks one more arc, only the last one
// current; nodes are marked once a mark touches them.
TEST(Markierung, MarkenStandardgraph)
{
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge weg;
    graph.Tiefensuche(weg);
    const std::vector<Eintragsmarke> marken = Markiere(bild, weg, Weg);
    Markenanzeige anzeige;
    const char *erwartet[]
        = { "", "1:1", "1:1 6:2", "1:1 6:2 8:3", "1:1 6:2 8:3 10:4", "1:1 6:2 8:3 9:5 10:4" };
    for (int sichtbar = 0; sichtbar <= 5; ++sichtbar) {
        SCOPED_TRACE(sichtbar);
        anzeige.Setze(bild, Erste(marken, sichtbar));
        std::string text;
        int aktuelle = 0;
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
            const Bogenmarke marke = anzeige.MarkeVon(static_cast<int>(b));
            EXPECT_EQ(marke.Markiert, !marke.Text.empty());
            if (marke.Markiert)
                text += (text.empty() ? "" : " ") + std::to_string(bild.Boegen[b].Kante) + ":" + marke.Text;
            aktuelle += marke.Aktuell;
        }
        EXPECT_EQ(text, erwartet[sichtbar]);
        EXPECT_EQ(aktuelle, sichtbar > 0 ? 1 : 0);
        EXPECT_EQ(anzeige.KnotenMarkiert(4), sichtbar == 5); // D is reached last
    }
}

// A step box holds three characters: when the numbers of an arc do not fit, it shows the last.
TEST(Markierung, LangeSchritttexte)
{
    const Bild bild = BaueBild(BaueGraph("AB", { "AB,1" }), 600, 600);
    std::vector<Eintragsmarke> marken(10, Eintragsmarke { 0, 0, 1, 2, true });
    for (int s = 0; s < 10; ++s)
        marken[static_cast<std::size_t>(s)].Nummer = s + 1;
    Markenanzeige anzeige;
    anzeige.Setze(bild, marken);
    EXPECT_EQ(anzeige.MarkeVon(0).Text, "10");
    anzeige.Setze(bild, Erste(marken, 9));
    EXPECT_EQ(anzeige.MarkeVon(0).Text, "9");
    EXPECT_FALSE(anzeige.MarkeVon(1).Markiert);
    EXPECT_FALSE(anzeige.MarkeVon(-1).Markiert);
}

// Marks stay for a new drawing of the same graph (a node moved) and go with a changed graph.
TEST(Markierung, GeaenderterGraphLoeschtMarken)
{
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge weg;
    graph.Hamiltonkreis(weg);
    Markenanzeige anzeige;
    anzeige.Setze(bild, Erste(Markiere(bild, weg, Weg), 5));
    anzeige.Passe(BaueBild(graph, 600, 600, { { { 'C', 1 }, { 10, 10 } } }));
    EXPECT_EQ(anzeige.Anzahl(), 5);
    anzeige.Passe(BaueBild(BaueGraph("ABCDEF", { "AB,1" }), 600, 600));
    EXPECT_EQ(anzeige.Anzahl(), 0);
    EXPECT_FALSE(anzeige.MarkeVon(0).Markiert);
    anzeige.Setze(bild, Markiere(bild, weg, Weg));
    anzeige.Loesche();
    EXPECT_EQ(anzeige.Anzahl(), 0);
    EXPECT_FALSE(anzeige.KnotenMarkiert(1));
}
