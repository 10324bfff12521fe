#include "zeichnung/Anordnung.h"
#include "datei/Zeichensatz.h"
#include "zeichnung/Blaetter.h"

#include "graph/Umwandlung.h"
#include "zeichnung/Frischplatz.h"
#include "zeichnung/Geometrie.h"
#include "zeichnung/Gewichtsrueckung.h"
#include "zeichnung/Knotenplatz.h"
#include "zeichnung/Linienraster.h"
#include "zeichnung/Raster.h"
#include "zeichnung/Ueberdeckung.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

namespace zeichnung {
namespace {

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

/// Whether the box around the points, widened by a little for rounding, meets `r`.
bool HuelleTrifft(const Kurve &k, const Rechteck &r)
{
    constexpr double Rundung = 1e-6;
    const auto [x0, x1] = std::minmax({ k[0].X, k[1].X, k[2].X, k[3].X });
    const auto [y0, y1] = std::minmax({ k[0].Y, k[1].Y, k[2].Y, k[3].Y });
    return x1 >= r.Links - Rundung && x0 <= r.Rechts() + Rundung && y1 >= r.Oben - Rundung
        && y0 <= r.Unten() + Rundung;
}

/// Whether the part of the curve between the parameters von and bis, `laenge` long, meets the box.
bool TeilTrifft(const Kurve &k, double von, double bis, double laenge, const Rechteck &r)
{
    // Pieces of at most 4 px follow a tight bend closely enough.
    const int Stuecke = std::clamp(static_cast<int>(laenge / 4), 12, 128);
    von = std::max(von, 0.0);
    bis = std::min(bis, 1.0);
    auto parameter = [&](int s) { return von + (bis - von) * s / Stuecke; };
    // Each piece lies within the control points of its part of the curve: runs of pieces whose
    // part keeps off the box are passed over whole, halving the runs that come near it.
    struct Lauf
    {
        int Von;
        int Bis;
    };
    std::array<Lauf, 16> offen;
    std::size_t zahl = 0;
    offen[zahl++] = { 0, Stuecke };
    while (zahl > 0) {
        const Lauf lauf = offen[--zahl];
        if (lauf.Bis - lauf.Von <= 4) {
            Punkt vorher = PunktAuf(k, parameter(lauf.Von));
            for (int s = lauf.Von + 1; s <= lauf.Bis; ++s) {
                const Punkt nachher = PunktAuf(k, parameter(s));
                if (StreckeTrifft(vorher, nachher, r))
                    return true;
                vorher = nachher;
            }
            continue;
        }
        // The part from a to b of a cubic curve: its ends and their tangents, a third of the
        // parameter span long.
        const double a = parameter(lauf.Von);
        const double b = parameter(lauf.Bis);
        const Punkt anfang = PunktAuf(k, a);
        const Punkt ende = PunktAuf(k, b);
        const Kurve teil { anfang, anfang + ((b - a) / 3) * Ableitung(k, a),
            ende - ((b - a) / 3) * Ableitung(k, b), ende };
        if (!HuelleTrifft(teil, r))
            continue;
        const int mitte = (lauf.Von + lauf.Bis) / 2;
        offen[zahl++] = { mitte, lauf.Bis };
        offen[zahl++] = { lauf.Von, mitte };
    }
    return false;
}

Rechteck Erweitert(const Rechteck &r, double rand)
{
    return { r.Links - rand, r.Oben - rand, r.Breite + 2 * rand, r.Hoehe + 2 * rand };
}

/// The box around all that is drawn, each part with the drawing's margin, and never smaller than
/// the canvas: what a drawing measures, whether still a draft or finished.
class Huelle
{
public:
    Huelle(double breite, double hoehe, double rand)
        : m_rechts(breite)
        , m_unten(hoehe)
        , m_rand(rand)
    { }
    void Nimm(double x0, double y0, double x1, double y1)
    {
        m_links = std::min(m_links, x0 - m_rand);
        m_oben = std::min(m_oben, y0 - m_rand);
        m_rechts = std::max(m_rechts, x1 + m_rand);
        m_unten = std::max(m_unten, y1 + m_rand);
    }
    void Nimm(const Rechteck &r) { Nimm(r.Links, r.Oben, r.Rechts(), r.Unten()); }
    void Nimm(Punkt mitte, double radius)
    {
        Nimm(mitte.X - radius, mitte.Y - radius, mitte.X + radius, mitte.Y + radius);
    }
    void Nimm(const Kurve &k)
    {
        const auto [x0, x1] = Spanne(k[0].X, k[1].X, k[2].X, k[3].X);
        const auto [y0, y1] = Spanne(k[0].Y, k[1].Y, k[2].Y, k[3].Y);
        Nimm(x0, y0, x1, y1);
    }
    [[nodiscard]] Rechteck Box() const { return { m_links, m_oben, m_rechts - m_links, m_unten - m_oben }; }

private:
    double m_links = 0;
    double m_oben = 0;
    double m_rechts;
    double m_unten;
    double m_rand;
};

/// A curve as short straight pieces, with the box around them: for the many boxes that the
/// places of loops and their labels are tried against.
struct Zug
{
    std::vector<Punkt> Punkte;
    Rechteck Huelle;
    /// The boxes around each run of `Abschnitt` pieces, so that a box is tried against the few
    /// pieces near it only.
    std::vector<Rechteck> Abschnitte;
};

constexpr std::size_t Abschnitt = 8;

/// The boxes of the runs of pieces of `zug`.
void Umgrenze(Zug &zug)
{
    zug.Abschnitte.clear();
    for (std::size_t von = 0; von + 1 < zug.Punkte.size(); von += Abschnitt) {
        const std::size_t bis = std::min(zug.Punkte.size() - 1, von + Abschnitt);
        double links = zug.Punkte[von].X, oben = zug.Punkte[von].Y, rechts = links, unten = oben;
        for (std::size_t s = von + 1; s <= bis; ++s) {
            links = std::min(links, zug.Punkte[s].X);
            oben = std::min(oben, zug.Punkte[s].Y);
            rechts = std::max(rechts, zug.Punkte[s].X);
            unten = std::max(unten, zug.Punkte[s].Y);
        }
        zug.Abschnitte.push_back({ links, oben, rechts - links, unten - oben });
    }
}

/// In `stuecke` pieces, or else in pieces of at most 4 px, as in TeilTrifft.
Zug AlsZug(const Kurve &k, int stuecke = 0)
{
    const double polygon = Laenge(k[1] - k[0]) + Laenge(k[2] - k[1]) + Laenge(k[3] - k[2]);
    if (stuecke == 0)
        stuecke = std::clamp(static_cast<int>(polygon / 4), 12, 128);
    Zug zug;
    double links = k[0].X, oben = k[0].Y, rechts = k[0].X, unten = k[0].Y;
    for (int s = 0; s <= stuecke; ++s) {
        const Punkt q = PunktAuf(k, static_cast<double>(s) / stuecke);
        zug.Punkte.push_back(q);
        links = std::min(links, q.X);
        oben = std::min(oben, q.Y);
        rechts = std::max(rechts, q.X);
        unten = std::max(unten, q.Y);
    }
    zug.Huelle = { links, oben, rechts - links, unten - oben };
    Umgrenze(zug);
    return zug;
}

bool ZugTrifft(const Zug &zug, const Rechteck &r)
{
    if (!Ueberlappen(zug.Huelle, r, 0))
        return false;
    // A little to spare on the boxes of the runs, which the pieces decide.
    const Rechteck weiter = Erweitert(r, 1e-6);
    for (std::size_t lauf = 0; lauf < zug.Abschnitte.size(); ++lauf) {
        if (!Ueberlappen(zug.Abschnitte[lauf], weiter, 0))
            continue;
        const std::size_t bis = std::min(zug.Punkte.size() - 1, (lauf + 1) * Abschnitt);
        for (std::size_t s = lauf * Abschnitt + 1; s <= bis; ++s) {
            const Punkt a = zug.Punkte[s - 1];
            const Punkt b = zug.Punkte[s];
            if (std::max(a.X, b.X) < r.Links || std::min(a.X, b.X) > r.Rechts() || std::max(a.Y, b.Y) < r.Oben
                || std::min(a.Y, b.Y) > r.Unten())
                continue;
            if (StreckeTrifft(a, b, r))
                return true;
        }
    }
    return false;
}

/// The arcs between one pair of nodes, or the loops at one node (i == j), by edge line.
struct Gruppe
{
    int I = 0;
    int J = 0;
    std::vector<int> Boegen;
};

/// The steps that a petal of loops keeps to either side of a line at its node.
constexpr int Blattrand = 6;
/// The steps by which the loops of a fan reach farther out, so that their labels clear each other
/// and the lines, and how many such steps at most.
constexpr double Blattschritt = 4;
constexpr int Blattschritte = 15;
/// Distance along the curve between two places tried for a label.
constexpr double Suchschritt = 5;
/// The gap between a label and its own line.
constexpr double Seitenabstand = 4;
/// The farthest a weight box stands off its own line, along either axis.
constexpr double Nahe = 10;
/// The least gap between a weight box and another line, which Linienraster keeps.
constexpr double Linienrand = 4;
/// The least gap between a weight box and a line parallel to its own, which never crosses it and
/// so leaves no doubt which line the weight is of; a little more than the straight pieces of a
/// curve, by which Linienraster follows it, cut inside it.
constexpr double Buendelrand = 2;
/// How far along the curve's parameter from its middle a label clear of the lines but beyond the
/// nodes' box looks for a place as clear within it.
constexpr double InnenSuche = 0.15;
/// Labels stay in this range of the curve's parameter, around its middle.
constexpr double SucheVon = 0.1;
constexpr double SucheBis = 0.9;
/// Attempts with longer steps between parallel arcs and a growing circle before labels that found
/// no free place are left overlapping.
constexpr int Versuche = 30;
/// The work after which no further attempt starts, counted in places tried for labels: the
/// attempts at the densest graphs with the widest weights, whose labels find no place at any size,
/// end in a bounded time. A place at a loop's tip, tried against its own loop eight times and
/// against the fan, counts as much as four places beside a line. Far beyond what ordinary graphs
/// need: their drawings stay the same.
constexpr long Probenhoechstzahl = 40000;
constexpr long Spitzengewicht = 4;
constexpr double KreisWachstum = 1.2;
/// Bundles of up to so many parallel arcs leave room between the arcs for the labels.
constexpr std::size_t WeiteBuendel = 8;
/// Attempts with longer steps for labels that stand on a line parallel to their own.
constexpr int VersucheFuerParallele = 4;
/// Second tries at the labels of one attempt, those that found no place clear of the lines first.
constexpr int Nachbesserungen = 3;
constexpr std::size_t HoechstensNachzubessern = 16;
/// Attempts with a smaller circle for a drawing beyond the greatest size.
constexpr int VersucheFuerGroesse = 6;
constexpr double SchrittWachstum = 1.6;
/// The share of the circle's area that the labels may fill before the circle starts larger.
constexpr double Fuellgrad = 0.25;

/// One attempt at the layout: a circle radius and a step for each group.
struct Entwurf
{
    std::vector<Punkt> Knoten;
    std::vector<Kurve> Kurven;
    std::vector<Form> Formen;
    std::vector<Punkt> Anker; ///< per arc the point of its curve its label stands beside
    std::vector<Punkt> Mitten; ///< per arc the middle of its weight box
    std::vector<bool> SchrittRechts; ///< per arc: the step box right of the weight box
    std::vector<Rechteck> Felder; ///< the whole label box of each arc
    /// Per loop: where its label stands just outside the loop's tip, unless it found no room there.
    struct Spitzenfeld
    {
        Punkt Mitte;
        bool Rechts = false;
        bool Gesetzt = false;
    };
    std::vector<Spitzenfeld> Spitzenfelder;
    /// Per arc of a bundle, from the middle of its curve to the middles of its neighbours' on
    /// either side; zero where it is the outermost on that side, and for loops.
    std::vector<std::array<Punkt, 2>> Nachbarn;
    std::vector<bool> Gesaettigt; ///< per group: its step already keeps its labels apart unstaggered
    std::vector<bool> Gelegt; ///< per group: its curves are laid
    /// Per group: a bundle too large to leave its weights room between its lines within the
    /// greatest size, or a large stack of loops; their labels must do with a neighbour's line.
    std::vector<bool> Eng;
    std::vector<int> OhnePlatz; ///< the arcs whose labels found no free place
    int Ueberlappt = 0; ///< their number (counting stops past the limit of the attempt)
    /// The labels that found a free place only on a line of another bundle.
    std::vector<int> AufLinie;
    /// The labels that found a free place only on a line parallel to their own.
    std::vector<int> AufParalleler;

