#include "befehle/Pruefbefund.h"
#include "datei/Zeichensatz.h"

#include <algorithm>
#include <deque>

// The searches are checked by walking the search along the answer. The state is the one that
// every one of the three searches keeps: the visited nodes and the container of open nodes (the
// recursion's open scans are a stack too). Before each tree edge the search drops the open nodes
// that have no unvisited neighbour left, from the end it works on, and starts a new tree at the
// first node not yet reached when none is left; the node it then works on must give the next
// edge. In the strict order that edge is the program's own next entry; in any order it may go to
// any unvisited neighbour. The state also explains why an entry cannot come next.

namespace befehle::pruefung {

namespace {

struct Suchstand
{
    /// The open nodes: the top of the stack is the back, the front of the queue the front.
    std::deque<std::int32_t> Offen;
    /// Visited flags by node number (slot 0 unused).
    std::vector<bool> Besucht;
    /// The node worked on is the root of a tree that has given no edge yet.
    bool NeuerBaum = false;
    /// The nodes that the last preparation dropped for want of an unvisited neighbour.
    std::vector<std::int32_t> GeradeFertig;
};

class Suche
{
public:
    Suche(const TGraph &graph, Suchart art)
        : m_graph(graph)
        , m_art(art)
        , m_n(graph.KnotenAnzahl)
    {
        graph.Adjazenzmatrix(m_matrix);
    }

    Suchstand Anfang() const
    {
        Suchstand stand;
        stand.Besucht.assign(static_cast<std::size_t>(m_n) + 1, false);
        return stand;
    }

    /// Drops the open nodes without unvisited neighbours and starts new trees until the node worked
    /// on has one; returns that node, 0 when every node is visited and the search is over.
    std::int32_t Vorbereiten(Suchstand &stand) const
    {
        stand.GeradeFertig.clear();
        for (;;) {
            while (!stand.Offen.empty() && ErsterOffenerNachbar(stand, Aktuell(stand)) == 0) {
                stand.GeradeFertig.push_back(Aktuell(stand));
                if (m_art == Suchart::Schlange)
                    stand.Offen.pop_front();
                else
                    stand.Offen.pop_back();
                stand.NeuerBaum = false;
            }
            if (!stand.Offen.empty())
                return Aktuell(stand);
            std::int32_t wurzel = 1;
            while (wurzel <= m_n && besucht(stand, wurzel))
                ++wurzel;
            if (wurzel > m_n)
                return 0;
            besuche(stand, wurzel);
            stand.NeuerBaum = true;
        }
    }

    /// The tree edge from the node worked on to `nach`, an unvisited neighbour of it.
    void Nimm(Suchstand &stand, std::int32_t nach) const
    {
        besuche(stand, nach);
        stand.NeuerBaum = false;
    }

    std::int32_t ErsterOffenerNachbar(const Suchstand &stand, std::int32_t k) const
    {
        for (std::int32_t j = 1; j <= m_n; ++j)
            if (!besucht(stand, j) && IstNachbargewicht(m_matrix[k][j]))
                return j;
        return 0;
    }

    bool IstNachbarVon(std::int32_t k, std::int32_t j) const { return IstNachbargewicht(m_matrix[k][j]); }

    /// The rest of the search from this state with neighbours in node order: its tree edges as
    /// node numbers.
    std::vector<std::pair<std::int32_t, std::int32_t>> Rest(Suchstand stand) const
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> kanten;
        for (std::int32_t k = Vorbereiten(stand); k != 0; k = Vorbereiten(stand)) {
            const std::int32_t j = ErsterOffenerNachbar(stand, k);
            kanten.emplace_back(k, j);
            Nimm(stand, j);
        }
        return kanten;
    }

