// Room for the weights of a fresh drawing with few pairs, where the label search and the moving of
// crossed weights left a line through a box: the drawing is built again from other node places,
// first the next best fresh ones, then the places with one node moved a little near the crossed
// box, and the drawing with the fewest crossed boxes is kept. Only places that are nowhere worse
// than the first in their crossings, lengths and spacing count.

#include "zeichnung/AnordnungIntern.h"

#include "zeichnung/Export.h"
#include "zeichnung/Frischplatz.h"
#include "zeichnung/Gewichtsrueckung.h"
#include "zeichnung/Kreuzungen.h"
#include "zeichnung/Platzform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zeichnung::anordnung {

namespace {

/// The next best fresh places that are drawn.
constexpr std::size_t WeitereVersuche = 1;
/// How far a node moves, over the length of the line it moves along or across; a move that comes
/// too near another node or line is tried again at half the distance.
constexpr double Schub = 0.12;
/// The work for all other places together, counted in places tried for labels, and the most
/// rounds of moves, each from the drawing the round before took: the time is bounded by counts.
constexpr long Arbeit = 65000;
constexpr int Zugrunden = 3;

/// What the node places alone say of a drawing: its crossings, the spread of its lines' lengths
/// (std / mean), its closest node pair over the diagonal of the places' box, and whether a line
/// passes within 3 % of that diagonal of a node it does not end at.
struct Lage
{
    int Kreuzungen = 0;
    double Streuung = 0;
    double Naechstes = 0;
    bool NahVorbei = false;

    /// A spread this much larger still counts as even, and a closest pair this far apart (over the
    /// diagonal) as far enough.
    static constexpr double MehrStreuung = 0.05;
    static constexpr double Weit = 0.17;
    /// Places put back into the unit square and on the grid come out this much nearer or farther
    /// by rounding alone, though the closest pair is the same two nodes as before.
    static constexpr double Rundung = 1e-9;

    /// Nowhere worse than `l`: as few crossings, about as even, as far apart, no line nearer a node.
    bool NichtSchlechterAls(const Lage &l) const
    {
        return Kreuzungen <= l.Kreuzungen && Streuung <= l.Streuung + MehrStreuung
            && Naechstes >= std::min(l.Naechstes, Weit) - Rundung && (!NahVorbei || l.NahVorbei);
    }
};

Lage LageVon(const std::vector<Punkt> &p, const std::vector<Knotenpaar> &paare)
{
    Lage lage;
    lage.Kreuzungen = Kreuzungen(p, paare);
    if (p.empty())
        return lage;
    double minX = p[0].X, maxX = p[0].X, minY = p[0].Y, maxY = p[0].Y;
    for (Punkt q : p) {
        minX = std::min(minX, q.X);
        maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y);
        maxY = std::max(maxY, q.Y);
    }
    const double diagonale = Laenge(Punkt { maxX - minX, maxY - minY });
    double naechstes = std::numeric_limits<double>::max();
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b)
            naechstes = std::min(naechstes, Laenge(p[a] - p[b]));
    lage.Naechstes = diagonale > 0 ? naechstes / diagonale : 0;
    double summe = 0;
    double quadrate = 0;
    for (const auto &[i, j] : paare) {
        const Punkt a = p[static_cast<std::size_t>(i - 1)];
        const Punkt b = p[static_cast<std::size_t>(j - 1)];
        const double l = Laenge(a - b);
        summe += l;
        quadrate += l * l;
        for (std::size_t c = 0; c < p.size(); ++c)
            if (static_cast<int>(c) + 1 != i && static_cast<int>(c) + 1 != j
                && StreckenAbstand(p[c], a, b) < 0.03 * diagonale)
                lage.NahVorbei = true;
    }
    if (paare.size() >= 2 && summe > 0) {
        const double k = static_cast<double>(paare.size());
        const double mittel = summe / k;
        lage.Streuung = std::sqrt(std::max(0.0, quadrate / k - mittel * mittel)) / mittel;
    }
    return lage;
}

/// The nodes of the arcs whose weight boxes a line runs through, and of the arcs that run through
/// them, in arc order: each as the node to move and the other end of its arc, once.
std::vector<std::pair<int, int>> EndenAmGekreuzten(const Bild &bild)
{
    // As finely as the measure of crossed boxes follows a curve.
    constexpr std::size_t Stuecke = 64;
    std::vector<std::vector<Punkt>> zuege;
    for (const BogenBild &b : bild.Boegen) {
        std::vector<Punkt> zug;
        for (std::size_t s = 0; s <= Stuecke; ++s)
            zug.push_back(PunktAuf(b.Bezierkurve, static_cast<double>(s) / Stuecke));
        zuege.push_back(std::move(zug));
    }
    std::vector<std::pair<int, int>> enden;
    auto nimm = [&](const BogenBild &bogen) {
        for (const std::pair<int, int> &ende :
            { std::pair { bogen.J, bogen.I }, std::pair { bogen.I, bogen.J } })
            if (ende.first != ende.second && std::find(enden.begin(), enden.end(), ende) == enden.end())
                enden.push_back(ende);
    };
    for (const BogenBild &bogen : bild.Boegen)
        for (std::size_t c = 0; c < bild.Boegen.size(); ++c) {
            bool trifft = false;
            for (std::size_t s = 0; s < Stuecke && !trifft; ++s)
                trifft = StreckeTrifft(zuege[c][s], zuege[c][s + 1], bogen.GewichtFeld);
            if (trifft) {
                nimm(bogen);
                nimm(bild.Boegen[c]);
            }
        }
    return enden;
}

