#include "zeichnung/Freistellung.h"

#include "zeichnung/Knotenplatz.h"

#include <algorithm>

namespace zeichnung {

std::vector<Punkt> FreigestellteKnoten(const Bild &bild)
{
    const Masse &m = bild.masse;
    std::vector<Punkt> plaetze;
    for (const KnotenBild &k : bild.knoten)
        plaetze.push_back(k.mitte);
    std::vector<Linie> linien;
    for (const BogenBild &b : bild.boegen)
        linien.push_back({ b.i, b.j, b.kurve });
    const double abstand = m.knotenRadius + m.abstand;
    if (KnotenAufFremdenLinien(plaetze, linien, abstand).empty())
        return {};
    // The room that a node may be dragged in, and wherever the nodes stand already.
    const double rand = m.knotenRadius + m.rand;
    double links = rand, oben = rand;
    double rechts = std::max(rand, bild.breite - rand), unten = std::max(rand, bild.hoehe - rand);
    for (Punkt p : plaetze) {
        links = std::min(links, p.x);
        oben = std::min(oben, p.y);
        rechts = std::max(rechts, p.x);
        unten = std::max(unten, p.y);
    }
    return FreiePlaetze(plaetze, linien, abstand, 2 * m.knotenRadius + m.abstand,
        Rechteck { links, oben, rechts - links, unten - oben });
}

} // namespace zeichnung
