#pragma once

// The one order in which the spanning trees choose the edges of the matrix.

#include "graph/Ablauf.h"
#include "graph/U_Graph.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

/// Edge a comes before edge b: the lighter first, among equal weights the lower pair of node
/// numbers (i, j), i < j. No two edges between different pairs of nodes are equal in this order.
inline bool KommtVor(const TMatrixKante &a, const TMatrixKante &b)
{
    const auto schluessel = [](const TMatrixKante &k) {
        return std::tuple(k.Gewicht, std::min(k.Von, k.Nach), std::max(k.Von, k.Nach));
    };
    return schluessel(a) < schluessel(b);
}
