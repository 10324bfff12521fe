// The loops at a node: a fan of petals in the room its lines and the nodes and lines near it
// leave, each petal reaching out just far enough that the labels at the tips keep clear.

#include "zeichnung/AnordnungIntern.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zeichnung::anordnung {

/// The steps that a petal of loops keeps to either side of a line at its node.
constexpr int Blattrand = 6;
/// The steps by which the loops of a fan reach farther out, so that their labels clear each other
/// and the lines, and how many such steps at most.
constexpr double Blattschritt = 4;
constexpr int Blattschritte = 15;

std::vector<Sperre> Anordnung::Schleifensperren(
    int knoten, double reichweite, bool fremdeLinien, const Entwurf &entwurf) const
{
    const Punkt p = entwurf.Knoten[static_cast<std::size_t>(knoten - 1)];
    std::vector<Sperre> sperren;
    for (const Gruppe &g : m_gruppen) {
        if (g.I == g.J || (g.I != knoten && g.J != knoten))
            continue;
        // A line leaves the node towards its first control point, or its far end.
        const bool vorn = g.I == knoten;
        for (int b : g.Boegen) {
            const Kurve &k = entwurf.Kurven[static_cast<std::size_t>(b)];
            Punkt d = vorn ? k[1] - k[0] : k[2] - k[3];
            if (Laenge(d) < 1e-9)
                d = vorn ? k[3] - k[0] : k[0] - k[3];
            sperren.push_back({ d, Blattrand });
        }
    }
    // Lines of other nodes that pass near: the directions of their points within reach, each with
    // a little to spare. Loops count that are laid already.
    for (std::size_t h = 0; h < m_gruppen.size(); ++h) {
        const Gruppe &g = m_gruppen[h];
        if (!fremdeLinien || g.I == knoten || g.J == knoten || (g.I == g.J && !entwurf.Gelegt[h]))
            continue;
        for (int b : g.Boegen) {
            const Kurve &k = entwurf.Kurven[static_cast<std::size_t>(b)];
            const Punkt naechster = { std::clamp(p.X, std::min({ k[0].X, k[1].X, k[2].X, k[3].X }),
                                          std::max({ k[0].X, k[1].X, k[2].X, k[3].X })),
                std::clamp(p.Y, std::min({ k[0].Y, k[1].Y, k[2].Y, k[3].Y }),
                    std::max({ k[0].Y, k[1].Y, k[2].Y, k[3].Y })) };
            if (Laenge(naechster - p) > reichweite)
                continue;
            const double polygon = Laenge(k[1] - k[0]) + Laenge(k[2] - k[1]) + Laenge(k[3] - k[2]);
            // Each point closes the sector to halfway to the next one as well.
            const int stuecke = std::clamp(static_cast<int>(polygon / 8), 8, 64);
            const double halbesStueck = polygon / stuecke / 2;
            for (int s = 0; s <= stuecke; ++s) {
                const Punkt d = PunktAuf(k, static_cast<double>(s) / stuecke) - p;
                const double l = Laenge(d);
                if (l <= reichweite && l > 1e-9)
                    sperren.push_back(
                        { d, Schritte(std::min(1.0, (m_masse.Abstand + halbesStueck) / l)) + 2 });
            }
        }
    }
    const double knotenAbstand = m_masse.KnotenRadius + m_masse.Abstand;
    for (std::size_t k = 0; k < entwurf.Knoten.size(); ++k) {
        const Punkt d = entwurf.Knoten[k] - p;
        const double l = Laenge(d);
        if (static_cast<int>(k) + 1 == knoten || l < 1e-9 || l > reichweite + knotenAbstand)
            continue;
        sperren.push_back({ d, Schritte(std::min(1.0, knotenAbstand / l)) + 1 });
    }
    return sperren;
}

