#include "Pruefung.h"
#include "Zufallsgraph.h"

#include "graph/U_Graph.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Export.h"
#include "zeichnung/Markierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

using namespace zeichnung;
using namespace pruefung;

namespace {

/// A graph of the nodes `knoten` and `anzahl` copies of the edge line `zeile`.
TGraph Viele(std::string_view knoten, std::string_view zeile, int anzahl)
{
    TGraph g = BaueGraph(knoten, {});
    for (int k = 0; k < anzahl; ++k)
        g.Kanten[++g.KantenAnzahl] = TKante { zeile[0], zeile[1],
            static_cast<std::int32_t>(std::stoi(std::string(zeile.substr(3)))) };
    return g;
}

/// The arcs as "i-j" by edge line, then i, then j ("1-3 2-3").
std::string Boegen(const Bild &bild)
{
    std::string text;
    for (const auto &b : bild.Boegen)
        text += (text.empty() ? "" : " ") + std::to_string(b.I) + "-" + std::to_string(b.J);
    return text;
}

/// The signed distance of the middle of an arc from the middle of the line between its nodes,
/// measured along the line's normal.
double Ausbiegung(const BogenBild &b)
{
    const Punkt p = b.Bezierkurve[0], q = b.Bezierkurve[3];
    const double l = Abstand(p, q);
    const Punkt normale { -(q.Y - p.Y) / l, (q.X - p.X) / l };
    const Punkt mitte = AufKurve(b.Bezierkurve, 0.5);
    return (mitte.X - (p.X + q.X) / 2) * normale.X + (mitte.Y - (p.Y + q.Y) / 2) * normale.Y;
}

} // namespace

// Node i stands on a circle centred in the size, node 1 at the top, clockwise at equal angles, and
// the circle with its marks stays inside the size.
TEST(Anordnung, KnotenAufDemKreis)
{
    const std::tuple<const char *, double, double> faelle[]
        = { { "A", 600, 600 }, { "AB", 600, 600 }, { "ABC", 600, 400 }, { "ABCD", 300, 800 },
              { "ABCDEF", 600, 600 }, { "ABCDEFGHIJ", 600, 600 }, { "ABCDEFGHIJ", 1000, 500 } };
    for (const auto &[namen, breite, hoehe] : faelle) {
        SCOPED_TRACE(std::string(namen) + " " + std::to_string(breite) + "x" + std::to_string(hoehe));
        const Bild bild = BaueBild(BaueGraph(namen, {}), breite, hoehe);
        const auto n = static_cast<int>(bild.Knoten.size());
        ASSERT_EQ(n, static_cast<int>(std::string_view(namen).size()));
        const Punkt m { breite / 2, hoehe / 2 };
        const double r = Abstand(bild.Knoten[0].Mitte, m);
        EXPECT_GT(r, 0);
        EXPECT_NEAR(bild.Knoten[0].Mitte.X, m.X, 1e-9);
        EXPECT_LT(bild.Knoten[0].Mitte.Y, m.Y);
        for (int i = 0; i < n; ++i) {
            const auto &k = bild.Knoten[static_cast<std::size_t>(i)];
            EXPECT_EQ(k.Nummer, i + 1);
            EXPECT_EQ(k.Name, namen[i]);
            EXPECT_NEAR(Abstand(k.Mitte, m), r, 1e-9);
            // Angle from the top, clockwise on the screen (y grows downwards).
            double winkel = std::atan2(k.Mitte.X - m.X, -(k.Mitte.Y - m.Y));
            if (winkel < -1e-9)
                winkel += 2 * std::numbers::pi;
            EXPECT_NEAR(winkel, 2 * std::numbers::pi * i / n, 1e-9);
            EXPECT_GE(k.Mitte.X - k.Radius, 0);
            EXPECT_LE(k.Mitte.X + k.Radius, breite);
            EXPECT_GE(k.Mitte.Y - k.Radius, 0);
            EXPECT_LE(k.Mitte.Y + k.Radius, hoehe);
        }
        EXPECT_EQ(bild.Umriss.Links, 0);
        EXPECT_EQ(bild.Umriss.Oben, 0);
        EXPECT_EQ(bild.Umriss.Breite, breite);
        EXPECT_EQ(bild.Umriss.Hoehe, hoehe);
    }
}

// The key of a node counts the earlier nodes of the same name.
TEST(Anordnung, SchluesselZaehltGleicheNamen)
{
    const TGraph g = BaueGraph("ABAA", {});
    EXPECT_EQ(SchluesselVon(g, 1), (Knotenschluessel { 'A', 1 }));
    EXPECT_EQ(SchluesselVon(g, 2), (Knotenschluessel { 'B', 1 }));
    EXPECT_EQ(SchluesselVon(g, 3), (Knotenschluessel { 'A', 2 }));
    EXPECT_EQ(SchluesselVon(g, 4), (Knotenschluessel { 'A', 3 }));
}

// A node whose key has a kept place stands there, the others keep their places on the circle; of
// two nodes of the same name only the one whose occurrence is kept moves; a kept place for a name
// that no node has changes nothing.
TEST(Anordnung, FestePositionen)
{
    const TGraph g = BaueGraph("ABAC", { "AB,1", "BC,2" });
    const Bild frei = BaueBild(g, 600, 600);
    const Punkt ort { 77, 500 };
    const Bild bild = BaueBild(g, 600, 600, { { { 'A', 2 }, ort }, { { 'X', 1 }, { 1, 1 } } });
    ASSERT_EQ(bild.Knoten.size(), 4u);
    EXPECT_EQ(bild.Knoten[2].Mitte, ort);
    for (int i : { 0, 1, 3 })
        EXPECT_EQ(
            bild.Knoten[static_cast<std::size_t>(i)].Mitte, frei.Knoten[static_cast<std::size_t>(i)].Mitte);
    // The arcs of the moved node start there.
    for (const auto &b : bild.Boegen) {
        if (b.I == 3) {
            EXPECT_EQ(b.Bezierkurve[0], ort);
        }
    }
    const Bild verschoben = BaueBild(g, 600, 600, { { { 'A', 1 }, ort } });
    EXPECT_EQ(verschoben.Knoten[0].Mitte, ort);
    EXPECT_EQ(verschoben.Knoten[2].Mitte, frei.Knoten[2].Mitte);
}

