#include "zeichnung/Gewichtsrueckung.h"

#include "zeichnung/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeichnung {

namespace {

/// Pieces per curve: as fine as the drawing's own measure of crossed boxes follows a curve.
constexpr int Stuecke = 64;
/// The gaps between a moved weight box and its own line that are tried, in pixels: the label
/// search's own gap first, then closer, then farther out up to where it still reads as the line's.
constexpr double Seitenabstand = 4;
constexpr double KleinsteLuecke = 2;
constexpr double Nahe = 10;
constexpr std::array<double, 7> Luecken { 2, 3, 4, 5, 6, 8, Nahe };
/// A place farther off its line costs as much as one so many pixels farther along it.
constexpr double AbstandsGewicht = 3;
/// The step box on the side of the weight box towards the line costs so much more.
constexpr double Umgekehrt = 10;
/// The places tried along a line: one every few pixels, between a tenth and nine tenths of it.
constexpr double Schritt = 3;
constexpr double Von = 0.1;
constexpr double Bis = 0.9;
/// The places tried for one box, nearest first, and in all, beyond which no box moves: bounds the
/// work on drawings with many crossed boxes.
constexpr long JeFeld = 2000;
constexpr long Hoechstens = 5000;
constexpr double Zelle = 16;

Rechteck Erweitert(const Rechteck &r, double rand)
{
    return { r.Links - rand, r.Oben - rand, r.Breite + 2 * rand, r.Hoehe + 2 * rand };
}

struct Stueck
{
    Punkt A;
    Punkt B;
    std::size_t Bogen = 0;
};

/// The pieces of every curve, by the square cells of the outline that their boxes touch.
class Stueckraster
{
public:
    Stueckraster(const Bild &bild, const std::vector<std::vector<Punkt>> &zuege)
        : m_ursprung { bild.Umriss.Links, bild.Umriss.Oben }
        , m_spalten(
              std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(bild.Umriss.Breite / Zelle)) + 1))
        , m_zeilen(
              std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(bild.Umriss.Hoehe / Zelle)) + 1))
        , m_zellen(static_cast<std::size_t>(m_spalten * m_zeilen))
    {
        for (std::size_t b = 0; b < zuege.size(); ++b)
            for (std::size_t s = 0; s + 1 < zuege[b].size(); ++s) {
                const Punkt a = zuege[b][s];
                const Punkt e = zuege[b][s + 1];
                const std::size_t index = m_stuecke.size();
                m_stuecke.push_back({ a, e, b });
                besuche({ std::min(a.X, e.X), std::min(a.Y, e.Y), std::abs(a.X - e.X), std::abs(a.Y - e.Y) },
                    [&](std::size_t zelle) {
                        m_zellen[zelle].push_back(index);
                        return true;
                    });
            }
    }

    /// Whether a piece of an arc comes closer to `feld` than `luecke(bogen)` (at most `weiteste`).
    template <typename Luecke> bool Trifft(const Rechteck &feld, double weiteste, Luecke &&luecke) const
    {
        return !besuche(Erweitert(feld, weiteste), [&](std::size_t zelle) {
            for (std::size_t index : m_zellen[zelle]) {
                const Stueck &s = m_stuecke[index];
                const double l = luecke(s.Bogen);
                if (l >= 0 && StreckeTrifft(s.A, s.B, Erweitert(feld, l)))
                    return false;
            }
            return true;
        });
    }