/// The laying of the loops at one node: what every fan tried there shares (the node, the lines
/// laid so far, the reach of the widest label), the tries themselves and the one kept. Each try is
/// a Facher; the choice among them is BesterFacher, and Uebernimm writes the kept one into the
/// attempt.
class Anordnung::Schleifenlage
{
public:
    /// One way to lay the loops: its petals, how many loops nest in each, how far the innermost
    /// reach and the step between nested ones.
    struct Facher
    {
        std::vector<Blatt> Blaetter;
        std::size_t Lagen = 1;
        double Innen = 0;
        double Schritt = 0;
        bool Gesaettigt = true;
        double Weite = 0;
        int Fehler = std::numeric_limits<int>::max();
        int Innere = std::numeric_limits<int>::max();
        /// Per petal its loop with arms 1 long, from the node as origin, in pieces: every loop
        /// of the petal is that scaled.
        std::vector<Zug> Einheiten;
        /// The lines laid so far that its loops and labels can reach, by their place in `m_gelegt`.
        std::vector<std::size_t> Nahe;
    };

    Schleifenlage(const Anordnung &anordnung, std::size_t g, Entwurf &entwurf, std::vector<Zug> &alleZuege);

    /// As many petals as the sectors hold, reaching out a little farther where their labels need
    /// it; when their labels still meet each other, half as many petals with more loops nested in
    /// each, down to a single petal. Of the fans whose labels keep apart the one whose labels meet
    /// the least else. The fans keep out of the way of other nodes' lines, unless that leaves them
    /// too little room.
    Facher BesterFacher(double wachstum);
    /// Lays the loops of `bester` with their labels into the attempt.
    void Uebernimm(const Facher &bester);

private:
    std::size_t Bogen(std::size_t a) const { return static_cast<std::size_t>(m_gruppe.Boegen[a]); }
    /// The widest label of the loops, which sets how far out they reach.
    Feldmass GroesstesFeld() const;
    /// The fan of at most `hoechstens` petals in the sectors `belegt` leaves, with its reach and
    /// step and the lines near enough to meet it, but not yet how far out it lies.
    Facher Auffaechern(const Belegung &belegt, std::size_t hoechstens, double wachstum) const;
    /// Tries the reaches of `f` outward from its innermost and keeps in it the one whose labels
    /// meet the least.
    void SucheWeite(Facher &f);
    /// How far out the loop a of `f` reaches with the innermost loops reaching `weite`.
    double Scheitel(const Facher &f, std::size_t a, double weite) const
    {
        return weite + static_cast<double>(a / f.Blaetter.size()) * f.Schritt;
    }
    /// Loop a goes in petal a % petals, the later ones of a petal beyond the earlier ones, which
    /// lie inside it: the outermost loop of petal s.
    std::size_t Aeusserste(const Facher &f, std::size_t s) const
    {
        return s + f.Blaetter.size() * ((m_anzahl - 1 - s) / f.Blaetter.size());
    }
    /// Lays the curves of the loops of `f` reaching `weite`, and their pieces in `m_eigene`.
    void Lege(const Facher &f, double weite);
    /// The label of a loop outside its tip, as close to it as the gap to the line allows.
    Entwurf::Spitzenfeld Spitzenfeld(const Facher &f, std::size_t a, double weite) const;
    /// How often the labels at the loops' tips meet a node, a line or another node's loop label,
    /// or a loop nested around theirs, and the fan's loops a foreign node, with the innermost
    /// loops reaching `weite` out; a nested loop counts once more. `innere`: whether they meet
    /// each other or a loop of another petal, which ends the count but in a single petal. The
    /// count also ends once it reaches `schranke`.
    int Konflikte(const Facher &f, double weite, int &innere, int schranke);
    /// How often the labels of the fan (`ganz` whole, `gewicht` the weight box) meet each other
    /// or a loop of another petal; with more than one petal the count ends at the first. Lays
    /// the labels' boxes into `felder` and `gewichte`.
    int InnereKonflikte(
        const Facher &f, double weite, std::vector<Rechteck> &felder, std::vector<Rechteck> &gewichte) const;
    /// How often the label a of `f` meets a label or line laid before, a node, or the loop nested
    /// around its own.
    int FeldKonflikte(const Facher &f, std::size_t a, const Rechteck &ganz, const Rechteck &gewicht) const;
    /// How many foreign nodes the outermost loops of `f` pass closer than a node's mark and the gap.
    int KnotenAnSchleifen(const Facher &f, double weite) const;

