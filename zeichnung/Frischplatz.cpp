#include "zeichnung/Frischplatz.h"

#include "zeichnung/Ebnung.h"
#include "zeichnung/Platzbox.h"
#include "zeichnung/Strecken.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <boost/graph/planar_face_traversal.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace zeichnung {

namespace {

using Plaetze = std::vector<Punkt>;
/// A line between two nodes, numbered from 0.
using Linie = std::pair<int, int>;
using Matrix = std::vector<std::vector<double>>;

std::size_t Z(int i)
{
    return static_cast<std::size_t>(i);
}

/// The graph as the placement sees it: lines, neighbours and the distances in lines.
struct Netz
{
    int N = 0;
    std::vector<Linie> Linien;
    std::vector<std::vector<int>> Nachbarn;
    std::vector<std::vector<int>> LinienAn; ///< per node the numbers of its lines
    Matrix Abstand; ///< in lines; pairs in different pieces get one more than the longest
    int Durchmesser = 0;
    bool Zusammenhaengend = true;
};

/// How long a pair's line should be: parallel lines take room beside each other, and their labels
/// along them.
double Ziellaenge(int linien)
{
    return std::min(1.0 + 0.1 * (linien - 1), 1.3);
}

Netz BaueNetz(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    Netz netz;
    netz.N = n;
    netz.Nachbarn.resize(Z(n));
    netz.LinienAn.resize(Z(n));
    for (const auto &[i, j] : paare) {
        const int a = i - 1, b = j - 1;
        netz.LinienAn[Z(a)].push_back(static_cast<int>(netz.Linien.size()));
        netz.LinienAn[Z(b)].push_back(static_cast<int>(netz.Linien.size()));
        netz.Linien.emplace_back(a, b);
        netz.Nachbarn[Z(a)].push_back(b);
        netz.Nachbarn[Z(b)].push_back(a);
    }
    for (auto &v : netz.Nachbarn)
        std::sort(v.begin(), v.end());
    constexpr int Fern = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> d(Z(n), std::vector<int>(Z(n), Fern));
    for (int s = 0; s < n; ++s) {
        std::vector<int> schlange { s };
        d[Z(s)][Z(s)] = 0;
        for (std::size_t k = 0; k < schlange.size(); ++k) {
            const int v = schlange[k];
            for (int w : netz.Nachbarn[Z(v)])
                if (d[Z(s)][Z(w)] == Fern) {
                    d[Z(s)][Z(w)] = d[Z(s)][Z(v)] + 1;
                    schlange.push_back(w);
                }
        }
    }
    for (const auto &zeile : d)
        for (int x : zeile) {
            if (x != Fern)
                netz.Durchmesser = std::max(netz.Durchmesser, x);
            netz.Zusammenhaengend = netz.Zusammenhaengend && x != Fern;
        }
    // The target distances: shortest paths over the pairs' lengths.
    constexpr double Unerreicht = std::numeric_limits<double>::infinity();
    netz.Abstand.assign(Z(n), std::vector<double>(Z(n), Unerreicht));
    for (int a = 0; a < n; ++a)
        netz.Abstand[Z(a)][Z(a)] = 0;
    for (std::size_t k = 0; k < paare.size(); ++k) {
        const auto [a, b] = netz.Linien[k];
        const double l = Ziellaenge(k < linien.size() ? linien[k] : 1);
        netz.Abstand[Z(a)][Z(b)] = std::min(netz.Abstand[Z(a)][Z(b)], l);
        netz.Abstand[Z(b)][Z(a)] = netz.Abstand[Z(a)][Z(b)];
    }
    for (int c = 0; c < n; ++c)
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                netz.Abstand[Z(a)][Z(b)]
                    = std::min(netz.Abstand[Z(a)][Z(b)], netz.Abstand[Z(a)][Z(c)] + netz.Abstand[Z(c)][Z(b)]);
    double weiteste = 0;
    for (const auto &zeile : netz.Abstand)
        for (double x : zeile)
            if (x != Unerreicht)
                weiteste = std::max(weiteste, x);
    for (auto &zeile : netz.Abstand)
        for (double &x : zeile)
            if (x == Unerreicht)
                x = weiteste + 1;
    return netz;
}

/// The places of n nodes on a circle in the order given, the first at the top, clockwise.
Plaetze Kreis(const std::vector<int> &ordnung)
{
    const std::size_t n = ordnung.size();
    Plaetze p(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double winkel
            = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        p[Z(ordnung[k])] = { std::cos(winkel), std::sin(winkel) };
    }
    return p;
}

// --- Crossings -----------------------------------------------------------------------------------

int AlleKreuzungen(const Netz &netz, const Plaetze &p)
{
    int anzahl = 0;
    for (std::size_t e = 0; e < netz.Linien.size(); ++e) {
        const auto [a, b] = netz.Linien[e];
        for (std::size_t f = e + 1; f < netz.Linien.size(); ++f) {
            const auto [c, d] = netz.Linien[f];
            if (a == c || a == d || b == c || b == d)
                continue;
            if (Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(d)]))
                ++anzahl;
        }
    }
    return anzahl;
}

/// The crossings of the lines at node v with the lines that do not share an end with them.
int KreuzungenAn(const Netz &netz, const Plaetze &p, int v)
{
    int anzahl = 0;
    for (int e : netz.LinienAn[Z(v)]) {
        const auto [a, b] = netz.Linien[Z(e)];
        for (const auto &[c, d] : netz.Linien)
            if (c != a && c != b && d != a && d != b && Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(d)]))
                ++anzahl;
    }
    return anzahl;
}

/// The crossings of chords on a circle, from the order alone: two chords without a common node
/// cross when exactly one end of the one lies between the ends of the other.
int KreisKreuzungen(const Netz &netz, const std::vector<int> &stelle)
{
    int anzahl = 0;
    for (std::size_t e = 0; e < netz.Linien.size(); ++e) {
        int a = stelle[Z(netz.Linien[e].first)], b = stelle[Z(netz.Linien[e].second)];
        if (a > b)
            std::swap(a, b);
        for (std::size_t f = e + 1; f < netz.Linien.size(); ++f) {
            const int c = stelle[Z(netz.Linien[f].first)], d = stelle[Z(netz.Linien[f].second)];
            if (c == a || c == b || d == a || d == b)
                continue;
            if ((a < c && c < b) != (a < d && d < b))
                ++anzahl;
        }
    }
    return anzahl;
}

