#pragma once

// Checks of a drawing that do not trust the layout code: geometry is recomputed here from the
// curves and boxes that the Bild holds.

#include "graph/GraphBau.h"
#include "zeichnung/Markierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace pruefung {

using zeichnung::Bild;
using zeichnung::Punkt;
using zeichnung::Rechteck;

/// The default graph of the main window.
inline TGraph Standardgraph()
{
    return BaueGraph(
        "ABCDEF", { "AB,1", "AC,2", "AD,3", "AE,4", "BC,5", "BC,6", "BE,7", "CE,8", "DF,9", "EF,10" });
}

inline Punkt AufKurve(const std::array<Punkt, 4> &k, double t)
{
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return { a * k[0].x + b * k[1].x + c * k[2].x + d * k[3].x,
        a * k[0].y + b * k[1].y + c * k[2].y + d * k[3].y };
}

inline double Abstand(Punkt a, Punkt b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The parameter of the point of curve `k` nearest to `p`, and its distance.
inline std::pair<double, double> NaechsterPunkt(const std::array<Punkt, 4> &k, Punkt p)
{
    constexpr int Stuecke = 400;
    double bestesT = 0;
    double bester = 1e300;
    for (int s = 0; s <= Stuecke; ++s) {
        const double t = static_cast<double>(s) / Stuecke;
        const double d = Abstand(AufKurve(k, t), p);
        if (d < bester) {
            bester = d;
            bestesT = t;
        }
    }
    // Refine between the neighbouring samples.
    double a = std::max(0.0, bestesT - 1.0 / Stuecke);
    double b = std::min(1.0, bestesT + 1.0 / Stuecke);
    for (int s = 0; s < 100; ++s) {
        const double t1 = a + (b - a) / 3, t2 = b - (b - a) / 3;
        if (Abstand(AufKurve(k, t1), p) < Abstand(AufKurve(k, t2), p))
            b = t2;
        else
            a = t1;
    }
    const double t = (a + b) / 2;
    return { t, std::min(bester, Abstand(AufKurve(k, t), p)) };
}

/// Strictly overlapping interiors (touching edges do not count).
inline bool Schneiden(const Rechteck &a, const Rechteck &b)
{
    return a.links < b.rechts() && b.links < a.rechts() && a.oben < b.unten() && b.oben < a.unten();
}

inline Rechteck Vereinigung(const Rechteck &a, const Rechteck &b)
{
    const double l = std::min(a.links, b.links), o = std::min(a.oben, b.oben);
    return { l, o, std::max(a.rechts(), b.rechts()) - l, std::max(a.unten(), b.unten()) - o };
}

inline bool Enthaelt(const Rechteck &aussen, const Rechteck &innen)
{
    return innen.links >= aussen.links - 1e-6 && innen.oben >= aussen.oben - 1e-6
        && innen.rechts() <= aussen.rechts() + 1e-6 && innen.unten() <= aussen.unten() + 1e-6;
}

/// The distance from `p` to the box, 0 inside it.
inline double AbstandZumFeld(Punkt p, const Rechteck &r)
{
    const double dx = std::max({ r.links - p.x, 0.0, p.x - r.rechts() });
    const double dy = std::max({ r.oben - p.y, 0.0, p.y - r.unten() });
    return std::hypot(dx, dy);
}

/// The least distance between the curve and the box: 0 when the curve runs through it.
inline double KurveZumFeld(const std::array<Punkt, 4> &k, const Rechteck &r)
{
    constexpr int Stuecke = 800;
    double naechste = 1e300;
    for (int s = 0; s <= Stuecke; ++s)
        naechste = std::min(naechste, AbstandZumFeld(AufKurve(k, static_cast<double>(s) / Stuecke), r));
    return naechste;
}

/// How far a weight box may stand from its own line: the gap, and the step box's width where the
/// step box stands between them at a slant.
inline double NahAnDerLinie(const zeichnung::Masse &m)
{
    return m.abstand + 2 + (m.schrittZeichen * m.zeichenBreite + 2 * m.textRand) / 2;
}

/// Every label legible: no two label boxes (weight and step box together) overlap, no label box
/// overlaps a node mark or another node mark, each weight box stands beside its own arc (near it,
/// not crossed by it) at a point of the arc away from its ends, its step box beside it on the same
/// row, and the scene holds everything.
inline void PruefeLesbarkeit(const Bild &bild)
{
    EXPECT_TRUE(bild.ueberlappungsfrei);
    std::vector<Rechteck> felder;
    for (const auto &b : bild.boegen)
        felder.push_back(Vereinigung(b.gewichtFeld, b.schrittFeld));
    int fehler = 0;
    for (std::size_t a = 0; a < felder.size() && fehler < 5; ++a) {
        for (std::size_t b = a + 1; b < felder.size() && fehler < 5; ++b) {
            if (Schneiden(felder[a], felder[b])) {
                ADD_FAILURE() << "labels of arcs " << a << " and " << b << " overlap";
                ++fehler;
            }
        }
        for (const auto &k : bild.knoten) {
            if (TrifftKreis(felder[a], k.mitte, k.radius)) {
                ADD_FAILURE() << "label of arc " << a << " covers node " << k.nummer;
                ++fehler;
            }
        }
        const auto &bogen = bild.boegen[a];
        const Rechteck &g = bogen.gewichtFeld;
        EXPECT_NEAR(g.breite,
            static_cast<double>(bogen.gewichtText.size()) * bild.masse.zeichenBreite
                + 2 * bild.masse.textRand,
            1e-6);
        const Rechteck &s = bogen.schrittFeld;
        EXPECT_TRUE(std::abs(s.rechts() - g.links) < 1e-6 || std::abs(s.links - g.rechts()) < 1e-6)
            << "step box of arc " << a << " is not beside its weight box";
        EXPECT_NEAR(s.oben, g.oben, 1e-6);
        const auto [t, d] = NaechsterPunkt(bogen.kurve, bogen.anker);
        EXPECT_LT(d, 0.5) << "anchor of arc " << a << " is off its arc";
        EXPECT_GT(t, 0.09);
        EXPECT_LT(t, 0.91);
        // Beside its own line: not crossed by it, and near enough to read as its weight.
        const double neben = KurveZumFeld(bogen.kurve, g);
        EXPECT_GT(neben, 1) << "arc " << a << " runs through its own weight box";
        EXPECT_LT(neben, NahAnDerLinie(bild.masse)) << "weight box of arc " << a << " is far off its arc";
        EXPECT_TRUE(Enthaelt(bild.umriss, felder[a]));
    }
    for (std::size_t a = 0; a < bild.knoten.size(); ++a) {
        const auto &k = bild.knoten[a];
        EXPECT_TRUE(Enthaelt(
            bild.umriss, { k.mitte.x - k.radius, k.mitte.y - k.radius, 2 * k.radius, 2 * k.radius }));
        for (std::size_t b = a + 1; b < bild.knoten.size(); ++b)
            EXPECT_GT(Abstand(k.mitte, bild.knoten[b].mitte), k.radius + bild.knoten[b].radius);
    }
}

} // namespace pruefung
