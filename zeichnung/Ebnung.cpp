#include "zeichnung/Ebnung.h"

#include "zeichnung/Platzbox.h"
#include "zeichnung/Strecken.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace zeichnung {

namespace {

using Plaetze = std::vector<Punkt>;

/// Node pairs closer than this share of the diagonal, and lines closer than this to a node they do
/// not end at, count as too close: a little more than what reads as apart in the drawing, so that
/// the pass keeps a margin.
constexpr double PaarAnteil = 0.18;
constexpr double FremdAnteil = 0.05;
/// Each further line of a pair keeps its lines this much farther from foreign nodes.
constexpr double BuendelZusatz = 0.035;
/// How much a shortfall counts against the spread of the lengths: a node nearly on a line or on
/// another node misreads the graph, lines of different lengths only look untidy.
constexpr double PaarGewicht = 1.0;
constexpr double FremdGewicht = 2.0;
/// The longest side of the box over its shortest that the pass keeps to.
constexpr double Seitengrenze = 2.0;
/// The directions tried when the way down the slope adds a crossing, as the cosine and sine of
/// their angle to it: 0, then 30 and 60 degrees to either side, so that a node slides along a line
/// that stops it. Numbers, not std::cos, so that every machine takes the same steps.
constexpr std::array<std::pair<double, double>, 5> Seitwaerts { { { 1, 0 }, { 0.8660254037844386, 0.5 },
    { 0.8660254037844386, -0.5 }, { 0.5, 0.8660254037844386 }, { 0.5, -0.8660254037844386 } } };

std::size_t Z(int i)
{
    return static_cast<std::size_t>(i);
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

/// The parts of the measure: the sum of the lengths and of their squares, and the shortfalls of
/// node pairs and of lines by foreign nodes at the box's diagonal.
struct Teile
{
    double Summe = 0;
    double Quadrate = 0;
    double Paare = 0;
    double Fremde = 0;

    Teile operator+(const Teile &t) const
    {
        return { Summe + t.Summe, Quadrate + t.Quadrate, Paare + t.Paare, Fremde + t.Fremde };
    }
    Teile operator-(const Teile &t) const
    {
        return { Summe - t.Summe, Quadrate - t.Quadrate, Paare - t.Paare, Fremde - t.Fremde };
    }
};

/// How close to a foreign node the pair's lines may come, at the diagonal given: a bundle of parallel
/// lines bends out to both sides and keeps that much farther off.
double FremdNah(const Gerade &g, double diagonale)
{
    return (FremdAnteil + BuendelZusatz * (g.Linien - 1)) * diagonale;
}

/// The shortfall of node c by the line a-b, 0 when c stands outside the box of the line widened
/// by `nah`.
double FremdMangel(Punkt c, Punkt a, Punkt b, double nah)
{
    if (c.X < std::min(a.X, b.X) - nah || c.X > std::max(a.X, b.X) + nah || c.Y < std::min(a.Y, b.Y) - nah
        || c.Y > std::max(a.Y, b.Y) + nah)
        return 0;
    return Mangel(StreckenAbstand(c, a, b), nah);
}

Teile AlleTeile(const Plaetze &p, const Geraden &linien, double diagonale)
{
    Teile t;
    for (const Gerade &g : linien) {
        const double l = Laenge(p[Z(g.A)] - p[Z(g.B)]);
        t.Summe += l;
        t.Quadrate += l * l;
    }
    const double paarNah = PaarAnteil * diagonale;
    for (std::size_t u = 0; u < p.size(); ++u)
        for (std::size_t v = u + 1; v < p.size(); ++v)
            t.Paare += Mangel(Laenge(p[u] - p[v]), paarNah);
    for (const Gerade &g : linien)
        for (std::size_t c = 0; c < p.size(); ++c)
            if (c != Z(g.A) && c != Z(g.B))
                t.Fremde += FremdMangel(p[c], p[Z(g.A)], p[Z(g.B)], FremdNah(g, diagonale));
    return t;
}

/// The parts that node v takes part in: its lines, its pairs, itself by the other lines and the
/// other nodes by its lines.
Teile TeileAn(
    const Plaetze &p, const Geraden &linien, const std::vector<int> &linienAnV, int v, double diagonale)
{
    Teile t;
    const Punkt pv = p[Z(v)];
    for (int e : linienAnV) {
        const Gerade &g = linien[Z(e)];
        const double l = Laenge(p[Z(g.A)] - p[Z(g.B)]);
        t.Summe += l;
        t.Quadrate += l * l;
    }
    const double paarNah = PaarAnteil * diagonale;
    for (std::size_t u = 0; u < p.size(); ++u)
        if (u != Z(v))
            t.Paare += Mangel(Laenge(p[u] - pv), paarNah);
    for (const Gerade &g : linien)
        if (g.A != v && g.B != v)
            t.Fremde += FremdMangel(pv, p[Z(g.A)], p[Z(g.B)], FremdNah(g, diagonale));
    for (int e : linienAnV) {
        const Gerade &g = linien[Z(e)];
        for (std::size_t c = 0; c < p.size(); ++c)
            if (c != Z(g.A) && c != Z(g.B))
                t.Fremde += FremdMangel(p[c], p[Z(g.A)], p[Z(g.B)], FremdNah(g, diagonale));
    }
    return t;
}

double Summe(const Teile &t, std::size_t m)
{
    return Streuung2(t.Summe, t.Quadrate, m) + PaarGewicht * t.Paare + FremdGewicht * t.Fremde;
}

/// The measure of the places with its parts and their box.
struct Stand
{
    Platzbox Rahmen;
    Teile Anteile;
    double Unebenheit = 0;
};

Stand Bewerte(const Plaetze &p, const Geraden &linien)
{
    Stand s;
    s.Rahmen = PlatzboxVon(p);
    const double diagonale = s.Rahmen.Diagonale();
    if (!(diagonale > 0)) {
        s.Unebenheit = std::numeric_limits<double>::infinity();
        return s;
    }
    s.Anteile = AlleTeile(p, linien, diagonale);
    s.Unebenheit = Summe(s.Anteile, linien.size());
    return s;
}

bool Gleich(const Platzbox &a, const Platzbox &b)
{
    return a.MinX == b.MinX && a.MaxX == b.MaxX && a.MinY == b.MinY && a.MaxY == b.MaxY;
}

/// The slope of Unebenheit at node v, the box's diagonal taken as fixed; `teile` those of p.
Punkt Gefaelle(const Plaetze &p, const Geraden &linien, const std::vector<int> &linienAnV, int v,
    double diagonale, const Teile &teile)
{
    Punkt gefaelle;
    if (!(diagonale > 0))
        return gefaelle;
    const Punkt pv = p[Z(v)];
    const std::size_t m = linien.size();
    if (m >= 2 && teile.Summe > 0) {
        // d/dl_e of m * S2 / S1^2 is 2m / S1^2 * (l_e - S2 / S1).
        const double faktor = 2 * static_cast<double>(m) / (teile.Summe * teile.Summe);
        for (int e : linienAnV) {
            const Gerade &g = linien[Z(e)];
            const Punkt weg = pv - p[Z(g.A == v ? g.B : g.A)];
            const double l = Laenge(weg);
            if (l > 0)
                gefaelle = gefaelle + (faktor * (l - teile.Quadrate / teile.Summe) / l) * weg;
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
    // The distance of q from the segment a-b moves with q along `weg`, with a by (1 - t) of its
    // negative and with b by t of it, t the place of the foot on the segment.
    auto fremd = [&](Punkt q, Punkt a, Punkt b, double fremdNah, double anteil, bool amEnde) {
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
    for (const Gerade &g : linien)
        if (g.A != v && g.B != v)
            fremd(pv, p[Z(g.A)], p[Z(g.B)], FremdNah(g, diagonale), 0, false);
    for (int e : linienAnV) {
        const Gerade &g = linien[Z(e)];
        for (std::size_t c = 0; c < p.size(); ++c)
            if (c != Z(g.A) && c != Z(g.B))
                fremd(p[c], p[Z(g.A)], p[Z(g.B)], FremdNah(g, diagonale), g.A == v ? 1 : -1, true);
    }
    return gefaelle;
}

/// The crossings of the lines at node v with the lines that share no end with them.
int KreuzungenAn(const Plaetze &p, const Geraden &linien, const std::vector<int> &linienAnV)
{
    int anzahl = 0;
    for (int e : linienAnV) {
        const Gerade &g = linien[Z(e)];
        for (const Gerade &f : linien)
            if (f.A != g.A && f.A != g.B && f.B != g.A && f.B != g.B
                && Treffen(p[Z(g.A)], p[Z(g.B)], p[Z(f.A)], p[Z(f.B)]))
                ++anzahl;
    }
    return anzahl;
}

} // namespace

double Unebenheit(const std::vector<Punkt> &plaetze, const Geraden &linien)
{
    return plaetze.empty() ? 0 : Bewerte(plaetze, linien).Unebenheit;
}

std::vector<Punkt> Geebnet(std::vector<Punkt> p, const Geraden &linien, int runden, bool seitwaerts)
{
    const int n = static_cast<int>(p.size());
    if (n < 3 || linien.empty())
        return p;
    std::vector<std::vector<int>> linienAn(Z(n));
    for (std::size_t e = 0; e < linien.size(); ++e) {
        linienAn[Z(linien[e].A)].push_back(static_cast<int>(e));
        linienAn[Z(linien[e].B)].push_back(static_cast<int>(e));
    }
    Stand jetzt = Bewerte(p, linien);
    if (!std::isfinite(jetzt.Unebenheit))
        return p;
    const double seitengrenze = std::max(Seitengrenze, jetzt.Rahmen.Seiten());
    // Each node's step grows while its moves succeed and shrinks while they fail.
    std::vector<double> schritt(Z(n), 0.05 * jetzt.Rahmen.Diagonale());
    for (int runde = 0; runde < runden && jetzt.Unebenheit > 0; ++runde) {
        // Added up move by move, the parts drift: every few rounds they are worked out afresh.
        if (runde % 8 == 7)
            jetzt = Bewerte(p, linien);
        double gewonnen = 0;
        for (int v = 0; v < n; ++v) {
            const Punkt alt = p[Z(v)];
            const double diagonale = jetzt.Rahmen.Diagonale();
            const Punkt gefaelle = Gefaelle(p, linien, linienAn[Z(v)], v, diagonale, jetzt.Anteile);
            const double steilheit = Laenge(gefaelle);
            if (!(steilheit > 0) || !std::isfinite(steilheit))
                continue;
            const Punkt richtung = (-1 / steilheit) * gefaelle;
            const int kreuzungen = KreuzungenAn(p, linien, linienAn[Z(v)]);
            const Teile vorher = TeileAn(p, linien, linienAn[Z(v)], v, diagonale);
            double s = schritt[Z(v)];
            bool gelungen = false;
            const int richtungen = seitwaerts ? static_cast<int>(Seitwaerts.size()) : 1;
            for (int versuch = 0; versuch < 6 * richtungen && !gelungen; ++versuch) {
                const int k = versuch % richtungen;
                if (versuch > 0 && k == 0)
                    s /= 2;
                const auto [c, sn] = Seitwaerts[Z(k)];
                p[Z(v)]
                    = alt + s * Punkt { richtung.X * c - richtung.Y * sn, richtung.X * sn + richtung.Y * c };
                // Within the same box only the parts at v change.
                Stand neu;
                neu.Rahmen = PlatzboxVon(p);
                if (Gleich(neu.Rahmen, jetzt.Rahmen)) {
                    neu.Anteile = jetzt.Anteile - vorher + TeileAn(p, linien, linienAn[Z(v)], v, diagonale);
                    neu.Unebenheit = Summe(neu.Anteile, linien.size());
                } else {
                    neu = Bewerte(p, linien);
                }
                if (neu.Unebenheit < jetzt.Unebenheit && neu.Rahmen.Seiten() <= seitengrenze
                    && KreuzungenAn(p, linien, linienAn[Z(v)]) <= kreuzungen) {
                    gewonnen += jetzt.Unebenheit - neu.Unebenheit;
                    jetzt = neu;
                    gelungen = true;
                    schritt[Z(v)] = std::min(2 * s, 0.25 * diagonale);
                }
            }
            if (!gelungen) {
                p[Z(v)] = alt;
                schritt[Z(v)] = std::max(s / 2, 1e-4 * diagonale);
            }
        }
        // A round that gains next to nothing ends the descent: what is left would take many rounds.
        if (gewonnen < 2e-4 * std::max(jetzt.Unebenheit, 1e-2))
            break;
    }
    return p;
}

} // namespace zeichnung
