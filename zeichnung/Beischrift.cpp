#include "zeichnung/Beischrift.h"

#include "zeichnung/Linienraster.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace zeichnung {

std::vector<Rechteck> Beischriften(const Bild &bild, const std::vector<double> &breiten)
{
    const Masse &masse = bild.masse;
    // Made for the first text: most steps tell nothing beside the nodes.
    std::optional<Linienraster> linien;

    std::vector<Rechteck> felder(bild.knoten.size());
    for (std::size_t k = 0; k < bild.knoten.size(); ++k) {
        const double breite = k < breiten.size() ? breiten[k] : 0;
        const KnotenBild &knoten = bild.knoten[k];
        if (breite <= 0) {
            felder[k] = { knoten.mitte.x, knoten.mitte.y, 0, 0 };
            continue;
        }
        if (!linien) {
            std::vector<Kurve> kurven;
            kurven.reserve(bild.boegen.size());
            for (const BogenBild &b : bild.boegen)
                kurven.push_back(b.kurve);
            linien.emplace(kurven);
        }
        const double hoehe = masse.zeilenHoehe;
        int wenigste = std::numeric_limits<int>::max();
        // Twelve directions, the upper right first, then round clockwise: the box's nearest
        // point to the node lies just outside the mark in that direction.
        for (int r = 0; r < 12 && wenigste > 0; ++r) {
            const double winkel = -std::numbers::pi / 4 + r * std::numbers::pi / 6;
            const Punkt richtung { std::cos(winkel), std::sin(winkel) };
            const double weite = knoten.radius + masse.abstand;
            // The box's centre so far out that the box just clears the circle of `weite`.
            const double halbX = breite / 2;
            const double halbY = hoehe / 2;
            const double reichweite = std::abs(richtung.x) * halbX + std::abs(richtung.y) * halbY;
            const Punkt mitte = knoten.mitte + (weite + reichweite) * richtung;
            const Rechteck feld { mitte.x - halbX, mitte.y - halbY, breite, hoehe };
            int treffer = linien->Frei(feld, -1) ? 0 : 2;
            for (const BogenBild &b : bild.boegen)
                treffer += (Ueberlappen(feld, b.gewichtFeld, masse.abstand) ? 2 : 0);
            for (const KnotenBild &anderer : bild.knoten)
                treffer += TrifftKreis(feld, anderer.mitte, anderer.radius + masse.abstand) ? 3 : 0;
            for (std::size_t f = 0; f < k; ++f)
                treffer += felder[f].breite > 0 && Ueberlappen(feld, felder[f], masse.abstand) ? 3 : 0;
            if (treffer < wenigste) {
                wenigste = treffer;
                felder[k] = feld;
            }
        }
    }
    return felder;
}

} // namespace zeichnung
