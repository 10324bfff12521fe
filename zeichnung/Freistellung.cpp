/*
 * Reduces a drawing to node centres and arc curves, and only when some arc passes too close to a
 * foreign node works out the allowed room and lets FreiePlaetze move nodes.
 */
#include "zeichnung/Freistellung.h"

#include "zeichnung/Freiplatz.h"

#include <algorithm>

namespace zeichnung {

std::vector<Punkt> FreigestellteKnoten(const Bild &bild)
{
    const Masse &m = bild.Abmessungen;
    std::vector<Punkt> plaetze;
    for (const KnotenBild &k : bild.Knoten)
        plaetze.push_back(k.Mitte);
    std::vector<Linie> linien;
    for (const BogenBild &b : bild.Boegen)
        linien.push_back({ b.I, b.J, b.Bezierkurve });
    const double abstand = m.KnotenRadius + m.Abstand;
    if (KnotenAufFremdenLinien(plaetze, linien, abstand).empty())
        return {};
    // The room that a node may be dragged in, and wherever the nodes stand already.
    const double rand = m.KnotenRadius + m.Rand;
    double links = rand, oben = rand;
    // Without the outer max a drawing narrower than two margins would give a negative width: with
    // rand 30 and Breite 50, rechts is 30, not 20.
    double rechts = std::max(rand, bild.Breite - rand), unten = std::max(rand, bild.Hoehe - rand);
    for (Punkt p : plaetze) {
        links = std::min(links, p.X);
        oben = std::min(oben, p.Y);
        rechts = std::max(rechts, p.X);
        unten = std::max(unten, p.Y);
    }
    // Centres two radii plus Abstand apart leave a gap of Abstand between the marks.
    return FreiePlaetze(plaetze, linien, abstand, 2 * m.KnotenRadius + m.Abstand,
        Rechteck { links, oben, rechts - links, unten - oben });
}

} // namespace zeichnung
