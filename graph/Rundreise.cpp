#include "graph/U_Graph.h"

#include "graph/Ablauf.h"

#include <algorithm>
#include <array>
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
// With an observer the same search runs in a second instantiation that also reports each circuit
// it finds (Hamiltonkreis) or each improvement of the best tour (Rundreise), and at the end the
// number of paths examined and of branches skipped; without one it counts and reports nothing.

namespace {

/// The cost of a completion that does not exist.
constexpr std::int64_t KeinWeg = std::numeric_limits<std::int64_t>::max();

/// The working state of one circuit search through the nodes 1..n.
class TKreissuche
{
public:
    TKreissuche(const TGraph &graph, TAblaufBeobachter *beobachter)
        : m_graph(graph)
        , m_beobachter(beobachter)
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
        if (m_beobachter == nullptr) {
            if (m_n > 0)
                SucheHamilton<false>(1);
        } else {
            if (m_n > 0)
                SucheHamilton<true>(1);
            MeldeEnde();
        }
        Weg = m_ergebnis;
    }

    /// Fills Weg with the lightest circuit from node 1, the smallest node sequence among equally
    /// light ones, or Anzahl 0.
    void Rundreise(TKantenfolge &Weg)
    {
        if (m_beobachter == nullptr) {
            if (m_n > 0)
                SucheRundreise<false>(1);
        } else {
            if (m_n > 0)
                SucheRundreise<true>(1);
            MeldeEnde();
        }
        Weg = m_ergebnis;
    }

private:
    static unsigned Bit(int k) { return 1u << (k - 1); }

    bool Nachbar(int k, int j) const { return IstNachbargewicht(m_matrix[k][j]); }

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

    /// The current path as node numbers, closed back to node 1.
    std::vector<std::int32_t> Kreisfolge() const
    {
        std::vector<std::int32_t> folge(m_folge.begin(), m_folge.begin() + m_tiefe);
        folge.push_back(1);
        return folge;
    }

    /// The total weight of a circuit given as node numbers.
    std::int64_t Gewicht(const std::vector<std::int32_t> &folge) const
    {
        std::int64_t summe = 0;
        for (std::size_t i = 1; i < folge.size(); ++i)
            summe += m_matrix[folge[i - 1]][folge[i]];
        return summe;
    }

    /// Reports the circuit that the current path closes at node k: a Hamilton circuit found, or a
    /// tour better than `vorher`.
    void MeldeKreis(TSchrittArt art, int k, std::int64_t vorher)
    {
        TAblaufSchritt schritt;
        schritt.Art = art;
        schritt.Knoten = k;
        schritt.Von = k;
        schritt.Nach = 1;
        schritt.Folge = Kreisfolge();
        schritt.Kosten = Gewicht(schritt.Folge);
        schritt.BesteKosten = vorher;
        schritt.Ja = true;
        m_ergebnisFolge = schritt.Folge;
        m_beobachter->Schritt(schritt);
    }

    void MeldeEnde()
    {
        TAblaufSchritt schritt;
        schritt.Art = TSchrittArt::KreisSucheEnde;
        schritt.Anzahl = m_untersucht;
        schritt.Uebersprungen = m_uebersprungen;
        schritt.Ja = m_ergebnis.Anzahl > 0;
        schritt.Folge = m_ergebnisFolge;
        if (schritt.Ja)
            schritt.Kosten = Gewicht(m_ergebnisFolge);
        m_beobachter->Schritt(schritt);
    }

    /// Search from node k, the end of the current path.
    template <bool MitAblauf> void SucheHamilton(int k)
    {
        m_besucht |= Bit(k);
        if constexpr (MitAblauf) {
            ++m_untersucht;
            m_folge[static_cast<std::size_t>(m_tiefe++)] = k;
        }
        if (m_besucht == m_alle) {
            if (Nachbar(k, 1)) {
                m_ergebnis = m_pfad;
                Anhaengen(m_ergebnis, k, 1);
                if constexpr (MitAblauf)
                    MeldeKreis(TSchrittArt::HamiltonKreis, k, KeinWeg);
            }
        } else {
            for (int j = m_n; j >= 1 && m_ergebnis.Anzahl == 0; --j) {
                if ((m_besucht & Bit(j)) != 0 || !Nachbar(k, j))
                    continue;
                if (Rest(m_besucht | Bit(j), j) == KeinWeg) {
                    if constexpr (MitAblauf)
                        ++m_uebersprungen;
                    continue; // no circuit runs through this branch
                }
                Anhaengen(m_pfad, k, j);
                SucheHamilton<MitAblauf>(j);
                --m_pfad.Anzahl;
            }
        }
        if constexpr (MitAblauf)
            --m_tiefe;
        m_besucht &= ~Bit(k);
    }

    /// Search from node k, the end of the current path of weight m_kosten.
    template <bool MitAblauf> void SucheRundreise(int k)
    {
        m_besucht |= Bit(k);
        if constexpr (MitAblauf) {
            ++m_untersucht;
            m_folge[static_cast<std::size_t>(m_tiefe++)] = k;
        }
        if (m_besucht == m_alle) {
            if (Nachbar(k, 1) && m_kosten + m_matrix[k][1] < m_besteKosten) {
                const std::int64_t vorher = m_besteKosten;
                m_besteKosten = m_kosten + m_matrix[k][1];
                m_ergebnis = m_pfad;
                Anhaengen(m_ergebnis, k, 1);
                if constexpr (MitAblauf)
                    MeldeKreis(TSchrittArt::RundreiseBesser, k, vorher);
            }
        } else {
            for (int j = 1; j <= m_n; ++j) {
                if ((m_besucht & Bit(j)) != 0 || !Nachbar(k, j))
                    continue;
                const std::int64_t w = m_matrix[k][j];
                const std::int64_t rest = Rest(m_besucht | Bit(j), j);
                // Only a strictly lighter tour replaces the best one, so a branch whose cheapest
                // tour reaches the best cost cannot change the result.
                if (rest == KeinWeg || m_kosten + w + rest >= m_besteKosten) {
                    if constexpr (MitAblauf)
                        ++m_uebersprungen;
                    continue;
                }
                Anhaengen(m_pfad, k, j);
                m_kosten += w;
                SucheRundreise<MitAblauf>(j);
                m_kosten -= w;
                --m_pfad.Anzahl;
            }
        }
        if constexpr (MitAblauf)
            --m_tiefe;
        m_besucht &= ~Bit(k);
    }

    const TGraph &m_graph;
    TAblaufBeobachter *const m_beobachter;
    const int m_n;
    const unsigned m_alle;
    TAdjazenzmatrix m_matrix;
    std::vector<std::int64_t> m_rest;

    unsigned m_besucht = 0;
    TKantenfolge m_pfad;
    TKantenfolge m_ergebnis;
    std::int64_t m_kosten = 0;
    std::int64_t m_besteKosten = KeinWeg;

    // Kept only by the instantiation with an observer.
    std::array<std::int32_t, MaxKnoten> m_folge {}; ///< the current path as node numbers
    int m_tiefe = 0;
    std::int64_t m_untersucht = 0;
    std::int64_t m_uebersprungen = 0;
    std::vector<std::int32_t> m_ergebnisFolge;
};

} // namespace

void TGraph::Hamiltonkreis(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    TKreissuche(*this, Beobachter).Hamiltonkreis(Weg);
}

void TGraph::Rundreise(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    TKreissuche(*this, Beobachter).Rundreise(Weg);
}