private:
    /// Calls `f` with the number of every cell that `r` touches until it returns false; returns
    /// false then.
    template <typename F> bool besuche(const Rechteck &r, F &&f) const
    {
        auto spalte = [&](double x) {
            return std::clamp<std::int64_t>(
                static_cast<std::int64_t>(std::floor((x - m_ursprung.X) / Zelle)), 0, m_spalten - 1);
        };
        auto zeile = [&](double y) {
            return std::clamp<std::int64_t>(
                static_cast<std::int64_t>(std::floor((y - m_ursprung.Y) / Zelle)), 0, m_zeilen - 1);
        };
        for (std::int64_t x = spalte(r.Links); x <= spalte(r.Rechts()); ++x)
            for (std::int64_t y = zeile(r.Oben); y <= zeile(r.Unten()); ++y)
                if (!f(static_cast<std::size_t>(y * m_spalten + x)))
                    return false;
        return true;
    }

    Punkt m_ursprung;
    std::int64_t m_spalten;
    std::int64_t m_zeilen;
    std::vector<std::vector<std::size_t>> m_zellen;
    std::vector<Stueck> m_stuecke;
};

/// One place tried for a label: its weight box's middle, the side of its step box, and how far it
/// keeps off its line; the cost orders the places.
struct Platz
{
    double Kosten = 0;
    Punkt Anker;
    Punkt Mitte;
    bool Rechts = false;
    double Luecke = 0;
};

} // namespace

