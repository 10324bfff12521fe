#pragma once

// The pieces of a set of nodes 1..n as edges join them (union-find), for the spanning trees.

#include "graph/Feld.h"
#include "graph/U_Graph.h"

#include <cassert>
#include <cstdint>

/// Nodes 1..n, each a piece of its own until Vereinige joins two pieces. Every piece is
/// represented by its smallest node number.
class TZerlegung
{
public:
    explicit TZerlegung(int n)
        : m_n(n)
    {
        assert(n >= 0 && n <= MaxKnoten);
        for (int k = 1; k <= MaxKnoten; ++k)
            m_vertreter[k] = k;
    }

    /// The smallest node number of k's piece.
    std::int32_t Vertreter(std::int32_t k)
    {
        while (m_vertreter[k] != k) {
            m_vertreter[k] = m_vertreter[m_vertreter[k]];
            k = m_vertreter[k];
        }
        return k;
    }

    /// Joins the pieces of a and b; false when they are one piece already.
    bool Vereinige(std::int32_t a, std::int32_t b)
    {
        const std::int32_t x = Vertreter(a);
        const std::int32_t y = Vertreter(b);
        if (x == y)
            return false;
        // The smaller number stays the representative.
        if (x < y)
            m_vertreter[y] = x;
        else
            m_vertreter[x] = y;
        return true;
    }

    /// Per node 1..n its representative (0 beyond n).
    TFeld<std::int32_t, MaxKnoten> Vertreter()
    {
        TFeld<std::int32_t, MaxKnoten> vertreter {};
        for (int k = 1; k <= m_n; ++k)
            vertreter[k] = Vertreter(k);
        return vertreter;
    }

    /// Numbers the pieces from 1 in the order of their first node into the result's Teile and Teil.
    void Nummeriere(TSpannbaum &baum)
    {
        baum.Teile = 0;
        baum.Teil.fill(0);
        for (int k = 1; k <= m_n; ++k) {
            const std::int32_t v = Vertreter(k);
            baum.Teil[k] = v == k ? ++baum.Teile : baum.Teil[v];
        }
    }

private:
    int m_n;
    TFeld<std::int32_t, MaxKnoten> m_vertreter {};
};
