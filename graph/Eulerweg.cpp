#include "graph/U_Graph.h"

#include "graph/Ablauf.h"
#include "graph/Eulergrade.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

// Hierholzer's algorithm as it is taught: walk from the start until stuck, which gives the first
// subtour and the path; then, while edge lines are unused, walk a closed subtour from the first
// node of the path that still has one and merge it into the path at that node. When the walk
// starts at an odd node, every other node keeps an even number of unused lines, so the first walk
// can only get stuck at the other odd node, and every later walk only where it began.
// With an observer the same search runs in a second instantiation that also reports each edge,
// each subtour and each merge; without one it keeps no edge lines and reports nothing.

namespace {

class TEulerwegsuche
{
public:
    TEulerwegsuche(const TGraph &graph, TAblaufBeobachter *beobachter)
        : m_graph(graph)
        , m_beobachter(beobachter)
    {
        m_benutzt.fill(false);
        m_naechste.fill(graph.KantenAnzahl);
        m_pfad.reserve(static_cast<std::size_t>(graph.KantenAnzahl));
        m_teil.reserve(static_cast<std::size_t>(graph.KantenAnzahl));
    }

    void Suche(TKantenfolge &Weg)
    {
        Weg.Anzahl = 0;
        const TEulergrade grade = Eulergrade(m_graph);
        const bool moeglich = m_graph.KantenAnzahl > 0 && grade.Zusammen
            && (grade.Ungerade.empty() || grade.Ungerade.size() == 2);
        if (!moeglich) {
            if (m_beobachter != nullptr) {
                TEulerwegschritt schritt;
                schritt.Art = TEulerwegart::EulerwegKeiner;
                schritt.Ja = m_graph.KantenAnzahl == 0;
                if (m_graph.KantenAnzahl > 0) {
                    if (grade.Ungerade.size() > 2)
                        schritt.Namen = grade.Ungerade;
                    schritt.Zusammen = grade.Zusammen;
                    schritt.Kantenzeilen = grade.Getrennt;
                }
                m_beobachter->Schritt(schritt);
            }
            return;
        }
        for (std::size_t name = 0; name < m_rest.size(); ++name)
            m_rest[name] = grade.Grad[name];
        // The odd names come in node-list order first, so the first of them is the start.
        const char start = grade.Ungerade.empty() ? Eulerkreisstart(m_graph) : grade.Ungerade.front();
        if (m_beobachter == nullptr)
            Hierholzer<false>(start, grade);
        else
            Hierholzer<true>(start, grade);
        for (const TWegKante &eintrag : m_pfad)
            Weg.Kanten[++Weg.Anzahl]
                = TKante { eintrag.Von, eintrag.Nach, m_graph.Kanten[eintrag.Zeile].Gewicht };
    }

private:
    static std::size_t Platz(char name) { return static_cast<unsigned char>(name); }

    /// The unused edge line with the highest number at the node of this name, 0 for none. The
    /// lines above a name's mark are used or do not meet it, and used lines stay used, so each
    /// mark only moves down.
    std::int32_t Naechste(char name)
    {
        std::int32_t &j = m_naechste[Platz(name)];
        while (j >= 1 && (m_benutzt[j] || (m_graph.Kanten[j].Von != name && m_graph.Kanten[j].Nach != name)))
            --j;
        return j;
    }

    /// Walks from `von` until stuck, into m_teil.
    template <bool MitAblauf> void Laufe(char von)
    {
        m_teil.clear();
        char aktuell = von;
        for (std::int32_t j = Naechste(aktuell); j != 0; j = Naechste(aktuell)) {
            const TKante &kante = m_graph.Kanten[j];
            const char weiter = kante.Nach != aktuell ? kante.Nach : kante.Von;
            m_benutzt[j] = true;
            --m_offen;
            --m_rest[Platz(aktuell)];
            --m_rest[Platz(weiter)];
            m_teil.push_back(TWegKante { j, aktuell, weiter });
            aktuell = weiter;
            if constexpr (MitAblauf) {
                TEulerwegschritt schritt;
                schritt.Zeile = j;
                schritt.VonName = m_teil.back().Von;
                schritt.NachName = weiter;
                schritt.Von = Knotennummer(m_graph, schritt.VonName);
                schritt.Nach = Knotennummer(m_graph, weiter);
                Melde(TEulerwegart::EulerwegKante, aktuell, std::move(schritt));
            }
        }
    }

