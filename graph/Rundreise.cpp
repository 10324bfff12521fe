#include "graph/U_Graph.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <vector>

// Both searches walk the simple paths from node 1 depth first, as an exhaustive enumeration
// would, but skip every branch that cannot change the result. To know which branches those are,
// they first work out, for every set of visited nodes and every current end, the cheapest way to
// complete the circuit (a table of 2^n * n entries, filled backwards from the full set). With that
// table a branch without any completion is never entered, and the round trip enters a branch only
// when its cheapest completion undercuts the best tour so far. The results stay those of the full
// enumeration: Hamiltonkreis tries neighbours in descending order and stops at the first circuit,
// which is the greatest node sequence; Rundreise tries them in ascending order and replaces its
// result only on a strict improvement, so among equally light tours the smallest sequence stays.

namespace {

/// The cost of a completion that does not exist.
constexpr std::int64_t KeinWeg = std::numeric_limits<std::int64_t>::max();

/// The working state of one circuit search through the nodes 1..n.
class TKreissuche
{
public:
    explicit TKreissuche(const TGraph &graph)
        : m_graph(graph)
        , m_n(graph.KnotenAnzahl)
        , m_alle((1u << m_n) - 1u)
    {
        assert(m_n >= 0 && m_n <= MaxKnoten);
        graph.Adjazenzmatrix(m_matrix);
        m_pfad.Anzahl = 0;
        m_ergebnis.Anzahl = 0;
        BerechneRestkosten();
    }

    /// Fills Weg with the circuit from node 1 whose node sequence is the greatest, or Anzahl 0.
    void Hamiltonkreis(TKantenfolge &Weg)
    {
        if (m_n > 0)
            SucheHamilton(1);
        Weg = m_ergebnis;
    }

    /// Fills Weg with the lightest circuit from node 1, the smallest node sequence among equally
    /// light ones, or Anzahl 0.
    void Rundreise(TKantenfolge &Weg)
    {
        if (m_n > 0)
            SucheRundreise(1);
        Weg = m_ergebnis;
    }

private:
    static unsigned Bit(int k) { return 1u << (k - 1); }

    /// Node j is a neighbour of node k: the weight is positive and below Unendlich.
    bool Nachbar(int k, int j) const
    {
        const std::int32_t w = m_matrix[k][j];
        return w > 0 && w < Unendlich;
    }

    /// The cheapest path from node k through every node outside `besucht` and back to node 1,
    /// where `besucht` holds node 1 and k; KeinWeg when there is none.
    std::int64_t Rest(unsigned besucht, int k) const { return m_rest[Platz(besucht, k)]; }

    static std::size_t Platz(unsigned besucht, int k)
    {
        return static_cast<std::size_t>(besucht) * MaxKnoten + static_cast<std::size_t>(k - 1);
    }

    void BerechneRestkosten()
    {
        m_rest.assign(static_cast<std::size_t>(m_alle + 1u) * MaxKnoten, KeinWeg);
        // A set with one node more is a greater number, so going down fills each entry before it is read.
        for (unsigned besucht = m_alle; besucht != 0; --besucht) {
            if ((besucht & Bit(1)) == 0)
                continue;
            for (int k = 1; k <= m_n; ++k) {
                if ((besucht & Bit(k)) == 0)
                    continue;
                std::int64_t bester = KeinWeg;
                if (besucht == m_alle) {
                    if (Nachbar(k, 1))
                        bester = m_matrix[k][1];
                } else {
                    for (int j = 1; j <= m_n; ++j) {
                        if ((besucht & Bit(j)) != 0 || !Nachbar(k, j))
                            continue;
                        const std::int64_t rest = Rest(besucht | Bit(j), j);
                        if (rest != KeinWeg)
                            bester = std::min(bester, m_matrix[k][j] + rest);
                    }
                }
                m_rest[Platz(besucht, k)] = bester;
            }
        }
    }

    void Anhaengen(TKantenfolge &folge, int k, int j) const
    {
        TKante &eintrag = folge.Kanten[++folge.Anzahl];
        eintrag.Von = m_graph.Knoten[k];
        eintrag.Nach = m_graph.Knoten[j];
    }

    /// Search from node k, the end of the current path.
    void SucheHamilton(int k)
    {
        m_besucht |= Bit(k);
        if (m_besucht == m_alle) {
            if (Nachbar(k, 1)) {
                m_ergebnis = m_pfad;
                Anhaengen(m_ergebnis, k, 1);
            }
        } else {
            for (int j = m_n; j >= 1 && m_ergebnis.Anzahl == 0; --j) {
                if ((m_besucht & Bit(j)) != 0 || !Nachbar(k, j))
                    continue;
                if (Rest(m_besucht | Bit(j), j) == KeinWeg)
                    continue; // no circuit runs through this branch
                Anhaengen(m_pfad, k, j);
                SucheHamilton(j);
                --m_pfad.Anzahl;
            }
        }
        m_besucht &= ~Bit(k);
    }

    /// Search from node k, the end of the current path of weight m_kosten.
    void SucheRundreise(int k)
    {
        m_besucht |= Bit(k);
        if (m_besucht == m_alle) {
            if (Nachbar(k, 1) && m_kosten + m_matrix[k][1] < m_besteKosten) {
                m_besteKosten = m_kosten + m_matrix[k][1];
                m_ergebnis = m_pfad;
                Anhaengen(m_ergebnis, k, 1);
            }
        } else {
            for (int j = 1; j <= m_n; ++j) {
                if ((m_besucht & Bit(j)) != 0 || !Nachbar(k, j))
                    continue;
                const std::int64_t w = m_matrix[k][j];
                const std::int64_t rest = Rest(m_besucht | Bit(j), j);
                // Only a strictly lighter tour replaces the best one, so a branch whose cheapest
                // tour reaches the best cost cannot change the result.
                if (rest == KeinWeg || m_kosten + w + rest >= m_besteKosten)
                    continue;
                Anhaengen(m_pfad, k, j);
                m_kosten += w;
                SucheRundreise(j);
                m_kosten -= w;
                --m_pfad.Anzahl;
            }
        }
        m_besucht &= ~Bit(k);
    }

    const TGraph &m_graph;
    const int m_n;
    const unsigned m_alle;
    TAdjazenzmatrix m_matrix;
    std::vector<std::int64_t> m_rest;

    unsigned m_besucht = 0;
    TKantenfolge m_pfad;
    TKantenfolge m_ergebnis;
    std::int64_t m_kosten = 0;
    std::int64_t m_besteKosten = KeinWeg;
};

} // namespace

void TGraph::Hamiltonkreis(TKantenfolge &Weg) const
{
    TKreissuche(*this).Hamiltonkreis(Weg);
}

void TGraph::Rundreise(TKantenfolge &Weg) const
{
    TKreissuche(*this).Rundreise(Weg);
}