/// A circle order with few crossings: single nodes are moved to the best other slot as long as
/// that takes crossings away, from the start order given.
std::vector<int> Kreisordnung(const Netz &netz, std::vector<int> ordnung)
{
    const int n = netz.N;
    std::vector<int> stelle(Z(n));
    auto stellen = [&](const std::vector<int> &o) {
        for (int k = 0; k < n; ++k)
            stelle[Z(o[Z(k)])] = k;
    };
    stellen(ordnung);
    int bester = KreisKreuzungen(netz, stelle);
    for (int runde = 0; runde < 6 && bester > 0; ++runde) {
        bool besser = false;
        for (int von = 0; von < n && bester > 0; ++von)
            for (int nach = 0; nach < n; ++nach) {
                if (nach == von)
                    continue;
                std::vector<int> neu = ordnung;
                const int v = neu[Z(von)];
                neu.erase(neu.begin() + von);
                neu.insert(neu.begin() + nach, v);
                stellen(neu);
                const int k = KreisKreuzungen(netz, stelle);
                if (k < bester) {
                    bester = k;
                    ordnung = std::move(neu);
                    besser = true;
                    break;
                }
            }
        if (!besser)
            break;
    }
    return ordnung;
}

/// The nodes in the order of a depth-first walk from node 0 (then from the first node not yet
/// reached), neighbours by number: on a circle in this order a tree has no crossing.
std::vector<int> Tiefenordnung(const Netz &netz)
{
    std::vector<int> ordnung;
    std::vector<bool> gesehen(Z(netz.N), false);
    for (int s = 0; s < netz.N; ++s) {
        if (gesehen[Z(s)])
            continue;
        std::vector<int> stapel { s };
        while (!stapel.empty()) {
            const int v = stapel.back();
            stapel.pop_back();
            if (gesehen[Z(v)])
                continue;
            gesehen[Z(v)] = true;
            ordnung.push_back(v);
            for (auto w = netz.Nachbarn[Z(v)].rbegin(); w != netz.Nachbarn[Z(v)].rend(); ++w)
                if (!gesehen[Z(*w)])
                    stapel.push_back(*w);
        }
    }
    return ordnung;
}

// --- Stress --------------------------------------------------------------------------------------

/// Weights 1 / d^2 of the target distances d.
Matrix Gewichte(const Matrix &d)
{
    Matrix w = d;
    for (auto &zeile : w)
        for (double &x : zeile)
            x = x > 0 ? 1 / (x * x) : 0;
    return w;
}

/// The stress of the places scaled by the factor that makes it least: so that places of any size
/// compare.
double Stress(const Plaetze &p, const Matrix &d, const Matrix &w)
{
    double zaehler = 0, nenner = 0;
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            const double l = Laenge(p[a] - p[b]);
            zaehler += w[a][b] * d[a][b] * l;
            nenner += w[a][b] * l * l;
        }
    const double s = nenner > 0 ? zaehler / nenner : 1;
    double stress = 0;
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            const double r = s * Laenge(p[a] - p[b]) - d[a][b];
            stress += w[a][b] * r * r;
        }
    return stress;
}

/// The place of node v that makes the stress least with every other node kept where it is (one
/// step of localized stress majorization).
Punkt BesterPlatz(const Plaetze &p, const Matrix &d, const Matrix &w, std::size_t v)
{
    Punkt summe;
    double gewicht = 0;
    for (std::size_t u = 0; u < p.size(); ++u) {
        if (u == v)
            continue;
        const Punkt r = p[v] - p[u];
        const double l = Laenge(r);
        // Two nodes on one spot part along a fixed direction that depends on their numbers.
        const Punkt richtung
            = l > 1e-9 ? (1 / l) * r : Drehe({ 1, 0 }, 2.399963 * static_cast<double>(v * p.size() + u));
        summe = summe + w[v][u] * (p[u] + d[v][u] * richtung);
        gewicht += w[v][u];
    }
    return gewicht > 0 ? (1 / gewicht) * summe : p[v];
}

/// Places scaled to the size at which their stress is least.
Plaetze Skaliert(Plaetze p, const Matrix &d, const Matrix &w)
{
    double zaehler = 0, nenner = 0;
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            const double l = Laenge(p[a] - p[b]);
            zaehler += w[a][b] * d[a][b] * l;
            nenner += w[a][b] * l * l;
        }
    if (nenner > 0 && zaehler > 0)
        for (Punkt &q : p)
            q = (zaehler / nenner) * q;
    return p;
}

/// Stress majorization, one node at a time, for at most `runden` rounds.
Plaetze Majorisiert(Plaetze p, const Matrix &d, const Matrix &w, int runden)
{
    p = Skaliert(std::move(p), d, w);
    for (int runde = 0; runde < runden; ++runde) {
        double weiteste = 0;
        for (std::size_t v = 0; v < p.size(); ++v) {
            const Punkt q = BesterPlatz(p, d, w, v);
            weiteste = std::max(weiteste, Laenge(q - p[v]));
            p[v] = q;
        }
        if (weiteste < 1e-3)
            break;
    }
    return p;
}

/// The least distance of a line from a node it does not end at, among the lines at v and the
/// nodes near lines away from v.
double NaechsteFremdeAn(const Netz &netz, const Plaetze &p, int v)
{
    double naechste = std::numeric_limits<double>::infinity();
    for (int e : netz.LinienAn[Z(v)]) {
        const auto [a, b] = netz.Linien[Z(e)];
        for (int c = 0; c < netz.N; ++c)
            if (c != a && c != b)
                naechste = std::min(naechste, StreckenAbstand(p[Z(c)], p[Z(a)], p[Z(b)]));
    }
    for (const auto &[a, b] : netz.Linien)
        if (a != v && b != v)
            naechste = std::min(naechste, StreckenAbstand(p[Z(v)], p[Z(a)], p[Z(b)]));
    return naechste;
}

/// Stress majorization that never adds a crossing: a node moves to its better place, or halfway,
/// or a quarter of the way, ..., only when that brings no more crossings at the node and keeps its
/// lines and itself off the other nodes and lines (or no nearer than before).
Plaetze MajorisiertOhneNeueKreuzung(const Netz &netz, Plaetze p, const Matrix &d, const Matrix &w, int runden)
{
    constexpr double Freiraum = 0.3; // in lines of target length 1
    p = Skaliert(std::move(p), d, w);
    for (int runde = 0; runde < runden; ++runde) {
        double weiteste = 0;
        for (int v = 0; v < netz.N; ++v) {
            const Punkt alt = p[Z(v)];
            // The stress's better place, and off every line that runs too close by.
            Punkt ziel = BesterPlatz(p, d, w, Z(v));
            for (const auto &[a, b] : netz.Linien) {
                if (a == v || b == v)
                    continue;
                const double abstand = StreckenAbstand(alt, p[Z(a)], p[Z(b)]);
                if (abstand < Freiraum) {
                    const Punkt quer = Einheit(Senkrecht(p[Z(b)] - p[Z(a)]), { 1, 0 });
                    const double seite = Skalar(alt - p[Z(a)], quer) >= 0 ? 1 : -1;
                    ziel = ziel + (seite * (Freiraum - abstand)) * quer;
                }
            }
            const int kreuzungen = KreuzungenAn(netz, p, v);
            const double frei = NaechsteFremdeAn(netz, p, v);
            for (double anteil = 1; anteil > 0.01; anteil /= 2) {
                p[Z(v)] = alt + anteil * (ziel - alt);
                if (KreuzungenAn(netz, p, v) > kreuzungen) {
                    p[Z(v)] = alt;
                    continue;
                }
                const double neuFrei = NaechsteFremdeAn(netz, p, v);
                if (neuFrei >= Freiraum || neuFrei >= frei) {
                    weiteste = std::max(weiteste, Laenge(p[Z(v)] - alt));
                    break;
                }
                p[Z(v)] = alt;
            }
        }
        if (weiteste < 1e-4)
            break;
    }
    return p;
}

