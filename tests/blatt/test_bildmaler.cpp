// The drawing on the worksheet, painted into an image: a covered edge line that no mark runs along
// is dashed and grey with its weight grey, every other line solid black.

#include "graph/GraphBau.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "blatt/Bildmaler.h"
#include "zeichnung/Anordnung.h"
#include "zeichnung/Export.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zeichnung;

namespace {

/// The image is this many times the drawing's size: lines a few pixels wide, dashes long enough to
/// tell from their gaps.
constexpr double Massstab = 3;

TGraph Standardgraph()
{
    return BaueGraph(
        "ABCDEF", { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" });
}

Punkt AufKurve(const std::array<Punkt, 4> &k, double t)
{
    const double s = 1 - t;
    return { s * s * s * k[0].X + 3 * s * s * t * k[1].X + 3 * s * t * t * k[2].X + t * t * t * k[3].X,
        s * s * s * k[0].Y + 3 * s * s * t * k[1].Y + 3 * s * t * t * k[2].Y + t * t * t * k[3].Y };
}

bool Nahe(const Rechteck &r, Punkt p, double rand)
{
    return p.X > r.Links - rand && p.X < r.Links + r.Breite + rand && p.Y > r.Oben - rand
        && p.Y < r.Oben + r.Hoehe + rand;
}

/// What the painting shows along one arc and in its weight box.
struct Befund
{
    int Schwarz = 0; ///< samples on the line's middle that are black
    int Grau = 0; ///< samples in the grey of a covered line
    int Weiss = 0; ///< samples in a gap of the line
    int GewichtDunkelstes = 255; ///< the darkest grey level of the weight box's text
};

/// Paints `bild` into an image and samples arc `b` along its middle, away from the nodes, the label
/// boxes and the other arcs, which may cross it; labels and step numbers are painted over lines.
Befund Male(const Bild &bild, const std::vector<Bogenmarke> &marken, std::size_t b)
{
    const Rechteck &u = bild.Umriss;
    QImage bildchen(static_cast<int>(std::ceil(u.Breite * Massstab)),
        static_cast<int>(std::ceil(u.Hoehe * Massstab)), QImage::Format_RGB32);
    bildchen.fill(Qt::white);
    {
        QPainter maler(&bildchen);
        blatt::MaleBild(maler, bild, marken, QRectF(0, 0, u.Breite * Massstab, u.Hoehe * Massstab));
    }
    auto grau = [&](Punkt p) {
        const int x = static_cast<int>(std::lround((p.X - u.Links) * Massstab - 0.5));
        const int y = static_cast<int>(std::lround((p.Y - u.Oben) * Massstab - 0.5));
        return qGray(
            bildchen.pixel(std::clamp(x, 0, bildchen.width() - 1), std::clamp(y, 0, bildchen.height() - 1)));
    };

    const BogenBild &bogen = bild.Boegen[b];
    Befund befund;
    for (int n = 0; n <= 400; ++n) {
        const Punkt p = AufKurve(bogen.Bezierkurve, n / 400.0);
        bool frei = !Nahe(bogen.GewichtFeld, p, 3) && !Nahe(bogen.SchrittFeld, p, 3);
        for (const KnotenBild &k : bild.Knoten)
            frei = frei && std::hypot(p.X - k.Mitte.X, p.Y - k.Mitte.Y) > k.Radius + 3;
        for (std::size_t a = 0; a < bild.Boegen.size() && frei; ++a)
            for (int m = 0; a != b && m <= 200 && frei; ++m) {
                const Punkt q = AufKurve(bild.Boegen[a].Bezierkurve, m / 200.0);
                frei = std::hypot(p.X - q.X, p.Y - q.Y) > 4 && !Nahe(bild.Boegen[a].GewichtFeld, p, 3)
                    && !Nahe(bild.Boegen[a].SchrittFeld, p, 3);
            }
        if (!frei)
            continue;
        const int g = grau(p);
        befund.Schwarz += g < 0x40 ? 1 : 0;
        befund.Grau += std::abs(g - 0xaa) <= 0x10 ? 1 : 0;
        befund.Weiss += g > 0xf0 ? 1 : 0;
    }
    const Rechteck &feld = bogen.GewichtFeld;
    for (double y = feld.Oben; y < feld.Oben + feld.Hoehe; y += 1 / Massstab)
        for (double x = feld.Links; x < feld.Links + feld.Breite; x += 1 / Massstab)
            befund.GewichtDunkelstes = std::min(befund.GewichtDunkelstes, grau({ x, y }));
    return befund;
}

} // namespace

// BC,5 of the default graph is covered by BC,6: dashed grey on the task page and beside Dijkstra's
// tree; the Euler walk, which takes every line once, marks it, and then it is drawn as a mark.
// BC,6 and AB stay solid black with black weights.
TEST(Bildmaler, UeberdeckteLinieGestricheltUndGrau)
{
    struct Fall
    {
        const char *Name;
        std::function<void(const TGraph &, TKantenfolge &)> Lauf; ///< none: no marks
        Lesart Deutung;
        bool Bc5Gestrichelt;
    };
    const Fall faelle[] = {
        { "ohne Ergebnis", nullptr, {}, true },
        { "Dijkstra ab A", [](const TGraph &g, TKantenfolge &w) { g.Dijkstra(1, w); }, { .Vorgaenger = true },
            true },
        { "Eulerkreis", [](const TGraph &g, TKantenfolge &w) { g.FindeEulerkreis(w); },
            { .KanteEinmal = true }, false },
    };
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 480, 480);
    auto bogenVon = [&bild](int kante) {
        const auto b = std::find_if(
            bild.Boegen.begin(), bild.Boegen.end(), [kante](const BogenBild &x) { return x.Kante == kante; });
        return static_cast<std::size_t>(b - bild.Boegen.begin());
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        std::vector<Bogenmarke> marken;
        if (f.Lauf) {
            TKantenfolge weg;
            f.Lauf(graph, weg);
            Markenanzeige anzeige;
            anzeige.Setze(bild, Markiere(bild, weg, f.Deutung));
            marken = Marken(bild, anzeige);
        }
        for (const int kante : { 5, 6, 1 }) {
            SCOPED_TRACE("Kante " + std::to_string(kante));
            const Befund befund = Male(bild, marken, bogenVon(kante));
            ASSERT_GT(befund.Schwarz + befund.Grau + befund.Weiss, 50);
            if (kante == 5 && f.Bc5Gestrichelt) {
                EXPECT_EQ(befund.Schwarz, 0);
                EXPECT_GT(befund.Grau, 10);
                EXPECT_GT(befund.Weiss, 5);
                EXPECT_GE(befund.GewichtDunkelstes, 0xa0);
                EXPECT_LE(befund.GewichtDunkelstes, 0xb4);
            } else {
                EXPECT_EQ(befund.Grau, 0);
                EXPECT_EQ(befund.Weiss, 0);
                EXPECT_LT(befund.GewichtDunkelstes, 0x40);
            }
        }
    }
}

/// The box of the pixels that are not white.
QRect Bemalt(const QImage &bild)
{
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 0xf0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// On the sheet the graph itself fills its block, not the room the placement centred it in; a graph
// of two nodes in a large block is enlarged no more than allowed.
TEST(Bildmaler, EingepasstFuelltDenBlock)
{
    struct Fall
    {
        const char *Name;
        TGraph Graph;
        QSize Flaeche;
        double Hoechstens;
        bool Fuellt; ///< whether the painting reaches the block's rim in one direction
    };
    const Fall faelle[] = {
        { "Standardgraph", Standardgraph(), { 600, 400 }, 1.6, true },
        { "Kette", BaueGraph("ABCD", { "AB,1", "BC,2", "CD,3" }), { 600, 400 }, 1.6, true },
        { "zwei Knoten", BaueGraph("AB", { "AB,1" }), { 600, 400 }, 1.6, true },
        { "zwei Knoten, grosser Block", BaueGraph("AB", { "AB,1" }), { 1600, 1600 }, 1.6, false },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        const Bild bild = BaueBild(f.Graph, 480, 480);
        QImage flaeche(f.Flaeche, QImage::Format_RGB32);
        flaeche.fill(Qt::white);
        const QRectF ziel = QRectF(QPointF(0, 0), QSizeF(f.Flaeche)).adjusted(20, 20, -20, -20);
        {
            QPainter maler(&flaeche);
            blatt::MaleBildEingepasst(maler, bild, {}, ziel, f.Hoechstens);
        }
        const QRect bemalt = Bemalt(flaeche);
        ASSERT_FALSE(bemalt.isEmpty());
        EXPECT_TRUE(ziel.adjusted(-1, -1, 1, 1).contains(QRectF(bemalt)));
        const bool fuellt = bemalt.width() > 0.9 * ziel.width() || bemalt.height() > 0.9 * ziel.height();
        EXPECT_EQ(fuellt, f.Fuellt);
        const QRectF teile = blatt::Gezeichnet(bild);
        EXPECT_LE(bemalt.width(), teile.width() * f.Hoechstens + 1);
        EXPECT_LE(bemalt.height(), teile.height() * f.Hoechstens + 1);
    }
}

// Fonts and painting need an application; the tests run without a display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// No line is drawn across a step number: every badge keeps a white ring, also where a thick line
// of a later arc passes by. Dijkstra's trees on generated graphs of ten nodes, the sheet's case.
TEST(Bildmaler, KeineLinieUeberEinerMarke)
{
    TAufgabenwunsch wunsch;
    wunsch.Knoten = 10;
    wunsch.Art = TEigenschaft::Zusammenhaengend;
    SetzeStandardKanten(wunsch);
    int naheLinien = 0; // rings that a line would have crossed
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const auto graph = befehle::GraphAusMemos(befehle::Aufgabenpuffer(wunsch, seed));
        const befehle::Arbeitsblatt blatt
            = befehle::ArbeitsblattVon(befehle::BefehlVon(befehle::Befehlsart::Dijkstra), *graph);
        const Rechteck &u = blatt.Bild.Umriss;
        QImage bildchen(static_cast<int>(std::ceil(u.Breite * Massstab)),
            static_cast<int>(std::ceil(u.Hoehe * Massstab)), QImage::Format_RGB32);
        bildchen.fill(Qt::white);
        {
            QPainter maler(&bildchen);
            blatt::MaleBild(
                maler, blatt.Bild, blatt.Marken, QRectF(0, 0, u.Breite * Massstab, u.Hoehe * Massstab));
        }
        const auto grau = [&](double x, double y) {
            return qGray(bildchen.pixel(
                std::clamp(static_cast<int>((x - u.Links) * Massstab), 0, bildchen.width() - 1),
                std::clamp(static_cast<int>((y - u.Oben) * Massstab), 0, bildchen.height() - 1)));
        };
        for (std::size_t b = 0; b < blatt.Bild.Boegen.size(); ++b) {
            if (!blatt.Marken[b].Markiert)
                continue;
            const Rechteck &f = blatt.Bild.Boegen[b].SchrittFeld;
            // The middle of the ring, half a unit outside the box, along all four sides.
            constexpr double aussen = 0.75;
            for (double t = 0.1; t < 0.95; t += 0.05) {
                for (const auto &[x, y] : { std::pair { f.Links + t * f.Breite, f.Oben - aussen },
                         std::pair { f.Links + t * f.Breite, f.Oben + f.Hoehe + aussen },
                         std::pair { f.Links - aussen, f.Oben + t * f.Hoehe },
                         std::pair { f.Links + f.Breite + aussen, f.Oben + t * f.Hoehe } }) {
                    EXPECT_GT(grau(x, y), 0xd0)
                        << "badge " << blatt.Marken[b].Text << " at " << x << "," << y;
                    // Whether a line passes there at all, as painted without the ring: any arc
                    // of the drawing within its half width.
                    for (const BogenBild &anderer : blatt.Bild.Boegen)
                        for (int n = 0; n <= 100; ++n) {
                            const Punkt p = AufKurve(anderer.Bezierkurve, n / 100.0);
                            if (std::hypot(p.X - x, p.Y - y) < 1.2) {
                                ++naheLinien;
                                n = 101;
                            }
                        }
                }
            }
        }
    }
    // The graphs are such that lines do pass close to badges: the test shows something.
    EXPECT_GT(naheLinien, 0);
}
