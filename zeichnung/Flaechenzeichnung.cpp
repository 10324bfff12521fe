// Face drawings of a planar graph: Tutte's barycentric drawing with each of its largest faces
// outside in turn; the barycentric drawing itself, which the grid drawings use too.

#include "zeichnung/Planargraph.h"
#include "zeichnung/Planarzeichnung.h"

#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/planar_face_traversal.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zeichnung::frisch {

namespace {

/// Collects the nodes around every face of an embedding.
struct Flaechensammler : public boost::planar_face_traversal_visitor
{
    std::vector<std::vector<int>> *flaechen = nullptr;
    void begin_face() { flaechen->emplace_back(); }
    template <class Knoten> void next_vertex(Knoten v) { flaechen->back().push_back(static_cast<int>(v)); }
};

} // namespace

// Fixes the outer nodes evenly on a unit circle, then moves each other node that has neighbours to
// their mean, round after round. Places are overwritten as it goes, so a node already uses the new
// places of those before it. More rounds bring the result nearer to balance, but it is not solved
// exactly. A free node without neighbours keeps its starting place.
Plaetze Baryzentrisch(
    const std::vector<int> &aussen, const std::vector<std::vector<int>> &nachbarn, int runden)
{
    Plaetze p(nachbarn.size());
    std::vector<bool> fest(nachbarn.size(), false);
    for (std::size_t k = 0; k < aussen.size(); ++k) {
        const double winkel
            = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(aussen.size());
        p[Z(aussen[k])] = { std::cos(winkel), std::sin(winkel) };
        fest[Z(aussen[k])] = true;
    }
    for (int runde = 0; runde < runden; ++runde)
        for (std::size_t v = 0; v < p.size(); ++v) {
            if (fest[v] || nachbarn[v].empty())
                continue;
            Punkt summe;
            for (int u : nachbarn[v])
                summe = summe + p[Z(u)];
            p[v] = (1.0 / static_cast<double>(nachbarn[v].size())) * summe;
        }
    return p;
}

// The result is empty for fewer than three nodes or when no embedding is found; otherwise it holds
// up to hoechstens drawings, the one with the largest outer face first.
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
    // The edges just added are not in the earlier embedding, so it is computed anew before the
    // next step reads it.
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
        // Which faces get helper nodes depends on the outer face, so each drawing starts from its
        // own copy.
        std::vector<std::vector<int>> mit = nachbarn;
        for (std::size_t f = 0; f < flaechen.size(); ++f) {
            if (f == reihe[r] || flaechen[f].size() <= 3)
                continue;
            // A helper node joined to all corners cuts the face into triangles; without it, an
            // inner part attached at only two nodes would collapse onto a line. A cube has N = 8
            // and five inner faces of four nodes, so its helpers are 8 to 12.
            const int hilfe = static_cast<int>(mit.size());
            mit.emplace_back(flaechen[f]);
            for (int v : flaechen[f])
                mit[Z(v)].push_back(hilfe);
        }
        Plaetze p = Baryzentrisch(aussen, mit, 60);
        // Helpers come after the real nodes, so cutting the list to N drops just them.
        p.resize(Z(netz.N));
        zeichnungen.push_back(std::move(p));
    }
    return zeichnungen;
}

} // namespace zeichnung::frisch
