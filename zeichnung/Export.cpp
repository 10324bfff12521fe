/*
 * Collects one mark per arc of the drawing, in arc order, by asking the display for each index.
 */
#include "zeichnung/Export.h"

namespace zeichnung {

std::vector<Bogenmarke> Marken(const Bild &bild, const Markenanzeige &anzeige)
{
    std::vector<Bogenmarke> marken;
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
        marken.push_back(anzeige.MarkeVon(static_cast<int>(b)));
    return marken;
}

} // namespace zeichnung