/// The part of the stress that node v takes part in, were it at q.
double StressAn(const Plaetze &p, const Matrix &d, const Matrix &w, std::size_t v, Punkt q)
{
    double stress = 0;
    for (std::size_t u = 0; u < p.size(); ++u)
        if (u != v) {
            const double r = Laenge(q - p[u]) - d[v][u];
            stress += w[v][u] * r * r;
        }
    return stress;
}

/// Takes crossings away by moving one node at a time: to the middle of its neighbours, to its
/// mirror image across a line that one of its lines crosses, or to one of a ring of places around
/// the middle of its neighbours, whichever has the fewest crossings at the node, then the least
/// stress; a move is made only when it takes a crossing away.
Plaetze Entwirrt(const Netz &netz, Plaetze p, const Matrix &d, const Matrix &w)
{
    p = Skaliert(std::move(p), d, w);
    for (int runde = 0; runde < 8; ++runde) {
        bool besser = false;
        for (int v = 0; v < netz.N; ++v) {
            const int vorher = KreuzungenAn(netz, p, v);
            if (vorher == 0 || netz.Nachbarn[Z(v)].empty())
                continue;
            const Punkt alt = p[Z(v)];
            Punkt mitte;
            for (int u : netz.Nachbarn[Z(v)])
                mitte = mitte + p[Z(u)];
            mitte = (1.0 / static_cast<double>(netz.Nachbarn[Z(v)].size())) * mitte;
            std::vector<Punkt> orte { mitte };
            for (int e : netz.LinienAn[Z(v)]) {
                const auto [a, b] = netz.Linien[Z(e)];
                for (const auto &[c, dd] : netz.Linien) {
                    if (c == a || c == b || dd == a || dd == b
                        || !Treffen(p[Z(a)], p[Z(b)], p[Z(c)], p[Z(dd)]))
                        continue;
                    const Punkt r = Einheit(p[Z(dd)] - p[Z(c)], { 1, 0 });
                    const Punkt rel = alt - p[Z(c)];
                    orte.push_back(p[Z(c)] + (2 * Skalar(rel, r)) * r - rel);
                }
            }
            for (double radius : { 0.5, 1.0 })
                for (int k = 0; k < 12; ++k) {
                    const Punkt richtung = Drehe({ 1, 0 }, std::numbers::pi * k / 6);
                    orte.push_back(mitte + radius * richtung);
                    orte.push_back(alt + (radius * 0.6) * richtung);
                }
            for (int u : netz.Nachbarn[Z(v)])
                for (int k = 0; k < 8; ++k)
                    orte.push_back(p[Z(u)] + Drehe({ 1, 0 }, std::numbers::pi * k / 4));
            // A grid over the whole drawing lets a node jump into another face.
            const Platzbox box = PlatzboxVon(p);
            constexpr int Gitter = 6;
            for (int gx = 0; gx <= Gitter; ++gx)
                for (int gy = 0; gy <= Gitter; ++gy)
                    orte.push_back({ box.MinX + (box.Breite() * (1.2 * gx - 0.1 * Gitter)) / Gitter,
                        box.MinY + (box.Hoehe() * (1.2 * gy - 0.1 * Gitter)) / Gitter });
            int besteZahl = vorher;
            double besterStress = std::numeric_limits<double>::infinity();
            Punkt bester = alt;
            for (Punkt q : orte) {
                p[Z(v)] = q;
                const int zahl = KreuzungenAn(netz, p, v);
                if (zahl > besteZahl)
                    continue;
                const double stress = StressAn(p, d, w, Z(v), q);
                if (zahl < besteZahl || stress < besterStress) {
                    besteZahl = zahl;
                    besterStress = stress;
                    bester = q;
                }
            }
            p[Z(v)] = besteZahl < vorher ? bester : alt;
            besser = besser || besteZahl < vorher;
        }
        if (!besser)
            break;
    }
    return p;
}

// --- Planar drawing ------------------------------------------------------------------------------

// Nodes in a vector, so that their index is their number; edges numbered by a property of their own.
using Planargraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
    boost::property<boost::edge_index_t, int>>;
using Einbettung = std::vector<std::vector<boost::graph_traits<Planargraph>::edge_descriptor>>;

bool Bette(Planargraph &g, Einbettung &einbettung)
{
    int nummer = 0;
    for (auto [e, ende] = boost::edges(g); e != ende; ++e)
        boost::put(boost::edge_index, g, *e, nummer++);
    einbettung.assign(boost::num_vertices(g), {});
    return boost::boyer_myrvold_planarity_test(
        boost::boyer_myrvold_params::graph = g, boost::boyer_myrvold_params::embedding = einbettung.data());
}

/// The nodes of the convex hull of the places, in order around it, without nodes that lie on a
/// side between two corners.
std::vector<int> Huelle(const Plaetze &p)
{
    std::vector<int> reihe(p.size());
    for (std::size_t k = 0; k < p.size(); ++k)
        reihe[k] = static_cast<int>(k);
    std::sort(reihe.begin(), reihe.end(), [&](int a, int b) {
        return p[Z(a)].X < p[Z(b)].X || (p[Z(a)].X == p[Z(b)].X && p[Z(a)].Y < p[Z(b)].Y);
    });
    std::vector<int> huelle;
    for (int runde = 0; runde < 2; ++runde) {
        const std::size_t anfang = huelle.size();
        for (int v : reihe) {
            while (huelle.size() >= anfang + 2
                && Kreuzprodukt(
                       p[Z(huelle.back())] - p[Z(huelle[huelle.size() - 2])], p[Z(v)] - p[Z(huelle.back())])
                    <= 0)
                huelle.pop_back();
            huelle.push_back(v);
        }
        huelle.pop_back();
        std::reverse(reihe.begin(), reihe.end());
    }
    return huelle;
}

/// The outer nodes of a drawing without crossings on a circle in their order, every inner node at
/// the middle of its neighbours.
Plaetze Baryzentrisch(const Plaetze &gitter, const std::vector<std::vector<int>> &nachbarn)
{
    const std::vector<int> huelle = Huelle(gitter);
    Plaetze p(gitter.size());
    std::vector<bool> aussen(gitter.size(), false);
    for (std::size_t k = 0; k < huelle.size(); ++k) {
        const double winkel
            = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(huelle.size());
        p[Z(huelle[k])] = { std::cos(winkel), std::sin(winkel) };
        aussen[Z(huelle[k])] = true;
    }
    for (int runde = 0; runde < 300; ++runde)
        for (std::size_t v = 0; v < p.size(); ++v) {
            if (aussen[v] || nachbarn[v].empty())
                continue;
            Punkt summe;
            for (int u : nachbarn[v])
                summe = summe + p[Z(u)];
            p[v] = (1.0 / static_cast<double>(nachbarn[v].size())) * summe;
        }
    return p;
}