    /// The arcs that pass a node they do not end at closer than its mark and the least gap.
    int DurchKnoten = 0;
    /// How far the drawing reaches beyond the greatest size; less than 0 by the room left.
    double Ueberstand = 0;
    /// The radius at which the drawing would just fit, the parts that do not grow with the circle
    /// (bundles, loops, labels) as they stand.
    double Passradius = std::numeric_limits<double>::infinity();

    bool ZuGross() const { return Ueberstand > 0; }

    /// Fewer arcs through nodes first, then fewer labels without a place, then a drawing that fits,
    /// then fewer labels on a line, then fewer of them on a line of another pair, then the smaller.
    bool BesserAls(const Entwurf &anderer) const
    {
        if (DurchKnoten != anderer.DurchKnoten)
            return DurchKnoten < anderer.DurchKnoten;
        if (Ueberlappt != anderer.Ueberlappt)
            return Ueberlappt < anderer.Ueberlappt;
        if (ZuGross() != anderer.ZuGross())
            return !ZuGross();
        const std::size_t aufLinien = AufLinie.size() + AufParalleler.size();
        const std::size_t andereAufLinien = anderer.AufLinie.size() + anderer.AufParalleler.size();
        if (aufLinien != andereAufLinien)
            return aufLinien < andereAufLinien;
        if (AufLinie.size() != anderer.AufLinie.size())
            return AufLinie.size() < anderer.AufLinie.size();
        return ZuGross() && Ueberstand < anderer.Ueberstand - 0.5;
    }
};

class Anordnung
{
public:
    Anordnung(
        const TGraph &graph, double breite, double hoehe, const FestePositionen &fest, const Masse &masse)
        : m_graph(graph)
        , m_breite(breite)
        , m_hoehe(hoehe)
        , m_fest(fest)
        , m_masse(masse)
    { }