// Arcs follow the adjacency lists: an edge between names gives an arc between every two nodes
// of those names, a loop a loop at every node of its name and an arc between every two of them.
TEST(Anordnung, BoegenWieDieAdjazenzlisten)
{
    struct Fall
    {
        const char *Knoten;
        std::initializer_list<std::string_view> Kanten;
        const char *Boegen;
    };
    const Fall faelle[] = {
        { "AB", { "AB,1" }, "1-2" },
        { "AB", { "BA,1" }, "1-2" },
        { "ABC", { "CA,1", "AB,2" }, "1-3 1-2" },
        { "A", { "AA,5" }, "1-1" },
        { "AAB", { "AB,1" }, "1-3 2-3" },
        { "AA", { "AA,7" }, "1-1 1-2 2-2" },
        { "ABA", { "AA,7", "BA,1" }, "1-1 1-3 3-3 1-2 2-3" },
        { "AB", { "AX,1", "XY,2" }, "" },
        { "", { "AB,1" }, "" },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Knoten);
        EXPECT_EQ(Boegen(BaueBild(BaueGraph(f.Knoten, f.Kanten), 600, 600)), f.Boegen);
    }
}

// On random graphs with repeated and unlisted names, the arcs at each node are exactly the
// entries of that node's adjacency list: same neighbours, same weights, same count.
TEST(Anordnung, BoegenGleichAdjazenzlistenZufaellig)
{
    Zufallsgraph zufall(4711);
    for (int lauf = 0; lauf < 200; ++lauf) {
        const int n = zufall.Zahl(0, MaxKnoten);
        const int m = zufall.Zahl(0, 12);
        const std::string namen = "AABCX";
        TGraph g = zufall.Knotenliste(namen, n, Zufallsgraph::Namen::Gezogen);
        for (int k = 0; k < m; ++k)
            g.Kanten[++g.KantenAnzahl]
                = TKante { zufall.Name(namen), zufall.Name(namen), zufall.Zahl(-5, 50) };

        TAdjazenzlisten listen;
        g.Adjazenzlisten(listen);
        std::vector<std::tuple<int, int, int>> erwartet;
        for (int i = 1; i <= n; ++i) {
            TLinList &liste = *listen[i];
            if (liste.IsEmpty())
                continue;
            liste.GoFirst();
            while (true) {
                const auto *e = dynamic_cast<const TListenElement *>(liste.Current());
                erwartet.emplace_back(i, e->KnotenNr, e->Gewicht);
                if (liste.IsLast())
                    break;
                liste.GoNext();
            }
        }
        const Bild bild = BaueBild(g, 600, 600);
        std::vector<std::tuple<int, int, int>> gezeichnet;
        for (const auto &b : bild.Boegen) {
            EXPECT_LE(b.I, b.J);
            gezeichnet.emplace_back(b.I, b.J, b.Gewicht);
            if (b.I != b.J)
                gezeichnet.emplace_back(b.J, b.I, b.Gewicht);
        }
        std::sort(erwartet.begin(), erwartet.end());
        std::sort(gezeichnet.begin(), gezeichnet.end());
        ASSERT_EQ(gezeichnet, erwartet) << "run " << lauf;
    }
}

// Parallel edges get one arc each, with distinct bends symmetric around the straight line: the first
// line straight, then one step to one side, one to the other, two steps, ... with a step of at least
// the least distance; labels stay legible.
TEST(Anordnung, ParalleleKanten)
{
    const std::tuple<const char *, const char *, int> faelle[] = {
        { "AB", "AB,1", 1 },
        { "AB", "AB,1", 2 },
        { "AB", "BA,1", 3 },
        { "ABCD", "BD,7", 6 },
        { "ABCDEFGHIJ", "AF,12", 55 },
        { "AB", "AB,100", 100 },
        { "ABCD", "BD,-2147483648", 100 },
    };
    for (const auto &[knoten, zeile, anzahl] : faelle) {
        SCOPED_TRACE(std::string(zeile) + " x" + std::to_string(anzahl));
        const Bild bild = BaueBild(Viele(knoten, zeile, anzahl), 600, 600);
        ASSERT_EQ(static_cast<int>(bild.Boegen.size()), anzahl);
        const double schritt = anzahl > 1 ? Ausbiegung(bild.Boegen[1]) : 0;
        // The first bent line goes to either side, the roomier one; the next ones alternate.
        if (anzahl > 1) {
            EXPECT_GE(std::abs(schritt), bild.Abmessungen.BogenAbstandMin - 1e-9);
        }
        for (std::size_t a = 0; a < bild.Boegen.size(); ++a) {
            const auto &b = bild.Boegen[a];
            EXPECT_EQ(b.Kante, static_cast<int>(a) + 1);
            EXPECT_EQ(b.Bezierkurve[0], bild.Knoten[static_cast<std::size_t>(b.I - 1)].Mitte);
            EXPECT_EQ(b.Bezierkurve[3], bild.Knoten[static_cast<std::size_t>(b.J - 1)].Mitte);
            const double stufen
                = a % 2 == 1 ? static_cast<double>((a + 1) / 2) : -static_cast<double>((a + 1) / 2);
            EXPECT_NEAR(Ausbiegung(b), stufen * schritt, 1e-6);
            EXPECT_EQ(b.Linienform, a == 0 ? Form::Gerade : Form::Bogen);
        }
        PruefeLesbarkeit(bild);
    }
}

