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
    return { a * k[0].X + b * k[1].X + c * k[2].X + d * k[3].X,
        a * k[0].Y + b * k[1].Y + c * k[2].Y + d * k[3].Y };
}

inline double Abstand(Punkt a, Punkt b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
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
    return a.Links < b.Rechts() && b.Links < a.Rechts() && a.Oben < b.Unten() && b.Oben < a.Unten();
}

inline Rechteck Vereinigung(const Rechteck &a, const Rechteck &b)
{
    const double l = std::min(a.Links, b.Links), o = std::min(a.Oben, b.Oben);
    return { l, o, std::max(a.Rechts(), b.Rechts()) - l, std::max(a.Unten(), b.Unten()) - o };
}

inline bool Enthaelt(const Rechteck &aussen, const Rechteck &innen)
{
    return innen.Links >= aussen.Links - 1e-6 && innen.Oben >= aussen.Oben - 1e-6
        && innen.Rechts() <= aussen.Rechts() + 1e-6 && innen.Unten() <= aussen.Unten() + 1e-6;
}

/// The distance from `p` to the box, 0 inside it.
inline double AbstandZumFeld(Punkt p, const Rechteck &r)
{
    const double dx = std::max({ r.Links - p.X, 0.0, p.X - r.Rechts() });
    const double dy = std::max({ r.Oben - p.Y, 0.0, p.Y - r.Unten() });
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
    return m.Abstand + 2 + (m.SchrittZeichen * m.ZeichenBreite + 2 * m.TextRand) / 2;
}

/// Every label legible: no two label boxes (weight and step box together) overlap, no label box
/// overlaps a node mark or another node mark, each weight box stands beside its own arc (near it,
/// not crossed by it) at a point of the arc away from its ends, its step box beside it on the same
/// row, and the scene holds everything.
inline void PruefeLesbarkeit(const Bild &bild)
{
    EXPECT_TRUE(bild.Ueberlappungsfrei);
    std::vector<Rechteck> felder;
    for (const auto &b : bild.Boegen)
        felder.push_back(Vereinigung(b.GewichtFeld, b.SchrittFeld));
    int fehler = 0;
    for (std::size_t a = 0; a < felder.size() && fehler < 5; ++a) {
        for (std::size_t b = a + 1; b < felder.size() && fehler < 5; ++b) {
            if (Schneiden(felder[a], felder[b])) {
                ADD_FAILURE() << "labels of arcs " << a << " and " << b << " overlap";
                ++fehler;
            }
        }
        for (const auto &k : bild.Knoten) {
            if (TrifftKreis(felder[a], k.Mitte, k.Radius)) {
                ADD_FAILURE() << "label of arc " << a << " covers node " << k.Nummer;
                ++fehler;
            }
        }
        const auto &bogen = bild.Boegen[a];
        const Rechteck &g = bogen.GewichtFeld;
        EXPECT_NEAR(g.Breite,
            static_cast<double>(bogen.GewichtText.size()) * bild.Abmessungen.ZeichenBreite
                + 2 * bild.Abmessungen.TextRand,
            1e-6);
        const Rechteck &s = bogen.SchrittFeld;
        EXPECT_TRUE(std::abs(s.Rechts() - g.Links) < 1e-6 || std::abs(s.Links - g.Rechts()) < 1e-6)
            << "step box of arc " << a << " is not beside its weight box";
        EXPECT_NEAR(s.Oben, g.Oben, 1e-6);
        const auto [t, d] = NaechsterPunkt(bogen.Bezierkurve, bogen.Anker);
        EXPECT_LT(d, 0.5) << "anchor of arc " << a << " is off its arc";
        EXPECT_GT(t, 0.09);
        EXPECT_LT(t, 0.91);
        // Beside its own line: not crossed by it, and near enough to read as its weight.
        const double neben = KurveZumFeld(bogen.Bezierkurve, g);
        EXPECT_GT(neben, 1) << "arc " << a << " runs through its own weight box";
        EXPECT_LT(neben, NahAnDerLinie(bild.Abmessungen))
            << "weight box of arc " << a << " is far off its arc";
        EXPECT_TRUE(Enthaelt(bild.Umriss, felder[a]));
    }
    for (std::size_t a = 0; a < bild.Knoten.size(); ++a) {
        const auto &k = bild.Knoten[a];
        EXPECT_TRUE(Enthaelt(
            bild.Umriss, { k.Mitte.X - k.Radius, k.Mitte.Y - k.Radius, 2 * k.Radius, 2 * k.Radius }));
        for (std::size_t b = a + 1; b < bild.Knoten.size(); ++b)
            EXPECT_GT(Abstand(k.Mitte, bild.Knoten[b].Mitte), k.Radius + bild.Knoten[b].Radius);
    }
}

} // namespace pruefung
