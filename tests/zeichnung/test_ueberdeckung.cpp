// Covered edge lines and the texts beside the nodes of a drawing.

#include "Pruefung.h"
#include "zeichnung/Anordnung.h"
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
    const char *Name;
    const char *Knoten;
    std::vector<std::string_view> Kanten;
    std::vector<int> Deckende;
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
        for (const char *k = fall.Knoten; *k; ++k)
            graph.Knoten[++graph.KnotenAnzahl] = *k;
        graph.KantenAnzahl = 0;
        for (std::string_view z : fall.Kanten)
            graph.Kanten[++graph.KantenAnzahl] = TKante { z[0], z[1], std::stoi(std::string(z.substr(3))) };
        EXPECT_EQ(UeberdeckendeZeilen(graph), fall.Deckende) << fall.Name;
    }
}

// The default graph draws BC,5 as covered by BC,6, with the tool tip naming that line.
TEST(Ueberdeckung, StandardgraphZeigtDeckendeZeile)
{
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    int ueberdeckt = 0;
    for (const BogenBild &b : bild.Boegen) {
        if (b.Kante == 5) {
            EXPECT_EQ(b.UeberdecktDurch, 6);
            EXPECT_EQ(b.UeberdecktText, "überdeckt durch BC,6");
        }
        ueberdeckt += b.UeberdecktDurch > 0 ? 1 : 0;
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
        const std::vector<Rechteck> felder = Beischriften(bild, std::vector<double>(bild.Knoten.size(), 24));
        ASSERT_EQ(felder.size(), bild.Knoten.size());
        for (std::size_t k = 0; k < felder.size(); ++k) {
            const Rechteck &f = felder[k];
            EXPECT_EQ(f.Breite, 24);
            EXPECT_TRUE(TrifftKreis(
                f, bild.Knoten[k].Mitte, bild.Knoten[k].Radius + 2 * bild.Abmessungen.Abstand + 1))
                << k;
            for (std::size_t a = 0; a < bild.Knoten.size(); ++a)
                EXPECT_FALSE(TrifftKreis(f, bild.Knoten[a].Mitte, bild.Knoten[a].Radius)) << k << " " << a;
            for (const BogenBild &b : bild.Boegen) {
                EXPECT_FALSE(Ueberlappen(f, b.GewichtFeld, 0)) << k;
                EXPECT_FALSE(b.SchrittFeld.Breite > 0 && Ueberlappen(f, b.SchrittFeld, 0))
                    << k << " " << b.Kante;
            }
            for (std::size_t a = 0; a < k; ++a)
                EXPECT_FALSE(Ueberlappen(f, felder[a], 0)) << k << " " << a;
        }
    }
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    // No width, no box.
    EXPECT_EQ(Beischriften(bild, {}).front().Breite, 0);
}

// The text beside an arc's weight stands next to that weight box, clear of every weight box, node
// mark and text placed before it; no arc or no width, no box.
TEST(Beischrift, NebenDemGewichtFrei)
{
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    const std::vector<Rechteck> knotenTexte = Beischriften(bild, std::vector<double>(bild.Knoten.size(), 24));
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        SCOPED_TRACE("Bogen " + std::to_string(b));
        const Rechteck f = Bogenbeischrift(bild, static_cast<int>(b), 70, knotenTexte);
        EXPECT_EQ(f.Breite, 70);
        EXPECT_EQ(f.Hoehe, bild.Abmessungen.ZeilenHoehe);
        const Rechteck &gewicht = bild.Boegen[b].GewichtFeld;
        EXPECT_TRUE(Ueberlappen(f, gewicht, bild.Abmessungen.Abstand + 2));
        for (const BogenBild &anderer : bild.Boegen)
            EXPECT_FALSE(Ueberlappen(f, anderer.GewichtFeld, 0));
        for (const KnotenBild &k : bild.Knoten)
            EXPECT_FALSE(TrifftKreis(f, k.Mitte, k.Radius));
        for (const Rechteck &t : knotenTexte)
            EXPECT_FALSE(Ueberlappen(f, t, 0));
    }
    EXPECT_EQ(Bogenbeischrift(bild, -1, 70, {}).Breite, 0);
    EXPECT_EQ(Bogenbeischrift(bild, static_cast<int>(bild.Boegen.size()), 70, {}).Breite, 0);
    EXPECT_EQ(Bogenbeischrift(bild, 0, 0, {}).Breite, 0);
}