// The first bent line of a pair bends away from a node close beside the pair's line, whichever
// side that node is on.
TEST(Anordnung, ParalleleBiegenZurFreienSeite)
{
    const TGraph g = BaueGraph("BDC", { "BD,1", "BD,2" });
    for (const double seite : { 1.0, -1.0 }) {
        SCOPED_TRACE(seite);
        const Bild bild = BaueBild(g, 600, 600,
            { { { 'B', 1 }, { 100, 300 } }, { { 'D', 1 }, { 500, 300 } },
                { { 'C', 1 }, { 300, 300 + seite * 40 } } });
        ASSERT_EQ(bild.Boegen.size(), 2u);
        const Punkt mitte = AufKurve(bild.Boegen[1].Bezierkurve, 0.5);
        EXPECT_LT((mitte.Y - 300) * seite, -bild.Abmessungen.BogenAbstandMin + 1e-9);
    }
}

// Loops start and end at their node; a single loop, and the first of several at a node without
// other lines, points away from the circle's centre; loops that share a direction nest, each
// later one beyond the earlier ones.
TEST(Anordnung, Schleifen)
{
    const std::tuple<const char *, const char *, int> faelle[] = {
        { "A", "AA,5", 1 },
        { "ABCD", "BB,1", 1 },
        { "ABCD", "BB,1", 3 },
        { "ABCD", "CC,-2147483648", 20 },
        { "A", "AA,5", 100 },
        { "ABCDEF", "EE,123", 100 },
    };
    for (const auto &[knoten, zeile, anzahl] : faelle) {
        SCOPED_TRACE(std::string(zeile) + " x" + std::to_string(anzahl));
        const Bild bild = BaueBild(Viele(knoten, zeile, anzahl), 600, 600);
        ASSERT_EQ(static_cast<int>(bild.Boegen.size()), anzahl);
        std::vector<std::pair<Punkt, double>> richtungen; // per direction the farthest apex so far
        for (const auto &b : bild.Boegen) {
            EXPECT_EQ(b.Linienform, Form::Schleife);
            EXPECT_EQ(b.I, b.J);
            const Punkt ort = bild.Knoten[static_cast<std::size_t>(b.I - 1)].Mitte;
            EXPECT_EQ(b.Bezierkurve[0], ort);
            EXPECT_EQ(b.Bezierkurve[3], ort);
            const Punkt scheitel = AufKurve(b.Bezierkurve, 0.5);
            const double hinaus = Abstand(scheitel, ort);
            EXPECT_GT(hinaus, bild.Knoten[0].Radius);
            const Punkt richtung { (scheitel.X - ort.X) / hinaus, (scheitel.Y - ort.Y) / hinaus };
            auto gleich = std::find_if(richtungen.begin(), richtungen.end(),
                [&](const auto &r) { return r.first.X * richtung.X + r.first.Y * richtung.Y > 0.9999; });
            if (gleich == richtungen.end()) {
                richtungen.emplace_back(richtung, hinaus);
            } else {
                EXPECT_GT(hinaus, gleich->second);
                gleich->second = hinaus;
            }
            // Away from the centre: the apex is farther from it than the node (straight up for a
            // single node).
            if (&b == &bild.Boegen.front()) {
                EXPECT_GT(
                    Abstand(scheitel, bild.Mittelpunkt), Abstand(ort, bild.Mittelpunkt) + hinaus * 0.99);
            }
        }
        PruefeLesbarkeit(bild);
    }
}

namespace {

/// Whether the segments ab and cd cross or touch.
bool StreckenSchneiden(Punkt a, Punkt b, Punkt c, Punkt d)
{
    auto seite
        = [](Punkt p, Punkt q, Punkt r) { return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X); };
    const double s1 = seite(a, b, c), s2 = seite(a, b, d), s3 = seite(c, d, a), s4 = seite(c, d, b);
    return ((s1 <= 0 && s2 >= 0) || (s1 >= 0 && s2 <= 0)) && ((s3 <= 0 && s4 >= 0) || (s3 >= 0 && s4 <= 0));
}

/// The pieces of an arc's curve that lie farther than `rand` from the point `ort`: all of them for
/// a negative `rand`.
std::vector<std::pair<Punkt, Punkt>> StueckeAusserhalb(const BogenBild &b, Punkt ort, double rand)
{
    constexpr int Stuecke = 200;
    std::vector<std::pair<Punkt, Punkt>> stuecke;
    Punkt vorher = b.Bezierkurve[0];
    for (int s = 1; s <= Stuecke; ++s) {
        const Punkt jetzt = AufKurve(b.Bezierkurve, static_cast<double>(s) / Stuecke);
        if (Abstand(vorher, ort) > rand && Abstand(jetzt, ort) > rand)
            stuecke.emplace_back(vorher, jetzt);
        vorher = jetzt;
    }
    return stuecke;
}

} // namespace

