// How the window and the web page show each arc and node: the colour role, dashed for a refused
// or covered line, the tool tip and the texts beside the nodes.

#include "befehle/Antwortpruefung.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Bildrollen.h"
#include "befehle/Editierpuffer.h"
#include "befehle/Laufanzeige.h"
#include "zeichnung/Anordnung.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

using befehle::Befehlsart;
using befehle::BefehlVon;
using befehle::Bogenfarbe;
using befehle::Randfarbe;

namespace {

/// A graph, its drawing and what it shows.
struct Gezeigt
{
    explicit Gezeigt(const befehle::Editierpuffer &puffer)
        : Graph(befehle::GraphAusMemos(puffer))
        , Bild(zeichnung::BaueBild(*Graph, 600, 400))
    { }

    befehle::Bildrollen Rollen(int gewaehlteKante = 0) const
    {
        return befehle::Rollen(Anzeige.Inhalt(*Graph, Bild), gewaehlteKante);
    }
    void ZeigeLauf(Befehlsart art)
    {
        Anzeige.ZeigeLauf(befehle::FuehreAus(BefehlVon(art), *Graph), *Graph, Bild);
    }
    /// The index of the arc of edge line `kante` in the drawing.
    std::size_t Bogen(int kante) const
    {
        for (std::size_t b = 0; b < Bild.Boegen.size(); ++b)
            if (Bild.Boegen[b].Kante == kante)
                return b;
        ADD_FAILURE() << "no arc of edge line " << kante;
        return 0;
    }

    std::unique_ptr<TGraph> Graph;
    zeichnung::Bild Bild;
    befehle::Laufanzeige Anzeige;
};

const befehle::Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

// Without marks every arc and rim is a plain line, except that BC,5, covered by the later BC,6,
// is shown covered with the reason as its tip, until it is selected.
TEST(Bildrollen, OhneMarkenUndUeberdeckteLinie)
{
    const Gezeigt g(standardPuffer);
    const befehle::Bildrollen rollen = g.Rollen();
    for (std::size_t b = 0; b < rollen.Boegen.size(); ++b) {
        EXPECT_EQ(rollen.Boegen[b].Farbe, Bogenfarbe::Linie);
        EXPECT_EQ(rollen.Boegen[b].Ueberdeckt, g.Bild.Boegen[b].Kante == 5) << b;
    }
    for (const befehle::Knotenrolle &k : rollen.Knoten)
        EXPECT_EQ(k.Rand, Randfarbe::Linie);
    EXPECT_FALSE(rollen.Boegen[g.Bogen(5)].Tipp.empty());
    EXPECT_EQ(rollen.Abgelehnt, -1);

    const befehle::Bogenrolle gewaehlt = g.Rollen(5).Boegen[g.Bogen(5)];
    EXPECT_TRUE(gewaehlt.Gewaehlt);
    EXPECT_FALSE(gewaehlt.Ueberdeckt);
}

// A run: the arcs found are marked, the last one found as current, the others beside them;
// an answer: its arcs and nodes in the answer's colour, the first wrong entry's in the wrong one.
TEST(Bildrollen, LaufUndAntwort)
{
    Gezeigt g(standardPuffer);
    g.ZeigeLauf(Befehlsart::BreitensucheMitQueue); // AB, AC, AD, AE, DF
    befehle::Bildrollen rollen = g.Rollen();
    EXPECT_EQ(rollen.Boegen[g.Bogen(1)].Farbe, Bogenfarbe::Markiert);
    EXPECT_EQ(rollen.Boegen[g.Bogen(9)].Farbe, Bogenfarbe::Aktuell);
    EXPECT_EQ(rollen.Boegen[g.Bogen(7)].Farbe, Bogenfarbe::Neben);
    EXPECT_EQ(rollen.Knoten[0].Rand, Randfarbe::Markiert);

    g.Anzeige.Loesche();
    g.Anzeige.ZeigeAntwort(BefehlVon(Befehlsart::BreitensucheMitQueue),
        befehle::PruefeAntwort(Befehlsart::BreitensucheMitQueue, *g.Graph, "AB BC"), *g.Graph, g.Bild);
    rollen = g.Rollen();
    EXPECT_EQ(rollen.Boegen[g.Bogen(1)].Farbe, Bogenfarbe::Antwort);
    EXPECT_EQ(rollen.Boegen[g.Bogen(2)].Farbe, Bogenfarbe::Neben);
    const int bc = rollen.Boegen[g.Bogen(5)].Farbe == Bogenfarbe::Falsch ? 5 : 6;
    EXPECT_EQ(rollen.Boegen[g.Bogen(bc)].Farbe, Bogenfarbe::Falsch);
    EXPECT_EQ(rollen.Knoten[0].Rand, Randfarbe::Antwort); // A
    EXPECT_EQ(rollen.Knoten[1].Rand, Randfarbe::Falsch); // B
    EXPECT_EQ(rollen.Knoten[2].Rand, Randfarbe::Falsch); // C
    EXPECT_EQ(rollen.Knoten[3].Rand, Randfarbe::Linie); // D
}

// At every step that refuses an edge, the arc that shows it is refused with the reason as its tip
// unless a mark or the selection runs along it; at a dead end the node says so beside it.
TEST(Bildrollen, AbgelehnteKanteUndSackgasse)
{
    struct Fall
    {
        const char *Name;
        befehle::Editierpuffer Puffer;
        Befehlsart Art;
    };
    const Fall faelle[] = {
        { "Kruskal", standardPuffer, Befehlsart::Kruskal },
        { "Hamilton", { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "BC,1", "CD,1" } }, Befehlsart::Hamilton },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        Gezeigt g(f.Puffer);
        g.ZeigeLauf(f.Art);
        int abgelehnt = 0;
        int sackgassen = 0;
        for (int s = 1; s <= g.Anzeige.Schritte(); ++s) {
            SCOPED_TRACE("Schritt " + std::to_string(s));
            g.Anzeige.ZeigeSchritt(s, *g.Graph, g.Bild);
            const befehle::Bildinhalt inhalt = g.Anzeige.Inhalt(*g.Graph, g.Bild);
            const befehle::Bildrollen rollen = g.Rollen();
            if (rollen.Abgelehnt >= 0) {
                const auto b = static_cast<std::size_t>(rollen.Abgelehnt);
                const befehle::Bogenrolle &rolle = rollen.Boegen[b];
                EXPECT_EQ(rolle.Abgelehnt, !rolle.Marke.Markiert);
                if (rolle.Abgelehnt) {
                    ++abgelehnt;
                    EXPECT_EQ(rolle.Tipp, inhalt.SchrittHinweis.AbgelehntText);
                    EXPECT_FALSE(g.Rollen(g.Bild.Boegen[b].Kante).Boegen[b].Abgelehnt);
                }
            }
            for (std::size_t k = 0; k < rollen.Knoten.size(); ++k) {
                const bool sackgasse = static_cast<int>(k) + 1 == inhalt.SchrittHinweis.Sackgasse;
                EXPECT_EQ(rollen.Knoten[k].Sackgasse, sackgasse);
                if (sackgasse) {
                    ++sackgassen;
                    EXPECT_EQ(rollen.Beischriften[k], "Sackgasse");
                    EXPECT_FALSE(rollen.AlsHinweis[k]);
                }
            }
        }
        EXPECT_GT(abgelehnt + sackgassen, 0);
    }
}

} // namespace
