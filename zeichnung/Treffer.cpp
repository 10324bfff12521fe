#include "zeichnung/Treffer.h"

#include <algorithm>
#include <cmath>

namespace zeichnung {

int BogenBei(const Bild &bild, Punkt punkt, double abstand)
{
    // The curve as a polyline fine enough that its corners stay well under a pixel off the curve
    // for the sizes drawn.
    constexpr int Stuecke = 64;
    int treffer = -1;
    double naechster = abstand;
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const Kurve &kurve = bild.Boegen[b].Bezierkurve;
        Punkt vorher = kurve[0];
        for (int s = 1; s <= Stuecke; ++s) {
            const Punkt jetzt = PunktAuf(kurve, static_cast<double>(s) / Stuecke);
            const double d = StreckenAbstand(punkt, vorher, jetzt);
            if (d <= naechster) {
                naechster = d;
                treffer = static_cast<int>(b);
            }
            vorher = jetzt;
        }
    }
    return treffer;
}

} // namespace zeichnung
