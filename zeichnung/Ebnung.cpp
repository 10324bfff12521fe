#include "zeichnung/Ebnung.h"

#include "zeichnung/Strecken.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zeichnung {

namespace {

using Plaetze = std::vector<Punkt>;

/// Node pairs closer than this share of the diagonal, and lines closer than this to a node they do
/// not end at, count as too close: a little more than what reads as apart in the drawing, so that
/// the pass keeps a margin.
constexpr double PaarAnteil = 0.17;
constexpr double FremdAnteil = 0.05;
/// How much a shortfall counts against the spread of the lengths: a node nearly on a line or on
/// another node misreads the graph, lines of different lengths only look untidy.
constexpr double PaarGewicht = 1.0;
constexpr double FremdGewicht = 2.0;
/// The longest side of the box over its shortest that the pass keeps to.
constexpr double Seitengrenze = 2.0;

std::size_t Z(int i)
{
    return static_cast<std::size_t>(i);
}

struct Box
{
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    double Diagonale() const { return std::hypot(MaxX - MinX, MaxY - MinY); }
    /// The longer side over the shorter one.
    double Seiten() const
    {
        const double b = MaxX - MinX, h = MaxY - MinY;
        return std::min(b, h) > 0 ? std::max(b, h) / std::min(b, h) : std::numeric_limits<double>::infinity();
    }
};

Box BoxVon(const Plaetze &p)
{
    Box b { p[0].X, p[0].X, p[0].Y, p[0].Y };
    for (Punkt q : p) {
        b.MinX = std::min(b.MinX, q.X);
        b.MaxX = std::max(b.MaxX, q.X);
        b.MinY = std::min(b.MinY, q.Y);
        b.MaxY = std::max(b.MaxY, q.Y);
    }
    return b;
}

/// The spread of the lengths squared from their sum and the sum of their squares: with m lines,
/// (1/m) sum (l / mean - 1)^2 = m * sum l^2 / (sum l)^2 - 1.
double Streuung2(double summe, double quadrate, std::size_t m)
{
    return m >= 2 && summe > 0 ? std::max(0.0, static_cast<double>(m) * quadrate / (summe * summe) - 1) : 0;
}

/// A shortfall below `nah`, squared as a share of it.
double Mangel(double abstand, double nah)
{
    const double s = abstand < nah ? 1 - abstand / nah : 0;
    return s * s;
}

struct Wert
{
    double Unebenheit = 0;
    double Seiten = 1;
};

Wert Bewerte(const Plaetze &p, const Geraden &linien)
{
    const Box box = BoxVon(p);
    const double diagonale = box.Diagonale();
    Wert w;
    w.Seiten = box.Seiten();
    if (!(diagonale > 0)) {
        w.Unebenheit = std::numeric_limits<double>::infinity();
        return w;
    }
    double summe = 0, quadrate = 0;
    for (const auto &[i, j] : linien) {
        const double l = Laenge(p[Z(i)] - p[Z(j)]);
        summe += l;
        quadrate += l * l;
    }
    double paare = 0;
    const double paarNah = PaarAnteil * diagonale;
    for (std::size_t u = 0; u < p.size(); ++u)
        for (std::size_t v = u + 1; v < p.size(); ++v)
            paare += Mangel(Laenge(p[u] - p[v]), paarNah);
    double fremde = 0;
    const double fremdNah = FremdAnteil * diagonale;
    for (const auto &[i, j] : linien) {
        const Punkt a = p[Z(i)], b = p[Z(j)];
        const double x0 = std::min(a.X, b.X) - fremdNah, x1 = std::max(a.X, b.X) + fremdNah;
        const double y0 = std::min(a.Y, b.Y) - fremdNah, y1 = std::max(a.Y, b.Y) + fremdNah;
        for (std::size_t c = 0; c < p.size(); ++c) {
            const Punkt q = p[c];
            if (q.X < x0 || q.X > x1 || q.Y < y0 || q.Y > y1 || c == Z(i) || c == Z(j))
                continue;
            fremde += Mangel(StreckenAbstand(q, a, b), fremdNah);
        }
    }
    w.Unebenheit = Streuung2(summe, quadrate, linien.size()) + PaarGewicht * paare + FremdGewicht * fremde;
    return w;
}

/// The slope of Unebenheit at node v, the box's diagonal taken as fixed.
Punkt Gefaelle(const Plaetze &p, const Geraden &linien, const std::vector<int> &linienAnV, int v)
{
    const double diagonale = BoxVon(p).Diagonale();
    Punkt gefaelle;
    if (!(diagonale > 0))
        return gefaelle;
    const Punkt pv = p[Z(v)];
    const std::size_t m = linien.size();
    if (m >= 2) {
        // d/dl_e of m * S2 / S1^2 is 2m / S1^2 * (l_e - S2 / S1).
        double summe = 0, quadrate = 0;
        for (const auto &[i, j] : linien) {
            const double l = Laenge(p[Z(i)] - p[Z(j)]);
            summe += l;
            quadrate += l * l;
        }
        if (summe <= 0)
            return gefaelle;
        const double faktor = 2 * static_cast<double>(m) / (summe * summe);
        for (int e : linienAnV) {
            const auto [i, j] = linien[Z(e)];
            const Punkt weg = pv - p[Z(i == v ? j : i)];
            const double l = Laenge(weg);
            if (l > 0)
                gefaelle = gefaelle + (faktor * (l - quadrate / summe) / l) * weg;
        }
    }
    // d/dd of (1 - d / nah)^2 is -2 (1 - d / nah) / nah.
    const double paarNah = PaarAnteil * diagonale;
    for (std::size_t u = 0; u < p.size(); ++u) {
        const Punkt weg = pv - p[u];
        const double d = Laenge(weg);
        if (u != Z(v) && d < paarNah && d > 0)
            gefaelle = gefaelle + (PaarGewicht * -2 * (1 - d / paarNah) / (paarNah * d)) * weg;
    }
    const double fremdNah = FremdAnteil * diagonale;
    // The distance of q from the segment a-b moves with q along `weg`, with a by (1 - t) of its
    // negative and with b by t of it, t the place of the foot on the segment.
    auto fremd = [&](Punkt q, Punkt a, Punkt b, double anteil, bool amEnde) {
        const Punkt richtung = b - a;
        const double l2 = Skalar(richtung, richtung);
        const double t = l2 > 0 ? std::clamp(Skalar(q - a, richtung) / l2, 0.0, 1.0) : 0.0;
        const Punkt weg = q - (a + t * richtung);
        const double d = Laenge(weg);
        if (d >= fremdNah || d <= 0)
            return;
        const double an = amEnde ? -(anteil > 0 ? 1 - t : t) : 1;
        gefaelle = gefaelle + (FremdGewicht * -2 * (1 - d / fremdNah) / (fremdNah * d) * an) * weg;
    };
    for (const auto &[i, j] : linien)
        if (i != v && j != v)
            fremd(pv, p[Z(i)], p[Z(j)], 0, false);
    for (int e : linienAnV) {
        const auto [i, j] = linien[Z(e)];
        for (std::size_t c = 0; c < p.size(); ++c)
            if (c != Z(i) && c != Z(j))
                fremd(p[c], p[Z(i)], p[Z(j)], i == v ? 1 : -1, true);
    }
    return gefaelle;
}

/// The crossings of the lines at node v with the lines that share no end with them.
int KreuzungenAn(const Plaetze &p, const Geraden &linien, const std::vector<int> &linienAnV)
{
    int anzahl = 0;
    for (int e : linienAnV) {
        const auto [a, b] = linien[Z(e)];
        for (const auto &[c, d] : linien)
            if (c != a && c != b && d != a && d != b && Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(d)]))
                ++anzahl;
    }
    return anzahl;
}

} // namespace

