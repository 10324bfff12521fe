#include "zeichnung/Geometrie.h"

#include <algorithm>
#include <cmath>

namespace zeichnung {

/// `a` scaled to length 1, or `ersatz` when `a` has no direction.
Punkt Einheit(Punkt a, Punkt ersatz)
{
    const double l = Laenge(a);
    return l > 1e-9 ? (1 / l) * a : ersatz;
}
Punkt Senkrecht(Punkt a)
{
    return { -a.Y, a.X };
}
Punkt Drehe(Punkt a, double winkel)
{
    const double c = std::cos(winkel);
    const double s = std::sin(winkel);
    return { a.X * c - a.Y * s, a.X * s + a.Y * c };
}

Punkt PunktAuf(const Kurve &k, double t)
{
    const double u = 1 - t;
    return (u * u * u) * k[0] + (3 * u * u * t) * k[1] + (3 * u * t * t) * k[2] + (t * t * t) * k[3];
}

Punkt Ableitung(const Kurve &k, double t)
{
    const double u = 1 - t;
    return (3 * u * u) * (k[1] - k[0]) + (6 * u * t) * (k[2] - k[1]) + (3 * t * t) * (k[3] - k[2]);
}

double KurvenLaenge(const Kurve &k)
{
    constexpr int Stuecke = 24;
    double laenge = 0;
    Punkt vorher = k[0];
    for (int s = 1; s <= Stuecke; ++s) {
        const Punkt p = PunktAuf(k, static_cast<double>(s) / Stuecke);
        laenge += Laenge(p - vorher);
        vorher = p;
    }
    return laenge;
}

/// The quadratic curve from a over the control point c to b, written as a cubic one.
Kurve Quadratisch(Punkt a, Punkt c, Punkt b)
{
    return { a, a + (2.0 / 3) * (c - a), b + (2.0 / 3) * (c - b), b };
}

/// Smallest and greatest value of one coordinate of a cubic curve over 0 <= t <= 1.
std::pair<double, double> Spanne(double p0, double p1, double p2, double p3)
{
    double kleinst = std::min(p0, p3);
    double groesst = std::max(p0, p3);
    auto nimm = [&](double t) {
        if (t > 0 && t < 1) {
            const double u = 1 - t;
            const double w = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            kleinst = std::min(kleinst, w);
            groesst = std::max(groesst, w);
        }
    };
    // The derivative divided by 3: a t^2 + b t + c.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12)
            nimm(-c / b);
    } else {
        const double diskriminante = b * b - 4 * a * c;
        if (diskriminante >= 0) {
            const double w = std::sqrt(diskriminante);
            nimm((-b + w) / (2 * a));
            nimm((-b - w) / (2 * a));
        }
    }
    return { kleinst, groesst };
}

bool Ueberlappen(const Rechteck &a, const Rechteck &b, double abstand)
{
    return a.Links < b.Rechts() + abstand && b.Links < a.Rechts() + abstand && a.Oben < b.Unten() + abstand
        && b.Oben < a.Unten() + abstand;
}

/// Whether the box comes closer than `radius` to `mitte`.
bool TrifftKreis(const Rechteck &r, Punkt mitte, double radius)
{
    const double dx = mitte.X - std::clamp(mitte.X, r.Links, r.Rechts());
    const double dy = mitte.Y - std::clamp(mitte.Y, r.Oben, r.Unten());
    return dx * dx + dy * dy < radius * radius;
}

} // namespace zeichnung
