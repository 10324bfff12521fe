#include "zeichnung/Gewichtsrueckung.h"

#include "zeichnung/Kurventreffer.h"
#include "zeichnung/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zeichnung {

namespace {

using anordnung::Erweitert;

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
/// The places tried in all, beyond which no box moves: bounds the work on drawings with many
/// crossed boxes.
constexpr long Hoechstens = 25000;
/// The places of a label that another label stands in the way of, tried with that label moved.
constexpr int Verdraengungen = 200;
/// The most crossed boxes of a drawing that are moved.
constexpr std::size_t HoechstensGekreuzt = 16;
/// So many pieces of lines looked at count as one place tested.
constexpr long Stueckanteil = 8;
constexpr double Zelle = 16;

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

    /// The pieces looked at so far: a measure of the work done.
    long Geprueft() const { return m_geprueft; }

    /// Whether a piece of an arc comes closer to `feld` than `luecke(bogen)` (at most `weiteste`).
    template <typename Luecke> bool Trifft(const Rechteck &feld, double weiteste, Luecke &&luecke) const
    {
        return !besuche(Erweitert(feld, weiteste), [&](std::size_t zelle) {
            for (std::size_t index : m_zellen[zelle]) {
                ++m_geprueft;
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
    mutable long m_geprueft = 0;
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

class Rueckung
{
public:
    explicit Rueckung(Bild &bild)
        : m_bild(bild)
        , m_zuege(Zuege(bild))
        , m_raster(bild, m_zuege)
        , m_innen(Erweitert(bild.Umriss, -bild.Abmessungen.Rand))
        , m_felder(Felder(bild))
        , m_beschriftet(m_felder)
        , m_moeglich(bild.Boegen.size())
        , m_gemacht(bild.Boegen.size(), false)
    {
        for (std::size_t c = 0; c < m_felder.size(); ++c)
            m_beschriftet.Trage(static_cast<int>(c));
    }

    /// The weight boxes that a line runs through, in arc order.
    std::vector<std::size_t> Gekreuzt() const
    {
        std::vector<std::size_t> gekreuzt;
        for (std::size_t b = 0; b < m_bild.Boegen.size(); ++b)
            if (m_raster.Trifft(m_bild.Boegen[b].GewichtFeld, 0, [](std::size_t) { return 0.0; }))
                gekreuzt.push_back(b);
        return gekreuzt;
    }

    void Ruecke()
    {
        const std::size_t m = m_bild.Boegen.size();
        const std::vector<std::size_t> gekreuzt = Gekreuzt();
        // Where many are crossed, few would find a place: the room is taken.
        if (gekreuzt.size() > HoechstensGekreuzt)
            return;
        for (std::size_t b : gekreuzt) {
            if (Arbeit() >= Hoechstens)
                break;
            if (const std::optional<Platz> p = Suche(b, m, nullptr)) {
                Setze(b, *p);
                continue;
            }
            SucheMitNachbarn(b);
        }
    }

private:
    /// Per arc its label as it stands: its weight and step box together.
    static std::vector<Rechteck> Felder(const Bild &bild)
    {
        std::vector<Rechteck> felder;
        for (const BogenBild &bogen : bild.Boegen) {
            const Rechteck &g = bogen.GewichtFeld;
            const Rechteck &s = bogen.SchrittFeld;
            const double links = s.Breite > 0 ? std::min(g.Links, s.Links) : g.Links;
            const double rechts = s.Breite > 0 ? std::max(g.Rechts(), s.Rechts()) : g.Rechts();
            felder.push_back({ links, g.Oben, rechts - links, g.Hoehe });
        }
        return felder;
    }

    static std::vector<std::vector<Punkt>> Zuege(const Bild &bild)
    {
        std::vector<std::vector<Punkt>> zuege(bild.Boegen.size());
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
            for (int s = 0; s <= Stuecke; ++s)
                zuege[b].push_back(PunktAuf(bild.Boegen[b].Bezierkurve, static_cast<double>(s) / Stuecke));
        return zuege;
    }

    /// The whole label of arc b, weight and step box, its weight box's middle at `mitte` and its
    /// step box right of it if `rechts`.
    Rechteck Ganz(std::size_t b, Punkt mitte, bool rechts) const
    {
        const BogenBild &bogen = m_bild.Boegen[b];
        const double breite = bogen.GewichtFeld.Breite;
        const double schritt = bogen.SchrittFeld.Breite;
        const double links = rechts ? mitte.X - breite / 2 : mitte.X - breite / 2 - schritt;
        return { links, mitte.Y - bogen.GewichtFeld.Hoehe / 2, breite + schritt, bogen.GewichtFeld.Hoehe };
    }
    Rechteck Gewicht(std::size_t b, Punkt mitte) const
    {
        const Rechteck &g = m_bild.Boegen[b].GewichtFeld;
        return { mitte.X - g.Breite / 2, mitte.Y - g.Hoehe / 2, g.Breite, g.Hoehe };
    }
    /// The places for the label of arc b, the cheapest first, that keep clear of the node marks
    /// and the lines and within the outline: what does not move. Made once, unless the work is
    /// spent.
    const std::vector<Platz> &Moegliche(std::size_t b)
    {
        if (!m_gemacht[b]) {
            m_gemacht[b] = true;
            if (Arbeit() < Hoechstens) {
                for (const Platz &p : MachePlaetze(b)) {
                    if (++m_getestet, Arbeit() > Hoechstens)
                        break;
                    if (Frei(Ganz(b, p.Mitte, p.Rechts)) && LinienFrei(b, p))
                        m_moeglich[b].push_back(p);
                }
                std::stable_sort(m_moeglich[b].begin(), m_moeglich[b].end(),
                    [](const Platz &x, const Platz &y) { return x.Kosten < y.Kosten; });
            }
        }
        return m_moeglich[b];
    }

    std::vector<Platz> MachePlaetze(std::size_t b) const
    {
        const Kurve &kurve = m_bild.Boegen[b].Bezierkurve;
        const Rechteck &g = m_bild.Boegen[b].GewichtFeld;
        auto reichweite = [&](Punkt richtung, bool rechts) {
            const Rechteck r = Ganz(b, { 0, 0 }, rechts);
            double weiteste = 0;
            for (Punkt ecke : { Punkt { r.Links, r.Oben }, Punkt { r.Rechts(), r.Oben },
                     Punkt { r.Links, r.Unten() }, Punkt { r.Rechts(), r.Unten() } })
                weiteste = std::max(weiteste, Skalar(ecke, richtung));
            return weiteste;
        };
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
                const double zurueck
                    = std::abs(richtung.X) * g.Breite / 2 + std::abs(richtung.Y) * g.Hoehe / 2;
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
        return plaetze;
    }

    /// Whether the label's box lies within the outline and clear of the node marks.
    bool Frei(const Rechteck &feld) const
    {
        if (feld.Links < m_innen.Links || feld.Oben < m_innen.Oben || feld.Rechts() > m_innen.Rechts()
            || feld.Unten() > m_innen.Unten())
            return false;
        for (const KnotenBild &k : m_bild.Knoten)
            if (TrifftKreis(feld, k.Mitte, k.Radius + m_bild.Abmessungen.Abstand))
                return false;
        return true;
    }

    /// Whether the weight of arc b at place p stands near its own line and no line comes closer:
    /// the lines of its bundle keep the least gap, the others at least as far off as its own.
    bool LinienFrei(std::size_t b, const Platz &p)
    {
        const Rechteck gewicht = Gewicht(b, p.Mitte);
        // Its anchor on the line, a tenth to nine tenths along it, is near.
        if (!TrifftKreis(gewicht, p.Anker, Nahe + KleinsteLuecke))
            return false;
        const BogenBild &bogen = m_bild.Boegen[b];
        const double fremd = std::max(KleinsteLuecke, p.Luecke);
        return !m_raster.Trifft(gewicht, fremd, [&](std::size_t c) {
            const BogenBild &andere = m_bild.Boegen[c];
            return andere.I == bogen.I && andere.J == bogen.J ? KleinsteLuecke : fremd;
        });
    }

    /// The first place for the label of arc b clear of everything, the labels but that of arc
    /// `ohne` and with `dazu` (if given) as one more.
    std::optional<Platz> Suche(std::size_t b, std::size_t ohne, const Rechteck *dazu)
    {
        // The labels of b and `ohne` stand aside while b's places are tried.
        const Rechteck beiseite { std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0,
            0 };
        const Rechteck eigenes = m_felder[b];
        m_felder[b] = beiseite;
        const Rechteck anderes = ohne < m_felder.size() ? m_felder[ohne] : beiseite;
        if (ohne < m_felder.size())
            m_felder[ohne] = beiseite;
        std::optional<Platz> gefunden;
        for (const Platz &p : Moegliche(b)) {
            if ((++m_getestet, Arbeit() > Hoechstens))
                break;
            const Rechteck feld = Ganz(b, p.Mitte, p.Rechts);
            if (m_beschriftet.Frei(feld, m_bild.Abmessungen.Abstand)
                && (dazu == nullptr || !Ueberlappen(feld, *dazu, m_bild.Abmessungen.Abstand))) {
                gefunden = p;
                break;
            }
        }
        m_felder[b] = eigenes;
        if (ohne < m_felder.size())
            m_felder[ohne] = anderes;
        return gefunden;
    }

    /// A place for the label of arc b that only one other label stands in the way of, which moves
    /// to a place of its own.
    void SucheMitNachbarn(std::size_t b)
    {
        int versuche = 0;
        for (const Platz &p : Moegliche(b)) {
            if (versuche >= Verdraengungen || (++m_getestet, Arbeit() > Hoechstens))
                return;
            const Rechteck feld = Ganz(b, p.Mitte, p.Rechts);
            const std::vector<int> imWeg = m_beschriftet.Treffer(feld, m_bild.Abmessungen.Abstand, 3);
            std::size_t anderer = b;
            for (int c : imWeg)
                if (static_cast<std::size_t>(c) != b) {
                    if (anderer != b) {
                        anderer = m_felder.size(); // two in the way
                        break;
                    }
                    anderer = static_cast<std::size_t>(c);
                }
            if (anderer == b || anderer == m_felder.size())
                continue;
            ++versuche;
            if (const std::optional<Platz> q = Suche(anderer, b, &feld)) {
                Setze(b, p);
                Setze(anderer, *q);
                return;
            }
        }
    }

    /// The work done so far, in places tested.
    long Arbeit() const { return m_getestet + m_raster.Geprueft() / Stueckanteil; }

    void Setze(std::size_t b, const Platz &p)
    {
        BogenBild &bogen = m_bild.Boegen[b];
        const double schritt = bogen.SchrittFeld.Breite;
        bogen.Anker = p.Anker;
        bogen.GewichtFeld = Gewicht(b, p.Mitte);
        bogen.SchrittFeld = { p.Rechts ? bogen.GewichtFeld.Rechts() : bogen.GewichtFeld.Links - schritt,
            bogen.GewichtFeld.Oben, schritt, bogen.GewichtFeld.Hoehe };
        m_felder[b] = Ganz(b, p.Mitte, p.Rechts);
        m_beschriftet.Trage(static_cast<int>(b));
    }

    Bild &m_bild;
    std::vector<std::vector<Punkt>> m_zuege;
    Stueckraster m_raster;
    Rechteck m_innen;
    /// Per arc its label; the index of the labels, which keeps each entered where it stood before
    /// too, and tests its box as it stands now.
    std::vector<Rechteck> m_felder;
    Raster m_beschriftet;
    long m_getestet = 0;
    std::vector<std::vector<Platz>> m_moeglich;
    std::vector<bool> m_gemacht;
};

} // namespace

void RueckeGekreuzteGewichte(Bild &bild)
{
    if (!bild.Boegen.empty())
        Rueckung(bild).Ruecke();
}

std::size_t GekreuzteGewichte(const Bild &bild)
{
    if (bild.Boegen.empty())
        return 0;
    Bild kopie = bild;
    return Rueckung(kopie).Gekreuzt().size();
}

std::size_t HoechstensGerueckt()
{
    return HoechstensGekreuzt;
}

} // namespace zeichnung