    const Anordnung &m_anordnung;
    const Gruppe &m_gruppe;
    std::size_t m_g;
    Entwurf &m_entwurf;
    Punkt m_p;
    std::size_t m_anzahl;
    double m_knotenAbstand;
    Feldmass m_groesstes;
    /// Nodes and lines farther off than a loop with its label reaches leave its petals their room.
    double m_reichweite;
    /// The lines laid so far, in pieces: their arcs and their pieces.
    std::vector<std::size_t> m_gelegt;
    std::vector<const Zug *> m_zuege;
    /// The loops of this node as laid last.
    std::vector<Zug> m_eigene;
};

Anordnung::Schleifenlage::Schleifenlage(
    const Anordnung &anordnung, std::size_t g, Entwurf &entwurf, std::vector<Zug> &alleZuege)
    : m_anordnung(anordnung)
    , m_gruppe(anordnung.m_gruppen[g])
    , m_g(g)
    , m_entwurf(entwurf)
    , m_p(entwurf.Knoten[static_cast<std::size_t>(m_gruppe.I - 1)])
    , m_anzahl(m_gruppe.Boegen.size())
    , m_knotenAbstand(anordnung.m_masse.KnotenRadius + anordnung.m_masse.Abstand)
    , m_groesstes(GroesstesFeld())
    , m_reichweite(1.5 * (m_knotenAbstand + m_groesstes.Breite() + 2))
    , m_eigene(m_anzahl)
{
    const std::vector<Gruppe> &gruppen = m_anordnung.m_gruppen;
    for (std::size_t h = 0; h < gruppen.size(); ++h)
        if (entwurf.Gelegt[h])
            for (int b : gruppen[h].Boegen) {
                const auto linie = static_cast<std::size_t>(b);
                if (alleZuege[linie].Punkte.empty())
                    alleZuege[linie] = AlsZug(entwurf.Kurven[linie]);
                m_gelegt.push_back(linie);
                m_zuege.push_back(&alleZuege[linie]);
            }
}

Feldmass Anordnung::Schleifenlage::GroesstesFeld() const
{
    Feldmass groesstes;
    for (int b : m_gruppe.Boegen) {
        const Feldmass &f = m_anordnung.m_feldmasse[static_cast<std::size_t>(b)];
        if (f.Breite() > groesstes.Breite())
            groesstes = f;
    }
    return groesstes;
}

void Anordnung::Schleifenlage::Lege(const Facher &f, double weite)
{
    for (std::size_t a = 0; a < m_anzahl; ++a) {
        const Blatt &blatt = f.Blaetter[a % f.Blaetter.size()];
        // The point at t = 1/2 of this curve lies 3/4 * arm * cos(half the opening) out along
        // the axis; it is the farthest from the node.
        const double arm = Scheitel(f, a, weite) / (0.75 * Skalar(blatt.Achse, blatt.Links));
        m_entwurf.Kurven[Bogen(a)] = { m_p, m_p + arm * blatt.Links, m_p + arm * blatt.Rechts, m_p };
        m_entwurf.Formen[Bogen(a)] = Form::Schleife;
        const Zug &einheit = f.Einheiten[a % f.Blaetter.size()];
        Zug &zug = m_eigene[a];
        zug.Punkte.resize(einheit.Punkte.size());
        for (std::size_t k = 0; k < einheit.Punkte.size(); ++k)
            zug.Punkte[k] = m_p + arm * einheit.Punkte[k];
        zug.Huelle = { m_p.X + arm * einheit.Huelle.Links, m_p.Y + arm * einheit.Huelle.Oben,
            arm * einheit.Huelle.Breite, arm * einheit.Huelle.Hoehe };
        Umgrenze(zug);
    }
}