// Several loops at a node spread as a fan of petals between its lines: outside the node mark no
// loop crosses another loop or a line of its node, or passes a foreign node; no line crosses a
// loop's weight box; and the drawing keeps to the size of a page.
TEST(Anordnung, SchleifenAlsFacher)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
    };
    const Fall faelle[] = {
        { "zwei allein", Viele("A", "AA,5", 2) },
        { "acht allein", Viele("A", "AA,17", 8) },
        { "acht zwischen drei Linien",
            BaueGraph("ABCDEFGHIJ",
                { "CC,1", "CC,8", "CC,15", "CC,22", "EG,6", "CG,13", "CC,20", "CC,4", "DJ,11", "HA,18",
                    "CC,2", "AC,9", "CC,16", "DF,23", "JH,7", "HE,14" }) },
        { "Schleifen neben Buendeln",
            BaueGraph("ABCD",
                { "AB,1", "AB,8", "DB,15", "AD,22", "BB,6", "DB,13", "BB,20", "AD,4", "DA,11", "CA,18",
                    "BD,2", "AA,9" }) },
        { "Stern mit vier Schleifen in der Mitte",
            BaueGraph("ABCDEF", { "AB,1", "AC,2", "AD,3", "AE,4", "AF,5", "AA,6", "AA,7", "AA,8", "AA,9" }) },
        { "Dreieck mit drei Schleifen an jeder Ecke",
            BaueGraph("ABC",
                { "AB,1", "BC,2", "CA,3", "AA,4", "AA,5", "AA,6", "BB,7", "BB,8", "BB,9", "CC,10", "CC,11",
                    "CC,12" }) },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        const Bild bild = BaueBild(f.Graph, 600, 600);
        if (std::getenv("DEBUGFALL") && std::string(std::getenv("DEBUGFALL")) == f.Name)
            std::ofstream("/tmp/h26b/fall.tex") << AlsTikz(bild);
        PruefeLesbarkeit(bild);
        const double rand = bild.Abmessungen.KnotenRadius + 1;
        for (std::size_t a = 0; a < bild.Boegen.size(); ++a) {
            const BogenBild &schleife = bild.Boegen[a];
            if (schleife.Linienform != Form::Schleife)
                continue;
            SCOPED_TRACE("loop " + schleife.GewichtText);
            const Punkt ort = bild.Knoten[static_cast<std::size_t>(schleife.I - 1)].Mitte;
            const auto eigene = StueckeAusserhalb(schleife, ort, rand);
            for (std::size_t c = 0; c < bild.Boegen.size(); ++c) {
                const BogenBild &andere = bild.Boegen[c];
                // No line, its own included, through the weight box.
                bool trifft = false;
                for (const auto &[p, q] : StueckeAusserhalb(andere, ort, -1))
                    trifft = trifft || zeichnung::StreckeTrifft(p, q, schleife.GewichtFeld);
                EXPECT_FALSE(trifft) << "the line of " << andere.GewichtText << " crosses the weight box";
                if (c == a || (andere.I != schleife.I && andere.J != schleife.I))
                    continue;
                bool kreuzt = false;
                for (const auto &[p, q] : StueckeAusserhalb(andere, ort, rand))
                    for (const auto &[r, s] : eigene)
                        kreuzt = kreuzt || StreckenSchneiden(p, q, r, s);
                EXPECT_FALSE(kreuzt) << "crosses the line of " << andere.GewichtText;
            }
            for (const KnotenBild &k : bild.Knoten) {
                if (k.Nummer == schleife.I)
                    continue;
                double naechste = 1e300;
                for (const auto &[p, q] : eigene)
                    naechste = std::min(naechste, zeichnung::StreckenAbstand(k.Mitte, p, q));
                EXPECT_GT(naechste, k.Radius + bild.Abmessungen.Abstand) << "passes node " << k.Name;
            }
        }
        EXPECT_LE(bild.Umriss.Breite, 16 * PixelJeZentimeter);
        EXPECT_LE(bild.Umriss.Hoehe, 16 * PixelJeZentimeter);
    }
}

// Edge lines that name no listed node are listed in the line format; the line under the drawing
// joins them with "; ", and is empty when every line is drawn.
TEST(Anordnung, NichtGezeichneteKanten)
{
    struct Fall
    {
        const char *Knoten;
        std::initializer_list<std::string_view> Kanten;
        const char *Zeile;
    };
    const Fall faelle[] = {
        { "AB", { "AB,1", "BA,2", "AA,3" }, "" },
        { "AB", { "AX,2" }, "Nicht gezeichnet: AX,2" },
        { "AB", { "AX,2", "AB,1", "YB,-3", "ZZ,4" }, "Nicht gezeichnet: AX,2; YB,-3; ZZ,4" },
        { "AB", { "A ,5" }, "Nicht gezeichnet: A ,5" },
        { "A",
            { "\xC4"
              "A,5" },
            "Nicht gezeichnet: \xC3\x84"
            "A,5" },
        { "", { "AB,1", "AA, +7" }, "Nicht gezeichnet: AB,1; AA,7" },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Zeile);
        const Bild bild = BaueBild(BaueGraph(f.Knoten, f.Kanten), 600, 600);
        EXPECT_EQ(bild.NichtGezeichnetZeile, f.Zeile);
        std::size_t gezeichnet = 0;
        for (int k = 1; k <= static_cast<int>(f.Kanten.size()); ++k)
            gezeichnet += std::any_of(
                bild.Boegen.begin(), bild.Boegen.end(), [k](const BogenBild &b) { return b.Kante == k; });
        EXPECT_EQ(gezeichnet + bild.NichtGezeichnet.size(), f.Kanten.size());
    }
    const Bild ae = BaueBild(BaueGraph("\xC4", { "\xC4\xC4,1" }), 600, 600);
    EXPECT_EQ(ae.Knoten[0].NameText, "\xC3\x84");
}

