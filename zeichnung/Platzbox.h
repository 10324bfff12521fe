#pragma once

// The box around a set of node places, as the fresh placement and its evening pass measure it.

#include "zeichnung/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zeichnung {

struct Platzbox
{
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    double Breite() const { return MaxX - MinX; }
    double Hoehe() const { return MaxY - MinY; }
    /// By the square root, which every library rounds alike, so that the many choices made from it
    /// come out the same on every machine.
    double Diagonale() const { return std::sqrt(Breite() * Breite() + Hoehe() * Hoehe()); }
    /// The longer side over the shorter one.
    double Seiten() const
    {
        const double b = Breite(), h = Hoehe();
        return std::min(b, h) > 0 ? std::max(b, h) / std::min(b, h) : std::numeric_limits<double>::infinity();
    }
};

/// The box of `plaetze`; for no places an empty box from +infinity to -infinity.
inline Platzbox PlatzboxVon(const std::vector<Punkt> &plaetze)
{
    constexpr double Unendlich = std::numeric_limits<double>::infinity();
    Platzbox b { Unendlich, -Unendlich, Unendlich, -Unendlich };
    for (Punkt q : plaetze) {
        b.MinX = std::min(b.MinX, q.X);
        b.MaxX = std::max(b.MaxX, q.X);
        b.MinY = std::min(b.MinY, q.Y);
        b.MaxY = std::max(b.MaxY, q.Y);
    }
    return b;
}

} // namespace zeichnung
