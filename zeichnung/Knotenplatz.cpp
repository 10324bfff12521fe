#include "zeichnung/Knotenplatz.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <optional>

namespace zeichnung {

namespace {

using Planargraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
    boost::property<boost::vertex_index_t, int>, boost::property<boost::edge_index_t, int>>;
using Einbettung = std::vector<std::vector<boost::graph_traits<Planargraph>::edge_descriptor>>;

/// Numbers the edges afresh (the planarity test needs it after every edge added) and embeds the
/// graph; false when it is not planar.
bool Bette(Planargraph &g, Einbettung &einbettung)
{
    int nummer = 0;
    for (auto [e, ende] = boost::edges(g); e != ende; ++e)
        boost::put(boost::edge_index, g, *e, nummer++);
    einbettung.assign(boost::num_vertices(g), {});
    return boost::boyer_myrvold_planarity_test(
        boost::boyer_myrvold_params::graph = g, boost::boyer_myrvold_params::embedding = einbettung.data());
}

/// A straight-line drawing without crossings on a grid, when the graph is planar. The graph is
/// filled up to a triangulation first, which the drawing needs; the extra edges are dropped again.
std::optional<std::vector<Punkt>> PlanareZeichnung(int n, const std::vector<Knotenpaar> &paare)
{
    if (n < 3)
        return std::nullopt;
    Planargraph g(static_cast<std::size_t>(n));
    for (const auto &[i, j] : paare)
        boost::add_edge(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - 1), g);
    Einbettung einbettung;
    if (!Bette(g, einbettung))
        return std::nullopt;
    boost::make_connected(g);
    Bette(g, einbettung);
    boost::make_biconnected_planar(g, einbettung.data());
    Bette(g, einbettung);
    boost::make_maximal_planar(g, einbettung.data());
    Bette(g, einbettung);
    const auto index = boost::get(boost::vertex_index, g);
    const auto karte = boost::make_iterator_property_map(einbettung.begin(), index);
    std::vector<std::size_t> ordnung;
    boost::planar_canonical_ordering(g, karte, std::back_inserter(ordnung));
    struct Gitterpunkt
    {
        std::size_t x = 0;
        std::size_t y = 0;
    };
    std::vector<Gitterpunkt> lage(static_cast<std::size_t>(n));
    boost::chrobak_payne_straight_line_drawing(
        g, karte, ordnung.begin(), ordnung.end(), boost::make_iterator_property_map(lage.begin(), index));
    std::vector<Punkt> plaetze;
    for (const Gitterpunkt &p : lage)
        plaetze.push_back({ static_cast<double>(p.x), -static_cast<double>(p.y) });
    return plaetze;
}

/// The places moved and scaled so that the farthest lies 1 from the origin, the middle of their box
/// at the origin.
std::vector<Punkt> Normiert(std::vector<Punkt> plaetze)
{
    if (plaetze.empty())
        return plaetze;
    auto [minX, maxX]
        = std::minmax_element(plaetze.begin(), plaetze.end(), [](Punkt a, Punkt b) { return a.X < b.X; });
    auto [minY, maxY]
        = std::minmax_element(plaetze.begin(), plaetze.end(), [](Punkt a, Punkt b) { return a.Y < b.Y; });
    const Punkt mitte { (minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2 };
    double weiteste = 0;
    for (Punkt &p : plaetze) {
        p = p - mitte;
        weiteste = std::max(weiteste, Laenge(p));
    }
    if (weiteste > 0)
        for (Punkt &p : plaetze)
            p = (1 / weiteste) * p;
    return plaetze;
}

double Kreuz(Punkt a, Punkt b)
{
    return a.X * b.Y - a.Y * b.X;
}

/// Whether p lies on the segment a-b (closer than a small share of its length).
bool AufStrecke(Punkt p, Punkt a, Punkt b)
{
    const Punkt d = b - a;
    const double l = Laenge(d);
    if (l == 0)
        return false;
    const double t = Skalar(p - a, d) / (l * l);
    return t > 0 && t < 1 && std::abs(Kreuz(d, p - a)) / l < 1e-3 * l;
}

bool Schneiden(Punkt a, Punkt b, Punkt c, Punkt d)
{
    const double d1 = Kreuz(b - a, c - a);
    const double d2 = Kreuz(b - a, d - a);
    const double d3 = Kreuz(d - c, a - c);
    const double d4 = Kreuz(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// The distance of p from the segment a-b.
double Abstand(Punkt p, Punkt a, Punkt b)
{
    const Punkt d = b - a;
    const double l2 = Skalar(d, d);
    const double t = l2 > 0 ? std::clamp(Skalar(p - a, d) / l2, 0.0, 1.0) : 0.0;
    return Laenge(p - (a + t * d));
}

/// How close, in unit places, a line may pass a node it does not end at before the two are read
/// as touching: about a node mark and a label's height on a drawing of the usual size.
constexpr double Vorbeiabstand = 0.09;

/// The number of pairs of a line and a node it does not end at that come closer than
/// Vorbeiabstand: a line through or past a node's mark reads as an edge of that node, and no label
/// finds room between them.
int NaheVorbei(const std::vector<Punkt> &plaetze, const std::vector<Knotenpaar> &paare)
{
    int anzahl = 0;
    for (const auto &[i, j] : paare) {
        const Punkt a = plaetze[static_cast<std::size_t>(i - 1)];
        const Punkt b = plaetze[static_cast<std::size_t>(j - 1)];
        for (std::size_t c = 0; c < plaetze.size(); ++c)
            if (static_cast<int>(c) + 1 != i && static_cast<int>(c) + 1 != j
                && Abstand(plaetze[c], a, b) < Vorbeiabstand)
                ++anzahl;
    }
    return anzahl;
}

/// Makes the places even by a force-directed pass (nodes repel each other and edges they do not
/// end at, edges pull their ends together). A round of moves that would bring the crossings above
/// `hoechstens`, or bring more lines close past nodes, is undone and the moves get shorter; at
/// most `runden` rounds.
std::vector<Punkt> Ausgeglichen(
    std::vector<Punkt> plaetze, const std::vector<Knotenpaar> &paare, int hoechstens, int runden)
{
    const std::size_t n = plaetze.size();
    if (n < 3)
        return plaetze;
    plaetze = Normiert(std::move(plaetze));
    const double k = 1.6 / std::sqrt(static_cast<double>(n)); // the ideal edge length
    double temperatur = 0.15;
    int vorbei = NaheVorbei(plaetze, paare);
    for (int runde = 0; runde < runden && temperatur > 1e-3; ++runde) {
        std::vector<Punkt> kraft(n);
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b) {
                const Punkt d = plaetze[a] - plaetze[b];
                const double l = std::max(Laenge(d), 1e-3);
                const Punkt f = (k * k / (l * l)) * d;
                kraft[a] = kraft[a] + f;
                kraft[b] = kraft[b] - f;
            }
        for (const auto &[i, j] : paare) {
            const auto a = static_cast<std::size_t>(i - 1);
            const auto b = static_cast<std::size_t>(j - 1);
            const Punkt d = plaetze[a] - plaetze[b];
            const Punkt f = (Laenge(d) / k) * d;
            kraft[a] = kraft[a] - f;
            kraft[b] = kraft[b] + f;
            for (std::size_t c = 0; c < n; ++c) {
                if (c == a || c == b)
                    continue;
                const double abstand = Abstand(plaetze[c], plaetze[a], plaetze[b]);
                if (abstand < k / 2) {
                    const Punkt weg = Einheit(Senkrecht(plaetze[b] - plaetze[a]), { 1, 0 });
                    const double seite = Skalar(plaetze[c] - plaetze[a], weg) >= 0 ? 1 : -1;
                    kraft[c] = kraft[c] + (seite * (k / 2 - abstand) * 4) * weg;
                }
            }
        }
        std::vector<Punkt> neu = plaetze;
        for (std::size_t a = 0; a < n; ++a) {
            const double l = Laenge(kraft[a]);
            if (l > 0)
                neu[a] = neu[a] + (std::min(l, temperatur) / l) * kraft[a];
        }
        const int neuVorbei = NaheVorbei(Normiert(neu), paare);
        if (neuVorbei <= vorbei && Kreuzungen(neu, paare) <= hoechstens) {
            vorbei = neuVorbei;
            plaetze = Normiert(std::move(neu));
            temperatur *= 0.96;
        } else {
            temperatur /= 2;
        }
    }
    return plaetze;
}

/// Moves nodes that a line passes close by off that line, one at a time, as long as that brings
/// fewer such passes and no more than `hoechstens` crossings.
std::vector<Punkt> Entzerrt(std::vector<Punkt> plaetze, const std::vector<Knotenpaar> &paare, int hoechstens)
{
    int vorbei = NaheVorbei(plaetze, paare);
    for (int runde = 0; runde < 40 && vorbei > 0; ++runde) {
        bool besser = false;
        for (const auto &[i, j] : paare) {
            const Punkt a = plaetze[static_cast<std::size_t>(i - 1)];
            const Punkt b = plaetze[static_cast<std::size_t>(j - 1)];
            const Punkt weg = Einheit(Senkrecht(b - a), { 1, 0 });
            for (std::size_t c = 0; c < plaetze.size() && !besser; ++c) {
                const double abstand = Abstand(plaetze[c], a, b);
                if (static_cast<int>(c) + 1 == i || static_cast<int>(c) + 1 == j || abstand >= Vorbeiabstand)
                    continue;
                const double seite = Skalar(plaetze[c] - a, weg) >= 0 ? 1 : -1;
                for (double richtung : { seite, -seite }) {
                    std::vector<Punkt> neu = plaetze;
                    neu[c] = neu[c] + (richtung * (Vorbeiabstand + abstand * richtung * seite + 0.02)) * weg;
                    const int neuVorbei = NaheVorbei(neu, paare);
                    if (neuVorbei < vorbei && Kreuzungen(neu, paare) <= hoechstens) {
                        plaetze = std::move(neu);
                        vorbei = neuVorbei;
                        besser = true;
                        break;
                    }
                }
            }
            if (besser)
                break;
        }
        if (!besser)
            break;
    }
    return Normiert(std::move(plaetze));
}

} // namespace

namespace {
std::vector<Punkt> Berechnet(int n, const std::vector<Knotenpaar> &paare);
}

std::vector<Punkt> Kreisplaetze(int n)
{
    std::vector<Punkt> plaetze;
    for (int i = 0; i < n; ++i) {
        const double winkel = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
        plaetze.push_back({ std::cos(winkel), std::sin(winkel) });
    }
    return plaetze;
}

int Kreuzungen(const std::vector<Punkt> &plaetze, const std::vector<Knotenpaar> &paare)
{
    auto platz = [&plaetze](int knoten) { return plaetze[static_cast<std::size_t>(knoten - 1)]; };
    int anzahl = 0;
    for (std::size_t e = 0; e < paare.size(); ++e) {
        const auto [a, b] = paare[e];
        for (std::size_t f = e + 1; f < paare.size(); ++f) {
            const auto [c, d] = paare[f];
            if (a == c || a == d || b == c || b == d) {
                // Lines from one node cross only by running along each other.
                const int gemeinsam = (a == c || a == d) ? a : b;
                const int p = gemeinsam == a ? b : a;
                const int q = (c == gemeinsam) ? d : c;
                if (AufStrecke(platz(p), platz(gemeinsam), platz(q))
                    || AufStrecke(platz(q), platz(gemeinsam), platz(p)))
                    ++anzahl;
                continue;
            }
            if (Schneiden(platz(a), platz(b), platz(c), platz(d)) || AufStrecke(platz(c), platz(a), platz(b))
                || AufStrecke(platz(d), platz(a), platz(b)) || AufStrecke(platz(a), platz(c), platz(d))
                || AufStrecke(platz(b), platz(c), platz(d)))
                ++anzahl;
        }
    }
    return anzahl;
}

std::vector<Punkt> Einheitsplaetze(int n, const std::vector<Knotenpaar> &paare)
{
    // A drawing is redrawn far more often than its graph changes (a node dragged, a label moved):
    // the places of the last graph are kept.
    thread_local std::pair<int, std::vector<Knotenpaar>> letzterGraph { -1, {} };
    thread_local std::vector<Punkt> letztePlaetze;
    if (letzterGraph.first == n && letzterGraph.second == paare)
        return letztePlaetze;
    letztePlaetze = Berechnet(n, paare);
    letzterGraph = { n, paare };
    return letztePlaetze;
}

namespace {

/// Einheitsplaetze without the memory of the last graph.
std::vector<Punkt> Berechnet(int n, const std::vector<Knotenpaar> &paare)
{
    std::vector<Punkt> kreis = Kreisplaetze(n);
    const int imKreis = Kreuzungen(kreis, paare);
    if (imKreis == 0)
        return kreis;
    if (auto planar = PlanareZeichnung(n, paare)) {
        std::vector<Punkt> eben = Entzerrt(Ausgeglichen(*planar, paare, 0, 80), paare, 0);
        if (Kreuzungen(eben, paare) == 0)
            return eben;
    }
    // Fewer rounds here: every round counts the many crossings of a dense graph.
    std::vector<Punkt> eben = Ausgeglichen(kreis, paare, imKreis, 25);
    // The circle stays unless the pass took crossings away.
    return Kreuzungen(eben, paare) < imKreis ? eben : kreis;
}

} // namespace

namespace {

/// The points at which a line is measured: its curve as a polyline.
constexpr int Stuetzstellen = 24;

/// The distance of `p` from the polyline through the curve's points.
double AbstandZurKurve(Punkt p, const Kurve &kurve)
{
    double naechste = Laenge(p - kurve[0]);
    Punkt vorher = kurve[0];
    for (int s = 1; s <= Stuetzstellen; ++s) {
        const Punkt jetzt = PunktAuf(kurve, s / static_cast<double>(Stuetzstellen));
        naechste = std::min(naechste, Abstand(p, vorher, jetzt));
        vorher = jetzt;
    }
    return naechste;
}

/// The box around the curve's control points, which holds the whole curve.
Rechteck Huelle(const Kurve &k)
{
    const double links = std::min({ k[0].X, k[1].X, k[2].X, k[3].X });
    const double oben = std::min({ k[0].Y, k[1].Y, k[2].Y, k[3].Y });
    return { links, oben, std::max({ k[0].X, k[1].X, k[2].X, k[3].X }) - links,
        std::max({ k[0].Y, k[1].Y, k[2].Y, k[3].Y }) - oben };
}

bool Naeher(Punkt p, const Kurve &kurve, double abstand)
{
    const Rechteck h = Huelle(kurve);
    if (p.X < h.Links - abstand || p.X > h.Rechts() + abstand || p.Y < h.Oben - abstand
        || p.Y > h.Unten() + abstand)
        return false;
    return AbstandZurKurve(p, kurve) < abstand;
}

/// The curve of `linie` once its ends stand at `p` and `q`: each control point keeps its share of
/// the way along the straight line between the ends and its distance across it; a loop moves.
Kurve Verschoben(const Linie &linie, Punkt p, Punkt q)
{
    const Kurve &alt = linie.Bezierkurve;
    if (linie.I == linie.J) {
        const Punkt weg = p - alt[0];
        return { alt[0] + weg, alt[1] + weg, alt[2] + weg, alt[3] + weg };
    }
    const Punkt altLaengs = alt[3] - alt[0];
    const double altLaenge2 = Skalar(altLaengs, altLaengs);
    const Punkt altQuer = Einheit(Senkrecht(altLaengs), { 0, 1 });
    const Punkt neuQuer = Einheit(Senkrecht(q - p), altQuer);
    Kurve neu { p, {}, {}, q };
    for (std::size_t k = 1; k <= 2; ++k) {
        const Punkt d = alt[k] - alt[0];
        const double laengs = altLaenge2 > 0 ? Skalar(d, altLaengs) / altLaenge2 : 0;
        neu[k] = p + laengs * (q - p) + Skalar(d, altQuer) * neuQuer;
    }
    return neu;
}

} // namespace

std::vector<int> KnotenAufFremdenLinien(
    const std::vector<Punkt> &plaetze, const std::vector<Linie> &linien, double abstand)
{
    std::vector<bool> getroffen(plaetze.size() + 1, false);
    for (const Linie &linie : linien)
        for (std::size_t c = 1; c <= plaetze.size(); ++c)
            if (static_cast<int>(c) != linie.I && static_cast<int>(c) != linie.J && !getroffen[c]
                && Naeher(plaetze[c - 1], linie.Bezierkurve, abstand))
                getroffen[c] = true;
    std::vector<int> knoten;
    for (std::size_t c = 1; c < getroffen.size(); ++c)
        if (getroffen[c])
            knoten.push_back(static_cast<int>(c));
    return knoten;
}

std::vector<Punkt> FreiePlaetze(std::vector<Punkt> plaetze, const std::vector<Linie> &linien, double abstand,
    double knotenAbstand, const Rechteck &raum)
{
    std::vector<Linie> jetzt = linien;
    const auto platz = [&plaetze](int knoten) { return plaetze[static_cast<std::size_t>(knoten - 1)]; };
    // Whether node c may stand at q, its lines moved with it.
    auto frei = [&](int c, Punkt q, std::vector<Kurve> &eigene) {
        if (q.X < raum.Links || q.X > raum.Rechts() || q.Y < raum.Oben || q.Y > raum.Unten())
            return false;
        for (std::size_t d = 1; d <= plaetze.size(); ++d)
            if (static_cast<int>(d) != c && Laenge(plaetze[d - 1] - q) < knotenAbstand)
                return false;
        eigene.clear();
        for (const Linie &linie : jetzt) {
            if (linie.I != c && linie.J != c) {
                if (Naeher(q, linie.Bezierkurve, abstand))
                    return false;
                continue;
            }
            const Punkt p = linie.I == c ? q : platz(linie.I);
            const Punkt r = linie.J == c ? q : platz(linie.J);
            eigene.push_back(Verschoben(linie, p, r));
            for (std::size_t d = 1; d <= plaetze.size(); ++d)
                if (static_cast<int>(d) != linie.I && static_cast<int>(d) != linie.J
                    && Naeher(plaetze[d - 1], eigene.back(), abstand))
                    return false;
        }
        return true;
    };
    // Rings around the node, nearest first, half a gap apart; so many places are tried at most
    // before the node is left where it stands.
    const double schritt = std::max(abstand / 2, 1.0);
    constexpr int HoechstensVersuche = 20000;
    std::vector<bool> ohnePlatz(plaetze.size() + 1, false);
    // Every move leaves one node free; a few rounds more let a moved node's lines clear others.
    for (std::size_t runde = 0; runde < 3 * plaetze.size(); ++runde) {
        const std::vector<int> getroffen = KnotenAufFremdenLinien(plaetze, jetzt, abstand);
        bool bewegt = false;
        for (int c : getroffen) {
            if (ohnePlatz[static_cast<std::size_t>(c)])
                continue;
            const Punkt alt = platz(c);
            double weiteste = 0;
            for (Punkt ecke : { Punkt { raum.Links, raum.Oben }, Punkt { raum.Rechts(), raum.Oben },
                     Punkt { raum.Links, raum.Unten() }, Punkt { raum.Rechts(), raum.Unten() } })
                weiteste = std::max(weiteste, Laenge(ecke - alt));
            std::vector<Kurve> eigene;
            bool gefunden = false;
            int versuche = 0;
            for (double r = schritt; r <= weiteste && !gefunden && versuche < HoechstensVersuche;
                 r += schritt) {
                const int richtungen
                    = std::max(8, static_cast<int>(std::ceil(2 * std::numbers::pi * r / schritt)));
                for (int w = 0; w < richtungen && !gefunden; ++w, ++versuche) {
                    const double winkel = 2 * std::numbers::pi * w / richtungen;
                    const Punkt q { alt.X + r * std::cos(winkel), alt.Y + r * std::sin(winkel) };
                    if (!frei(c, q, eigene))
                        continue;
                    gefunden = true;
                    plaetze[static_cast<std::size_t>(c - 1)] = q;
                    std::size_t e = 0;
                    for (Linie &linie : jetzt)
                        if (linie.I == c || linie.J == c)
                            linie.Bezierkurve = eigene[e++];
                }
            }
            if (gefunden) {
                bewegt = true;
                break; // the lines have moved: look again
            }
            ohnePlatz[static_cast<std::size_t>(c)] = true;
        }
        if (!bewegt)
            break;
    }
    return plaetze;
}

} // namespace zeichnung
