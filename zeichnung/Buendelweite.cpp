// Wider bundles for a fresh drawing with few pairs whose weights still find no room once other
// node places were tried: the drawing is built once more at the places kept, each bundle whose
// labels asked for a longer step spaced wider than the narrow step. Its weights then also fit
// between neighbouring curves a way off their middles, where the curves draw closer, and past a
// line of another pair that crosses the bundle at its middle.

#include "zeichnung/AnordnungIntern.h"

#include "zeichnung/Gewichtsrueckung.h"

#include <algorithm>
#include <utility>

namespace zeichnung::anordnung {

namespace {

/// How much wider than the narrow step the bundles of that drawing grow.
constexpr double WeiteBuendelschritte = 1.3;

/// Per arc how far its loop reaches from its node; 0 for a line between two nodes.
std::vector<double> Schleifenweiten(const Bild &bild)
{
    constexpr int Stuecke = 16;
    std::vector<double> weiten;
    for (const BogenBild &b : bild.Boegen) {
        double weite = 0;
        if (b.I == b.J)
            for (int s = 1; s < Stuecke; ++s)
                weite = std::max(weite,
                    Laenge(PunktAuf(b.Bezierkurve, static_cast<double>(s) / Stuecke) - b.Bezierkurve[0]));
        weiten.push_back(weite);
    }
    return weiten;
}

/// How many weight boxes a line of another pair runs through: such a weight may read as that
/// line's, which a line of its own bundle does not make it.
std::size_t FremdGekreuzt(const Bild &bild)
{
    // As finely as the measure of crossed boxes follows a curve.
    constexpr int Stuecke = 64;
    std::vector<std::vector<Punkt>> zuege;
    std::vector<Rechteck> rahmen;
    for (const BogenBild &b : bild.Boegen) {
        std::vector<Punkt> zug;
        double x0 = b.Bezierkurve[0].X, x1 = x0, y0 = b.Bezierkurve[0].Y, y1 = y0;
        for (int s = 0; s <= Stuecke; ++s) {
            zug.push_back(PunktAuf(b.Bezierkurve, static_cast<double>(s) / Stuecke));
            x0 = std::min(x0, zug.back().X);
            x1 = std::max(x1, zug.back().X);
            y0 = std::min(y0, zug.back().Y);
            y1 = std::max(y1, zug.back().Y);
        }
        zuege.push_back(std::move(zug));
        rahmen.push_back({ x0, y0, x1 - x0, y1 - y0 });
    }
    std::size_t gekreuzt = 0;
    for (const BogenBild &bogen : bild.Boegen) {
        bool trifft = false;
        for (std::size_t c = 0; c < bild.Boegen.size() && !trifft; ++c) {
            const BogenBild &andere = bild.Boegen[c];
            if ((andere.I == bogen.I && andere.J == bogen.J) || !Ueberlappen(rahmen[c], bogen.GewichtFeld, 0))
                continue;
            for (std::size_t s = 0; s + 1 < zuege[c].size() && !trifft; ++s)
                trifft = StreckeTrifft(zuege[c][s], zuege[c][s + 1], bogen.GewichtFeld);
        }
        gekreuzt += trifft ? 1 : 0;
    }
    return gekreuzt;
}

} // namespace

Bild Anordnung::MitBreiterenBuendeln(Bild bild) const
{
    const std::size_t gekreuzt = GekreuzteGewichte(bild);
    if (gekreuzt == 0 || gekreuzt > HoechstensGerueckt() || bild.KreisRadius <= 0)
        return bild;
    bool buendel = false;
    for (const Gruppe &g : m_gruppen)
        buendel = buendel || (g.I != g.J && g.Boegen.size() >= 2);
    if (!buendel)
        return bild;
    // The unit places of the drawing kept, which may be other than the fresh ones.
    std::vector<Punkt> plaetze;
    for (const KnotenBild &k : bild.Knoten)
        plaetze.push_back((1 / bild.KreisRadius) * (k.Mitte - bild.Mittelpunkt));
    Anordnung weit(m_graph, m_breite, m_hoehe, m_fest, m_masse);
    weit.m_vorgabe = &plaetze;
    weit.m_buendelweite = WeiteBuendelschritte;
    // From the circle and the steps the kept drawing ended with: the bundles that grew there grow
    // wider at once.
    weit.m_anfang = m_ende;
    Bild weitesBild = weit.BaueEinmal();
    // Fewer crossed boxes, no more of them crossed by a line of another pair, and no worse
    // otherwise: no line through a node, no overlapping labels where the kept drawing has none, no
    // larger than the kept drawing or the greatest size. The
    // circle may shrink for the wider bundles, which leaves the loops less room near their nodes:
    // a loop that would reach much farther out, across the lines around it, is not worth a weight.
    const double groesste = std::max(Groesstmass(), std::max(bild.Umriss.Breite, bild.Umriss.Hoehe));
    if (GekreuzteGewichte(weitesBild) >= gekreuzt || weit.m_durchAmEnde > 0
        || (bild.Ueberlappungsfrei && !weitesBild.Ueberlappungsfrei)
        || std::max(weitesBild.Umriss.Breite, weitesBild.Umriss.Hoehe) > groesste
        || FremdGekreuzt(weitesBild) > FremdGekreuzt(bild))
        return bild;
    const std::vector<double> vorher = Schleifenweiten(bild);
    const std::vector<double> nachher = Schleifenweiten(weitesBild);
    for (std::size_t b = 0; b < vorher.size(); ++b)
        if (nachher[b] > vorher[b] + m_masse.ZeilenHoehe)
            return bild;
    return weitesBild;
}

} // namespace zeichnung::anordnung