    Bild Baue();

private:
    void SammleBoegen(Bild &bild);
    double Anfangsradius() const;
    /// One attempt; its labels give up past `grenze` overlaps unless it has fewer arcs through nodes
    /// than `durchBisher`.
    Entwurf Entwirf(const Bild &bild, double radius, const std::vector<double> &wachstum, int grenze,
        int durchBisher) const;
    int DurchKnoten(const Bild &bild, const Entwurf &entwurf) const;
    /// The least radius: the two closest nodes keep room for a label between their marks.
    double Kleinstradius() const;
    /// How far the drawing of `entwurf` at `radius` reaches beyond the greatest size, and the
    /// radius at which it would fit.
    void Miss(double radius, Entwurf &entwurf) const;
    /// The greatest size of the drawing along its shorter side: a third more than the size asked
    /// for, beyond which it no longer fits the page or the window.
    double Groesstmass() const { return std::min(m_breite, m_hoehe) * 4 / 3; }
    /// The distance between the middles of two labels side by side along `richtung` (a unit
    /// vector) at which they no longer meet, with a little to spare for rounding.
    double Trennabstand(Punkt richtung, double breite) const;
    double Schrittweite(Punkt richtung, double breite, std::size_t boegen, double wachstum, bool &gesaettigt,
        double zusatz = 0) const;
    /// The step between the middles of neighbouring parallel arcs along `normale` at which a weight
    /// box `gewichtBreite` wide fits centred between them, clear of both lines.
    double Buendelschritt(Punkt normale, double gewichtBreite, double wachstum, bool &gesaettigt) const;
    void LegeGruppe(std::size_t g, double wachstum, Entwurf &entwurf) const;
    /// +1 or -1: the side of the line between the nodes of group g, whose middle is `mitte`, to which
    /// a curve bent by `versatz` keeps farther from the other nodes and lines.
    double Freiere(std::size_t g, Punkt mitte, Punkt versatz, const Entwurf &entwurf) const;
    /// The loops at one node as a fan of petals in the sectors that its lines and the nodes and
    /// lines near it leave free, their labels just outside the tips; after every group of lines
    /// between two nodes and the loop groups before g.
    /// `zuege`: per arc its curve in pieces once it is laid, made when first asked for.
    void LegeSchleifen(std::size_t g, double wachstum, Entwurf &entwurf, std::vector<Zug> &zuege) const;
    /// The sectors around node `knoten` that its loops keep out of: its lines, with a margin, the
    /// nodes within `reichweite` and, if `fremdeLinien`, the other lines there.
    std::vector<Sperre> Schleifensperren(
        int knoten, double reichweite, bool fremdeLinien, const Entwurf &entwurf) const;
    /// Places the labels of the arcs `zuerst` before the others but those at the tips of loops.
    /// `linien`: the lines of `entwurf`, made when the first label asks for them.
    void Beschrifte(const Bild &bild, int grenze, Entwurf &entwurf, std::optional<Linienraster> &linien,
        const std::vector<int> &zuerst = {}) const;
    Dreieck Pfeil(const Kurve &kurve, bool amEnde) const;
    Rechteck Umriss(const Bild &bild) const;