void RueckeGekreuzteGewichte(Bild &bild)
{
    const std::size_t m = bild.Boegen.size();
    if (m == 0)
        return;
    std::vector<std::vector<Punkt>> zuege(m);
    for (std::size_t b = 0; b < m; ++b)
        for (int s = 0; s <= Stuecke; ++s)
            zuege[b].push_back(PunktAuf(bild.Boegen[b].Bezierkurve, static_cast<double>(s) / Stuecke));
    const Stueckraster raster(bild, zuege);
    auto gekreuzt = [&](std::size_t b) {
        return raster.Trifft(bild.Boegen[b].GewichtFeld, 0, [](std::size_t) { return 0.0; });
    };
    const Masse &masse = bild.Abmessungen;
    const Rechteck innen = Erweitert(bild.Umriss, -masse.Rand);
    long getestet = 0;
    for (std::size_t b = 0; b < m && getestet < Hoechstens; ++b) {
        if (!gekreuzt(b))
            continue;
        BogenBild &bogen = bild.Boegen[b];
        const double breite = bogen.GewichtFeld.Breite;
        const double hoehe = bogen.GewichtFeld.Hoehe;
        const double schritt = bogen.SchrittFeld.Breite;
        // The whole label with its weight box's middle at the origin.
        auto ganz = [&](Punkt mitte, bool rechts) {
            const double links = rechts ? mitte.X - breite / 2 : mitte.X - breite / 2 - schritt;
            return Rechteck { links, mitte.Y - hoehe / 2, breite + schritt, hoehe };
        };
        auto reichweite = [&](Punkt richtung, bool rechts) {
            const Rechteck r = ganz({ 0, 0 }, rechts);
            double weiteste = 0;
            for (Punkt ecke : { Punkt { r.Links, r.Oben }, Punkt { r.Rechts(), r.Oben },
                     Punkt { r.Links, r.Unten() }, Punkt { r.Rechts(), r.Unten() } })
                weiteste = std::max(weiteste, Skalar(ecke, richtung));
            return weiteste;
        };
        // The other labels, which the moved one keeps clear of.
        std::vector<Rechteck> felder;
        for (std::size_t c = 0; c < m; ++c) {
            if (c == b)
                continue;
            felder.push_back(bild.Boegen[c].GewichtFeld);
            if (bild.Boegen[c].SchrittFeld.Breite > 0)
                felder.push_back(bild.Boegen[c].SchrittFeld);
        }
        Raster andere(felder);
        for (std::size_t f = 0; f < felder.size(); ++f)
            andere.Trage(static_cast<int>(f));

        const Kurve &kurve = bogen.Bezierkurve;
        const double laenge = std::max(KurvenLaenge(kurve), 1.0);
        const int stellen = std::clamp(static_cast<int>(laenge * (Bis - Von) / Schritt), 8, 128);
        std::vector<Platz> plaetze;
        for (int k = 0; k <= stellen; ++k) {
            const double t = Von + (Bis - Von) * k / stellen;
            const Punkt anker = PunktAuf(kurve, t);
            const Punkt normale
                = Senkrecht(Einheit(Ableitung(kurve, t), Einheit(kurve[3] - kurve[0], { 1, 0 })));
            for (double seite : { 1.0, -1.0 }) {
                const Punkt richtung = seite * normale;
                // The weight box keeps the gap; its step box goes on its side away from the line
                // where there is room, else on the other, where it may cover a line: it reads there
                // as well.
                const double zurueck = std::abs(richtung.X) * breite / 2 + std::abs(richtung.Y) * hoehe / 2;
                const bool weg
                    = reichweite(-1.0 * richtung, true) < reichweite(-1.0 * richtung, false) - 1e-9;
                for (bool rechts : { weg, !weg })
                    for (double luecke : Luecken) {
                        Platz p;
                        p.Kosten = std::abs(t - 0.5) * laenge
                            + AbstandsGewicht * std::abs(luecke - Seitenabstand)
                            + (rechts == weg ? 0 : Umgekehrt);
                        p.Anker = anker;
                        p.Mitte = anker + (zurueck + luecke) * richtung;
                        p.Rechts = rechts;
                        p.Luecke = luecke;
                        plaetze.push_back(p);
                    }
            }
        }
        std::stable_sort(plaetze.begin(), plaetze.end(),
            [](const Platz &a, const Platz &c) { return a.Kosten < c.Kosten; });

        const std::size_t buendelI = static_cast<std::size_t>(bogen.I);
        const std::size_t buendelJ = static_cast<std::size_t>(bogen.J);
        const int vonStueck = static_cast<int>(std::floor(Von * Stuecke));
        const int bisStueck = static_cast<int>(std::ceil(Bis * Stuecke));
        long hier = 0;
        for (const Platz &p : plaetze) {
            if (++getestet > Hoechstens || ++hier > JeFeld)
                break;
            const Rechteck feld = ganz(p.Mitte, p.Rechts);
            if (feld.Links < innen.Links || feld.Oben < innen.Oben || feld.Rechts() > innen.Rechts()
                || feld.Unten() > innen.Unten())
                continue;
            bool frei = andere.Frei(feld, masse.Abstand);
            for (std::size_t k = 0; k < bild.Knoten.size() && frei; ++k)
                frei = !TrifftKreis(feld, bild.Knoten[k].Mitte, bild.Knoten[k].Radius + masse.Abstand);
            if (!frei)
                continue;
            const Rechteck gewicht = { p.Mitte.X - breite / 2, p.Mitte.Y - hoehe / 2, breite, hoehe };
            // Near its own line, and no line closer: the lines of its bundle keep the least gap,
            // the others at least as far off as its own.
            bool nah = false;
            const Rechteck umNah = Erweitert(gewicht, Nahe);
            for (int s = vonStueck; s < bisStueck && !nah; ++s)
                nah = StreckeTrifft(
                    zuege[b][static_cast<std::size_t>(s)], zuege[b][static_cast<std::size_t>(s + 1)], umNah);
            if (!nah)
                continue;
            const double fremd = std::max(KleinsteLuecke, p.Luecke);
            const bool belegt = raster.Trifft(gewicht, fremd, [&](std::size_t c) {
                const BogenBild &andererBogen = bild.Boegen[c];
                const bool imBuendel = static_cast<std::size_t>(andererBogen.I) == buendelI
                    && static_cast<std::size_t>(andererBogen.J) == buendelJ;
                return imBuendel ? KleinsteLuecke : fremd;
            });
            if (belegt)
                continue;
            bogen.Anker = p.Anker;
            bogen.GewichtFeld = gewicht;
            bogen.SchrittFeld
                = { p.Rechts ? gewicht.Rechts() : gewicht.Links - schritt, gewicht.Oben, schritt, hoehe };
            break;
        }
    }
}

} // namespace zeichnung
