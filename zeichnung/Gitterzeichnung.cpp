// Grid drawings of a planar graph (Chrobak and Payne's straight-line drawing of the graph filled up
// to a triangulation), taken when neither the face drawings nor the untangled stress drawings come
// out without a crossing.

#include "zeichnung/Planargraph.h"
#include "zeichnung/Planarzeichnung.h"
#include "zeichnung/Strecken.h"

#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace zeichnung::frisch {

namespace {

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

} // namespace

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
    return Baryzentrisch(Huelle(p), nachbarn, 300);
}

} // namespace zeichnung::frisch