    const TGraph &m_graph;
    double m_breite;
    double m_hoehe;
    const FestePositionen &m_fest;
    Masse m_masse;
    Punkt m_mitte;
    std::vector<Feldmass> m_feldmasse; ///< per arc
    std::vector<Gruppe> m_gruppen;
    std::vector<std::size_t> m_gruppeVon; ///< per arc
    std::vector<Punkt> m_einheit; ///< per node: its unit place, scaled by the radius of an attempt
    /// A label that could only sit on a line outside its bundle asks for a larger circle: in drawings
    /// with no more node pairs than a planar graph can have, however many parallel lines and loops.
    /// With more pairs the lines keep their share of the room at any size.
    bool m_wachsenFuerLinien = true;
    /// The places tried for labels so far, at loops' tips and beside lines: a measure of the work
    /// done, which bounds the attempts.
    mutable long m_proben = 0;
};

void Anordnung::SammleBoegen(Bild &bild)
{
    const int n = m_graph.KnotenAnzahl;
    std::map<std::pair<int, int>, std::size_t> gruppeVon;
    const std::vector<int> deckende = UeberdeckendeZeilen(m_graph);
    for (int k = 1; k <= m_graph.KantenAnzahl; ++k) {
        const TKante &kante = m_graph.Kanten[k];
        bool gezeichnet = false;
        for (int i = 1; i <= n; ++i) {
            for (int j = i; j <= n; ++j) {
                const char a = m_graph.Knoten[i];
                const char b = m_graph.Knoten[j];
                if (!kante.Verbindet(a, b))
                    continue;
                gezeichnet = true;
                BogenBild bogen;
                bogen.Kante = k;
                bogen.I = i;
                bogen.J = j;
                bogen.Gewicht = kante.Gewicht;
                bogen.GewichtText = std::to_string(kante.Gewicht);
                bogen.Linienform = i == j ? Form::Schleife : Form::Gerade;
                bogen.UeberdecktDurch = deckende[static_cast<std::size_t>(k - 1)];
                if (bogen.UeberdecktDurch > 0)
                    bogen.UeberdecktText = UeberdecktText(m_graph.Kanten[bogen.UeberdecktDurch]);
                const auto [eintrag, neu] = gruppeVon.try_emplace({ i, j }, m_gruppen.size());
                if (neu)
                    m_gruppen.push_back(Gruppe { i, j, {} });
                m_gruppen[eintrag->second].Boegen.push_back(static_cast<int>(bild.Boegen.size()));
                m_gruppeVon.push_back(eintrag->second);
                bild.Boegen.push_back(std::move(bogen));

                Feldmass feld;
                feld.GewichtBreite
                    = static_cast<double>(bild.Boegen.back().GewichtText.size()) * m_masse.ZeichenBreite
                    + 2 * m_masse.TextRand;
                feld.SchrittBreite = m_masse.SchrittZeichen * m_masse.ZeichenBreite + 2 * m_masse.TextRand;
                feld.Hoehe = m_masse.ZeilenHoehe;
                m_feldmasse.push_back(feld);
            }
        }
        if (!gezeichnet) {
            bild.NichtGezeichnet.push_back(Latin1NachUtf8(kante.Zeile()));
        }
    }
}

double Anordnung::Anfangsradius() const
{
    const double r = m_masse.KnotenRadius;
    bool schleifen = false;
    for (const Gruppe &g : m_gruppen)
        schleifen = schleifen || g.I == g.J;
    double radius = std::min(m_breite, m_hoehe) / 2 - m_masse.Rand - r;
    if (schleifen)
        radius -= 2 * r + m_masse.ZeilenHoehe;
    // Hundreds of arcs (repeated names) need a circle whose area holds their labels several times
    // over; starting there saves the attempts that would grow it step by step.
    double flaeche = 0;
    for (const Gruppe &g : m_gruppen) {
        if (g.I == g.J)
            continue; // loops keep their size whatever the circle
        for (int b : g.Boegen) {
            const Feldmass &f = m_feldmasse[static_cast<std::size_t>(b)];
            flaeche += (f.Breite() + m_masse.Abstand) * (f.Hoehe + m_masse.Abstand);
        }
    }
    radius = std::max(radius, std::sqrt(flaeche / (std::numbers::pi * Fuellgrad)));
    return std::max(radius, Kleinstradius());
}

double Anordnung::Kleinstradius() const
{
    const int n = m_graph.KnotenAnzahl;
    const double r = m_masse.KnotenRadius;
    double naechste = 2;
    for (std::size_t a = 0; a < m_einheit.size(); ++a)
        for (std::size_t b = a + 1; b < m_einheit.size(); ++b)
            naechste = std::min(naechste, Laenge(m_einheit[a] - m_einheit[b]));
    double kleinster = 3 * r;
    if (n >= 2)
        kleinster = std::max(
            kleinster, (2 * r + 4 * m_masse.Abstand + m_masse.ZeilenHoehe) / std::max(naechste, 0.05));
    return kleinster;
}

void Anordnung::Miss(double radius, Entwurf &entwurf) const
{
    const double grenze = Groesstmass();
    // The radius that fits keeps a pixel to spare: the drawing does not grow quite in proportion.
    constexpr double Reserve = 1;
    Huelle huelle(m_breite, m_hoehe, m_masse.Rand);
    for (const Punkt &k : entwurf.Knoten)
        huelle.Nimm(k, m_masse.KnotenRadius);
    for (std::size_t b = 0; b < entwurf.Kurven.size(); ++b) {
        huelle.Nimm(entwurf.Kurven[b]);
        huelle.Nimm(entwurf.Felder[b]);
    }
    const double breite = huelle.Box().Breite;
    const double hoehe = huelle.Box().Hoehe;
    entwurf.Ueberstand = std::max(breite - std::max(grenze, m_breite), hoehe - std::max(grenze, m_hoehe));
    // The unit places span so much of the circle's radius along each axis; the rest of the drawing's
    // size stays as it is at another radius.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool erster = true;
    for (int i = 1; i <= m_graph.KnotenAnzahl; ++i) {
        if (m_fest.contains(SchluesselVon(m_graph, i)))
            continue;
        const Punkt e = m_einheit[static_cast<std::size_t>(i - 1)];
        x0 = erster ? e.X : std::min(x0, e.X);
        x1 = erster ? e.X : std::max(x1, e.X);
        y0 = erster ? e.Y : std::min(y0, e.Y);
        y1 = erster ? e.Y : std::max(y1, e.Y);
        erster = false;
    }
    entwurf.Passradius = std::numeric_limits<double>::infinity();
    if (x1 - x0 > 1e-6)
        entwurf.Passradius = std::min(
            entwurf.Passradius, radius - (breite + Reserve - std::max(grenze, m_breite)) / (x1 - x0));
    if (y1 - y0 > 1e-6)
        entwurf.Passradius = std::min(
            entwurf.Passradius, radius - (hoehe + Reserve - std::max(grenze, m_hoehe)) / (y1 - y0));
}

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
    gesaettigt = m_masse.BogenAbstandMax * wachstum >= quer;
    return std::max(m_masse.BogenAbstandMin, std::min(quer, m_masse.BogenAbstandMax * wachstum));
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

void Anordnung::LegeSchleifen(
    std::size_t g, double wachstum, Entwurf &entwurf, std::vector<Zug> &alleZuege) const
{
    const Gruppe &gruppe = m_gruppen[g];
    const Punkt p = entwurf.Knoten[static_cast<std::size_t>(gruppe.I - 1)];
    const std::size_t anzahl = gruppe.Boegen.size();
    const double knotenAbstand = m_masse.KnotenRadius + m_masse.Abstand;
    auto bogen = [&](std::size_t a) { return static_cast<std::size_t>(gruppe.Boegen[a]); };

    Feldmass groesstes;
    for (int b : gruppe.Boegen) {
        const Feldmass &f = m_feldmasse[static_cast<std::size_t>(b)];
        if (f.Breite() > groesstes.Breite())
            groesstes = f;
    }
    // Nodes and lines farther off than a loop with its label reaches leave its petals their room.
    const double reichweite = 1.5 * (knotenAbstand + groesstes.Breite() + 2);

    // The lines laid so far, in pieces.
    std::vector<std::size_t> gelegt;
    std::vector<const Zug *> zuege;
    for (std::size_t h = 0; h < m_gruppen.size(); ++h)
        if (entwurf.Gelegt[h])
            for (int b : m_gruppen[h].Boegen) {
                const auto linie = static_cast<std::size_t>(b);
                if (alleZuege[linie].Punkte.empty())
                    alleZuege[linie] = AlsZug(entwurf.Kurven[linie]);
                gelegt.push_back(linie);
                zuege.push_back(&alleZuege[linie]);
            }
    // The loops of this node as laid last.
    std::vector<Zug> eigene(anzahl);

    // One way to lay the loops: its petals, how many loops nest in each, how far the innermost
    // reach and the step between nested ones.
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
        /// The lines laid so far that its loops and labels can reach, by their place in `gelegt`.
        std::vector<std::size_t> Nahe;
    };
    auto scheitel = [&](const Facher &f, std::size_t a, double weite) {
        return weite + static_cast<double>(a / f.Blaetter.size()) * f.Schritt;
    };
    auto lege = [&](const Facher &f, double weite) {
        for (std::size_t a = 0; a < anzahl; ++a) {
            const Blatt &blatt = f.Blaetter[a % f.Blaetter.size()];
            // The point at t = 1/2 of this curve lies 3/4 * arm * cos(half the opening) out along
            // the axis; it is the farthest from the node.
            const double arm = scheitel(f, a, weite) / (0.75 * Skalar(blatt.Achse, blatt.Links));
            entwurf.Kurven[bogen(a)] = { p, p + arm * blatt.Links, p + arm * blatt.Rechts, p };
            entwurf.Formen[bogen(a)] = Form::Schleife;
            const Zug &einheit = f.Einheiten[a % f.Blaetter.size()];
            Zug &zug = eigene[a];
            zug.Punkte.resize(einheit.Punkte.size());
            for (std::size_t k = 0; k < einheit.Punkte.size(); ++k)
                zug.Punkte[k] = p + arm * einheit.Punkte[k];
            zug.Huelle = { p.X + arm * einheit.Huelle.Links, p.Y + arm * einheit.Huelle.Oben,
                arm * einheit.Huelle.Breite, arm * einheit.Huelle.Hoehe };
            Umgrenze(zug);
        }
    };
    // Loop a goes in petal a % petals, the later ones of a petal beyond the earlier ones, which
    // lie inside it.
    auto aeusserste = [&](const Facher &f, std::size_t s) {
        return s + f.Blaetter.size() * ((anzahl - 1 - s) / f.Blaetter.size());
    };
    // The label of a loop outside its tip, as close to it as the gap to the line allows.
    auto spitzenfeld = [&](const Facher &f, std::size_t a, double weite) {
        m_proben += Spitzengewicht;
        const Feldmass &mass = m_feldmasse[bogen(a)];
        const Punkt achse = f.Blaetter[a % f.Blaetter.size()].Achse;
        const Punkt spitze = p + scheitel(f, a, weite) * achse;
        Entwurf::Spitzenfeld feld;
        feld.Rechts = mass.Reichweite(-1.0 * achse, true) < mass.Reichweite(-1.0 * achse, false) - 1e-9;
        // Out there every corner is beyond the tip; a wide label at a slant comes back until its
        // nearest corner keeps the gap.
        double weit = mass.Reichweite(-1.0 * achse, feld.Rechts) + Seitenabstand;
        double nah = 0;
        const Zug &kurve = eigene[a];
        for (int s = 0; s < 8; ++s) {
            const double mitte = (weit + nah) / 2;
            if (ZugTrifft(kurve, Erweitert(mass.Gewicht(spitze + mitte * achse), Seitenabstand - 0.5))
                || ZugTrifft(
                    kurve, Erweitert(mass.Ganz(spitze + mitte * achse, feld.Rechts), Seitenabstand / 2)))
                nah = mitte;
            else
                weit = mitte;
        }
        feld.Mitte = spitze + weit * achse;
        feld.Gesetzt = true;
        return feld;
    };
    // How often the labels at the loops' tips meet a node, a line or another node's loop label,
    // or a loop nested around theirs, and the fan's loops a foreign node, with the innermost
    // loops reaching `weite` out; a nested loop counts once more. `innere`: whether they meet
    // each other or a loop of another petal, which ends the count but in a single petal. The
    // count also ends once it reaches `schranke`.
    auto konflikte = [&](const Facher &f, double weite, int &innere, int schranke) {
        lege(f, weite);
        const std::size_t zahl = f.Blaetter.size();
        int fehler = static_cast<int>(anzahl - zahl);
        innere = 0;
        // First whether the fan's own labels keep apart, which most tries fail, then the rest.
        std::vector<Rechteck> felder;
        std::vector<Rechteck> gewichte;
        for (std::size_t a = 0; a < anzahl; ++a) {
            const std::size_t s = a % zahl;
            const Feldmass &mass = m_feldmasse[bogen(a)];
            const Entwurf::Spitzenfeld feld = spitzenfeld(f, a, weite);
            const Rechteck ganz = mass.Ganz(feld.Mitte, feld.Rechts);
            const Rechteck gewicht = Erweitert(mass.Gewicht(feld.Mitte), 1);
            for (const Rechteck &anderes : felder)
                innere += Ueberlappen(ganz, anderes, m_masse.Abstand) ? 1 : 0;
            for (std::size_t andere = 0; andere < zahl; ++andere)
                if (andere != s && ZugTrifft(eigene[aeusserste(f, andere)], gewicht))
                    ++innere;
            // Loops nested in a single petal are the last resort: all of them count.
            if (innere > 0 && zahl > 1)
                return fehler;
            felder.push_back(ganz);
            gewichte.push_back(gewicht);
        }
        for (std::size_t a = 0; a < anzahl; ++a) {
            const Rechteck &ganz = felder[a];
            const Rechteck &gewicht = gewichte[a];
            if (fehler >= schranke)
                return fehler; // no better than one already found
            for (const std::size_t c : f.Nahe) {
                const std::size_t b = gelegt[c];
                if (entwurf.Spitzenfelder[b].Gesetzt && Ueberlappen(ganz, entwurf.Felder[b], m_masse.Abstand))
                    ++fehler;
                if (ZugTrifft(*zuege[c], gewicht))
                    ++fehler;
            }
            for (const Punkt &k : entwurf.Knoten)
                fehler += TrifftKreis(ganz, k, knotenAbstand) ? 1 : 0;
            if (a + zahl < anzahl && ZugTrifft(eigene[a + zahl], gewicht))
                ++fehler;
        }
        for (std::size_t s = 0; s < zahl; ++s) {
            const std::size_t a = aeusserste(f, s);
            const Kurve &kurve = entwurf.Kurven[bogen(a)];
            // The control points hold the curve and its pieces.
            const auto [x0, x1] = std::minmax({ kurve[0].X, kurve[1].X, kurve[2].X, kurve[3].X });
            const auto [y0, y1] = std::minmax({ kurve[0].Y, kurve[1].Y, kurve[2].Y, kurve[3].Y });
            for (std::size_t k = 0; k < entwurf.Knoten.size(); ++k) {
                const Punkt q = entwurf.Knoten[k];
                if (static_cast<int>(k) + 1 == gruppe.I
                    || Laenge(q - p) > scheitel(f, a, weite) + knotenAbstand || q.X < x0 - knotenAbstand - 1
                    || q.X > x1 + knotenAbstand + 1 || q.Y < y0 - knotenAbstand - 1
                    || q.Y > y1 + knotenAbstand + 1)
                    continue;
                Punkt vorher = kurve[0];
                for (int t = 1; t <= 32; ++t) {
                    const Punkt jetzt = PunktAuf(kurve, t / 32.0);
                    if (StreckenAbstand(q, vorher, jetzt) < knotenAbstand) {
                        ++fehler;
                        break;
                    }
                    vorher = jetzt;
                }
            }
        }
        return fehler;
    };

