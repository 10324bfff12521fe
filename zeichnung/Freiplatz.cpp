// Where a node goes whose kept place a line runs through: the nearest free place, found on rings
// of growing radius around the node, the node's lines following it.

#include "zeichnung/Freiplatz.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zeichnung {

namespace {

/// The points at which a line is measured: its curve as a polyline.
constexpr int Stuetzstellen = 24;

/// The distance of `p` from the polyline through the curve's points.
double AbstandZurKurve(Punkt p, const Kurve &kurve)
{
    double naechste = Laenge(p - kurve[0]);
    Punkt vorher = kurve[0];
    for (int s = 1; s <= Stuetzstellen; ++s) {
        const Punkt jetzt = PunktAuf(kurve, s / static_cast<double>(Stuetzstellen));
        naechste = std::min(naechste, StreckenAbstand(p, vorher, jetzt));
        vorher = jetzt;
    }
    return naechste;
}

/// The box around the curve's control points, which holds the whole curve.
Rechteck Huelle(const Kurve &k)
{
    const double links = std::min({ k[0].X, k[1].X, k[2].X, k[3].X });
    const double oben = std::min({ k[0].Y, k[1].Y, k[2].Y, k[3].Y });
    return { links, oben, std::max({ k[0].X, k[1].X, k[2].X, k[3].X }) - links,
        std::max({ k[0].Y, k[1].Y, k[2].Y, k[3].Y }) - oben };
}

bool Naeher(Punkt p, const Kurve &kurve, double abstand)
{
    const Rechteck h = Huelle(kurve);
    if (p.X < h.Links - abstand || p.X > h.Rechts() + abstand || p.Y < h.Oben - abstand
        || p.Y > h.Unten() + abstand)
        return false;
    return AbstandZurKurve(p, kurve) < abstand;
}

/// The curve of `linie` once its ends stand at `p` and `q`: each control point keeps its share of
/// the way along the straight line between the ends and its distance across it; a loop moves.
Kurve Verschoben(const Linie &linie, Punkt p, Punkt q)
{
    const Kurve &alt = linie.Bezierkurve;
    if (linie.I == linie.J) {
        const Punkt weg = p - alt[0];
        return { alt[0] + weg, alt[1] + weg, alt[2] + weg, alt[3] + weg };
    }
    const Punkt altLaengs = alt[3] - alt[0];
    const double altLaenge2 = Skalar(altLaengs, altLaengs);
    const Punkt altQuer = Einheit(Senkrecht(altLaengs), { 0, 1 });
    const Punkt neuQuer = Einheit(Senkrecht(q - p), altQuer);
    Kurve neu { p, {}, {}, q };
    for (std::size_t k = 1; k <= 2; ++k) {
        const Punkt d = alt[k] - alt[0];
        const double laengs = altLaenge2 > 0 ? Skalar(d, altLaengs) / altLaenge2 : 0;
        neu[k] = p + laengs * (q - p) + Skalar(d, altQuer) * neuQuer;
    }
    return neu;
}

} // namespace

std::vector<int> KnotenAufFremdenLinien(
    const std::vector<Punkt> &plaetze, const std::vector<Linie> &linien, double abstand)
{
    std::vector<bool> getroffen(plaetze.size() + 1, false);
    for (const Linie &linie : linien)
        for (std::size_t c = 1; c <= plaetze.size(); ++c)
            if (static_cast<int>(c) != linie.I && static_cast<int>(c) != linie.J && !getroffen[c]
                && Naeher(plaetze[c - 1], linie.Bezierkurve, abstand))
                getroffen[c] = true;
    std::vector<int> knoten;
    for (std::size_t c = 1; c < getroffen.size(); ++c)
        if (getroffen[c])
            knoten.push_back(static_cast<int>(c));
    return knoten;
}

std::vector<Punkt> FreiePlaetze(std::vector<Punkt> plaetze, const std::vector<Linie> &linien, double abstand,
    double knotenAbstand, const Rechteck &raum)
{
    std::vector<Linie> jetzt = linien;
    const auto platz = [&plaetze](int knoten) { return plaetze[static_cast<std::size_t>(knoten - 1)]; };
    // Whether node c may stand at q, its lines moved with it.
    auto frei = [&](int c, Punkt q, std::vector<Kurve> &eigene) {
        if (q.X < raum.Links || q.X > raum.Rechts() || q.Y < raum.Oben || q.Y > raum.Unten())
            return false;
        for (std::size_t d = 1; d <= plaetze.size(); ++d)
            if (static_cast<int>(d) != c && Laenge(plaetze[d - 1] - q) < knotenAbstand)
                return false;
        eigene.clear();
        for (const Linie &linie : jetzt) {
            if (linie.I != c && linie.J != c) {
                if (Naeher(q, linie.Bezierkurve, abstand))
                    return false;
                continue;
            }
            const Punkt p = linie.I == c ? q : platz(linie.I);
            const Punkt r = linie.J == c ? q : platz(linie.J);
            eigene.push_back(Verschoben(linie, p, r));
            for (std::size_t d = 1; d <= plaetze.size(); ++d)
                if (static_cast<int>(d) != linie.I && static_cast<int>(d) != linie.J
                    && Naeher(plaetze[d - 1], eigene.back(), abstand))
                    return false;
        }
        return true;
    };
    // Rings around the node, nearest first, half a gap apart; so many places are tried at most
    // before the node is left where it stands.
    const double schritt = std::max(abstand / 2, 1.0);
    constexpr int HoechstensVersuche = 20000;
    std::vector<bool> ohnePlatz(plaetze.size() + 1, false);
    // Every move leaves one node free; a few rounds more let a moved node's lines clear others.
    for (std::size_t runde = 0; runde < 3 * plaetze.size(); ++runde) {
        const std::vector<int> getroffen = KnotenAufFremdenLinien(plaetze, jetzt, abstand);
        bool bewegt = false;
        for (int c : getroffen) {
            if (ohnePlatz[static_cast<std::size_t>(c)])
                continue;
            const Punkt alt = platz(c);
            double weiteste = 0;
            for (Punkt ecke : { Punkt { raum.Links, raum.Oben }, Punkt { raum.Rechts(), raum.Oben },
                     Punkt { raum.Links, raum.Unten() }, Punkt { raum.Rechts(), raum.Unten() } })
                weiteste = std::max(weiteste, Laenge(ecke - alt));
            std::vector<Kurve> eigene;
            bool gefunden = false;
            int versuche = 0;
            for (double r = schritt; r <= weiteste && !gefunden && versuche < HoechstensVersuche;
                 r += schritt) {
                const int richtungen
                    = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * r / schritt)));
                for (int w = 0; w < richtungen && !gefunden; ++w, ++versuche) {
                    const double winkel = 2 * std::numbers::pi * w / richtungen;
                    const Punkt q { alt.X + r * std::cos(winkel), alt.Y + r * std::sin(winkel) };
                    if (!frei(c, q, eigene))
                        continue;
                    gefunden = true;
                    plaetze[static_cast<std::size_t>(c - 1)] = q;
                    std::size_t e = 0;
                    for (Linie &linie : jetzt)
                        if (linie.I == c || linie.J == c)
                            linie.Bezierkurve = eigene[e++];
                }
            }
            if (gefunden) {
                bewegt = true;
                break; // the lines have moved: look again
            }
            ohnePlatz[static_cast<std::size_t>(c)] = true;
        }
        if (!bewegt)
            break;
    }
    return plaetze;
}

} // namespace zeichnung