// The default graph is legible, of its two edges B-C the first is straight and the second bent, and its
// arrowheads end on the rim of the node they point at, pointing into it.
TEST(Anordnung, Standardgraph)
{
    const Bild bild = BaueBild(Standardgraph(), 600, 600);
    PruefeLesbarkeit(bild);
    EXPECT_EQ(Boegen(bild), "1-2 1-3 1-4 1-5 2-3 2-3 2-5 3-5 4-6 5-6");
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
        EXPECT_EQ(bild.Boegen[b].Linienform, b == 5 ? Form::Bogen : Form::Gerade);
    EXPECT_GE(std::abs(Ausbiegung(bild.Boegen[5])), bild.Abmessungen.BogenAbstandMin);
    EXPECT_EQ(bild.Boegen[9].GewichtText, "10");
    EXPECT_EQ(bild.NichtGezeichnetZeile, "");
    EXPECT_EQ(bild.Umriss.Breite, 600);
    for (const auto &b : bild.Boegen) {
        for (const auto &[pfeil, ziel] : { std::pair { b.PfeilZuJ, b.J }, std::pair { b.PfeilZuI, b.I } }) {
            const Punkt knoten = bild.Knoten[static_cast<std::size_t>(ziel - 1)].Mitte;
            EXPECT_NEAR(Abstand(pfeil[0], knoten), bild.Abmessungen.KnotenRadius + 1, 0.01);
            const Punkt basis { (pfeil[1].X + pfeil[2].X) / 2, (pfeil[1].Y + pfeil[2].Y) / 2 };
            EXPECT_NEAR(Abstand(basis, pfeil[0]), bild.Abmessungen.PfeilLaenge, 1e-6);
            EXPECT_GT(Abstand(basis, knoten), Abstand(pfeil[0], knoten));
        }
    }
}

// The same graph gives the same key; another weight or name gives another.
TEST(Anordnung, GraphSchluessel)
{
    const std::string s = BaueBild(Standardgraph(), 600, 600).GraphSchluessel;
    EXPECT_EQ(BaueBild(Standardgraph(), 300, 900, { { { 'A', 1 }, { 5, 5 } } }).GraphSchluessel, s);
    EXPECT_NE(BaueBild(BaueGraph("ABCDEF", { "AB,2" }), 600, 600).GraphSchluessel,
        BaueBild(BaueGraph("ABCDEF", { "AB,1" }), 600, 600).GraphSchluessel);
    EXPECT_NE(BaueBild(BaueGraph("ABCDEF", { "AB,1" }), 600, 600).GraphSchluessel,
        BaueBild(BaueGraph("ABCDEG", { "AB,1" }), 600, 600).GraphSchluessel);
}

namespace {

TGraph K10UndMehr(std::string_view extra, int anzahlExtra, std::int32_t gewicht)
{
    TGraph g = BaueGraph("ABCDEFGHIJ", {});
    for (int a = 1; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b)
            g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[a], g.Knoten[b], gewicht - g.KantenAnzahl };
    for (int k = 0; k < anzahlExtra; ++k)
        g.Kanten[++g.KantenAnzahl] = TKante { extra[0], extra[1], gewicht + k };
    return g;
}

} // namespace

// The extreme graphs of 10 nodes and 100 edges stay legible: bundles of 100 parallel edges in every
// direction, 100 loops at one node, loops at every node, complete graphs with the widest weights.
TEST(Anordnung, GrenzfaelleLesbar)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
    };
    TGraph zehnSchleifen = BaueGraph("ABCDEFGHIJ", {});
    for (int k = 0; k < 100; ++k)
        zehnSchleifen.Kanten[++zehnSchleifen.KantenAnzahl]
            = TKante { zehnSchleifen.Knoten[k % 10 + 1], zehnSchleifen.Knoten[k % 10 + 1], -2147483647 + k };
    TGraph gemischt = Viele("AB", "AA,-2147483648", 50);
    for (int k = 0; k < 50; ++k)
        gemischt.Kanten[++gemischt.KantenAnzahl] = TKante { 'A', 'B', 1000000000 + k };
    const Fall faelle[] = {
        { "SenkrechtesPaar", Viele("AB", "AB,-2147483648", 100) },
        { "WaagrechtesPaar", Viele("ABCD", "DB,-2147483648", 100) },
        { "Nachbarn", Viele("ABCDEFGHIJ", "BC,123456", 100) },
        { "Durchmesser", Viele("ABCDEFGHIJ", "CH,99", 100) },
        { "SchleifenAmEinzelknoten", Viele("A", "AA,-2147483648", 100) },
        { "SchleifenRechts", Viele("ABCD", "BB,-2147483648", 100) },
        { "SchleifenSchraeg", Viele("ABCDEFGHIJ", "CC,-2147483648", 100) },
        { "SchleifenUeberall", zehnSchleifen },
        { "SchleifenUndBuendel", gemischt },
        { "K10Und55", K10UndMehr("AB", 55, 7) },
        { "K10BreitesteGewichte", K10UndMehr("EJ", 55, -2147483600) },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        PruefeLesbarkeit(BaueBild(f.Graph, 600, 600));
    }
}

// Random graphs up to 10 nodes and 100 edges, loops and parallel edges and weights of every width
// included, stay legible at several sizes.
TEST(Anordnung, ZufallsgraphenLesbar)
{
    Zufallsgraph zufall(20240);
    const std::string alle = "ABCDEFGHIJ";
    for (int lauf = 0; lauf < 150; ++lauf) {
        SCOPED_TRACE("run " + std::to_string(lauf));
        const int n = zufall.Zahl(1, MaxKnoten);
        const int m = zufall.Zahl(0, MaxKanten);
        const int paare = zufall.Zahl(1, 45);
        TGraph g = BaueGraph(std::string_view(alle).substr(0, static_cast<std::size_t>(n)), {});
        // Edges drawn from a few pairs make bundles; the widest weights make wide labels.
        std::vector<std::pair<int, int>> wahl;
        for (int p = 0; p < paare; ++p) {
            const int a = zufall.Zahl(1, n);
            wahl.emplace_back(a, zufall.Zahl(1, n));
        }
        const int stellen = zufall.Zahl(0, 2);
        for (int k = 0; k < m; ++k) {
            const auto [a, b]
                = wahl[static_cast<std::size_t>(zufall.Zahl(0, static_cast<int>(wahl.size()) - 1))];
            std::int32_t w = zufall.Zahl(-99, 999);
            if (stellen == 2)
                w = zufall.Zahl(INT32_MIN, INT32_MAX);
            g.Kanten[++g.KantenAnzahl] = TKante { g.Knoten[a], g.Knoten[b], w };
        }
        const double breite = zufall.Zahl(200, 1000);
        const double hoehe = zufall.Zahl(200, 1000);
        PruefeLesbarkeit(BaueBild(g, breite, hoehe));
    }
}

