// The lines between two nodes: the first straight, the next ones bent to either side in turn, a
// step apart that leaves their labels room between them where the drawing's size allows.

#include "zeichnung/AnordnungIntern.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeichnung::anordnung {

/// The least gap between a weight box and another line, which Linienraster keeps.
constexpr double Linienrand = 4;

double Anordnung::Trennabstand(Punkt richtung, double breite) const
{
    constexpr double Unbegrenzt = std::numeric_limits<double>::infinity();
    constexpr double Reserve = 0.5;
    const double abstand = m_masse.Abstand + Reserve;
    const double ueberX
        = std::abs(richtung.X) > 1e-9 ? (breite + abstand) / std::abs(richtung.X) : Unbegrenzt;
    const double ueberY
        = std::abs(richtung.Y) > 1e-9 ? (m_masse.ZeilenHoehe + abstand) / std::abs(richtung.Y) : Unbegrenzt;
    return std::min(ueberX, ueberY);
}

double Anordnung::Schrittweite(
    Punkt richtung, double breite, std::size_t boegen, double wachstum, bool &gesaettigt, double zusatz) const
{
    // Every label stands beside its arc, on the outer side: from three parallel arcs on, some
    // label stands between two of them, and arcs `quer` apart along `richtung` leave it room clear
    // of both lines. Every group starts closer; one whose labels did not all find a place, or
    // stand on a neighbour's line, gets a longer step in the next attempt, up to `quer`, unless
    // that makes an arc run through a node. Large bundles would grow too wide: their labels stand
    // on a neighbour's line where they must, staggered along the arcs.
    const double quer = std::abs(richtung.X) * breite + std::abs(richtung.Y) * m_masse.ZeilenHoehe
        + Seitenabstand + Linienrand + 1 + zusatz;
    // In a large bundle, labels this far apart along `richtung` no longer meet side by side.
    const double getrennt = boegen > WeiteBuendel ? std::min(quer, Trennabstand(richtung, breite)) : quer;
    gesaettigt = m_masse.BogenAbstandMax * wachstum >= getrennt;
    return std::max(m_masse.BogenAbstandMin, std::min(getrennt, m_masse.BogenAbstandMax * wachstum));
}

void Anordnung::LegeGruppe(std::size_t g, double wachstum, Entwurf &entwurf) const
{
    const Gruppe &gruppe = m_gruppen[g];
    const Punkt p = entwurf.Knoten[static_cast<std::size_t>(gruppe.I - 1)];
    const Punkt q = entwurf.Knoten[static_cast<std::size_t>(gruppe.J - 1)];
    const Punkt mitte = 0.5 * (p + q);
    const Punkt normale = Senkrecht(Einheit(q - p, { 1, 0 }));

    double breite = 0;
    for (int b : gruppe.Boegen)
        breite = std::max(breite, m_feldmasse[static_cast<std::size_t>(b)].GewichtBreite);
    bool gesaettigt = false;
    // A bundle that would grow wider than the greatest size with room for its weights between
    // its lines stays narrow instead: its labels stand on a neighbour's line where they must,
    // staggered along the arcs.
    const bool eng = static_cast<double>(gruppe.Boegen.size() - 1)
            * Buendelschritt(normale, breite, std::numeric_limits<double>::infinity(), gesaettigt)
        > Groesstmass() - 2 * m_masse.Rand;
    double schritt = 0;
    if (eng) {
        double ganz = 0;
        for (int b : gruppe.Boegen)
            ganz = std::max(ganz, m_feldmasse[static_cast<std::size_t>(b)].Breite());
        schritt = Schrittweite(normale, ganz, WeiteBuendel + 1, wachstum, gesaettigt);
    } else {
        schritt = Buendelschritt(normale, breite, wachstum, gesaettigt);
    }
    entwurf.Eng[g] = eng;
    entwurf.Gesaettigt[g] = gesaettigt || gruppe.Boegen.size() == 1;
    // The first line straight, the next ones bent to either side in turn: 0, +1, -1, +2, -2, ...
    // steps, the first bent one to the side with more room. A line added to the list leaves every
    // earlier line in its rank.
    const double seite = gruppe.Boegen.size() < 2 ? 1 : Freiere(g, mitte, schritt * normale, entwurf);
    for (std::size_t a = 0; a < gruppe.Boegen.size(); ++a) {
        const auto b = static_cast<std::size_t>(gruppe.Boegen[a]);
        const auto stufe = static_cast<double>((a + 1) / 2);
        const double versatz = (a % 2 == 1 ? stufe : -stufe) * schritt * seite;
        // The middle of a quadratic curve lies halfway between the line's middle and the control point.
        entwurf.Kurven[b] = Quadratisch(p, mitte + (2 * versatz) * normale, q);
        entwurf.Formen[b] = versatz == 0 ? Form::Gerade : Form::Bogen;
        // The neighbours stand a step farther out on either side, unless this is the outermost.
        const double aussen = a % 2 == 1 ? seite : -seite;
        const std::size_t letzte = gruppe.Boegen.size() - 1;
        const bool aussenFrei = !eng && (a == 0 ? letzte >= 1 : a + 2 <= letzte);
        const bool innenFrei = !eng && (a == 0 ? letzte >= 2 : true);
        const Punkt schrittNachAussen = (a == 0 ? seite : aussen) * schritt * normale;
        entwurf.Nachbarn[b]
            = { aussenFrei ? schrittNachAussen : Punkt {}, innenFrei ? -1.0 * schrittNachAussen : Punkt {} };
    }
}

