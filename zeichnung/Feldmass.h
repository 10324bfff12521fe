#pragma once

// The boxes of one arc's label, measured once from its text and placed wherever the label goes.

#include "zeichnung/Geometrie.h"

#include <algorithm>

namespace zeichnung::anordnung {

/// The sizes of one label: the weight box, and the step box beside it, left of it or, where the
/// label stands right of its line, right of it, so that the weight keeps close to its line.
struct Feldmass
{
    double GewichtBreite = 0;
    double SchrittBreite = 0;
    double Hoehe = 0;

    double Breite() const { return GewichtBreite + SchrittBreite; }

    /// The weight box centred on `mitte`.
    Rechteck Gewicht(Punkt mitte) const
    {
        return { mitte.X - GewichtBreite / 2, mitte.Y - Hoehe / 2, GewichtBreite, Hoehe };
    }
    Rechteck Schritt(Punkt mitte, bool rechts) const
    {
        const double links
            = rechts ? mitte.X + GewichtBreite / 2 : mitte.X - GewichtBreite / 2 - SchrittBreite;
        return { links, mitte.Y - Hoehe / 2, SchrittBreite, Hoehe };
    }
    /// Both boxes together: the room the label takes.
    Rechteck Ganz(Punkt mitte, bool rechts) const
    {
        const double links
            = rechts ? mitte.X - GewichtBreite / 2 : mitte.X - GewichtBreite / 2 - SchrittBreite;
        return { links, mitte.Y - Hoehe / 2, Breite(), Hoehe };
    }
    /// How far the label reaches from the middle of its weight box in direction `richtung` (a
    /// unit vector).
    double Reichweite(Punkt richtung, bool rechts) const
    {
        const Rechteck r = Ganz({ 0, 0 }, rechts);
        double weiteste = 0;
        for (Punkt ecke : { Punkt { r.Links, r.Oben }, Punkt { r.Rechts(), r.Oben },
                 Punkt { r.Links, r.Unten() }, Punkt { r.Rechts(), r.Unten() } })
            weiteste = std::max(weiteste, Skalar(ecke, richtung));
        return weiteste;
    }
};

} // namespace zeichnung::anordnung
