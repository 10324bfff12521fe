// Where each weight label stands: beside its own line, near the line's middle, at the first place
// that keeps clear of node marks, other labels and other lines, as far as any place does.

#include "zeichnung/AnordnungIntern.h"
#include "zeichnung/Raster.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zeichnung::anordnung {

/// Distance along the curve between two places tried for a label.
constexpr double Suchschritt = 5;
/// The farthest a weight box stands off its own line, along either axis.
constexpr double Nahe = 10;
/// How far along the curve's parameter from its middle a label clear of the lines but beyond the
/// nodes' box looks for a place as clear within it.
constexpr double InnenSuche = 0.15;
/// Labels stay in this range of the curve's parameter, around its middle.
constexpr double SucheVon = 0.1;
constexpr double SucheBis = 0.9;

void Anordnung::Beschrifte(const Bild &bild, int grenze, Entwurf &entwurf,
    std::optional<Linienraster> &linien, const std::vector<int> &zuerst) const
{
    const double abstand = m_masse.Abstand;
    const double knotenAbstand = m_masse.KnotenRadius + abstand;
    Raster raster(entwurf.Felder);
    Punkt schwerpunkt;
    for (const Punkt &k : entwurf.Knoten)
        schwerpunkt = schwerpunkt + (1.0 / static_cast<double>(entwurf.Knoten.size())) * k;
    // The box of the node marks, beyond which a label makes the drawing larger.
    Rechteck knotenbox;
    {
        double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const Punkt &k : entwurf.Knoten) {
            x0 = std::min(x0, k.X - m_masse.KnotenRadius);
            y0 = std::min(y0, k.Y - m_masse.KnotenRadius);
            x1 = std::max(x1, k.X + m_masse.KnotenRadius);
            y1 = std::max(y1, k.Y + m_masse.KnotenRadius);
        }
        knotenbox = { x0, y0, x1 - x0, y1 - y0 };
    }
    // The labels at the tips of loops first: their fans left just that room for them.
    std::vector<int> rang(bild.Boegen.size(), 0);
    for (int b : zuerst)
        rang[static_cast<std::size_t>(b)] = 1;
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
        if (entwurf.Spitzenfelder[b].Gesetzt)
            rang[b] = 2;
    std::vector<std::size_t> reihe;
    for (int stufe = 2; stufe >= 0; --stufe)
        for (std::size_t b = 0; b < bild.Boegen.size(); ++b)
            if (rang[b] == stufe)
                reihe.push_back(b);
    for (const std::size_t b : reihe) {
        const Kurve &kurve = entwurf.Kurven[b];
        const bool gerade = entwurf.Formen[b] == Form::Gerade;
        const bool schleife = entwurf.Formen[b] == Form::Schleife;
        const Feldmass &mass = m_feldmasse[b];
        // The label stands beside its line, so that the line, its arrowheads and its step badge
        // stay in sight: on the outer side of a bent arc or a loop, else on the side towards the
        // middle of the drawing, where it adds nothing to the drawing's size, unless the other
        // side is free nearer the arc's middle.
        const Punkt bauch = PunktAuf(kurve, 0.5) - 0.5 * (kurve[0] + kurve[3]);
        const Punkt aussen = Laenge(bauch) > 1e-6 ? bauch : schwerpunkt - PunktAuf(kurve, 0.5);
        const Punkt schleifenMitte = kurve[0] + 0.5 * bauch;
        const double laenge = std::max(KurvenLaenge(kurve), 1.0);
        // How far along the curve a label reaches.
        const double reichweite = 2 * (mass.Breite() + mass.Hoehe);
        // A loop keeps a label off both its arms, which the label is tried against many times.
        std::optional<Zug> schleifenzug;
        if (schleife)
            schleifenzug = AlsZug(kurve);
        struct Lage
        {
            Punkt Anker;
            Punkt Mitte;
            bool Rechts = false;
            bool Zurueck = false; ///< moved back towards a curve that bends away
        };
        // The label at parameter t on the preferred side (0) or the other (1), or centred between
        // its line and a parallel neighbour's on the side of Nachbarn[b][0] (2) or [1] (3).
        auto lage = [&](double t, int seite) {
            Lage l;
            l.Anker = PunktAuf(kurve, t);
            if (seite >= 2) {
                // Two quadratic curves between the same ends stand 4 t (1 - t) times as far apart as
                // their middles.
                const Punkt zumNachbarn = entwurf.Nachbarn[b][static_cast<std::size_t>(seite - 2)];
                const Punkt richtung = Einheit(zumNachbarn, { 0, 1 });
                l.Rechts
                    = mass.Reichweite(-1.0 * richtung, true) < mass.Reichweite(-1.0 * richtung, false) - 1e-9;
                l.Mitte = l.Anker + (2 * t * (1 - t)) * zumNachbarn;
                return l;
            }
            const Punkt normale
                = Senkrecht(Einheit(Ableitung(kurve, t), Einheit(kurve[3] - kurve[0], { 1, 0 })));
            // A loop's outer side faces away from the middle of the loop, wherever on it.
            const Punkt weg = schleife ? l.Anker - schleifenMitte : aussen;
            const double vorzeichen = Skalar(normale, weg) < 0 ? -1 : 1;
            const Punkt richtung = (seite == 0 ? vorzeichen : -vorzeichen) * normale;
            // The step box goes on the side of the weight box away from the line, so that the
            // weight keeps close to it: right of the weight right of a steep line.
            l.Rechts
                = mass.Reichweite(-1.0 * richtung, true) < mass.Reichweite(-1.0 * richtung, false) - 1e-9;
            l.Mitte = l.Anker + (mass.Reichweite(-1.0 * richtung, l.Rechts) + Seitenabstand) * richtung;
            if (gerade || seite == 1)
                return l;
            // Where the curve bends away from the label (a tight loop, a wide label), the label
            // moves back towards it, so that it keeps near its line: the gap of each corner is
            // measured to the point of the curve level with it.
            const Punkt tangente = Senkrecht(normale);
            const double tempo = std::max(Laenge(Ableitung(kurve, t)), 1e-9);
            for (int schritt = 0; schritt < 2; ++schritt) {
                const Rechteck feld = mass.Ganz(l.Mitte, l.Rechts);
                double naechste = std::numeric_limits<double>::infinity();
                for (Punkt ecke : { Punkt { feld.Links, feld.Oben }, Punkt { feld.Rechts(), feld.Oben },
                         Punkt { feld.Links, feld.Unten() }, Punkt { feld.Rechts(), feld.Unten() } }) {
                    const double u = std::clamp(t + Skalar(ecke - l.Anker, tangente) / tempo, 0.0, 1.0);
                    naechste = std::min(naechste, Skalar(ecke - PunktAuf(kurve, u), richtung));
                }
                if (naechste <= Seitenabstand + 0.5)
                    break;
                // A little short of the whole way: the gap is measured at the corners only.
                l.Mitte = l.Mitte - 0.8 * (naechste - Seitenabstand) * richtung;
                l.Zurueck = true;
            }
            return l;
        };
        // How well the label fits at t on that side: 0 clear of every other line; 1 clear of the
        // lines of other pairs (the labels of parallel arcs cannot always keep off their
        // neighbours); 2 clear of its own line only; 3 no place (it meets a node mark, its own
        // line or another label).
        Lage gewaehlt = lage(0.5, 0);
        int beste = 3;
        // A label beyond the nodes' box makes the drawing larger: of two places clear alike, the
        // one within it is better.
        bool besteAussen = true;
        auto versuche = [&](double t, int seite, const Lage *vorgabe = nullptr) {
            ++m_proben;
            const Lage l = vorgabe != nullptr ? *vorgabe : lage(t, seite);
            // The part of the curve within the label's reach, in parameter steps at t.
            const double tempo = std::max(Laenge(Ableitung(kurve, t)), 1e-9);
            const Rechteck feld = mass.Ganz(l.Mitte, l.Rechts);
            if (!raster.Frei(feld, abstand))
                return;
            for (const Punkt &k : entwurf.Knoten)
                if (TrifftKreis(feld, k, knotenAbstand))
                    return;
            // Only the weight box keeps off the other lines: the step badge beside it is a filled
            // mark that reads on a line too. The place must be better than the best so far before
            // the slower tests against its own line are worth making.
            if (!linien)
                linien.emplace(entwurf.Kurven, m_gruppeVon);
            const Rechteck gewicht = mass.Gewicht(l.Mitte);
            const int stufe = linien->Belegung(gewicht, static_cast<int>(b), std::min(beste, 2), Buendelrand);
            const bool draussen = feld.Links < knotenbox.Links || feld.Oben < knotenbox.Oben
                || feld.Rechts() > knotenbox.Rechts() || feld.Unten() > knotenbox.Unten();
            if (stufe > beste || (stufe == beste && (!besteAussen || draussen)))
                return;
            // A curve, which may bend towards a label on its inner side, keeps most of the gap
            // there too; it bends away from a label on the outer side unless that moved back. A
            // label between two lines is kept off both. A loop in a narrow petal comes back close
            // beside the label with its other arm.
            if ((seite >= 2 || (!gerade && !schleife && (seite == 1 || l.Zurueck)))
                && TeilTrifft(kurve, t - reichweite / tempo, t + reichweite / tempo, 2 * reichweite,
                    Erweitert(feld, Seitenabstand / 2)))
                return;
            if (schleife && ZugTrifft(*schleifenzug, Erweitert(feld, Seitenabstand / 2)))
                return;
            // Where a curve bends sharply, a wide label beside it can stand off it after all: the
            // weight keeps near its line, so that it reads as that line's.
            if (!TeilTrifft(kurve, t - reichweite / tempo, t + reichweite / tempo, 2 * reichweite,
                    Erweitert(gewicht, Nahe)))
                return;
            besteAussen = draussen;
            beste = stufe;
            gewaehlt = l;
        };

        // A loop's label goes first where its fan left room for it, just outside its petal's tip.
        const Entwurf::Spitzenfeld &spitze = entwurf.Spitzenfelder[b];
        if (schleife && spitze.Gesetzt) {
            const Lage l { PunktAuf(kurve, 0.5), spitze.Mitte, spitze.Rechts, false };
            versuche(0.5, 0, &l);
        }
        // From the middle of the arc outwards, the first place of the best fit.
        const double dt = Suchschritt / laenge;
        // A bundle's labels find room between its lines; in a large stack of loops a neighbour's
        // line is as good as it gets.
        const int genug = entwurf.Eng[m_gruppeVon[b]] ? 1 : 0;
        const std::array<Punkt, 2> &nachbarn = entwurf.Nachbarn[b];
        // A place within the nodes' box is looked for near the arc's middle only, and not for
        // loops and large bundles, whose labels stand outside that box anyway, and in drawings with
        // few pairs, where the room counts.
        const bool innenSuchen = m_wachsenFuerLinien && !schleife && !entwurf.Eng[m_gruppeVon[b]];
        int q = 0;
        const auto weiter = [&] {
            return beste > genug || (beste == genug && besteAussen && innenSuchen && q * dt <= InnenSuche);
        };
        for (; weiter(); ++q) {
            const double vor = 0.5 + q * dt;
            const double zurueck = 0.5 - q * dt;
            if (vor > SucheBis && zurueck < SucheVon)
                break;
            for (int richtung = 0; richtung < (q == 0 ? 1 : 2) && weiter(); ++richtung) {
                const double t = richtung == 0 ? vor : zurueck;
                if (t > SucheBis || t < SucheVon)
                    continue;
                versuche(t, 0);
                for (int seite = 1; seite < 4 && weiter(); ++seite)
                    if (seite < 2 || Laenge(nachbarn[static_cast<std::size_t>(seite - 2)]) > 0)
                        versuche(t, seite);
            }
        }
        // Only in drawings with few pairs does the circle grow for them.
        if (beste == 2 && m_wachsenFuerLinien)
            entwurf.AufLinie.push_back(static_cast<int>(b));
        if (beste == 1)
            entwurf.AufParalleler.push_back(static_cast<int>(b));
        if (beste == 3) {
            entwurf.OhnePlatz.push_back(static_cast<int>(b));
            if (++entwurf.Ueberlappt > grenze)
                return;
        }
        entwurf.Anker[b] = gewaehlt.Anker;
        entwurf.Mitten[b] = gewaehlt.Mitte;
        entwurf.SchrittRechts[b] = gewaehlt.Rechts;
        entwurf.Felder[b] = mass.Ganz(gewaehlt.Mitte, gewaehlt.Rechts);
        raster.Trage(static_cast<int>(b));
    }
}

} // namespace zeichnung::anordnung
