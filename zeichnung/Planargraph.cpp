/*
 * Tests graphs for planarity with Boost's Boyer-Myrvold test, either with an embedding or from
 * plain lines, and picks out a planar part by testing again after each line added.
 */
#include "zeichnung/Planargraph.h"

#include "zeichnung/Planarzeichnung.h"

#include <boost/graph/boyer_myrvold_planar_test.hpp>

namespace zeichnung::frisch {

bool Bette(Planargraph &g, Einbettung &einbettung)
{
    int nummer = 0;
    // The test looks edges up by this index, so each needs its own number first.
    for (auto [e, ende] = boost::edges(g); e != ende; ++e)
        boost::put(boost::edge_index, g, *e, nummer++);
    einbettung.assign(boost::num_vertices(g), {});
    return boost::boyer_myrvold_planarity_test(
        boost::boyer_myrvold_params::graph = g, boost::boyer_myrvold_params::embedding = einbettung.data());
}

bool IstPlanar(const Netz &netz)
{
    // The smallest non-planar graph, K5, has five nodes.
    if (netz.N < 5)
        return true;
    Planargraph g(Z(netz.N));
    for (const auto &[a, b] : netz.Linien)
        boost::add_edge(Z(a), Z(b), g);
    return boost::boyer_myrvold_planarity_test(g);
}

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

} // namespace zeichnung::frisch