/// A straight-line drawing without crossings on a grid when the graph is planar (filled up to a
/// triangulation for the drawing, whose extra lines are dropped again).
std::optional<Plaetze> PlanareZeichnung(const Netz &netz, int verschiebung, bool baryzentrisch)
{
    // The drawing's outer face follows from the node numbers: moved numbers give other faces.
    auto nummer = [&](int v) { return Z((v + verschiebung) % netz.N); };
    if (netz.N < 3)
        return std::nullopt;
    Planargraph g(Z(netz.N));
    for (const auto &[a, b] : netz.Linien)
        boost::add_edge(nummer(a), nummer(b), g);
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
    std::vector<Gitterpunkt> lage(Z(netz.N));
    boost::chrobak_payne_straight_line_drawing(
        g, karte, ordnung.begin(), ordnung.end(), boost::make_iterator_property_map(lage.begin(), index));
    Plaetze p(Z(netz.N));
    for (int v = 0; v < netz.N; ++v)
        p[Z(v)] = { static_cast<double>(lage[nummer(v)].x), -static_cast<double>(lage[nummer(v)].y) };
    if (!baryzentrisch)
        return p;
    // The grid drawing crowds most nodes into a corner. Its outer triangle on a circle and every
    // other node at the middle of its neighbours in the triangulation (Tutte's barycentric drawing,
    // which has no crossing for a triangulation) spreads them otherwise.
    std::vector<std::vector<int>> nachbarn(Z(netz.N));
    for (auto [e, ende] = boost::edges(g); e != ende; ++e) {
        int a = 0, b = 0;
        for (int v = 0; v < netz.N; ++v) {
            if (nummer(v) == boost::source(*e, g))
                a = v;
            if (nummer(v) == boost::target(*e, g))
                b = v;
        }
        nachbarn[Z(a)].push_back(b);
        nachbarn[Z(b)].push_back(a);
    }
    return Baryzentrisch(p, nachbarn);
}

/// Collects the nodes around every face of an embedding.
struct Flaechensammler : public boost::planar_face_traversal_visitor
{
    std::vector<std::vector<int>> *flaechen = nullptr;
    void begin_face() { flaechen->emplace_back(); }
    template <class Knoten> void next_vertex(Knoten v) { flaechen->back().push_back(static_cast<int>(v)); }
};

/// Straight-line drawings without crossings of a planar graph, one for each of up to `hoechstens`
/// faces as the outer one, the largest faces first: the outer face's nodes on a circle, every
/// other node at the middle of its neighbours (Tutte's barycentric drawing). For that every inner
/// face with more than three corners gets a helper node joined to its corners, which is dropped
/// again; the graph is first made connected and biconnected, which keeps it planar.
std::vector<Plaetze> FlaechenZeichnungen(const Netz &netz, std::size_t hoechstens)
{
    std::vector<Plaetze> zeichnungen;
    if (netz.N < 3)
        return zeichnungen;
    Planargraph g(Z(netz.N));
    for (const auto &[a, b] : netz.Linien)
        boost::add_edge(Z(a), Z(b), g);
    Einbettung einbettung;
    if (!Bette(g, einbettung))
        return zeichnungen;
    boost::make_connected(g);
    Bette(g, einbettung);
    boost::make_biconnected_planar(g, einbettung.data());
    Bette(g, einbettung);
    std::vector<std::vector<int>> flaechen;
    Flaechensammler sammler;
    sammler.flaechen = &flaechen;
    boost::planar_face_traversal(g, einbettung.data(), sammler, boost::get(boost::edge_index, g));
    std::vector<std::vector<int>> nachbarn(Z(netz.N));
    for (auto [e, ende] = boost::edges(g); e != ende; ++e) {
        const int a = static_cast<int>(boost::source(*e, g)), b = static_cast<int>(boost::target(*e, g));
        nachbarn[Z(a)].push_back(b);
        nachbarn[Z(b)].push_back(a);
    }
    std::vector<std::size_t> reihe(flaechen.size());
    for (std::size_t f = 0; f < reihe.size(); ++f)
        reihe[f] = f;
    std::stable_sort(reihe.begin(), reihe.end(),
        [&](std::size_t a, std::size_t b) { return flaechen[a].size() > flaechen[b].size(); });
    for (std::size_t r = 0; r < std::min(hoechstens, reihe.size()); ++r) {
        const std::vector<int> &aussen = flaechen[reihe[r]];
        std::vector<std::vector<int>> mit = nachbarn;
        for (std::size_t f = 0; f < flaechen.size(); ++f) {
            if (f == reihe[r] || flaechen[f].size() <= 3)
                continue;
            const int hilfe = static_cast<int>(mit.size());
            mit.emplace_back(flaechen[f]);
            for (int v : flaechen[f])
                mit[Z(v)].push_back(hilfe);
        }
        Plaetze p(mit.size());
        std::vector<bool> fest(mit.size(), false);
        for (std::size_t k = 0; k < aussen.size(); ++k) {
            const double winkel
                = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(aussen.size());
            p[Z(aussen[k])] = { std::cos(winkel), std::sin(winkel) };
            fest[Z(aussen[k])] = true;
        }
        for (int runde = 0; runde < 60; ++runde)
            for (std::size_t v = 0; v < p.size(); ++v) {
                if (fest[v] || mit[v].empty())
                    continue;
                Punkt summe;
                for (int u : mit[v])
                    summe = summe + p[Z(u)];
                p[v] = (1.0 / static_cast<double>(mit[v].size())) * summe;
            }
        p.resize(Z(netz.N));
        zeichnungen.push_back(std::move(p));
    }
    return zeichnungen;
}

// --- Trees ---------------------------------------------------------------------------------------