Entwurf::Spitzenfeld Anordnung::Schleifenlage::Spitzenfeld(const Facher &f, std::size_t a, double weite) const
{
    m_anordnung.m_proben += Spitzengewicht;
    const Feldmass &mass = m_anordnung.m_feldmasse[Bogen(a)];
    const Punkt achse = f.Blaetter[a % f.Blaetter.size()].Achse;
    const Punkt spitze = m_p + Scheitel(f, a, weite) * achse;
    Entwurf::Spitzenfeld feld;
    feld.Rechts = mass.Reichweite(-1.0 * achse, true) < mass.Reichweite(-1.0 * achse, false) - 1e-9;
    // Out there every corner is beyond the tip; a wide label at a slant comes back until its
    // nearest corner keeps the gap.
    double weit = mass.Reichweite(-1.0 * achse, feld.Rechts) + Seitenabstand;
    double nah = 0;
    const Zug &kurve = m_eigene[a];
    for (int s = 0; s < 8; ++s) {
        const double mitte = (weit + nah) / 2;
        if (ZugTrifft(kurve, Erweitert(mass.Gewicht(spitze + mitte * achse), Seitenabstand - 0.5))
            || ZugTrifft(kurve, Erweitert(mass.Ganz(spitze + mitte * achse, feld.Rechts), Seitenabstand / 2)))
            nah = mitte;
        else
            weit = mitte;
    }
    feld.Mitte = spitze + weit * achse;
    feld.Gesetzt = true;
    return feld;
}

int Anordnung::Schleifenlage::Konflikte(const Facher &f, double weite, int &innere, int schranke)
{
    Lege(f, weite);
    const std::size_t zahl = f.Blaetter.size();
    int fehler = static_cast<int>(m_anzahl - zahl);
    // First whether the fan's own labels keep apart, which most tries fail, then the rest.
    std::vector<Rechteck> felder;
    std::vector<Rechteck> gewichte;
    innere = InnereKonflikte(f, weite, felder, gewichte);
    // Loops nested in a single petal are the last resort: all of them count.
    if (innere > 0 && zahl > 1)
        return fehler;
    for (std::size_t a = 0; a < m_anzahl; ++a) {
        if (fehler >= schranke)
            return fehler; // no better than one already found
        fehler += FeldKonflikte(f, a, felder[a], gewichte[a]);
    }
    return fehler + KnotenAnSchleifen(f, weite);
}

int Anordnung::Schleifenlage::InnereKonflikte(
    const Facher &f, double weite, std::vector<Rechteck> &felder, std::vector<Rechteck> &gewichte) const
{
    const std::size_t zahl = f.Blaetter.size();
    int innere = 0;
    for (std::size_t a = 0; a < m_anzahl; ++a) {
        const std::size_t s = a % zahl;
        const Feldmass &mass = m_anordnung.m_feldmasse[Bogen(a)];
        const Entwurf::Spitzenfeld feld = Spitzenfeld(f, a, weite);
        const Rechteck ganz = mass.Ganz(feld.Mitte, feld.Rechts);
        const Rechteck gewicht = Erweitert(mass.Gewicht(feld.Mitte), 1);
        for (const Rechteck &anderes : felder)
            innere += Ueberlappen(ganz, anderes, m_anordnung.m_masse.Abstand) ? 1 : 0;
        for (std::size_t andere = 0; andere < zahl; ++andere)
            if (andere != s && ZugTrifft(m_eigene[Aeusserste(f, andere)], gewicht))
                ++innere;
        if (innere > 0 && zahl > 1)
            return innere;
        felder.push_back(ganz);
        gewichte.push_back(gewicht);
    }
    return innere;
}

