// The yardstick for graphen-cli's circuit searches as whole processes: the same graph file read the
// same way, then every simple path from node 1 walked depth first with the visited nodes as a bit
// mask and nothing pruned. `bitmaske hamilton DATEI` tries the neighbours in descending order and
// stops at the first circuit, as graphen-cli hamilton reports it; `bitmaske tsp DATEI` walks every
// path in ascending order and keeps the first of the lightest circuits. Both print the circuit as
// node names and how many paths they entered.
//
// Timed from outside against graphen-cli on the same file, for example with
//   /usr/bin/time -v build/bench/bench/bitmaske tsp bench/graphen/k10-zufall.txt
// The graphs in bench/graphen are the hardest of ten nodes and 100 lines for the enumeration:
// k10-zufall.txt joins every pair (random weights, 986410 paths for the round trip), and
// k9-mit-blatt.txt has no Hamilton circuit, its nine nodes joined pairwise and the tenth hanging
// at one of them (123301 paths, all walked before the answer is known).

#include "graph/U_Graph.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <vector>

namespace {

class TAufzaehlung
{
public:
    TAufzaehlung(const TGraph &graph, bool absteigend)
        : m_graph(graph)
        , m_n(graph.KnotenAnzahl)
        , m_absteigend(absteigend)
    {
        graph.Adjazenzmatrix(m_matrix);
        for (int k = 1; k <= m_n; ++k)
            for (int j = 1; j <= m_n; ++j)
                if (j != k && IstNachbargewicht(m_matrix[k][j]))
                    m_nachbarn[k] |= 1u << (j - 1);
    }

    /// Walks the paths from node 1; true when a circuit was found.
    bool Laufe(bool ersterGenuegt)
    {
        m_ersterGenuegt = ersterGenuegt;
        if (m_n == 0)
            return false;
        m_pfad.assign(1, 1);
        Schritt(1, 1u, 0);
        return !m_bester.empty();
    }

    const std::vector<int> &Kreis() const { return m_bester; }
    std::int64_t Gewicht() const { return m_bestesGewicht; }
    std::uint64_t Pfade() const { return m_pfade; }
    char Name(int k) const { return m_graph.Knoten[k]; }

private:
    /// Extends the path that ends at `k` and holds the nodes of `besucht`; false to stop.
    bool Schritt(int k, unsigned besucht, std::int64_t gewicht)
    {
        ++m_pfade;
        const unsigned alle = (1u << m_n) - 1u;
        if (besucht == alle) {
            if ((m_nachbarn[k] & 1u) == 0)
                return true;
            const std::int64_t kreis = gewicht + m_matrix[k][1];
            if (m_bester.empty() || kreis < m_bestesGewicht) {
                m_bester = m_pfad;
                m_bester.push_back(1);
                m_bestesGewicht = kreis;
            }
            return !m_ersterGenuegt;
        }
        const unsigned offen = m_nachbarn[k] & ~besucht;
        for (int i = 0; i < m_n; ++i) {
            const int j = m_absteigend ? m_n - i : i + 1;
            if ((offen & (1u << (j - 1))) == 0)
                continue;
            m_pfad.push_back(j);
            const bool weiter = Schritt(j, besucht | (1u << (j - 1)), gewicht + m_matrix[k][j]);
            m_pfad.pop_back();
            if (!weiter)
                return false;
        }
        return true;
    }

    const TGraph &m_graph;
    int m_n;
    bool m_absteigend;
    bool m_ersterGenuegt = false;
    TAdjazenzmatrix m_matrix {};
    unsigned m_nachbarn[MaxKnoten + 1] {};
    std::vector<int> m_pfad;
    std::vector<int> m_bester;
    std::int64_t m_bestesGewicht = std::numeric_limits<std::int64_t>::max();
    std::uint64_t m_pfade = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const bool hamilton = argc == 3 && std::strcmp(argv[1], "hamilton") == 0;
    if (argc != 3 || (!hamilton && std::strcmp(argv[1], "tsp") != 0)) {
        std::fprintf(stderr, "Aufruf: bitmaske hamilton|tsp DATEI\n");
        return 2;
    }
    try {
        TGraph graph;
        graph.LadeAusDatei(argv[2]);
        TAufzaehlung aufzaehlung(graph, hamilton);
        std::string text;
        if (aufzaehlung.Laufe(hamilton)) {
            for (int k : aufzaehlung.Kreis())
                text += aufzaehlung.Name(k);
            if (!hamilton)
                text += " Gewicht " + std::to_string(aufzaehlung.Gewicht());
        } else {
            text = "kein Kreis";
        }
        std::printf("%s, %llu Pfade\n", text.c_str(), static_cast<unsigned long long>(aufzaehlung.Pfade()));
    } catch (const std::exception &f) {
        std::fprintf(stderr, "%s\n", f.what());
        return 1;
    }
    return 0;
}