    // As many petals as the sectors hold, reaching out a little farther where their labels need
    // it; when their labels still meet each other, half as many petals with more loops nested in
    // each, down to a single petal. Of the fans whose labels keep apart the one whose labels meet
    // the least else.
    // The fans keep out of the way of other nodes' lines, unless that leaves them too little room.
    Facher bester;
    std::size_t sperrenVorher = 0;
    for (int fremde = 1; fremde >= 0 && bester.Fehler > 0; --fremde) {
        const std::vector<Sperre> sperren = Schleifensperren(gruppe.I, reichweite, fremde == 1, entwurf);
        if (fremde == 0 && sperren.size() == sperrenVorher)
            break; // no other line came near: the same fans again
        sperrenVorher = sperren.size();
        const Belegung belegt = Belege(sperren);
        for (std::size_t hoechstens = anzahl;; hoechstens = (hoechstens + 1) / 2) {
            Facher f;
            f.Blaetter = Blaetter(belegt, p - m_mitte, anzahl, hoechstens, f.Lagen);
            for (const Blatt &blatt : f.Blaetter)
                f.Einheiten.push_back(AlsZug({ Punkt {}, blatt.Links, blatt.Rechts, Punkt {} }, 64));
            // The apex of the innermost loops lies so far out that their labels clear the node mark.
            for (const Blatt &blatt : f.Blaetter) {
                f.Innen
                    = std::max(f.Innen, knotenAbstand + groesstes.Reichweite(-1.0 * blatt.Achse, false) + 2);
                // The next loop out curves back towards the node beside the apex, where the label
                // reaches sideways: half its width along the apex more.
                const double seitlich = std::abs(blatt.Achse.Y) * groesstes.Breite()
                    + std::abs(blatt.Achse.X) * m_masse.ZeilenHoehe;
                bool satt = false;
                f.Schritt = std::max(f.Schritt,
                    Schrittweite(blatt.Achse, groesstes.Breite(), f.Lagen, wachstum, satt, seitlich / 2));
                f.Gesaettigt = f.Gesaettigt && satt;
            }
            const double hinaus = f.Innen + Blattschritte * Blattschritt
                + static_cast<double>(f.Lagen - 1) * f.Schritt + groesstes.Breite() + m_masse.ZeilenHoehe
                + 2 * Seitenabstand;
            for (std::size_t c = 0; c < gelegt.size(); ++c) {
                const Rechteck &h = zuege[c]->Huelle;
                const double dx = std::max({ h.Links - p.X, 0.0, p.X - h.Rechts() });
                const double dy = std::max({ h.Oben - p.Y, 0.0, p.Y - h.Unten() });
                if (dx * dx + dy * dy <= hinaus * hinaus)
                    f.Nahe.push_back(c);
            }
            // A single petal grows only a little, where a line runs through its label.
            const int schritte = f.Blaetter.size() > 1 ? Blattschritte : Blattschritte / 3;
            // A fan whose labels meet even at its farthest reach has too many petals.
            int zuviele = 0;
            if (f.Blaetter.size() > 1)
                konflikte(f, f.Innen + schritte * Blattschritt, zuviele, std::numeric_limits<int>::max());
            for (int v = 0; v <= schritte && zuviele == 0 && (f.Innere > 0 || f.Fehler > 0); ++v) {
                const double weite = f.Innen + v * Blattschritt;
                int innere = 0;
                const int fehler
                    = konflikte(f, weite, innere, f.Innere == 0 ? f.Fehler : std::numeric_limits<int>::max());
                if (innere < f.Innere || (innere == f.Innere && fehler < f.Fehler)) {
                    f.Innere = innere;
                    f.Fehler = fehler;
                    f.Weite = weite;
                }
            }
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
    entwurf.Gesaettigt[g] = bester.Gesaettigt || bester.Lagen == 1;
    entwurf.Eng[g] = bester.Lagen > WeiteBuendel;
    lege(bester, bester.Weite);
    for (std::size_t a = 0; a < anzahl; ++a) {
        const std::size_t b = bogen(a);
        entwurf.Spitzenfelder[b] = spitzenfeld(bester, a, bester.Weite);
        entwurf.Felder[b]
            = m_feldmasse[b].Ganz(entwurf.Spitzenfelder[b].Mitte, entwurf.Spitzenfelder[b].Rechts);
    }
}

/// Places the labels in arc order, each beside its arc at the free place nearest the arc's middle.
/// Gives up once more than `grenze` labels found no free place.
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

Entwurf Anordnung::Entwirf(
    const Bild &bild, double radius, const std::vector<double> &wachstum, int grenze, int durchBisher) const
{
    const int n = m_graph.KnotenAnzahl;
    Entwurf entwurf;
    for (int i = 1; i <= n; ++i) {
        const auto platz = m_fest.find(SchluesselVon(m_graph, i));
        if (platz != m_fest.end()) {
            entwurf.Knoten.push_back(platz->second);
        } else {
            entwurf.Knoten.push_back(m_mitte + radius * m_einheit[static_cast<std::size_t>(i - 1)]);
        }
    }
    const std::size_t m = bild.Boegen.size();
    entwurf.Kurven.resize(m);
    entwurf.Formen.resize(m);
    entwurf.Anker.resize(m);
    entwurf.Mitten.resize(m);
    entwurf.SchrittRechts.resize(m);
    entwurf.Felder.resize(m);
    entwurf.Spitzenfelder.resize(m);
    entwurf.Nachbarn.resize(m);
    entwurf.Gesaettigt.resize(m_gruppen.size());
    entwurf.Gelegt.resize(m_gruppen.size());
    entwurf.Eng.resize(m_gruppen.size());
    // Loops go in the room the other lines leave at their node.
    for (std::size_t g = 0; g < m_gruppen.size(); ++g)
        if (m_gruppen[g].I != m_gruppen[g].J) {
            LegeGruppe(g, wachstum[g], entwurf);
            entwurf.Gelegt[g] = true;
        }
    std::vector<Zug> zuege(m);
    for (std::size_t g = 0; g < m_gruppen.size(); ++g)
        if (m_gruppen[g].I == m_gruppen[g].J) {
            LegeSchleifen(g, wachstum[g], entwurf, zuege);
            entwurf.Gelegt[g] = true;
        }
    entwurf.DurchKnoten = DurchKnoten(bild, entwurf);
    // An attempt with fewer arcs through nodes is better whatever its labels: all of them are placed.
    const int ueberlappend = entwurf.DurchKnoten < durchBisher ? std::numeric_limits<int>::max() : grenze;
    const Entwurf unbeschriftet = entwurf;
    // Every try at the labels has the same lines.
    std::optional<Linienraster> linien;
    Beschrifte(bild, ueberlappend, entwurf, linien);
    // The labels placed in arc order may have taken the places that later ones needed: those that
    // found none clear of the lines try again first, a few times.
    const auto aufLinien = [](const Entwurf &e) { return e.AufLinie.size() + e.AufParalleler.size(); };
    std::vector<int> zuerst;
    const Entwurf *letzter = &entwurf;
    Entwurf neuer;
    // Only in drawings with few pairs, where no line need run through a weight, and only for a few
    // labels: many would hardly all find a place.
    const bool nachbessern = m_wachsenFuerLinien
        && static_cast<std::size_t>(entwurf.Ueberlappt) + aufLinien(entwurf) <= HoechstensNachzubessern;
    for (int runde = 0; runde < (nachbessern ? Nachbesserungen : 0)
         && (letzter->Ueberlappt > 0 || !letzter->AufLinie.empty() || !letzter->AufParalleler.empty());
         ++runde) {
        for (const std::vector<int> *liste :
            { &letzter->OhnePlatz, &letzter->AufLinie, &letzter->AufParalleler })
            for (int b : *liste)
                if (std::find(zuerst.begin(), zuerst.end(), b) == zuerst.end())
                    zuerst.push_back(b);
        neuer = unbeschriftet;
        Beschrifte(bild, ueberlappend, neuer, linien, zuerst);
        letzter = &neuer;
        if (neuer.Ueberlappt < entwurf.Ueberlappt
            || (neuer.Ueberlappt == entwurf.Ueberlappt && aufLinien(neuer) < aufLinien(entwurf))) {
            entwurf = neuer;
            letzter = &entwurf;
        }
    }
    Miss(radius, entwurf);
    return entwurf;
}

int Anordnung::DurchKnoten(const Bild &bild, const Entwurf &entwurf) const
{
    const double grenze = m_masse.KnotenRadius + m_masse.Abstand;
    int anzahl = 0;
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        const BogenBild &bogen = bild.Boegen[b];
        const Kurve &kurve = entwurf.Kurven[b];
        // A straight line is one piece; a curve is followed in fine pieces, which cut inside it and
        // so pass a node outside it a little farther off than the curve does.
        const int stuecke = entwurf.Formen[b] == Form::Gerade ? 1 : 64;
        // Only the nodes near the box around the control points, which holds every piece.
        std::vector<std::size_t> nahe;
        const auto [x0, x1] = std::minmax({ kurve[0].X, kurve[1].X, kurve[2].X, kurve[3].X });
        const auto [y0, y1] = std::minmax({ kurve[0].Y, kurve[1].Y, kurve[2].Y, kurve[3].Y });
        for (std::size_t k = 0; k < entwurf.Knoten.size(); ++k) {
            const Punkt q = entwurf.Knoten[k];
            if (static_cast<int>(k) + 1 != bogen.I && static_cast<int>(k) + 1 != bogen.J
                && q.X > x0 - grenze - 1 && q.X < x1 + grenze + 1 && q.Y > y0 - grenze - 1
                && q.Y < y1 + grenze + 1)
                nahe.push_back(k);
        }
        Punkt vorher = kurve[0];
        bool durch = false;
        for (int s = 1; s <= stuecke && !durch && !nahe.empty(); ++s) {
            const Punkt jetzt = PunktAuf(kurve, static_cast<double>(s) / stuecke);
            for (std::size_t i = 0; i < nahe.size() && !durch; ++i)
                durch = StreckenAbstand(entwurf.Knoten[nahe[i]], vorher, jetzt) < grenze;
            vorher = jetzt;
        }
        anzahl += durch ? 1 : 0;
    }
    return anzahl;
}

Dreieck Anordnung::Pfeil(const Kurve &kurve, bool amEnde) const
{
    // Where the curve crosses the rim of the node mark it runs into: the half of the curve next to
    // that node is searched by bisection.
    const Punkt knoten = amEnde ? kurve[3] : kurve[0];
    const double rand = m_masse.KnotenRadius + 1;
    double aussen = 0.5;
    double innen = amEnde ? 1.0 : 0.0;
    if (Laenge(PunktAuf(kurve, aussen) - knoten) > rand) {
        for (int s = 0; s < 30; ++s) {
            const double t = (aussen + innen) / 2;
            if (Laenge(PunktAuf(kurve, t) - knoten) > rand)
                aussen = t;
            else
                innen = t;
        }
    }
    const Punkt spitze = PunktAuf(kurve, aussen);
    Punkt richtung = Einheit(Ableitung(kurve, aussen), Einheit(kurve[3] - kurve[0], { 1, 0 }));
    if (!amEnde)
        richtung = -1.0 * richtung;
    const Punkt basis = spitze - m_masse.PfeilLaenge * richtung;
    const Punkt quer = m_masse.PfeilBreite * Senkrecht(richtung);
    return { spitze, basis + quer, basis - quer };
}

Rechteck Anordnung::Umriss(const Bild &bild) const
{
    Huelle huelle(m_breite, m_hoehe, m_masse.Rand);
    for (const KnotenBild &k : bild.Knoten)
        huelle.Nimm(k.Mitte, k.Radius);
    for (const BogenBild &b : bild.Boegen) {
        huelle.Nimm(b.Bezierkurve);
        huelle.Nimm(b.GewichtFeld);
        huelle.Nimm(b.SchrittFeld);
    }
    return huelle.Box();
}

Bild Anordnung::Baue()
{
    const int n = m_graph.KnotenAnzahl;
    assert(n >= 0 && n <= MaxKnoten);
    assert(m_graph.KantenAnzahl >= 0 && m_graph.KantenAnzahl <= MaxKanten);
    assert(m_breite > 0 && m_hoehe > 0);

    Bild bild;
    bild.Breite = m_breite;
    bild.Hoehe = m_hoehe;
    bild.Abmessungen = m_masse;
    m_mitte = { m_breite / 2, m_hoehe / 2 };
    bild.Mittelpunkt = m_mitte;

    bild.GraphSchluessel = std::to_string(n) + ':';
    for (int i = 1; i <= n; ++i)
        bild.GraphSchluessel += m_graph.Knoten[i];
    for (int k = 1; k <= m_graph.KantenAnzahl; ++k) {
        const TKante &kante = m_graph.Kanten[k];
        bild.GraphSchluessel += std::string { kante.Von, kante.Nach } + std::to_string(kante.Gewicht) + ';';
    }

    SammleBoegen(bild);
    std::vector<Knotenpaar> paare;
    std::vector<int> linien;
    for (const Gruppe &g : m_gruppen)
        if (g.I != g.J) {
            paare.emplace_back(g.I, g.J);
            linien.push_back(static_cast<int>(g.Boegen.size()));
        }
    bool alleFest = true;
    for (int i = 1; i <= n; ++i)
        alleFest = alleFest && m_fest.contains(SchluesselVon(m_graph, i));
    m_einheit = alleFest ? Kreisplaetze(n) : FrischePlaetze(n, paare, linien);
    m_wachsenFuerLinien = static_cast<int>(paare.size()) <= std::max(3, 3 * n - 6);
    if (!bild.NichtGezeichnet.empty()) {
        bild.NichtGezeichnetZeile = "Nicht gezeichnet: " + Verbinde(bild.NichtGezeichnet, "; ");
    }

    // Labels that find no free place get more room in the next attempt: a longer step between the
    // arcs of their group, or, once that step keeps them apart, a larger circle. The first layout
    // in which every label finds a free place is taken, else the one with the fewest overlaps.
    std::vector<double> wachstum(m_gruppen.size(), 1.0);
    double radius = Anfangsradius();
    const double kleinstens = std::min(radius, Kleinstradius());
    Entwurf letzter = Entwirf(bild, radius, wachstum, std::numeric_limits<int>::max(), 0);
    double besterRadius = radius;
    Entwurf bester = letzter;
    double vorigerRadius = 0;
    double vorigerUeberstand = 0;
    // An arc whose label could only sit on a line asks for a larger circle too, once its bundle's
    // step keeps the labels apart. Only a few times, though, and only for drawings with no more
    // pairs than a planar graph: past that the lines keep their share of the room at any size.
    const int VersucheFuerLinien = m_wachsenFuerLinien ? 8 : 0;
    // A label on a line parallel to its own asks its group for a longer step first: a bundle up to
    // the step that leaves its weights room between the lines, a stack of loops unless it is large,
    // whose labels must do with a neighbour's line.
    const auto parallelWachsbar = [&](const Entwurf &e, int b) {
        const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
        return !e.Gesaettigt[g] && !e.Eng[g];
    };
    const auto wachsbar = [&](const Entwurf &e) {
        return std::any_of(
            e.AufParalleler.begin(), e.AufParalleler.end(), [&](int b) { return parallelWachsbar(e, b); });
    };
    const auto aufLinien = [&](const Entwurf &e) {
        if (!m_wachsenFuerLinien)
            return false;
        return !e.AufLinie.empty() || std::any_of(e.AufParalleler.begin(), e.AufParalleler.end(), [&](int b) {
            const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
            return e.Gesaettigt[g] && !e.Eng[g] && m_gruppen[g].I != m_gruppen[g].J;
        });
    };
    // An arc through a node it does not end at asks for a larger circle as well; a drawing beyond
    // the greatest size for a smaller one.
    // Each attempt takes about as much work as the last: none starts that would end beyond the
    // greatest work.
    long letzteProben = m_proben;
    for (int versuch = 1; versuch < Versuche && m_proben + letzteProben <= Probenhoechstzahl
         && (bester.DurchKnoten > 0 || bester.Ueberlappt > 0
             || (aufLinien(bester) && versuch <= VersucheFuerLinien)
             || (wachsbar(bester) && versuch <= VersucheFuerParallele)
             || (bester.ZuGross() && versuch <= VersucheFuerGroesse));
         ++versuch) {
        std::vector<bool> gewachsen(m_gruppen.size(), false);
        bool kreis = (aufLinien(letzter) && versuch <= VersucheFuerLinien) || letzter.DurchKnoten > 0;
        for (int b : letzter.OhnePlatz) {
            const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
            if (letzter.Gesaettigt[g])
                kreis = true;
            else if (!gewachsen[g])
                wachstum[g] *= SchrittWachstum;
            gewachsen[g] = true;
        }
        for (int b : letzter.AufParalleler) {
            const std::size_t g = m_gruppeVon[static_cast<std::size_t>(b)];
            if (parallelWachsbar(letzter, b) && !gewachsen[g]) {
                wachstum[g] *= SchrittWachstum;
                gewachsen[g] = true;
            }
        }
        const bool gruppeGewachsen
            = std::any_of(gewachsen.begin(), gewachsen.end(), [](bool x) { return x; });
        // The circle grows no further than the drawing fits the greatest size, and shrinks to it
        // when the drawing reaches beyond. Only labels that overlap and arcs through nodes, which
        // misread the graph, get more room still.
        const bool ueberlappend = bester.Ueberlappt > 0 || bester.DurchKnoten > 0;
        double passend = letzter.Passradius;
        // The parts beside the nodes that reach farthest out need not move as fast as the nodes'
        // box: once the last two attempts tell how fast the drawing grows with the circle, that
        // rate decides how far it shrinks.
        if (letzter.ZuGross() && vorigerRadius > 0 && std::abs(radius - vorigerRadius) > 0.5) {
            const double rate = (letzter.Ueberstand - vorigerUeberstand) / (radius - vorigerRadius);
            if (rate > 0.1)
                passend = std::min(passend, radius - (letzter.Ueberstand + 1) / rate);
        }
        passend = std::max(kleinstens, passend);
        double neu = radius;
        if (kreis)
            neu = ueberlappend && radius >= passend - 0.5 ? radius * KreisWachstum
                                                          : std::min(radius * KreisWachstum, passend);
        else if (letzter.ZuGross() && !ueberlappend)
            neu = std::min(radius, passend);
        if (std::abs(neu - radius) < 0.5 && !gruppeGewachsen)
            break; // the next attempt would be the same
        // Only the circle changes between two attempts whose rate of growth is known.
        vorigerRadius = gruppeGewachsen ? 0 : radius;
        vorigerUeberstand = letzter.Ueberstand;
        radius = neu;
        const long probenVorher = m_proben;
        letzter = Entwirf(bild, radius, wachstum,
            bester.AufLinie.empty() && bester.AufParalleler.empty() && !bester.ZuGross()
                ? bester.Ueberlappt - 1
                : bester.Ueberlappt,
            bester.DurchKnoten);
        letzteProben = m_proben - probenVorher;
        if (letzter.BesserAls(bester)) {
            bester = letzter;
            besterRadius = radius;
        }
    }
    bild.KreisRadius = besterRadius;
    bild.Ueberlappungsfrei = bester.Ueberlappt == 0;

    for (int i = 1; i <= n; ++i) {
        KnotenBild k;
        k.Nummer = i;
        k.Name = m_graph.Knoten[i];
        k.NameText = Latin1NachUtf8(k.Name);
        k.Mitte = bester.Knoten[static_cast<std::size_t>(i - 1)];
        k.Radius = m_masse.KnotenRadius;
        bild.Knoten.push_back(std::move(k));
    }
    for (std::size_t b = 0; b < bild.Boegen.size(); ++b) {
        BogenBild &bogen = bild.Boegen[b];
        bogen.Bezierkurve = bester.Kurven[b];
        bogen.Linienform = bester.Formen[b];
        bogen.Anker = bester.Anker[b];
        bogen.GewichtFeld = m_feldmasse[b].Gewicht(bester.Mitten[b]);
        bogen.SchrittFeld = m_feldmasse[b].Schritt(bester.Mitten[b], bester.SchrittRechts[b]);
        bogen.PfeilZuJ = Pfeil(bogen.Bezierkurve, true);
        bogen.PfeilZuI = Pfeil(bogen.Bezierkurve, false);
    }
    bild.Umriss = Umriss(bild);
    // Only in drawings with few pairs, where no line need run through a weight.
    if (m_wachsenFuerLinien)
        RueckeGekreuzteGewichte(bild);
    return bild;
}

} // namespace

Knotenschluessel SchluesselVon(const TGraph &graph, int nummer)
{
    assert(nummer >= 1 && nummer <= graph.KnotenAnzahl);
    Knotenschluessel schluessel { graph.Knoten[nummer], 0 };
    for (int i = 1; i <= nummer; ++i)
        if (graph.Knoten[i] == schluessel.Name)
            ++schluessel.Vorkommen;
    return schluessel;
}

Bild BaueBild(
    const TGraph &graph, double breite, double hoehe, const FestePositionen &fest, const Masse &masse)
{
    return Anordnung(graph, breite, hoehe, fest, masse).Baue();
}

} // namespace zeichnung