double Anordnung::Buendelschritt(Punkt normale, double gewichtBreite, double wachstum, bool &gesaettigt) const
{
    // Every label stands beside its arc, on the outer side, or centred between it and a neighbour:
    // from three parallel arcs on, some label stands between two of them. Arcs `quer` apart leave
    // a weight box room there, its gap from its own line and from the neighbour's; its step badge,
    // a filled mark that reads on a line too, may reach across the next line. Every bundle starts
    // closer; one whose labels did not all find a place, or stand on a neighbour's line, gets a
    // longer step in the next attempt, up to `quer`.
    const double quer = std::abs(normale.X) * gewichtBreite + std::abs(normale.Y) * m_masse.ZeilenHoehe
        + Seitenabstand + Buendelrand + 1;
    // In a drawing with wide bundles, a bundle whose labels asked for a longer step grows up to
    // `m_buendelweite` times that: a weight box then also fits between two neighbouring curves a
    // way off their middles, where they draw closer, or where a line of another pair crosses the
    // bundle at its middle. Its first attempt, and the test whether it grows too wide for the
    // greatest size, keep the narrow step.
    const double ziel = std::isinf(wachstum) ? quer : quer * m_buendelweite;
    gesaettigt = m_masse.BogenAbstandMax * wachstum >= ziel;
    return std::max(
        m_masse.BogenAbstandMin, std::min(wachstum > 1 ? ziel : quer, m_masse.BogenAbstandMax * wachstum));
}

double Anordnung::Freiere(std::size_t g, Punkt mitte, Punkt versatz, const Entwurf &entwurf) const
{
    const Gruppe &gruppe = m_gruppen[g];
    // How close the middle of the curve bent by `v` comes to a node or a line of another pair.
    auto frei = [&](Punkt v) {
        const Punkt m = mitte + v;
        double naechste = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < entwurf.Knoten.size(); ++k)
            if (static_cast<int>(k) + 1 != gruppe.I && static_cast<int>(k) + 1 != gruppe.J)
                naechste = std::min(naechste, Laenge(entwurf.Knoten[k] - m) - m_masse.KnotenRadius);
        for (const Gruppe &andere : m_gruppen) {
            if (andere.I == andere.J || (andere.I == gruppe.I && andere.J == gruppe.J))
                continue;
            naechste = std::min(naechste,
                StreckenAbstand(m, entwurf.Knoten[static_cast<std::size_t>(andere.I - 1)],
                    entwurf.Knoten[static_cast<std::size_t>(andere.J - 1)]));
        }
        return naechste;
    };
    return frei(-1.0 * versatz) > frei(versatz) + 1e-9 ? -1 : 1;
}

} // namespace zeichnung::anordnung
