// Covered edge lines and the texts beside the nodes of a drawing.

#include "Pruefung.h"
#include "zeichnung/Beischrift.h"
#include "zeichnung/Ueberdeckung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zeichnung;
using pruefung::Standardgraph;

namespace {

struct DeckFall
{
    const char *name;
    const char *knoten;
    std::vector<std::string_view> kanten;
    std::vector<int> deckende;
};

} // namespace

// Of the lines between the same two names, in either order, each but the last is covered by the
// last; loops likewise; lines between other names cover nothing.
TEST(Ueberdeckung, LetzteZeileDeckt)
{
    const std::vector<DeckFall> faelle {
        { "keine", "ABC", { "AB,1", "BC,2" }, { 0, 0 } },
        { "gleiche Richtung", "ABC", { "BC,5", "AB,1", "BC,6" }, { 3, 0, 0 } },
        { "umgekehrt", "AB", { "AB,1", "BA,2", "AB,3" }, { 3, 3, 0 } },
        { "Schleifen", "A", { "AA,1", "AA,2" }, { 2, 0 } },
        { "ohne Knoten", "A", { "XY,1", "YX,2" }, { 2, 0 } },
    };
    for (const DeckFall &fall : faelle) {
        TGraph graph;
        graph.KnotenAnzahl = 0;
        for (const char *k = fall.knoten; *k; ++k)
            graph.Knoten[++graph.KnotenAnzahl] = *k;
        graph.KantenAnzahl = 0;
        for (std::string_view z : fall.kanten)
            graph.Kanten[++graph.KantenAnzahl] = TKante { z[0], z[1], std::stoi(std::string(z.substr(3))) };
        EXPECT_EQ(UeberdeckendeZeilen(graph), fall.deckende) << fall.name;
    }
}

// The default graph draws BC,5 as covered by BC,6, with the tool tip naming that line.
TEST(Ueberdeckung, StandardgraphZeigtDeckendeZeile)
{
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    int ueberdeckt = 0;
    for (const BogenBild &b : bild.boegen) {
        if (b.kante == 5) {
            EXPECT_EQ(b.ueberdecktDurch, 6);
            EXPECT_EQ(b.ueberdecktText, "überdeckt durch BC,6");
        }
        ueberdeckt += b.ueberdecktDurch > 0 ? 1 : 0;
    }
    EXPECT_EQ(ueberdeckt, 1);
}

// A text beside every node touches its node's mark from outside, meets no other node, no weight,
// no step number's box and no other such text: the default graph, and a graph of ten nodes where
// a distance once covered a step number.
TEST(Beischrift, NebenDemKnotenFrei)
{
    const TGraph zehn = BaueGraph("ABCDEFGHIJ",
        { "AJ,7", "BD,8", "BE,2", "BH,7", "BI,9", "BJ,2", "CF,9", "EG,2", "EI,4", "FI,7", "GI,2" });
    const TGraph standard = Standardgraph();
    for (const TGraph *graph : { &standard, &zehn }) {
        const Bild bild = BaueBild(*graph, 600, 600);
        const std::vector<Rechteck> felder = Beischriften(bild, std::vector<double>(bild.knoten.size(), 24));
        ASSERT_EQ(felder.size(), bild.knoten.size());
        for (std::size_t k = 0; k < felder.size(); ++k) {
            const Rechteck &f = felder[k];
            EXPECT_EQ(f.breite, 24);
            EXPECT_TRUE(
                TrifftKreis(f, bild.knoten[k].mitte, bild.knoten[k].radius + 2 * bild.masse.abstand + 1))
                << k;
            for (std::size_t a = 0; a < bild.knoten.size(); ++a)
                EXPECT_FALSE(TrifftKreis(f, bild.knoten[a].mitte, bild.knoten[a].radius)) << k << " " << a;
            for (const BogenBild &b : bild.boegen) {
                EXPECT_FALSE(Ueberlappen(f, b.gewichtFeld, 0)) << k;
                EXPECT_FALSE(b.schrittFeld.breite > 0 && Ueberlappen(f, b.schrittFeld, 0))
                    << k << " " << b.kante;
            }
            for (std::size_t a = 0; a < k; ++a)
                EXPECT_FALSE(Ueberlappen(f, felder[a], 0)) << k << " " << a;
        }
    }
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    // No width, no box.
    EXPECT_EQ(Beischriften(bild, {}).front().breite, 0);
}

// The text beside an arc's weight stands next to that weight box, clear of every weight box, node
// mark and text placed before it; no arc or no width, no box.
TEST(Beischrift, NebenDemGewichtFrei)
{
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    const std::vector<Rechteck> knotenTexte = Beischriften(bild, std::vector<double>(bild.knoten.size(), 24));
    for (std::size_t b = 0; b < bild.boegen.size(); ++b) {
        SCOPED_TRACE("Bogen " + std::to_string(b));
        const Rechteck f = Bogenbeischrift(bild, static_cast<int>(b), 70, knotenTexte);
        EXPECT_EQ(f.breite, 70);
        EXPECT_EQ(f.hoehe, bild.masse.zeilenHoehe);
        const Rechteck &gewicht = bild.boegen[b].gewichtFeld;
        EXPECT_TRUE(Ueberlappen(f, gewicht, bild.masse.abstand + 2));
        for (const BogenBild &anderer : bild.boegen)
            EXPECT_FALSE(Ueberlappen(f, anderer.gewichtFeld, 0));
        for (const KnotenBild &k : bild.knoten)
            EXPECT_FALSE(TrifftKreis(f, k.mitte, k.radius));
        for (const Rechteck &t : knotenTexte)
            EXPECT_FALSE(Ueberlappen(f, t, 0));
    }
    EXPECT_EQ(Bogenbeischrift(bild, -1, 70, {}).breite, 0);
    EXPECT_EQ(Bogenbeischrift(bild, static_cast<int>(bild.boegen.size()), 70, {}).breite, 0);
    EXPECT_EQ(Bogenbeischrift(bild, 0, 0, {}).breite, 0);
}
