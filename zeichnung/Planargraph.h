#pragma once

// The graph as Boost.Graph's planarity test and planar drawings take it, for the files that draw
// planar graphs (Planarzeichnung.h) only.

#include <boost/graph/adjacency_list.hpp>

#include <vector>

namespace zeichnung::frisch {

// Nodes in a vector, so that their index is their number; edges numbered by a property of their own.
using Planargraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
    boost::property<boost::edge_index_t, int>>;
using Einbettung = std::vector<std::vector<boost::graph_traits<Planargraph>::edge_descriptor>>;

/// Numbers the edges of g and tests it for planarity, with the embedding found in `einbettung`.
bool Bette(Planargraph &g, Einbettung &einbettung);

} // namespace zeichnung::frisch
