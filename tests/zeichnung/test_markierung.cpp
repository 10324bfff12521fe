#include "Pruefung.h"

#include "graph/U_Graph.h"
#include "zeichnung/Zeichnung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zeichnung;
using namespace pruefung;

namespace {

/// The steps as "line:from>to" in order, names for the nodes ("6:B>C"); "-" for a step without arc,
/// and "?" for a node that no name matched.
std::string Text(const Bild &bild, const std::vector<Schritt> &schritte)
{
    auto name = [&](int nummer) {
        return nummer == 0 ? std::string("?")
                           : std::string(1, bild.knoten[static_cast<std::size_t>(nummer - 1)].name);
    };
    std::string text;
    for (const Schritt &s : schritte) {
        text += text.empty() ? "" : " ";
        text += s.bogen < 0 ? std::string("-")
                            : std::to_string(bild.boegen[static_cast<std::size_t>(s.bogen)].kante);
        text += ":" + name(s.von) + ">" + name(s.nach);
    }
    return text;
}

/// The steps as "from>to@i-j" with node numbers and the arc's nodes, for graphs with repeated names.
std::string Nummern(const Bild &bild, const std::vector<Schritt> &schritte)
{
    std::string text;
    for (const Schritt &s : schritte) {
        text += text.empty() ? "" : " ";
        text += std::to_string(s.von) + ">" + std::to_string(s.nach);
        if (s.bogen >= 0) {
            const auto &b = bild.boegen[static_cast<std::size_t>(s.bogen)];
            text += "@" + std::to_string(b.i) + "-" + std::to_string(b.j);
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
void PruefeSchritte(const Bild &bild, const std::vector<Schritt> &schritte)
{
    for (std::size_t s = 0; s < schritte.size(); ++s) {
        EXPECT_EQ(schritte[s].nummer, static_cast<int>(s) + 1);
        if (schritte[s].bogen < 0)
            continue;
        const auto &b = bild.boegen[static_cast<std::size_t>(schritte[s].bogen)];
        if (schritte[s].zuJ)
            EXPECT_TRUE(b.i == schritte[s].von && b.j == schritte[s].nach);
        else
            EXPECT_TRUE(b.j == schritte[s].von && b.i == schritte[s].nach);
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
        Befehl befehl;
        std::function<void(const TGraph &, TKantenfolge &)> lauf;
        const char *schritte;
    };
    const Fall faelle[] = {
        { Befehl::Eulerkreis, [](const TGraph &g, TKantenfolge &w) { g.FindeEulerkreis(w); },
            "4:A>E 10:E>F 9:F>D 3:D>A 2:A>C 8:C>E 7:E>B 6:B>C 5:C>B 1:B>A" },
        { Befehl::Tiefensuche, [](const TGraph &g, TKantenfolge &w) { g.Tiefensuche(w); },
            "1:A>B 6:B>C 8:C>E 10:E>F 9:F>D" },
        { Befehl::TiefensucheMitStack, [](const TGraph &g, TKantenfolge &w) { g.TiefensucheMitStack(w); },
            "1:A>B 6:B>C 8:C>E 10:E>F 9:F>D" },
        { Befehl::BreitensucheMitQueue, [](const TGraph &g, TKantenfolge &w) { g.BreitensucheMitQueue(w); },
            "1:A>B 2:A>C 3:A>D 4:A>E 9:D>F" },
        { Befehl::Hamiltonkreis, [](const TGraph &g, TKantenfolge &w) { g.Hamiltonkreis(w); },
            "3:A>D 9:D>F 10:F>E 8:E>C 6:C>B 1:B>A" },
        { Befehl::Rundreise, [](const TGraph &g, TKantenfolge &w) { g.Rundreise(w); },
            "1:A>B 6:B>C 8:C>E 10:E>F 9:F>D 3:D>A" },
        { Befehl::Dijkstra, [](const TGraph &g, TKantenfolge &w) { g.Dijkstra(1, w); },
            "1:A>B 2:A>C 3:A>D 4:A>E 9:D>F" },
    };
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schritte);
        TKantenfolge weg;
        f.lauf(graph, weg);
        const std::vector<Schritt> schritte = Markiere(bild, weg, LesartVon(f.befehl));
        ASSERT_EQ(static_cast<int>(schritte.size()), weg.Anzahl);
        EXPECT_EQ(Text(bild, schritte), f.schritte);
        PruefeSchritte(bild, schritte);
    }
}

// The reading of a sequence decides direction and line: Dijkstra's entry FD read as a walk would
// run from F; with the matrix rule an Euler walk over two parallel lines would mark one arc twice.
TEST(Markierung, LesartEntscheidet)
{
    const Bild bild = BaueBild(BaueGraph("ABDF", { "AB,1", "AB,2", "DF,9" }), 600, 600);
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "FD" }), LesartVon(Befehl::Dijkstra))), "3:D>F");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "FD" }), LesartVon(Befehl::Tiefensuche))), "3:F>D");
    EXPECT_EQ(
        Text(bild, Markiere(bild, Folge({ "AB", "BA" }), LesartVon(Befehl::Eulerkreis))), "2:A>B 1:B>A");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB", "BA" }), LesartVon(Befehl::Rundreise))), "2:A>B 2:B>A");
    // More walks over a pair than it has lines: the last line again.
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB", "BA", "AB" }), LesartVon(Befehl::Eulerkreis))),
        "2:A>B 1:B>A 2:A>B");
}

