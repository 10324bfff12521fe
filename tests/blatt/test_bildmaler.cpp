// The drawing on the worksheet, painted into an image: a covered edge line that no mark runs along
// is dashed and grey with its weight grey, every other line solid black.

#include "graph/GraphBau.h"

#include "befehle/Arbeitsblatt.h"
#include "befehle/Aufgabe.h"
#include "befehle/Befehlstabelle.h"
#include "befehle/Editierpuffer.h"
#include "blatt/Bildmaler.h"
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
    return { s * s * s * k[0].x + 3 * s * s * t * k[1].x + 3 * s * t * t * k[2].x + t * t * t * k[3].x,
        s * s * s * k[0].y + 3 * s * s * t * k[1].y + 3 * s * t * t * k[2].y + t * t * t * k[3].y };
}

bool Nahe(const Rechteck &r, Punkt p, double rand)
{
    return p.x > r.links - rand && p.x < r.links + r.breite + rand && p.y > r.oben - rand
        && p.y < r.oben + r.hoehe + rand;
}

/// What the painting shows along one arc and in its weight box.
struct Befund
{
    int schwarz = 0; ///< samples on the line's middle that are black
    int grau = 0; ///< samples in the grey of a covered line
    int weiss = 0; ///< samples in a gap of the line
    int gewichtDunkelstes = 255; ///< the darkest grey level of the weight box's text
};