int Anordnung::Schleifenlage::FeldKonflikte(
    const Facher &f, std::size_t a, const Rechteck &ganz, const Rechteck &gewicht) const
{
    int fehler = 0;
    for (const std::size_t c : f.Nahe) {
        const std::size_t b = m_gelegt[c];
        if (m_entwurf.Spitzenfelder[b].Gesetzt
            && Ueberlappen(ganz, m_entwurf.Felder[b], m_anordnung.m_masse.Abstand))
            ++fehler;
        if (ZugTrifft(*m_zuege[c], gewicht))
            ++fehler;
    }
    for (const Punkt &k : m_entwurf.Knoten)
        fehler += TrifftKreis(ganz, k, m_knotenAbstand) ? 1 : 0;
    const std::size_t zahl = f.Blaetter.size();
    if (a + zahl < m_anzahl && ZugTrifft(m_eigene[a + zahl], gewicht))
        ++fehler;
    return fehler;
}

int Anordnung::Schleifenlage::KnotenAnSchleifen(const Facher &f, double weite) const
{
    int fehler = 0;
    for (std::size_t s = 0; s < f.Blaetter.size(); ++s) {
        const std::size_t a = Aeusserste(f, s);
        const Kurve &kurve = m_entwurf.Kurven[Bogen(a)];
        // The control points hold the curve and its pieces.
        const auto [x0, x1] = std::minmax({ kurve[0].X, kurve[1].X, kurve[2].X, kurve[3].X });
        const auto [y0, y1] = std::minmax({ kurve[0].Y, kurve[1].Y, kurve[2].Y, kurve[3].Y });
        for (std::size_t k = 0; k < m_entwurf.Knoten.size(); ++k) {
            const Punkt q = m_entwurf.Knoten[k];
            if (static_cast<int>(k) + 1 == m_gruppe.I
                || Laenge(q - m_p) > Scheitel(f, a, weite) + m_knotenAbstand || q.X < x0 - m_knotenAbstand - 1
                || q.X > x1 + m_knotenAbstand + 1 || q.Y < y0 - m_knotenAbstand - 1
                || q.Y > y1 + m_knotenAbstand + 1)
                continue;
            Punkt vorher = kurve[0];
            for (int t = 1; t <= 32; ++t) {
                const Punkt jetzt = PunktAuf(kurve, t / 32.0);
                if (StreckenAbstand(q, vorher, jetzt) < m_knotenAbstand) {
                    ++fehler;
                    break;
                }
                vorher = jetzt;
            }
        }
    }
    return fehler;
}

Anordnung::Schleifenlage::Facher Anordnung::Schleifenlage::Auffaechern(
    const Belegung &belegt, std::size_t hoechstens, double wachstum) const
{
    const Masse &masse = m_anordnung.m_masse;
    Facher f;
    f.Blaetter = Blaetter(belegt, m_p - m_anordnung.m_mitte, m_anzahl, hoechstens, f.Lagen);
    for (const Blatt &blatt : f.Blaetter)
        f.Einheiten.push_back(AlsZug({ Punkt {}, blatt.Links, blatt.Rechts, Punkt {} }, 64));
    // The apex of the innermost loops lies so far out that their labels clear the node mark.
    for (const Blatt &blatt : f.Blaetter) {
        f.Innen = std::max(f.Innen, m_knotenAbstand + m_groesstes.Reichweite(-1.0 * blatt.Achse, false) + 2);
        // The next loop out curves back towards the node beside the apex, where the label
        // reaches sideways: half its width along the apex more.
        const double seitlich
            = std::abs(blatt.Achse.Y) * m_groesstes.Breite() + std::abs(blatt.Achse.X) * masse.ZeilenHoehe;
        bool satt = false;
        f.Schritt = std::max(f.Schritt,
            m_anordnung.Schrittweite(
                blatt.Achse, m_groesstes.Breite(), f.Lagen, wachstum, satt, seitlich / 2));
        f.Gesaettigt = f.Gesaettigt && satt;
    }
    const double hinaus = f.Innen + Blattschritte * Blattschritt
        + static_cast<double>(f.Lagen - 1) * f.Schritt + m_groesstes.Breite() + masse.ZeilenHoehe
        + 2 * Seitenabstand;
    for (std::size_t c = 0; c < m_gelegt.size(); ++c) {
        const Rechteck &h = m_zuege[c]->Huelle;
        const double dx = std::max({ h.Links - m_p.X, 0.0, m_p.X - h.Rechts() });
        const double dy = std::max({ h.Oben - m_p.Y, 0.0, m_p.Y - h.Unten() });
        if (dx * dx + dy * dy <= hinaus * hinaus)
            f.Nahe.push_back(c);
    }
    return f;
}

