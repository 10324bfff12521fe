// What the drawing marks for one trace step alone: Kruskal's skipped edge, the extension a round
// trip leaves out, the dead end of a circuit search. Read from the runs of the commands.

#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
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

struct Probelauf
{
    Probelauf(const Editierpuffer &puffer, Befehlsart art)
        : Graph(*befehle::GraphAusMemos(puffer))
        , Lauf(befehle::FuehreAus(befehle::BefehlVon(art), Graph, "1"))
    { }
    TGraph Graph;
    befehle::Befehlslauf Lauf;
    int Schritte() const { return static_cast<int>(Lauf.Schritte.size()); }
    const TAblaufSchritt &Schritt(int s) const { return Lauf.Schritte[static_cast<std::size_t>(s - 1)]; }
};

} // namespace

// Each skipped edge of Kruskal's list is refused at its own step with the reason, and nothing else
// is: the taken edges, the sorted list, the end, and the steps before and past the trace.
TEST(Schritthinweise, KruskalMarktNurDieUebersprungenenKanten)
{
    const Probelauf l(standardPuffer, Befehlsart::Kruskal);
    EXPECT_EQ(befehle::Schritthinweise(l.Graph, l.Lauf, 0), Schritthinweis {});
    EXPECT_EQ(befehle::Schritthinweise(l.Graph, l.Lauf, l.Schritte() + 1), Schritthinweis {});
    int uebersprungen = 0;
    for (int s = 1; s <= l.Schritte(); ++s) {
        SCOPED_TRACE("Schritt " + std::to_string(s));
        const auto &schritt = std::get<TSpannbaumschritt>(l.Schritt(s));
        const Schritthinweis h = befehle::Schritthinweise(l.Graph, l.Lauf, s);
        EXPECT_EQ(h.Sackgasse, 0);
        if (schritt.Art == TSpannbaumart::KruskalKante && !schritt.Ja) {
            ++uebersprungen;
            EXPECT_EQ(h.AbgelehntVon, schritt.Von);
            EXPECT_EQ(h.AbgelehntNach, schritt.Nach);
            EXPECT_EQ(h.AbgelehntKurz, "übersprungen");
        } else {
            EXPECT_EQ(h, Schritthinweis {});
        }
    }
    EXPECT_GT(uebersprungen, 0);
    // The first one skipped is BC, weight 6: B and C hang together over A by then.
    for (int s = 1; s <= l.Schritte(); ++s)
        if (const Schritthinweis h = befehle::Schritthinweise(l.Graph, l.Lauf, s); h.AbgelehntVon != 0) {
            EXPECT_EQ(h.AbgelehntText, "übersprungen: B und C liegen schon in derselben Komponente");
            break;
        }
}

// The refused edge BC is drawn on the line BC,6, whose weight the matrix holds, not on the
// covered BC,5; no step refuses anything gives no edge.
TEST(Schritthinweise, AbgelehnteKanteAufDerLetztenLinie)
{
    const Probelauf l(standardPuffer, Befehlsart::Kruskal);
    const zeichnung::Bild bild = zeichnung::BaueBild(l.Graph, 480, 480);
    Schritthinweis bc;
    bc.AbgelehntVon = 2;
    bc.AbgelehntNach = 3;
    const auto kante = befehle::AbgelehnteKante(l.Graph, bc);
    ASSERT_TRUE(kante.has_value());
    const auto marken = zeichnung::Markiere(bild, kante->Weg, {}, kante->Angaben);
    ASSERT_EQ(marken.size(), 1U);
    EXPECT_EQ(bild.Boegen[static_cast<std::size_t>(marken.front().Bogen)].Kante, 6);

    EXPECT_FALSE(befehle::AbgelehnteKante(l.Graph, Schritthinweis {}).has_value());
    Schritthinweis ausserhalb;
    ausserhalb.AbgelehntVon = 1;
    ausserhalb.AbgelehntNach = 7;
    EXPECT_FALSE(befehle::AbgelehnteKante(l.Graph, ausserhalb).has_value());
}

// A circuit search marks the node it backs out of as a dead end where the trace says so, and the
// round trip the extensions it leaves out with both weights. D hangs on C alone, so the Hamilton
// search runs into it; the round trip on the default graph prunes branches.
TEST(Schritthinweise, SackgasseUndAusgelasseneVerlaengerung)
{
    const Editierpuffer sackgasse { { "A", "B", "C", "D" }, { "AB,1", "AC,1", "BC,1", "CD,1" } };
    struct Fall
    {
        const char *Name;
        Editierpuffer Puffer;
        Befehlsart Art;
        bool SackgasseErwartet;
        bool AusgelassenErwartet;
    };
    const Fall faelle[] = {
        { "Hamilton mit Sackgasse", sackgasse, Befehlsart::Hamilton, true, false },
        { "Rundreise", standardPuffer, Befehlsart::TSP, true, true },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        const Probelauf l(f.Puffer, f.Art);
        bool sackgassen = false;
        bool ausgelassen = false;
        for (int s = 1; s <= l.Schritte(); ++s) {
            SCOPED_TRACE("Schritt " + std::to_string(s));
            const auto &schritt = std::get<TKreissucheschritt>(l.Schritt(s));
            const Schritthinweis h = befehle::Schritthinweise(l.Graph, l.Lauf, s);
            if (schritt.Art == TKreissucheart::KreisSucheZurueck && schritt.Ja) {
                sackgassen = true;
                EXPECT_EQ(h.Sackgasse, schritt.Von);
                EXPECT_EQ(h.SackgasseText, "Sackgasse");
            } else {
                EXPECT_EQ(h.Sackgasse, 0);
            }
            if (schritt.Art == TKreissucheart::KreisSucheAusgelassen) {
                ausgelassen = true;
                EXPECT_EQ(h.AbgelehntVon, schritt.Von);
                EXPECT_EQ(h.AbgelehntNach, schritt.Nach);
                EXPECT_EQ(h.AbgelehntKurz, "ausgelassen");
                EXPECT_EQ(h.AbgelehntText,
                    "ausgelassen: selbst der leichteste Rest wiegt " + std::to_string(schritt.Rest)
                        + ", die beste Rundreise " + std::to_string(schritt.BesteKosten));
            } else {
                EXPECT_EQ(h.AbgelehntVon, 0);
            }
        }
        EXPECT_EQ(sackgassen, f.SackgasseErwartet);
        EXPECT_EQ(ausgelassen, f.AusgelassenErwartet);
    }
}