    /// Why entry `eintrag` cannot follow in state `stand`, where `k` is the node worked on (0 when
    /// the search is over). `erwartet` is the program's next entry in the strict order, null in any
    /// order.
    std::string Grund(
        const Suchstand &stand, std::int32_t k, const Antworteintrag &eintrag, const TKante *erwartet) const
    {
        const char x = eintrag.Von;
        const char y = eintrag.Nach;
        if (x == y)
            return "Eine Schlinge führt zu keinem neuen Knoten.";
        const auto xs = NummernVon(m_graph, x);
        const auto ys = NummernVon(m_graph, y);
        // The matrix is the same for every pair of nodes with these two names.
        if (!IstNachbargewicht(m_matrix[xs.front()][ys.front()]))
            return KeinNachbarGrund(m_graph, x, y, m_matrix[xs.front()][ys.front()]);
        if (k == 0)
            return "Alle Knoten sind schon besucht.";
        const char aktuell = m_graph.Knoten[k];
        if (stand.NeuerBaum && aktuell != x)
            return (k == 1 ? "Die Suche beginnt bei " : "Der nächste Baum beginnt bei ")
                + Latin1NachUtf8(aktuell) + ".";
        const bool yBesucht
            = std::all_of(ys.begin(), ys.end(), [&](std::int32_t j) { return besucht(stand, j); });
        if (std::none_of(xs.begin(), xs.end(), [&](std::int32_t i) { return besucht(stand, i); }))
            return Latin1NachUtf8(x) + " ist noch nicht erreicht.";
        if (std::none_of(xs.begin(), xs.end(), [&](std::int32_t i) { return offen(stand, i); })) {
            // A node that was open until now was dropped because its neighbours are all visited:
            // that is what the entry overlooks. One that was dropped earlier is simply done.
            const bool geradeEben = std::any_of(xs.begin(), xs.end(), [&](std::int32_t i) {
                return std::find(stand.GeradeFertig.begin(), stand.GeradeFertig.end(), i)
                    != stand.GeradeFertig.end();
            });
            if (geradeEben && yBesucht)
                return Latin1NachUtf8(y) + " ist schon besucht.";
            switch (m_art) {
            case Suchart::Rekursiv:
                return Latin1NachUtf8(x) + " ist schon abgesucht.";
            case Suchart::Stapel:
                return Latin1NachUtf8(x) + " ist nicht mehr auf dem Stapel.";
            case Suchart::Schlange:
                return Latin1NachUtf8(x) + " ist nicht mehr in der Schlange.";
            }
        }
        if (yBesucht)
            return Latin1NachUtf8(y) + " ist schon besucht.";
        if (erwartet != nullptr)
            return std::string(m_art == Suchart::Schlange ? "Bei der Breitensuche" : "Bei der Tiefensuche")
                + " ist von " + Latin1NachUtf8(erwartet->Von) + " aus zuerst "
                + Latin1NachUtf8(erwartet->Nach) + " dran.";
        switch (m_art) {
        case Suchart::Rekursiv:
            return "Die Tiefensuche ist bei " + Latin1NachUtf8(aktuell) + ", und " + Latin1NachUtf8(aktuell)
                + " hat noch einen unbesuchten Nachbarn.";
        case Suchart::Stapel:
            return Latin1NachUtf8(aktuell)
                + " ist oben auf dem Stapel und hat noch einen unbesuchten Nachbarn.";
        case Suchart::Schlange:
            return Latin1NachUtf8(aktuell)
                + " ist vorne in der Schlange und hat noch einen unbesuchten Nachbarn.";
        }
        return {};
    }

private:
    std::int32_t Aktuell(const Suchstand &stand) const
    {
        return m_art == Suchart::Schlange ? stand.Offen.front() : stand.Offen.back();
    }
    static bool besucht(const Suchstand &stand, std::int32_t k)
    {
        return stand.Besucht[static_cast<std::size_t>(k)];
    }
    static bool offen(const Suchstand &stand, std::int32_t k)
    {
        return std::find(stand.Offen.begin(), stand.Offen.end(), k) != stand.Offen.end();
    }
    static void besuche(Suchstand &stand, std::int32_t k)
    {
        stand.Besucht[static_cast<std::size_t>(k)] = true;
        stand.Offen.push_back(k);
    }

    const TGraph &m_graph;
    Suchart m_art;
    std::int32_t m_n;
    TAdjazenzmatrix m_matrix;
};

bool gleicheNamen(const Antworteintrag &eintrag, const TKante &kante)
{
    return eintrag.Von == kante.Von && eintrag.Nach == kante.Nach;
}

/// "Knoten D kommt nicht vor." for the names of `fehlend` (in node order) that no entry of the
/// answer names.
std::string fehlendeKnoten(
    const TGraph &graph, const std::vector<char> &fehlend, const std::vector<Antworteintrag> &eintraege)
{
    std::vector<char> namen;
    for (std::int32_t i = 1; i <= graph.KnotenAnzahl; ++i) {
        const char name = graph.Knoten[i];
        const bool genannt = std::any_of(eintraege.begin(), eintraege.end(),
            [name](const Antworteintrag &e) { return e.Von == name || e.Nach == name; });
        if (!genannt && std::find(fehlend.begin(), fehlend.end(), name) != fehlend.end()
            && std::find(namen.begin(), namen.end(), name) == namen.end())
            namen.push_back(name);
    }
    if (namen.empty())
        return "Die Suche ist noch nicht fertig.";
    if (namen.size() == 1)
        return "Knoten " + Latin1NachUtf8(namen.front()) + " kommt nicht vor.";
    return "Knoten " + Namensliste(namen) + " kommen nicht vor.";
}

/// The check in the program's order: the answer must be the program's result.
Befund pruefeStreng(const Suche &suche, const Pruefling &pruefling, const TKantenfolge &programm)
{
    const auto &eintraege = pruefling.Eintraege;
    Suchstand stand = suche.Anfang();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const std::int32_t k = suche.Vorbereiten(stand);
        const TKante *erwartet = static_cast<std::int32_t>(i) < programm.Anzahl
            ? &programm.Kanten[static_cast<std::int32_t>(i) + 1]
            : nullptr;
        if (erwartet == nullptr || !gleicheNamen(eintraege[i], *erwartet))
            return FalschBei(i + 1, suche.Grund(stand, k, eintraege[i], erwartet));
        const std::int32_t j = suche.ErsterOffenerNachbar(stand, k);
        pruefling.Zuordnungen[i] = { 0, k, j };
        suche.Nimm(stand, j);
    }
    if (static_cast<std::int32_t>(eintraege.size()) < programm.Anzahl) {
        std::vector<char> fehlend;
        for (std::int32_t r = static_cast<std::int32_t>(eintraege.size()) + 1; r <= programm.Anzahl; ++r) {
            fehlend.push_back(programm.Kanten[r].Von);
            fehlend.push_back(programm.Kanten[r].Nach);
        }
        return FalschImGanzen(fehlendeKnoten(pruefling.Graph, fehlend, eintraege));
    }
    return {};
}

