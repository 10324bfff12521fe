#include "zeichnung/Kurventreffer.h"

#include <algorithm>
#include <array>

namespace zeichnung::anordnung {
namespace {

/// Whether the box around the points, widened by a little for rounding, meets `r`.
bool HuelleTrifft(const Kurve &k, const Rechteck &r)
{
    constexpr double Rundung = 1e-6;
    const auto [x0, x1] = std::minmax({ k[0].X, k[1].X, k[2].X, k[3].X });
    const auto [y0, y1] = std::minmax({ k[0].Y, k[1].Y, k[2].Y, k[3].Y });
    return x1 >= r.Links - Rundung && x0 <= r.Rechts() + Rundung && y1 >= r.Oben - Rundung
        && y0 <= r.Unten() + Rundung;
}

/// The pieces of a Zug that one box of Zug::Abschnitte holds.
constexpr std::size_t Abschnitt = 8;

} // namespace

bool TeilTrifft(const Kurve &k, double von, double bis, double laenge, const Rechteck &r)
{
    // Pieces of at most 4 px follow a tight bend closely enough.
    const int Stuecke = std::clamp(static_cast<int>(laenge / 4), 12, 128);
    von = std::max(von, 0.0);
    bis = std::min(bis, 1.0);
    auto parameter = [&](int s) { return von + (bis - von) * s / Stuecke; };
    // Each piece lies within the control points of its part of the curve: runs of pieces whose
    // part keeps off the box are passed over whole, halving the runs that come near it.
    struct Lauf
    {
        int Von;
        int Bis;
    };
    std::array<Lauf, 16> offen;
    std::size_t zahl = 0;
    offen[zahl++] = { 0, Stuecke };
    while (zahl > 0) {
        const Lauf lauf = offen[--zahl];
        if (lauf.Bis - lauf.Von <= 4) {
            Punkt vorher = PunktAuf(k, parameter(lauf.Von));
            for (int s = lauf.Von + 1; s <= lauf.Bis; ++s) {
                const Punkt nachher = PunktAuf(k, parameter(s));
                if (StreckeTrifft(vorher, nachher, r))
                    return true;
                vorher = nachher;
            }
            continue;
        }
        // The part from a to b of a cubic curve: its ends and their tangents, a third of the
        // parameter span long.
        const double a = parameter(lauf.Von);
        const double b = parameter(lauf.Bis);
        const Punkt anfang = PunktAuf(k, a);
        const Punkt ende = PunktAuf(k, b);
        const Kurve teil { anfang, anfang + ((b - a) / 3) * Ableitung(k, a),
            ende - ((b - a) / 3) * Ableitung(k, b), ende };
        if (!HuelleTrifft(teil, r))
            continue;
        const int mitte = (lauf.Von + lauf.Bis) / 2;
        offen[zahl++] = { mitte, lauf.Bis };
        offen[zahl++] = { lauf.Von, mitte };
    }
    return false;
}

Rechteck Erweitert(const Rechteck &r, double rand)
{
    return { r.Links - rand, r.Oben - rand, r.Breite + 2 * rand, r.Hoehe + 2 * rand };
}

void Umgrenze(Zug &zug)
{
    zug.Abschnitte.clear();
    for (std::size_t von = 0; von + 1 < zug.Punkte.size(); von += Abschnitt) {
        const std::size_t bis = std::min(zug.Punkte.size() - 1, von + Abschnitt);
        double links = zug.Punkte[von].X, oben = zug.Punkte[von].Y, rechts = links, unten = oben;
        for (std::size_t s = von + 1; s <= bis; ++s) {
            links = std::min(links, zug.Punkte[s].X);
            oben = std::min(oben, zug.Punkte[s].Y);
            rechts = std::max(rechts, zug.Punkte[s].X);
            unten = std::max(unten, zug.Punkte[s].Y);
        }
        zug.Abschnitte.push_back({ links, oben, rechts - links, unten - oben });
    }
}

Zug AlsZug(const Kurve &k, int stuecke)
{
    const double polygon = Laenge(k[1] - k[0]) + Laenge(k[2] - k[1]) + Laenge(k[3] - k[2]);
    if (stuecke == 0)
        stuecke = std::clamp(static_cast<int>(polygon / 4), 12, 128);
    Zug zug;
    double links = k[0].X, oben = k[0].Y, rechts = k[0].X, unten = k[0].Y;
    for (int s = 0; s <= stuecke; ++s) {
        const Punkt q = PunktAuf(k, static_cast<double>(s) / stuecke);
        zug.Punkte.push_back(q);
        links = std::min(links, q.X);
        oben = std::min(oben, q.Y);
        rechts = std::max(rechts, q.X);
        unten = std::max(unten, q.Y);
    }
    zug.Huelle = { links, oben, rechts - links, unten - oben };
    Umgrenze(zug);
    return zug;
}

bool ZugTrifft(const Zug &zug, const Rechteck &r)
{
    if (!Ueberlappen(zug.Huelle, r, 0))
        return false;
    // A little to spare on the boxes of the runs, which the pieces decide.
    const Rechteck weiter = Erweitert(r, 1e-6);
    for (std::size_t lauf = 0; lauf < zug.Abschnitte.size(); ++lauf) {
        if (!Ueberlappen(zug.Abschnitte[lauf], weiter, 0))
            continue;
        const std::size_t bis = std::min(zug.Punkte.size() - 1, (lauf + 1) * Abschnitt);
        for (std::size_t s = lauf * Abschnitt + 1; s <= bis; ++s) {
            const Punkt a = zug.Punkte[s - 1];
            const Punkt b = zug.Punkte[s];
            if (std::max(a.X, b.X) < r.Links || std::min(a.X, b.X) > r.Rechts() || std::max(a.Y, b.Y) < r.Oben
                || std::min(a.Y, b.Y) > r.Unten())
                continue;
            if (StreckeTrifft(a, b, r))
                return true;
        }
    }
    return false;
}

} // namespace zeichnung::anordnung