/// Paints `bild` into an image and samples arc `b` along its middle, away from the nodes, the label
/// boxes and the other arcs, which may cross it; labels and step numbers are painted over lines.
Befund Male(const Bild &bild, const std::vector<Bogenmarke> &marken, std::size_t b)
{
    const Rechteck &u = bild.umriss;
    QImage bildchen(static_cast<int>(std::ceil(u.breite * Massstab)),
        static_cast<int>(std::ceil(u.hoehe * Massstab)), QImage::Format_RGB32);
    bildchen.fill(Qt::white);
    {
        QPainter maler(&bildchen);
        blatt::MaleBild(maler, bild, marken, QRectF(0, 0, u.breite * Massstab, u.hoehe * Massstab));
    }
    auto grau = [&](Punkt p) {
        const int x = static_cast<int>(std::lround((p.x - u.links) * Massstab - 0.5));
        const int y = static_cast<int>(std::lround((p.y - u.oben) * Massstab - 0.5));
        return qGray(
            bildchen.pixel(std::clamp(x, 0, bildchen.width() - 1), std::clamp(y, 0, bildchen.height() - 1)));
    };

    const BogenBild &bogen = bild.boegen[b];
    Befund befund;
    for (int n = 0; n <= 400; ++n) {
        const Punkt p = AufKurve(bogen.kurve, n / 400.0);
        bool frei = !Nahe(bogen.gewichtFeld, p, 3) && !Nahe(bogen.schrittFeld, p, 3);
        for (const KnotenBild &k : bild.knoten)
            frei = frei && std::hypot(p.x - k.mitte.x, p.y - k.mitte.y) > k.radius + 3;
        for (std::size_t a = 0; a < bild.boegen.size() && frei; ++a)
            for (int m = 0; a != b && m <= 200 && frei; ++m) {
                const Punkt q = AufKurve(bild.boegen[a].kurve, m / 200.0);
                frei = std::hypot(p.x - q.x, p.y - q.y) > 4 && !Nahe(bild.boegen[a].gewichtFeld, p, 3)
                    && !Nahe(bild.boegen[a].schrittFeld, p, 3);
            }
        if (!frei)
            continue;
        const int g = grau(p);
        befund.schwarz += g < 0x40 ? 1 : 0;
        befund.grau += std::abs(g - 0xaa) <= 0x10 ? 1 : 0;
        befund.weiss += g > 0xf0 ? 1 : 0;
    }
    const Rechteck &feld = bogen.gewichtFeld;
    for (double y = feld.oben; y < feld.oben + feld.hoehe; y += 1 / Massstab)
        for (double x = feld.links; x < feld.links + feld.breite; x += 1 / Massstab)
            befund.gewichtDunkelstes = std::min(befund.gewichtDunkelstes, grau({ x, y }));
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
        const char *name;
        std::function<void(const TGraph &, TKantenfolge &)> lauf; ///< none: no marks
        Lesart lesart;
        bool bc5Gestrichelt;
    };
    const Fall faelle[] = {
        { "ohne Ergebnis", nullptr, {}, true },
        { "Dijkstra ab A", [](const TGraph &g, TKantenfolge &w) { g.Dijkstra(1, w); }, { .vorgaenger = true },
            true },
        { "Eulerkreis", [](const TGraph &g, TKantenfolge &w) { g.FindeEulerkreis(w); },
            { .kanteEinmal = true }, false },
    };
    const TGraph graph = Standardgraph();
    const Bild bild = BaueBild(graph, 480, 480);
    auto bogenVon = [&bild](int kante) {
        const auto b = std::find_if(
            bild.boegen.begin(), bild.boegen.end(), [kante](const BogenBild &x) { return x.kante == kante; });
        return static_cast<std::size_t>(b - bild.boegen.begin());
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Bogenmarke> marken;
        if (f.lauf) {
            TKantenfolge weg;
            f.lauf(graph, weg);
            Markenanzeige anzeige;
            anzeige.Setze(bild, Markiere(bild, weg, f.lesart));
            marken = Marken(bild, anzeige);
        }
        for (const int kante : { 5, 6, 1 }) {
            SCOPED_TRACE("Kante " + std::to_string(kante));
            const Befund befund = Male(bild, marken, bogenVon(kante));
            ASSERT_GT(befund.schwarz + befund.grau + befund.weiss, 50);
            if (kante == 5 && f.bc5Gestrichelt) {
                EXPECT_EQ(befund.schwarz, 0);
                EXPECT_GT(befund.grau, 10);
                EXPECT_GT(befund.weiss, 5);
                EXPECT_GE(befund.gewichtDunkelstes, 0xa0);
                EXPECT_LE(befund.gewichtDunkelstes, 0xb4);
            } else {
                EXPECT_EQ(befund.grau, 0);
                EXPECT_EQ(befund.weiss, 0);
                EXPECT_LT(befund.gewichtDunkelstes, 0x40);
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
        const char *name;
        TGraph graph;
        QSize flaeche;
        double hoechstens;
        bool fuellt; ///< whether the painting reaches the block's rim in one direction
    };
    const Fall faelle[] = {
        { "Standardgraph", Standardgraph(), { 600, 400 }, 1.6, true },
        { "Kette", BaueGraph("ABCD", { "AB,1", "BC,2", "CD,3" }), { 600, 400 }, 1.6, true },
        { "zwei Knoten", BaueGraph("AB", { "AB,1" }), { 600, 400 }, 1.6, true },
        { "zwei Knoten, grosser Block", BaueGraph("AB", { "AB,1" }), { 1600, 1600 }, 1.6, false },
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Bild bild = BaueBild(f.graph, 480, 480);
        QImage flaeche(f.flaeche, QImage::Format_RGB32);
        flaeche.fill(Qt::white);
        const QRectF ziel = QRectF(QPointF(0, 0), QSizeF(f.flaeche)).adjusted(20, 20, -20, -20);
        {
            QPainter maler(&flaeche);
            blatt::MaleBildEingepasst(maler, bild, {}, ziel, f.hoechstens);
        }
        const QRect bemalt = Bemalt(flaeche);
        ASSERT_FALSE(bemalt.isEmpty());
        EXPECT_TRUE(ziel.adjusted(-1, -1, 1, 1).contains(QRectF(bemalt)));
        const bool fuellt = bemalt.width() > 0.9 * ziel.width() || bemalt.height() > 0.9 * ziel.height();
        EXPECT_EQ(fuellt, f.fuellt);
        const QRectF teile = blatt::Gezeichnet(bild);
        EXPECT_LE(bemalt.width(), teile.width() * f.hoechstens + 1);
        EXPECT_LE(bemalt.height(), teile.height() * f.hoechstens + 1);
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
        const Rechteck &u = blatt.bild.umriss;
        QImage bildchen(static_cast<int>(std::ceil(u.breite * Massstab)),
            static_cast<int>(std::ceil(u.hoehe * Massstab)), QImage::Format_RGB32);
        bildchen.fill(Qt::white);
        {
            QPainter maler(&bildchen);
            blatt::MaleBild(
                maler, blatt.bild, blatt.marken, QRectF(0, 0, u.breite * Massstab, u.hoehe * Massstab));
        }
        const auto grau = [&](double x, double y) {
            return qGray(bildchen.pixel(
                std::clamp(static_cast<int>((x - u.links) * Massstab), 0, bildchen.width() - 1),
                std::clamp(static_cast<int>((y - u.oben) * Massstab), 0, bildchen.height() - 1)));
        };
        for (std::size_t b = 0; b < blatt.bild.boegen.size(); ++b) {
            if (!blatt.marken[b].markiert)
                continue;
            const Rechteck &f = blatt.bild.boegen[b].schrittFeld;
            // The middle of the ring, half a unit outside the box, along all four sides.
            constexpr double aussen = 0.75;
            for (double t = 0.1; t < 0.95; t += 0.05) {
                for (const auto &[x, y] : { std::pair { f.links + t * f.breite, f.oben - aussen },
                         std::pair { f.links + t * f.breite, f.oben + f.hoehe + aussen },
                         std::pair { f.links - aussen, f.oben + t * f.hoehe },
                         std::pair { f.links + f.breite + aussen, f.oben + t * f.hoehe } }) {
                    EXPECT_GT(grau(x, y), 0xd0)
                        << "badge " << blatt.marken[b].text << " at " << x << "," << y;
                    // Whether a line passes there at all, as painted without the ring: any arc
                    // of the drawing within its half width.
                    for (const BogenBild &anderer : blatt.bild.boegen)
                        for (int n = 0; n <= 100; ++n) {
                            const Punkt p = AufKurve(anderer.kurve, n / 100.0);
                            if (std::hypot(p.x - x, p.y - y) < 1.2) {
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
