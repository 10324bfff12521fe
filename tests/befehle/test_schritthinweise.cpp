// What the drawing marks for one trace step alone: Kruskal's skipped edge, the extension a round
// trip leaves out, the dead end of a circuit search. Read from the runs of the commands.

#include "befehle/Befehle.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Schritthinweise.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Markierung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using befehle::Befehlsart;
using befehle::Editierpuffer;
using befehle::Schritthinweis;

namespace {

const Editierpuffer standardPuffer { { "A", "B", "C", "D", "E", "F" },
    { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" } };

struct Lauf
{
    Lauf(const Editierpuffer &puffer, Befehlsart art)
        : graph(*befehle::GraphAusMemos(puffer))
        , lauf(befehle::FuehreAus(befehle::BefehlVon(art), graph, "1"))
    { }
    TGraph graph;
    befehle::Befehlslauf lauf;
    int Schritte() const { return static_cast<int>(lauf.schritte.size()); }
    const TAblaufSchritt &Schritt(int s) const { return lauf.schritte[static_cast<std::size_t>(s - 1)]; }
};

} // namespace

// Each skipped edge of Kruskal's list is refused at its own step with the reason, and nothing else
// is: the taken edges, the sorted list, the end, and the steps before and past the trace.
TEST(Schritthinweise, KruskalMarktNurDieUebersprungenenKanten)
{
    const Lauf l(standardPuffer, Befehlsart::Kruskal);
    EXPECT_EQ(befehle::Schritthinweise(l.graph, l.lauf, 0), Schritthinweis {});
    EXPECT_EQ(befehle::Schritthinweise(l.graph, l.lauf, l.Schritte() + 1), Schritthinweis {});
    int uebersprungen = 0;
    for (int s = 1; s <= l.Schritte(); ++s) {
        SCOPED_TRACE("Schritt " + std::to_string(s));
        const auto &schritt = std::get<TSpannbaumschritt>(l.Schritt(s));
        const Schritthinweis h = befehle::Schritthinweise(l.graph, l.lauf, s);
        EXPECT_EQ(h.sackgasse, 0);
        if (schritt.Art == TSpannbaumart::KruskalKante && !schritt.Ja) {
            ++uebersprungen;
            EXPECT_EQ(h.abgelehntVon, schritt.Von);
            EXPECT_EQ(h.abgelehntNach, schritt.Nach);
            EXPECT_EQ(h.abgelehntKurz, "übersprungen");
        } else {
            EXPECT_EQ(h, Schritthinweis {});
        }
    }
    EXPECT_GT(uebersprungen, 0);
    // The first one skipped is BC, weight 6: B and C hang together over A by then.
    for (int s = 1; s <= l.Schritte(); ++s)
        if (const Schritthinweis h = befehle::Schritthinweise(l.graph, l.lauf, s); h.abgelehntVon != 0) {
            EXPECT_EQ(h.abgelehntText, "übersprungen: B und C liegen schon in derselben Komponente");
            break;
        }
}

// The refused edge BC is drawn on the line BC,6, whose weight the matrix holds, not on the
// covered BC,5; no step refuses anything gives no edge.
TEST(Schritthinweise, AbgelehnteKanteAufDerLetztenLinie)
{
    const Lauf l(standardPuffer, Befehlsart::Kruskal);
    const zeichnung::Bild bild = zeichnung::BaueBild(l.graph, 480, 480);
    Schritthinweis bc;
    bc.abgelehntVon = 2;
    bc.abgelehntNach = 3;
    const auto kante = befehle::AbgelehnteKante(l.graph, bc);
    ASSERT_TRUE(kante.has_value());
    const auto marken = zeichnung::Markiere(bild, kante->weg, {}, kante->angaben);
    ASSERT_EQ(marken.size(), 1U);
    EXPECT_EQ(bild.boegen[static_cast<std::size_t>(marken.front().bogen)].kante, 6);

    EXPECT_FALSE(befehle::AbgelehnteKante(l.graph, Schritthinweis {}).has_value());
    Schritthinweis ausserhalb;
    ausserhalb.abgelehntVon = 1;
    ausserhalb.abgelehntNach = 7;
    EXPECT_FALSE(befehle::AbgelehnteKante(l.graph, ausserhalb).has_value());
}

// A circuit search marks the node it backs out of as a dead end where the trace says so, and the
// round trip the extensions it leaves out with both weights. D hangs on C alone, so the Hamilton
// search runs into it; the round trip on the default graph prunes branches.
TEST(Schritthinweise, SackgasseUndAusgelasseneVerlaengerung)
{
    const Editierpuffer sackgasse { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "BC,1", "CD,1" } };
    struct Fall
    {
        const char *name;
        Editierpuffer puffer;
        Befehlsart art;
        bool sackgasseErwartet;
        bool ausgelassenErwartet;
    };
    const Fall faelle[] = {
        { "Hamilton mit Sackgasse", sackgasse, Befehlsart::Hamilton, true, false },
        { "Rundreise", standardPuffer, Befehlsart::TSP, true, true },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l(f.puffer, f.art);
        bool sackgassen = false;
        bool ausgelassen = false;
        for (int s = 1; s <= l.Schritte(); ++s) {
            SCOPED_TRACE("Schritt " + std::to_string(s));
            const auto &schritt = std::get<TKreissucheschritt>(l.Schritt(s));
            const Schritthinweis h = befehle::Schritthinweise(l.graph, l.lauf, s);
            if (schritt.Art == TKreissucheart::KreisSucheZurueck && schritt.Ja) {
                sackgassen = true;
                EXPECT_EQ(h.sackgasse, schritt.Von);
                EXPECT_EQ(h.sackgasseText, "Sackgasse");
            } else {
                EXPECT_EQ(h.sackgasse, 0);
            }
            if (schritt.Art == TKreissucheart::KreisSucheAusgelassen) {
                ausgelassen = true;
                EXPECT_EQ(h.abgelehntVon, schritt.Von);
                EXPECT_EQ(h.abgelehntNach, schritt.Nach);
                EXPECT_EQ(h.abgelehntKurz, "ausgelassen");
                EXPECT_EQ(h.abgelehntText,
                    "ausgelassen: selbst der leichteste Rest wiegt " + std::to_string(schritt.Rest)
                        + ", die beste Rundreise " + std::to_string(schritt.BesteKosten));
            } else {
                EXPECT_EQ(h.abgelehntVon, 0);
            }
        }
        EXPECT_EQ(sackgassen, f.sackgasseErwartet);
        EXPECT_EQ(ausgelassen, f.ausgelassenErwartet);
    }
}
