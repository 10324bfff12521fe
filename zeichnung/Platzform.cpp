/*
 * Turns, presses, centres, scales and rounds node places, each as a step of its own that hands
 * back the changed places. Except for the rounding, the box around the places decides what a step
 * does.
 */
#include "zeichnung/Platzform.h"

#include "zeichnung/Platzbox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace zeichnung::frisch {

double Seitenverhaeltnis(const Plaetze &p)
{
    const Platzbox b = PlatzboxVon(p);
    const double kurz = std::min(b.Breite(), b.Hoehe()), lang = std::max(b.Breite(), b.Hoehe());
    return kurz > 1e-9 ? lang / kurz : std::numeric_limits<double>::infinity();
}

Plaetze Aufgerichtet(const Plaetze &p)
{
    Plaetze beste = p;
    double bestesVerhaeltnis = Seitenverhaeltnis(p);
    // A half turn gives the same box again, so steps of 5 degrees up to 175 are enough.
    for (int k = 1; k < 36; ++k) {
        // As Drehe turns, with the angle's cosine and sine worked out once for all places.
        const double winkel = std::numbers::pi * k / 36;
        const double c = std::cos(winkel), s = std::sin(winkel);
        Plaetze q = p;
        for (Punkt &x : q)
            x = { x.X * c - x.Y * s, x.X * s + x.Y * c };
        const double v = Seitenverhaeltnis(q);
        if (v < bestesVerhaeltnis - 1e-6) {
            bestesVerhaeltnis = v;
            beste = std::move(q);
        }
    }
    const Platzbox b = PlatzboxVon(beste);
    if (b.Hoehe() > b.Breite() * 1.001)
        for (Punkt &x : beste)
            x = Drehe(x, std::numbers::pi / 2);
    return beste;
}

Plaetze ImQuadrat(Plaetze p)
{
    if (p.empty())
        return p;
    const Platzbox b = PlatzboxVon(p);
    const Punkt mitte { (b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2 };
    const double halb = std::max(b.Breite(), b.Hoehe()) / 2;
    // Places that all coincide have no size to divide by and are only moved to the origin.
    for (Punkt &q : p)
        q = halb > 0 ? (1 / halb) * (q - mitte) : q - mitte;
    return p;
}

Plaetze Gerastert(Plaetze p)
{
    // A power of two, so that scaling there and back adds no rounding of its own.
    constexpr double Raster = 4294967296.0; // 2^32
    for (Punkt &q : p)
        q = { std::round(q.X * Raster) / Raster, std::round(q.Y * Raster) / Raster };
    return p;
}

Plaetze Gestaucht(Plaetze p)
{
    const Platzbox b = PlatzboxVon(p);
    // Only the width is pressed, so a tall box stays as it is; 6 by 2 gets the factor 4 / 6 and
    // becomes 4 by 2.
    if (b.Hoehe() > 1e-9 && b.Breite() > 2 * b.Hoehe()) {
        const double faktor = 2 * b.Hoehe() / b.Breite();
        for (Punkt &q : p)
            q.X *= faktor;
    }
    return p;
}

} // namespace zeichnung::frisch
