#include "graph/U_Graph.h"

#include "graph/Ablauf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <type_traits>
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
//
// With an observer the same search runs in a second instantiation that shows the backtracking
// that a lesson shows: it enters the branches without a completion too, so that their dead
// ends and the steps back show, and reports each extension, each dead end, each branch that the
// round trip skips for its weight, each circuit and each improvement. Entering a branch without a
// completion finds no circuit, so the results stay the same. After KreisSucheVolleSchritte steps
// only the circuits are reported, and from then on the branches without a completion are skipped
// again, which keeps the search with an observer as fast as the one without (on ten nodes a full
// backtracking can enter over a hundred thousand paths); the last step gives the counts. Without
// an observer the search counts and reports nothing.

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
        Durchsuche(Weg, [this](auto mitAblauf) { SucheHamilton<decltype(mitAblauf)::value>(1); });
    }

    /// Fills Weg with the lightest circuit from node 1, the smallest node sequence among equally
    /// light ones, or Anzahl 0.
    void Rundreise(TKantenfolge &Weg)
    {
        Durchsuche(Weg, [this](auto mitAblauf) { SucheRundreise<decltype(mitAblauf)::value>(1); });
    }

private:
    /// Runs `suche` from node 1 and fills Weg with its result: `suche` gets std::true_type for the
    /// instantiation with an observer, which the first and the last step frame, and
    /// std::false_type for the one without, which reports nothing.
    template <typename Suche> void Durchsuche(TKantenfolge &Weg, Suche suche)
    {
        if (m_beobachter == nullptr) {
            if (m_n > 0)
                suche(std::false_type {});
        } else {
            if (m_n > 0) {
                MeldeStart();
                suche(std::true_type {});
            }
            MeldeEnde();
        }
        Weg = m_ergebnis;
    }

    static unsigned Bit(int k) { return 1u << (k - 1); }

    bool Nachbar(int k, int j) const { return IstNachbargewicht(m_matrix[k][j]); }

    /// The cheapest path from node k through every node outside `besucht` and back to node 1,
    /// where `besucht` holds node 1 and k; KeinWeg when there is none.
    std::int64_t Rest(unsigned besucht, int k) const { return m_rest[Platz(besucht, k)]; }

    /// Every set in the table holds node 1, so its bit is left out of the index.
    static std::size_t Platz(unsigned besucht, int k)
    {
        assert((besucht & 1u) != 0);
        return static_cast<std::size_t>(besucht >> 1) * MaxKnoten + static_cast<std::size_t>(k - 1);
    }

    void BerechneRestkosten()
    {
        m_rest.assign(static_cast<std::size_t>((m_alle >> 1) + 1u) * MaxKnoten, KeinWeg);
        // The neighbours of each node as a set, so that the loops below visit only the nodes that
        // count: a short process spends a good part of its time here.
        std::array<unsigned, MaxKnoten + 1> nachbarn {};
        for (int k = 1; k <= m_n; ++k)
            for (int j = 1; j <= m_n; ++j)
                if (j != k && Nachbar(k, j))
                    nachbarn[static_cast<std::size_t>(k)] |= Bit(j);
        if (m_n == 0)
            return;
        // A set with one node more is a greater number, so going down fills each entry before it is
        // read; the sets with node 1 are the odd numbers.
        for (int teil = static_cast<int>(m_alle >> 1); teil >= 0; --teil) {
            const unsigned besucht = (static_cast<unsigned>(teil) << 1) | 1u;
            for (unsigned ende = besucht; ende != 0; ende &= ende - 1) {
                const int k = std::countr_zero(ende) + 1;
                std::int64_t bester = KeinWeg;
                if (besucht == m_alle) {
                    if (Nachbar(k, 1))
                        bester = m_matrix[k][1];
                } else {
                    for (unsigned offen = nachbarn[static_cast<std::size_t>(k)] & ~besucht; offen != 0;
                         offen &= offen - 1) {
                        const int j = std::countr_zero(offen) + 1;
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

    /// The current path as node numbers.
    std::vector<std::int32_t> Pfadfolge() const
    {
        return std::vector<std::int32_t>(m_folge.begin(), m_folge.begin() + m_tiefe);
    }

    /// The current path as node numbers, closed back to node 1.
    std::vector<std::int32_t> Kreisfolge() const
    {
        std::vector<std::int32_t> folge = Pfadfolge();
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

    /// Counts a step of the search and tells whether it is still reported in full.
    bool Zeige()
    {
        if (m_gemeldet < KreisSucheVolleSchritte) {
            ++m_gemeldet;
            return true;
        }
        ++m_nichtGezeigt;
        return false;
    }

    /// Beyond the steps shown in full the search skips the branches without a completion as the
    /// search without an observer does, counting each as a skipped step not shown: true when the
    /// branch is skipped so.
    bool OhneSackgassen()
    {
        if (m_gemeldet < KreisSucheVolleSchritte)
            return false;
        ++m_uebersprungen;
        ++m_nichtGezeigt;
        return true;
    }

    /// A step at a path: its kind, the edge Von -> Nach, the node it is at and its yes/no.
    void MeldePfad(
        TKreissucheart art, int von, int nach, int knoten, std::vector<std::int32_t> folge, bool ja)
    {
        TKreissucheschritt schritt;
        schritt.Art = art;
        schritt.Von = von;
        schritt.Nach = nach;
        schritt.Knoten = knoten;
        schritt.Ja = ja;
        schritt.Kosten = Gewicht(folge);
        schritt.Folge = std::move(folge);
        m_beobachter->Schritt(schritt);
    }

    void MeldeStart()
    {
        if (Zeige())
            MeldePfad(TKreissucheart::KreisSucheStart, 0, 0, 1, { 1 }, false);
    }

    /// The path, ending at k, goes on to j.
    void MeldeVor(int k, int j)
    {
        if (!Zeige())
            return;
        std::vector<std::int32_t> folge = Pfadfolge();
        folge.push_back(j);
        MeldePfad(TKreissucheart::KreisSucheVor, k, j, j, std::move(folge), false);
    }

    /// The search at k is over and k has left the current path, which now ends where the search
    /// goes back to; `sackgasse`: k had no way on.
    void MeldeZurueck(int k, bool sackgasse)
    {
        if (sackgasse)
            ++m_sackgassen;
        if (!Zeige())
            return;
        std::vector<std::int32_t> folge = Pfadfolge();
        const int zurueck = folge.back();
        MeldePfad(TKreissucheart::KreisSucheZurueck, k, zurueck, zurueck, std::move(folge), sackgasse);
    }

    /// The round trip skips the branch from k, the end of the current path, to j: `rest` is the
    /// lightest way from k over j back to node 1.
    void MeldeAusgelassen(int k, int j, std::int64_t rest)
    {
        if (!Zeige())
            return;
        TKreissucheschritt schritt;
        schritt.Art = TKreissucheart::KreisSucheAusgelassen;
        schritt.Von = k;
        schritt.Nach = j;
        schritt.Knoten = k;
        schritt.Folge = Pfadfolge();
        schritt.Kosten = m_kosten;
        schritt.Rest = rest;
        schritt.BesteKosten = m_besteKosten;
        m_beobachter->Schritt(schritt);
    }

    /// Reports the circuit that the current path closes at node k: a Hamilton circuit found, or a
    /// tour better than `vorher`. Circuits are reported beyond the steps shown in full as well.
    void MeldeKreis(TKreissucheart art, int k, std::int64_t vorher)
    {
        ++m_gemeldet;
        TKreissucheschritt schritt;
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
        TKreissucheschritt schritt;
        schritt.Art = TKreissucheart::KreisSucheEnde;
        schritt.Anzahl = m_untersucht;
        schritt.Uebersprungen = m_uebersprungen;
        schritt.Sackgassen = m_sackgassen;
        schritt.NichtGezeigt = m_nichtGezeigt;
        schritt.Ja = m_ergebnis.Anzahl > 0;
        schritt.Folge = m_ergebnisFolge;
        if (schritt.Ja)
            schritt.Kosten = Gewicht(m_ergebnisFolge);
        m_beobachter->Schritt(schritt);
    }

    /// Node k becomes the end of the current path; the instantiation with an observer counts it and
    /// keeps the path as node numbers.
    template <bool MitAblauf> void Betrete(int k)
    {
        m_besucht |= Bit(k);
        if constexpr (MitAblauf) {
            ++m_untersucht;
            m_folge[static_cast<std::size_t>(m_tiefe++)] = k;
        }
    }

    /// Search from node k, the end of the current path.
    template <bool MitAblauf> void SucheHamilton(int k)
    {
        Betrete<MitAblauf>(k);
        // k had a way on: a branch entered, or the closing edge.
        [[maybe_unused]] bool weiter = false;
        if (m_besucht == m_alle) {
            if (Nachbar(k, 1)) {
                weiter = true;
                m_ergebnis = m_pfad;
                Anhaengen(m_ergebnis, k, 1);
                if constexpr (MitAblauf)
                    MeldeKreis(TKreissucheart::HamiltonKreis, k, KeinWeg);
            }
        } else {
            for (int j = m_n; j >= 1 && m_ergebnis.Anzahl == 0; --j) {
                if ((m_besucht & Bit(j)) != 0 || !Nachbar(k, j))
                    continue;
                if (Rest(m_besucht | Bit(j), j) == KeinWeg) {
                    if constexpr (!MitAblauf)
                        continue; // no circuit runs through this branch
                    else if (OhneSackgassen()) {
                        weiter = true;
                        continue;
                    }
                }
                weiter = true;
                Anhaengen(m_pfad, k, j);
                if constexpr (MitAblauf)
                    MeldeVor(k, j);
                SucheHamilton<MitAblauf>(j);
                --m_pfad.Anzahl;
            }
        }
        if constexpr (MitAblauf) {
            --m_tiefe;
            // Once the circuit is found the search ends; there is no step back.
            if (k != 1 && m_ergebnis.Anzahl == 0)
                MeldeZurueck(k, !weiter);
        }
        m_besucht &= ~Bit(k);
    }

    /// Search from node k, the end of the current path of weight m_kosten.
    template <bool MitAblauf> void SucheRundreise(int k)
    {
        Betrete<MitAblauf>(k);
        // k had a way on: a branch entered or skipped, or the closing edge.
        [[maybe_unused]] bool weiter = false;
        if (m_besucht == m_alle) {
            if (Nachbar(k, 1)) {
                weiter = true;
                if (m_kosten + m_matrix[k][1] < m_besteKosten) {
                    const std::int64_t vorher = m_besteKosten;
                    m_besteKosten = m_kosten + m_matrix[k][1];
                    m_ergebnis = m_pfad;
                    Anhaengen(m_ergebnis, k, 1);
                    if constexpr (MitAblauf)
                        MeldeKreis(TKreissucheart::RundreiseBesser, k, vorher);
                }
            }
        } else {
            for (int j = 1; j <= m_n; ++j) {
                if ((m_besucht & Bit(j)) != 0 || !Nachbar(k, j))
                    continue;
                const std::int64_t w = m_matrix[k][j];
                const std::int64_t rest = Rest(m_besucht | Bit(j), j);
                if (rest == KeinWeg) {
                    if constexpr (!MitAblauf)
                        continue; // no tour runs through this branch
                    else if (OhneSackgassen()) {
                        weiter = true;
                        continue;
                    }
                } else if (m_kosten + w + rest >= m_besteKosten) {
                    // Only a strictly lighter tour replaces the best one, so a branch whose
                    // cheapest tour reaches the best cost cannot change the result.
                    if constexpr (MitAblauf) {
                        weiter = true;
                        ++m_uebersprungen;
                        MeldeAusgelassen(k, j, w + rest);
                    }
                    continue;
                }
                weiter = true;
                Anhaengen(m_pfad, k, j);
                m_kosten += w;
                if constexpr (MitAblauf)
                    MeldeVor(k, j);
                SucheRundreise<MitAblauf>(j);
                m_kosten -= w;
                --m_pfad.Anzahl;
            }
        }
        if constexpr (MitAblauf) {
            --m_tiefe;
            if (k != 1)
                MeldeZurueck(k, !weiter);
        }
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
    std::int64_t m_sackgassen = 0;
    std::int64_t m_gemeldet = 0; ///< the steps reported
    std::int64_t m_nichtGezeigt = 0; ///< the steps counted but not reported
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