/// A radial drawing of a tree, every line of length 1: the root (a middle node of a longest path)
/// in the centre, every subtree in a wedge as wide as its share of the leaves.
Plaetze Radial(const Netz &netz)
{
    int wurzel = 0;
    double kleinste = std::numeric_limits<double>::infinity();
    for (int v = 0; v < netz.N; ++v) {
        double weiteste = 0;
        for (int u = 0; u < netz.N; ++u)
            weiteste = std::max(weiteste, netz.Abstand[Z(v)][Z(u)]);
        if (weiteste < kleinste) {
            kleinste = weiteste;
            wurzel = v;
        }
    }
    std::vector<int> vater(Z(netz.N), -1), ordnung { wurzel };
    std::vector<bool> gesehen(Z(netz.N), false);
    gesehen[Z(wurzel)] = true;
    for (std::size_t k = 0; k < ordnung.size(); ++k)
        for (int w : netz.Nachbarn[Z(ordnung[k])])
            if (!gesehen[Z(w)]) {
                gesehen[Z(w)] = true;
                vater[Z(w)] = ordnung[k];
                ordnung.push_back(w);
            }
    std::vector<double> blaetter(Z(netz.N), 0);
    for (auto v = ordnung.rbegin(); v != ordnung.rend(); ++v) {
        if (blaetter[Z(*v)] == 0)
            blaetter[Z(*v)] = 1;
        if (vater[Z(*v)] >= 0)
            blaetter[Z(vater[Z(*v)])] += blaetter[Z(*v)];
    }
    // Leaves counted once: a node with children counts only their leaves.
    for (auto v = ordnung.rbegin(); v != ordnung.rend(); ++v) {
        double summe = 0;
        for (int w : netz.Nachbarn[Z(*v)])
            if (vater[Z(w)] == *v)
                summe += blaetter[Z(w)];
        if (summe > 0)
            blaetter[Z(*v)] = summe;
    }
    Plaetze p(Z(netz.N));
    std::vector<std::pair<double, double>> keil(Z(netz.N), { 0, 2 * std::numbers::pi });
    for (int v : ordnung) {
        double von = keil[Z(v)].first;
        const double breite = keil[Z(v)].second - keil[Z(v)].first;
        for (int w : netz.Nachbarn[Z(v)]) {
            if (vater[Z(w)] != v)
                continue;
            const double anteil = breite * blaetter[Z(w)] / blaetter[Z(v)];
            keil[Z(w)] = { von, von + anteil };
            const double mitte = von + anteil / 2;
            p[Z(w)] = p[Z(v)] + Punkt { std::cos(mitte), std::sin(mitte) };
            von += anteil;
        }
    }
    return p;
}

// --- Choosing ------------------------------------------------------------------------------------

/// How much longer the long side of the places' box is than the short one.
double Seitenverhaeltnis(const Plaetze &p)
{
    const Platzbox b = PlatzboxVon(p);
    const double kurz = std::min(b.Breite(), b.Hoehe()), lang = std::max(b.Breite(), b.Hoehe());
    return kurz > 1e-9 ? lang / kurz : std::numeric_limits<double>::infinity();
}

/// The places turned, in steps of 5 degrees, so that their box is as square as may be, and wider
/// than tall when it cannot be square.
Plaetze Aufgerichtet(const Plaetze &p)
{
    Plaetze beste = p;
    double bestesVerhaeltnis = Seitenverhaeltnis(p);
    for (int k = 1; k < 36; ++k) {
        // As Drehe turns, with the angle's cosine and sine worked out once for all places.
        const double winkel = std::numbers::pi * k / 36;
        const double c = std::cos(winkel), s = std::sin(winkel);
        Plaetze q = p;
        for (Punkt &x : q)
            x = { x.X * c - x.Y * s, x.X * s + x.Y * c };
        const double v = Seitenverhaeltnis(q);
        if (v < bestesVerhaeltnis - 1e-6) {
            bestesVerhaeltnis = v;
            beste = std::move(q);
        }
    }
    const Platzbox b = PlatzboxVon(beste);
    if (b.Hoehe() > b.Breite() * 1.001)
        for (Punkt &x : beste)
            x = Drehe(x, std::numbers::pi / 2);
    return beste;
}

/// The least distance of a line from a node it does not end at, and of two nodes, as shares of the
/// diagonal of the places' box.
struct Abstaende
{
    double Fremd = 1;
    double Knoten = 1;
};

Abstaende AbstaendeVon(const Netz &netz, const Plaetze &p)
{
    const Platzbox b = PlatzboxVon(p);
    const double diagonale = std::sqrt(b.Breite() * b.Breite() + b.Hoehe() * b.Hoehe());
    Abstaende a;
    if (diagonale <= 0)
        return { 0, 0 };
    for (const auto &[i, j] : netz.Linien)
        for (int c = 0; c < netz.N; ++c)
            if (c != i && c != j)
                a.Fremd = std::min(a.Fremd, StreckenAbstand(p[Z(c)], p[Z(i)], p[Z(j)]) / diagonale);
    for (std::size_t u = 0; u < p.size(); ++u)
        for (std::size_t v = u + 1; v < p.size(); ++v)
            a.Knoten = std::min(a.Knoten, Laenge(p[u] - p[v]) / diagonale);
    return a;
}

/// What decides between candidates, in this order: crossings; a box between 1:2 and 2:1; lines
/// clear of the nodes they do not end at, up to a distance at which that no longer shows; nodes
/// clear of each other, likewise; the stress.
struct Wertung
{
    int Kreuzungen = 0;
    bool ZuSchmal = false;
    double Fremd = 0;
    double Knoten = 0;
    double Stress = 0;

    bool BesserAls(const Wertung &w) const
    {
        if (Kreuzungen != w.Kreuzungen)
            return Kreuzungen < w.Kreuzungen;
        return SonstBesserAls(w);
    }

    /// Everything but the crossings.
    bool SonstBesserAls(const Wertung &w) const
    {
        if (ZuSchmal != w.ZuSchmal)
            return !ZuSchmal;
        if (std::abs(Fremd - w.Fremd) > 1e-9)
            return Fremd > w.Fremd;
        if (std::abs(Knoten - w.Knoten) > 1e-9)
            return Knoten > w.Knoten;
        return Stress < w.Stress - 1e-9;
    }
};

/// Lines farther than this share of the diagonal from every node they do not end at, and nodes
/// this far apart, count as clear.
constexpr double FremdGenug = 0.1;
/// Of n crossings, n / Spielraum more count as the same.
constexpr int Spielraum = 12;
constexpr double KnotenGenug = 0.16;
/// Planar graphs get this many drawings with their largest faces outside, and that many of them
/// are also taken with less stress.
constexpr std::size_t Flaechen = 6;
constexpr std::size_t FlaechenMitStress = 3;
/// How many pairs a graph may have beyond its planar part for that part's drawings to be tried.
constexpr std::size_t FastPlanar = 1;
/// Rounds of evening for every candidate, and for the one taken.
constexpr int VorRunden = 5;
constexpr int EbenRunden = 40;
/// Of the candidates, this many of the most even are evened.
constexpr std::size_t Vorauswahl = 3;
/// A planar graph has at most 3n - 6 pairs, and its evening is slowed by the crossings it must
/// not add: more of its candidates are evened, each for longer.
constexpr int PlanarVorRunden = 10;
constexpr std::size_t PlanarVorauswahl = 6;
/// How many stress drawings of a planar graph are untangled, and for how many rounds their stress
/// is then made less: the longer evening does the rest.
constexpr std::size_t Entwirrte = 5;
constexpr int EntwirrtRunden = 20;