// What the algorithm tells about an entry (edge line, node numbers) takes precedence.
TEST(Markierung, AngabenDesAlgorithmus)
{
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    const TKantenfolge weg = Folge({ "AB", "BC", "CE" });
    EXPECT_EQ(Text(bild, Markiere(bild, weg, {}, { {}, { .kante = 5 } })), "1:A>B 5:B>C 8:C>E");
    // Dijkstra's entry (node, predecessor) with its node numbers.
    const Bild doppelt = BaueBild(BaueGraph("AAB", { "AB,1" }), 600, 600);
    EXPECT_EQ(Nummern(doppelt,
                  Markiere(doppelt, Folge({ "BA" }), LesartVon(Befehl::Dijkstra),
                      { { .vonKnoten = 3, .nachKnoten = 2 } })),
        "2>3@2-3");
    // A line that does not join the entry's names is no arc of the entry.
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AB" }), {}, { { .kante = 9 } })), "-:A>B");
}

// With repeated names a walk continues from where it stands and prefers nodes not yet reached:
// the depth-first search over nodes A, A, B marks 1-3 and then 3-2.
TEST(Markierung, DoppelteNamen)
{
    struct Fall
    {
        const char *knoten;
        std::initializer_list<std::string_view> kanten;
        std::function<void(const TGraph &, TKantenfolge &)> lauf;
        Befehl befehl;
        const char *schritte;
    };
    const Fall faelle[] = {
        { "AAB", { "AB,1" }, [](const TGraph &g, TKantenfolge &w) { g.Tiefensuche(w); }, Befehl::Tiefensuche,
            "1>3@1-3 3>2@2-3" },
        { "AAB", { "AB,1", "AA,2" }, [](const TGraph &g, TKantenfolge &w) { g.Rundreise(w); },
            Befehl::Rundreise, "1>2@1-2 2>3@2-3 3>1@1-3" },
        { "BAA", { "AB,1" }, [](const TGraph &g, TKantenfolge &w) { g.BreitensucheMitQueue(w); },
            Befehl::BreitensucheMitQueue, "1>2@1-2 1>3@1-3" },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schritte);
        const TGraph graph = BaueGraph(f.knoten, f.kanten);
        const Bild bild = BaueBild(graph, 600, 600);
        TKantenfolge weg;
        f.lauf(graph, weg);
        const std::vector<Schritt> schritte = Markiere(bild, weg, LesartVon(f.befehl));
        EXPECT_EQ(Nummern(bild, schritte), f.schritte);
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
    EXPECT_EQ(Text(bild, Markiere(bild, euler, LesartVon(Befehl::Eulerkreis))), "-:A>? -:?>B 1:B>A");
    EXPECT_EQ(Text(bild, Markiere(bild, Folge({ "AC", "CB" }), {})), "-:A>C -:C>B");

    const Bild schleifenbild = BaueBild(BaueGraph("A", { "AA,5" }), 600, 600);
    TKantenfolge hamilton;
    BaueGraph("A", { "AA,5" }).Hamiltonkreis(hamilton);
    const std::vector<Schritt> schleife = Markiere(schleifenbild, hamilton, LesartVon(Befehl::Hamiltonkreis));
    ASSERT_EQ(schleife.size(), 1u);
    EXPECT_EQ(schleife[0].bogen, 0);
    EXPECT_TRUE(schleife[0].zuJ);
    EXPECT_EQ(schleife[0].von, 1);
    EXPECT_EQ(schleife[0].nach, 1);
    EXPECT_TRUE(Markiere(bild, Folge({}), {}).empty());
}

