#pragma once

// Straight segments between node places: whether two of them meet.

#include "zeichnung/Geometrie.h"

#include <algorithm>

namespace zeichnung {

inline double Kreuzprodukt(Punkt a, Punkt b)
{
    return a.X * b.Y - a.Y * b.X;
}

/// Whether p, on the line through a and b, lies between them.
inline bool ZwischenAufGerade(Punkt p, Punkt a, Punkt b)
{
    return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y
        && p.Y <= std::max(a.Y, b.Y);
}

/// Whether the segments a-b and c-d, which share no end, cross or touch.
inline bool Treffen(Punkt a, Punkt b, Punkt c, Punkt d)
{
    const double d1 = Kreuzprodukt(b - a, c - a);
    const double d2 = Kreuzprodukt(b - a, d - a);
    const double d3 = Kreuzprodukt(d - c, a - c);
    const double d4 = Kreuzprodukt(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && ZwischenAufGerade(c, a, b)) || (d2 == 0 && ZwischenAufGerade(d, a, b))
        || (d3 == 0 && ZwischenAufGerade(a, c, d)) || (d4 == 0 && ZwischenAufGerade(b, c, d));
}

} // namespace zeichnung
