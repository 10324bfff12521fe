#include "zeichnung/Beischrift.h"

#include "zeichnung/Linienraster.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace zeichnung {

namespace {

Linienraster LinienVon(const Bild &bild)
{
    std::vector<Kurve> kurven;
    kurven.reserve(bild.Boegen.size());
    for (const BogenBild &b : bild.Boegen)
        kurven.push_back(b.Bezierkurve);
    return Linienraster(kurven);
}

/// How much a text box at `feld` meets: a line, a weight label or the box of a step number, a node
/// mark, an earlier box.
int Treffer(const Bild &bild, const Linienraster &linien, const Rechteck &feld,
    const std::vector<Rechteck> &fruehere, std::size_t anzahlFruehere)
{
    const Masse &masse = bild.Abmessungen;
    int treffer = linien.Frei(feld, -1) ? 0 : 2;
    for (const BogenBild &b : bild.Boegen)
        treffer += (Ueberlappen(feld, b.GewichtFeld, masse.Abstand) ? 2 : 0)
            + (b.SchrittFeld.Breite > 0 && Ueberlappen(feld, b.SchrittFeld, masse.Abstand) ? 2 : 0);
    for (const KnotenBild &anderer : bild.Knoten)
        treffer += TrifftKreis(feld, anderer.Mitte, anderer.Radius + masse.Abstand) ? 3 : 0;
    for (std::size_t f = 0; f < anzahlFruehere; ++f)
        treffer += fruehere[f].Breite > 0 && Ueberlappen(feld, fruehere[f], masse.Abstand) ? 3 : 0;
    return treffer;
}

} // namespace

std::vector<Rechteck> Beischriften(const Bild &bild, const std::vector<double> &breiten)
{
    const Masse &masse = bild.Abmessungen;
    // Made for the first text: most steps tell nothing beside the nodes.
    std::optional<Linienraster> linien;

    std::vector<Rechteck> felder(bild.Knoten.size());
    for (std::size_t k = 0; k < bild.Knoten.size(); ++k) {
        const double breite = k < breiten.size() ? breiten[k] : 0;
        const KnotenBild &knoten = bild.Knoten[k];
        if (breite <= 0) {
            felder[k] = { knoten.Mitte.X, knoten.Mitte.Y, 0, 0 };
            continue;
        }
        if (!linien)
            linien.emplace(LinienVon(bild));
        const double hoehe = masse.ZeilenHoehe;
        int wenigste = std::numeric_limits<int>::max();
        // Twelve directions, the upper right first, then round clockwise: the box's nearest
        // point to the node lies just outside the mark in that direction.
        for (int r = 0; r < 12 && wenigste > 0; ++r) {
            const double winkel = -std::numbers::pi / 4 + r * std::numbers::pi / 6;
            const Punkt richtung { std::cos(winkel), std::sin(winkel) };
            const double weite = knoten.Radius + masse.Abstand;
            // The box's centre so far out that the box just clears the circle of `weite`.
            const double halbX = breite / 2;
            const double halbY = hoehe / 2;
            const double reichweite = std::abs(richtung.X) * halbX + std::abs(richtung.Y) * halbY;
            const Punkt mitte = knoten.Mitte + (weite + reichweite) * richtung;
            const Rechteck feld { mitte.X - halbX, mitte.Y - halbY, breite, hoehe };
            const int treffer = Treffer(bild, *linien, feld, felder, k);
            if (treffer < wenigste) {
                wenigste = treffer;
                felder[k] = feld;
            }
        }
    }
    return felder;
}

Rechteck Bogenbeischrift(const Bild &bild, int bogen, double breite, const std::vector<Rechteck> &andere)
{
    if (bogen < 0 || static_cast<std::size_t>(bogen) >= bild.Boegen.size() || breite <= 0)
        return {};
    const Masse &masse = bild.Abmessungen;
    const Rechteck &gewicht = bild.Boegen[static_cast<std::size_t>(bogen)].GewichtFeld;
    const double hoehe = masse.ZeilenHoehe;
    // Just over the least gap, so that the weight box itself does not count as met.
    const double abstand = masse.Abstand + 1;
    const double mitteX = gewicht.Links + gewicht.Breite / 2;
    const double mitteY = gewicht.Oben + gewicht.Hoehe / 2;
    // Under, over, right of and left of the weight box, then at its four corners.
    const Punkt mitten[] = {
        { mitteX, gewicht.Oben + gewicht.Hoehe + abstand + hoehe / 2 },
        { mitteX, gewicht.Oben - abstand - hoehe / 2 },
        { gewicht.Links + gewicht.Breite + abstand + breite / 2, mitteY },
        { gewicht.Links - abstand - breite / 2, mitteY },
        { gewicht.Links + gewicht.Breite + abstand + breite / 2,
            gewicht.Oben + gewicht.Hoehe + abstand + hoehe / 2 },
        { gewicht.Links - abstand - breite / 2, gewicht.Oben + gewicht.Hoehe + abstand + hoehe / 2 },
        { gewicht.Links + gewicht.Breite + abstand + breite / 2, gewicht.Oben - abstand - hoehe / 2 },
        { gewicht.Links - abstand - breite / 2, gewicht.Oben - abstand - hoehe / 2 },
    };
    const Linienraster linien = LinienVon(bild);
    Rechteck bestes;
    int wenigste = std::numeric_limits<int>::max();
    for (const Punkt &mitte : mitten) {
        const Rechteck feld { mitte.X - breite / 2, mitte.Y - hoehe / 2, breite, hoehe };
        // The weight box it is placed beside counts like every other.
        const int treffer = Treffer(bild, linien, feld, andere, andere.size());
        if (treffer < wenigste) {
            wenigste = treffer;
            bestes = feld;
        }
        if (wenigste == 0)
            break;
    }
    return bestes;
}

} // namespace zeichnung