// Stepping: a new sequence shows every step; "Zurück" and "Weiter" move one step within 0..k,
// "Alle" shows all; each arc shows the numbers of its visible steps, the arrow of each direction
// taken, and whether it carries the last visible step.
TEST(Markierung, Schrittweise)
{
    const TGraph graph = BaueGraph("AB", { "AB,1" });
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge weg;
    graph.Rundreise(weg); // AB BA: the one arc, both ways
    Schrittanzeige anzeige;
    EXPECT_EQ(anzeige.Anzahl(), 0);
    EXPECT_FALSE(anzeige.KannWeiter());
    EXPECT_FALSE(anzeige.KannZurueck());
    anzeige.Setze(bild, Markiere(bild, weg, LesartVon(Befehl::Rundreise)));

    struct Stand
    {
        std::function<void(Schrittanzeige &)> taste;
        int sichtbar;
        const char *text;
        bool zuJ, zuI, aktuell;
    };
    const Stand staende[] = {
        { [](Schrittanzeige &) {}, 2, "1,2", true, true, true },
        { [](Schrittanzeige &a) { a.Weiter(); }, 2, "1,2", true, true, true },
        { [](Schrittanzeige &a) { a.Zurueck(); }, 1, "1", true, false, true },
        { [](Schrittanzeige &a) { a.Zurueck(); }, 0, "", false, false, false },
        { [](Schrittanzeige &a) { a.Zurueck(); }, 0, "", false, false, false },
        { [](Schrittanzeige &a) { a.Weiter(); }, 1, "1", true, false, true },
        { [](Schrittanzeige &a) { a.Alle(); }, 2, "1,2", true, true, true },
    };
    for (std::size_t s = 0; s < std::size(staende); ++s) {
        SCOPED_TRACE("state " + std::to_string(s));
        staende[s].taste(anzeige);
        EXPECT_EQ(anzeige.Sichtbar(), staende[s].sichtbar);
        EXPECT_EQ(anzeige.KannWeiter(), staende[s].sichtbar < 2);
        EXPECT_EQ(anzeige.KannZurueck(), staende[s].sichtbar > 0);
        const Bogenmarke marke = anzeige.MarkeVon(0);
        EXPECT_EQ(marke.markiert, staende[s].sichtbar > 0);
        EXPECT_EQ(marke.text, staende[s].text);
        EXPECT_EQ(marke.pfeilZuJ, staende[s].zuJ);
        EXPECT_EQ(marke.pfeilZuI, staende[s].zuI);
        EXPECT_EQ(marke.aktuell, staende[s].aktuell);
        EXPECT_EQ(anzeige.KnotenMarkiert(1), staende[s].sichtbar > 0);
    }
}

