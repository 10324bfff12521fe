// Nodes whose kept place a line runs through move to the nearest free place (zeichnung/Freiplatz.h).

#include "zeichnung/Freiplatz.h"

#include "Zufallsgraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zeichnung;

namespace {

constexpr double Abstand = 18; // a node mark of 15 and a gap
constexpr double KnotenAbstand = 34;
const Rechteck Raum { 0, 0, 400, 300 };

Linie Gerade(const std::vector<Punkt> &plaetze, int i, int j)
{
    const Punkt p = plaetze[static_cast<std::size_t>(i - 1)];
    const Punkt q = plaetze[static_cast<std::size_t>(j - 1)];
    return { i, j, { p, p + (1.0 / 3) * (q - p), p + (2.0 / 3) * (q - p), q } };
}

/// A line bent by `bogen` pixels to one side at its middle, as a parallel arc is.
Linie Bogen(const std::vector<Punkt> &plaetze, int i, int j, double bogen)
{
    Linie linie = Gerade(plaetze, i, j);
    const Punkt quer = Einheit(Senkrecht(linie.Bezierkurve[3] - linie.Bezierkurve[0]), { 0, 1 });
    linie.Bezierkurve[1] = linie.Bezierkurve[1] + (4.0 / 3 * bogen) * quer;
    linie.Bezierkurve[2] = linie.Bezierkurve[2] + (4.0 / 3 * bogen) * quer;
    return linie;
}

/// The straight lines between the same nodes at their new places.
std::vector<Linie> Geraden(const std::vector<Punkt> &plaetze, const std::vector<Linie> &linien)
{
    std::vector<Linie> ergebnis;
    for (const Linie &l : linien)
        ergebnis.push_back(Gerade(plaetze, l.I, l.J));
    return ergebnis;
}

} // namespace

// A node on a line it does not end at is found; a node beside it or at its end is not.
TEST(Freiplatz, KnotenAufFremdenLinien)
{
    const std::vector<Punkt> plaetze { { 50, 100 }, { 350, 100 }, { 200, 105 }, { 200, 140 }, { 50, 200 } };
    const std::vector<Linie> linien { Gerade(plaetze, 1, 2), Gerade(plaetze, 1, 5) };
    EXPECT_EQ(KnotenAufFremdenLinien(plaetze, linien, Abstand), (std::vector<int> { 3 }));
    // A bent line reaches the node 35 pixels off the straight line.
    const std::vector<Linie> gebogen { Bogen(plaetze, 1, 2, 35) };
    EXPECT_EQ(KnotenAufFremdenLinien(plaetze, gebogen, Abstand), (std::vector<int> { 4 }));
}

// The node moves off the line by no more than about the distance a line must keep, the others
// stay, and afterwards no line runs through any node.
TEST(Freiplatz, NaechsterFreierPlatz)
{
    const std::vector<Punkt> plaetze { { 50, 100 }, { 350, 100 }, { 200, 102 }, { 200, 250 } };
    const std::vector<Linie> linien { Gerade(plaetze, 1, 2), Gerade(plaetze, 3, 4) };
    const std::vector<Punkt> neu = FreiePlaetze(plaetze, linien, Abstand, KnotenAbstand, Raum);
    ASSERT_EQ(neu.size(), plaetze.size());
    for (std::size_t k : { 0u, 1u, 3u })
        EXPECT_EQ(neu[k], plaetze[k]) << k;
    EXPECT_GE(std::abs(neu[2].Y - 100), Abstand);
    EXPECT_LE(Laenge(neu[2] - plaetze[2]), Abstand + 1);
    EXPECT_TRUE(KnotenAufFremdenLinien(neu, Geraden(neu, linien), Abstand).empty());
}

// The free place leaves the node's own lines clear of other nodes too: C, on the line A–B, cannot
// step aside to where its line to D would run through E.
TEST(Freiplatz, EigeneLinienBleibenFrei)
{
    const std::vector<Punkt> plaetze { { 50, 150 }, { 350, 150 }, { 200, 150 }, { 200, 30 }, { 200, 90 } };
    const std::vector<Linie> linien { Gerade(plaetze, 1, 2), Gerade(plaetze, 3, 4) };
    const std::vector<Punkt> neu = FreiePlaetze(plaetze, linien, Abstand, KnotenAbstand, Raum);
    EXPECT_TRUE(KnotenAufFremdenLinien(neu, Geraden(neu, linien), Abstand).empty());
    EXPECT_NE(neu[2], plaetze[2]);
    EXPECT_EQ(neu[4], plaetze[4]);
}

// A node for which the room has no free place stays where it is.
TEST(Freiplatz, OhneFreienPlatz)
{
    const std::vector<Punkt> plaetze { { 0, 10 }, { 40, 10 }, { 20, 10 } };
    const std::vector<Linie> linien { Gerade(plaetze, 1, 2) };
    EXPECT_EQ(FreiePlaetze(plaetze, linien, Abstand, KnotenAbstand, Rechteck { 0, 0, 40, 20 }), plaetze);
}

// Random straight drawings: afterwards no line passes a node it does not end at, no node moved
// without need stands elsewhere, and each moved node keeps its distance from the others.
TEST(Freiplatz, Zufallsgraphen)
{
    Zufallsgraph zufall(19);
    int bewegte = 0;
    for (int versuch = 0; versuch < 200; ++versuch) {
        const int n = zufall.Zahl(3, 10);
        std::vector<Punkt> plaetze;
        while (static_cast<int>(plaetze.size()) < n) {
            const Punkt p { zufall.Wert(20, 380), zufall.Wert(20, 280) };
            bool frei = true;
            for (Punkt q : plaetze)
                frei = frei && Laenge(p - q) >= KnotenAbstand;
            if (frei)
                plaetze.push_back(p);
        }
        std::vector<Linie> linien;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (zufall.Je(4))
                    linien.push_back(Gerade(plaetze, i, j));
        const std::vector<int> vorher = KnotenAufFremdenLinien(plaetze, linien, Abstand);
        const std::vector<Punkt> neu = FreiePlaetze(plaetze, linien, Abstand, KnotenAbstand, Raum);
        SCOPED_TRACE(versuch);
        EXPECT_TRUE(KnotenAufFremdenLinien(neu, Geraden(neu, linien), Abstand).empty());
        for (std::size_t k = 0; k < plaetze.size(); ++k) {
            if (neu[k] == plaetze[k])
                continue;
            ++bewegte;
            EXPECT_FALSE(vorher.empty());
            for (std::size_t d = 0; d < neu.size(); ++d) {
                if (d != k) {
                    EXPECT_GE(Laenge(neu[k] - neu[d]), KnotenAbstand);
                }
            }
            EXPECT_TRUE(neu[k].X >= Raum.Links && neu[k].X <= Raum.Rechts() && neu[k].Y >= Raum.Oben
                && neu[k].Y <= Raum.Unten());
        }
    }
    EXPECT_GT(bewegte, 20); // the drawings do put nodes on lines
}
