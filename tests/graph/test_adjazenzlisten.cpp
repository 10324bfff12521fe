#include "graph/GraphBau.h"
#include "graph/U_Graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The entries of one list, walked as the grid view walks it, as "B1 C2" (name of the node with
/// the entry's number, then the weight); `nummern` gives the node numbers instead, as "2:1 3:2".
std::string ListenText(const TGraph &g, TLinList &liste, bool nummern = false)
{
    EXPECT_TRUE(liste.IsLast()) << "cursor not on the last entry";
    if (liste.IsEmpty())
        return "";
    std::string text;
    auto nimm = [&] {
        auto *e = dynamic_cast<TListenElement *>(liste.Current());
        EXPECT_NE(e, nullptr);
        if (e == nullptr)
            return;
        if (!text.empty())
            text += ' ';
        text += nummern ? std::to_string(e->KnotenNr) + ":" : std::string(1, g.Knoten[e->KnotenNr]);
        text += std::to_string(e->Gewicht);
    };
    liste.GoFirst();
    while (!liste.IsLast()) {
        nimm();
        liste.GoNext();
    }
    nimm();
    return text;
}

/// The lists of all nodes 1..KnotenAnzahl; checks that no list beyond them was created.
std::vector<std::string> Listen(const TGraph &g, bool nummern = false)
{
    TAdjazenzlisten listen;
    g.Adjazenzlisten(listen);
    std::vector<std::string> ergebnis;
    for (int i = 1; i <= MaxKnoten; ++i) {
        if (i > g.KnotenAnzahl) {
            EXPECT_EQ(listen[i], nullptr) << "list " << i;
        } else if (listen[i] == nullptr) {
            ADD_FAILURE() << "list " << i << " missing";
        } else {
            ergebnis.push_back(ListenText(g, *listen[i], nummern));
        }
    }
    return ergebnis;
}

using Spalten = std::vector<std::string>;

} // namespace

// One entry per edge at a node, in neighbour order, edges matched by name in both directions.
TEST(Adjazenzlisten, EintraegeJeKnoten)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
        Spalten Erwartet;
    };
    const std::vector<Fall> faelle = {
        { "Standardgraph",
            BaueGraph("ABCDEF",
                { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" }),
            { "B1 C2 D3 E4", "A1 C5 C6 E7", "A2 B5 B6 E8", "A3 F9", "A4 B7 C8 F10", "D9 E10" } },
        { "Nachbarreihenfolge statt Zeilenreihenfolge", BaueGraph("ABC", { "AC,2", "AB,1" }),
            { "B1 C2", "A1", "A2" } },
        { "Parallele Kanten in Zeilenreihenfolge, beide Richtungen",
            BaueGraph("ABC", { "BC,5", "CB,3", "BC,6" }), { "", "C5 C3 C6", "B5 B3 B6" } },
        { "Schleife gibt einen Eintrag", BaueGraph("AB", { "AA,5", "AB,1", "BB,2" }), { "A5 B1", "A1 B2" } },
        { "Unbekannte Namen geben keinen Eintrag", BaueGraph("AB", { "AX,2", "XY,3", "XA,4" }), { "", "" } },
        { "Gross- und Kleinschreibung verschieden", BaueGraph("Aa", { "aA,1", "AA,2" }), { "A2 a1", "A1" } },
        { "Knoten ohne Kanten", BaueGraph("ABC", { "AB,1" }), { "B1", "A1", "" } },
        { "Gewichte unveraendert", BaueGraph("AB", { "AB,0", "AB,-3", "BA,1073741823", "AB,-2147483648" }),
            { "B0 B-3 B1073741823 B-2147483648", "A0 A-3 A1073741823 A-2147483648" } },
        { "Keine Knoten", BaueGraph("", { "AB,1" }), {} },
        { "Keine Kanten", BaueGraph("AB", {}), { "", "" } },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(Listen(fall.Graph), fall.Erwartet);
    }
}

// Nodes that share a name each get the edges at that name, and their neighbours list each of them.
TEST(Adjazenzlisten, DoppelteNamen)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
        Spalten Erwartet; // as node number:weight
    };
    const std::vector<Fall> faelle = {
        { "Kante zu doppeltem Namen", BaueGraph("AAB", { "AB,1" }), { "3:1", "3:1", "1:1 2:1" } },
        { "Schleife am doppelten Namen", BaueGraph("AAB", { "AA,7", "AB,2" }),
            { "1:7 2:7 3:2", "1:7 2:7 3:2", "1:2 2:2" } },
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.Name);
        EXPECT_EQ(Listen(fall.Graph, true), fall.Erwartet);
    }
}

// More entries than the grid has rows: 15 parallel edges give 15 entries at each end, in order.
TEST(Adjazenzlisten, MehrAlsZehnEintraege)
{
    TGraph g = BaueGraph("AB", {});
    std::string a;
    std::string b;
    for (int w = 1; w <= 15; ++w) {
        g.Kanten[++g.KantenAnzahl] = TKante { 'A', 'B', w };
        a += (w > 1 ? " B" : "B") + std::to_string(w);
        b += (w > 1 ? " A" : "A") + std::to_string(w);
    }
    EXPECT_EQ(Listen(g), (Spalten { a, b }));
}

// Entries 1..KnotenAnzahl are replaced by new lists; entries above them are left as they were.
TEST(Adjazenzlisten, ErsetztNurDieListenDerKnoten)
{
    const TGraph g = BaueGraph("AB", { "AB,1" });
    TAdjazenzlisten listen;
    for (int i = 1; i <= 3; ++i) {
        listen[i] = std::make_unique<TLinList>();
        listen[i]->InsertBehind(std::make_unique<TListenElement>(9, 99));
    }
    TLinList *dritte = listen[3].get();
    g.Adjazenzlisten(listen);
    EXPECT_EQ(ListenText(g, *listen[1]), "B1");
    EXPECT_EQ(ListenText(g, *listen[2]), "A1");
    EXPECT_EQ(listen[3].get(), dritte);
    ASSERT_NE(listen[3]->Current(), nullptr);
    EXPECT_EQ(dynamic_cast<TListenElement &>(*listen[3]->Current()).Gewicht, 99);
}