// Graphs with repeated names, whose edges give several arcs each, stay legible too.
TEST(Anordnung, DoppelteNamenLesbar)
{
    Zufallsgraph zufall(99);
    for (int lauf = 0; lauf < 60; ++lauf) {
        SCOPED_TRACE("run " + std::to_string(lauf));
        const int n = zufall.Zahl(1, MaxKnoten);
        const int m = zufall.Zahl(0, 25);
        const std::string namen = "AABBC";
        TGraph g = zufall.Knotenliste(namen, n, Zufallsgraph::Namen::Gezogen);
        for (int k = 0; k < m; ++k)
            g.Kanten[++g.KantenAnzahl]
                = TKante { zufall.Name(namen), zufall.Name(namen), zufall.Zahl(-999, 9999) };
        PruefeLesbarkeit(BaueBild(g, 600, 600));
    }
}

// The scene grows beyond the size asked for only as far as the drawing needs, and still holds
// every arc, label and mark.
TEST(Anordnung, UmrissWaechstMitDemBedarf)
{
    const Bild klein = BaueBild(Standardgraph(), 600, 600);
    EXPECT_EQ(klein.Umriss.Breite, 600);
    EXPECT_EQ(klein.Umriss.Hoehe, 600);
    const Bild gross = BaueBild(Viele("A", "AA,1", 100), 600, 600);
    EXPECT_LT(gross.Umriss.Oben, 0);
    for (const auto &b : gross.Boegen)
        for (int s = 0; s <= 50; ++s) {
            const Punkt p = AufKurve(b.Bezierkurve, s / 50.0);
            EXPECT_TRUE(Enthaelt(gross.Umriss, { p.X, p.Y, 0, 0 }));
        }
}

namespace {

/// Whether the straight piece from a to b runs through the box r (Liang-Barsky clipping).
bool StueckDurch(Punkt a, Punkt b, const Rechteck &r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { a.X - r.Links, r.Links + r.Breite - a.X, a.Y - r.Oben, r.Oben + r.Hoehe - a.Y };
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

/// The weight boxes through which a line between another pair of nodes runs.
int GekreuzteGewichte(const Bild &bild)
{
    constexpr int Stuecke = 64;
    int anzahl = 0;
    for (const BogenBild &bogen : bild.Boegen) {
        bool gekreuzt = false;
        for (const BogenBild &andere : bild.Boegen) {
            if (andere.I == bogen.I && andere.J == bogen.J)
                continue;
            for (int s = 0; s < Stuecke && !gekreuzt; ++s)
                gekreuzt = StueckDurch(AufKurve(andere.Bezierkurve, static_cast<double>(s) / Stuecke),
                    AufKurve(andere.Bezierkurve, static_cast<double>(s + 1) / Stuecke), bogen.GewichtFeld);
        }
        anzahl += gekreuzt ? 1 : 0;
    }
    return anzahl;
}

} // namespace

// A weight that a foreign line runs through reads as that line's: the labels find the places on
// their arcs that no other pair's line crosses, in dense graphs and in bundles of parallel lines.
TEST(Anordnung, GewichteAbseitsFremderLinien)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
        { "ABCDEF",
            { "AB,12", "AC,23", "AD,34", "AE,45", "AF,56", "BC,67", "BD,78", "BE,89", "BF,91", "CD,13",
                "CE,24", "CF,35", "DE,46", "DF,57", "EF,68" } },
        { "ABCDE",
            { "BC,11", "AE,22", "CA,33", "AD,44", "CA,55", "DB,66", "BE,77", "EB,88", "DB,99", "EA,10",
                "EC,21", "CB,32", "DB,43", "AC,54", "EB,65", "DB,76", "EA,87", "EC,98", "CE,19", "BC,20" } },
    };
    for (const auto &[knoten, kanten] : faelle) {
        SCOPED_TRACE(knoten);
        TGraph g = BaueGraph(knoten, {});
        for (const std::string &zeile : kanten)
            g.Kanten[++g.KantenAnzahl]
                = TKante { zeile[0], zeile[1], static_cast<std::int32_t>(std::stoi(zeile.substr(3))) };
        EXPECT_EQ(GekreuzteGewichte(BaueBild(g, 480, 480)), 0);
    }
}