double Unebenheit(const std::vector<Punkt> &plaetze, const Geraden &linien)
{
    return plaetze.empty() ? 0 : Bewerte(plaetze, linien).Unebenheit;
}

std::vector<Punkt> Geebnet(std::vector<Punkt> p, const Geraden &linien, int runden)
{
    const int n = static_cast<int>(p.size());
    if (n < 3 || linien.empty())
        return p;
    std::vector<std::vector<int>> linienAn(Z(n));
    for (std::size_t e = 0; e < linien.size(); ++e) {
        linienAn[Z(linien[e].first)].push_back(static_cast<int>(e));
        linienAn[Z(linien[e].second)].push_back(static_cast<int>(e));
    }
    Wert jetzt = Bewerte(p, linien);
    if (!std::isfinite(jetzt.Unebenheit))
        return p;
    const double seitengrenze = std::max(Seitengrenze, jetzt.Seiten);
    // Each node's step grows while its moves succeed and shrinks while they fail.
    std::vector<double> schritt(Z(n), 0.05 * BoxVon(p).Diagonale());
    for (int runde = 0; runde < runden && jetzt.Unebenheit > 0; ++runde) {
        double gewonnen = 0;
        for (int v = 0; v < n; ++v) {
            const Punkt alt = p[Z(v)];
            const double diagonale = BoxVon(p).Diagonale();
            const Punkt gefaelle = Gefaelle(p, linien, linienAn[Z(v)], v);
            const double steilheit = Laenge(gefaelle);
            if (!(steilheit > 0) || !std::isfinite(steilheit))
                continue;
            const Punkt richtung = (-1 / steilheit) * gefaelle;
            const int kreuzungen = KreuzungenAn(p, linien, linienAn[Z(v)]);
            double s = schritt[Z(v)];
            bool gelungen = false;
            for (int versuch = 0; versuch < 6 && !gelungen; ++versuch, s /= 2) {
                p[Z(v)] = alt + s * richtung;
                const Wert neu = Bewerte(p, linien);
                if (neu.Unebenheit < jetzt.Unebenheit && neu.Seiten <= seitengrenze
                    && KreuzungenAn(p, linien, linienAn[Z(v)]) <= kreuzungen) {
                    gewonnen += jetzt.Unebenheit - neu.Unebenheit;
                    jetzt = neu;
                    gelungen = true;
                    schritt[Z(v)] = std::min(2 * s, 0.25 * diagonale);
                }
            }
            if (!gelungen) {
                p[Z(v)] = alt;
                schritt[Z(v)] = std::max(s, 1e-4 * diagonale);
            }
        }
        // A round that gains next to nothing ends the descent: what is left would take many rounds.
        if (gewonnen < 2e-4 * std::max(jetzt.Unebenheit, 1e-2))
            break;
    }
    return p;
}

} // namespace zeichnung