/// The check in any order of neighbours. Where two nodes share a name an entry may lead to either,
/// so each choice is followed until one carries the whole answer; otherwise the choice that gets
/// furthest tells the fault.
class FreiePruefung
{
public:
    FreiePruefung(const Suche &suche, const Pruefling &pruefling)
        : m_suche(suche)
        , m_pruefling(pruefling)
        , m_zuordnung(pruefling.Eintraege.size())
    { }

    Befund Pruefe()
    {
        if (versuche(m_suche.Anfang(), 0))
            return {};
        m_pruefling.Zuordnungen = m_besteZuordnung;
        return m_tiefster;
    }

private:
    bool versuche(Suchstand stand, std::size_t i)
    {
        const auto &eintraege = m_pruefling.Eintraege;
        const std::int32_t k = m_suche.Vorbereiten(stand);
        if (i == eintraege.size()) {
            if (k == 0) {
                m_pruefling.Zuordnungen = m_zuordnung;
                return true;
            }
            std::vector<char> fehlend;
            for (const auto &[von, nach] : m_suche.Rest(stand)) {
                fehlend.push_back(m_pruefling.Graph.Knoten[von]);
                fehlend.push_back(m_pruefling.Graph.Knoten[nach]);
            }
            merke(i + 1, FalschImGanzen(fehlendeKnoten(m_pruefling.Graph, fehlend, eintraege)));
            return false;
        }
        const Antworteintrag &eintrag = eintraege[i];
        if (k != 0 && m_pruefling.Graph.Knoten[k] == eintrag.Von) {
            for (std::int32_t j : NummernVon(m_pruefling.Graph, eintrag.Nach)) {
                if (stand.Besucht[static_cast<std::size_t>(j)] || !m_suche.IstNachbarVon(k, j))
                    continue;
                Suchstand weiter = stand;
                m_suche.Nimm(weiter, j);
                m_zuordnung[i] = { 0, k, j };
                if (versuche(std::move(weiter), i + 1))
                    return true;
            }
        }
        merke(i + 1, FalschBei(i + 1, m_suche.Grund(stand, k, eintrag, nullptr)));
        return false;
    }

    /// Keeps the fault that comes latest in the answer (the first found among equals).
    void merke(std::size_t tiefe, Befund befund)
    {
        if (tiefe <= m_tiefe)
            return;
        m_tiefe = tiefe;
        m_tiefster = std::move(befund);
        m_besteZuordnung = m_zuordnung;
    }

    const Suche &m_suche;
    const Pruefling &m_pruefling;
    std::vector<Zuordnung> m_zuordnung;
    std::vector<Zuordnung> m_besteZuordnung;
    std::size_t m_tiefe = 0;
    Befund m_tiefster;
};

} // namespace

Befund PruefeSuche(
    Suchart art, bool jedeReihenfolge, const Pruefling &pruefling, const TKantenfolge &programm)
{
    const Suche suche(pruefling.Graph, art);
    if (!jedeReihenfolge)
        return pruefeStreng(suche, pruefling, programm);

    Befund befund = FreiePruefung(suche, pruefling).Pruefe();
    if (befund.Richtig()) {
        bool gleich = static_cast<std::int32_t>(pruefling.Eintraege.size()) == programm.Anzahl;
        for (std::size_t i = 0; gleich && i < pruefling.Eintraege.size(); ++i)
            gleich = gleicheNamen(pruefling.Eintraege[i], programm.Kanten[static_cast<std::int32_t>(i) + 1]);
        if (!gleich)
            befund.Zusatz = "In der Reihenfolge der Knotenliste findet das Programm andere Kanten.";
    }
    return befund;
}

} // namespace befehle::pruefung