/// The longer side of a drawing's outline.
double Groesse(const Bild &bild)
{
    return std::max(bild.Umriss.Breite, bild.Umriss.Hoehe);
}

} // namespace

Bild Anordnung::MitRaumFuerGewichte(Bild bild)
{
    std::size_t gekreuzt = GekreuzteGewichte(bild);
    if (gekreuzt == 0 || gekreuzt > HoechstensGerueckt())
        return bild;
    const Lage erste = LageVon(m_einheit, m_paare);
    // A drawing from other places is taken only with fewer crossed boxes, no overlapping labels
    // where the first had none, no more arcs through nodes, and no larger than the first or a page.
    const double groesste = std::max(Groesse(bild), 16 * PixelJeZentimeter);
    std::vector<Punkt> plaetze = m_einheit;
    Kreisstand stand = m_ende;
    long proben = 0;
    long letzte = 0;
    // Whether the drawing from `andere` is taken; `nah`: the places are those taken so far with
    // one node moved a little, which need about the same circle.
    auto versuche = [&](const std::vector<Punkt> &andere, bool nah) {
        if (!LageVon(andere, m_paare).NichtSchlechterAls(erste))
            return false;
        Anordnung anordnung(m_graph, m_breite, m_hoehe, m_fest, m_masse);
        anordnung.m_vorgabe = &andere;
        if (nah)
            anordnung.m_anfang = stand;
        Bild anderesBild = anordnung.BaueEinmal();
        proben += anordnung.m_proben;
        letzte = std::max(letzte, anordnung.m_proben);
        const std::size_t k = GekreuzteGewichte(anderesBild);
        if (k >= gekreuzt || (!anderesBild.Ueberlappungsfrei && bild.Ueberlappungsfrei)
            || anordnung.m_durchAmEnde > m_durchAmEnde || Groesse(anderesBild) > groesste)
            return false;
        bild = std::move(anderesBild);
        gekreuzt = k;
        plaetze = andere;
        stand = anordnung.m_ende;
        m_ende = stand;
        return true;
    };
    for (const std::vector<Punkt> &andere :
        WeitereFrischePlaetze(m_graph.KnotenAnzahl, m_paare, m_linien, WeitereVersuche))
        if (versuche(andere, false) && gekreuzt == 0)
            return bild;

    // One node of a crossed box's arc, or of an arc through it, moved a little: along its arc,
    // away from the other end, which gives a short bundle more room between its lines, or across
    // it, which opens a narrow wedge between lines from one node. A node near others may keep its
    // distance to them only with a shorter step: the moves that come out worse than the first
    // places are tried again at half the distance, after the full ones. The first move that frees
    // a box is taken, and the next round starts from there. No drawing starts that would end
    // beyond the work for them all, as far as the largest drawing so far tells.
    auto verschoben = [&](int v, Punkt ziel) {
        std::vector<Punkt> andere = plaetze;
        andere[static_cast<std::size_t>(v - 1)] = ziel;
        return frisch::Gerastert(frisch::ImQuadrat(std::move(andere)));
    };
    for (int runde = 0; runde < Zugrunden && gekreuzt > 0; ++runde) {
        bool besser = false;
        for (const auto &[v, u] : EndenAmGekreuzten(bild)) {
            const Punkt hier = plaetze[static_cast<std::size_t>(v - 1)];
            const Punkt d = hier - plaetze[static_cast<std::size_t>(u - 1)];
            std::vector<Punkt> ziele
                = { hier + Schub * d, hier + Schub * Senkrecht(d), hier - Schub * Senkrecht(d) };
            for (std::size_t z = 0; z < 3; ++z)
                if (!LageVon(verschoben(v, ziele[z]), m_paare).NichtSchlechterAls(erste))
                    ziele.push_back(hier + 0.5 * (ziele[z] - hier));
            for (const Punkt ziel : ziele) {
                if (proben + letzte > Arbeit)
                    return bild;
                const std::vector<Punkt> andere = verschoben(v, ziel);
                if (frisch::Seitenverhaeltnis(andere) <= 2 && versuche(andere, true)) {
                    besser = true;
                    break;
                }
            }
            if (besser)
                break;
        }
        if (!besser)
            break;
    }
    return bild;
}

} // namespace zeichnung::anordnung