namespace {

/// The weight boxes through which any line runs, their own and the lines parallel to it included.
int BeruehrteGewichte(const Bild &bild)
{
    constexpr int Stuecke = 64;
    int anzahl = 0;
    for (const BogenBild &bogen : bild.Boegen) {
        bool beruehrt = false;
        for (const BogenBild &linie : bild.Boegen)
            for (int s = 0; s < Stuecke && !beruehrt; ++s)
                beruehrt = StueckDurch(AufKurve(linie.Bezierkurve, static_cast<double>(s) / Stuecke),
                    AufKurve(linie.Bezierkurve, static_cast<double>(s + 1) / Stuecke), bogen.GewichtFeld);
        anzahl += beruehrt ? 1 : 0;
    }
    return anzahl;
}

/// The arcs that pass a node they do not end at closer than its mark and the least gap.
int DurchFremdeKnoten(const Bild &bild)
{
    constexpr int Stuecke = 64;
    const double grenze = bild.Abmessungen.KnotenRadius + bild.Abmessungen.Abstand;
    int anzahl = 0;
    for (const BogenBild &bogen : bild.Boegen) {
        bool durch = false;
        for (const KnotenBild &k : bild.Knoten) {
            if (k.Nummer == bogen.I || k.Nummer == bogen.J)
                continue;
            for (int s = 0; s <= Stuecke && !durch; ++s)
                durch = Abstand(AufKurve(bogen.Bezierkurve, static_cast<double>(s) / Stuecke), k.Mitte)
                    < grenze;
        }
        anzahl += durch ? 1 : 0;
    }
    return anzahl;
}

// No line runs through a weight box or a node it does not end at, the drawing fits 16 cm x 16 cm,
// and its labels are readable.
void PruefeGewichteFrei(const Bild &bild)
{
    EXPECT_EQ(BeruehrteGewichte(bild), 0);
    EXPECT_LE(bild.Umriss.Breite, 16 * PixelJeZentimeter);
    EXPECT_LE(bild.Umriss.Hoehe, 16 * PixelJeZentimeter);
    EXPECT_EQ(DurchFremdeKnoten(bild), 0);
    PruefeLesbarkeit(bild);
}

} // namespace

// A bundle of parallel lines between two nodes, among other lines, leaves its weights room: no
// line runs through a weight box, not even a line of its own bundle, and the drawing of a file
// (480 x 480) still fits 16 cm x 16 cm, with no line through a node.
TEST(Anordnung, BuendelLassenGewichtenPlatz)
{
    struct Fall
    {
        const char *Knoten;
        const char *Paar;
        int Anzahl;
        std::vector<std::string> Andere;
    };
    const std::vector<std::string> sechseck = { "AB", "BC", "CD", "DE", "EF", "FA" };
    auto mit = [&](std::initializer_list<const char *> mehr) {
        std::vector<std::string> linien = sechseck;
        linien.insert(linien.end(), mehr.begin(), mehr.end());
        return linien;
    };
    const Fall faelle[] = {
        { "ABCDEF", "AD", 2, mit({ "BE" }) },
        { "ABCDEF", "CF", 5, mit({ "AD" }) },
        { "ABCD", "BD", 9, { "AB", "BC", "CD", "DA" } },
        { "ABCDEF", "AD", 9, mit({ "BE" }) },
        { "ABCDEF", "AD", 16, mit({ "BE" }) },
        { "ABCDEF", "CF", 16, mit({ "AD" }) },
        { "ABCD", "BD", 16, { "AB", "BC", "CD", "DA" } },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.Paar) + " x" + std::to_string(f.Anzahl));
        TGraph g = BaueGraph(f.Knoten, {});
        for (int k = 0; k < f.Anzahl; ++k)
            g.Kanten[++g.KantenAnzahl] = TKante { f.Paar[0], f.Paar[1], 10 + k };
        for (std::size_t k = 0; k < f.Andere.size(); ++k)
            g.Kanten[++g.KantenAnzahl]
                = TKante { f.Andere[k][0], f.Andere[k][1], static_cast<std::int32_t>(3 + k) };
        const Bild bild = BaueBild(g, 480, 480);
        PruefeGewichteFrei(bild);
    }
}