// On the default graph's depth-first search, stepping marks one more arc at a time, only the last
// one current; nodes are marked once a visible step touches them.
TEST(Markierung, SchrittweiseStandardgraph)
{
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge weg;
    graph.Tiefensuche(weg);
    Schrittanzeige anzeige;
    anzeige.Setze(bild, Markiere(bild, weg, LesartVon(Befehl::Tiefensuche)));
    while (anzeige.KannZurueck())
        anzeige.Zurueck();
    const char *erwartet[]
        = { "", "1:1", "1:1 6:2", "1:1 6:2 8:3", "1:1 6:2 8:3 10:4", "1:1 6:2 8:3 9:5 10:4" };
    for (int sichtbar = 0; sichtbar <= 5; ++sichtbar) {
        SCOPED_TRACE(sichtbar);
        std::string text;
        int aktuelle = 0;
        for (std::size_t b = 0; b < bild.boegen.size(); ++b) {
            const Bogenmarke marke = anzeige.MarkeVon(static_cast<int>(b));
            EXPECT_EQ(marke.markiert, !marke.text.empty());
            if (marke.markiert)
                text += (text.empty() ? "" : " ") + std::to_string(bild.boegen[b].kante) + ":" + marke.text;
            aktuelle += marke.aktuell;
        }
        EXPECT_EQ(text, erwartet[sichtbar]);
        EXPECT_EQ(aktuelle, sichtbar > 0 ? 1 : 0);
        EXPECT_EQ(anzeige.KnotenMarkiert(4), sichtbar == 5); // D is reached last
        anzeige.Weiter();
    }
}

// A step box holds three characters: when the numbers of an arc do not fit, it shows the last.
TEST(Markierung, LangeSchritttexte)
{
    const Bild bild = BaueBild(BaueGraph("AB", { "AB,1" }), 600, 600);
    std::vector<Schritt> schritte(10, Schritt { 0, 0, 1, 2, true });
    for (int s = 0; s < 10; ++s)
        schritte[static_cast<std::size_t>(s)].nummer = s + 1;
    Schrittanzeige anzeige;
    anzeige.Setze(bild, schritte);
    EXPECT_EQ(anzeige.MarkeVon(0).text, "10");
    anzeige.Zurueck();
    EXPECT_EQ(anzeige.MarkeVon(0).text, "9");
    EXPECT_FALSE(anzeige.MarkeVon(1).markiert);
    EXPECT_FALSE(anzeige.MarkeVon(-1).markiert);
}

// Marks stay for a new drawing of the same graph (a node moved) and go with a changed graph.
TEST(Markierung, GeaenderterGraphLoeschtMarken)
{
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 600, 600);
    TKantenfolge weg;
    graph.Hamiltonkreis(weg);
    Schrittanzeige anzeige;
    anzeige.Setze(bild, Markiere(bild, weg, LesartVon(Befehl::Hamiltonkreis)));
    anzeige.Zurueck();
    anzeige.Passe(BaueBild(graph, 600, 600, { { { 'C', 1 }, { 10, 10 } } }));
    EXPECT_EQ(anzeige.Anzahl(), 6);
    EXPECT_EQ(anzeige.Sichtbar(), 5);
    anzeige.Passe(BaueBild(BaueGraph("ABCDEF", { "AB,1" }), 600, 600));
    EXPECT_EQ(anzeige.Anzahl(), 0);
    EXPECT_EQ(anzeige.Sichtbar(), 0);
    EXPECT_FALSE(anzeige.MarkeVon(0).markiert);
    anzeige.Setze(bild, Markiere(bild, weg, LesartVon(Befehl::Hamiltonkreis)));
    anzeige.Loesche();
    EXPECT_EQ(anzeige.Anzahl(), 0);
    EXPECT_FALSE(anzeige.KnotenMarkiert(1));
}
