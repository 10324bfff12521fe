#include "zeichnung/Frischplatz.h"

#include "Zufallsgraph.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Ebnung.h"
#include "zeichnung/Export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace zeichnung;

namespace {

/// Random numbers that are the same with every standard library.
using Zufall = Zufallsgraph;

using Paare = std::vector<Knotenpaar>;

Paare Geordnet(std::set<Knotenpaar> menge)
{
    return { menge.begin(), menge.end() };
}

Knotenpaar Paar(int a, int b)
{
    return { std::min(a, b), std::max(a, b) };
}

/// A random planar graph (a stacked triangulation with a random share of its pairs left out).
Paare Planar(int n, Zufall &z)
{
    return z.PlanarePaare(n);
}

/// A random triangulation (a stacked one, every pair kept).
Paare Triangulation(int n, Zufall &z)
{
    return z.PlanarePaare(n, 100);
}

/// A random graph whose pairs are each there with a random probability.
Paare Allgemein(int n, Zufall &z)
{
    const int dichte = z.Zahl(10, 90);
    std::set<Knotenpaar> paare;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (z.Zahl(1, 100) <= dichte)
                paare.insert({ a, b });
    if (paare.empty())
        paare.insert({ 1, 2 });
    return Geordnet(paare);
}

/// A random tree from a random Prüfer sequence.
Paare Baum(int n, Zufall &z)
{
    std::vector<int> folge;
    for (int i = 0; i < n - 2; ++i)
        folge.push_back(z.Zahl(1, n));
    std::vector<int> grad(static_cast<std::size_t>(n + 1), 1);
    for (int v : folge)
        ++grad[static_cast<std::size_t>(v)];
    std::set<Knotenpaar> paare;
    for (int v : folge)
        for (int blatt = 1; blatt <= n; ++blatt)
            if (grad[static_cast<std::size_t>(blatt)] == 1) {
                paare.insert(Paar(blatt, v));
                --grad[static_cast<std::size_t>(blatt)];
                --grad[static_cast<std::size_t>(v)];
                break;
            }
    std::vector<int> rest;
    for (int v = 1; v <= n; ++v)
        if (grad[static_cast<std::size_t>(v)] == 1)
            rest.push_back(v);
    paare.insert(Paar(rest[0], rest[1]));
    return Geordnet(paare);
}

/// A cycle through all nodes in a random order.
Paare Kreis(int n, Zufall &z, std::vector<int> &ordnung)
{
    ordnung.clear();
    for (int v = 1; v <= n; ++v)
        ordnung.push_back(v);
    z.Mische(ordnung);
    std::set<Knotenpaar> paare;
    for (int i = 0; i < n; ++i)
        paare.insert(
            Paar(ordnung[static_cast<std::size_t>(i)], ordnung[static_cast<std::size_t>((i + 1) % n)]));
    return Geordnet(paare);
}

Paare Vollstaendig(int n)
{
    Paare paare;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            paare.push_back({ a, b });
    return paare;
}

double Abstand(Punkt a, Punkt b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

double ZuStrecke(Punkt p, Punkt a, Punkt b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return Abstand(p, { a.X + t * dx, a.Y + t * dy });
}

Punkt Ort(const std::vector<Punkt> &p, int nummer)
{
    return p[static_cast<std::size_t>(nummer - 1)];
}

/// Figures of the places recomputed here: std / mean of the line lengths, the box's longer side
/// over its shorter one, the closest node pair and the closest line to a node it does not end at,
/// both over the box's diagonal.
struct Befund
{
    double Streuung = 0;
    double Seiten = 1;
    double NaechstesPaar = 0;
    double NaechsteFremde = 0;
};

Befund Miss(const std::vector<Punkt> &p, const Paare &paare)
{
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (Punkt q : p) {
        minX = std::min(minX, q.X);
        maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y);
        maxY = std::max(maxY, q.Y);
    }
    const double w = maxX - minX, h = maxY - minY, diagonale = std::hypot(w, h);
    Befund b;
    b.Seiten = std::max(w, h) / std::max(std::min(w, h), 1e-12);
    b.NaechstesPaar = 1e300;
    for (std::size_t u = 0; u < p.size(); ++u)
        for (std::size_t v = u + 1; v < p.size(); ++v)
            b.NaechstesPaar = std::min(b.NaechstesPaar, Abstand(p[u], p[v]) / diagonale);
    b.NaechsteFremde = 1e300;
    double summe = 0, quadrate = 0;
    for (const auto &[i, j] : paare) {
        const double l = Abstand(Ort(p, i), Ort(p, j));
        summe += l;
        quadrate += l * l;
        for (int c = 1; c <= static_cast<int>(p.size()); ++c)
            if (c != i && c != j)
                b.NaechsteFremde
                    = std::min(b.NaechsteFremde, ZuStrecke(Ort(p, c), Ort(p, i), Ort(p, j)) / diagonale);
    }
    const double k = static_cast<double>(paare.size());
    const double mittel = summe / k;
    b.Streuung = std::sqrt(std::max(0.0, quadrate / k - mittel * mittel)) / mittel;
    return b;
}

double Kreuz(Punkt o, Punkt a, Punkt b)
{
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

/// Crossings counted here: two lines without a common node whose ends lie on both sides of the
/// other.
int Kreuzungszahl(const std::vector<Punkt> &p, const Paare &paare)
{
    int anzahl = 0;
    for (std::size_t e = 0; e < paare.size(); ++e)
        for (std::size_t f = e + 1; f < paare.size(); ++f) {
            const auto [a, b] = paare[e];
            const auto [c, d] = paare[f];
            if (a == c || a == d || b == c || b == d)
                continue;
            if (Kreuz(Ort(p, a), Ort(p, b), Ort(p, c)) * Kreuz(Ort(p, a), Ort(p, b), Ort(p, d)) < 0
                && Kreuz(Ort(p, c), Ort(p, d), Ort(p, a)) * Kreuz(Ort(p, c), Ort(p, d), Ort(p, b)) < 0)
                ++anzahl;
        }
    return anzahl;
}

} // namespace

// Planar graphs, trees and cycles are drawn without a crossing, every one of them; no other graph
// with more crossings than the circle in node order. Every drawing's box lies between 1:2 and 2:1.
TEST(Frischplatz, KreuzungenUndSeiten)
{
    struct Satz
    {
        const char *Name;
        std::uint32_t Saat;
        bool Planar;
        Paare (*erzeuge)(int, Zufall &);
    };
    const Satz saetze[] = {
        { "planar", 101, true, Planar },
        { "Triangulation", 505, true, Triangulation },
        { "allgemein", 202, false, Allgemein },
        { "Baum", 303, true, Baum },
        { "Kreis", 404, true,
            [](int n, Zufall &z) {
                std::vector<int> ordnung;
                return Kreis(n, z, ordnung);
            } },
    };
    for (const Satz &satz : saetze) {
        Zufall z(satz.Saat);
        for (int fall = 0; fall < 120; ++fall) {
            const int n = z.Zahl(4, 10);
            const Paare paare = satz.erzeuge(n, z);
            const std::vector<Punkt> p = FrischePlaetze(n, paare);
            SCOPED_TRACE(std::string(satz.Name) + " " + std::to_string(fall));
            ASSERT_EQ(p.size(), static_cast<std::size_t>(n));
            if (satz.Planar)
                EXPECT_EQ(Kreuzungen(p, paare), 0);
            else
                EXPECT_LE(Kreuzungszahl(p, paare), Kreuzungszahl(Kreisplaetze(n), paare));
            EXPECT_LE(Miss(p, paare).Seiten, 2 + 1e-9);
        }
    }
}

// Two nodes with lines, one, a bundle, a line and loops, or loops alone, stand on a diagonal: the
// box of their places in the drawing lies between 1:2 and 2:1 like that of every larger graph.
TEST(Frischplatz, ZweiKnotenSchraeg)
{
    const std::vector<std::vector<const char *>> faelle = {
        { "AB,1" },
        { "AB,1", "BA,2", "AB,3", "AB,4", "AB,5" },
        { "AA,1", "AA,2", "BB,3", "AB,4" },
        { "AA,1", "AA,2", "BB,3" },
    };
    for (const std::vector<const char *> &linien : faelle) {
        SCOPED_TRACE(linien.size());
        TGraph g;
        g.Knoten[++g.KnotenAnzahl] = 'A';
        g.Knoten[++g.KnotenAnzahl] = 'B';
        for (const char *l : linien)
            g.Kanten[++g.KantenAnzahl] = TKante { l[0], l[1], std::stoi(l + 3) };
        const Bild bild = BaueBild(g, 480, 480);
        std::vector<Punkt> p;
        for (const KnotenBild &k : bild.Knoten)
            p.push_back(k.Mitte);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_LE(Miss(p, {}).Seiten, 2 + 1e-9);
    }
}

// A cycle, whatever order its nodes are typed in, is a regular polygon in the cycle's own order: its
// lines all of one length, its nodes on one circle. A complete graph is the polygon in node order.
TEST(Frischplatz, KreiseUndVollstaendigeGraphenAlsVielecke)
{
    Zufall z(505);
    for (int fall = 0; fall < 40; ++fall) {
        const int n = 3 + fall % 8;
        std::vector<int> ordnung;
        const Paare paare = fall % 2 == 0 ? Kreis(n, z, ordnung) : Vollstaendig(n == 4 ? 5 : n);
        const int knoten = fall % 2 == 0 ? n : (n == 4 ? 5 : n);
        SCOPED_TRACE(fall);
        const std::vector<Punkt> p = FrischePlaetze(knoten, paare);
        for (Punkt q : p)
            EXPECT_NEAR(std::hypot(q.X, q.Y), 1, 1e-9);
        if (fall % 2 == 0) {
            const double seite = Abstand(Ort(p, ordnung[0]), Ort(p, ordnung[1]));
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(Abstand(Ort(p, ordnung[static_cast<std::size_t>(i)]),
                                Ort(p, ordnung[static_cast<std::size_t>((i + 1) % n)])),
                    seite, 1e-9);
        } else {
            EXPECT_EQ(p, Kreisplaetze(knoten));
        }
    }
}

// K4 is complete and planar: not the square with its crossing diagonals.
TEST(Frischplatz, K4OhneKreuzung)
{
    EXPECT_EQ(Kreuzungen(FrischePlaetze(4, Vollstaendig(4)), Vollstaendig(4)), 0);
}

// K3,3 needs one crossing, and a stress drawing alone gives it three: drawn from its planar part,
// it has the one, whichever way its nodes are numbered.
TEST(Frischplatz, K33MitEinerKreuzung)
{
    const std::vector<Paare> faelle = {
        { { 1, 4 }, { 1, 5 }, { 1, 6 }, { 2, 4 }, { 2, 5 }, { 2, 6 }, { 3, 4 }, { 3, 5 }, { 3, 6 } },
        { { 1, 2 }, { 1, 4 }, { 1, 6 }, { 2, 3 }, { 2, 5 }, { 3, 4 }, { 3, 6 }, { 4, 5 }, { 5, 6 } },
    };
    for (const Paare &paare : faelle)
        EXPECT_EQ(Kreuzungen(FrischePlaetze(6, paare), paare), 1);
}

// A tree is drawn as a tree: no crossing, its lines of nearly one length, no node close to a line
// it does not end at.
TEST(Frischplatz, BaeumeGleichmaessig)
{
    Zufall z(606);
    double streuung = 0;
    constexpr int Faelle = 150;
    for (int fall = 0; fall < Faelle; ++fall) {
        const int n = z.Zahl(4, 10);
        const Paare paare = Baum(n, z);
        const std::vector<Punkt> p = FrischePlaetze(n, paare);
        const Befund b = Miss(p, paare);
        SCOPED_TRACE(fall);
        EXPECT_EQ(Kreuzungen(p, paare), 0);
        EXPECT_GE(b.NaechsteFremde, 0.03);
        EXPECT_GE(b.NaechstesPaar, 0.1);
        streuung += b.Streuung;
    }
    EXPECT_LE(streuung / Faelle, 0.1);
}

// Every kind of graph is drawn evenly: on average its lines differ little in length (std / mean of
// the lengths, each pair once), and on nearly every graph no two nodes stand closer than 0.15 of
// the box's diagonal. Pairs of several lines count once, as long as the others.
TEST(Frischplatz, GleichlangeLinienUndAbstandZwischenKnoten)
{
    struct Satz
    {
        const char *Name;
        std::uint32_t Saat;
        Paare (*erzeuge)(int, Zufall &);
        bool Mehrfach; ///< pairs of up to four lines
        double Streuung; ///< the mean spread at most
    };
    const Satz saetze[] = {
        { "planar", 121, Planar, false, 0.186 },
        { "allgemein", 232, Allgemein, false, 0.13 },
        { "Multigraph", 343, Planar, true, 0.19 },
        { "Baum", 454, Baum, false, 0.01 },
        // Crossing-free, a triangulation's outer lines are long: how long depends on which face is
        // outside.
        { "Triangulation", 565, Triangulation, false, 0.415 },
    };
    for (const Satz &satz : saetze) {
        Zufall z(satz.Saat);
        constexpr int Faelle = 60;
        double streuung = 0;
        int eng = 0;
        for (int fall = 0; fall < Faelle; ++fall) {
            const int n = z.Zahl(4, 10);
            const Paare paare = satz.erzeuge(n, z);
            std::vector<int> linien;
            for (std::size_t k = 0; satz.Mehrfach && k < paare.size(); ++k)
                linien.push_back(z.Zahl(0, 2) == 0 ? z.Zahl(2, 4) : 1);
            const Befund b = Miss(FrischePlaetze(n, paare, linien), paare);
            streuung += b.Streuung;
            eng += b.NaechstesPaar < 0.15 ? 1 : 0;
        }
        EXPECT_LE(streuung / Faelle, satz.Streuung) << satz.Name;
        EXPECT_LE(eng * 100, 5 * Faelle) << satz.Name << ": " << eng << " von " << Faelle;
    }
}

// The evening pass on any places of any graph, crossings and all: it never adds a crossing, never
// leaves the drawing less even than it found it, never stretches the box beyond 2:1 (or beyond what
// it was), and nearly always makes it more even.
TEST(Frischplatz, EbnenOhneNeueKreuzung)
{
    Zufall z(565);
    constexpr int Faelle = 100;
    int ebener = 0;
    for (int fall = 0; fall < Faelle; ++fall) {
        const int n = z.Zahl(3, 10);
        const Paare paare = fall % 2 == 0 ? Allgemein(n, z) : Planar(std::max(n, 4), z);
        const int knoten = fall % 2 == 0 ? n : std::max(n, 4);
        std::vector<Punkt> p;
        for (int v = 0; v < knoten; ++v)
            p.push_back({ z.Wert(-1, 1), z.Wert(-1, 1) });
        Geraden geraden;
        for (const auto &[a, b] : paare)
            geraden.push_back({ a - 1, b - 1 });
        // Straight down the slope only, and sideways where that adds a crossing.
        for (const bool seitwaerts : { false, true }) {
            const std::vector<Punkt> q = Geebnet(p, geraden, 40, seitwaerts);
            SCOPED_TRACE(testing::Message() << "Fall " << fall << (seitwaerts ? ", seitwärts" : ""));
            ASSERT_EQ(q.size(), p.size());
            EXPECT_LE(Kreuzungszahl(q, paare), Kreuzungszahl(p, paare));
            EXPECT_LE(Unebenheit(q, geraden), Unebenheit(p, geraden));
            EXPECT_LE(Miss(q, paare).Seiten, std::max(2.0, Miss(p, paare).Seiten) + 1e-9);
            ebener += Unebenheit(q, geraden) < Unebenheit(p, geraden) ? 1 : 0;
        }
    }
    EXPECT_GE(ebener, 2 * Faelle * 9 / 10);
}

// The places depend on the graph alone: the same pairs in another order, the same places; and the
// same graph asked for again after another one, the same places.
TEST(Frischplatz, NurDerGraphEntscheidet)
{
    Zufall z(707);
    for (int fall = 0; fall < 30; ++fall) {
        const int n = z.Zahl(4, 10);
        Paare paare = fall % 2 == 0 ? Planar(n, z) : Allgemein(n, z);
        const std::vector<Punkt> vorher = FrischePlaetze(n, paare);
        z.Mische(paare);
        FrischePlaetze(3, { { 1, 2 } });
        EXPECT_EQ(FrischePlaetze(n, paare), vorher) << fall;
    }
}

namespace {

/// A graph of nodes A.. with one line per pair, and `mehr` lines more: parallel ones and loops,
/// chosen by `z`.
TGraph AlsGraph(int n, const Paare &paare, int mehr, Zufall &z)
{
    TGraph g;
    for (int i = 1; i <= n; ++i)
        g.Knoten[++g.KnotenAnzahl] = static_cast<char>('A' + i - 1);
    auto linie = [&](int a, int b) {
        g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[a], g.Knoten[b], z.Zahl(1, 99) };
    };
    for (const auto &[a, b] : paare)
        linie(a, b);
    for (int k = 0; k < mehr && g.KantenAnzahl < MaxKanten; ++k) {
        if (z.Zahl(0, 3) == 0) {
            const int a = z.Zahl(1, n);
            linie(a, a);
        } else {
            const auto &[a, b]
                = paare[static_cast<std::size_t>(z.Zahl(0, static_cast<int>(paare.size()) - 1))];
            linie(b, a);
        }
    }
    return g;
}

} // namespace