Wertung Werte(const Netz &netz, const Plaetze &p, const Matrix &w)
{
    Wertung wert;
    wert.Kreuzungen = AlleKreuzungen(netz, p);
    wert.ZuSchmal = Seitenverhaeltnis(Aufgerichtet(p)) > 2;
    const Abstaende a = AbstaendeVon(netz, p);
    wert.Fremd = std::min(a.Fremd, FremdGenug);
    wert.Knoten = std::min(a.Knoten, KnotenGenug);
    wert.Stress = Stress(p, netz.Abstand, w);
    return wert;
}

/// A start for stress majorization from a fixed seed: the same numbers on every machine.
Plaetze Zufallsstart(int n, std::uint64_t saat)
{
    Plaetze p(Z(n));
    std::uint64_t x = saat * 6364136223846793005ULL + 1442695040888963407ULL;
    auto zahl = [&x]() {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(x >> 11) / 9007199254740992.0;
    };
    for (Punkt &q : p)
        q = { 2 * zahl() - 1, 2 * zahl() - 1 };
    return p;
}

/// The places moved and scaled so that the middle of their box is the origin and the box fills
/// the square from -1 to 1 along its longer side: the drawing uses the room the layout gives it.
Plaetze ImQuadrat(Plaetze p)
{
    if (p.empty())
        return p;
    const Platzbox b = PlatzboxVon(p);
    const Punkt mitte { (b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2 };
    const double halb = std::max(b.Breite(), b.Hoehe()) / 2;
    for (Punkt &q : p)
        q = halb > 0 ? (1 / halb) * (q - mitte) : q - mitte;
    return p;
}

/// The places on a fine grid. Sine and cosine may differ in their last bit from one library to the
/// next (the web page's and graphen-cli's), and the evening's many choices would carry such a bit
/// far: on the grid it is gone, and the evening, which adds, multiplies and takes square roots only,
/// comes out the same everywhere.
Plaetze Gerastert(Plaetze p)
{
    constexpr double Raster = 4294967296.0; // 2^32
    for (Punkt &q : p)
        q = { std::round(q.X * Raster) / Raster, std::round(q.Y * Raster) / Raster };
    return p;
}

/// A box longer than 2:1 pressed to 2:1 along its long side: an affine map, which keeps every
/// crossing and every freedom from crossings.
Plaetze Gestaucht(Plaetze p)
{
    const Platzbox b = PlatzboxVon(p);
    if (b.Hoehe() > 1e-9 && b.Breite() > 2 * b.Hoehe()) {
        const double faktor = 2 * b.Hoehe() / b.Breite();
        for (Punkt &q : p)
            q.X *= faktor;
    }
    return p;
}

bool IstKreis(const Netz &netz)
{
    if (netz.N < 3 || static_cast<int>(netz.Linien.size()) != netz.N)
        return false;
    for (const auto &v : netz.Nachbarn)
        if (v.size() != 2)
            return false;
    return netz.Zusammenhaengend;
}

/// The cycle's nodes in its own order, from node 0 towards its lower-numbered neighbour.
std::vector<int> Kreisfolge(const Netz &netz)
{
    std::vector<int> folge { 0 };
    int vorher = -1, v = 0;
    while (static_cast<int>(folge.size()) < netz.N) {
        const int weiter = netz.Nachbarn[Z(v)][0] != vorher ? netz.Nachbarn[Z(v)][0] : netz.Nachbarn[Z(v)][1];
        vorher = v;
        v = weiter;
        folge.push_back(v);
    }
    return folge;
}

bool IstBaum(const Netz &netz)
{
    return static_cast<int>(netz.Linien.size()) == netz.N - 1 && netz.Zusammenhaengend;
}

/// Where a planar graph is drawn without crossings.
bool IstPlanar(const Netz &netz)
{
    if (netz.N < 5)
        return true;
    Planargraph g(Z(netz.N));
    for (const auto &[a, b] : netz.Linien)
        boost::add_edge(Z(a), Z(b), g);
    return boost::boyer_myrvold_planarity_test(g);
}

/// The lines of a non-planar graph that can be drawn without a crossing: taken in order, each
/// one that keeps the part planar. A connected graph keeps a connected part, since a line between
/// two pieces never makes a graph non-planar.
Netz PlanarerTeil(const Netz &netz)
{
    Netz teil;
    teil.N = netz.N;
    for (const Linie &linie : netz.Linien) {
        teil.Linien.push_back(linie);
        if (!IstPlanar(teil))
            teil.Linien.pop_back();
    }
    return teil;
}

Plaetze Berechne(
    int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien, bool stueck = false);

/// A graph in pieces: every piece drawn on its own, as large as its number of nodes asks, the
/// pieces side by side in rows, the largest first, single nodes last.
Plaetze Stuecke(const Netz &netz, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    std::vector<int> stueck(Z(netz.N), -1);
    std::vector<std::vector<int>> knoten;
    for (int s = 0; s < netz.N; ++s) {
        if (stueck[Z(s)] >= 0)
            continue;
        knoten.emplace_back();
        std::vector<int> schlange { s };
        stueck[Z(s)] = static_cast<int>(knoten.size()) - 1;
        for (std::size_t k = 0; k < schlange.size(); ++k)
            for (int w : netz.Nachbarn[Z(schlange[k])])
                if (stueck[Z(w)] < 0) {
                    stueck[Z(w)] = stueck[Z(s)];
                    schlange.push_back(w);
                }
        std::sort(schlange.begin(), schlange.end());
        knoten.back() = schlange;
    }
    std::vector<std::size_t> reihe(knoten.size());
    for (std::size_t k = 0; k < reihe.size(); ++k)
        reihe[k] = k;
    std::stable_sort(reihe.begin(), reihe.end(),
        [&](std::size_t a, std::size_t b) { return knoten[a].size() > knoten[b].size(); });

    // Each piece in its own square box, whose half side is `halb`.
    struct Teil
    {
        Plaetze Stellen;
        double Halb = 0;
    };
    std::vector<Teil> teile(knoten.size());
    double flaeche = 0;
    for (std::size_t t = 0; t < knoten.size(); ++t) {
        const std::vector<int> &k = knoten[t];
        std::vector<int> neu(Z(netz.N), -1);
        for (std::size_t i = 0; i < k.size(); ++i)
            neu[Z(k[i])] = static_cast<int>(i);
        std::vector<Knotenpaar> teilPaare;
        std::vector<int> teilLinien;
        for (std::size_t e = 0; e < paare.size(); ++e)
            if (stueck[Z(paare[e].first - 1)] == static_cast<int>(t)) {
                teilPaare.emplace_back(neu[Z(paare[e].first - 1)] + 1, neu[Z(paare[e].second - 1)] + 1);
                teilLinien.push_back(e < linien.size() ? linien[e] : 1);
            }
        teile[t].Stellen = k.size() == 1 ? Plaetze { Punkt {} }
                                         : Berechne(static_cast<int>(k.size()), teilPaare, teilLinien, true);
        // Every piece as large as makes its lines as long on average as those of the others.
        double summe = 0;
        for (const auto &[a, b] : teilPaare)
            summe += Laenge(teile[t].Stellen[Z(a - 1)] - teile[t].Stellen[Z(b - 1)]);
        teile[t].Halb = teilPaare.empty() || summe <= 0 ? 0.3 : static_cast<double>(teilPaare.size()) / summe;
        flaeche += std::pow(2 * teile[t].Halb + 0.6, 2);
    }
    const double zeilenBreite = std::sqrt(flaeche) * 1.2;
    Plaetze p(Z(netz.N));
    double x = 0, y = 0, zeilenHoehe = 0;
    for (std::size_t t : reihe) {
        const double breite = 2 * teile[t].Halb + 0.6;
        if (x > 0 && x + breite > zeilenBreite) {
            x = 0;
            y += zeilenHoehe;
            zeilenHoehe = 0;
        }
        const Punkt mitte { x + breite / 2, y + breite / 2 };
        for (std::size_t i = 0; i < knoten[t].size(); ++i)
            p[Z(knoten[t][i])] = mitte + teile[t].Halb * teile[t].Stellen[i];
        x += breite;
        zeilenHoehe = std::max(zeilenHoehe, breite);
    }
    return ImQuadrat(Gestaucht(Aufgerichtet(p)));
}

/// `stueck`: the graph is a piece of a graph in pieces.
Plaetze Berechne(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien, bool stueck)
{
    const Netz netz = BaueNetz(n, paare, linien);
    std::vector<int> knotenordnung(Z(n));
    for (int v = 0; v < n; ++v)
        knotenordnung[Z(v)] = v;
    const int allePaare = n * (n - 1) / 2;
    // K4 is the one complete graph whose polygon has a crossing though it is planar.
    if (paare.empty() || n < 3 || (static_cast<int>(paare.size()) == allePaare && n != 4))
        return Kreis(knotenordnung);
    if (IstKreis(netz))
        return Kreis(Kreisfolge(netz));
    if (!netz.Zusammenhaengend)
        return Stuecke(netz, paare, linien);
    const bool planar = IstPlanar(netz);
    // A planar graph other than a tree, of single lines, gets more candidates without crossings and
    // more evening, which may slide its nodes along lines. Not so a piece of a graph in pieces, whose
    // nodes and lines are kept apart at the piece's diagonal, less than that of the whole; nor
    // bundles of parallel lines, which bend and take room beside their straight line.
    const bool mehrEbnung = planar && !IstBaum(netz) && !stueck
        && std::all_of(linien.begin(), linien.end(), [](int l) { return l == 1; });
    // A triangulation is drawn without crossings in one way but for its outer face, a triangle that
    // decides how long the outer lines must be: every face is tried outside, and its stress drawings,
    // which would take far longer to untangle, are not.
    const bool triangulation = planar && static_cast<int>(paare.size()) == 3 * n - 6;
    const Matrix w = Gewichte(netz.Abstand);
    std::vector<Plaetze> kandidaten;
    // The circle in node order bounds the crossings.
    kandidaten.push_back(Kreis(knotenordnung));
    const std::vector<int> tiefe = Tiefenordnung(netz);
    if (planar) {
        // An outerplanar graph has a circle order without crossings.
        kandidaten.push_back(Kreis(Kreisordnung(netz, tiefe)));
    }

    constexpr int Runden = 100;
    std::vector<Plaetze> starts = { Kreis(knotenordnung), Kreis(tiefe) };
    for (std::uint64_t saat = 1; saat <= 3; ++saat)
        starts.push_back(Zufallsstart(n, saat));
    for (const Plaetze &start : starts)
        kandidaten.push_back(Majorisiert(start, netz.Abstand, w, Runden));
    // Long thin graphs (paths, caterpillars) curl up when far nodes ask for no more than a few
    // lines' distance.
    if (netz.Durchmesser >= 4) {
        Matrix gekappt = netz.Abstand;
        const double kappe = std::max(2.0, std::ceil(netz.Durchmesser / 2.0));
        for (auto &zeile : gekappt)
            for (double &x : zeile)
                x = std::min(x, kappe);
        const Matrix wk = Gewichte(gekappt);
        for (std::size_t s = 0; s < 3; ++s)
            kandidaten.push_back(Majorisiert(starts[s], gekappt, wk, Runden));
    }
    if (IstBaum(netz))
        kandidaten.push_back(Majorisiert(Radial(netz), netz.Abstand, w, Runden));

    std::vector<Wertung> wertungen;
    for (const Plaetze &p : kandidaten)
        wertungen.push_back(Werte(netz, p, w));
    // The fewest crossings decide, but among many a few more count as the same: a dense drawing
    // with one crossing more reads better than one with a node squeezed against a line.
    auto besterIndex = [&]() {
        int wenigste = wertungen[0].Kreuzungen;
        for (const Wertung &wert : wertungen)
            wenigste = std::min(wenigste, wert.Kreuzungen);
        const int erlaubt = wenigste + wenigste / Spielraum;
        std::optional<std::size_t> b;
        for (std::size_t k = 0; k < kandidaten.size(); ++k)
            if (wertungen[k].Kreuzungen <= erlaubt && (!b || wertungen[k].SonstBesserAls(wertungen[*b])))
                b = k;
        return *b;
    };
    auto nimm = [&](Plaetze p) {
        kandidaten.push_back(std::move(p));
        wertungen.push_back(Werte(netz, kandidaten.back(), w));
    };
    // A tree has but one face, and its radial drawing already. The face drawings crowd nodes
    // towards the middle: the first few are also taken with their stress made less without a new
    // crossing.
    if (planar && !IstBaum(netz)) {
        std::size_t geebnet = 0;
        for (Plaetze &flaeche : FlaechenZeichnungen(netz, triangulation ? Z(2 * n - 4) : Flaechen))
            if (AlleKreuzungen(netz, flaeche) == 0) {
                if (mehrEbnung && !triangulation && geebnet++ < FlaechenMitStress)
                    nimm(MajorisiertOhneNeueKreuzung(netz, flaeche, netz.Abstand, w, 30));
                nimm(std::move(flaeche));
            }
    }
    // A sparse non-planar graph that is planar but for one pair (K3,3 and its like) is drawn as its
    // planar part without crossings, with the last line added straight, and evened without a new
    // crossing: K3,3 then crosses once, where a stress drawing crosses three times. With more pairs
    // left over such drawings come out less even than the stress drawings, and are not tried.
    if (!planar && static_cast<int>(paare.size()) <= 3 * n - 6) {
        const Netz teil = PlanarerTeil(netz);
        if (teil.Linien.size() + FastPlanar >= netz.Linien.size())
            for (Plaetze &flaeche : FlaechenZeichnungen(teil, Flaechen))
                nimm(MajorisiertOhneNeueKreuzung(netz, std::move(flaeche), netz.Abstand, w, 60));
    }
    std::size_t bester = besterIndex();
    // The stress drawings are the evenest in their lengths: those of least stress untangled, then
    // evened without adding a crossing, often beat every face drawing, and are tried even when
    // those have no crossing.
    if (planar && (wertungen[bester].Kreuzungen > 0 || (mehrEbnung && !triangulation))) {
        std::vector<std::size_t> reihe;
        for (std::size_t k = 0; k < kandidaten.size(); ++k)
            reihe.push_back(k);
        std::stable_sort(reihe.begin(), reihe.end(),
            [&](std::size_t a, std::size_t b) { return wertungen[a].Stress < wertungen[b].Stress; });
        for (std::size_t k = 0; k < std::min(mehrEbnung ? Entwirrte : 2, reihe.size()); ++k) {
            Plaetze entwirrt = Entwirrt(netz, kandidaten[reihe[k]], netz.Abstand, w);
            if (AlleKreuzungen(netz, entwirrt) == 0)
                nimm(MajorisiertOhneNeueKreuzung(
                    netz, std::move(entwirrt), netz.Abstand, w, mehrEbnung ? EntwirrtRunden : 60));
        }
        bester = besterIndex();
        // Else straight-line drawings without crossings, with different outer faces, evened
        // likewise.
        if (wertungen[bester].Kreuzungen > 0)
            for (int k = 0; k < 4; ++k)
                if (auto gitter = PlanareZeichnung(netz, k / 2 * n / 2, k % 2 == 1))
                    nimm(MajorisiertOhneNeueKreuzung(netz, *gitter, netz.Abstand, w, 100));
        bester = besterIndex();
    }
    // Lines close by foreign nodes move off them where that adds no crossing.
    if (wertungen[bester].Fremd < FremdGenug && static_cast<int>(paare.size()) <= 3 * n - 6)
        nimm(MajorisiertOhneNeueKreuzung(netz, kandidaten[bester], netz.Abstand, w, 20));
    // Evened, a pair of several lines is as long as any other: a longer one only makes the drawing
    // larger.
    Geraden geraden;
    for (std::size_t k = 0; k < netz.Linien.size(); ++k)
        geraden.push_back({ netz.Linien[k].first, netz.Linien[k].second, k < linien.size() ? linien[k] : 1 });
    // Of the candidates with few enough crossings the most even few are evened a little, and the
    // most even of them then to the end.
    int wenigste = wertungen[0].Kreuzungen;
    for (const Wertung &wert : wertungen)
        wenigste = std::min(wenigste, wert.Kreuzungen);
    const int erlaubt = wenigste + wenigste / Spielraum;
    struct Lauf
    {
        Plaetze Punkte;
        int Kreuzungen = 0;
        double Unebenheit = 0;
        double Stress = 0;
        /// Fewer crossings, then more even; as even (a path straight or bent), less stress.
        bool VorAls(const Lauf &l) const
        {
            if (Kreuzungen != l.Kreuzungen)
                return Kreuzungen < l.Kreuzungen;
            if (std::abs(Unebenheit - l.Unebenheit) > 1e-4)
                return Unebenheit < l.Unebenheit;
            return Stress < l.Stress - 1e-9;
        }
    };
    // Every candidate with few enough crossings, seen once, upright and pressed to 2:1.
    std::vector<Lauf> laeufe;
    for (std::size_t k = 0; k < kandidaten.size(); ++k) {
        if (wertungen[k].Kreuzungen > erlaubt)
            continue;
        // Stress from different starts often ends in the same drawing, turned or mirrored.
        bool gesehen = false;
        for (std::size_t j = 0; j < k && !gesehen; ++j)
            gesehen = wertungen[j].Kreuzungen <= erlaubt && wertungen[j].Kreuzungen == wertungen[k].Kreuzungen
                && std::abs(wertungen[j].Stress - wertungen[k].Stress) <= 1e-6 * (1 + wertungen[k].Stress);
        if (gesehen)
            continue;
        Lauf lauf;
        lauf.Punkte = Gerastert(Gestaucht(Aufgerichtet(kandidaten[k])));
        lauf.Kreuzungen = wertungen[k].Kreuzungen;
        lauf.Unebenheit = Unebenheit(lauf.Punkte, geraden);
        lauf.Stress = wertungen[k].Stress;
        laeufe.push_back(std::move(lauf));
    }
    std::stable_sort(laeufe.begin(), laeufe.end(), [](const Lauf &a, const Lauf &b) {
        return a.Kreuzungen < b.Kreuzungen || (a.Kreuzungen == b.Kreuzungen && a.Unebenheit < b.Unebenheit);
    });
    laeufe.resize(std::min(laeufe.size(), mehrEbnung ? PlanarVorauswahl : Vorauswahl));
    std::optional<Lauf> bestLauf;
    for (Lauf &lauf : laeufe) {
        lauf.Punkte
            = Geebnet(std::move(lauf.Punkte), geraden, mehrEbnung ? PlanarVorRunden : VorRunden, mehrEbnung);
        lauf.Kreuzungen = AlleKreuzungen(netz, lauf.Punkte);
        lauf.Unebenheit = Unebenheit(lauf.Punkte, geraden);
        lauf.Stress = Stress(lauf.Punkte, netz.Abstand, w);
        if (!bestLauf || lauf.VorAls(*bestLauf))
            bestLauf = std::move(lauf);
    }
    Plaetze ergebnis = Geebnet(std::move(bestLauf->Punkte), geraden, EbenRunden, mehrEbnung);
    return ImQuadrat(ergebnis);
}

} // namespace

std::vector<Punkt> FrischePlaetze(int n, const std::vector<Knotenpaar> &paare, const std::vector<int> &linien)
{
    // A drawing is redrawn far more often than its graph changes (a node dragged, a label moved):
    // the places of the last graph are kept.
    using Schluessel = std::pair<int, std::vector<std::pair<Knotenpaar, int>>>;
    thread_local Schluessel letzterGraph { -1, {} };
    thread_local std::vector<Punkt> letztePlaetze;
    // The drawing depends on the graph alone, not on the order of its lines.
    Schluessel graph { n, {} };
    for (std::size_t k = 0; k < paare.size(); ++k)
        graph.second.emplace_back(paare[k], k < linien.size() ? linien[k] : 1);
    std::sort(graph.second.begin(), graph.second.end());
    if (graph == letzterGraph)
        return letztePlaetze;
    std::vector<Knotenpaar> geordnet;
    std::vector<int> anzahl;
    for (const auto &[paar, l] : graph.second) {
        geordnet.push_back(paar);
        anzahl.push_back(l);
    }
    letztePlaetze = Berechne(n, geordnet, anzahl);
    letzterGraph = std::move(graph);
    return letztePlaetze;
}

} // namespace zeichnung
