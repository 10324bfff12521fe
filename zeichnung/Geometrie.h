#pragma once

// Plane geometry for the drawing: points as vectors, axis-parallel boxes and cubic Bézier curves.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zeichnung {

/// A point in scene coordinates: pixels, x to the right, y downwards.
struct Punkt
{
    double X = 0;
    double Y = 0;

    friend bool operator==(const Punkt &, const Punkt &) = default;
};

/// An axis-parallel rectangle in scene coordinates.
struct Rechteck
{
    double Links = 0;
    double Oben = 0;
    double Breite = 0;
    double Hoehe = 0;

    double Rechts() const { return Links + Breite; }
    double Unten() const { return Oben + Hoehe; }
};

/// A cubic Bézier curve: start, two control points, end.
using Kurve = std::array<Punkt, 4>;

// Inline: the placement runs these millions of times.
inline Punkt operator+(Punkt a, Punkt b)
{
    return { a.X + b.X, a.Y + b.Y };
}
inline Punkt operator-(Punkt a, Punkt b)
{
    return { a.X - b.X, a.Y - b.Y };
}
inline Punkt operator*(double s, Punkt a)
{
    return { s * a.X, s * a.Y };
}
inline double Skalar(Punkt a, Punkt b)
{
    return a.X * b.X + a.Y * b.Y;
}
inline double Laenge(Punkt a)
{
    return std::sqrt(a.X * a.X + a.Y * a.Y);
}
/// The distance of `p` from the segment from `a` to `b`.
inline double StreckenAbstand(Punkt p, Punkt a, Punkt b)
{
    const Punkt d = b - a;
    const double l2 = Skalar(d, d);
    const double t = l2 > 0 ? std::clamp(Skalar(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return Laenge(p - (a + t * d));
}
/// Whether the segment from `a` to `b` meets the box (Liang and Barsky's clipping of the segment's
/// parameter range by the box).
inline bool StreckeTrifft(Punkt a, Punkt b, const Rechteck &r)
{
    double t0 = 0;
    double t1 = 1;
    const Punkt d = b - a;
    const double p[4] = { -d.X, d.X, -d.Y, d.Y };
    const double q[4] = { a.X - r.Links, r.Rechts() - a.X, a.Y - r.Oben, r.Unten() - a.Y };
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
/// `a` scaled to length 1, or `ersatz` when `a` has no direction.
Punkt Einheit(Punkt a, Punkt ersatz);
/// `a` turned by a right angle.
Punkt Senkrecht(Punkt a);
/// `a` turned by `winkel` (radians).
Punkt Drehe(Punkt a, double winkel);
/// The point of the curve at parameter t (0..1).
Punkt PunktAuf(const Kurve &k, double t);
/// The curve's derivative at parameter t.
Punkt Ableitung(const Kurve &k, double t);
/// The curve's length, approximated by a polyline.
double KurvenLaenge(const Kurve &k);
/// The quadratic curve from a over the control point c to b, written as a cubic one.
Kurve Quadratisch(Punkt a, Punkt c, Punkt b);
/// Smallest and greatest value of one coordinate of a cubic curve over 0 <= t <= 1.
std::pair<double, double> Spanne(double p0, double p1, double p2, double p3);
/// Whether the two boxes come closer than `abstand` to each other.
bool Ueberlappen(const Rechteck &a, const Rechteck &b, double abstand);
/// Whether the box comes closer than `radius` to `mitte`.
bool TrifftKreis(const Rechteck &r, Punkt mitte, double radius);

} // namespace zeichnung