    template <bool MitAblauf> void Hierholzer(char start, const TEulergrade &grade)
    {
        m_offen = m_graph.KantenAnzahl;
        if constexpr (MitAblauf) {
            TEulerwegschritt schritt;
            schritt.Namen = grade.Ungerade;
            Melde(TEulerwegart::EulerwegStart, start, std::move(schritt));
        }
        Laufe<MitAblauf>(start);
        m_pfad = m_teil;
        int teiltouren = 1;
        if constexpr (MitAblauf) {
            TEulerwegschritt schritt;
            schritt.Anzahl = teiltouren;
            Melde(TEulerwegart::EulerwegTeiltour, m_pfad.back().Nach, std::move(schritt));
        }

        while (m_offen > 0) {
            // The first node along the path with an unused line; the edges hang together, so
            // there is one while lines are unused.
            std::size_t stelle = 0;
            char knoten = m_pfad.front().Von;
            while (m_rest[Platz(knoten)] == 0) {
                if (stelle == m_pfad.size()) {
                    assert(false && "Euler path: unused edge lines apart from the path");
                    m_pfad.clear();
                    return;
                }
                knoten = m_pfad[stelle++].Nach;
            }
            if constexpr (MitAblauf) {
                m_teil.clear();
                TEulerwegschritt schritt;
                schritt.Anzahl = static_cast<std::int64_t>(stelle);
                Melde(TEulerwegart::EulerwegWeiter, knoten, std::move(schritt));
            }
            Laufe<MitAblauf>(knoten);
            ++teiltouren;
            if constexpr (MitAblauf) {
                TEulerwegschritt schritt;
                schritt.Anzahl = teiltouren;
                Melde(TEulerwegart::EulerwegTeiltour, m_teil.back().Nach, std::move(schritt));
            }
            m_pfad.insert(m_pfad.begin() + static_cast<std::ptrdiff_t>(stelle), m_teil.begin(), m_teil.end());
            if constexpr (MitAblauf) {
                TEulerwegschritt schritt;
                schritt.Anzahl = static_cast<std::int64_t>(stelle);
                Melde(TEulerwegart::EulerwegEinfuegen, knoten, std::move(schritt));
            }
        }
    }

    void Melde(TEulerwegart art, char aktuell, TEulerwegschritt schritt)
    {
        schritt.Art = art;
        schritt.Name = aktuell;
        schritt.Knoten = Knotennummer(m_graph, aktuell);
        for (int j = 1; j <= m_graph.KantenAnzahl; ++j)
            if (!m_benutzt[j])
                schritt.Kantenzeilen.push_back(j);
        schritt.Weg = m_pfad;
        schritt.Teiltour = m_teil;
        m_beobachter->Schritt(schritt);
    }

    const TGraph &m_graph;
    TAblaufBeobachter *const m_beobachter;
    TFeld<bool, MaxKanten> m_benutzt;
    /// Per name by character value: the mark of Naechste.
    std::array<std::int32_t, 256> m_naechste {};
    /// Per name by character value: the unused edge ends at it.
    std::array<std::int32_t, 256> m_rest {};
    int m_offen = 0;
    /// The path, and the subtour being walked.
    std::vector<TWegKante> m_pfad;
    std::vector<TWegKante> m_teil;
};

} // namespace

void TGraph::FindeEulerweg(TKantenfolge &Weg, TAblaufBeobachter *Beobachter) const
{
    TEulerwegsuche(*this, Beobachter).Suche(Weg);
}