void Anordnung::Schleifenlage::SucheWeite(Facher &f)
{
    // A single petal grows only a little, where a line runs through its label.
    const int schritte = f.Blaetter.size() > 1 ? Blattschritte : Blattschritte / 3;
    // A fan whose labels meet even at its farthest reach has too many petals.
    int zuviele = 0;
    if (f.Blaetter.size() > 1)
        Konflikte(f, f.Innen + schritte * Blattschritt, zuviele, std::numeric_limits<int>::max());
    for (int v = 0; v <= schritte && zuviele == 0 && (f.Innere > 0 || f.Fehler > 0); ++v) {
        const double weite = f.Innen + v * Blattschritt;
        int innere = 0;
        const int fehler
            = Konflikte(f, weite, innere, f.Innere == 0 ? f.Fehler : std::numeric_limits<int>::max());
        if (innere < f.Innere || (innere == f.Innere && fehler < f.Fehler)) {
            f.Innere = innere;
            f.Fehler = fehler;
            f.Weite = weite;
        }
    }
}

Anordnung::Schleifenlage::Facher Anordnung::Schleifenlage::BesterFacher(double wachstum)
{
    Facher bester;
    std::size_t sperrenVorher = 0;
    for (int fremde = 1; fremde >= 0 && bester.Fehler > 0; --fremde) {
        const std::vector<Sperre> sperren
            = m_anordnung.Schleifensperren(m_gruppe.I, m_reichweite, fremde == 1, m_entwurf);
        if (fremde == 0 && sperren.size() == sperrenVorher)
            break; // no other line came near: the same fans again
        sperrenVorher = sperren.size();
        const Belegung belegt = Belege(sperren);
        for (std::size_t hoechstens = m_anzahl;; hoechstens = (hoechstens + 1) / 2) {
            Facher f = Auffaechern(belegt, hoechstens, wachstum);
            SucheWeite(f);
            const std::size_t zahl = f.Blaetter.size();
            if (zahl == 1)
                f.Innere = 0; // nested loops keep their labels apart with their step
            const bool genug = f.Innere == 0 && f.Fehler == 0;
            if (f.Innere == 0 && f.Fehler < bester.Fehler)
                bester = std::move(f);
            if (genug || zahl == 1)
                break;
            hoechstens = zahl;
        }
    }
    return bester;
}

void Anordnung::Schleifenlage::Uebernimm(const Facher &bester)
{
    m_entwurf.Gesaettigt[m_g] = bester.Gesaettigt || bester.Lagen == 1;
    m_entwurf.Eng[m_g] = bester.Lagen > WeiteBuendel;
    Lege(bester, bester.Weite);
    for (std::size_t a = 0; a < m_anzahl; ++a) {
        const std::size_t b = Bogen(a);
        m_entwurf.Spitzenfelder[b] = Spitzenfeld(bester, a, bester.Weite);
        m_entwurf.Felder[b] = m_anordnung.m_feldmasse[b].Ganz(
            m_entwurf.Spitzenfelder[b].Mitte, m_entwurf.Spitzenfelder[b].Rechts);
    }
}

void Anordnung::LegeSchleifen(
    std::size_t g, double wachstum, Entwurf &entwurf, std::vector<Zug> &alleZuege) const
{
    Schleifenlage lage(*this, g, entwurf, alleZuege);
    lage.Uebernimm(lage.BesterFacher(wachstum));
}

} // namespace zeichnung::anordnung