// In the drawing of the file size (the one TikZ and Graphviz get) no line, straight or bent, and no
// loop passes a node it does not end at closer than the node's mark and the least gap. The drawing
// of a tree or a cycle fits 16 cm x 16 cm in TikZ, that of a planar graph nearly always.
TEST(Frischplatz, KeineLinieDurchEinenKnotenUndHandlicheGroesse)
{
    struct Satz
    {
        const char *Name;
        std::uint32_t Saat;
        Paare (*erzeuge)(int, Zufall &);
        int Mehr; ///< parallel lines and loops at most
        int Handlich; ///< drawings in a hundred that fit 16 cm x 16 cm at least
    };
    const Satz saetze[] = {
        { "planar", 111, Planar, 0, 85 },
        { "allgemein", 222, Allgemein, 0, 0 },
        { "Multigraph", 333, Planar, 20, 0 },
        { "Baum", 444, Baum, 0, 100 },
        { "Kreis", 555,
            [](int n, Zufall &z) {
                std::vector<int> ordnung;
                return Kreis(n, z, ordnung);
            },
            0, 100 },
    };
    for (const Satz &satz : saetze) {
        Zufall z(satz.Saat);
        constexpr int Faelle = 60;
        int passend = 0;
        for (int fall = 0; fall < Faelle; ++fall) {
            const int n = z.Zahl(4, 10);
            const Paare paare = satz.erzeuge(n, z);
            const TGraph g = AlsGraph(n, paare, z.Zahl(0, satz.Mehr), z);
            const Bild bild = BaueBild(g, 480, 480);
            SCOPED_TRACE(std::string(satz.Name) + " " + std::to_string(fall));
            const double grenze = bild.Abmessungen.KnotenRadius + bild.Abmessungen.Abstand;
            for (const BogenBild &b : bild.Boegen)
                for (const KnotenBild &k : bild.Knoten) {
                    if (k.Nummer == b.I || k.Nummer == b.J)
                        continue;
                    double naechste = 1e300;
                    for (int s = 0; s < 100; ++s)
                        naechste = std::min(naechste,
                            ZuStrecke(k.Mitte, PunktAuf(b.Bezierkurve, s / 100.0),
                                PunktAuf(b.Bezierkurve, (s + 1) / 100.0)));
                    EXPECT_GE(naechste, grenze) << "Linie " << b.Kante << ", Knoten " << k.Nummer;
                }
            passend += std::max(bild.Umriss.Breite, bild.Umriss.Hoehe) <= 16 * PixelJeZentimeter ? 1 : 0;
        }
        EXPECT_GE(passend * 100, satz.Handlich * Faelle) << satz.Name << ": " << passend << " von " << Faelle;
    }
}
