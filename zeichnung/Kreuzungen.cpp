/*
 * Counts crossings by testing pairs of lines, over the whole drawing or just at one node. Moving a
 * node changes only the crossings of its own lines, so comparing its count before and after a move
 * shows the change in the total.
 */
#include "zeichnung/Kreuzungen.h"

#include "zeichnung/Strecken.h"

#include <cstddef>

namespace zeichnung::frisch {

int AlleKreuzungen(const Netz &netz, const Plaetze &p)
{
    int anzahl = 0;
    for (std::size_t e = 0; e < netz.Linien.size(); ++e) {
        const auto [a, b] = netz.Linien[e];
        for (std::size_t f = e + 1; f < netz.Linien.size(); ++f) {
            const auto [c, d] = netz.Linien[f];
            if (a == c || a == d || b == c || b == d)
                continue;
            if (Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(d)]))
                ++anzahl;
        }
    }
    return anzahl;
}

int KreuzungenAn(const Netz &netz, const Plaetze &p, int v)
{
    int anzahl = 0;
    for (int e : netz.LinienAn[Z(v)]) {
        const auto [a, b] = netz.Linien[Z(e)];
        // No pair counts twice here: two lines at v share v and are skipped.
        for (const auto &[c, d] : netz.Linien)
            if (c != a && c != b && d != a && d != b && Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(d)]))
                ++anzahl;
    }
    return anzahl;
}

} // namespace zeichnung::frisch
