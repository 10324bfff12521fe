#include "zeichnung/Linienraster.h"

#include <algorithm>
#include <cmath>

namespace zeichnung {

namespace {

constexpr double Seite = 32; ///< the side of a cell
constexpr int Teile = 12; ///< straight pieces per curve
/// A line this close to a box counts as running through it: a box that merely keeps off the
/// other lines would still stand in the corner of a crossing, where it reads as either line's.
constexpr double Rand = 4;

std::int64_t ZellVon(double wert)
{
    return static_cast<std::int64_t>(std::floor(wert / Seite));
}

} // namespace

Linienraster::Linienraster(const std::vector<Kurve> &kurven, const std::vector<std::size_t> &buendel)
    : m_buendel(buendel)
{
    if (m_buendel.size() != kurven.size()) {
        m_buendel.resize(kurven.size());
        for (std::size_t b = 0; b < kurven.size(); ++b)
            m_buendel[b] = b;
    }
    m_stuecke.reserve(kurven.size() * static_cast<std::size_t>(Teile));
    for (std::size_t b = 0; b < kurven.size(); ++b) {
        Punkt vorher = PunktAuf(kurven[b], 0);
        for (int s = 1; s <= Teile; ++s) {
            const Punkt nachher = PunktAuf(kurven[b], static_cast<double>(s) / Teile);
            const std::size_t index = m_stuecke.size();
            m_stuecke.push_back({ vorher, nachher, static_cast<int>(b) });
            // Only the cells the piece runs through, column by column: the cells of its box
            // would grow with the square of a long slanted piece.
            const Punkt links = vorher.X <= nachher.X ? vorher : nachher;
            const Punkt rechts = vorher.X <= nachher.X ? nachher : vorher;
            const double steigung = rechts.X > links.X ? (rechts.Y - links.Y) / (rechts.X - links.X) : 0;
            const std::int64_t x0 = ZellVon(links.X);
            const std::int64_t x1 = ZellVon(rechts.X);
            for (std::int64_t x = x0; x <= x1; ++x) {
                // The piece's part in this column, a little wider for rounding.
                const double von = x == x0 ? links.X : static_cast<double>(x) * Seite;
                const double bis = x == x1 ? rechts.X : static_cast<double>(x + 1) * Seite;
                const double ya = x == x0 ? links.Y : links.Y + (von - links.X) * steigung;
                const double yb = x == x1 ? rechts.Y : links.Y + (bis - links.X) * steigung;
                const std::int64_t y0 = ZellVon(std::min(ya, yb) - 1e-6);
                const std::int64_t y1 = ZellVon(std::max(ya, yb) + 1e-6);
                for (std::int64_t y = y0; y <= y1; ++y)
                    m_zellen.emplace_back(Zelle(x, y), index);
            }
            vorher = nachher;
        }
    }
    std::sort(m_zellen.begin(), m_zellen.end());
}

template <typename Wert>
int Linienraster::Groesster(const Rechteck &feld, int hoechster, Wert &&wert, double randEins) const
{
    const Rechteck weit { feld.Links - Rand, feld.Oben - Rand, feld.Breite + 2 * Rand,
        feld.Hoehe + 2 * Rand };
    // The cells searched hold every piece within the wider margin.
    randEins = randEins < 0 ? Rand : std::min(randEins, Rand);
    const Rechteck eins { feld.Links - randEins, feld.Oben - randEins, feld.Breite + 2 * randEins,
        feld.Hoehe + 2 * randEins };
    int groesster = 0;
    for (std::int64_t x = ZellVon(weit.Links); x <= ZellVon(weit.Rechts()); ++x)
        for (std::int64_t y = ZellVon(weit.Oben); y <= ZellVon(weit.Unten()); ++y) {
            const std::int64_t zelle = Zelle(x, y);
            auto eintrag = std::lower_bound(
                m_zellen.begin(), m_zellen.end(), std::pair<std::int64_t, std::size_t>(zelle, 0));
            for (; eintrag != m_zellen.end() && eintrag->first == zelle; ++eintrag) {
                const Stueck &s = m_stuecke[eintrag->second];
                const int w = wert(s.Bogen);
                if (w > groesster && StreckeTrifft(s.A, s.B, w == 1 ? eins : weit)) {
                    groesster = w;
                    if (groesster >= hoechster)
                        return groesster;
                }
            }
        }
    return groesster;
}

bool Linienraster::Frei(const Rechteck &feld, int eigener) const
{
    return Groesster(feld, 1, [&](int bogen) {
        return eigener < 0
                || m_buendel[static_cast<std::size_t>(bogen)] != m_buendel[static_cast<std::size_t>(eigener)]
            ? 1
            : 0;
    }) == 0;
}

int Linienraster::Belegung(const Rechteck &feld, int eigener, int hoechstens, double randImBuendel) const
{
    return Groesster(
        feld, hoechstens,
        [&](int bogen) {
            if (bogen == eigener)
                return 0;
            return m_buendel[static_cast<std::size_t>(bogen)] == m_buendel[static_cast<std::size_t>(eigener)]
                ? 1
                : 2;
        },
        randImBuendel);
}

} // namespace zeichnung