// Graphs drawn at the greatest size where the label search beside the lines left a weight on a
// line: three lines leaving one node at narrow angles, and multigraphs with bundles and loops. The
// last pass moves such a weight to a free place near its own line, another label out of its way
// where that one finds a place too, so that no line runs through any weight box, and the drawing
// keeps its size.
TEST(Anordnung, KeinGewichtAufEinerLinie)
{
    const std::vector<std::pair<const char *, std::vector<std::string>>> faelle = {
        { "ABCDEFGHI",
            { "CF,2", "AF,16", "GC,10", "BA,19", "GE,9", "HI,18", "CB,6", "FB,2", "ED,11", "FG,17", "EC,8",
                "FD,16", "EF,3", "CD,6", "DB,14" } },
        { "ABCDEFGHIJ",
            { "BD,11", "FG,19", "CI,17", "GC,12", "BG,7", "IG,13", "GG,16", "GH,4", "DJ,17", "IF,1", "GJ,16",
                "IH,17", "EH,8", "AA,2", "BJ,15", "JD,13", "HD,11", "AA,2", "CI,3", "HI,12", "AC,3", "HI,6",
                "HI,14", "IG,17", "CI,9", "GH,12", "HI,18", "HG,20", "FD,10", "HE,12", "FH,3", "JI,2",
                "JB,18", "CA,20", "GH,6", "HE,11", "AC,20", "CG,8" } },
        { "ABCDEFGHI",
            { "FB,19", "AC,9", "BH,8", "FB,6", "CA,20", "BB,6", "GD,6", "AH,20", "BE,3", "HH,1", "IC,1",
                "DF,17", "HH,4", "HH,4", "BF,5", "AC,7", "HH,8", "GG,18", "HH,15", "CA,16", "GD,10", "FI,12",
                "IG,2", "EF,3", "DI,12", "HH,17", "BC,16", "HH,3", "EI,17", "ID,9" } },
        // No free place along the lines of two of its weights with the first node places: the next
        // best give them room.
        { "ABCDEFGHIJ",
            { "EA,17", "DI,17", "DA,5", "GE,15", "DA,18", "HG,11", "EE,4", "II,12", "DI,6", "JG,19", "DJ,8",
                "DI,8", "JG,14", "JF,7", "JC,19", "CJ,12", "HC,1", "BD,6", "HI,17", "IF,10", "GC,12", "DD,12",
                "JG,6", "IF,10", "GG,13", "GJ,12" } },
        // Nor with the next best: a bundle too short for its weights between its own lines, and a
        // weight in the narrow wedge between two lines from one node. A node moved a little along
        // or across one of their lines gives them room.
        { "ABCDEFGH",
            { "CF,11", "CF,2", "EF,13", "AA,8", "CH,17", "FD,9", "CG,14", "FH,10", "DF,20", "FE,9", "GH,8",
                "AH,15", "CB,19", "FE,3", "DF,8", "AA,13", "GD,14", "AG,3", "HA,8", "DE,17", "CH,2", "DF,7",
                "FD,6", "HA,13", "FC,11", "CB,1", "GE,8", "DF,4" } },
        { "ABCDEFGHI",
            { "DH,16", "EG,19", "GB,13", "ID,1", "DE,14", "FG,11", "FF,7", "FB,20", "AB,12", "EG,9", "DE,16",
                "CH,3", "IH,1", "IC,5", "BH,4", "AF,6", "FH,17", "HF,5", "FH,6", "FA,19", "BE,1", "FF,15",
                "AE,8", "IH,15", "FA,18", "AE,17", "HB,16", "IH,3", "GB,8", "EG,9", "DD,10", "GF,6", "HD,16",
                "GC,13", "HE,6", "HA,8", "DD,18", "AB,4", "EG,15", "EA,15", "AE,12", "BA,17", "BA,6",
                "EG,15" } },
        // A weight in the narrow wedge at F between BF and EF, and the moves that open it keep the
        // closest pair of the first places, which only rounding made seem nearer.
        { "ABCDEFGHI",
            { "FC,17", "AD,5", "EF,16", "DF,11", "BF,16", "DE,19", "CD,16", "FG,2", "IG,11", "BC,17", "BE,7",
                "AF,6", "AG,15" } },
        // A weight in the narrow wedge at E between BE and JE, on a planar graph whose nodes stand
        // close: every move by the full step comes too near a node or a line, half of it does not.
        { "ABCDEFGHIJ",
            { "FE,4", "BH,14", "IH,4", "ED,2", "JE,15", "EI,1", "EG,6", "CI,7", "HF,12", "EB,12", "IF,18",
                "JB,5", "DH,16" } },
        // Nor with a node moved: two bundles that cross each other (HE with nine lines, AG with
        // five), whose weights stand in the mesh of their lines. The same places with wider
        // bundles give them room.
        { "ABCDEFGHIJ",
            { "GA,2", "BG,10", "HE,6", "JC,18", "EH,18", "AC,7", "BB,3", "ID,7", "EH,14", "HA,7", "BB,12",
                "AG,3", "BE,14", "GA,18", "IA,6", "EH,1", "JF,11", "II,15", "DJ,20", "CJ,14", "EH,18", "JJ,9",
                "BD,15", "AH,6", "CD,1", "EJ,14", "JJ,13", "CI,15", "HH,8", "EH,1", "EJ,16", "DC,6", "BC,19",
                "GA,18", "DD,1", "EA,17", "HE,9", "CE,20", "EF,5", "DA,10", "FB,6", "JG,11", "JE,20", "HE,18",
                "GA,12", "HE,19", "BB,4", "II,5" } },
    };
    for (const auto &[knoten, linien] : faelle) {
        SCOPED_TRACE(std::string(knoten) + " " + linien.front());
        const TGraph g = BaueGraph(knoten, linien);
        const Bild bild = BaueBild(g, 480, 480);
        PruefeGewichteFrei(bild);
    }
}

// Dense multigraphs whose growth loop reached its bound of work while a bent line still ran through
// a node it does not end at: a bundle of 24 lines with six lone nodes beside it, and 44 lines on
// seven nodes, most of them in four bundles. The drawing is built again with the circle grown
// before the labels, and no line runs through a node.
TEST(Anordnung, KeinBogenDurchEinenFremdenKnoten)
{
    const std::vector<std::pair<const char *, std::vector<std::string>>> faelle = {
        { "ABCDEFGH",
            { "AB,3", "AB,7", "AB,9", "BA,13", "BA,-96", "BA,11", "AB,9", "BA,19", "BA,14", "AB,16", "AB,7",
                "AB,19", "BA,764", "BA,15", "AB,17", "BA,8", "AB,18", "AB,180", "BA,3", "BA,3", "AB,13",
                "BA,885", "AB,18", "AB,13" } },
        { "M7c9qJX",
            { "q7,11", "cX,3", "7X,13", "9J,745", "Xc,15", "X9,7", "9M,10", "M7,11", "9M,2", "9q,751",
                "cX,477", "9X,19", "c9,1", "Xc,2", "X9,20", "9c,12", "9X,223", "7X,16", "X9,-37", "X9,496",
                "c7,3", "X9,8", "c9,11", "cX,4", "9c,214", "cX,17", "cX,12", "cJ,845", "Xc,16", "X9,20",
                "Mc,4", "X9,69", "Xc,102", "9X,17", "X9,13", "7X,4", "7X,12", "X9,12", "97,488", "cX,-68",
                "M9,9", "9M,20", "7q,1", "Xc,20" } },
    };
    for (const auto &[knoten, linien] : faelle) {
        SCOPED_TRACE(std::string(knoten) + " " + linien.front());
        const TGraph g = BaueGraph(knoten, linien);
        const Bild bild = BaueBild(g, 480, 480);
        EXPECT_EQ(DurchFremdeKnoten(bild), 0);
        PruefeLesbarkeit(bild);
    }
}
